#pragma once

#include <QHostAddress>
#include <QObject>
#include <QUdpSocket>

namespace sim {

// Makes the unit discoverable by SDDP: answers searches sent to the SDDP
// group and can announce itself. Multicast traffic must not leave the
// machine, so it only starts where loopback is the only interface up.
class sddp_responder : public QObject
{
    Q_OBJECT

public:
    static const QHostAddress group;
    static constexpr quint16 port = 1902;
    static const QByteArray deviceType;

    // unitAddress: the address the unit's TCP end listens on.
    sddp_responder(const QHostAddress &unitAddress, int unitNumber, QObject *parent = nullptr);

    bool start();
    QString errorString() const;
    void announce();

private:
    void answerSearches();
    QByteArray message(const QByteArray &firstLine, const QByteArray &transaction) const;

    QHostAddress unitAddress;
    int unitNumber;
    QUdpSocket socket;
    QString error;
};

} // namespace sim
