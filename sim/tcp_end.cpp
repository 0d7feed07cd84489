#include "sim/tcp_end.h"

#include <QTcpSocket>
#include <memory>

#include "sim/sim_log.h"
#include "sim/sim_unit.h"
#include "sim/unit_session.h"

namespace sim {

namespace {

// Bytes a connection's socket takes from the system before the session has
// handled them: the rest waits in the system, which holds the client back.
constexpr qint64 readBufferSize = 64 * 1024;

} // namespace

tcp_end::tcp_end(sim_unit &unit, QObject *parent) : QObject(parent), unit(unit)
{
    connect(&server, &QTcpServer::newConnection, this, &tcp_end::acceptConnections);
    connect(&unit, &sim_unit::networkCommitted, this, &tcp_end::closeConnections);
}

bool tcp_end::listen(const QHostAddress &address, quint16 port)
{
    return server.listen(address, port);
}

QString tcp_end::errorString() const
{
    return server.errorString();
}

QHostAddress tcp_end::address() const
{
    return server.serverAddress();
}

quint16 tcp_end::port() const
{
    return server.serverPort();
}

void tcp_end::acceptConnections()
{
    while (QTcpSocket *socket = server.nextPendingConnection()) {
        const QString name =
            QStringLiteral("tcp %1:%2").arg(socket->peerAddress().toString()).arg(socket->peerPort());
        logLine(name + QStringLiteral(": connected"));
        auto session = std::make_shared<unit_session>(unit, name, unit_session::end_kind::network);
        socket->setReadBufferSize(readBufferSize);
        // Frames are read only while none wait, and answered only while the
        // client takes its answers; its reading wakes this up again.
        const auto serve = [socket, session] {
            for (;;) {
                if (!session->waiting())
                    session->receive(socket->readAll());
                const QByteArray answer = session->answer(socket->bytesToWrite());
                if (!answer.isEmpty() && socket->state() == QAbstractSocket::ConnectedState)
                    socket->write(answer);
                if (session->waiting() || socket->bytesAvailable() == 0)
                    return;
            }
        };
        connect(socket, &QTcpSocket::readyRead, socket, serve);
        connect(socket, &QTcpSocket::bytesWritten, socket, serve);
        connect(socket, &QTcpSocket::disconnected, socket, [socket, name] {
            logLine(name + QStringLiteral(": disconnected"));
            socket->deleteLater();
        });
    }
}

void tcp_end::closeConnections()
{
    for (QTcpSocket *socket : server.findChildren<QTcpSocket *>())
        socket->disconnectFromHost();
}

} // namespace sim
