/*
 * Starts the simulator and reads its standard output until the endpoints it announces are known;
 * if starting or waiting fails, the TCP end stays empty and ready() is false.
 */
#include "support/sim_process.h"

#include <QElapsedTimer>

sim_process::sim_process(const QStringList &arguments)
{
    process.start(QStringLiteral(KR40T_SIM_PROGRAM), arguments);
    if (!process.waitForStarted(5000))
        return;
    const bool wantSerial = arguments.contains(QStringLiteral("--serial"));
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000 && (tcpEnd.isEmpty() || (wantSerial && serialEnd.isEmpty()))) {
        // A line already buffered is taken at once, because waitForReadyRead() reports only new
        // data.
        if (!process.canReadLine() && !process.waitForReadyRead(100))
            continue;
        const QString line = QString::fromUtf8(process.readLine()).trimmed();
        if (line.startsWith(QLatin1String("tcp: ")))
            tcpEnd = line.mid(5);
        else if (line.startsWith(QLatin1String("serial: ")))
            serialEnd = line.mid(8);
    }
    // ready() looks at the TCP end alone, so a missing serial end has to clear it too.
    if (wantSerial && serialEnd.isEmpty())
        tcpEnd.clear();
}

QString sim_process::log()
{
    logged += QString::fromUtf8(process.readAllStandardError());
    return logged;
}

sim_process::~sim_process()
{
    process.terminate();
    process.waitForFinished(3000);
}
