#pragma once

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

namespace sim {

class sim_unit;

// The unit's network end: a TCP server whose every connection is a session
// with the unit. A commit of the network settings drops all connections.
class tcp_end : public QObject
{
    Q_OBJECT

public:
    explicit tcp_end(sim_unit &unit, QObject *parent = nullptr);

    // Port 0 picks a free port.
    bool listen(const QHostAddress &address, quint16 port);
    QString errorString() const;
    QHostAddress address() const;
    quint16 port() const;

private slots:
    void acceptConnections();
    void closeConnections();

private:
    sim_unit &unit;
    QTcpServer server;
};

} // namespace sim
