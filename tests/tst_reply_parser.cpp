/*
 * Feeds reply lines to the window's parser and checks what controls and list models then show. The
 * frame and name tables pair lines with expected state entries, and the shared row check in
 * reply_state runs them. The remaining tests build their own window_fixture, pass lines straight
 * to parseReply through its probe, and read widgets, models or sent commands. A fixture lives for
 * one run of a test function, so no state carries from row to row.
 */
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

#include "support/reply_state.h"

using reply_state::addRow;

// How a line is framed and which reply it is read as: unit filter, pattern
// order, byte decoding, object names from digits, and name replies.
class tst_reply_parser : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data: the data slot runs first,
    // then the test runs once per row. Renaming one without the other breaks the pair.
    void frame_data();
    void frame();
    void names_data();
    void names();
    void activeUnitDecides();
    void nameLinesNoNamePatternTakesAreDropped_data();
    void nameLinesNoNamePatternTakesAreDropped();
    void receivedNameIsCutAtACharacter_data();
    void receivedNameIsCutAtACharacter();
    void cutNameGoesOutWhole();
};

// N counts the literal's closing zero, so N - 1 bytes are the text itself. Passing the length
// keeps zero bytes inside the text, where a plain conversion from a C string would stop at the
// first one.
template <int N>
static QByteArray bytes(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

void tst_reply_parser::frame_data()
{
    // The columns must exist before the first addRow, and checkRow in the test slot relies on the
    // same set.
    reply_state::addColumns();
    const QStringList volume3{"spinBoxOutputVol_3.value = -20"};

    addRow("framed", {"[U1O3V-20]"}, volume3);
    addRow("bare body", {"U1O3V-20"}, volume3);
    addRow("file line with line end", {"[U1O3V-20]\n"}, volume3);
    addRow("body inside other text", {"echo: [U1O3V-20] ok"}, volume3);
    addRow("another unit", {"[U2O3V-20]"}, {});
    addRow("unit 0", {"[U0O3V-20]"}, {});
    addRow("no known reply", {"[U1XQ]"}, {});
    addRow("empty line", {""}, {});
    addRow("lower case", {"[u1o3v-20]"}, {});

    // The first pattern in the order decides, wherever it stands in the line;
    // its first occurrence carries the unit.
    addRow("earlier pattern beats earlier text", {"[U1O4M0][U1O3V-20]"}, volume3);
    addRow("first occurrence of another unit drops the line", {"[U2O3V-30][U1O3V-20]"}, {});
    addRow("matched pattern of another unit ends the search", {"[U2O3V-30][U1O4M0]"}, {});
    // The V before the number belongs to MV here, so only the maximum moves and the volume entry
    // must be absent.
    addRow("maximum volume is not read as volume", {"[U1O3MV-20]"}, {"spinBoxOutputMaxVol_3.value = -20"});
    addRow("zone maximum volume is not read as zone volume", {"[U1Z3MV-20]"}, {"spinBoxZoneMaxVol_3.value = -20"});

    addRow("leading zero names no control", {"[U1O03V-20]"}, {});
    addRow("output 0", {"[U1O0V-20]"}, {});
    addRow("output 17", {"[U1O17V-20]"}, {});
    // Two digits still match the pattern, so the reply is applied and the spin box limits it: -99
    // becomes -80 here, and 9 becomes 0 in the next row.
    addRow("below the box's range", {"[U1O3V-99]"}, {"spinBoxOutputVol_3.value = -80"});
    addRow("above the box's range", {"[U1O3V9]"}, {"spinBoxOutputVol_3.value = 0"});

    addRow("zero byte ends the line", {bytes("[U1O3V\0-20]")}, {});
    // The literal is split because an octal escape takes up to three digits: \00 in one piece
    // would be a single zero byte and swallow the digit 0. The line ends after -2, which is still
    // a complete volume reply without its closing bracket.
    addRow("digits after a zero byte are dropped", {bytes("[U1O3V-2\0" "0]")}, {"spinBoxOutputVol_3.value = -2"});
    addRow("reply after a zero byte is dropped", {bytes("[U1XQ]\0[U1O3V-20]")}, {});
}

void tst_reply_parser::frame()
{
    reply_state::checkRow();
}

void tst_reply_parser::names_data()
{
    reply_state::addColumns();
    // Output numbers count from 1 and model rows from 0, so output 3 is row 2. One output name
    // shows in three places: its edit field, the filter list and the group member's check box.
    auto outputName = [](const QString &name) {
        return QStringList{"lineEditOutput3Name.text = " + name, "filterOutputModel[2] = " + name,
                           "checkBoxGroupOutput3.text = " + name};
    };

    addRow("output", {R"([U1O3N"Kitchen"])"}, outputName("Kitchen"));
    addRow("16 characters", {R"([U1O3N"ABCDEFGHIJKLMNOP"])"}, outputName("ABCDEFGHIJKLMNOP"));
    // One character past the limit drops the whole reply; the name is not shortened to 16.
    addRow("17 characters", {R"([U1O3N"ABCDEFGHIJKLMNOPQ"])"}, {});
    addRow("empty", {R"([U1O3N""])"}, outputName(""));
    addRow("emptied after a name", {R"([U1O3N""])"}, outputName(""), {}, {R"([U1O3N"Kitchen"])"});
    // The name runs to the last quote of the line, so quotes inside it are kept.
    addRow("holding a quote", {R"([U1O3N"Bar "B""])"}, outputName(R"(Bar "B")"));
    // The literal is split after \xbc because a hex escape takes every hex digit that follows, and
    // the c of "che" is one.
    addRow("UTF-8", {"[U1O3N\"K\xc3\xbc" "che\"]"}, outputName(QString::fromUtf8("K\xc3\xbc" "che")));
    // These are 16 characters in 32 bytes. The row fails if the length limit is applied to bytes
    // before decoding.
    addRow("16 characters of two bytes each",
           {"[U1O3N\"\xc3\x84\xc3\x96\xc3\x9c\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f\xc3\x84"
            "\xc3\x96\xc3\x9c\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f\xc3\x84\xc3\x96\"]"},
           outputName(QString::fromUtf8("\xc3\x84\xc3\x96\xc3\x9c\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f\xc3\x84"
                                        "\xc3\x96\xc3\x9c\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f\xc3\x84\xc3\x96")));
    addRow("output 17", {R"([U1O17N"Kitchen"])"}, {});
    addRow("leading zero", {R"([U1O03N"Kitchen"])"}, {});
    addRow("another unit", {R"([U2O3N"Kitchen"])"}, {});

    addRow("source", {R"([U1I4N"Tuner"])"}, {"lineEditInput4Name.text = Tuner", "sourceModel[3] = Tuner"});
    addRow("source emptied", {R"([U1I4N""])"}, {"lineEditInput4Name.text = ", "sourceModel[3] = "});
    addRow("zone", {R"([U1Z2N"Patio"])"}, {"lineEditZone2Name.text = Patio", "zoneModel[1] = Patio"});
    addRow("zone emptied", {R"([U1Z2N""])"}, {"lineEditZone2Name.text = ", "zoneModel[1] = "});
    addRow("zone with leading zero", {R"([U1Z09N"Patio"])"}, {});
    // Groups and scenes show their names in a list row only, so one entry is expected.
    addRow("group", {R"([U1G2N"Upstairs"])"}, {"groupModel[1] = Upstairs"});
    addRow("group emptied", {R"([U1G2N""])"}, {"groupModel[1] = "});
    addRow("group 11", {R"([U1G11N"Upstairs"])"}, {});
    addRow("scene", {R"([U1SP3N"Dinner"])"}, {"sceneModel[2] = Dinner"});
    addRow("scene emptied", {R"([U1SP3N""])"}, {"sceneModel[2] = "});
    addRow("scene 0", {R"([U1SP0N"Dinner"])"}, {});

    // A name is any text; what it spells is never read as another reply.
    addRow("zone named like an output mute", {R"([U1Z1N"U1O1M0"])"},
           {"lineEditZone1Name.text = U1O1M0", "zoneModel[0] = U1O1M0"});
    addRow("source named like an output volume", {R"([U1I1N"U1O1V-20"])"},
           {"lineEditInput1Name.text = U1O1V-20", "sourceModel[0] = U1O1V-20"});
    addRow("group named like an output volume", {R"([U1G2N"U1O5V-20"])"}, {"groupModel[1] = U1O5V-20"});
    addRow("scene named like a group member", {R"([U1SP3N"U1G1O2A"])"}, {"sceneModel[2] = U1G1O2A"});
    addRow("zone named like an output name", {R"([U1Z1N"U1O2N"x""])"},
           {R"(lineEditZone1Name.text = U1O2N"x")", R"(zoneModel[0] = U1O2N"x")"});
    // The outer unit decides. The U1 reply spelled inside the name of a unit 2 zone must not be
    // picked up in its place.
    addRow("name of another unit holding a reply", {R"([U2Z1N"U1O1M0"])"}, {});
}

void tst_reply_parser::names()
{
    reply_state::checkRow();
}

void tst_reply_parser::activeUnitDecides()
{
    window_fixture f;
    f.control<QAction>("action3")->trigger();
    f.probe().parseReply("[U1O3V-20]");
    // The box still holds its starting value of -40, so the unit 1 line was ignored once action3
    // had made unit 3 active.
    QCOMPARE(f.control<QSpinBox>("spinBoxOutputVol_3")->value(), -40);
    f.probe().parseReply("[U3O3V-30]");
    QCOMPARE(f.control<QSpinBox>("spinBoxOutputVol_3")->value(), -30);
    // The sent list was not cleared before, so this covers the choice of unit as well as both
    // replies.
    QCOMPARE(f.sent(), QStringList());
}

namespace {
// "a" and eight characters beyond 16 bits: nine characters, seventeen UTF-16 units.
const QString notes = QStringLiteral("a") + QString::fromUcs4(U"\U0001F3B5").repeated(8);
}

// Each line holds "U1O1M0", which unmutes output 1 when a reply pattern
// finds it; the output starts muted.
void tst_reply_parser::nameLinesNoNamePatternTakesAreDropped_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("unmuted");

    QTest::newRow("another unit's name too long") << QByteArray("U2Z1N\"U1O1M0ABCDEFGHIJKLM\"") << false;
    // The explicit length of 14 keeps the zero byte and the quote after it. Cut at the zero byte,
    // the line has a name start but no closing quote.
    QTest::newRow("zero byte before the closing quote") << QByteArray("U2Z1N\"U1O1M0\0\"", 14) << false;
    QTest::newRow("output name too long") << QByteArray("U1O2N\"U1O1M0 is far too long\"") << false;
    QTest::newRow("source name too long") << QByteArray("U1I3N\"U1O1M0 is far too long\"") << false;
    QTest::newRow("group name too long") << QByteArray("U1G2N\"U1O1M0 is far too long\"") << false;
    QTest::newRow("scene name too long") << QByteArray("U1SP4N\"U1O1M0 is far too long\"") << false;
    QTest::newRow("name with no closing quote") << QByteArray("[U1Z12N\"U1O1M0]") << false;
    // Three digits fit no output, yet the text still counts as the start of a name, so the reply
    // inside stays unread.
    QTest::newRow("number of three digits") << QByteArray("U1O123N\"U1O1M0\"") << false;
    // From here on the rows are the counterpart: without a full name start, meaning unit, family,
    // number and N with a quote, the U1O1M0 inside is read and unmutes the output.
    QTest::newRow("reply after other text") << QByteArray("xxU1O1M0") << true;
    QTest::newRow("quote without a name start") << QByteArray("N\"U1O1M0\"") << true;
    QTest::newRow("name start without a number") << QByteArray("U1ON\"U1O1M0\"") << true;
    QTest::newRow("no name family before the number") << QByteArray("U1X1N\"U1O1M0\"") << true;
}

void tst_reply_parser::nameLinesNoNamePatternTakesAreDropped()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, unmuted);

    window_fixture f;
    // Muting first makes the two outcomes differ: a dropped line leaves the box ticked, an applied
    // M0 clears it.
    f.probe().parseReply("U1O1M1");
    f.probe().parseReply(line);
    QCOMPARE(!f.control<QCheckBox>("checkBoxOutput1Mute")->isChecked(), unmuted);
}

void tst_reply_parser::receivedNameIsCutAtACharacter_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("caption");

    QTest::newRow("output") << ("U1O3N\"" + notes + "\"").toUtf8() << "lineEditOutput3Name" << "filterOutputModel"
                            << "checkBoxGroupOutput3";
    // Sources and zones have no member caption; the empty text makes the test skip that check.
    QTest::newRow("source") << ("U1I3N\"" + notes + "\"").toUtf8() << "lineEditInput3Name" << "sourceModel" << "";
    QTest::newRow("zone") << ("U1Z3N\"" + notes + "\"").toUtf8() << "lineEditZone3Name" << "zoneModel" << "";
}

// The name patterns count characters, the fields UTF-16 units: the name is
// cut once to the characters that fit the field whole, and the field, the
// list row and the member caption all show that.
void tst_reply_parser::receivedNameIsCutAtACharacter()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, field);
    QFETCH(QString, model);
    QFETCH(QString, caption);

    window_fixture f;
    f.probe().parseReply(line);
    // The text is one unit for "a" plus two for each symbol. Fifteen units hold "a" and seven
    // whole symbols; a sixteenth would be the first half of the eighth.
    const QString cut = notes.left(15);
    QCOMPARE(f.control<QLineEdit>(field)->text(), cut);
    const window_probe probe = f.probe();
    QStringListModel &names = model == "sourceModel" ? probe.sourceModel()
        : model == "zoneModel"                       ? probe.zoneModel()
                                                     : probe.filterOutputModel();
    // Each row names number 3 of its family, which is row 2 of the model.
    QCOMPARE(names.index(2).data().toString(), cut);
    if (!caption.isEmpty())
        QCOMPARE(f.control<QCheckBox>(caption)->text(), cut);
}

// What the field holds goes out as typed: the user adds one character to the
// cut name and the command carries whole characters only.
void tst_reply_parser::cutNameGoesOutWhole()
{
    window_fixture f;
    f.probe().parseReply(("U1Z3N\"" + notes + "\"").toUtf8());
    auto *field = f.control<QLineEdit>("lineEditZone3Name");
    field->setFocus();
    // Moves the cursor to the end without selecting, so the typed letter is appended and replaces
    // nothing.
    field->end(false);
    // Cleared after the setup, so the list compared below holds only what the typing and Return
    // send.
    f.clearSent();
    QTest::keyClicks(field, QStringLiteral("b"));
    QTest::keyClick(field, Qt::Key_Return);

    // The 15 units kept from the reply plus the typed "b" make 16, so the letter still fits the
    // field.
    const QString command = "[U1Z3N\"" + notes.left(15) + "b\"]";
    QCOMPARE(f.sent(), QStringList{command});
    // Half of a surrogate pair has no UTF-8 form and would come back changed, so an equal round
    // trip shows that the command holds whole characters.
    QCOMPARE(QString::fromUtf8(command.toUtf8()), command);
}

QTEST_MAIN(tst_reply_parser)
#include "tst_reply_parser.moc"
