/*
 * Starts the simulator as a separate process and judges it by what a user would see: the help
 * text, the log and the answers on its TCP port. The frame and search tests run once for each data
 * row with a process of their own, on port 0 so that the system picks a free one. Log and network
 * output arrive at their own pace, so these tests wait for a text that marks the end of the
 * exchange before they compare whole lines.
 */
#include <QNetworkInterface>
#include <QProcess>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtTest>

#include "support/sim_process.h"

// What kr40t-sim tells its user: the frame format in its help, why a frame
// was ignored, and who searched for it by SDDP, in its log.
class tst_sim_messages : public QObject
{
    Q_OBJECT

private slots:
    void helpGivesTheFrameFormat();
    void eachFrameIsLoggedWithItsFate_data();
    void eachFrameIsLoggedWithItsFate();
    void sddpSearchIsLoggedWithTheSearcher_data();
    void sddpSearchIsLoggedWithTheSearcher();
};

void tst_sim_messages::helpGivesTheFrameFormat()
{
    // The plain process class is enough here, because --help prints and exits; waitForFinished()
    // also returns false when the program cannot be started.
    QProcess sim;
    sim.start(QStringLiteral(KR40T_SIM_PROGRAM), {"--help"});
    QVERIFY(sim.waitForFinished(5000));
    const QString help = QString::fromUtf8(sim.readAllStandardOutput());
    QVERIFY2(help.contains("[U<unit><body>]"), qPrintable(help));
    QVERIFY2(help.contains("[U1XQ]"), qPrintable(help));
    QVERIFY2(help.contains("at most 16"), qPrintable(help));
}

void tst_sim_messages::eachFrameIsLoggedWithItsFate_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("fate");
    QTest::addColumn<QString>("reported");

    const QString applied;
    const QString outOfRange = QStringLiteral(" ignored: value out of range");
    const QString unknown = QStringLiteral(" ignored: unknown command");
    // One of these characters takes three bytes in UTF-8, so the accepted name of 16 is 48 bytes
    // long and shows that bytes are not what is counted.
    const QString notes = QString(16, QChar(0x266A));
    // Each of these needs two QChars, so the string has a size() of 32 and must still pass as 16
    // characters.
    const QString emoji = QString::fromUcs4(U"\U0001F3B5").repeated(16);
    QTest::newRow("volume in range") << "[U1O1V-20]" << applied << "U1O1V-20";
    // Rows with a refused value expect the factory setting, here -40, or the nearest valid item's
    // setting, to stand in the answer.
    QTest::newRow("volume below range") << "[U1O1V-81]" << outOfRange << "U1O1V-40";
    QTest::newRow("output past the last") << "[U1O17V-5]" << outOfRange << "U1O16V-40";
    QTest::newRow("even output has no stereo") << "[U1O2STEREO1]" << outOfRange << "U1O1STEREO0";
    QTest::newRow("zone past the last joins a group") << "[U1Z17G1A]" << outOfRange << "U1G1O1R";
    QTest::newRow("zone joins a group") << "[U1Z1G1A]" << applied << "U1G1O1A";
    QTest::newRow("name of 16 characters") << "[U1Z2N\"" + notes + "\"]" << applied << "U1Z2N\"" + notes + "\"";
    QTest::newRow("16 characters beyond 16-bit")
        << "[U1Z2N\"" + emoji + "\"]" << applied << "U1Z2N\"" + emoji + "\"";
    QTest::newRow("name of 17 characters") << "[U1Z2N\"" + notes + "x\"]" << outOfRange << "U1Z2N\"Zone 2\"";
    QTest::newRow("unknown mnemonic") << "[U1O1Q5]" << unknown << "U1O1V-40";
}

// The query after the frame is the sentinel: its log line comes after the
// frame's, and its answer shows what the frame did.
void tst_sim_messages::eachFrameIsLoggedWithItsFate()
{
    QFETCH(QString, frame);
    QFETCH(QString, fate);
    QFETCH(QString, reported);

    sim_process sim({"--port", "0"});
    QVERIFY(sim.ready());
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, quint16(sim.tcp().section(':', 1).toUInt()));
    QVERIFY(client.waitForConnected(5000));
    // Both frames go out in one write, so the simulator has to separate them itself.
    client.write(frame.toUtf8() + "[U1XQ]");

    QTRY_VERIFY(sim.log().contains(": [U1XQ]\n"));
    const QString log = sim.log();
    QByteArray answer;
    // The answer may come in pieces and the macro evaluates its condition repeatedly, so each read
    // is appended and none is lost.
    QTRY_VERIFY((answer += client.readAll()).contains("U1CC2T"));
    QVERIFY2(log.contains(": " + frame + fate + "\n"), qPrintable(log));
    QVERIFY2(QString::fromUtf8(answer).split("\r\n").contains(reported), qPrintable(reported));
}

// The program sends its search on the default multicast interface, which
// leaves the source address empty on loopback.
void tst_sim_messages::sddpSearchIsLoggedWithTheSearcher_data()
{
    QTest::addColumn<bool>("loopbackNamed");
    QTest::newRow("default multicast interface") << false;
    QTest::newRow("loopback named as multicast interface") << true;
}

void tst_sim_messages::sddpSearchIsLoggedWithTheSearcher()
{
    QFETCH(bool, loopbackNamed);
    sim_process sim({"--sddp", "--port", "0"});
    // Tested before ready(), so that a refusal skips the row instead of failing it.
    if (sim.log().contains("SDDP refused"))
        QSKIP("SDDP runs only inside a private network namespace");
    QVERIFY2(sim.ready(), qPrintable(sim.log()));

    QUdpSocket searcher;
    // Binding without a port number gets a free one, which localPort() later supplies for the
    // expected log line.
    QVERIFY(searcher.bind(QHostAddress(QHostAddress::AnyIPv4)));
    if (loopbackNamed)
        searcher.setMulticastInterface(QNetworkInterface::interfaceFromName(QStringLiteral("lo")));
    searcher.writeDatagram("SEARCH * SDDP/1.0\r\nFrom: \"\"\r\nTran: 7\r\n", QHostAddress("239.255.255.250"), 1902);

    // Waiting for the prefix alone lets a wrong address or port fail below with the log shown, not
    // as a timeout.
    QTRY_VERIFY(sim.log().contains("sddp: answered a search from "));
    const QString expected = QStringLiteral("sddp: answered a search from 127.0.0.1:%1\n").arg(searcher.localPort());
    QVERIFY2(sim.log().contains(expected), qPrintable(sim.log()));
}

QTEST_GUILESS_MAIN(tst_sim_messages)
#include "tst_sim_messages.moc"
