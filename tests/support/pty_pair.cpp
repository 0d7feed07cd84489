/*
 * Runs socat for as long as the object lives and reports the pair ready once both link names
 * exist.
 */
#include "support/pty_pair.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

pty_pair::pty_pair()
{
    const QString end = QStringLiteral("pty,raw,echo=0,link=%1");
    socat.start(QStringLiteral("socat"), {end.arg(programEnd()), end.arg(deviceEnd())});
    if (!socat.waitForStarted(5000))
        return;
    // A started socat may not have made its links yet, so they are looked for every 10 ms; after
    // five seconds isReady stays false.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        if (QFileInfo::exists(programEnd()) && QFileInfo::exists(deviceEnd())) {
            isReady = true;
            return;
        }
        QThread::msleep(10);
    }
}

bool pty_pair::socatInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty();
}

pty_pair::~pty_pair()
{
    socat.terminate();
    socat.waitForFinished(2000);
}
