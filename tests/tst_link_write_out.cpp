#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <memory>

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

QTEST_MAIN(tst_link_write_out)
#include "tst_link_write_out.moc"
