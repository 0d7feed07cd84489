#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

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

static QByteArrayList receiveAllReplies(int unit)
{
    QByteArrayList lines;
    const QString frame = "[U" + QString::number(unit);
    auto add = [&](const QString &body) { lines << (frame + body + "]").toUtf8(); };
    for (int n = 1; n <= 16; ++n) {
        const QString o = "O" + QString::number(n);
        for (const QString &body : {o + "N\"Output " + QString::number(n) + "\"", o + "Z" + QString::number(n),
                                    o + "STEREO" + QString::number(n % 2), o + "MV-5", o + "MXTO-10", o + "MNTO-70",
                                    o + "BAL-3", o + "BASS2", o + "TREB-2", o + "LD1", o + "V-30", o + "M0", o + "P1",
                                    o + "I" + QString::number(n)})
            add(body);
        for (const char *band :
             {"B1LS2F200", "B2HS-2F3000", "B3LS5F200", "B4HS5F3000", "B5P-6F1000", "B6HPF40", "B7LPF18000"})
            add(o + band);
    }
    for (int n = 1; n <= 20; ++n) {
        const QString i = "I" + QString::number(n);
        add(i + "G" + QString::number(n % 10));
        add(i + "N\"Source " + QString::number(n) + "\"");
        add(i + "STEREO0");
    }
    for (int n = 1; n <= 16; ++n) {
        const QString z = "Z" + QString::number(n);
        for (const QString &body : {z + "BASS1", z + "LD0", z + "M0", z + "N\"Zone " + QString::number(n) + "\"",
                                    z + "I" + QString::number(n), z + "TREB-1", z + "V-25", z + "MV-3", z + "MXTO-20",
                                    z + "MNTO-60"})
            add(body);
    }
    for (const char *body : {"DIM1", "SLEEP2", "FPIR1", "FPL0", "SERIAL1", "DHCP0", "GW192.168.0.1", "IP192.168.0.20",
                             "NM255.255.255.0", "SDDP1"})
        add(body);
    for (int g = 1; g <= 10; ++g) {
        add(QString("G%1N\"Group %1\"").arg(g));
        for (int n = 1; n <= 16; ++n)
            add(QString("G%1O%2%3").arg(g).arg(n).arg((g + n) % 2 ? "A" : "R"));
    }
    for (int s = 1; s <= 10; ++s) {
        add(QString("SP%1N\"Scene %1\"").arg(s));
        for (int n = 1; n <= 16; ++n) {
            add((s + n) % 2 ? QString("SP%1O%2I%3V-35A").arg(s).arg(n).arg(n) : QString("SP%1O%2R").arg(s).arg(n));
            add(QString("SP%1O%2M%3").arg(s).arg(n).arg(n % 2));
            add(QString("SP%1O%2P1").arg(s).arg(n));
        }
    }
    for (int k = 1; k <= 10; ++k) {
        add(QString("AO%1I%2").arg(k).arg(k));
        add(QString("AO%1P%2").arg(k).arg(k));
        for (int n = 1; n <= 16; ++n)
            add(n % 3 ? QString("AO%1O%2V-20A").arg(k).arg(n) : QString("AO%1O%2R").arg(k).arg(n));
    }
    for (int k = 1; k <= 4; ++k) {
        add(QString("FPO%1P%2").arg(k).arg(k + 10));
        for (int n = 1; n <= 16; ++n)
            add(n % 2 ? QString("FPO%1O%2V-15A").arg(k).arg(n) : QString("FPO%1O%2R").arg(k).arg(n));
    }
    for (const char *body : {"TRIG1", "CC1M0", "CC2M1", "CC1T0A10B1", "CC2T1A3B10"})
        add(body);
    return lines;
}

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
    const QByteArrayList lines = receiveAllReplies(unit);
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

    QByteArray answer;
    const QByteArrayList lines = receiveAllReplies(1);
    for (const QByteArray &line : lines)
        answer += line + "\n";
    int received = 0;
    connect(&f.window(), &kr40t_config::sendReceivedData, [&received] { ++received; });

    const int answers = 5;
    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < answers; ++n) {
        peer->write(answer);
        peer->flush();
        QTRY_COMPARE_WITH_TIMEOUT(received, int(lines.size()) * (n + 1), 60000);
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    qInfo("%d lines per answer over TCP, %.0f lines per second end to end", int(lines.size()),
          received / seconds);
}

QTEST_MAIN(bench_reply_parser)
#include "bench_reply_parser.moc"
