#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QtTest>
#include <ctime>
#include <memory>

#include "support/message_box_closer.h"
#include "support/pty_pair.h"
#include "support/window_fixture.h"

// The receive side under bad luck and bad input.
class tst_receive_hardening : public QObject
{
    Q_OBJECT

private slots:
    void lostSerialDeviceClosesTheLink();
};

namespace {
QLabel *connectionLabel(window_fixture &f)
{
    return f.window().statusBar()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).value(1);
}

double processSeconds()
{
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}
}

// Ending socat takes the device away as pulling a USB adapter does: the port
// stays readable and reads nothing.
void tst_receive_hardening::lostSerialDeviceClosesTheLink()
{
    auto pty = std::make_unique<pty_pair>();
    if (!pty->ready())
        QSKIP("socat is not available");
    const QString name = pty->programEnd();
    window_fixture f;
    QMetaObject::invokeMethod(&f.window(), "openSerialPort", Q_ARG(QString, name));
    QVERIFY(f.control<QAction>("actionSerial")->isChecked());

    message_box_closer boxes;
    pty.reset();
    QTRY_COMPARE(boxes.seen, QStringList{"Error: Lost connection to serial port " + name + "."});
    QCOMPARE(connectionLabel(f)->text(), QStringLiteral("No Connection"));
    QVERIFY(!f.control<QAction>("actionSerial")->isChecked());
    QVERIFY(!f.control<QAction>("actionTelnet")->isChecked());
    // As a TCP error does, the loss leaves the whole-configuration actions alone.
    QVERIFY(f.control<QAction>("actionReceiveAll")->isEnabled());
    QVERIFY(f.control<QAction>("actionSendAll")->isEnabled());

    // The measurement itself: one second of the event loop after the loss.
    const double before = processSeconds();
    QTest::qWait(1000);
    const double spent = processSeconds() - before;
    QVERIFY2(spent < 0.1, qPrintable(QStringLiteral("%1 s of CPU time").arg(spent)));
    QCOMPARE(boxes.seen.size(), 1);
}

QTEST_MAIN(tst_receive_hardening)
#include "tst_receive_hardening.moc"
