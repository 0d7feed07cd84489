#include "app/kr40t_config.h"

#include <QCloseEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QSerialPort>
#include <QTcpSocket>
#include <future>

#include "app/blocked_write.h"
#include "forms/main_form.h"
#include "graph/filter_graph.h"
#include "link/console.h"
#include "link/serial_dialog.h"
#include "link/telnet_dialog.h"
#include "link/write_out.h"
#include "ui_kr40t_config.h"

namespace {
// Per link: long enough for what a paced walk leaves behind, short enough
// that a link that takes nothing does not keep the program for long.
const int linkWriteOutMs = 3000;
}

kr40t_config::kr40t_config(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_kr40t_config)
{
    // The serial port scan reads the system's device tree for some 20 ms: it
    // runs on another thread while the form is built.
    std::future<QStringList> serialPortNames
        = std::async(std::launch::async | std::launch::deferred, &serial_dialog::portList);
    setUpStyleSheet();
    buildMainForm(*ui, this);
    controls.build(this);
    wireMenuAndMode();
    setUpZoneLists();
    wireOutputZones();
    wireNumberedRows();
    wireSources();
    wireGroups();
    wireFrontPanel();
    wireUnitMenu();
    createLinks(serialPortNames.get());
    createStatusLabels();
    wireNetwork();
    wireScenes();
    wireOverrides();
    fillContactClosures();
    createFilterGraph();
    wireFilterBands();
    wireFilterOutputs();
    createConsole();
    wireTitleAndFiles();
    wireZoneControl();
    networkGatewayEdited = false;
    networkIPEdited = false;
    networkMaskEdited = false;
    wireEnableRules();
}

kr40t_config::~kr40t_config()
{
    // Commands still waiting in a link (File > Exit during send-all, a change
    // right before closing) reach the unit before the links close, which may
    // take seconds: the window is off the screen by then. While they go, what
    // the links report (an error, a reply, the far end closing) no longer
    // reaches the window, which is being taken apart.
    leaveScreen();
    serialPort->disconnect(this);
    telnetSocket->disconnect(this);
    writeOut(*serialPort, linkWriteOutMs);
    writeOut(*telnetSocket, linkWriteOutMs);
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
        setCheckedBlocked(action, false);
    if (auto *chosen = controls.find<QAction>(senderName)) {
        setCheckedBlocked(chosen, true);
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

// File > Exit quits the application itself; closing the window quits it
// here. Either way the state is entered before the event loops unwind, so a
// walk that goes on in this turn (its pause ran out too) sends nothing more.
void kr40t_config::enterEnding()
{
    ending = true;
    leaveScreen();
}

void kr40t_config::closeEvent(QCloseEvent *event)
{
    enterEnding();
    // The toolkit's own quit after the last window closes is a posted event,
    // which an event loop begun before its delivery would throw away.
    QCoreApplication::quit();
    QMainWindow::closeEvent(event);
}

// Open menus and dialogs are windows of their own: they go with the window.
void kr40t_config::leaveScreen()
{
    for (QWidget *child : findChildren<QWidget *>())
        if (child->isWindow())
            child->hide();
    hide();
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
