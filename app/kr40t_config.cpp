#include "app/kr40t_config.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QRegularExpression>

#include "ui_kr40t_config.h"

namespace {
const char *const applicationStyleSheet =
    "QWidget {font: 8pt \"Arial\";} QMenuBar, QStatusBar {font: 9pt \"Arial\";}";
const char *const versionText = "2.3";
}

kr40t_config::kr40t_config(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_kr40t_config)
{
    ui->setupUi(this);
    qApp->setStyleSheet(QString::fromLatin1(applicationStyleSheet));

    connect(ui->actionExit, SIGNAL(triggered()), qApp, SLOT(quit()));
    connect(ui->actionBasic, SIGNAL(triggered(bool)), this, SLOT(actionBasicChange()));
    connect(ui->actionAdvanced, SIGNAL(triggered(bool)), this, SLOT(actionAdvancedChange()));

    for (QAction *action : {ui->action1, ui->action2, ui->action3, ui->action4})
        connect(action, SIGNAL(triggered()), this, SLOT(unitChange()));
    unit = 1;

    unitLabel = new QLabel(this);
    unitLabel->setText(tr("Unit ") + QString::number(unit));
    ui->statusBar->addPermanentWidget(unitLabel, 0);
    connectionLabel = new QLabel(this);
    connectionLabel->setText(tr("No Connection"));
    ui->statusBar->addPermanentWidget(connectionLabel, 0);

    setWindowTitle(tr("KR-40T Setup Utility - Version ") + QString::fromLatin1(versionText));
}

kr40t_config::~kr40t_config()
{
    delete connectionLabel;
    delete unitLabel;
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

    for (QAction *action : {ui->action1, ui->action2, ui->action3, ui->action4}) {
        action->blockSignals(true);
        action->setChecked(false);
        action->blockSignals(false);
    }
    if (QAction *chosen = findChild<QAction *>(senderName)) {
        chosen->blockSignals(true);
        chosen->setChecked(true);
        chosen->blockSignals(false);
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

bool kr40t_config::eventFilter(QObject *watched, QEvent *event)
{
    return QMainWindow::eventFilter(watched, event);
}
