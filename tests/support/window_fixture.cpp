#include "support/window_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include "support/spy_strings.h"

namespace {
QtMessageHandler earlierHandler = nullptr;

// A signal or slot named wrongly in a by-signature connection is only a
// warning of the toolkit: it fails the running test where it is made. The
// test library's own handler, installed before any test runs, still prints
// every message.
void failOnConnectWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    earlierHandler(type, context, message);
    if (!message.startsWith(QLatin1String("QObject::connect:")))
        return;
    if (context.file)
        QTest::qFail(qPrintable(message), context.file, context.line);
    else
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}
}

window_fixture::window_fixture()
{
    if (!earlierHandler)
        earlierHandler = qInstallMessageHandler(failOnConnectWarning);
    w = std::make_unique<kr40t_config>();
    sentSpy = std::make_unique<QSignalSpy>(w.get(), &kr40t_config::sendSentData);
}

QStringList window_fixture::sent() const
{
    return firstArguments(*sentSpy);
}

void window_fixture::sendAllUnpaced()
{
    QTemporaryDir dir;
    QVERIFY(probe().openConfigFile(dir.filePath("walk.KR4")));
    QMetaObject::invokeMethod(w.get(), "sendAll");
    probe().closeConfigFile();
}
