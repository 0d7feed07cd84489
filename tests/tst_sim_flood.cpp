#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// kr40t-sim under a client that floods it with queries and does not read the
// answers. The unit runs as its own program on a free port of 127.0.0.1, so
// its memory and its log can be watched from outside.
class tst_sim_flood : public QObject
{
    Q_OBJECT

private slots:
    void queriesWaitUntilTheClientReads();
};

namespace {

// The simulated unit's program with its stderr log collected as it comes.
struct sim_program
{
    sim_program()
    {
        QObject::connect(&process, &QProcess::readyReadStandardError, [this] { log += process.readAllStandardError(); });
        process.start(QStringLiteral(KR40T_SIM_PROGRAM), {"--port", "0"});
        if (!process.waitForStarted(5000) || !process.waitForReadyRead(5000))
            return;
        const QRegularExpression announced(QStringLiteral("^tcp: 127\\.0\\.0\\.1:([0-9]+)$"));
        port = quint16(announced.match(QString::fromUtf8(process.readLine()).trimmed()).captured(1).toUInt());
    }
    ~sim_program()
    {
        process.terminate();
        process.waitForFinished(5000);
    }

    // The most memory the program has held, from the system's account of it.
    qint64 peakResidentKiB() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        const QRegularExpression peak(QStringLiteral("VmHWM:\\s*([0-9]+) kB"));
        return peak.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
    }

    int logged(const QByteArray &text) const { return log.count(text); }

    QProcess process;
    QByteArray log;
    quint16 port = 0;
};

// A plain socket that sends and reads only when told to, so that it can sit
// on the answers the way a stuck client does.
struct lazy_client
{
    explicit lazy_client(quint16 port)
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        const int receiveBuffer = 64 * 1024;
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in unit{};
        unit.sin_family = AF_INET;
        unit.sin_port = htons(port);
        unit.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected = ::connect(fd, reinterpret_cast<sockaddr *>(&unit), sizeof unit) == 0;
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    ~lazy_client() { ::close(fd); }

    bool send(const QByteArray &bytes)
    {
        QElapsedTimer clock;
        clock.start();
        for (qint64 at = 0; at < bytes.size() && clock.elapsed() < 10000;) {
            pollfd writable{fd, POLLOUT, 0};
            ::poll(&writable, 1, 100);
            const ssize_t written = ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
            if (written > 0)
                at += written;
        }
        return clock.elapsed() < 10000;
    }

    // Reads what has arrived, waiting up to `ms` for the first byte.
    QByteArray read(int ms)
    {
        QByteArray bytes;
        pollfd readable{fd, POLLIN, 0};
        if (::poll(&readable, 1, ms) <= 0)
            return bytes;
        char chunk[65536];
        ssize_t got;
        while ((got = ::read(fd, chunk, sizeof chunk)) > 0)
            bytes.append(chunk, int(got));
        return bytes;
    }

    int fd = -1;
    bool connected = false;
};

// Counts the occurrences of a text in a stream that arrives in pieces.
struct stream_count
{
    explicit stream_count(const QByteArray &text) : text(text) {}
    void add(const QByteArray &bytes)
    {
        const QByteArray joined = tail + bytes;
        count += joined.count(text);
        tail = joined.right(text.size() - 1);
        if (start.size() < 65536)
            start += bytes;
    }
    QByteArray text;
    QByteArray tail;
    QByteArray start; // the stream's first bytes, which hold the first answer
    int count = 0;
};

// A name command for each of the 16 first outputs, sources and zones.
QByteArray nameFrames(const QString &name)
{
    QByteArray bytes;
    for (const char *family : {"O", "I", "Z"}) {
        for (int n = 1; n <= 16; ++n)
            bytes += QStringLiteral("[U1%1%2N\"%3\"]").arg(QLatin1String(family)).arg(n).arg(name).toUtf8();
    }
    return bytes;
}

} // namespace

// Long names make every answer big, and many queries then ask for all of
// them at once. The unit answers while the client takes its answers and
// makes the further queries wait, instead of building every answer first.
void tst_sim_flood::queriesWaitUntilTheClientReads()
{
    sim_program sim;
    QVERIFY2(sim.port != 0, "kr40t-sim did not announce its port");
    lazy_client client(sim.port);
    QVERIFY(client.connected);
    const qint64 startPeak = sim.peakResidentKiB();

    // Names beyond 16 characters are refused: each answer stays small.
    QByteArray flood = nameFrames(QString(4000, QLatin1Char('n')));
    const QString longest = QStringLiteral("sixteen chars ok");
    flood += QStringLiteral("[U1O2N\"%1\"]").arg(longest).toUtf8();
    const int queries = 1000;
    flood += QByteArray("[U1XQ]").repeated(queries);
    QVERIFY(client.send(flood));

    const QByteArray waiting = ": the client does not read its answers; its further frames wait";
    QTRY_VERIFY2_WITH_TIMEOUT(sim.logged(waiting) == 1, sim.log.right(2000).constData(), 10000);
    const int answeredBeforeReading = sim.logged(": [U1XQ]\n");
    QVERIFY2(answeredBeforeReading < queries, QByteArray::number(answeredBeforeReading));
    QVERIFY2(sim.logged(" ignored: value out of range\n") == 48, sim.log.right(2000).constData());

    // Every query is answered once the client reads.
    stream_count answers("\r\nU1DIM");
    QElapsedTimer clock;
    clock.start();
    while (answers.count < queries && clock.elapsed() < 60000) {
        answers.add(client.read(100));
        QCoreApplication::processEvents();
    }
    QCOMPARE(answers.count, queries);
    // The unit may have had to wait for the client again while it read; it
    // took up every frame each time.
    const QByteArray readsAgain = ": the client reads again; its frames are handled";
    QTRY_COMPARE(sim.logged(readsAgain), sim.logged(waiting));
    QCOMPARE(sim.logged(": [U1XQ]\n"), queries);

    const QString firstAnswer = QString::fromUtf8(answers.start);
    QVERIFY(firstAnswer.contains(QStringLiteral("U1O1N\"Out 1\"\r\n")));
    QVERIFY(firstAnswer.contains(QStringLiteral("U1O2N\"%1\"\r\n").arg(longest)));
    QVERIFY(!firstAnswer.contains(QStringLiteral("nnnnnnnnnnnnnnnnn")));

    // Some 14 MiB of answers went out; at most the bound and one answer waited at a time.
    const qint64 growth = sim.peakResidentKiB() - startPeak;
    QVERIFY2(startPeak > 0 && growth < 32 * 1024, QByteArray::number(growth) + " KiB more at the peak");
    QCOMPARE(sim.process.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(tst_sim_flood)
#include "tst_sim_flood.moc"
