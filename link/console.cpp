#include "link/console.h"

#include <QTextBlock>

#include "link/whole_characters.h"
#include "ui_console.h"

namespace {
// appendPlainText() starts no new paragraph in an empty document, so an empty
// first line would be lost and the next line would take its place. Blocks that
// hold a line are marked, which tells an empty pane from one holding an empty line.
const int holdsLine = 1;

// Replies are under 100 bytes; a peer that floods long lines must not fill
// the memory through the pane's line bound alone.
const int shownLength = 256;

QString shown(const QString &line)
{
    if (line.size() <= shownLength)
        return line;
    return leftWholeCharacters(line, shownLength) + QChar(0x2026);
}

void appendLine(QPlainTextEdit *pane, const QString &line)
{
    QTextDocument *document = pane->document();
    const bool holdsOneEmptyLine = document->isEmpty() && document->firstBlock().userState() == holdsLine;
    pane->appendPlainText(holdsOneEmptyLine ? QLatin1Char('\n') + shown(line) : shown(line));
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
