#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QSerialPort>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QListWidget>
#include <QNetworkInterface>
#include <QUdpSocket>
#include <QtTest>

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "link/console.h"
#include "link/telnet_dialog.h"
#include "support/flooding_peer.h"
#include "support/pty_pair.h"
#include "support/receive_all_answer.h"
#include "support/receive_until.h"
#include "support/window_fixture.h"

// Peers that flood the window: the memory it holds once the lines are in, the
// longest time its event loop was away, the receive rate once the console's
// panes are full, the memory a flood of empty lines adds to a full console,
// the memory of the discovery list after many answers, and the longest stall
// under a flood of announcements.
// The TCP cases listen on 127.0.0.1:23 and the discovery cases send to the
// SDDP group; run the benchmark inside the private network namespace.
class bench_console_flood : public QObject
{
    Q_OBJECT

private slots:
    void longLines();
    void floodOverTcp_data();
    void floodOverTcp();
    void fullConsole_data();
    void fullConsole();
    void emptyLinesOnFullConsole();
    void linesOfManyBlocksOnFullConsole_data();
    void linesOfManyBlocksOnFullConsole();
    void discoveryAnswers();
    void discoveryFlood();
};

namespace {
qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression value(QStringLiteral("%1:\\s*([0-9]+) kB").arg(QLatin1String(field)));
    return value.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

// The longest time between two turns of the event loop while it runs: a
// timer that should fire every 10 ms notes how late it is.
class loop_stall_meter
{
public:
    loop_stall_meter()
    {
        QObject::connect(&tick, &QTimer::timeout, [this] {
            longest = qMax(longest, sinceTick.elapsed());
            sinceTick.restart();
        });
        sinceTick.start();
        tick.start(10);
    }
    qint64 longestMs() const { return longest; }

private:
    QTimer tick;
    QElapsedTimer sinceTick;
    qint64 longest = 0;
};

// A window connected to a peer on 127.0.0.1:23 that counts the lines it receives.
struct tcp_peer_window
{
    window_fixture f;
    QTcpServer server;
    QTcpSocket *peer = nullptr;
    int received = 0;

    bool connect()
    {
        if (!server.listen(QHostAddress::LocalHost, 23))
            return false;
        QMetaObject::invokeMethod(&f.window(), "openTelnetPort", Q_ARG(QString, QStringLiteral("127.0.0.1")));
        if (!server.waitForNewConnection(5000))
            return false;
        peer = server.nextPendingConnection();
        QObject::connect(&f.window(), &kr40t_config::sendReceivedData, [this] { ++received; });
        return true;
    }
    bool receive(int lines) { return receiveUntil(f.window(), [=] { return received >= lines; }, 600000); }
};
}

void bench_console_flood::longLines()
{
    const int lineCount = 100000;
    const QByteArray line = QByteArray(4086, 'x') + "U1Z3V-20\r\n"; // 4 KiB with its line end

    SKIP_WITHOUT_SOCAT();
    pty_pair pty;
    QVERIFY(pty.ready());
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

    const qint64 startKiB = statusKiB("VmRSS");
    QElapsedTimer clock;
    clock.start();
    loop_stall_meter stalls;
    writeMore();
    QVERIFY(receiveUntil(f.window(), [&] { return received == lineCount; }, 600000));
    const qint64 elapsed = clock.elapsed();

    qInfo("%d lines of %d bytes in %.1f s; resident %lld MiB (%lld MiB before), peak %lld MiB; "
          "longest event loop gap %lld ms",
          lineCount, int(line.size()), elapsed / 1000.0, statusKiB("VmRSS") / 1024, startKiB / 1024,
          statusKiB("VmHWM") / 1024, stalls.longestMs());
}

// 4 MiB of replies written at once, and a peer that writes empty lines as
// fast as the link takes them for ten seconds.
void bench_console_flood::floodOverTcp_data()
{
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<int>("chunks");
    QTest::addColumn<int>("floodMs");

    const QByteArray answer = joinedLines(receiveAllAnswer(1));
    QTest::newRow("4 MiB of replies at once") << answer.repeated(4 * 1024 * 1024 / answer.size()) << 1 << 0;
    QTest::newRow("empty lines for 10 s") << QByteArray(64 * 1024, '\n') << 0 << 10000;
}

void bench_console_flood::floodOverTcp()
{
    QFETCH(QByteArray, chunk);
    QFETCH(int, chunks);
    QFETCH(int, floodMs);

    tcp_peer_window t;
    QVERIFY(t.connect());
    const int linesPerChunk = chunk.count('\n');
    QElapsedTimer clock;
    clock.start();
    loop_stall_meter stalls;
    flooding_peer peer(int(t.peer->socketDescriptor()), chunk, chunks, floodMs);
    QVERIFY(receiveUntil(
        t.f.window(), [&] { return peer.isFinished() && t.received == peer.chunksWritten() * linesPerChunk; },
        600000));

    qInfo("%d lines (%lld KiB) in %.1f s; longest event loop gap %lld ms", t.received,
          qint64(peer.chunksWritten()) * chunk.size() / 1024, clock.elapsed() / 1000.0, stalls.longestMs());
}

void bench_console_flood::fullConsole_data()
{
    QTest::addColumn<QByteArray>("filler");
    QTest::newRow("short lines") << QByteArray("[U1Z3V-20]");
    QTest::newRow("long lines") << QByteArray(300, 'x');
    QTest::newRow("empty lines") << QByteArray();
}

// Receive-all answers end to end, first with the console's panes empty, then
// with both holding as many lines as they keep.
void bench_console_flood::fullConsole()
{
    tcp_peer_window t;
    QVERIFY(t.connect());
    // An answer goes out whole at once: held back for the window's delayed
    // acknowledgement, its tail would wait 40 ms, longer than the answer takes.
    t.peer->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    const QByteArrayList lines = receiveAllAnswer(1);
    const QByteArray answer = joinedLines(lines);
    auto linesPerSecond = [&] {
        const int answers = 5;
        const int start = t.received;
        QElapsedTimer clock;
        clock.start();
        for (int n = 1; n <= answers; ++n) {
            t.peer->write(answer);
            if (!t.receive(start + int(lines.size()) * n))
                return 0.0;
        }
        return answers * lines.size() / (clock.nsecsElapsed() / 1e9);
    };

    const double empty = linesPerSecond();
    // A flood of long lines fills the panes, as it would on site.
    QFETCH(QByteArray, filler);
    console *consoleDialog = t.f.window().findChild<console *>();
    QVERIFY(consoleDialog);
    auto *received = consoleDialog->findChild<QPlainTextEdit *>(QStringLiteral("plainTextEditReceived"));
    const int start = t.received;
    const int fill = received->maximumBlockCount();
    for (int n = 0; n < fill; ++n)
        t.peer->write(filler + "\n");
    QVERIFY(t.receive(start + fill));
    QTRY_COMPARE(received->blockCount(), fill);
    auto *sent = consoleDialog->findChild<QPlainTextEdit *>(QStringLiteral("plainTextEditSent"));
    sent->appendPlainText(QStringLiteral("\n[U1XQ]").repeated(sent->maximumBlockCount() - 1));
    const double full = linesPerSecond();
    QVERIFY(empty > 0 && full > 0);

    qInfo("%d lines per answer over TCP: %.0f lines per second with the console empty, %.0f with it full "
          "(%.1fx slower)",
          int(lines.size()), empty, full, empty / full);
}

// Empty lines long after the console is full: what they add to the resident
// size, which the panes' line bound should keep flat, and how fast they come in.
void bench_console_flood::emptyLinesOnFullConsole()
{
    const int before = 2000000;
    const int measured = 10000000;
    const QByteArray chunk(100000, '\n');
    tcp_peer_window t;
    QVERIFY(t.connect());
    auto flood = [&](int lines) {
        const int start = t.received;
        flooding_peer peer(int(t.peer->socketDescriptor()), chunk, lines / int(chunk.size()), 0);
        return t.receive(start + lines);
    };

    QVERIFY(flood(before));
    const qint64 startKiB = statusKiB("VmRSS");
    QElapsedTimer clock;
    clock.start();
    QVERIFY(flood(measured));
    const qint64 elapsed = clock.elapsed();

    qInfo("%d empty lines over TCP after %d: resident %+.1f MiB (%lld MiB before), %.0f lines per second", measured,
          before, (statusKiB("VmRSS") - startKiB) / 1024.0, startKiB / 1024, measured / (elapsed / 1000.0));
}

// Every short line is 11 characters; all but the plain one break into six
// blocks of the pane.
void bench_console_flood::linesOfManyBlocksOnFullConsole_data()
{
    QTest::addColumn<int>("longLength");
    QTest::addColumn<QByteArray>("shortLine");
    const struct
    {
        const char *name;
        QByteArray line;
    } shortLines[] = {
        {"plain", QByteArray("a-b-c-d-e-f")},
        {"carriage returns", QByteArray("a\rb\rc\rd\re\rf")},
        {"paragraph separators", QString::fromUtf16(u"a\u2029b\u2029c\u2029d\u2029e\u2029f").toUtf8()},
        {"frame markers", QString::fromUtf16(u"a\ufdd0b\ufdd1c\ufdd0d\ufdd1e\ufdd0f").toUtf8()},
    };
    // A long line shows as 257 characters; with the shorter one a full pane
    // of six-block lines holds less text than the document's buffer size at
    // which it compacts after every 96 KiB cut away.
    for (int longLength : {300, 200})
        for (const auto &shortLine : shortLines)
            QTest::addRow("%s, %d", shortLine.name, longLength) << longLength << shortLine.line;
}

// Lines alternating a long one and a short one, over TCP, once the console's
// received pane is full of them.
void bench_console_flood::linesOfManyBlocksOnFullConsole()
{
    QFETCH(int, longLength);
    QFETCH(QByteArray, shortLine);
    const QByteArray chunk = (QByteArray(longLength, 'x') + '\n' + shortLine + '\n').repeated(1000);
    const int linesPerChunk = 2000;
    const int measured = 80000;
    tcp_peer_window t;
    QVERIFY(t.connect());
    auto flood = [&](int lines) {
        const int start = t.received;
        flooding_peer peer(int(t.peer->socketDescriptor()), chunk, lines / linesPerChunk, 0);
        const bool received = t.receive(start + lines);
        // The lines of the last turn, still on their way to the pane.
        QCoreApplication::sendPostedEvents();
        return received;
    };
    auto *received = t.f.window().findChild<console *>()->findChild<QPlainTextEdit *>(
        QStringLiteral("plainTextEditReceived"));
    QVERIFY(flood(received->maximumBlockCount()));
    QCOMPARE(received->blockCount(), received->maximumBlockCount());

    QElapsedTimer clock;
    clock.start();
    QVERIFY(flood(measured));
    const qint64 elapsed = clock.elapsed();

    qInfo("%d lines, %s, on a full console: %.2f s, %.0f lines per second", measured, QTest::currentDataTag(),
          elapsed / 1000.0, measured / (elapsed / 1000.0));
}

// Any host can send SDDP answers: the memory the discovery list holds after
// 100,000 of them, each with an address of its own. Sent in batches that the
// dialog reads before the next, so that the system drops none.
void bench_console_flood::discoveryAnswers()
{
    const QHostAddress group(QStringLiteral("239.255.255.250"));
    const quint16 port = 1902;
    telnet_dialog dialog;
    auto *dialogSocket = dialog.findChild<QUdpSocket *>();
    auto *list = dialog.findChild<QListWidget *>();
    QVERIFY(dialogSocket && list);
    QUdpSocket peer;
    const QNetworkInterface loopback = QNetworkInterface::interfaceFromName(QStringLiteral("lo"));
    QVERIFY(peer.bind(QHostAddress::AnyIPv4, port, QUdpSocket::ShareAddress) && peer.joinMulticastGroup(group, loopback));
    peer.setMulticastInterface(loopback);

    const int answers = 100000;
    const int batch = 100;
    const qint64 startKiB = statusKiB("VmRSS");
    int heard = 0;
    for (int sent = 0; sent < answers;) {
        for (const int end = sent + batch; sent < end; ++sent) {
            const QByteArray address = QByteArray::number(10) + '.' + QByteArray::number(sent >> 16) + '.'
                + QByteArray::number((sent >> 8) & 255) + '.' + QByteArray::number(sent & 255);
            peer.writeDatagram("SDDP/1.0 200 OK\r\nFrom: \"" + address + ":1902\"\r\nType: \"VN:KR-40TAmplifier\"\r\n",
                               group, port);
        }
        QVERIFY(QTest::qWaitFor([&] {
            while (peer.hasPendingDatagrams() && peer.readDatagram(nullptr, 0) >= 0)
                ++heard;
            return heard == sent && !dialogSocket->hasPendingDatagrams();
        }, 10000));
    }
    qInfo("%d answers: %d listed; resident %lld MiB (%lld MiB before)", answers, list->count(),
          statusKiB("VmRSS") / 1024, startKiB / 1024);
}

// Announcements sent on loopback as fast as a thread can for 5 s: the longest
// time the dialog's event loop was away.
void bench_console_flood::discoveryFlood()
{
    telnet_dialog dialog;
    std::atomic<bool> stop{false};
    std::atomic<long> sent{0};
    std::thread sender([&] {
        const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
        in_addr loopback{htonl(INADDR_LOOPBACK)};
        ::setsockopt(s, IPPROTO_IP, IP_MULTICAST_IF, &loopback, sizeof loopback);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(1902);
        ::inet_pton(AF_INET, "239.255.255.250", &to.sin_addr);
        const QByteArray answer("SDDP/1.0 200 OK\r\nFrom: \"10.1.2.3:1902\"\r\nType: \"VN:KR-40TAmplifier\"\r\n");
        while (!stop) {
            if (::sendto(s, answer.constData(), size_t(answer.size()), 0, reinterpret_cast<sockaddr *>(&to), sizeof to) > 0)
                ++sent;
        }
        ::close(s);
    });
    loop_stall_meter meter;
    QEventLoop flood;
    QTimer::singleShot(5000, &flood, &QEventLoop::quit);
    flood.exec();
    stop = true;
    sender.join();
    qInfo("%ld announcements in 5 s: longest event-loop gap %lld ms", long(sent), meter.longestMs());
}

QTEST_MAIN(bench_console_flood)
#include "bench_console_flood.moc"
