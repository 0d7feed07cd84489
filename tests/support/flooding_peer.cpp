/*
 * Floods the socket from a thread started in the initializer list; writer is declared after the
 * counters, which therefore exist before it runs.
 */
#include "support/flooding_peer.h"

#include <QElapsedTimer>

#include "support/socket_write.h"

flooding_peer::flooding_peer(int socket, const QByteArray &chunk, int chunks, int floodMs)
    : writer([=] {
        QElapsedTimer clock;
        clock.start();
        while (floodMs ? clock.elapsed() < floodMs : written < chunks) {
            if (!writeWhole(socket, chunk))
                break;
            ++written;
        }
        finished = true;
    })
{
}
