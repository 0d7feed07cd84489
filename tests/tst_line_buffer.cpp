/*
 * Checks which lines come out of a line_buffer for a given series of reads, and how long one large
 * read takes to drain. Each table row is a list of reads, the lines expected from them with their
 * newlines, and the unfinished bytes expected at the end. Lines are drained after every read,
 * while takeLast is called once, after the final read.
 */
#include <QElapsedTimer>
#include <QtTest>

#include "link/line_buffer.h"

// The receive buffer as the receive path uses it: each read appended, then
// every complete line taken.
class tst_line_buffer : public QObject
{
    Q_OBJECT

private slots:
    void linesFromReads_data();
    void linesFromReads();
    void burstCostsLinearTime();
};

namespace {
// Stops at the first false from takeLine, so an unfinished tail stays in the buffer for the next
// append to complete.
QList<QByteArray> takeAll(line_buffer &buffer)
{
    QList<QByteArray> lines;
    QByteArray line;
    while (buffer.takeLine(&line))
        lines << line;
    return lines;
}
}

void tst_line_buffer::linesFromReads_data()
{
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QByteArray>("last"); // what is left when the stream ends

    const int limit = line_buffer::limit;
    // Exactly limit bytes with no newline. The newline is not counted: longest plus "\n" is kept,
    // longest plus "y\n" is dropped.
    const QByteArray longest(limit, 'x');
    QTest::newRow("one line") << QList<QByteArray>{"U1Z3V-20\r\n"} << QList<QByteArray>{"U1Z3V-20\r\n"} << QByteArray();
    QTest::newRow("a line in pieces")
        << QList<QByteArray>{"U1Z", "3V-", "20\r", "\n"} << QList<QByteArray>{"U1Z3V-20\r\n"} << QByteArray();
    QTest::newRow("several lines in one read")
        << QList<QByteArray>{"U1Z3V-20\r\nU1Z3M1\r\n\nU1Z4M0\n"}
        << QList<QByteArray>{"U1Z3V-20\r\n", "U1Z3M1\r\n", "\n", "U1Z4M0\n"} << QByteArray();
    QTest::newRow("the rest of a read waits for its newline")
        << QList<QByteArray>{"U1Z3V-20\nU1Z", "3M1", "\nU1Z4"} << QList<QByteArray>{"U1Z3V-20\n", "U1Z3M1\n"}
        << QByteArray("U1Z4");
    QTest::newRow("a line of the bound is kept")
        << QList<QByteArray>{longest.left(1000), longest.mid(1000) + "\nU1Z3M1\n"}
        << QList<QByteArray>{longest + "\n", "U1Z3M1\n"} << QByteArray();
    QTest::newRow("a whole line past the bound is dropped")
        << QList<QByteArray>{"U1Z1M1\n" + longest + "y\nU1Z3M1\n"} << QList<QByteArray>{"U1Z1M1\n", "U1Z3M1\n"}
        << QByteArray();
    // The third read takes the line past the bound before its newline is seen, so the text up to
    // that newline must go too and not come out as a line.
    QTest::newRow("an unfinished line past the bound is dropped up to its newline")
        << QList<QByteArray>{"U1Z1M1\n", longest, "yy", "tail of the long line\nU1Z3M1\n"}
        << QList<QByteArray>{"U1Z1M1\n", "U1Z3M1\n"} << QByteArray();
    QTest::newRow("a last line of the bound is kept")
        << QList<QByteArray>{"U1Z1M1\n", longest} << QList<QByteArray>{"U1Z1M1\n"} << longest;
    QTest::newRow("a last line past the bound is dropped")
        << QList<QByteArray>{"U1Z1M1\n", longest, "y"} << QList<QByteArray>{"U1Z1M1\n"} << QByteArray();
    QTest::newRow("after a dropped line the bound counts afresh")
        << QList<QByteArray>{longest + "y", "\n" + longest, "\n"} << QList<QByteArray>{longest + "\n"} << QByteArray();
}

void tst_line_buffer::linesFromReads()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QByteArray, last);

    line_buffer buffer;
    QList<QByteArray> taken;
    for (const QByteArray &read : reads) {
        buffer.append(read);
        taken += takeAll(buffer);
    }
    QCOMPARE(taken, lines);
    QByteArray rest;
    // takeLast reports true only if something is left to hand over; otherwise rest must stay
    // empty.
    QCOMPARE(buffer.takeLast(&rest), !last.isEmpty());
    QCOMPARE(rest, last);
}

// One read of 4 MiB of short lines: taking them one by one from the front
// would move the rest of the buffer for every line.
void tst_line_buffer::burstCostsLinearTime()
{
    const QByteArray line = "U1Z3V-20\r\n";
    // With 10 bytes a line this is 4194304 / 10 = 419430 lines. Moving about 2 MiB on average for
    // each would copy some 800 GiB, far beyond the one second allowed below.
    const int count = 4 * 1024 * 1024 / line.size();
    const QByteArray burst = line.repeated(count);

    line_buffer buffer;
    QElapsedTimer clock;
    clock.start();
    buffer.append(burst);
    int taken = 0;
    QByteArray next;
    while (buffer.takeLine(&next))
        ++taken;
    const qint64 elapsed = clock.elapsed();

    QCOMPARE(taken, count);
    QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
}

QTEST_APPLESS_MAIN(tst_line_buffer)
#include "tst_line_buffer.moc"
