#ifndef SOCKET_WRITE_H
#define SOCKET_WRITE_H

#include <QByteArray>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>

// Writes all of `bytes` to a socket, blocking or not, waiting while the
// system takes none. False once the connection is gone.
inline bool writeWhole(int socket, const QByteArray &bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t n = ::send(socket, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n >= 0) {
            done += n;
            continue;
        }
        if (errno != EAGAIN)
            return false;
        // Only a socket that does not block gets here; a blocking one
        // waits in send(), which goes on as soon as any room is free.
        pollfd writable{socket, POLLOUT, 0};
        ::poll(&writable, 1, -1);
    }
    return true;
}

#endif
