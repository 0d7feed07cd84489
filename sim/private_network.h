#pragma once

#include <QString>

namespace sim {

// The name of a network interface other than loopback, up or not (one that is
// down now may be brought up later), or an empty string when loopback is all
// there is: a private network namespace.
QString interfaceBeyondLoopback();

} // namespace sim
