#include "link/console.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "model/whole_characters.h"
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

// A full pane drops its oldest lines before new ones come in. The toolkit
// would drop them itself by walking a cursor over them, which lays out every
// dropped line first; cutting them away by position lays out none. The last
// line stays with its mark, so an empty one is still told from an empty pane.
//
// The document keeps every character it was given in one buffer and compacts
// it once it counts enough of them as cut away. A cut counts the text of the
// lines but not their line ends, nor the line feeds of the appended text that
// the line ends stand in for, so a flood of empty lines would grow the buffer
// without end. Two characters of filler per line go with the cut and are
// counted in their place.
void dropOldestLines(QTextDocument *document, int count)
{
    count = qMin(count, document->blockCount() - 1);
    if (count <= 0)
        return;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.insertText(QString(2 * count, QLatin1Char(' ')));
    cursor.setPosition(0);
    cursor.setPosition(document->findBlockByNumber(count).position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

// Appends lines already cut to what a pane shows, in one edit.
void appendLines(QPlainTextEdit *pane, const QStringList &lines)
{
    QTextDocument *document = pane->document();
    if (pane->maximumBlockCount() > 0)
        dropOldestLines(document, document->blockCount() + lines.size() - pane->maximumBlockCount());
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
    // The pane keeps only its newest lines, when it has a bound; so does the queue.
    const int bound = pending.pane->maximumBlockCount();
    if (bound > 0 && pending.lines.size() > bound)
        pending.lines.removeFirst();
}

void console::flush(pending_lines &pending)
{
    if (pending.lines.isEmpty())
        return;
    appendLines(pending.pane, pending.lines);
    pending.lines.clear();
}
