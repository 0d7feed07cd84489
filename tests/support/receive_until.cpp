/*
 * Waits in a nested event loop that ends when `done` holds or time runs out.
 */
#include "support/receive_until.h"

#include <QEventLoop>
#include <QTimer>

#include "app/kr40t_config.h"

bool receiveUntil(kr40t_config &window, const std::function<bool()> &done, int timeoutMs)
{
    // A condition that already holds might see no further line.
    if (done())
        return true;
    QEventLoop loop;
    auto check = [&] {
        if (done())
            loop.quit();
    };
    QObject::connect(&window, &kr40t_config::sendReceivedData, &loop, check);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, check);
    poll.start(10);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    // Asked again, so a condition met just as the time ran out still counts.
    return done();
}
