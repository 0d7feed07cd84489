/*
 * Checks the two-pane console dialog: its layout, the lines fed to its two slots, and the limits
 * on what a pane keeps. A line passes through a slot, waits for a queued append and reaches the
 * pane in the next turn of the event loop, so tests either retry their comparison or deliver the
 * queued call themselves with endTurn. Three rules run through the tests: a line longer than 256
 * UTF-16 units is shown cut with an ellipsis, a full pane drops its oldest blocks, and the block
 * bound holds even during an edit. Blocks, not lines, are what the bound counts.
 */
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QtTest>
#include <malloc.h>

#include "link/console.h"
#include "support/serial_peer.h"

// Qt Test runs the private slots as tests in their declared order. A slot whose name ends in _data
// is no test of its own: it fills the table of the test it is named after, which then runs once
// per row.
class tst_console : public QObject
{
    Q_OBJECT

private slots:
    void window();
    void slotsInMetaObjectOrder();
    void groups_data();
    void groups();
    void linesArriveInOrder_data();
    void linesArriveInOrder();
    void emptyLinesAreKept_data();
    void emptyLinesAreKept();
    void clearEmptiesOnlyItsPane_data();
    void clearEmptiesOnlyItsPane();
    void panesCannotBeEdited_data();
    void panesCannotBeEdited();
    void paneKeepsTheNewestLines_data();
    void paneKeepsTheNewestLines();
    void fullPaneKeepsAnEmptyLineThatBecomesTheFirst();
    void fullPaneStaysInItsBoundForLinesOfManyBlocks_data();
    void fullPaneStaysInItsBoundForLinesOfManyBlocks();
    void paneShowsTheNewestBlocksOfAMix_data();
    void paneShowsTheNewestBlocksOfAMix();
    void consoleShowsTheStartOfALongLine_data();
    void consoleShowsTheStartOfALongLine();
    void longLineReachesStatusBarAndParserWhole();
    void fullPaneTakesEmptyLinesInBoundedMemory();
};

namespace {
// A few more lines than a pane keeps.
const int fedLines = 100003;

// Aborts on an unknown name instead of returning null, so callers use the result unchecked. Tests
// that fetch a column called `pane` hide this function and have to call it as ::pane.
QPlainTextEdit *pane(console &dialog, const QString &name)
{
    QPlainTextEdit *edit = dialog.findChild<QPlainTextEdit *>(name);
    if (!edit)
        qFatal("no pane %s", qPrintable(name));
    return edit;
}

// Picks the slot by name, so one test body serves both panes. The direct connection runs the slot
// before invokeMethod returns; only the append that the slot queues is left for later. A wrong
// slot name fails the check here, but that ends only this helper and not the calling test.
void feed(console &dialog, const char *slot, const QString &line)
{
    QVERIFY(QMetaObject::invokeMethod(&dialog, slot, Qt::DirectConnection, Q_ARG(QString, line)));
}

// Bytes the allocator has handed out and not had back: the sanitizer's, when
// it serves the program, else the system's.
#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
// The sanitizer brings its own malloc, so the system allocator's figures would miss the program's
// allocations.
qint64 heapInUse()
{
    return qint64(__sanitizer_get_current_allocated_bytes());
}
#else
// Large allocations may be mapped on their own and are then missing from uordblks; hblkhd adds
// them. Without it, a big buffer moving between the two kinds would look like growth or shrinkage.
qint64 heapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return qint64(heap.uordblks + heap.hblkhd);
}
#endif

// Font given by family alone: the size still comes from the application.
bool onlyFamilySet(const QWidget *widget)
{
    // The resolve mask records which font attributes were set explicitly, so a clear size bit
    // tells an inherited size from one that merely has the same value.
    return widget->font().family() == QLatin1String("Arial") && !(widget->font().resolve() & QFont::SizeResolved);
}

// Delivers the pane's queued append, as the event loop would at the end of a turn.
void endTurn(console &dialog)
{
    // Delivers only queued calls addressed to the dialog itself. Timers, repaints and events for
    // other objects stay pending, so a test decides exactly which lines share a turn.
    QCoreApplication::sendPostedEvents(&dialog, QEvent::MetaCall);
}

// The most blocks a document held at any moment, also inside an edit.
struct block_count_peak
{
    // Starts from the current count because the signal comes only on a change. The lambda holds
    // `this`, so an instance must stay where it was built and be there for every block change of
    // the document.
    explicit block_count_peak(QTextDocument *document)
        : peak(document->blockCount())
    {
        QObject::connect(document, &QTextDocument::blockCountChanged, [this](int count) { peak = qMax(peak, count); });
    }
    int peak;
};
}

void tst_console::window()
{
    console dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("console"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Communication Console"));
    QCOMPARE(dialog.size(), QSize(640, 480));
    QCOMPARE(dialog.baseSize(), QSize(640, 480));
    QCOMPARE(dialog.sizeIncrement(), QSize(1, 1));
    QCOMPARE(dialog.windowOpacity(), 1.0);
    QVERIFY(onlyFamilySet(&dialog));
    QVERIFY(dialog.isSizeGripEnabled());
    QVERIFY(!dialog.isModal());
    QCOMPARE(dialog.windowModality(), Qt::NonModal);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);

    auto *grid = dialog.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    QVERIFY(grid);
    // The grid must be the dialog's own layout, not just a child object with the right name;
    // received data takes the left column and sent data the right one.
    QCOMPARE(dialog.layout(), grid);
    QCOMPARE(grid->itemAtPosition(0, 0)->widget()->objectName(), QStringLiteral("groupBoxReceivedData"));
    QCOMPARE(grid->itemAtPosition(0, 1)->widget()->objectName(), QStringLiteral("groupBoxSentData"));
}

void tst_console::slotsInMetaObjectOrder()
{
    const QMetaObject &meta = console::staticMetaObject;
    QCOMPARE(meta.className(), "console");
    // methodOffset() is the number of inherited methods, so the difference counts what the class
    // itself declares. The two indices below are relative to it, which makes the order of the
    // declarations part of the check.
    QCOMPARE(meta.methodCount() - meta.methodOffset(), 2);
    QCOMPARE(meta.method(meta.methodOffset()).methodSignature(), QByteArray("inputReceiveData(QString)"));
    QCOMPARE(meta.method(meta.methodOffset() + 1).methodSignature(), QByteArray("inputSentData(QString)"));
    QCOMPARE(meta.method(meta.methodOffset()).methodType(), QMetaMethod::Slot);
    QCOMPARE(meta.method(meta.methodOffset() + 1).access(), QMetaMethod::Public);
    // Equal count and offset mean that the class adds no property of its own.
    QCOMPARE(meta.propertyCount(), meta.propertyOffset());
}

void tst_console::groups_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QString>("statusTip");

    QTest::newRow("received") << "groupBoxReceivedData" << "Received Data Console" << "verticalLayout"
                              << "pushButtonClearReceived" << "plainTextEditReceived"
                              << "Displays data received from the KR-40T either through serial or telnet.";
    QTest::newRow("sent") << "groupBoxSentData" << "Sent Data Console" << "verticalLayout_2"
                          << "pushButtonClearSent" << "plainTextEditSent"
                          << "Displays data sent to the KR-40T over serial or telnet.";
}

void tst_console::groups()
{
    QFETCH(QString, group);
    QFETCH(QString, title);
    QFETCH(QString, layout);
    QFETCH(QString, button);
    QFETCH(QString, pane);
    QFETCH(QString, statusTip);

    console dialog;
    auto *box = dialog.findChild<QGroupBox *>(group);
    QVERIFY(box);
    QCOMPARE(box->title(), title);
    QVERIFY(onlyFamilySet(box));
    QCOMPARE(box->layout()->objectName(), layout);
    QVERIFY(qobject_cast<QVBoxLayout *>(box->layout()));

    // The Clear button stands above its pane.
    QCOMPARE(box->layout()->count(), 2);
    auto *clear = qobject_cast<QPushButton *>(box->layout()->itemAt(0)->widget());
    auto *edit = qobject_cast<QPlainTextEdit *>(box->layout()->itemAt(1)->widget());
    QVERIFY(clear && edit);
    QCOMPARE(clear->objectName(), button);
    QCOMPARE(clear->text(), QStringLiteral("Clear"));
    QCOMPARE(clear->minimumSize(), QSize(0, 40));
    QVERIFY(onlyFamilySet(clear));
    QCOMPARE(edit->objectName(), pane);
    QCOMPARE(edit->statusTip(), statusTip);
    QVERIFY(onlyFamilySet(edit));
    // An exact comparison: the text can be selected and copied, and any editing flag would fail
    // it.
    QCOMPARE(edit->textInteractionFlags(), Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // With undo enabled, the document would keep the text of dropped lines in its undo stack and
    // the block bound would not limit memory.
    QVERIFY(!edit->isUndoRedoEnabled());
    QCOMPARE(edit->maximumBlockCount(), 100000);
}

void tst_console::linesArriveInOrder_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QString>("otherPane");

    QTest::newRow("received") << QByteArray("inputReceiveData") << "plainTextEditReceived" << "plainTextEditSent";
    QTest::newRow("sent") << QByteArray("inputSentData") << "plainTextEditSent" << "plainTextEditReceived";
}

void tst_console::linesArriveInOrder()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, pane);
    QFETCH(QString, otherPane);

    // Replies are outside text: markup must show as typed, an empty line as an empty line.
    const QStringList lines = {"[U1Z3V10]", "", "<b>[U1XQ]</b> &amp; more", "[U1S2N\"Den\"]"};
    // Had the text been taken as HTML, the tags would vanish and "&amp;" would show as "&".
    console dialog;
    for (const QString &line : lines)
        feed(dialog, slot.constData(), line);

    // Lines that arrive together reach their pane together, once the event loop runs.
    QTRY_COMPARE(::pane(dialog, pane)->toPlainText(), lines.join('\n'));
    // Four lines must give four blocks, the empty one included.
    QCOMPARE(::pane(dialog, pane)->blockCount(), lines.size());
    QVERIFY(::pane(dialog, otherPane)->toPlainText().isEmpty());
}

void tst_console::emptyLinesAreKept_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QString>("clearButton");

    QTest::newRow("received") << QByteArray("inputReceiveData") << "plainTextEditReceived" << "pushButtonClearReceived";
    QTest::newRow("sent") << QByteArray("inputSentData") << "plainTextEditSent" << "pushButtonClearSent";
}

void tst_console::emptyLinesAreKept()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, pane);
    QFETCH(QString, clearButton);

    // A loaded file may begin with blank lines; each is one line of the pane,
    // also the first ones after the pane was cleared.
    const QStringList lines = {"", "", "[U1XQ]", ""};
    console dialog;
    // An empty document already has one block. The first blank line has to take over that block
    // and the second has to add one, so a test for "pane is empty" that looks only at the text
    // would lose a line. The four lines give four blocks and the text "\n\n[U1XQ]\n"; the second
    // round repeats this on a pane emptied by its Clear button.
    for (int round = 0; round < 2; ++round) {
        for (const QString &line : lines)
            feed(dialog, slot.constData(), line);
        QTRY_COMPARE(::pane(dialog, pane)->blockCount(), lines.size());
        QCOMPARE(::pane(dialog, pane)->toPlainText(), lines.join('\n'));
        QTest::mouseClick(dialog.findChild<QPushButton *>(clearButton), Qt::LeftButton);
    }
}

void tst_console::clearEmptiesOnlyItsPane_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("clearedPane");
    QTest::addColumn<QString>("keptPane");

    QTest::newRow("received") << "pushButtonClearReceived" << "plainTextEditReceived" << "plainTextEditSent";
    QTest::newRow("sent") << "pushButtonClearSent" << "plainTextEditSent" << "plainTextEditReceived";
}

void tst_console::clearEmptiesOnlyItsPane()
{
    QFETCH(QString, button);
    QFETCH(QString, clearedPane);
    QFETCH(QString, keptPane);

    console dialog;
    dialog.inputReceiveData(QStringLiteral("[U1Z1V10]"));
    dialog.inputSentData(QStringLiteral("[U1XQ]"));
    const QString kept = pane(dialog, keptPane)->toPlainText();

    QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);

    QVERIFY(pane(dialog, clearedPane)->toPlainText().isEmpty());
    QCOMPARE(pane(dialog, keptPane)->toPlainText(), kept);
}

void tst_console::panesCannotBeEdited_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("pane");

    QTest::newRow("received") << QByteArray("inputReceiveData") << "plainTextEditReceived";
    QTest::newRow("sent") << QByteArray("inputSentData") << "plainTextEditSent";
}

void tst_console::panesCannotBeEdited()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, pane);

    console dialog;
    feed(dialog, slot.constData(), QStringLiteral("[U1Z1V10]"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPlainTextEdit *edit = ::pane(dialog, pane);
    edit->setFocus();
    QVERIFY(edit->isReadOnly());

    // Gives Ctrl+V something to insert, so that an accepted paste would show up in the text below.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClicks(edit, QStringLiteral("typed"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->toPlainText(), QStringLiteral("[U1Z1V10]"));

    // Read-only must not stop copying: select all and copy has to replace "pasted" on the
    // clipboard with the pane's line.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("[U1Z1V10]"));
}

void tst_console::paneKeepsTheNewestLines_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("pane");
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("kept");

    QTest::newRow("received") << QByteArray("inputReceiveData") << "plainTextEditReceived" << 100000 << 100000;
    QTest::newRow("sent") << QByteArray("inputSentData") << "plainTextEditSent" << 100000 << 100000;
    // The toolkit's bound of 0 stands for none: the pane keeps every line.
    QTest::newRow("received, no bound") << QByteArray("inputReceiveData") << "plainTextEditReceived" << 0 << fedLines;
}

void tst_console::paneKeepsTheNewestLines()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, pane);
    QFETCH(int, bound);
    QFETCH(int, kept);

    console dialog;
    QTextDocument *document = ::pane(dialog, pane)->document();
    ::pane(dialog, pane)->setMaximumBlockCount(bound);
    // Two turns of the event loop: the second finds the pane full.
    const int firstTurn = fedLines - 3;
    for (int line = 0; line < firstTurn; ++line)
        feed(dialog, slot.constData(), QStringLiteral("line %1").arg(line));
    QTRY_COMPARE(document->blockCount(), qMin(kept, firstTurn));
    for (int line = firstTurn; line < fedLines; ++line)
        feed(dialog, slot.constData(), QStringLiteral("line %1").arg(line));

    QTRY_COMPARE(document->lastBlock().text(), QStringLiteral("line %1").arg(fedLines - 1));
    QCOMPARE(document->blockCount(), kept);
    QCOMPARE(document->firstBlock().text(), QStringLiteral("line %1").arg(fedLines - kept));
    QCOMPARE(document->availableUndoSteps(), 0);
}

// A full pane drops its oldest lines before the new ones come in; an empty
// line that becomes the first one stays a line of its own.
void tst_console::fullPaneKeepsAnEmptyLineThatBecomesTheFirst()
{
    console dialog;
    QPlainTextEdit *received = pane(dialog, "plainTextEditReceived");
    received->setMaximumBlockCount(3);
    for (const char *line : {"a", "b", ""})
        dialog.inputReceiveData(QString::fromLatin1(line));
    QTRY_COMPARE(received->toPlainText(), QStringLiteral("a\nb\n"));

    dialog.inputReceiveData(QStringLiteral("x"));
    dialog.inputReceiveData(QStringLiteral("y"));
    // Two new lines push out "a" and "b", and the empty line moves to the top. If the drop took
    // its block along with them, the text would be "x\ny" in two blocks.
    QTRY_COMPARE(received->toPlainText(), QStringLiteral("\nx\ny"));
    QCOMPARE(received->blockCount(), 3);
}

// A line holds as many blocks of its pane as the document breaks it into. A
// full pane that dropped one block per line would go over its bound, and the
// toolkit's own trim would then lay out every block it drops.
void tst_console::fullPaneStaysInItsBoundForLinesOfManyBlocks_data()
{
    // Each row starts from a pane bound to 4 blocks that holds p0 to p3. The number of blocks the
    // new lines make is the number of old ones that must go: "a\rb" makes two, so p0 and p1 leave.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("shown");

    const QString x256(256, QLatin1Char('x'));
    const QString paragraph(QChar(0x2029));
    const QString frameStart(QChar(0xfdd0));
    const QString frameEnd(QChar(0xfdd1));
    QTest::newRow("carriage return") << QStringList{"a\rb"} << "p2\np3\na\nb";
    QTest::newRow("a \\r\\n pair breaks once") << QStringList{"a\r\nb"} << "p2\np3\na\nb";
    QTest::newRow("paragraph separator") << QStringList{"a" + paragraph + "b"} << "p2\np3\na\nb";
    QTest::newRow("frame markers") << QStringList{"a" + frameStart + "b" + frameEnd + "c"} << "p3\na\nb\nc";
    QTest::newRow("breaks in several lines") << QStringList{"a\rb", "c"} << "p3\na\nb\nc";
    // The empty line is one block and "\r" is two, so three empty blocks follow p3.
    QTest::newRow("empty blocks") << QStringList{"", "\r"} << "p3\n\n\n";
    // Shown as line ends, but no break of the block.
    QTest::newRow("no break") << QStringList{QString::fromUtf16(u"a\u2028b\vc\fd\u0085e")}
                              << QString::fromUtf16(u"p1\np2\np3\na\nb\vc\fd\u0085e");
    // Only what is shown of a long line counts.
    QTest::newRow("breaks past the cut") << QStringList{x256 + "\r\r\r"} << "p1\np2\np3\n" + x256 + QChar(0x2026);
    QTest::newRow("new lines fill the pane") << QStringList{"a\rb", "c\rd"} << "a\nb\nc\nd";
    // Five new blocks for four places: "a" goes although the rest of its line stays, so the drop
    // works by block and may cut into a line.
    QTest::newRow("new lines go past the bound") << QStringList{"a\rb\rc", "d\re"} << "b\nc\nd\ne";
    // A single line of six blocks loses its own first two.
    QTest::newRow("one line goes past the bound") << QStringList{"a\rb\rc\rd\re\rf"} << "c\nd\ne\nf";
}

void tst_console::fullPaneStaysInItsBoundForLinesOfManyBlocks()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, shown);

    console dialog;
    QPlainTextEdit *received = pane(dialog, "plainTextEditReceived");
    const int bound = 4;
    received->setMaximumBlockCount(bound);
    for (const char *line : {"p0", "p1", "p2", "p3"})
        dialog.inputReceiveData(QString::fromLatin1(line));
    endTurn(dialog);
    QCOMPARE(received->blockCount(), bound);

    // Attached once the pane is full, so the peak starts at the bound and any overshoot raises it.
    block_count_peak blocks(received->document());
    for (const QString &line : lines)
        dialog.inputReceiveData(line);
    endTurn(dialog);

    QCOMPARE(received->toPlainText(), shown);
    QCOMPARE(received->blockCount(), bound);
    // The count after the edit would also be right if the pane had gone over and been trimmed
    // back. The peak shows that room was made before the new blocks went in.
    QCOMPARE(blocks.peak, bound);
}

// Lines of one block and of several, in turns that reach the bound, pass it,
// and pass it alone: a pane shows the newest blocks of all its lines, as a
// document holding every line would end.
void tst_console::paneShowsTheNewestBlocksOfAMix_data()
{
    QTest::addColumn<int>("bound");
    QTest::addColumn<QStringList>("pattern");
    QTest::addColumn<QList<int>>("turns");

    const QString x300(300, QLatin1Char('x'));
    const QString paragraph(QChar(0x2029));
    const QString frames = QString(QChar(0xfdd0)) + "f" + QChar(0xfdd1);
    const QString breaksPastTheCut = QString(250, QLatin1Char('x')) + "\r\r" + QString(50, QLatin1Char('x')) + "\r\r";
    QTest::newRow("plain lines") << 5 << QStringList{"[U1Z3V-20]", ""} << QList<int>{3, 2, 9};
    // The long line is cut and makes one block, the other makes six, so the first two turns fill
    // the bound of 7 exactly.
    QTest::newRow("carriage returns, at the bound") << 7 << QStringList{x300, "a\rb\rc\rd\re\rf"}
                                                    << QList<int>{1, 1, 2, 2, 5};
    QTest::newRow("every break") << 10 << QStringList{"a\rb", "c\r\nd", "e" + paragraph + "f", frames, "g"}
                                 << QList<int>{2, 3, 7, 20};
    // Each line makes three blocks, so the third turn brings nine and passes the bound of 4
    // without help from older lines.
    QTest::newRow("turns past the bound alone") << 4 << QStringList{"a\rb\rc"} << QList<int>{1, 2, 3, 1};
    // Four carriage returns make five blocks, so one line alone is more than the pane may hold.
    QTest::newRow("a line past the bound alone") << 3 << QStringList{"\r\r\r\ra", "b"} << QList<int>{1, 2, 1};
    QTest::newRow("empty lines and empty blocks") << 4 << QStringList{"", "\r", "", paragraph}
                                                  << QList<int>{1, 1, 1, 2, 5};
    // With its number the line begins "0:", 250 x, two breaks, which is 254 characters. The cut at
    // 256 therefore keeps two more x, and the line shows as three blocks; the last two breaks lie
    // past the cut and must not count.
    QTest::newRow("breaks past the cut") << 5 << QStringList{breaksPastTheCut, "z"} << QList<int>{2, 2, 4};
    // Three lines make four blocks, so 60000 lines give 80000 blocks and stay under the bound. The
    // next line adds two, and the last turn brings 93333 more, which passes the bound only
    // together with what is already there.
    QTest::newRow("the pane's own bound") << 100000 << QStringList{"a\rb", "c", x300}
                                          << QList<int>{60000, 1, 70000};
}

void tst_console::paneShowsTheNewestBlocksOfAMix()
{
    QFETCH(int, bound);
    QFETCH(QStringList, pattern);
    QFETCH(QList<int>, turns);

    console dialog;
    QPlainTextEdit *received = pane(dialog, "plainTextEditReceived");
    received->setMaximumBlockCount(bound);
    QStringList shown;
    for (const int lines : turns) {
        // `shown` grows over all turns, so its size is the running number of the line: it goes
        // into the text and picks the pattern, which carries on from one turn to the next.
        for (int line = 0; line < lines; ++line) {
            // Numbered, so that a line out of place shows.
            const QString text = QString::number(shown.size()) + ":" + pattern.at(shown.size() % pattern.size());
            dialog.inputReceiveData(text);
            // Builds the expected text by the same cut the pane makes. The number in front counts
            // towards the 256 characters.
            shown << (text.size() > 256 ? text.left(256) + QChar(0x2026) : text);
        }
        endTurn(dialog);
    }

    // The reference is a document without a bound. It takes all lines at once, breaks them into
    // blocks by the toolkit's own rules, and then loses everything before its last `bound` blocks.
    QTextDocument everyLine;
    QTextCursor cursor(&everyLine);
    cursor.insertText(shown.join('\n'));
    cursor.setPosition(0);
    // The anchor stays at 0, so this selects up to the start of the first block to keep. For the
    // row with bound 3, four lines make 12 blocks, and the selection ends where block 9 starts. If
    // there are fewer blocks than the bound, qMax gives block 0 and nothing is selected.
    cursor.setPosition(everyLine.findBlockByNumber(qMax(0, everyLine.blockCount() - bound)).position(),
                       QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    QCOMPARE(received->toPlainText(), everyLine.toPlainText());
    QCOMPARE(received->blockCount(), everyLine.blockCount());
}

void tst_console::consoleShowsTheStartOfALongLine_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");

    const QString x256(256, QLatin1Char('x'));
    const QString ellipsis(QChar(0x2026));
    // One character outside the basic plane, stored as two UTF-16 units.
    const QString pair = QString::fromUcs4(U"\U0001F3B5");
    QTest::newRow("a reply") << QByteArray("inputReceiveData") << "U1Z3V-20" << "U1Z3V-20";
    QTest::newRow("256 characters") << QByteArray("inputReceiveData") << x256 << x256;
    // The first length that is cut: 256 characters pass unchanged, 257 become 256 and an ellipsis.
    QTest::newRow("257 characters") << QByteArray("inputReceiveData") << x256 + "y" << x256 + ellipsis;
    QTest::newRow("4 KiB") << QByteArray("inputReceiveData") << QString(4096, QLatin1Char('x')) << x256 + ellipsis;
    // The pair takes units 256 and 257, so a plain cut at 256 would leave half of it. The whole
    // character has to go, which leaves 255 x and the ellipsis.
    QTest::newRow("a pair across the cut")
        << QByteArray("inputReceiveData") << x256.left(255) + pair + "y" << x256.left(255) + ellipsis;
    QTest::newRow("sent pane") << QByteArray("inputSentData") << x256 + "y" << x256 + ellipsis;
}

void tst_console::consoleShowsTheStartOfALongLine()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, line);
    QFETCH(QString, shown);

    console dialog;
    QVERIFY(QMetaObject::invokeMethod(&dialog, slot.constData(), Q_ARG(QString, line)));
    const char *pane = slot == "inputSentData" ? "plainTextEditSent" : "plainTextEditReceived";
    QTRY_COMPARE(dialog.findChild<QPlainTextEdit *>(pane)->toPlainText(), shown);
}

void tst_console::longLineReachesStatusBarAndParserWhole()
{
    SKIP_WITHOUT_SOCAT();
    serial_peer peer;
    QVERIFY(peer.ready());
    QSerialPort &device = peer.device;
    window_fixture f;
    peer.connect(f);

    const QString line = QString(300, QLatin1Char('x')) + QStringLiteral("U1Z3V-20");
    device.write(line.toUtf8() + "\r\n");
    device.flush();
    // The reply starts at character 301, past the console's cut, so -20 can only come from the
    // whole line. Shortening is for the pane alone.
    QTRY_COMPARE(f.control<QSpinBox>("spinBoxZoneVol_3")->value(), -20);
    QCOMPARE(f.window().statusBar()->currentMessage(), "Receive from serial: " + line);
    QTRY_COMPARE(f.control<QPlainTextEdit>("plainTextEditReceived")->document()->lastBlock().text(),
                 line.left(256) + QChar(0x2026));
}

// A full pane drops a line for every one that comes in; a flood of empty
// lines, the cheapest to send, must leave nothing behind of those dropped.
void tst_console::fullPaneTakesEmptyLinesInBoundedMemory()
{
    console dialog;
    QTextDocument *document = pane(dialog, "plainTextEditReceived")->document();
    const int bound = pane(dialog, "plainTextEditReceived")->maximumBlockCount();
    // In turns of 8 KiB, as the link hands them over; each turn ends with the
    // pane's queued append, delivered at once.
    auto feedEmptyLines = [&](int lines) {
        // Counting from 1 ends a turn after every 8192 lines; the second condition delivers the
        // remainder. For 300000 lines that is 36 full turns and a last one of 5088.
        for (int line = 1; line <= lines; ++line) {
            dialog.inputReceiveData(QString());
            if (line % 8192 == 0 || line == lines)
                QCoreApplication::sendPostedEvents(&dialog, QEvent::MetaCall);
        }
    };
    // Fills the pane and goes on well past the bound, so that the growth of a pane being filled is
    // over before the first measurement.
    feedEmptyLines(3 * bound);
    QCOMPARE(document->blockCount(), bound);

    // A dropped empty line that the document does not reclaim keeps 4 bytes:
    // 8 MB over the flood.
    const int flood = 20 * bound;
    const qint64 before = heapInUse();
    feedEmptyLines(flood);
    const qint64 growth = heapInUse() - before;
    QCOMPARE(document->blockCount(), bound);
    // The flood is 2000000 lines, so the limit of 2 MiB allows about one byte a line: room for
    // allocator noise, but far below the 4 bytes that a line left behind would cost.
    QVERIFY2(growth < 2 * 1024 * 1024,
             qPrintable(QStringLiteral("%1 bytes more after %2 lines").arg(growth).arg(flood)));
}

// The test class is declared in a .cpp file, so its moc output has to be included here, after the
// class, for its meta-object to be defined.
QTEST_MAIN(tst_console)
#include "tst_console.moc"
