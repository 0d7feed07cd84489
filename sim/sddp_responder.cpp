/*
 * Answers SDDP searches by multicast on the loopback interface and can announce the unit. start()
 * has to succeed before announce() is called, since it checks the interfaces, binds the port,
 * joins the group and sets the way out for multicast. After that, arriving datagrams run
 * answerSearches(), which shares message() with announce().
 */
#include "sim/sddp_responder.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QRegularExpression>

#include "sim/private_network.h"
#include "sim/sim_log.h"

namespace sim {

namespace {
// Where a search came from, as address:port. The responder hears loopback
// alone, where the kernel sends multicast without a source address (loopback's
// address is host-scoped) unless the sender names loopback as its multicast
// interface; such a sender is on this host.
QString searcher(const QNetworkDatagram &datagram)
{
    QHostAddress address = datagram.senderAddress();
    if (address == QHostAddress::AnyIPv4)
        address = QHostAddress::LocalHost;
    return QStringLiteral("%1:%2").arg(address.toString()).arg(datagram.senderPort());
}
}

const QHostAddress sddp_responder::group(QStringLiteral("239.255.255.250"));
const QByteArray sddp_responder::deviceType("VN:KR-40TAmplifier");

sddp_responder::sddp_responder(const QHostAddress &unitAddress, int unitNumber, QObject *parent)
    : QObject(parent), unitAddress(unitAddress), unitNumber(unitNumber)
{
    connect(&socket, &QUdpSocket::readyRead, this, &sddp_responder::answerSearches);
}

bool sddp_responder::start()
{
    // Tested before the bind, so a refused start leaves no port open.
    const QString outside = interfaceBeyondLoopback();
    if (!outside.isEmpty()) {
        error = QStringLiteral("SDDP refused: network interface %1 exists; SDDP runs only inside a private "
                               "network namespace (unshare -n) where loopback is the only interface")
                    .arg(outside);
        return false;
    }
    // Stays invalid when the loop below finds no loopback interface.
    QNetworkInterface loopback;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        if (interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            loopback = interface;
    }
    if (!loopback.isValid()) {
        error = QStringLiteral("SDDP: no loopback interface");
        return false;
    }
    // Sharing lets other programs on this host, such as a searching client, bind the same port.
    if (!socket.bind(QHostAddress::AnyIPv4, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        error = QStringLiteral("SDDP: cannot bind UDP port %1: %2").arg(port).arg(socket.errorString());
        return false;
    }
    if (!socket.joinMulticastGroup(group, loopback)) {
        error = QStringLiteral("SDDP: cannot join %1: %2").arg(group.toString(), socket.errorString());
        return false;
    }
    // Joining the group governs only what is received. Without this line the system would choose
    // the outgoing interface by its routes.
    socket.setMulticastInterface(loopback);
    return true;
}

QString sddp_responder::errorString() const
{
    return error;
}

void sddp_responder::announce()
{
    socket.writeDatagram(message("NOTIFY ALIVE SDDP/1.0", QByteArray()), group, port);
    logLine(QStringLiteral("sddp: announced"));
}

void sddp_responder::answerSearches()
{
    static const QRegularExpression transactionLine(QStringLiteral("^Tran: *([0-9]+)\r?$"),
                                                    QRegularExpression::MultilineOption);
    // One readyRead can stand for several datagrams, so the queue is emptied before returning.
    while (socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket.receiveDatagram();
        const QByteArray data = datagram.data();
        const int lineEnd = data.indexOf('\n');
        // Without a newline lineEnd is -1 and left() gives nothing, so the datagram is skipped.
        // The unit's own messages begin with another line, so they are not answered when multicast
        // brings them back.
        if (data.left(lineEnd).trimmed() != "SEARCH * SDDP/1.0")
            continue;
        // A search with "Tran: 42" gets the same line back; without a number captured(1) is empty
        // and message() leaves the line out.
        const QRegularExpressionMatch transaction = transactionLine.match(QString::fromUtf8(data));
        socket.writeDatagram(message("SDDP/1.0 200 OK", transaction.captured(1).toLatin1()), group, port);
        logLine(QStringLiteral("sddp: answered a search from %1").arg(searcher(datagram)));
    }
}

QByteArray sddp_responder::message(const QByteArray &firstLine, const QByteArray &transaction) const
{
    QByteArray text = firstLine + "\r\n";
    text += "From: \"" + unitAddress.toString().toLatin1() + "\"\r\n";
    // Unit 2 is named KR-40T-SIM-U2.
    text += "Host: \"KR-40T-SIM-U" + QByteArray::number(unitNumber) + "\"\r\n";
    if (!transaction.isEmpty())
        text += "Tran: " + transaction + "\r\n";
    text += "Type: \"" + deviceType + "\"\r\n";
    text += "Max-Age: 1800\r\n";
    return text;
}

} // namespace sim
