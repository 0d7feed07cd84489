#include "link/console.h"

#include <QTextBlock>

#include "ui_console.h"

namespace {
// appendPlainText() starts no new paragraph in an empty document, so an empty
// first line would be lost and the next line would take its place. Blocks that
// hold a line are marked, which tells an empty pane from one holding an empty line.
const int holdsLine = 1;

void appendLine(QPlainTextEdit *pane, const QString &line)
{
    QTextDocument *document = pane->document();
    const bool holdsOneEmptyLine = document->isEmpty() && document->firstBlock().userState() == holdsLine;
    pane->appendPlainText(holdsOneEmptyLine ? QLatin1Char('\n') + line : line);
    document->lastBlock().setUserState(holdsLine);
}
}

console::console(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_console)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

console::~console()
{
    delete ui;
}

void console::inputReceiveData(QString data)
{
    appendLine(ui->plainTextEditReceived, data);
}

void console::inputSentData(QString data)
{
    appendLine(ui->plainTextEditSent, data);
}
