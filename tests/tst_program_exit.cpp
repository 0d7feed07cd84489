#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>
#include <algorithm>

#include "support/serial_peer.h"
#include "support/walk_pace.h"

// The program itself, ended by File > Exit during a paced send-all over a
// serial link: it finishes the walk, and the unit has every command the
// console listed once the program is gone. The toolkit's testability hook
// loads tests/driver into the program to choose the menu items.
class tst_program_exit : public QObject
{
    Q_OBJECT

private slots:
    void exitDuringSendAllDeliversEveryCommand();
};

void tst_program_exit::exitDuringSendAllDeliversEveryCommand()
{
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
    // A whole paced walk takes some 50 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(endedAt >= 0, 150000);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    QStringList sent = QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(sent.indexOf(QStringLiteral("exit")), exitAfter);
    sent.removeAt(exitAfter);
    QVERIFY(sent.size() > exitAfter + 100);
    QTRY_COMPARE(received, sent.join(QString()).toUtf8());
    // The walk kept its pace after Exit; a little is allowed for the moment
    // this test saw "exit" come later than the program wrote it.
    const auto paced = std::count_if(sent.cbegin() + exitAfter, sent.cend(), pausedAfter);
    QVERIFY2(endedAt - exitSeenAt >= paced * (walkPaceMs - 5),
             qPrintable(QStringLiteral("%1 ms for %2 paced commands").arg(endedAt - exitSeenAt).arg(paced)));
}

QTEST_MAIN(tst_program_exit)
#include "tst_program_exit.moc"
