#ifndef TELNET_DIALOG_H
#define TELNET_DIALOG_H

#include <QDialog>

class QUdpSocket;
class Ui_telnet_dialog;

// Lets the user give the amplifier's IPv4 address, typed or found by SDDP;
// the main window connects to it.
class telnet_dialog : public QDialog
{
    Q_OBJECT

public:
    explicit telnet_dialog(QWidget *parent = nullptr);
    ~telnet_dialog() override;

signals:
    void portIPSelected(QString ip_address);
    // Never emitted: the dialog lists SDDP answers itself; kept as one of the signals tst_telnet_dialog pins.
    void sddpDataReceived(QString data);

private slots:
    void on_pushButtonOk_clicked();
    void readPendingDatagrams();
    void on_pushButtonDetect_clicked();

private:
    QUdpSocket *sddpSocket = nullptr;
    Ui_telnet_dialog *ui;
};

#endif
