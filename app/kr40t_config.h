#ifndef KR40T_CONFIG_H
#define KR40T_CONFIG_H

#include <QAbstractSocket>
#include <QFile>
#include <QMainWindow>
#include <QStringListModel>
#include <array>

#include "app/member_records.h"
#include "link/line_buffer.h"

class QLabel;
class QSerialPort;
class QTcpSocket;
class Ui_kr40t_config;
class console;
class filter_graph;
class serial_dialog;
class telnet_dialog;

class kr40t_config : public QMainWindow
{
    Q_OBJECT

public:
    explicit kr40t_config(QWidget *parent = nullptr);
    ~kr40t_config() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void sendReceivedData(QString data);
    void sendSentData(QString data);

private slots:
    void actionAdvancedChange();
    void actionBasicChange();
    void unitChange();

    void checkSerialPort();
    void checkTelnetPort();
    void openSerialPort(QString name);
    void openTelnetPort(QString address);
    void readSerialData();
    void readTelnetData();
    void telnetSocketError(QAbstractSocket::SocketError error);

private:
    void sendCommand(const QByteArray &command);
    void parseReply(const QByteArray &line);
    void receiveLines(QIODevice *device, line_buffer &buffer, const QString &statusPrefix);
    void showLinkState(const QString &connection, bool serialOpen, bool telnetOpen);

    Ui_kr40t_config *ui;
    QLabel *connectionLabel = nullptr;
    QLabel *unitLabel = nullptr;
    QFile configFile;
    console *consoleDialog = nullptr;
    std::array<std::array<filter_band, 7>, 16> filterTable;
    filter_graph *graph = nullptr;
    std::array<quint32, 10> groupMasks{};
    std::array<std::array<override_entry, 16>, 14> overrideTable;
    QSerialPort *serialPort = nullptr;
    serial_dialog *serialDialog = nullptr;
    std::array<std::array<scene_entry, 16>, 10> sceneTable;
    QTcpSocket *telnetSocket = nullptr;
    telnet_dialog *telnetDialog = nullptr;
    QStringListModel groupModel;
    QStringListModel sourceModel;
    QStringListModel filterOutputModel;
    QStringListModel overrideModel;
    QStringListModel sceneModel;
    QStringListModel zoneModel;
    std::array<bool, 20> inputNameEdited{};
    std::array<bool, 16> zoneNameEdited{};
    std::array<bool, 16> outputNameEdited{};
    bool networkGatewayEdited = false;
    bool networkIPEdited = false;
    bool networkMaskEdited = false;
    qint32 unit = 1;
    line_buffer serialReceiveBuffer;
    line_buffer telnetReceiveBuffer;

    friend struct window_probe;
    friend class reply_target;
};

#endif
