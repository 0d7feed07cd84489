#include "app/kr40t_config.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QSerialPort>
#include <QTcpSocket>

#include "app/blocked_write.h"
#include "app/control_names.h"
#include "app/enable_wiring.h"
#include "graph/filter_graph.h"
#include "link/console.h"
#include "link/serial_dialog.h"
#include "link/telnet_dialog.h"
#include "ui_kr40t_config.h"

namespace {
const char *const applicationStyleSheet =
    "QWidget {font: 8pt \"Arial\";} QMenuBar, QStatusBar {font: 9pt \"Arial\";}";
const char *const versionText = "2.3";

QStringList numberedNames(const QString &prefix, int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << prefix + QString::number(n);
    return names;
}

// Gives a combo box a model and a start row; a missing combo is skipped.
void attachModel(QComboBox *combo, QStringListModel *model, int row)
{
    if (!combo)
        return;
    combo->setModel(model);
    combo->setCurrentIndex(row);
}

void attachModel(QListView *view, QStringListModel *model)
{
    view->setModel(model);
    view->setCurrentIndex(model->index(0, 0));
}
}

kr40t_config::kr40t_config(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_kr40t_config)
{
    ui->setupUi(this);
    // Setting the same sheet again would restyle every widget of the program.
    if (qApp->styleSheet() != QLatin1String(applicationStyleSheet))
        qApp->setStyleSheet(QString::fromLatin1(applicationStyleSheet));

    connect(ui->actionExit, SIGNAL(triggered()), qApp, SLOT(quit()));
    connect(ui->actionBasic, SIGNAL(toggled(bool)), ui->frameOutputs, SLOT(setDisabled(bool)));
    connect(ui->actionBasic, SIGNAL(toggled(bool)), ui->groupBoxGroupMember, SLOT(setDisabled(bool)));
    connect(ui->actionBasic, SIGNAL(toggled(bool)), ui->groupBoxFilters, SLOT(setDisabled(bool)));
    connect(ui->actionBasic, SIGNAL(toggled(bool)), ui->frameZone, SLOT(setEnabled(bool)));
    connect(ui->actionBasic, SIGNAL(triggered(bool)), this, SLOT(actionBasicChange()));
    connect(ui->actionAdvanced, SIGNAL(triggered(bool)), this, SLOT(actionAdvancedChange()));

    sourceModel.setStringList(numberedNames(QStringLiteral("Source "), 1, 20));
    zoneModel.setStringList(numberedNames(QStringLiteral("Zone "), 1, 16));
    attachModel(ui->listViewGroupZone, &zoneModel);

    for (int n = 1; n <= 16; ++n)
        attachModel(findChild<QComboBox *>(controlName("comboBoxOutput", n, "Zone")), &zoneModel, n - 1);

    for (int n = 1; n <= 16; ++n) {
        if (findChild<QLineEdit *>(controlName("lineEditOutput", n, "Name")))
            outputNameEdited[n - 1] = false;
        attachModel(findChild<QComboBox *>(controlName("comboBoxOutputInput_", n)), &sourceModel, n - 1);
        if (findChild<QLineEdit *>(controlName("lineEditZone", n, "Name")))
            zoneNameEdited[n - 1] = false;
        attachModel(findChild<QComboBox *>(controlName("comboBoxZoneInput_", n)), &sourceModel, n - 1);
        if (auto *sceneInput = findChild<QComboBox *>(controlName("comboBoxSceneInput_", n)))
            sceneInput->setModel(&sourceModel);
    }

    for (int n = 1; n <= 20; ++n)
        if (findChild<QLineEdit *>(controlName("lineEditInput", n, "Name")))
            inputNameEdited[n - 1] = false;

    groupModel.setStringList(numberedNames(QStringLiteral("Group "), 1, 10));
    groupMasks.fill(0);
    attachModel(ui->listViewGroup, &groupModel);

    for (QAction *action : {ui->action1, ui->action2, ui->action3, ui->action4})
        connect(action, SIGNAL(triggered()), this, SLOT(unitChange()));
    unit = 1;

    serialDialog = new serial_dialog(this);
    connect(serialDialog, SIGNAL(portNameSelected(QString)), this, SLOT(openSerialPort(QString)));
    connect(ui->actionSerial, SIGNAL(triggered()), serialDialog, SLOT(exec()));
    connect(serialDialog, SIGNAL(rejected()), this, SLOT(checkSerialPort()));

    serialPort = new QSerialPort(this);
    serialPort->setBaudRate(QSerialPort::Baud9600, QSerialPort::AllDirections);
    serialPort->setDataBits(QSerialPort::Data8);
    serialPort->setParity(QSerialPort::NoParity);
    serialPort->setStopBits(QSerialPort::OneStop);
    serialPort->setFlowControl(QSerialPort::NoFlowControl);
    connect(serialPort, SIGNAL(readyRead()), this, SLOT(readSerialData()));

    telnetDialog = new telnet_dialog(this);
    connect(ui->actionTelnet, SIGNAL(triggered(bool)), telnetDialog, SLOT(exec()));
    connect(telnetDialog, SIGNAL(portIPSelected(QString)), this, SLOT(openTelnetPort(QString)));
    connect(telnetDialog, SIGNAL(rejected()), this, SLOT(checkTelnetPort()));

    telnetSocket = new QTcpSocket(this);
    connect(telnetSocket, SIGNAL(readyRead()), this, SLOT(readTelnetData()));
    connect(telnetSocket, SIGNAL(error(QAbstractSocket::SocketError)), this,
            SLOT(telnetSocketError(QAbstractSocket::SocketError)));

    unitLabel = new QLabel(this);
    unitLabel->setText(tr("Unit ") + QString::number(unit));
    ui->statusBar->addPermanentWidget(unitLabel, 0);
    connectionLabel = new QLabel(this);
    connectionLabel->setText(tr("No Connection"));
    ui->statusBar->addPermanentWidget(connectionLabel, 0);

    connect(ui->checkBoxNetworkDHCP, SIGNAL(toggled(bool)), ui->groupBoxNetwork, SLOT(setDisabled(bool)));

    for (auto &scene : sceneTable)
        scene.fill(scene_entry());
    sceneModel.setStringList(numberedNames(QStringLiteral("Scene "), 1, 10));
    attachModel(ui->listViewScene, &sceneModel);

    for (auto &override : overrideTable)
        override.fill(override_entry());
    const QStringList overrideNames = numberedNames(QStringLiteral("Audio Override "), 1, 10)
                                      + numberedNames(QStringLiteral("Flexport Override "), 1, 4);
    const QStringList priorities = numberedNames(QString(), 1, 14);
    for (int n = 1; n <= 14; ++n) {
        if (auto *priority = findChild<QComboBox *>(controlName("comboBoxOverridePriority_", n))) {
            priority->addItems(priorities);
            priority->setCurrentIndex(n - 1);
        }
    }
    overrideModel.setStringList(overrideNames);
    attachModel(ui->listViewOverride, &overrideModel);
    for (int n = 1; n <= 10; ++n)
        attachModel(findChild<QComboBox *>(controlName("comboBoxOverrideInput_", n)), &sourceModel,
                    n % 2 == 1 ? 0 : 2);

    const QStringList closureNumbers = numberedNames(QString(), 1, 10);
    const QString noScene = QStringLiteral("0 - None");
    writeBlocked(ui->comboBoxFPCCAo_1, [&](QComboBox *c) { c->addItems(closureNumbers); });
    writeBlocked(ui->comboBoxFPCCSceneClose_1, [&](QComboBox *c) { c->addItems(closureNumbers); });
    writeBlocked(ui->comboBoxFPCCSceneRelease_1, [&](QComboBox *c) {
        c->addItem(noScene);
        c->addItems(closureNumbers);
    });
    writeBlocked(ui->comboBoxFPCCAo_2, [&](QComboBox *c) {
        c->addItems(closureNumbers);
        c->setCurrentIndex(1);
    });
    writeBlocked(ui->comboBoxFPCCSceneClose_2, [&](QComboBox *c) { c->addItems(closureNumbers); });
    writeBlocked(ui->comboBoxFPCCSceneRelease_2, [&](QComboBox *c) {
        c->addItem(noScene);
        c->addItems(closureNumbers);
    });

    graph = new filter_graph(ui->graphicsView);
    ui->graphicsView->installEventFilter(this);

    for (auto &output : filterTable)
        for (int band = 0; band < 7; ++band)
            output[band] = defaultFilterBand(band);
    for (int band = 0; band < 7; ++band)
        graph->setFilter(band, filterTable[0][band]);
    graph->updateResponse();

    const QStringList filterTypes{QStringLiteral("Bypass"), QStringLiteral("High Pass"),
                                  QStringLiteral("High Shelf"), QStringLiteral("Low Pass"),
                                  QStringLiteral("Low Shelf"), QStringLiteral("Parametric")};
    for (int band = 1; band <= 7; ++band) {
        if (auto *type = findChild<QComboBox *>(controlName("comboBoxDSPFilterType_", band))) {
            type->addItems(filterTypes);
            type->setCurrentIndex(defaultFilterBand(band - 1).type);
        }
    }

    filterOutputModel.setStringList(numberedNames(QStringLiteral("Out "), 1, 16));
    attachModel(ui->listViewDSPOutput, &filterOutputModel);

    consoleDialog = new console(this);
    connect(this, SIGNAL(sendReceivedData(QString)), consoleDialog, SLOT(inputReceiveData(QString)));
    connect(this, SIGNAL(sendSentData(QString)), consoleDialog, SLOT(inputSentData(QString)));
    connect(ui->actionConsole, SIGNAL(triggered()), consoleDialog, SLOT(show()));

    setWindowTitle(tr("KR-40T Setup Utility - Version ") + QString::fromLatin1(versionText));

    attachModel(ui->listViewControlZone, &zoneModel);
    attachModel(ui->listViewControlSource, &sourceModel);

    networkGatewayEdited = false;
    networkIPEdited = false;
    networkMaskEdited = false;

    wireEnableDependencies(this);
}

kr40t_config::~kr40t_config()
{
    delete graph;
    delete connectionLabel;
    delete unitLabel;
    delete consoleDialog;
    delete serialDialog;
    delete telnetDialog;
    telnetSocket->deleteLater();
    delete serialPort;
    delete ui;
}

void kr40t_config::unitChange()
{
    static const QRegularExpression unitPattern(QStringLiteral("action([0-9])"));
    const QString senderName = sender() ? sender()->objectName() : QString();
    const QRegularExpressionMatch match = unitPattern.match(senderName);
    if (!match.hasMatch())
        return;
    unit = match.captured(1).toInt();

    for (QAction *action : {ui->action1, ui->action2, ui->action3, ui->action4})
        writeBlocked(action, [](QAction *a) { a->setChecked(false); });
    if (QAction *chosen = findChild<QAction *>(senderName)) {
        writeBlocked(chosen, [](QAction *a) { a->setChecked(true); });
        unitLabel->setText(tr("Unit ") + QString::number(unit));
    }
}

void kr40t_config::actionBasicChange()
{
    ui->actionBasic->setChecked(true);
    ui->actionAdvanced->setChecked(false);
}

void kr40t_config::actionAdvancedChange()
{
    ui->actionBasic->setChecked(false);
    ui->actionAdvanced->setChecked(true);
}

// Only graphicsView is watched: the grid and curve follow its size.
bool kr40t_config::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        graph->drawGrid(ui->graphicsView);
        graph->updateResponse();
        return false;
    }
    return QMainWindow::eventFilter(watched, event);
}
