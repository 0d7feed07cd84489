// Linked into every test, benchmark and fuzz program listed as building no
// window, which runs beside any network interface. No window can be built
// without a GUI application, so such a program stops, with one line that
// names it, as soon as it starts one.
#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {
void refuseGuiApplication()
{
    if (!QCoreApplication::instance()->inherits("QGuiApplication"))
        return;
    std::fprintf(stderr, "%s: starts a GUI application, so it may build a window, yet "
                         "KR40T_PROGRAMS_WITHOUT_WINDOW lists it\n",
                 program_invocation_short_name);
    std::_Exit(1);
}
}

Q_COREAPP_STARTUP_FUNCTION(refuseGuiApplication)
