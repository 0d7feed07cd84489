#include "link/serial_dialog.h"

#include <QSerialPortInfo>

#include "ui_serial_dialog.h"

namespace {
const char *const busyMark = " - BUSY!";
}

QStringList serial_dialog::portList()
{
    QStringList portNames;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        portNames << (port.isBusy() ? port.portName() + QLatin1String(busyMark) : port.portName());
    return portNames;
}

serial_dialog::serial_dialog(QWidget *parent)
    : serial_dialog(portList(), parent)
{
}

serial_dialog::serial_dialog(const QStringList &portNames, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_serial_dialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The list is taken once: the busy marks show the state at start-up.
    ui->comboBox->addItems(portNames);

    // Made after the by-name connection, so the port is opened before the dialog closes.
    connect(ui->pushButtonOk, SIGNAL(clicked(bool)), this, SLOT(accept()));
    connect(ui->pushButtonCancel, SIGNAL(clicked(bool)), this, SLOT(reject()));
}

serial_dialog::~serial_dialog()
{
    delete ui;
}

void serial_dialog::on_pushButtonOk_clicked()
{
    emit portNameSelected(ui->comboBox->currentText());
}
