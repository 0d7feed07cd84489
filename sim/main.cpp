/*
 * Reads the options, opens the wanted ends on one shared unit and then runs the event loop. A step
 * that fails before the loop ends the process with status 1 and a message on stderr. Both ends are
 * given the same sim_unit, so they work on one set of settings.
 */
#include <QCoreApplication>
#include <cstdio>

#include "sim/sddp_responder.h"
#include "sim/serial_end.h"
#include "sim/sim_log.h"
#include "sim/sim_options.h"
#include "sim/sim_unit.h"
#include "sim/tcp_end.h"

using namespace sim;

static int failWith(const QString &message)
{
    logLine(QStringLiteral("kr40t-sim: ") + message);
    return 1;
}

// What a client needs to reach the unit goes to stdout, one line each.
static void announceEnd(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    // Into a pipe stdout is fully buffered; without the flush a program waiting for this line
    // would not get it while the loop runs.
    std::fflush(stdout);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kr40t-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KR40T_VERSION));

    sim_options options;
    QString error;
    if (!readOptions(QCoreApplication::arguments(), options, error))
        return failWith(error);

    // SDDP is refused before anything else is opened.
    sddp_responder sddp(options.address, options.unit);
    if (options.sddp && !sddp.start())
        return failWith(sddp.errorString());

    sim_unit unit(options.unit);
    tcp_end network(unit);
    if (!network.listen(options.address, options.port))
        return failWith(QStringLiteral("cannot listen on %1:%2: %3")
                            .arg(options.address.toString()).arg(options.port).arg(network.errorString()));
    // The port is read back from the server, so --port 0 shows the one the system picked.
    announceEnd(QStringLiteral("tcp: %1:%2").arg(network.address().toString()).arg(network.port()));

    serial_end serial(unit);
    if (options.serial) {
        if (!serial.open())
            return failWith(QStringLiteral("cannot create the serial end: ") + serial.errorString());
        announceEnd(QStringLiteral("serial: ") + serial.path());
    }

    if (options.announce)
        sddp.announce();
    return app.exec();
}
