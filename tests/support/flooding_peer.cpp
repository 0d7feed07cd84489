/*
 * Sends from its own thread until the count, the time or a send error ends it; the counters are
 * atomic because other threads read them.
 */
#include "support/flooding_peer.h"

#include <QElapsedTimer>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>

namespace {
bool writeAll(int socket, const QByteArray &bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        pollfd writable{socket, POLLOUT, 0};
        ::poll(&writable, 1, -1);
        const ssize_t n = ::send(socket, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        // A full socket is no failure: nothing is added to `done` and the loop polls again.
        if (n < 0 && errno != EAGAIN)
            return false;
        done += qMax<ssize_t>(n, 0);
    }
    return true;
}
}

// The thread starts here, after the counters, which are declared before it.
flooding_peer::flooding_peer(int socket, const QByteArray &chunk, int chunks, int floodMs)
    : writer([=] {
        QElapsedTimer clock;
        clock.start();
        while (floodMs ? clock.elapsed() < floodMs : written < chunks) {
            if (!writeAll(socket, chunk))
                break;
            ++written;
        }
        finished = true;
    })
{
}
