#include <QProcess>
#include <QtTest>

#include "support/serial_peer.h"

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
    program.start(QStringLiteral(KR40T_SETUP_PROGRAM), QStringList());
    QVERIFY(program.waitForStarted(5000));
    // A whole paced walk takes some 50 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(program.state() == QProcess::NotRunning, 150000);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    QStringList sent = QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(sent.indexOf(QStringLiteral("exit")), exitAfter);
    sent.removeAt(exitAfter);
    QVERIFY(sent.size() > exitAfter + 100);
    QTRY_COMPARE(received, sent.join(QString()).toUtf8());
}

QTEST_MAIN(tst_program_exit)
#include "tst_program_exit.moc"
