#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include "support/receive_all_answer.h"
#include "support/receive_until.h"
#include "support/window_fixture.h"

// Cost of applying a receive-all answer: every setting of one unit once.
class bench_reply_parser : public QObject
{
    Q_OBJECT

private slots:
    void receiveAll_data();
    void receiveAll();
    void receiveAllOverTcp();
};

// The answer of another unit costs the matching alone: every line is dropped
// once its pattern is found.
void bench_reply_parser::receiveAll_data()
{
    QTest::addColumn<int>("unit");
    QTest::newRow("active unit") << 1;
    QTest::newRow("another unit") << 2;
}

void bench_reply_parser::receiveAll()
{
    QFETCH(int, unit);
    window_fixture f;
    const QByteArrayList lines = receiveAllAnswer(unit);
    const window_probe probe = f.probe();
    qint64 parsed = 0;
    QElapsedTimer timer;
    timer.start();
    QBENCHMARK {
        for (const QByteArray &line : lines)
            probe.parseReply(line);
        parsed += lines.size();
    }
    const qint64 elapsed = qMax<qint64>(timer.elapsed(), 1);
    qInfo("%d lines per answer, %.0f lines per second", int(lines.size()), parsed * 1000.0 / elapsed);
}

// The whole path of a line that arrives over TCP: the receive buffer, the
// console, the status bar and the parser, with the answer sent in one write.
// Listens on 127.0.0.1:23; run it inside the private network namespace.
void bench_reply_parser::receiveAllOverTcp()
{
    window_fixture f;
    QTcpServer server;
    QVERIFY2(server.listen(QHostAddress::LocalHost, 23), qPrintable(server.errorString()));
    QMetaObject::invokeMethod(&f.window(), "openTelnetPort", Q_ARG(QString, QStringLiteral("127.0.0.1")));
    QVERIFY(server.waitForNewConnection(5000));
    QTcpSocket *peer = server.nextPendingConnection();

    const QByteArrayList lines = receiveAllAnswer(1);
    const QByteArray answer = joinedLines(lines);
    int received = 0;
    connect(&f.window(), &kr40t_config::sendReceivedData, [&received] { ++received; });

    const int answers = 5;
    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < answers; ++n) {
        peer->write(answer);
        peer->flush();
        QVERIFY(receiveUntil(f.window(), [&] { return received == int(lines.size()) * (n + 1); }, 60000));
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    qInfo("%d lines per answer over TCP, %.0f lines per second end to end", int(lines.size()),
          received / seconds);
}

QTEST_MAIN(bench_reply_parser)
#include "bench_reply_parser.moc"
