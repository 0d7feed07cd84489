#include "link/telnet_dialog.h"

#include <QMessageBox>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QUdpSocket>

#include "ui_telnet_dialog.h"

namespace {
const char *const sddpGroup = "239.255.255.250";
const quint16 sddpPort = 1902;
const char *const deviceType = "Type: \"VN:KR-40TAmplifier\"";
// Any host may send answers and announcements, unasked too; the list keeps
// the first ones until the next search clears it.
const int listedAnswers = 256;

// The first IPv4 address of the host other than 127.0.0.1, or empty.
QString ownAddress()
{
    const QHostAddress loopback(QHostAddress::LocalHost);
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && address != loopback)
            return address.toString();
    }
    return QString();
}

QByteArray searchRequest()
{
    const QString request = QStringLiteral("SEARCH * SDDP/1.0\r\n")
        + QStringLiteral("From: \"") + ownAddress() + QStringLiteral("\"\r\n")
        + QStringLiteral("Tran: 38359\r\n")
        + QStringLiteral("Timeout: 10\r\n");
    return request.toUtf8();
}

// The unit's address from an answer or announcement of the amplifier, or empty.
QString amplifierAddress(const QByteArray &datagram)
{
    static const QRegularExpression fromPattern(
        QStringLiteral("From: \"([0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3})"));

    const int end = datagram.indexOf('\0');
    const QString text = QString::fromUtf8(end < 0 ? datagram : datagram.left(end));
    if (!text.contains(QLatin1String(deviceType)))
        return QString();
    return fromPattern.match(text).captured(1);
}
}

telnet_dialog::telnet_dialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_telnet_dialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Made after the by-name connection, so the connection attempt runs before the dialog closes.
    connect(ui->pushButtonOk, SIGNAL(clicked(bool)), this, SLOT(accept()));
    connect(ui->pushButtonCancel, SIGNAL(clicked(bool)), this, SLOT(reject()));

    // Other SDDP programs on the host listen on the same port.
    sddpSocket = new QUdpSocket(this);
    if (!sddpSocket->bind(QHostAddress::AnyIPv4, sddpPort, QUdpSocket::ShareAddress)) {
        QMessageBox::critical(this, tr("Error"), tr("Failed to bind SDDP socket."), QMessageBox::Ok);
        return;
    }
    if (!sddpSocket->joinMulticastGroup(QHostAddress(QLatin1String(sddpGroup)))) {
        QMessageBox::critical(this, tr("Error"), tr("Failed to join multicast group."), QMessageBox::Ok);
        return;
    }
    connect(sddpSocket, SIGNAL(readyRead()), this, SLOT(readPendingDatagrams()));
}

telnet_dialog::~telnet_dialog()
{
    delete sddpSocket;
    delete ui;
}

void telnet_dialog::on_pushButtonOk_clicked()
{
    emit portIPSelected(ui->lineEditIPAddress->text());
}

void telnet_dialog::readPendingDatagrams()
{
    while (sddpSocket->hasPendingDatagrams()) {
        QByteArray datagram;
        datagram.resize(int(qMax<qint64>(sddpSocket->pendingDatagramSize(), 0)));
        const qint64 size = sddpSocket->readDatagram(datagram.data(), datagram.size());
        // A datagram that cannot be read stays pending; leave rather than spin on it.
        if (size < 0)
            break;
        datagram.truncate(int(size));

        const QString address = amplifierAddress(datagram);
        if (!address.isEmpty() && ui->listWidget->count() < listedAnswers)
            ui->listWidget->addItem(address);
    }
}

void telnet_dialog::on_pushButtonDetect_clicked()
{
    ui->listWidget->clear();
    sddpSocket->writeDatagram(searchRequest(), QHostAddress(QLatin1String(sddpGroup)), sddpPort);
}
