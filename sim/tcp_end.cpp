#include "sim/tcp_end.h"

#include <QTcpSocket>
#include <memory>

#include "sim/sim_log.h"
#include "sim/sim_unit.h"
#include "sim/unit_session.h"

namespace sim {

namespace {

// A client that asks again and again without reading gets no more answers.
constexpr qint64 maximumUnsent = 1 << 20;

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
        connect(socket, &QTcpSocket::readyRead, socket, [socket, session, name] {
            const QByteArray answer = session->receive(socket->readAll());
            if (answer.isEmpty() || socket->state() != QAbstractSocket::ConnectedState)
                return;
            if (socket->bytesToWrite() + answer.size() > maximumUnsent)
                logLine(name + QStringLiteral(": answer dropped, the client does not read"));
            else
                socket->write(answer);
        });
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
