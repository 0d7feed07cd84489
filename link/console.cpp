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

// The characters that open and close a frame in a document's text; inserted
// as text, each breaks the block.
const ushort frameStart = 0xfdd0;
const ushort frameEnd = 0xfdd1;

// Where the block after the one at position begins, as QTextCursor::insertText()
// breaks text into blocks: after a line feed, a carriage return, a "\r\n" pair,
// a paragraph separator or a frame marker. -1 when the text holds no further break.
int nextBlockStart(const QString &text, int position)
{
    for (; position < text.size(); ++position) {
        switch (text.at(position).unicode()) {
        case '\r':
            if (position + 1 < text.size() && text.at(position + 1) == QLatin1Char('\n'))
                ++position;
            return position + 1;
        case '\n':
        case QChar::ParagraphSeparator:
        case frameStart:
        case frameEnd:
            return position + 1;
        default:
            break;
        }
    }
    return -1;
}

int blockCountOf(const QString &text)
{
    int count = 1;
    for (int start = nextBlockStart(text, 0); start >= 0; start = nextBlockStart(text, start))
        ++count;
    return count;
}

// The text without its first count blocks.
QString withoutFirstBlocks(const QString &text, int count)
{
    int start = 0;
    while (count-- > 0)
        start = nextBlockStart(text, start);
    return text.mid(start);
}

// A full pane drops its oldest blocks before new ones come in. The toolkit
// would drop them itself by walking a cursor over them, which lays out every
// dropped block first; cutting them away by position lays out none. The last
// block stays with its mark, so an empty line there is still told from an
// empty pane.
//
// The document keeps every character it was given in one buffer and compacts
// it once it counts enough of them as cut away. A cut counts the text of the
// blocks but not their breaks, nor the breaks of the appended text that the
// block ends stand in for, so a flood of empty lines would grow the buffer
// without end. Two characters of filler per block go with the cut and are
// counted in their place.
void dropOldestBlocks(QTextDocument *document, int count)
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

// Appends lines already cut to what a pane shows, in one append. A line may
// hold more than one block, so the pane's bound is kept in blocks: where the
// new lines alone fill the pane, only their newest blocks go in, into a pane
// emptied first.
void appendLines(QPlainTextEdit *pane, const QStringList &lines)
{
    QTextDocument *document = pane->document();
    QString text = lines.join(QLatin1Char('\n'));
    const int bound = pane->maximumBlockCount();
    if (bound > 0) {
        const int blocks = blockCountOf(text);
        if (blocks >= bound) {
            pane->clear();
            text = withoutFirstBlocks(text, blocks - bound);
        } else {
            dropOldestBlocks(document, document->blockCount() + blocks - bound);
        }
    }
    const bool holdsOneEmptyLine = document->isEmpty() && document->firstBlock().userState() == holdsLine;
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
