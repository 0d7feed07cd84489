// The two links to the amplifier, the one send routine and the receive path.
#include "app/kr40t_config.h"

#include <QMessageBox>
#include <QSerialPort>
#include <QStatusBar>
#include <QTcpSocket>

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

#include "model/utf8_text.h"
#include "ui_kr40t_config.h"

namespace {
const quint16 telnetPort = 23;
const int connectWaitMs = 30000;
// What one turn of the event loop takes in from a link: the toolkit leaves
// the rest with the system and reads on at the next turn, so that a peer that
// floods the link cannot hold the window.
const qint64 readChunk = 8 * 1024;

// A serial device that went away (an adapter pulled, the far end of a
// pseudo-terminal closed) stays readable and reads nothing, so the port
// reports an error on every turn of the event loop. Where the system names it,
// that is a resource error; on a hung-up terminal the port reports a read
// error, and the device itself says it has hung up.
bool serialDeviceLost(const QSerialPort &port, QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::ResourceError)
        return true;
#ifdef Q_OS_UNIX
    if (error == QSerialPort::ReadError) {
        pollfd device{int(port.handle()), POLLIN, 0};
        return ::poll(&device, 1, 0) == 1 && (device.revents & POLLHUP);
    }
#else
    Q_UNUSED(port)
#endif
    return false;
}
}

void kr40t_config::sendCommand(const QByteArray &command)
{
    if (configFile.isOpen()) {
        configFile.write(command);
        configFile.write("\n");
    } else {
        if (serialPort->isOpen())
            serialPort->write(command);
        if (telnetSocket->isOpen())
            telnetSocket->write(command);
    }
    emit sendSentData(utf8UpToZero(command));
}

// Connection label, link menu items and the whole-configuration actions after
// an opening.
void kr40t_config::showLinkState(const QString &connection, bool serialOpen, bool telnetOpen)
{
    connectionLabel->setText(connection);
    ui->actionSerial->setChecked(serialOpen);
    ui->actionTelnet->setChecked(telnetOpen);
    ui->actionReceiveAll->setEnabled(serialOpen || telnetOpen);
    ui->actionSendAll->setEnabled(serialOpen || telnetOpen);
}

void kr40t_config::openSerialPort(QString name)
{
    if (serialPort->isOpen())
        serialPort->close();
    if (telnetSocket->isOpen())
        telnetSocket->close();

    // A line the last link cut short must not be completed by this one.
    serialReceiveBuffer = line_buffer();
    serialPort->setPortName(name);
    serialPort->setReadBufferSize(readChunk);
    if (serialPort->open(QIODevice::ReadWrite)) {
        statusBar()->showMessage(tr("Opened serial port ") + name + QStringLiteral("."));
        showLinkState(name, true, false);
    } else {
        QMessageBox::critical(this, tr("Error"), tr("Failed to open serial port ") + name + QStringLiteral("."),
                              QMessageBox::Ok);
        showLinkState(tr("No Connection"), false, false);
    }
}

void kr40t_config::checkSerialPort()
{
    ui->actionSerial->setChecked(serialPort->isOpen());
}

void kr40t_config::openTelnetPort(QString address)
{
    if (serialPort->isOpen())
        serialPort->close();
    telnetSocket->close();

    telnetReceiveBuffer = line_buffer();
    telnetSocket->setReadBufferSize(readChunk);
    telnetSocket->connectToHost(address, telnetPort, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    telnetSocket->waitForConnected(connectWaitMs);

    if (telnetSocket->state() == QAbstractSocket::ConnectedState) {
        statusBar()->showMessage(tr("Opened network connection to ") + address + QStringLiteral("."));
        showLinkState(address, false, true);
    } else {
        telnetSocket->close();
        showLinkState(tr("No Connection"), false, false);
    }
}

void kr40t_config::checkTelnetPort()
{
    ui->actionTelnet->setChecked(telnetSocket->isOpen());
}

void kr40t_config::telnetSocketError(QAbstractSocket::SocketError error)
{
    QMessageBox::critical(this, tr("Error"),
                          tr("TcpSocket error ") + QString::number(int(error)) + QStringLiteral("."),
                          QMessageBox::Ok);
    ui->actionTelnet->setChecked(false);
    ui->actionSerial->setChecked(false);
    telnetSocket->close();
    if (serialPort->isOpen())
        serialPort->close();
    connectionLabel->setText(tr("No Connection"));
}

void kr40t_config::serialPortError(QSerialPort::SerialPortError error)
{
    if (!serialPort->isOpen() || !serialDeviceLost(*serialPort, error))
        return;
    // Closed before the box: its event loop would otherwise meet the same
    // error again and again.
    const QString name = serialPort->portName();
    serialPort->close();
    QMessageBox::critical(this, tr("Error"), tr("Lost connection to serial port ") + name + QStringLiteral("."),
                          QMessageBox::Ok);
    connectionLabel->setText(tr("No Connection"));
    ui->actionSerial->setChecked(false);
}

void kr40t_config::readSerialData()
{
    receiveLines(serialPort, serialReceiveBuffer, tr("Receive from serial: "));
}

void kr40t_config::readTelnetData()
{
    receiveLines(telnetSocket, telnetReceiveBuffer, tr("Receive from network: "));
}

// Each complete line goes to the console, the status bar and the parser, in
// that order, before the next one is looked at.
void kr40t_config::receiveLines(QIODevice *device, line_buffer &buffer, const QString &statusPrefix)
{
    buffer.append(device->readAll());
    QByteArray line;
    while (buffer.takeLine(&line)) {
        const QByteArray trimmed = line.trimmed();
        const QString text = utf8UpToZero(trimmed);
        emit sendReceivedData(text);
        statusBar()->showMessage(statusPrefix + text);
        parseReply(trimmed);
    }
}
