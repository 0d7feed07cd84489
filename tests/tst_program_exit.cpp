#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include "support/serial_peer.h"

// The program itself, ended by File > Exit or by closing its window during a
// paced send-all over a serial link: no walk sends anything after the ending,
// also when the ending comes in the turn in which a pause runs out and when a
// second walk runs inside the first; the unit has every command the console
// listed, and the program is gone at once. The toolkit's testability hook
// loads tests/driver into the program to play its user.
class tst_program_exit : public QObject
{
    Q_OBJECT

private slots:
    void endingStopsSendAllAndDeliversWhatWasSent_data();
    void endingStopsSendAllAndDeliversWhatWasSent();
};

void tst_program_exit::endingStopsSendAllAndDeliversWhatWasSent_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("asAPauseEnds");
    QTest::addColumn<int>("nestedAfter");
    QTest::newRow("File > Exit") << "exit" << false << 0;
    QTest::newRow("closing the window") << "close" << false << 0;
    QTest::newRow("File > Exit as a pause ends") << "exit" << true << 0;
    QTest::newRow("closing the window as a pause ends") << "close" << true << 0;
    QTest::newRow("File > Exit in a nested walk") << "exit" << false << 10;
    QTest::newRow("closing the window in a nested walk as a pause ends") << "close" << true << 10;
}

void tst_program_exit::endingStopsSendAllAndDeliversWhatWasSent()
{
    QFETCH(QString, ending);
    QFETCH(bool, asAPauseEnds);
    QFETCH(int, nestedAfter);
    SKIP_WITHOUT_SOCAT();
    serial_peer peer;
    QVERIFY(peer.ready());
    QByteArray received;
    connect(&peer.device, &QSerialPort::readyRead, this, [&] { received += peer.device.readAll(); });

    const int exitAfter = 20;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOAD_TESTABILITY"), QStringLiteral("1"));
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), QStringLiteral(KR40T_DRIVER_DIR));
    environment.insert(QStringLiteral("KR40T_DRIVER_PORT"), peer.pty.programEnd());
    environment.insert(QStringLiteral("KR40T_DRIVER_EXIT_AFTER"), QString::number(exitAfter));
    environment.insert(QStringLiteral("KR40T_DRIVER_ENDING"), ending);
    if (asAPauseEnds)
        environment.insert(QStringLiteral("KR40T_DRIVER_RACE"), QStringLiteral("1"));
    if (nestedAfter > 0)
        environment.insert(QStringLiteral("KR40T_DRIVER_NESTED_AFTER"), QString::number(nestedAfter));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    QByteArray output;
    qint64 exitSeenAt = -1;
    qint64 endedAt = -1;
    connect(&program, &QProcess::readyReadStandardOutput, this, [&] {
        output += program.readAllStandardOutput();
        if (exitSeenAt < 0 && output.contains("\nexit\n"))
            exitSeenAt = clock.elapsed();
    });
    connect(&program, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [&] { endedAt = clock.elapsed(); });
    clock.start();
    program.start(QStringLiteral(KR40T_SETUP_PROGRAM), QStringList());
    QVERIFY(program.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(endedAt >= 0, 20000);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    const QStringList printed = QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(printed.indexOf(QStringLiteral("exit")), exitAfter);
    QCOMPARE(printed.mid(exitAfter + 1), QStringList());
    QTRY_COMPARE(received, printed.mid(0, exitAfter).join(QString()).toUtf8());
    // A little is allowed for the moment this test saw "exit" come later
    // than the program wrote it.
    QVERIFY2(endedAt - exitSeenAt < 1000, qPrintable(QStringLiteral("ended %1 ms after Exit").arg(endedAt - exitSeenAt)));
}

QTEST_MAIN(tst_program_exit)
#include "tst_program_exit.moc"
