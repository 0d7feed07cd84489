#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWindow>
#include <QtTest>
#include <memory>
#include <sys/socket.h>

#include "support/answering_unit.h"
#include "support/message_box_closer.h"
#include "support/serial_peer.h"
#include "support/window_fixture.h"

// When the window goes, as the program ends, the commands its link still
// holds reach the unit first.
class tst_link_write_out : public QObject
{
    Q_OBJECT

private slots:
    void closingWritesOutWhatTheLinkHolds_data();
    void closingWritesOutWhatTheLinkHolds();
    void closingIsQuietWhateverTheUnitDoes_data();
    void closingIsQuietWhateverTheUnitDoes();
    void closingKeepsAnAnsweringUnitReading();
    void windowIsOffTheScreenWhileItWritesOut();
};

namespace {
// A unit whose receive window stays this small: it reads nothing.
const int tinyWindow = 1024;

// Listens on the unit's port with the receive window of a unit that reads nothing.
bool listenTakingNothing(QTcpServer &server)
{
    return server.listen(QHostAddress::LocalHost, 23)
        && setsockopt(int(server.socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &tinyWindow, sizeof tinyWindow) == 0;
}
}

void tst_link_write_out::closingWritesOutWhatTheLinkHolds_data()
{
    QTest::addColumn<bool>("serial");
    QTest::newRow("serial") << true;
    QTest::newRow("tcp") << false;
}

void tst_link_write_out::closingWritesOutWhatTheLinkHolds()
{
    QFETCH(bool, serial);
    serial_peer serialPeer;
    QTcpServer server;
    auto f = std::make_unique<window_fixture>();
    QIODevice *peer = &serialPeer.device;
    QIODevice *link = f->probe().serialPort();
    if (serial) {
        SKIP_WITHOUT_SOCAT();
        QVERIFY(serialPeer.ready());
        serialPeer.connect(*f);
    } else {
        QVERIFY2(server.listen(QHostAddress::LocalHost, 23), "port 23 must be free");
        QMetaObject::invokeMethod(&f->window(), "openTelnetPort", Q_ARG(QString, QStringLiteral("127.0.0.1")));
        QVERIFY(server.waitForNewConnection(5000));
        peer = server.nextPendingConnection();
        link = f->probe().telnetSocket();
    }
    QVERIFY(link->isOpen());

    const QByteArray commands = "[U1Z3V-20][U1Z4M1][U1XQ]";
    for (const QByteArray &command : commands.split(']'))
        if (!command.isEmpty())
            f->probe().sendCommand(command + ']');
    // No event was handled since: everything is still in the link.
    QCOMPARE(link->bytesToWrite(), qint64(commands.size()));
    f.reset();

    QByteArray received;
    QTRY_COMPARE((received += peer->readAll()), commands);
}

// A unit that takes nothing, closes the connection or floods replies while
// the window writes out what it holds: the write-out ends in its time and
// nothing of it reaches the window being taken apart (no box, no line).
void tst_link_write_out::closingIsQuietWhateverTheUnitDoes_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QString>("unit");
    QTest::newRow("takes nothing") << false << "takes nothing";
    QTest::newRow("closes") << false << "closes";
    QTest::newRow("floods replies") << false << "floods replies";
    QTest::newRow("serial floods replies") << true << "floods replies";
}

void tst_link_write_out::closingIsQuietWhateverTheUnitDoes()
{
    QFETCH(bool, serial);
    QFETCH(QString, unit);
    const QByteArray replies = QByteArray("U1Z3V-20\r\n").repeated(100000);
    serial_peer serialPeer;
    QTcpServer server;
    auto f = std::make_unique<window_fixture>();
    if (serial) {
        SKIP_WITHOUT_SOCAT();
        QVERIFY(serialPeer.ready());
        serialPeer.connect(*f);
        QVERIFY(f->probe().serialPort()->isOpen());
        // As much as the pair holds waits for the window, which reads none of
        // it before it is taken apart.
        serialPeer.device.write(replies);
        QVERIFY(serialPeer.device.waitForBytesWritten(5000));
    } else {
        // Taken on by the accepted socket.
        QVERIFY2(listenTakingNothing(server), "port 23 must be free");
        QMetaObject::invokeMethod(&f->window(), "openTelnetPort", Q_ARG(QString, QStringLiteral("127.0.0.1")));
        QVERIFY(server.waitForNewConnection(5000));
        QTcpSocket *peer = server.nextPendingConnection();
        // The system keeps little of it on the link's side either, so that most
        // of what is queued waits in the link itself.
        f->probe().telnetSocket()->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, tinyWindow);
        if (unit == QLatin1String("floods replies")) {
            peer->write(replies);
            QVERIFY(peer->waitForBytesWritten(5000));
        }
        if (unit == QLatin1String("closes"))
            peer->abort();
    }

    for (int i = 0; i < 20000; ++i)
        f->probe().sendCommand("[U1Z3V-20]");
    QSignalSpy received(&f->window(), &kr40t_config::sendReceivedData);
    message_box_closer boxes;
    QElapsedTimer clock;
    clock.start();
    f.reset();

    QVERIFY2(clock.elapsed() < 5000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    QCOMPARE(boxes.seen, QStringList());
    QCOMPARE(received.count(), 0);
}

// A unit that answers every command stops reading while its answers wait:
// the write-out reads and drops them, so every command still reaches it.
void tst_link_write_out::closingKeepsAnAnsweringUnitReading()
{
    const int buffers = 4096;
    answering_unit unit("U1Z3V-20\r\n", buffers);
    QVERIFY2(unit.isListening(), "port 23 must be free");
    auto f = std::make_unique<window_fixture>();
    QMetaObject::invokeMethod(&f->window(), "openTelnetPort", Q_ARG(QString, QStringLiteral("127.0.0.1")));
    QTcpSocket *link = f->probe().telnetSocket();
    QVERIFY(link->isOpen());
    link->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, buffers);
    link->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, buffers);
    const QByteArray command = "[U1Z3V-20]";
    const int commands = 60000;
    for (int i = 0; i < commands; ++i)
        f->probe().sendCommand(command);
    QSignalSpy received(&f->window(), &kr40t_config::sendReceivedData);
    QElapsedTimer clock;
    clock.start();
    f.reset();

    QVERIFY2(clock.elapsed() < 5000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    QTRY_VERIFY(unit.isFinished());
    QCOMPARE(unit.bytesReceived(), qint64(commands) * command.size());
    QCOMPARE(received.count(), 0);
}

// With a unit that takes nothing the write-out waits its whole time; the
// window, and the menu that was open, have left the screen before it.
void tst_link_write_out::windowIsOffTheScreenWhileItWritesOut()
{
    QTcpServer server;
    QVERIFY2(listenTakingNothing(server), "port 23 must be free");
    auto f = std::make_unique<window_fixture>();
    QMetaObject::invokeMethod(&f->window(), "openTelnetPort", Q_ARG(QString, QStringLiteral("127.0.0.1")));
    QVERIFY(server.waitForNewConnection(5000));
    f->probe().telnetSocket()->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, tinyWindow);
    f->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f->window()));
    QPointer<QMenu> fileMenu = f->control<QMenu>("menuFile");
    f->window().menuBar()->setActiveAction(fileMenu->menuAction());
    QTRY_VERIFY(fileMenu->isVisible());
    for (int i = 0; i < 20000; ++i)
        f->probe().sendCommand("[U1Z3V-20]");

    QElapsedTimer clock;
    qint64 hiddenAt = -1;
    bool menuShownThen = true;
    connect(f->window().windowHandle(), &QWindow::visibleChanged, this, [&](bool visible) {
        if (visible || hiddenAt >= 0)
            return;
        hiddenAt = clock.elapsed();
        menuShownThen = fileMenu && fileMenu->isVisible();
    });
    clock.start();
    f.reset();
    const qint64 writtenOutAt = clock.elapsed();

    // The unit took nothing: the write-out used its time.
    QVERIFY2(writtenOutAt >= 2500, qPrintable(QStringLiteral("%1 ms").arg(writtenOutAt)));
    QVERIFY2(hiddenAt >= 0 && hiddenAt < 500, qPrintable(QStringLiteral("hidden at %1 ms").arg(hiddenAt)));
    QVERIFY(!menuShownThen);
}

QTEST_MAIN(tst_link_write_out)
#include "tst_link_write_out.moc"
