/*
 * Binds and listens on the loopback port in the constructor, then hands the listener to one
 * thread, which accepts a connection, counts the bytes it reads and writes the answer back for the
 * commands among them. The counters are atomic because the caller's thread reads them while that
 * thread runs. The destructor joins the thread before it closes the listener, so the descriptor
 * stays valid for as long as serve() may use it.
 */
#include "support/answering_unit.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/socket_write.h"

namespace {
// A unit that is never spoken to, or never let go, ends its thread anyway.
const int idleLimitMs = 20000;

bool readable(int socket)
{
    pollfd wanted{socket, POLLIN, 0};
    return ::poll(&wanted, 1, idleLimitMs) > 0;
}
}

answering_unit::answering_unit(const QByteArray &answer, int bufferBytes)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(23);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Set on the listener, the buffers are the accepted connection's from its start.
    if (::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0
        || ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &bufferBytes, sizeof bufferBytes) != 0
        || ::setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &bufferBytes, sizeof bufferBytes) != 0
        || ::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::listen(socket, 1) != 0) {
        ::close(socket);
        // No thread was started and listener is still -1, so isListening() is false and
        // isFinished() is already true.
        finished = true;
        return;
    }
    listener = socket;
    server = std::thread([this, answer] { serve(answer); });
}

answering_unit::~answering_unit()
{
    if (server.joinable())
        server.join();
    if (listener >= 0)
        ::close(listener);
}

void answering_unit::serve(const QByteArray &answer)
{
    const int connection = readable(listener) ? ::accept(listener, nullptr, nullptr) : -1;
    char bytes[256];
    while (connection >= 0 && readable(connection)) {
        const ssize_t n = ::recv(connection, bytes, sizeof bytes, 0);
        if (n <= 0)
            break;
        received += n;
        // A command counts as read at its closing bracket, wherever the reads split: "[a][b"
        // brings one answer, and the "]" of the next read brings the second.
        for (ssize_t i = 0; i < n; ++i)
            if (bytes[i] == ']' && !writeWhole(connection, answer))
                break;
    }
    if (connection >= 0)
        ::close(connection);
    finished = true;
}
