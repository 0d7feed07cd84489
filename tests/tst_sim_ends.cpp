/*
 * Drives the simulated unit through its ends: a pseudo-terminal, TCP sockets and SDDP multicast,
 * partly in this process and partly by running the simulator program. Most tests send bracketed
 * commands, then a query, and judge the unit by the lines it answers. In-process ends work only
 * while the test's event loop runs, so waits for them go through qWaitFor or the QTRY macros.
 * Separate channels have no order between them, so a test that mixes them first waits until the
 * unit has taken in what came before.
 */
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QProcess>
#include <QSerialPort>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtTest>

#include "sim/private_network.h"
#include "sim/sddp_responder.h"
#include "sim/serial_end.h"
#include "sim/sim_unit.h"
#include "sim/tcp_end.h"

// The whole answer of `unit` to a query: what the device delivers until it
// holds as many bytes as the unit's reply lines (empty after 5 s without).
static QByteArray answer(QIODevice &device, const sim::sim_unit &unit)
{
    QByteArray bytes;
    // Both calls add to the same `bytes`, because readAll() empties the device. The first waits
    // for one byte, the second goes on from there to the full length, which is worked out only
    // once the answer has begun.
    auto arrived = [&](int size) {
        return QTest::qWaitFor([&] {
            bytes += device.readAll();
            return bytes.size() >= size;
        }, 5000);
    };
    // Once the answer begins, the unit has applied all that came before the query.
    if (!arrived(1) || !arrived(unit.replyLines().size()))
        return QByteArray();
    // Bytes beyond the expected length are returned too, so a comparison of the whole answer
    // notices any surplus read by then.
    return bytes;
}

// The reply ends with a line break, which would leave an empty last part; skipping it makes the
// list's size the number of lines.
static QStringList lines(const QByteArray &reply)
{
    return QString::fromUtf8(reply).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Blocks without running the event loop. The system completes the connection from the listening
// queue, so true does not yet mean that the unit has taken it up.
static bool connectTo(QTcpSocket &client, quint16 port)
{
    client.connectToHost(QHostAddress::LocalHost, port);
    return client.waitForConnected(5000);
}

// write() may only fill Qt's buffer, and QIODevice has no flush(), hence the casts. Flushing hands
// over what the system accepts at once; the rest goes out while the event loop runs.
static void send(QIODevice &device, const QByteArray &bytes)
{
    device.write(bytes);
    if (auto *socket = qobject_cast<QAbstractSocket *>(&device))
        socket->flush();
    else if (auto *port = qobject_cast<QSerialPort *>(&device))
        port->flush();
}

// The search test multicasts, so it goes ahead only where the unit's own check finds no interface
// besides loopback.
static bool onlyLoopback()
{
    return sim::interfaceBeyondLoopback().isEmpty();
}

// Starts `command` in a network namespace of its own with a tap device, down,
// beside loopback. It exits 77, the reason on standard error, where no such
// namespace can be made here.
static void startBesideATap(QProcess &process, const QStringList &command)
{
    // The script gets the command as separate arguments, so paths with spaces need no quoting.
    process.start(QStringLiteral("sh"), QStringList{QStringLiteral(KR40T_BESIDE_A_TAP)} + command);
}

// Counts the reads of the unit's serial end, so that a test knows when the
// unit has taken what it wrote.
class serial_reads
{
public:
    // Build this after the serial end is open: the read notifier is looked up once, here. If none
    // is found, the spy stays null, ready() is false, and write() must not be called.
    explicit serial_reads(sim::serial_end &serial)
    {
        for (QSocketNotifier *notifier : serial.findChildren<QSocketNotifier *>()) {
            if (notifier->type() == QSocketNotifier::Read)
                spy = std::make_unique<QSignalSpy>(notifier, SIGNAL(activated(int)));
        }
    }

    // A spy is invalid when the notifier has no signal with the given text signature, so a failed
    // connection shows here and not as a timeout in write().
    bool ready() const { return spy && spy->isValid(); }

    // Writes the bytes to the port and waits until the unit has read from
    // them (in one read when they fit its 4 KiB buffer).
    bool write(QSerialPort &port, const QByteArray &bytes)
    {
        // Counted before the bytes go out, so reads from earlier writes do not end the wait. The
        // waiting itself runs the event loop in which the unit reads.
        const int before = spy->count();
        send(port, bytes);
        return QTest::qWaitFor([&] { return spy->count() > before; }, 5000);
    }

private:
    std::unique_ptr<QSignalSpy> spy;
};

// Each in-process test builds its own unit, so settings do not carry over from one to the next.
// TCP ports are requested as 0, which lets the system pick a free one.
class tst_sim_ends : public QObject
{
    Q_OBJECT

private slots:
    void framesAcrossReads_data();
    void framesAcrossReads();
    void serialAnswersFollowTheSerialSwitch();
    void commitClosesEveryTcpConnection_data();
    void commitClosesEveryTcpConnection();
    void programPrintsItsEnds();
    void programRejectsBadOptions_data();
    void programRejectsBadOptions();
    void sddpAnswersSearchesAndAnnounces();
    void sddpRefusedBesideAnInterfaceThatIsDown();
};

void tst_sim_ends::framesAcrossReads_data()
{
    QTest::addColumn<QList<QByteArray>>("writes");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // The three writes join to [U1Z3V-20]. The value -40 is what a zone reports when no command
    // has changed it, so its absence shows that the frame took effect.
    QTest::newRow("frame split over writes")
        << QList<QByteArray>{"[U1Z", "3V-", "20]"} << QStringList{"U1Z3V-20"} << QStringList{"U1Z3V-40"};
    // Bytes outside brackets are dropped, and so is the frame for unit 2. Had unit 1 applied that
    // one, zone 4 would report -1; the last frame, split over two writes, sets it to -10.
    QTest::newRow("garbage and another unit between frames")
        << QList<QByteArray>{"\r\n[U1Z3V-20]junk]]", "[U2Z4V-1][U1Z", "4V-10]"}
        << QStringList{"U1Z3V-20", "U1Z4V-10"} << QStringList{"U1Z4V-1"};
    // The 100000 characters need many reads, and the wait covers only the first. Order still holds
    // because the second write queues behind them on the same port. The overlong name is dropped,
    // input 1 keeps "Source 1", and the frame right after it applies.
    QTest::newRow("overlong data then a frame")
        << QList<QByteArray>{"[U1I1N\"" + QByteArray(100000, 'x'), "\"][U1Z5V-5]"}
        << QStringList{"U1Z5V-5", "U1I1N\"Source 1\""} << QStringList{};
    // A bracket that opens inside an open frame starts a new one: zone 6 keeps -40 while zone 7
    // takes -7.
    QTest::newRow("unbalanced bracket loses only the broken frame")
        << QList<QByteArray>{"[U1Z6V-6[U1Z7V-7]"} << QStringList{"U1Z6V-40", "U1Z7V-7"} << QStringList{};
}

void tst_sim_ends::framesAcrossReads()
{
    QFETCH(QList<QByteArray>, writes);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    sim::sim_unit unit(1);
    sim::serial_end serial(unit);
    // Opening comes first, because the client port below connects to the path of the opened end.
    QVERIFY2(serial.open(), qPrintable(serial.errorString()));
    serial_reads reads(serial);
    QVERIFY(reads.ready());
    QSerialPort port;
    port.setPortName(serial.path());
    QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
    // Each write is read by the unit before the next goes out.
    for (const QByteArray &bytes : writes)
        QVERIFY(reads.write(port, bytes));
    // The query returns the unit's whole state, so one answer settles both the lines that must be
    // there and those that must not.
    send(port, "[U1XQ]");
    const QStringList reply = lines(answer(port, unit));
    QVERIFY(!reply.isEmpty());
    for (const QString &line : present)
        QVERIFY2(reply.contains(line), qPrintable(line));
    // Whole lines are compared: U1Z4V-10 does not count as U1Z4V-1.
    for (const QString &line : absent)
        QVERIFY2(!reply.contains(line), qPrintable(line));
}

void tst_sim_ends::serialAnswersFollowTheSerialSwitch()
{
    sim::sim_unit unit(1);
    // Both ends work on the same unit, so a command sent over TCP changes how the serial end
    // behaves.
    sim::serial_end serial(unit);
    sim::tcp_end network(unit);
    QVERIFY2(serial.open(), qPrintable(serial.errorString()));
    serial_reads reads(serial);
    QVERIFY(reads.ready());
    QVERIFY(network.listen(QHostAddress::LocalHost, 0));
    QSerialPort port;
    port.setPortName(serial.path());
    QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
    QTcpSocket client;
    QVERIFY(connectTo(client, network.port()));

    send(port, "[U1XQ]");
    QVERIFY(lines(answer(port, unit)).contains("U1SERIAL1"));

    // Silenced from the serial end itself. That its query got no answer shows
    // below: the first answer the port gets again is the one of a later query.
    QVERIFY(reads.write(port, "[U1SERIAL0][U1XQ]"));
    // The switch silences serial answers only. The query over TCP is still answered and shows that
    // the command sent over serial was applied.
    send(client, "[U1XQ]");
    QVERIFY(lines(answer(client, unit)).contains("U1SERIAL0"));

    send(client, "[U1SERIAL1]");
    // TCP and serial have no common order, so the test waits for the switch itself before it uses
    // the port again.
    QTRY_VERIFY(unit.answersOnSerial());
    // The unit reads an incomplete frame first, which has to be kept until the next write
    // completes it.
    QVERIFY(reads.write(port, "[U1X"));
    send(port, "Q]");
    QStringList reply = lines(answer(port, unit));
    // An answer to the silenced query would have come first and held U1SERIAL0, so this line
    // proves that there was none.
    QVERIFY(reply.contains("U1SERIAL1"));
    // The count of one complete answer, so that parts of two answers cannot pass for it.
    QCOMPARE(reply.size(), 1141);

    // Silenced over the network: again only the later query is answered.
    send(client, "[U1SERIAL0]");
    QTRY_VERIFY(!unit.answersOnSerial());
    // The wait for the read matters: if the unit read this query only after serial was switched on
    // again, it would answer it.
    QVERIFY(reads.write(port, "[U1XQ]"));
    send(client, "[U1SERIAL1]");
    QTRY_VERIFY(unit.answersOnSerial());
    send(port, "[U1XQ]");
    reply = lines(answer(port, unit));
    QVERIFY(reply.contains("U1SERIAL1"));
    QCOMPARE(reply.size(), 1141);
}

void tst_sim_ends::commitClosesEveryTcpConnection_data()
{
    QTest::addColumn<bool>("fromSerial");
    // The commit comes either from one of the two connections it closes or from an end that it
    // leaves open.
    QTest::newRow("commit over TCP") << false;
    QTest::newRow("commit over serial") << true;
}

void tst_sim_ends::commitClosesEveryTcpConnection()
{
    QFETCH(bool, fromSerial);
    sim::sim_unit unit(1);
    sim::serial_end serial(unit);
    sim::tcp_end network(unit);
    QVERIFY(serial.open());
    QVERIFY(network.listen(QHostAddress::LocalHost, 0));
    QSerialPort port;
    port.setPortName(serial.path());
    QVERIFY(port.open(QIODevice::ReadWrite));
    QTcpSocket first;
    QTcpSocket second;
    // An answer shows that the unit has taken up the connection.
    for (QTcpSocket *client : {&first, &second}) {
        QVERIFY(connectTo(*client, network.port()));
        send(*client, "[U1XQ]");
        QVERIFY(!answer(*client, unit).isEmpty());
    }

    // The port and the socket share only a base class, so the cast gives the choice a common type.
    // The two settings come before the commit in one write, and the unit takes them in that order.
    send(fromSerial ? static_cast<QIODevice &>(port) : first, "[U1DHCP0][U1IP10.0.0.25][U1EC]");
    QTRY_COMPARE(first.state(), QAbstractSocket::UnconnectedState);
    QTRY_COMPARE(second.state(), QAbstractSocket::UnconnectedState);

    // The unit stays reachable, with the settings sent before the commit.
    QTcpSocket again;
    // The address set above is only a setting the unit reports; the listener stays on loopback,
    // where the new connection goes.
    QVERIFY(connectTo(again, network.port()));
    send(again, "[U1XQ]");
    const QStringList reply = lines(answer(again, unit));
    QVERIFY(reply.contains("U1DHCP0"));
    QVERIFY(reply.contains("U1IP10.0.0.25"));
    // The commit closes the connections that exist at that moment; one made later stays up.
    QCOMPARE(again.state(), QAbstractSocket::ConnectedState);
    // The serial port was opened before the commit and still answers, with the same settings.
    if (fromSerial) {
        send(port, "[U1XQ]");
        QVERIFY(lines(answer(port, unit)).contains("U1IP10.0.0.25"));
    }
}

void tst_sim_ends::programPrintsItsEnds()
{
    const QString program = QStringLiteral(KR40T_SIM_PROGRAM);
    QVERIFY(!program.isEmpty());
    QProcess sim;
    sim.start(program, {"--unit", "2", "--port", "0", "--serial"});
    QVERIFY(sim.waitForStarted());
    QByteArray printed;
    // The condition is evaluated again and again, and each time adds what has arrived, so output
    // that comes in pieces adds up until both lines are complete.
    QTRY_VERIFY_WITH_TIMEOUT((printed += sim.readAllStandardOutput()).count('\n') >= 2, 5000);
    const QStringList out = QString::fromUtf8(printed).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(out.size(), 2);
    // The TCP line comes first. Both patterns capture what the test needs to connect: the port
    // number the system picked and the path of the pseudo-terminal.
    const QRegularExpression tcpLine(QStringLiteral("^tcp: 127\\.0\\.0\\.1:([0-9]+)$"));
    const QRegularExpression serialLine(QStringLiteral("^serial: (/dev/pts/[0-9]+)$"));
    const QRegularExpressionMatch tcp = tcpLine.match(out.at(0));
    const QRegularExpressionMatch pty = serialLine.match(out.at(1));
    QVERIFY2(tcp.hasMatch(), qPrintable(out.at(0)));
    QVERIFY2(pty.hasMatch(), qPrintable(out.at(1)));

    // The program's unit 2 answers exactly as unit 2 of the library does.
    sim::sim_unit expected(2);
    // The program's unit lives in another process, so this twin supplies the length and content of
    // the expected answer. apply() takes the command without brackets and unit prefix.
    QCOMPARE(expected.apply(QStringLiteral("Z3V-20")), sim::sim_unit::outcome::applied);
    QTcpSocket client;
    QVERIFY(connectTo(client, quint16(tcp.captured(1).toUInt())));
    // The query for unit 1 in the middle must stay unanswered: any bytes for it would come before
    // the expected answer and break the comparison.
    send(client, "[U2Z3V-20][U1XQ][U2XQ]");
    QCOMPARE(answer(client, expected), expected.replyLines());

    QSerialPort port;
    port.setPortName(pty.captured(1));
    QVERIFY(port.open(QIODevice::ReadWrite));
    send(port, "[U2XQ]");
    // The volume was set over TCP, so the equal answer here shows that both ends of the program
    // serve one unit.
    QCOMPARE(answer(port, expected), expected.replyLines());

    sim.terminate();
    // Once the process has finished, all of its log can be read. It goes to standard error, apart
    // from the two lines on standard output.
    QVERIFY(sim.waitForFinished(5000));
    const QString log = QString::fromUtf8(sim.readAllStandardError());
    QVERIFY2(log.contains("[U2Z3V-20]"), qPrintable(log));
    QVERIFY2(log.contains("[U1XQ] ignored: unit 1"), qPrintable(log));
    QVERIFY2(log.contains("serial: [U2XQ]"), qPrintable(log));
}

void tst_sim_ends::programRejectsBadOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // 0 and 5 lie just outside the range on either side.
    QTest::newRow("unit 0") << QStringList{"--unit", "0"} << "--unit takes a number from 1 to 4";
    QTest::newRow("unit 5") << QStringList{"--unit", "5"} << "--unit takes a number from 1 to 4";
    QTest::newRow("port") << QStringList{"--port", "70000"} << "--port takes a number from 0 to 65535";
    // A host name is refused even though it would resolve: only a literal address is taken.
    QTest::newRow("address") << QStringList{"--address", "localhost"} << "--address takes an IP address";
    QTest::newRow("announce alone") << QStringList{"--announce"} << "--announce needs --sddp";
    QTest::newRow("unknown option") << QStringList{"--baud", "9600"} << "Unknown option 'baud'.";
}

void tst_sim_ends::programRejectsBadOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QProcess sim;
    // The row's arguments follow --port 0, so the port row gives that option twice and its 70000
    // has to be the one that is judged.
    sim.start(QStringLiteral(KR40T_SIM_PROGRAM), QStringList{"--port", "0"} + arguments);
    // A program that accepted the option would keep running, and the wait would time out.
    QVERIFY(sim.waitForFinished(5000));
    QCOMPARE(sim.exitCode(), 1);
    // Nothing is printed here because the options are refused before the ends are announced.
    QCOMPARE(sim.readAllStandardOutput(), QByteArray());
    QCOMPARE(QString::fromUtf8(sim.readAllStandardError()).trimmed(), "kr40t-sim: " + message);
}

void tst_sim_ends::sddpAnswersSearchesAndAnnounces()
{
    if (!onlyLoopback())
        QSKIP("SDDP runs only inside a private network namespace");
    const QNetworkInterface loopback = QNetworkInterface::interfaceFromName(QStringLiteral("lo"));
    const QHostAddress group(QStringLiteral("239.255.255.250"));
    QUdpSocket finder;
    // Shared binding lets other sockets on this machine use port 1902 at the same time.
    QVERIFY(finder.bind(QHostAddress::AnyIPv4, 1902, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    QVERIFY(finder.joinMulticastGroup(group, loopback));
    // Keeps the outgoing datagrams on loopback; otherwise the system would choose the interface by
    // its routes.
    finder.setMulticastInterface(loopback);

    sim::sddp_responder responder(QHostAddress::LocalHost, 1);
    QVERIFY2(responder.start(), qPrintable(responder.errorString()));

    // The unit repeats the transaction number in its answer, which tells the answers to different
    // searches apart.
    auto search = [&](const QByteArray &transaction) {
        finder.writeDatagram("SEARCH * SDDP/1.0\r\nFrom: \"\"\r\nTran: " + transaction + "\r\nTimeout: 10\r\n", group,
                             1902);
    };
    // The unit's messages heard until one holds `line`. The unit sends in
    // the order it is asked, so the answer to a later search shows that
    // nothing else is on its way.
    auto unitMessagesUntil = [&finder](const QString &line) {
        // The finder has joined the group it sends to and may hear its own datagrams, so messages
        // are kept only if they carry the unit's type. A timeout returns an empty list, so the
        // size checks fail before at(0) is reached.
        QStringList found;
        const bool heard = QTest::qWaitFor([&] {
            while (finder.hasPendingDatagrams()) {
                const QString text = QString::fromUtf8(finder.receiveDatagram().data());
                if (text.contains("Type: \"VN:KR-40TAmplifier\"\r\n"))
                    found << text;
            }
            return !found.filter(line).isEmpty();
        }, 5000);
        return heard ? found : QStringList();
    };

    search("38359");
    QStringList answers = unitMessagesUntil("\r\nTran: 38359\r\n");
    // Starting the responder has announced nothing by itself: up to this answer no other message
    // of the unit was heard.
    QCOMPARE(answers.size(), 1);
    QVERIFY2(answers.at(0).startsWith("SDDP/1.0 200 OK\r\n"), qPrintable(answers.at(0)));
    QVERIFY2(answers.at(0).contains("\r\nFrom: \"127.0.0.1\"\r\n"), qPrintable(answers.at(0)));
    QVERIFY2(answers.at(0).contains("\r\nTran: 38359\r\n"), qPrintable(answers.at(0)));

    // Another device's announcement is not answered.
    finder.writeDatagram("NOTIFY ALIVE SDDP/1.0\r\nFrom: \"10.0.0.9\"\r\n", group, 1902);
    search("1");
    // The line breaks around the number make it match exactly; a bare "Tran: 1" would also match
    // 10.
    answers = unitMessagesUntil("\r\nTran: 1\r\n");
    QCOMPARE(answers.size(), 1);

    responder.announce();
    search("2");
    answers = unitMessagesUntil("\r\nTran: 2\r\n");
    // The announcement and the answer to the search after it, in that order.
    QCOMPARE(answers.size(), 2);
    QVERIFY2(answers.at(0).startsWith("NOTIFY ALIVE SDDP/1.0\r\n"), qPrintable(answers.at(0)));
    QVERIFY2(answers.at(0).contains("\r\nFrom: \"127.0.0.1\"\r\n"), qPrintable(answers.at(0)));
}

// An interface counts even while it is down: it may be brought up later.
void tst_sim_ends::sddpRefusedBesideAnInterfaceThatIsDown()
{
    QProcess sim;
    startBesideATap(sim, {QStringLiteral(KR40T_SIM_PROGRAM), "--sddp", "--port", "0"});
    QVERIFY(sim.waitForFinished(5000));
    // Read before the exit code is looked at, because it holds either the reason for the skip or
    // the refusal to be checked.
    const QByteArray error = sim.readAllStandardError();
    // The code for a missing namespace differs from the program's own 1, so a host that cannot run
    // the test is not mistaken for a refusal.
    if (sim.exitCode() == 77)
        QSKIP(error.trimmed().constData());
    QCOMPARE(sim.exitCode(), 1);
    QCOMPARE(sim.readAllStandardOutput(), QByteArray());
    QVERIFY2(error.startsWith("kr40t-sim: SDDP refused: network interface kr40t-probe "), error.constData());
}

// Sockets, notifiers and processes need an event loop but no widgets, so a QCoreApplication is
// enough and the tests run without a display.
QTEST_GUILESS_MAIN(tst_sim_ends)
#include "tst_sim_ends.moc"
