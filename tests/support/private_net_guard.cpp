// Linked into every test, benchmark and fuzz program that builds a window: a
// window joins the SDDP multicast group, so such a program refuses to start,
// before main() and so before any window, where its network namespace has an
// interface besides lo.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "sim/private_network.h"

namespace {

struct refuse_beyond_loopback
{
    refuse_beyond_loopback()
    {
        const QString outside = sim::interfaceBeyondLoopback();
        if (outside.isEmpty())
            return;
        std::fprintf(stderr, "%s: this network namespace has %s besides lo; run it through scripts/private-net\n",
                     program_invocation_short_name, qPrintable(outside));
        std::_Exit(1);
    }
};

const refuse_beyond_loopback guard;

} // namespace
