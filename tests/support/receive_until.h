#ifndef RECEIVE_UNTIL_H
#define RECEIVE_UNTIL_H

#include <functional>

class kr40t_config;

// Runs the event loop until `done` holds, checked after every line the window
// receives and every 10 ms; false after `timeoutMs`. For benchmarks: QTRY_*
// sleeps between its checks, time the window would spend idle.
bool receiveUntil(kr40t_config &window, const std::function<bool()> &done, int timeoutMs);

#endif
