#include <QAction>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QtTest>
#include <ctime>

#include "support/serial_peer.h"
#include "support/walk_pace.h"
#include "support/window_fixture.h"

// Send-all on a real serial link, paced for the unit. A whole walk takes
// some 50 seconds, so it has a test program of its own; the program quits
// during it, which no later test could live with.
class tst_send_all_link : public QObject
{
    Q_OBJECT

private slots:
    void sendAllKeepsItsPaceAndOrderThroughExit();
};

static double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// File > Exit is chosen in the pause after the 20th command: the walk still
// goes on to its end. Every command reaches the unit in the order sent, at
// least 50 ms after the one before it (only the scene and group names, sent
// by their handlers directly, go out right before their rows), and a reply
// that arrives meanwhile is applied while send-all runs.
void tst_send_all_link::sendAllKeepsItsPaceAndOrderThroughExit()
{
    SKIP_WITHOUT_SOCAT();
    serial_peer peer;
    QVERIFY(peer.ready());
    QSerialPort &device = peer.device;
    window_fixture f;
    peer.connect(f);
    const int exitAfter = 20;
    QVERIFY(f.control<QAction>("actionSendAll")->isEnabled());

    QElapsedTimer clock;
    clock.start();
    QVector<qint64> sentAt;
    connect(&f.window(), &kr40t_config::sendSentData, this, [&] {
        sentAt << clock.elapsed();
        if (sentAt.size() == exitAfter)
            QTimer::singleShot(0, f.control<QAction>("actionExit"), &QAction::trigger);
    });
    QSignalSpy exitChosen(f.control<QAction>("actionExit"), &QAction::triggered);
    QByteArray received;
    connect(&device, &QSerialPort::readyRead, this, [&] {
        if (received.isEmpty())
            device.write("U1Z3V-20\r\n");
        received += device.readAll();
    });
    const double cpuBefore = processCpuSeconds();
    f.control<QAction>("actionSendAll")->trigger();
    const double cpuSpent = processCpuSeconds() - cpuBefore;
    const double wallSpent = clock.elapsed() / 1000.0;
    // The pauses wait for events instead of polling for them.
    QVERIFY2(cpuSpent < wallSpent / 4, qPrintable(QStringLiteral("%1 s of CPU in %2 s").arg(cpuSpent).arg(wallSpent)));

    QCOMPARE(exitChosen.count(), 1);
    const QStringList sent = f.sent();
    QVERIFY(sent.size() > exitAfter + 100);
    QTRY_COMPARE(received, sent.join(QString()).toUtf8());
    for (int i = 1; i < sent.size(); ++i)
        if (pausedAfter(sent[i - 1]))
            QVERIFY2(sentAt[i] - sentAt[i - 1] >= walkPaceMs,
                     qPrintable(QStringLiteral("%1 ms between %2 and %3")
                                    .arg(sentAt[i] - sentAt[i - 1]).arg(sent[i - 1], sent[i])));
    QVERIFY(sent.contains(QStringLiteral("[U1Z3V-20]")));
}

QTEST_MAIN(tst_send_all_link)
#include "tst_send_all_link.moc"
