#ifndef TERMIOS_GIVEN_H
#define TERMIOS_GIVEN_H

#include <sys/types.h>
#include <termios.h>
#include <vector>

// What the process gave terminal devices with tcsetattr(): a test program
// that uses these stands in for tcsetattr() itself, records each call and
// passes it on.

// Forgets every call recorded so far.
void forgetTermiosGiven();

// The settings of each call for the device since the last forgetting, in order.
std::vector<termios> termiosGiven(dev_t device);

#endif
