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

// Appends lines already cut to what a pane shows, in one edit.
void appendLines(QPlainTextEdit *pane, const QStringList &lines)
{
    QTextDocument *document = pane->document();
    const bool holdsOneEmptyLine = document->isEmpty() && document->firstBlock().userState() == holdsLine;
    const QString text = lines.join(QLatin1Char('\n'));
    pane->appendPlainText(holdsOneEmptyLine ? QLatin1Char('\n') + text : text);
    document->lastBlock().setUserState(holdsLine);
}
}

console::console(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_console)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    received.pane = ui->plainTextEditReceived;
    sent.pane = ui->plainTextEditSent;
}

console::~console()
{
    delete ui;
}

void console::inputReceiveData(QString data)
{
    queue(received, data);
}

void console::inputSentData(QString data)
{
    queue(sent, data);
}

void console::queue(pending_lines &pending, const QString &line)
{
    if (pending.lines.isEmpty())
        QMetaObject::invokeMethod(this, [this, &pending] { flush(pending); }, Qt::QueuedConnection);
    pending.lines << shown(line);
    // The pane keeps only its newest lines; so does the queue.
    if (pending.lines.size() > pending.pane->maximumBlockCount())
        pending.lines.removeFirst();
}

void console::flush(pending_lines &pending)
{
    if (pending.lines.isEmpty())
        return;
    appendLines(pending.pane, pending.lines);
    pending.lines.clear();
}
