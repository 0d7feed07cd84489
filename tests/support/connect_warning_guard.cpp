// Every Qt Test program links this through the support library. A signal or
// slot named wrongly in a by-signature connection is only a warning of the
// toolkit; left alone, the run goes on and fails much later, on what the
// connection should have made happen. So the warning ends the run at once,
// failing the running test where the connection was made.
//
// Qt Test puts in a message handler of its own when a run starts (in qInit)
// and hands nothing on to the one it replaces, so a handler installed before
// the run never hears a test's messages. The link step (--wrap) therefore sends
// QTEST_MAIN's call of QTest::qExec here, which does what qExec does, with the
// guard put in between the start of the run and its first test.
#include <QtTest>

#include <cstdio>
#include <cstdlib>

namespace {
QtMessageHandler testLibraryHandler = nullptr;

void stopOnConnectWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    testLibraryHandler(type, context, message);
    if (!message.startsWith(QLatin1String("QObject::connect:")))
        return;
    if (context.file)
        QTest::qFail(qPrintable(message), context.file, context.line);
    else
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    // Ends the test log with its totals; nothing of the run may go on.
    QTest::qCleanup();
    std::fflush(nullptr);
    std::_Exit(1);
}
}

extern "C" int __wrap__ZN5QTest5qExecEP7QObjectiPPc(QObject *testObject, int argc, char **argv)
{
    QTest::qInit(testObject, argc, argv);
    testLibraryHandler = qInstallMessageHandler(stopOnConnectWarning);
    const int failures = QTest::qRun();
    QTest::qCleanup();
    return failures;
}
