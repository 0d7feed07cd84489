#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <memory>
#include <sys/socket.h>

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
};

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
    QTest::addColumn<QString>("unit");
    QTest::newRow("takes nothing") << "takes nothing";
    QTest::newRow("closes") << "closes";
    QTest::newRow("floods replies") << "floods replies";
}

void tst_link_write_out::closingIsQuietWhateverTheUnitDoes()
{
    QFETCH(QString, unit);
    QTcpServer server;
    QVERIFY2(server.listen(QHostAddress::LocalHost, 23), "port 23 must be free");
    // Taken on by the accepted socket: the unit reads nothing, so its
    // window stays this small.
    const int tinyWindow = 1024;
    QCOMPARE(setsockopt(int(server.socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &tinyWindow, sizeof tinyWindow), 0);
    auto f = std::make_unique<window_fixture>();
    QMetaObject::invokeMethod(&f->window(), "openTelnetPort", Q_ARG(QString, QStringLiteral("127.0.0.1")));
    QVERIFY(server.waitForNewConnection(5000));
    QTcpSocket *peer = server.nextPendingConnection();
    // The system keeps little of it on the link's side either, so that most
    // of what is queued waits in the link itself.
    f->probe().telnetSocket()->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, tinyWindow);
    if (unit == QLatin1String("floods replies")) {
        const QByteArray replies = QByteArray("U1Z3V-20\r\n").repeated(100000);
        peer->write(replies);
        QVERIFY(peer->waitForBytesWritten(5000));
    }
    if (unit == QLatin1String("closes"))
        peer->abort();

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

QTEST_MAIN(tst_link_write_out)
#include "tst_link_write_out.moc"
