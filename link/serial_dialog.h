#ifndef SERIAL_DIALOG_H
#define SERIAL_DIALOG_H

#include <QDialog>
#include <QStringList>

class Ui_serial_dialog;

// Lets the user pick the serial port of the amplifier; the main window opens it.
class serial_dialog : public QDialog
{
    Q_OBJECT

public:
    explicit serial_dialog(QWidget *parent = nullptr);
    // Takes the list as portList() read it a moment before, so that a caller
    // can read it beside other work: the scan opens thousands of system files.
    serial_dialog(const QStringList &portNames, QWidget *parent);
    ~serial_dialog() override;

    static QStringList portList();

signals:
    void portNameSelected(QString port_name);

private slots:
    void on_pushButtonOk_clicked();

private:
    Ui_serial_dialog *ui;
};

#endif
