#ifndef PROCESS_CPU_H
#define PROCESS_CPU_H

#include <ctime>

// CPU time this process has used, in seconds: a wait that polls shows in it,
// one that sleeps does not.
inline double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

#endif
