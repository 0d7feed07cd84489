/*
 * Builds the window with a spy on its send signal and reads the sent commands back from that spy.
 */
#include "support/window_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include "support/spy_strings.h"

window_fixture::window_fixture()
{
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
    // A failed QVERIFY returns here, so sendAll does not run without the file.
    QVERIFY(probe().openConfigFile(dir.filePath("walk.KR4")));
    QMetaObject::invokeMethod(w.get(), "sendAll");
    probe().closeConfigFile();
}
