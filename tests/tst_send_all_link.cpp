#include <QAction>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QtTest>
#include <algorithm>

#include "support/process_cpu.h"
#include "support/serial_peer.h"
#include "support/walk_pace.h"
#include "support/window_fixture.h"

// Send-all on a real serial link, paced for the unit. The program quits
// during it, which no later test could live with, so it has a test program of
// its own.
class tst_send_all_link : public QObject
{
    Q_OBJECT

private slots:
    void sendAllKeepsItsPaceAndOrderUntilExit();
};

// File > Exit is chosen in the pause after the 40th command: the walk ends
// there and sends nothing more. Every command before it reaches the unit in
// the order sent, at least 50 ms after the one before it (only the scene and
// group names, sent by their handlers directly, go out right before their
// rows) and with a median gap of at most 75 ms, and a reply that arrives
// meanwhile is applied while send-all runs.
void tst_send_all_link::sendAllKeepsItsPaceAndOrderUntilExit()
{
    SKIP_WITHOUT_SOCAT();
    serial_peer peer;
    QVERIFY(peer.ready());
    QSerialPort &device = peer.device;
    window_fixture f;
    peer.connect(f);
    // The output names, zones and stereo boxes of basic mode.
    const int exitAfter = 40;
    QVERIFY(f.control<QAction>("actionSendAll")->isEnabled());

    QElapsedTimer clock;
    clock.start();
    QVector<qint64> sentAt;
    qint64 exitAt = -1;
    connect(&f.window(), &kr40t_config::sendSentData, this, [&] {
        sentAt << clock.elapsed();
        if (sentAt.size() == exitAfter)
            QTimer::singleShot(0, f.control<QAction>("actionExit"), [&] {
                exitAt = clock.elapsed();
                f.control<QAction>("actionExit")->trigger();
            });
    });
    QSignalSpy exitChosen(f.control<QAction>("actionExit"), &QAction::triggered);
    QByteArray received;
    connect(&device, &QSerialPort::readyRead, this, [&] {
        if (received.isEmpty())
            device.write("U1O5Z3\r\n");
        received += device.readAll();
    });
    const double cpuBefore = processCpuSeconds();
    f.control<QAction>("actionSendAll")->trigger();
    const double cpuSpent = processCpuSeconds() - cpuBefore;
    const qint64 returnedAt = clock.elapsed();
    // The pauses wait for events instead of polling for them.
    QVERIFY2(cpuSpent < returnedAt / 4000.0,
             qPrintable(QStringLiteral("%1 s of CPU in %2 ms").arg(cpuSpent).arg(returnedAt)));

    QCOMPARE(exitChosen.count(), 1);
    QVERIFY2(returnedAt - exitAt < 500, qPrintable(QStringLiteral("%1 ms after Exit").arg(returnedAt - exitAt)));
    const QStringList sent = f.sent();
    window_fixture walkedThrough;
    walkedThrough.probe().parseReply("U1O5Z3");
    walkedThrough.sendAllUnpaced();
    QCOMPARE(sent, walkedThrough.sent().mid(0, exitAfter));
    QTRY_COMPARE(received, sent.join(QString()).toUtf8());
    QVector<qint64> pausedGaps;
    for (int i = 1; i < sent.size(); ++i) {
        if (!pausedAfter(sent[i - 1]))
            continue;
        const qint64 gap = sentAt[i] - sentAt[i - 1];
        QVERIFY2(gap >= walkPaceMs,
                 qPrintable(QStringLiteral("%1 ms between %2 and %3").arg(gap).arg(sent[i - 1], sent[i])));
        pausedGaps << gap;
    }
    const auto median = pausedGaps.begin() + pausedGaps.size() / 2;
    std::nth_element(pausedGaps.begin(), median, pausedGaps.end());
    QVERIFY2(*median <= walkPaceMedianMostMs,
             qPrintable(QStringLiteral("a median of %1 ms between commands").arg(*median)));
    QVERIFY(sent.contains(QStringLiteral("[U1O5Z3]")));
}

QTEST_MAIN(tst_send_all_link)
#include "tst_send_all_link.moc"
