#include <QElapsedTimer>
#include <QSerialPort>
#include <QTimer>
#include <QtTest>

#include "support/pty_pair.h"
#include "support/window_fixture.h"

// A peer that floods the serial link with long lines: the memory the window
// holds once they are in, and the longest time the event loop was away.
class bench_console_flood : public QObject
{
    Q_OBJECT

private slots:
    void longLines();
};

static qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression value(QStringLiteral("%1:\\s*([0-9]+) kB").arg(QLatin1String(field)));
    return value.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

void bench_console_flood::longLines()
{
    const int lineCount = 100000;
    const QByteArray line = QByteArray(4086, 'x') + "U1Z3V-20\r\n"; // 4 KiB with its line end

    pty_pair pty;
    if (!pty.ready())
        QSKIP("socat is not available");
    QSerialPort device;
    device.setPortName(pty.deviceEnd());
    QVERIFY(device.open(QIODevice::ReadWrite));
    window_fixture f;
    QMetaObject::invokeMethod(&f.window(), "openSerialPort", Q_ARG(QString, pty.programEnd()));
    int received = 0;
    connect(&f.window(), &kr40t_config::sendReceivedData, [&received] { ++received; });

    // The writer keeps a little ahead of the reader, as a peer on the line does.
    int written = 0;
    auto writeMore = [&] {
        while (written < lineCount && device.bytesToWrite() < 64 * 1024) {
            device.write(line);
            ++written;
        }
    };
    connect(&device, &QSerialPort::bytesWritten, writeMore);

    qint64 longestGapMs = 0;
    QElapsedTimer sinceTick;
    QTimer tick;
    connect(&tick, &QTimer::timeout, [&] {
        longestGapMs = qMax(longestGapMs, sinceTick.elapsed());
        sinceTick.restart();
    });

    const qint64 startKiB = statusKiB("VmRSS");
    QElapsedTimer clock;
    clock.start();
    sinceTick.start();
    tick.start(10);
    writeMore();
    QTRY_VERIFY_WITH_TIMEOUT(received == lineCount, 600000);
    const qint64 elapsed = clock.elapsed();

    qInfo("%d lines of %d bytes in %.1f s; resident %lld MiB (%lld MiB before), peak %lld MiB; "
          "longest event loop gap %lld ms",
          lineCount, int(line.size()), elapsed / 1000.0, statusKiB("VmRSS") / 1024, startKiB / 1024,
          statusKiB("VmHWM") / 1024, longestGapMs);
}

QTEST_MAIN(bench_console_flood)
#include "bench_console_flood.moc"
