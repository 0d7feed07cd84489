#include <QtTest>

#include "link/line_buffer.h"

// Cost of one read that holds many short lines: the buffer's own share of a
// burst, without the console, the status bar and the parser.
class bench_line_buffer : public QObject
{
    Q_OBJECT

private slots:
    void burst_data();
    void burst();
};

void bench_line_buffer::burst_data()
{
    QTest::addColumn<int>("mebibytes");
    QTest::newRow("1 MiB") << 1;
    QTest::newRow("4 MiB") << 4;
}

void bench_line_buffer::burst()
{
    QFETCH(int, mebibytes);
    const QByteArray line = "U1Z3V-20\r\n";
    const QByteArray read = line.repeated(mebibytes * 1024 * 1024 / line.size());
    int taken = 0;
    QBENCHMARK {
        line_buffer buffer;
        buffer.append(read);
        QByteArray next;
        while (buffer.takeLine(&next))
            ++taken;
    }
    QVERIFY(taken > 0);
}

QTEST_APPLESS_MAIN(bench_line_buffer)
#include "bench_line_buffer.moc"
