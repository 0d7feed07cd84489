/*
 * Runs a real window against real far ends and checks that both sides agree on what crossed the
 * link. A test brings its peer up first, opens the link by invoking the window's slot by name,
 * then compares the bytes at the far end with the window's signals, status bar, connection label
 * and menu actions. The window and the TCP peer's sockets live on the same thread, so waiting for
 * data has to turn the event loop rather than block. Signal spies and message box closers must
 * exist before the event they are to catch.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSerialPort>
#include <QStatusBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <termios.h>

#include "support/flooding_peer.h"
#include "support/message_box_closer.h"
#include "support/process_cpu.h"
#include "support/pty_far_end.h"
#include "support/pty_pair.h"
#include "support/serial_peer.h"
#include "support/spy_strings.h"
#include "support/status_labels.h"
#include "support/termios_given.h"
#include "support/window_fixture.h"

// The links talk to real peers: a TCP server on 127.0.0.1:23 (the test
// command runs inside a private network namespace, where that port is ours)
// and a socat pseudo-terminal pair for the serial line.
class tst_device_links : public QObject
{
    Q_OBJECT

private slots:
    void commandWithNoLinkReachesOnlyTheConsole();
    void tcpLinkSendsCommandsUnframedAndUnterminated();
    void tcpLinesAreCutAtNewlines_data();
    void tcpLinesAreCutAtNewlines();
    void refusedConnectionReportsErrorZero();
    void peerClosingReportsErrorOne();
    void serialLinkRoundTrip();
    void serialLineIs9600EightNoneOne_data();
    void serialLineIs9600EightNoneOne();
    void openedLinkStartsWithoutACutLine_data();
    void openedLinkStartsWithoutACutLine();
    void failedSerialOpen();
    void openingOneLinkClosesTheOther();
    void nothingReachesALinkWhileAFileIsSaved();
    void overlongLineIsDroppedWhole();
    void floodIsTakenInOverManyTurns();
    void cancelRestoresMenuState();
    void lostSerialDeviceClosesTheLink();
};

// The slot is found by its name at run time, so renaming it in the window still compiles but makes
// this call do nothing except print a warning. The window lives on the calling thread, so the slot
// has run to its end when this returns, and tests may check its effects at once.
static void openTelnet(window_fixture &f, const QString &address)
{
    QMetaObject::invokeMethod(&f.window(), "openTelnetPort", Q_ARG(QString, address));
}

// Works as openTelnet does: the slot is looked up by name and has finished on return. The name is
// handed over untouched, so a test can also pass one that no device has.
static void openSerial(window_fixture &f, const QString &name)
{
    QMetaObject::invokeMethod(&f.window(), "openSerialPort", Q_ARG(QString, name));
}

// A listening peer on the product's port with its first accepted connection.
struct tcp_peer
{
    QTcpServer server;
    // Owned by the server, which deletes it along with itself; setting this pointer to null only
    // forgets the socket.
    QTcpSocket *connection = nullptr;

    // Listens on loopback only. Port 23 is in the privileged range, so this returns false where
    // the process may not bind it, as well as when it is taken.
    bool listen() { return server.listen(QHostAddress::LocalHost, 23); }
    bool accept()
    {
        // An accepted connection is kept, so a second call returns true at once without waiting.
        // To take a further connection, set `connection` to null first. The wait blocks without
        // turning the event loop, which is enough because the system completes the handshake for a
        // listening socket by itself.
        if (!connection && server.waitForNewConnection(5000))
            connection = server.nextPendingConnection();
        return connection;
    }
    // What arrives until `last` has come (a later frame that shows what
    // came before it is all there is).
    QByteArray readUntil(const QByteArray &last)
    {
        // Gathers across polls, since TCP may deliver the frames in pieces and `last` may itself
        // be split between two reads.
        QByteArray bytes;
        const bool arrived = QTest::qWaitFor([&] {
            bytes += connection->readAll();
            return bytes.contains(last);
        }, 5000);
        // A timeout returns a sentence instead of the bytes, so the caller's QCOMPARE fails and
        // prints what had arrived until then.
        return arrived ? bytes : "timed out waiting for " + last + " after: " + bytes;
    }
    void send(const QByteArray &bytes)
    {
        connection->write(bytes);
        // Hands the bytes to the system now; otherwise they would sit in the socket's buffer until
        // the event loop next runs.
        connection->flush();
    }
    // Sends the bytes and waits until the window's socket has read them, so
    // that each send is a read of its own.
    bool sendRead(const QByteArray &bytes, QSignalSpy &windowReads)
    {
        // Counted before sending, so a read that happens right away is still seen as new. Without
        // waiting between sends, TCP could merge two chunks into one read and a test of split
        // lines would no longer test the split.
        const int before = windowReads.count();
        send(bytes);
        return QTest::qWaitFor([&] { return windowReads.count() > before; }, 5000);
    }
};

void tst_device_links::commandWithNoLinkReachesOnlyTheConsole()
{
    window_fixture f;
    f.probe().sendCommand("[U1Z3V-20]");
    // With neither link open the command is still recorded, exactly once and unchanged.
    QCOMPARE(f.sent(), QStringList{"[U1Z3V-20]"});
}

void tst_device_links::tcpLinkSendsCommandsUnframedAndUnterminated()
{
    tcp_peer peer;
    QVERIFY2(peer.listen(), "port 23 must be free (run inside the test command's namespace)");
    window_fixture f;
    openTelnet(f, QStringLiteral("127.0.0.1"));
    QVERIFY(peer.accept());

    // Nothing since openTelnet has turned the event loop, so these checks also require that the
    // connection was made and shown within the slot call itself.
    QCOMPARE(f.window().statusBar()->currentMessage(), QStringLiteral("Opened network connection to 127.0.0.1."));
    QCOMPARE(connectionLabel(f)->text(), QStringLiteral("127.0.0.1"));
    QVERIFY(f.control<QAction>("actionTelnet")->isChecked());
    QVERIFY(!f.control<QAction>("actionSerial")->isChecked());
    QVERIFY(f.control<QAction>("actionReceiveAll")->isEnabled());
    QVERIFY(f.control<QAction>("actionSendAll")->isEnabled());

    f.probe().sendCommand("[U1Z3V-20]");
    f.probe().sendCommand(QString::fromUtf8("[U1Z1N\"Küche\"]").toUtf8());
    f.probe().sendCommand("[U1XQ]");
    // The frames must follow each other with nothing between them, neither a newline nor a zero
    // byte. The literal is split after \xbc because a hex escape takes every hex digit that
    // follows, and the "c" of "che" would become part of it.
    QCOMPARE(peer.readUntil("[U1XQ]"), QByteArray("[U1Z3V-20][U1Z1N\"K\xc3\xbc" "che\"][U1XQ]"));
}

void tst_device_links::tcpLinesAreCutAtNewlines_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("two lines in one read")
        << QList<QByteArray>{"U1Z3V-20\r\nU1Z3M1\r\n"} << QStringList{"U1Z3V-20", "U1Z3M1"};
    // The first read holds no newline, so "U1Z3" must be kept and joined to the second read to
    // give one line.
    QTest::newRow("one line over two reads")
        << QList<QByteArray>{"U1Z3", "V-20\r\n"} << QStringList{"U1Z3V-20"};
    // "U1Z" and "3M1" together would be a full command, yet without a newline they must not come
    // out; only the first line is expected.
    QTest::newRow("text waits for its newline")
        << QList<QByteArray>{"U1Z3V-20\r\nU1Z", "3M1"} << QStringList{"U1Z3V-20"};
    // The bare "\r\n" yields an empty string rather than being skipped, and the second line loses
    // its leading blanks, its trailing blank and tab, and the carriage return.
    QTest::newRow("blank line is still a line")
        << QList<QByteArray>{"\r\n  U1Z3M1 \t\r\n"} << QStringList{"", "U1Z3M1"};
    // The length is given because the data holds a zero byte, where a plain literal would be cut:
    // 6 characters, the zero, "junk" and the newline make 12. Everything from the zero to the
    // newline is expected to vanish.
    QTest::newRow("zero byte ends the text")
        << QList<QByteArray>{QByteArray("U1Z3M1\0junk\n", 12)} << QStringList{"U1Z3M1"};
}

void tst_device_links::tcpLinesAreCutAtNewlines()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, lines);

    tcp_peer peer;
    QVERIFY(peer.listen());
    window_fixture f;
    QSignalSpy receivedSpy(&f.window(), &kr40t_config::sendReceivedData);
    // The socket exists before any link is opened, so the spy can be attached early and miss no
    // read.
    QSignalSpy windowReads(f.probe().telnetSocket(), &QIODevice::readyRead);
    openTelnet(f, QStringLiteral("127.0.0.1"));
    QVERIFY(peer.accept());

    // The window has read every chunk: each line it makes of them is out.
    for (const QByteArray &chunk : chunks)
        QVERIFY(peer.sendRead(chunk, windowReads));
    QCOMPARE(firstArguments(receivedSpy), lines);
    // The status bar keeps only the latest line, so each data row needs at least one expected line
    // for `last()` to be valid.
    QCOMPARE(f.window().statusBar()->currentMessage(), QStringLiteral("Receive from network: ") + lines.last());
}

void tst_device_links::refusedConnectionReportsErrorZero()
{
    window_fixture f;
    message_box_closer boxes;
    // Puts the check mark where a click on the menu entry would leave it, so the checks below show
    // that the failure takes it away again.
    f.control<QAction>("actionTelnet")->setChecked(true);
    openTelnet(f, QStringLiteral("127.0.0.1"));

    // Nothing listens on the port, and 0 is QAbstractSocket::ConnectionRefusedError. The text must
    // already be there when openTelnet returns, which is why the closer is created before the
    // call.
    QCOMPARE(boxes.seen, QStringList{"Error: TcpSocket error 0."});
    QCOMPARE(connectionLabel(f)->text(), QStringLiteral("No Connection"));
    QVERIFY(!f.control<QAction>("actionTelnet")->isChecked());
    QVERIFY(!f.control<QAction>("actionSerial")->isChecked());
    QVERIFY(!f.control<QAction>("actionReceiveAll")->isEnabled());
    QVERIFY(!f.window().statusBar()->currentMessage().startsWith("Opened network connection to "));
}

void tst_device_links::peerClosingReportsErrorOne()
{
    tcp_peer peer;
    QVERIFY(peer.listen());
    window_fixture f;
    openTelnet(f, QStringLiteral("127.0.0.1"));
    QVERIFY(peer.accept());

    message_box_closer boxes;
    peer.connection->close();
    // The window learns of the closing only through the event loop, hence the retrying compare. 1
    // is QAbstractSocket::RemoteHostClosedError.
    QTRY_COMPARE(boxes.seen, QStringList{"Error: TcpSocket error 1."});
    QCOMPARE(connectionLabel(f)->text(), QStringLiteral("No Connection"));
    QVERIFY(!f.control<QAction>("actionTelnet")->isChecked());
    // A TCP error leaves the whole-configuration actions as they were.
    QVERIFY(f.control<QAction>("actionReceiveAll")->isEnabled());
    QVERIFY(f.control<QAction>("actionSendAll")->isEnabled());
    // The message from the opening still stands: the loss is told by the box and the label, not by
    // the status bar.
    QCOMPARE(f.window().statusBar()->currentMessage(), QStringLiteral("Opened network connection to 127.0.0.1."));
}

void tst_device_links::serialLinkRoundTrip()
{
    SKIP_WITHOUT_SOCAT();
    serial_peer peer;
    QVERIFY(peer.ready());
    pty_pair &pty = peer.pty;
    QSerialPort &device = peer.device;

    window_fixture f;
    QSignalSpy receivedSpy(&f.window(), &kr40t_config::sendReceivedData);
    openSerial(f, pty.programEnd());
    QCOMPARE(f.window().statusBar()->currentMessage(), "Opened serial port " + pty.programEnd() + ".");
    QCOMPARE(connectionLabel(f)->text(), pty.programEnd());
    QVERIFY(f.control<QAction>("actionSerial")->isChecked());
    QVERIFY(f.control<QAction>("actionSendAll")->isEnabled());

    f.probe().sendCommand("[U2XQ]");
    QByteArray arrived;
    // QTRY_COMPARE evaluates its first argument repeatedly, and once more after it has matched.
    // Adding to `arrived` keeps that last evaluation equal, where a bare readAll() would by then
    // return nothing.
    QTRY_COMPARE((arrived += device.readAll()), QByteArray("[U2XQ]"));

    device.write("U1Z3V-20\r\nU1Z3M1\r\n");
    device.flush();
    // The parentheses are needed because the preprocessor does not treat braces as grouping: the
    // comma between the two strings would otherwise split the macro's argument.
    QTRY_COMPARE(firstArguments(receivedSpy), (QStringList{"U1Z3V-20", "U1Z3M1"}));
    QCOMPARE(f.window().statusBar()->currentMessage(), QStringLiteral("Receive from serial: U1Z3M1"));
}

// Settings that differ from the unit's line in every respect.
static termios farFromTheUnitsLine(termios settings)
{
    cfsetispeed(&settings, B19200);
    cfsetospeed(&settings, B19200);
    // The character size is a field of several bits, so it is cleared before CS7 goes in; or-ing
    // alone could leave the bits of another size. CSTOPB asks for two stop bits.
    settings.c_cflag = (settings.c_cflag & ~CSIZE) | CS7 | PARENB | CSTOPB | CRTSCTS;
    settings.c_iflag |= IXON | IXOFF;
    return settings;
}

// A condition paired with the words to print when it does not hold. The name is only pointed to,
// so it should be a string literal.
struct line_check
{
    const char *name;
    bool holds;
};

// Returns the names of the conditions that do not hold, in the order given. An empty list means
// that all hold, so joining it and comparing with an empty string makes a failed test name each
// wrong setting at once.
static QStringList failedChecks(std::initializer_list<line_check> checks)
{
    QStringList failed;
    for (const line_check &check : checks)
        if (!check.holds)
            failed << QString::fromLatin1(check.name);
    return failed;
}

// Kept apart from the other settings because these two are also checked on every recorded call,
// not just on what the terminal reports.
static QStringList framingDifferences(const termios &settings)
{
    return failedChecks({{"8 data bits", (settings.c_cflag & CSIZE) == CS8},
                         {"no parity", !(settings.c_cflag & PARENB)}});
}

// How the settings differ from the unit's line: 9600 baud both ways, 8 data
// bits, no parity, one stop bit, no flow control.
static QStringList differencesFromTheUnitsLine(const termios &settings)
{
    // Seven conditions in all. The result of farFromTheUnitsLine, taken directly, fails every one
    // of them: 7 bits, parity, 19200 baud each way, two stop bits and both kinds of flow control.
    return framingDifferences(settings)
        + failedChecks({{"9600 baud in", cfgetispeed(&settings) == B9600},
                        {"9600 baud out", cfgetospeed(&settings) == B9600},
                        {"one stop bit", !(settings.c_cflag & CSTOPB)},
                        {"no hardware flow control", !(settings.c_cflag & CRTSCTS)},
                        {"no software flow control", !(settings.c_iflag & (IXON | IXOFF))}});
}

// Before each opening the terminal is put far from the unit's line, so what
// it holds afterwards comes from that opening. A pseudo-terminal always
// reports 8 data bits and no parity, whatever it was given, so these two are
// also checked on each call that gave the terminal settings: as reading the
// terminal never yields other framing, other framing in a call is the
// caller's own.
void tst_device_links::serialLineIs9600EightNoneOne_data()
{
    QTest::addColumn<int>("openings");
    QTest::newRow("first opening") << 1;
    QTest::newRow("the same device opened again") << 2;
}

void tst_device_links::serialLineIs9600EightNoneOne()
{
    QFETCH(int, openings);
    pty_far_end pty;
    QVERIFY(pty.ready());
    window_fixture f;
    message_box_closer boxes;
    // The port is not closed between rounds, so the second one opens a device that the window
    // already holds and whose settings have just been changed behind its back.
    for (int opening = 0; opening < openings; ++opening) {
        QVERIFY(pty.setSettings(farFromTheUnitsLine(pty.settings())));
        // Must come after setSettings and before the opening. What is examined below then comes
        // from the last opening alone and not from the 7-bit settings given on purpose.
        forgetTermiosGiven();
        openSerial(f, pty.terminalName());
        QCOMPARE(boxes.seen, QStringList());
    }
    QCOMPARE(differencesFromTheUnitsLine(pty.settings()).join(", "), QString());
    const std::vector<termios> given = termiosGiven(pty.terminalDevice());
    // Without this, an empty record would let the loop below pass without checking anything.
    QVERIFY2(!given.empty(), "no call gave the terminal settings");
    for (const termios &call : given)
        QCOMPARE(framingDifferences(call).join(", "), QString());
}

// A line the last link cut short is no line: a link opened again, or anew
// after the peer went, starts with nothing of it.
void tst_device_links::openedLinkStartsWithoutACutLine_data()
{
    QTest::addColumn<bool>("serial");
    QTest::newRow("serial, the same device opened again") << true;
    QTest::newRow("tcp, a new connection after the peer closed") << false;
}

void tst_device_links::openedLinkStartsWithoutACutLine()
{
    QFETCH(bool, serial);
    // Only the serial row needs socat, so the TCP row still runs where socat is missing.
    if (serial)
        SKIP_WITHOUT_SOCAT();
    serial_peer serialPeer;
    tcp_peer tcpPeer;
    QVERIFY(serial ? serialPeer.ready() : tcpPeer.listen());
    window_fixture f;
    const QString nameBefore = f.control<QLineEdit>("lineEditOutput1Name")->text();
    QSignalSpy receivedSpy(&f.window(), &kr40t_config::sendReceivedData);
    // The two pointers are of unrelated socket and port types, so one is cast to their common base
    // to give the conditional expression a single type.
    QIODevice *link = serial ? static_cast<QIODevice *>(f.probe().serialPort()) : f.probe().telnetSocket();
    QSignalSpy windowReads(link, &QIODevice::readyRead);
    message_box_closer boxes;

    // Completed by the quote and newline sent later, this would read U1O1N"Half" and could rename
    // output 1. With the leftover dropped, the second link delivers a line of just one quote, and
    // the name stays as it was.
    const QByteArray cutShort = "U1O1N\"Half";
    if (serial) {
        serialPeer.connect(f);
        serialPeer.device.write(cutShort);
        serialPeer.device.flush();
        // The fragment must have reached the window before the port is opened again; otherwise it
        // might still be waiting in the terminal and the test would not exercise a line cut short.
        QTRY_VERIFY(!windowReads.isEmpty());
        serialPeer.connect(f);
        serialPeer.device.write("\"\n");
        serialPeer.device.flush();
    } else {
        openTelnet(f, QStringLiteral("127.0.0.1"));
        QVERIFY(tcpPeer.accept());
        QVERIFY(tcpPeer.sendRead(cutShort, windowReads));
        tcpPeer.connection->close();
        QTRY_COMPARE(boxes.seen, QStringList{"Error: TcpSocket error 1."});
        // Makes accept() take the new connection; with the old pointer still set it would return
        // true at once and the next send would go to the closed socket.
        tcpPeer.connection = nullptr;
        openTelnet(f, QStringLiteral("127.0.0.1"));
        QVERIFY(tcpPeer.accept());
        tcpPeer.send("\"\n");
    }
    QTRY_COMPARE(firstArguments(receivedSpy), QStringList{"\""});
    QCOMPARE(f.control<QLineEdit>("lineEditOutput1Name")->text(), nameBefore);
    // The name is also shown by the output list of the filter page, so both places are checked.
    QCOMPARE(f.probe().filterOutputModel().index(0).data().toString(), nameBefore);
}

void tst_device_links::failedSerialOpen()
{
    window_fixture f;
    message_box_closer boxes;
    // Placed there so that the last check can tell an untouched status bar from one that was
    // cleared.
    f.window().statusBar()->showMessage(QStringLiteral("earlier text"));
    f.control<QAction>("actionSerial")->setChecked(true);
    // The blanks and punctuation belong to the name under test; the error must repeat it whole,
    // followed by the sentence's full stop.
    openSerial(f, QStringLiteral("/dev/kr40t-no-such-port - BUSY!"));

    QCOMPARE(boxes.seen, QStringList{"Error: Failed to open serial port /dev/kr40t-no-such-port - BUSY!."});
    QCOMPARE(connectionLabel(f)->text(), QStringLiteral("No Connection"));
    QVERIFY(!f.control<QAction>("actionSerial")->isChecked());
    QVERIFY(!f.control<QAction>("actionTelnet")->isChecked());
    QVERIFY(!f.control<QAction>("actionReceiveAll")->isEnabled());
    QVERIFY(!f.control<QAction>("actionSendAll")->isEnabled());
    QCOMPARE(f.window().statusBar()->currentMessage(), QStringLiteral("earlier text"));
}

void tst_device_links::openingOneLinkClosesTheOther()
{
    SKIP_WITHOUT_SOCAT();
    serial_peer serial;
    QVERIFY(serial.ready());
    tcp_peer peer;
    QVERIFY(peer.listen());
    window_fixture f;
    openTelnet(f, QStringLiteral("127.0.0.1"));
    QVERIFY(peer.accept());

    // Watches only the switch from one link to the other: closing the network link from the
    // window's own side must not be reported as an error.
    message_box_closer boxes;
    openSerial(f, serial.pty.programEnd());
    QVERIFY(f.control<QAction>("actionSerial")->isChecked());
    QVERIFY(!f.control<QAction>("actionTelnet")->isChecked());
    // The peer sees the closing only once its socket has handled it in the event loop. Waiting for
    // that also means that the later empty read is taken from a finished connection.
    QTRY_COMPARE(peer.connection->state(), QAbstractSocket::UnconnectedState);
    f.probe().sendCommand("[U1XQ]");
    QByteArray arrived;
    QTRY_COMPARE((arrived += serial.device.readAll()), QByteArray("[U1XQ]"));
    QVERIFY(peer.connection->readAll().isEmpty());
    QVERIFY(boxes.seen.isEmpty());
}

void tst_device_links::nothingReachesALinkWhileAFileIsSaved()
{
    tcp_peer peer;
    QVERIFY(peer.listen());
    window_fixture f;
    openTelnet(f, QStringLiteral("127.0.0.1"));
    QVERIFY(peer.accept());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.KR4"));
    // From here until closeConfigFile, commands go to the file in place of the open link, while
    // the record in `sent()` goes on.
    QVERIFY(f.probe().openConfigFile(path));
    f.probe().sendCommand("[U1Z3V-20]");
    f.probe().sendCommand("[U1Z3M1]");
    f.probe().closeConfigFile();
    QCOMPARE(f.sent(), (QStringList{"[U1Z3V-20]", "[U1Z3M1]"}));

    // The first command after saving is the first the link gets.
    f.probe().sendCommand("[U1XQ]");
    // readUntil returns everything since the connection was made, so equality with this one
    // command proves that neither saved command reached the peer.
    QCOMPARE(peer.readUntil("[U1XQ]"), QByteArray("[U1XQ]"));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // In the file each command ends with a newline, unlike on the link, where they are sent bare.
    QCOMPARE(saved.readAll(), QByteArray("[U1Z3V-20]\n[U1Z3M1]\n"));
}

void tst_device_links::overlongLineIsDroppedWhole()
{
    tcp_peer peer;
    QVERIFY(peer.listen());
    window_fixture f;
    QSignalSpy receivedSpy(&f.window(), &kr40t_config::sendReceivedData);
    QSignalSpy windowReads(f.probe().telnetSocket(), &QIODevice::readyRead);
    openTelnet(f, QStringLiteral("127.0.0.1"));
    QVERIFY(peer.accept());

    // A good line directly ahead of the long one shows that dropping the latter does not take its
    // neighbour with it.
    peer.send("U1Z1M1\n");
    for (int i = 0; i < 20; ++i)
        QVERIFY(peer.sendRead(QByteArray(1000, 'x'), windowReads));
    // The 20 reads of 1000 bytes make 20000 bytes without a newline. The tail still belongs to
    // that line, so it must be dropped too instead of coming out as a line of its own; normal
    // reading resumes after its newline.
    peer.send("tail of the long line\nU1Z3M1\n");
    QTRY_COMPARE(firstArguments(receivedSpy), (QStringList{"U1Z1M1", "U1Z3M1"}));
}

// A peer that writes a megabyte at once: each turn of the window's event loop
// takes in a small share of it (checked against 64 KiB, well above the link's
// own bound) and leaves the rest to the next turns, every line whole and in
// order.
void tst_device_links::floodIsTakenInOverManyTurns()
{
    tcp_peer peer;
    QVERIFY(peer.listen());
    window_fixture f;
    openTelnet(f, QStringLiteral("127.0.0.1"));
    QVERIFY(peer.accept());

    int received = 0;
    bool inOrder = true;
    int inThisTurn = 0;
    int mostInOneTurn = 0;
    connect(&f.window(), &kr40t_config::sendReceivedData, [&](const QString &line) {
        // Zones repeat from 1 to 9, so the count of lines so far gives the next one: after 9
        // lines, 9 % 9 + 1 is zone 1 again. Once false, the flag stays false, so a lost, doubled
        // or swapped line is not forgotten.
        inOrder = inOrder && line == QStringLiteral("[U1Z%1V-20]").arg(received % 9 + 1);
        ++received;
        mostInOneTurn = qMax(mostInOneTurn, ++inThisTurn);
    });
    QTimer turns;
    // A timer with interval 0 fires as the event loop comes round, so the counter covers the lines
    // taken in between two of its firings.
    connect(&turns, &QTimer::timeout, [&] { inThisTurn = 0; });
    turns.start(0);

    QByteArray lines;
    for (int zone = 1; zone <= 9; ++zone)
        lines += "[U1Z" + QByteArray::number(zone) + "V-20]\n";
    // One round is 9 lines of 11 bytes, 99 in all, so 1048576 / 99 gives 10591 whole rounds and
    // 95319 lines to expect.
    const int chunks = 1024 * 1024 / lines.size();
    flooding_peer writer(int(peer.connection->socketDescriptor()), lines, chunks, 0);
    QTRY_COMPARE_WITH_TIMEOUT(received, chunks * 9, 60000);
    QVERIFY(inOrder);
    // 65536 bytes at 11 bytes a line, rounded down, allow 5957 lines in one turn.
    const int linesIn64KiB = 64 * 1024 / (lines.size() / 9);
    QVERIFY2(mostInOneTurn <= linesIn64KiB, qPrintable(QString::number(mostInOneTurn) + " lines in one turn"));
}

void tst_device_links::cancelRestoresMenuState()
{
    SKIP_WITHOUT_SOCAT();
    pty_pair pty;
    QVERIFY(pty.ready());
    window_fixture f;
    auto *serial = f.control<QAction>("actionSerial");
    auto *telnet = f.control<QAction>("actionTelnet");

    // With no link open, the check mark set by the click must be taken back when the dialog is
    // left without a choice.
    serial->setChecked(true);
    QMetaObject::invokeMethod(&f.window(), "checkSerialPort");
    QVERIFY(!serial->isChecked());

    openSerial(f, pty.programEnd());
    // The opposite case: the click cleared the mark while the serial link is open, so it has to
    // return.
    serial->setChecked(false);
    QMetaObject::invokeMethod(&f.window(), "checkSerialPort");
    QVERIFY(serial->isChecked());

    // Only the serial link is open, so the network entry must end unchecked although it was just
    // checked.
    telnet->setChecked(true);
    QMetaObject::invokeMethod(&f.window(), "checkTelnetPort");
    QVERIFY(!telnet->isChecked());
}

// Ending socat takes the device away as pulling a USB adapter does: the port
// stays readable and reads nothing.
void tst_device_links::lostSerialDeviceClosesTheLink()
{
    SKIP_WITHOUT_SOCAT();
    // Held by pointer so that the pair can be destroyed in the middle of the test while the window
    // lives on.
    auto pty = std::make_unique<pty_pair>();
    QVERIFY(pty->ready());
    // Copied now because the error text is compared after the pair is gone.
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
    const double before = processCpuSeconds();
    QTest::qWait(1000);
    const double spent = processCpuSeconds() - before;
    // A port that stays readable but yields nothing would wake the loop again and again and use up
    // nearly the whole second. The limit of 0.1 s leaves room for ordinary timers and repaints.
    QVERIFY2(spent < 0.1, qPrintable(QStringLiteral("%1 s of CPU time").arg(spent)));
    // Still the one box from the loss, so it was not reported again during that second.
    QCOMPARE(boxes.seen.size(), 1);
}

// Supplies main() and runs each private slot as a test, once per row where a matching _data slot
// exists. The class is declared in a .cpp file, so its moc output has to be included below for it
// to link.
QTEST_MAIN(tst_device_links)
#include "tst_device_links.moc"
