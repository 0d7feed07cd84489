/*
 * Drives the controls of a window built by window_fixture and checks the exact list of bracketed
 * commands that results. Most tests are tables: a _data slot names widgets by object name with
 * their input and the expected commands, and the slot of the same name runs once per row on a
 * fixture of its own, so rows share no state. Input goes in through drive, retype and leave or
 * direct widget calls; f.sent() is then compared as a whole, so an extra, missing or reordered
 * command fails. The name tests also follow an edited name into the models, combo boxes, list
 * views and a caption.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListView>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include "support/window_fixture.h"

// The Source Setup and Output Setup handlers: the command each control sends,
// the gain pairs, stereo pairing, and names with where they show.
class tst_source_output_editors : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in this order and pairs a table with its test by the _data suffix
    // alone, so the two must be renamed together.
    void controlSendsItsCommand_data();
    void controlSendsItsCommand();
    void gainSliderAndSpinBoxFollowEachOther_data();
    void gainSliderAndSpinBoxFollowEachOther();
    void stereoBoxPairsWithPartner_data();
    void stereoBoxPairsWithPartner();
    void nameGoesOutOnlyAfterAnEdit_data();
    void nameGoesOutOnlyAfterAnEdit();
    void renamedSourceShowsInEverySourceList();
    void outputNameCaptionsItsMemberBox_data();
    void outputNameCaptionsItsMemberBox();
};

namespace {
// Drives a spin box, check box (0 clears, anything else ticks) or combo box
// (the value is the index) to each value in turn.
void drive(QWidget *control, const QVector<int> &values)
{
    // Qt emits no change signal when a control is set to what it already holds, so such a value
    // yields no command. QFAIL here marks the test as failed but returns only from drive, not from
    // the caller.
    for (int value : values) {
        if (auto *spinBox = qobject_cast<QSpinBox *>(control))
            spinBox->setValue(value);
        else if (auto *box = qobject_cast<QCheckBox *>(control))
            box->setChecked(value != 0);
        else if (auto *combo = qobject_cast<QComboBox *>(control))
            combo->setCurrentIndex(value);
        else
            QFAIL("no such kind of control");
    }
}

// Delivers the focus-out event straight to the field, so the window need not be shown or active
// for the editing to count as finished.
void leave(QLineEdit *field)
{
    // The reason matters: QLineEdit does not report the end of editing when focus goes to a popup
    // or another window.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &focusOut);
}

// Types over the whole text, as a user who selects the field and types.
void retype(QLineEdit *field, const QString &text)
{
    // The selection makes the first key replace the old text instead of adding to it.
    field->selectAll();
    // Clicking the keys of an empty string would do nothing and leave the old name in place, so
    // emptying needs a key that deletes the selection.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}
}

// An empty unitAction leaves the unit as the fixture starts it, for which the commands begin with
// U1; "action2" is triggered first and the same kind of control then has to address U2. An empty
// command list means the input must send nothing.
void tst_source_output_editors::controlSendsItsCommand_data()
{
    QTest::addColumn<QString>("unitAction");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QVector<int>>("values");
    QTest::addColumn<QStringList>("commands");

    QTest::newRow("source gain") << "" << "spinBoxInputGain_1" << QVector<int>{5} << QStringList{"[U1I1G5]"};
    // The highest source number and a negative gain in one row: both digits and the sign have to
    // reach the command.
    QTest::newRow("source gain, last source, bound")
        << "" << "spinBoxInputGain_20" << QVector<int>{-10} << QStringList{"[U1I20G-10]"};
    QTest::newRow("source gain on unit 2")
        << "action2" << "spinBoxInputGain_12" << QVector<int>{-7} << QStringList{"[U2I12G-7]"};
    // Two values give two commands in order. The first must differ from the starting state to send
    // anything, so the box starts unticked.
    QTest::newRow("source stereo on and off")
        << "" << "checkBoxInputStereo_19" << QVector<int>{1, 0} << QStringList{"[U1I19STEREO1]", "[U1I19STEREO0]"};
    QTest::newRow("output volume on unit 2")
        << "action2" << "spinBoxOutputVol_12" << QVector<int>{-25} << QStringList{"[U2O12V-25]"};
    QTest::newRow("output volume to zero") << "" << "spinBoxOutputVol_1" << QVector<int>{0} << QStringList{"[U1O1V0]"};
    // Output 1 starts at -40, so this sets the value it already has.
    QTest::newRow("output volume unchanged") << "" << "spinBoxOutputVol_1" << QVector<int>{-40} << QStringList{};
    QTest::newRow("output maximum volume")
        << "" << "spinBoxOutputMaxVol_2" << QVector<int>{-5} << QStringList{"[U1O2MV-5]"};
    // The minimum goes out as entered and alone: it is neither held down to the maximum nor
    // followed by a command that raises the maximum.
    QTest::newRow("power-on minimum above maximum")
        << "" << "spinBoxOutputPOVMin_16" << QVector<int>{0} << QStringList{"[U1O16MNTO0]"};
    QTest::newRow("power-on maximum")
        << "" << "spinBoxOutputPOVMax_3" << QVector<int>{-30} << QStringList{"[U1O3MXTO-30]"};
    QTest::newRow("bass lower bound") << "" << "spinBoxOutputBass_9" << QVector<int>{-15} << QStringList{"[U1O9BASS-15]"};
    QTest::newRow("treble upper bound")
        << "" << "spinBoxOutputTreb_10" << QVector<int>{15} << QStringList{"[U1O10TREB15]"};
    QTest::newRow("balance") << "" << "spinBoxOutputBal_2" << QVector<int>{-40} << QStringList{"[U1O2BAL-40]"};
    QTest::newRow("output stereo")
        << "" << "checkBoxOutput5Stereo" << QVector<int>{1, 0} << QStringList{"[U1O5STEREO1]", "[U1O5STEREO0]"};
    QTest::newRow("loudness") << "" << "checkBoxOutput3Loudness" << QVector<int>{1} << QStringList{"[U1O3LD1]"};
    // Zero comes first because this box starts ticked; ticking it first would change nothing and
    // send nothing.
    QTest::newRow("mute off and on")
        << "" << "checkBoxOutput1Mute" << QVector<int>{0, 1} << QStringList{"[U1O1M0]", "[U1O1M1]"};
    QTest::newRow("power off") << "" << "checkBoxOutput16Power" << QVector<int>{0} << QStringList{"[U1O16P0]"};
    // Combo indexes count from 0 and zones from 1, so index 0 sends Z1 and index 15 sends Z16.
    QTest::newRow("zone, first item") << "" << "comboBoxOutput4Zone" << QVector<int>{0} << QStringList{"[U1O4Z1]"};
    QTest::newRow("zone, last item") << "" << "comboBoxOutput1Zone" << QVector<int>{15} << QStringList{"[U1O1Z16]"};
    // Output 4 starts in zone 4, which is index 3, so picking it again is no change.
    QTest::newRow("zone, current item") << "" << "comboBoxOutput4Zone" << QVector<int>{3} << QStringList{};
    // Index -1 means no selection. Adding one to it as for a real item would give a zone 0, so
    // nothing may be sent.
    QTest::newRow("zone, no item") << "" << "comboBoxOutput4Zone" << QVector<int>{-1} << QStringList{};
    QTest::newRow("source, last item") << "" << "comboBoxOutputInput_7" << QVector<int>{19} << QStringList{"[U1O7I20]"};
    // Deselecting sends nothing, yet the pick after it must still send its own command.
    QTest::newRow("source, no item then first")
        << "" << "comboBoxOutputInput_7" << QVector<int>{-1, 0} << QStringList{"[U1O7I1]"};
}

void tst_source_output_editors::controlSendsItsCommand()
{
    QFETCH(QString, unitAction);
    QFETCH(QString, control);
    QFETCH(QVector<int>, values);
    QFETCH(QStringList, commands);
    window_fixture f;
    // Nothing clears the sent commands after this, so the rows for unit 2 also require that
    // switching units leaves none behind.
    if (!unitAction.isEmpty())
        f.control<QAction>(unitAction)->trigger();
    // Fetched as a plain QWidget because the kind varies by row; drive finds out which it is.
    auto *widget = f.control<QWidget>(control);
    QVERIFY(widget);
    drive(widget, values);
    QCOMPARE(f.sent(), commands);
}

namespace {
// How a row operates the pair. Rows store it as int, a type Qt Test tables take without
// registering the enum.
enum gain_input { SpinBoxValue, SpinBoxTyped, SliderValue, SliderDragged, SliderPageUp };
}

// The input is text so that the typed rows can spell keystrokes; the rows that set a value convert
// it with toInt, and the page step ignores it. The last column is the value both widgets must end
// on.
void tst_source_output_editors::gainSliderAndSpinBoxFollowEachOther_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<int>("shown");

    QTest::newRow("spin box step") << int(SpinBoxValue) << "4" << QStringList{"[U1I7G4]"} << 4;
    QTest::newRow("spin box at its value") << int(SpinBoxValue) << "0" << QStringList{} << 0;
    // The spin box takes a new value at each key: "1" makes it 1 and sends G1, then "0" makes it
    // 10 and sends G10.
    QTest::newRow("spin box typed, one command a keystroke")
        << int(SpinBoxTyped) << "10" << QStringList{"[U1I7G1]", "[U1I7G10]"} << 10;
    // A lone "-" is not yet a number, so the value does not change until the 7 follows and only
    // one command goes out.
    QTest::newRow("spin box typed negative") << int(SpinBoxTyped) << "-7" << QStringList{"[U1I7G-7]"} << -7;
    QTest::newRow("slider moved") << int(SliderValue) << "-5" << QStringList{"[U1I7G-5]"} << -5;
    QTest::newRow("slider dragged and released") << int(SliderDragged) << "6" << QStringList{"[U1I7G6]"} << 6;
    // The drag passes 3 but ends on 0, where it began, so the release changes no value.
    QTest::newRow("slider released at the spin box value") << int(SliderDragged) << "0" << QStringList{} << 0;
    // One page step from 0 lands on 5, which fixes the slider's page step at 5.
    QTest::newRow("slider page step") << int(SliderPageUp) << "" << QStringList{"[U1I7G5]"} << 5;
}

void tst_source_output_editors::gainSliderAndSpinBoxFollowEachOther()
{
    QFETCH(int, input);
    QFETCH(QString, text);
    QFETCH(QStringList, commands);
    QFETCH(int, shown);
    window_fixture f;
    auto *spinBox = f.control<QSpinBox>("spinBoxInputGain_7");
    auto *slider = f.control<QSlider>("horizontalSliderInputGain_7");
    QVERIFY(spinBox && slider);

    switch (input) {
    case SpinBoxValue:
        spinBox->setValue(text.toInt());
        break;
    case SpinBoxTyped:
        // Without the selection the keys would join the 0 already shown instead of replacing it.
        spinBox->selectAll();
        QTest::keyClicks(spinBox, text);
        break;
    case SliderValue:
        slider->setValue(text.toInt());
        break;
    case SliderDragged:
        // The slider does not track: positions passed while held send nothing.
        slider->setSliderDown(true);
        // A position on the way, different from the final one, so that a slider which did track
        // would send G3 and fail the check below.
        slider->setSliderPosition(3);
        slider->setSliderPosition(text.toInt());
        QVERIFY(f.sent().isEmpty());
        // Letting go turns the held position into the value, and only then does the change signal
        // fire.
        slider->setSliderDown(false);
        break;
    case SliderPageUp:
        QTest::keyClick(slider, Qt::Key_PageUp);
        break;
    }

    // One command although two widgets changed: the widget that follows must not send the gain a
    // second time.
    QCOMPARE(f.sent(), commands);
    QCOMPARE(spinBox->value(), shown);
    QCOMPARE(slider->value(), shown);
    // A signal block left on would not show in the values above, but the next edit of that widget
    // would be silent.
    QVERIFY(!slider->signalsBlocked());
    QVERIFY(!spinBox->signalsBlocked());
}

// The partner is the next number up: source 3 takes 4, output 5 takes 6. Ticking must disable the
// first list and enable the second, clearing must do the reverse, and the third list stays enabled
// throughout.
void tst_source_output_editors::stereoBoxPairsWithPartner_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("cleared");
    QTest::addColumn<QStringList>("offWhileTicked");
    QTest::addColumn<QStringList>("onWhileTicked");
    QTest::addColumn<QStringList>("untouched");

    // The gain of source 5 is listed as untouched to show that the pairing stops at source 4.
    QTest::newRow("source 3") << "checkBoxInputStereo_3" << "[U1I3STEREO1]" << "[U1I3STEREO0]"
                              << QStringList{"lineEditInput4Name", "horizontalSliderInputGain_4", "spinBoxInputGain_4"}
                              << QStringList{}
                              << QStringList{"lineEditInput3Name", "spinBoxInputGain_3", "spinBoxInputGain_5"};
    // The two balance boxes work the other way round: they are enabled only while the pair is
    // ticked. Volume 7 stands for the output just past the pair.
    QTest::newRow("output 5")
        << "checkBoxOutput5Stereo" << "[U1O5STEREO1]" << "[U1O5STEREO0]"
        << QStringList{"lineEditOutput6Name", "comboBoxOutput6Zone", "comboBoxOutputInput_6", "spinBoxOutputVol_6",
                       "spinBoxOutputMaxVol_6", "spinBoxOutputPOVMin_6", "spinBoxOutputPOVMax_6",
                       "spinBoxOutputBass_6", "spinBoxOutputTreb_6", "checkBoxOutput6Loudness",
                       "checkBoxOutput6Mute", "checkBoxOutput6Power"}
        << QStringList{"spinBoxOutputBal_5", "spinBoxOutputBal_6"}
        << QStringList{"lineEditOutput5Name", "spinBoxOutputVol_5", "checkBoxOutput5Mute", "spinBoxOutputVol_7"};
}

void tst_source_output_editors::stereoBoxPairsWithPartner()
{
    QFETCH(QString, box);
    QFETCH(QString, ticked);
    QFETCH(QString, cleared);
    QFETCH(QStringList, offWhileTicked);
    QFETCH(QStringList, onWhileTicked);
    QFETCH(QStringList, untouched);
    window_fixture f;
    // The enabled states below are expected after this action. It must leave no command behind,
    // since the first comparison allows only the one for the ticked box.
    f.control<QAction>("actionAdvanced")->trigger();
    auto *stereo = f.control<QCheckBox>(box);
    QVERIFY(stereo);
    // A failed check leaves only this lambda, not the test, so the message names the widget at
    // fault.
    auto expectEnabled = [&](const QStringList &names, bool enabled) {
        for (const QString &name : names) {
            auto *widget = f.control<QWidget>(name);
            QVERIFY2(widget && widget->isEnabled() == enabled, qPrintable(name));
        }
    };

    stereo->setChecked(true);
    QCOMPARE(f.sent(), QStringList{ticked});
    expectEnabled(offWhileTicked, false);
    expectEnabled(onWhileTicked, true);
    expectEnabled(untouched, true);

    // Without this the second comparison would still find the command for the tick.
    f.clearSent();
    stereo->setChecked(false);
    QCOMPARE(f.sent(), QStringList{cleared});
    // Clearing has to restore all that ticking changed, not just send its command.
    expectEnabled(offWhileTicked, true);
    expectEnabled(onWhileTicked, false);
    expectEnabled(untouched, true);
}

// Steps: "retype:<text>", "insert:<text>" (a paste at the cursor), "enter",
// "leave", "reply:<text>" (a name reply from the unit).
void tst_source_output_editors::nameGoesOutOnlyAfterAnEdit_data()
{
    // The letters, such as "I5", serve twice: as the address within the command and, through their
    // number, as the row in the model. The names sent are those expected inside the commands,
    // while the kept text is what the field and the model hold at the end.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("namesSent");
    QTest::addColumn<QString>("kept");

    // One entry for each kind of name, with the text its field holds before any edit.
    const struct {
        const char *family;
        const char *field;
        const char *letters;
        const char *startText;
    } families[] = {
        {"source", "lineEditInput5Name", "I5", "Source 5"},
        {"output", "lineEditOutput3Name", "O3", "Out 3"},
    };
    // The same cases run for both fields. Being edited is what counts, not being different: a name
    // typed and then restored is still sent. Once sent, a second Enter or leaving the field sends
    // nothing more, and a reply that changes the name does not count as an edit. For the text
    // a"[b]" the command carries ab, while the field keeps every character.
    for (const auto &family : families) {
        // Returns a pointer because a deduced return type would drop the reference from addRow,
        // and the row object cannot be copied. Each use then streams in the remaining three
        // columns.
        auto row = [&](const char *name) {
            return &(QTest::addRow("%s: %s", family.family, name) << QString(family.field) << QString(family.letters));
        };
        *row("left untouched") << QStringList{"leave"} << QStringList{} << family.startText;
        *row("Enter untouched") << QStringList{"enter"} << QStringList{} << family.startText;
        *row("typed, Enter, Enter, left") << QStringList{"retype:Patio", "enter", "enter", "leave"}
                                          << QStringList{"Patio"} << "Patio";
        *row("typed and left") << QStringList{"retype:Patio", "leave"} << QStringList{"Patio"} << "Patio";
        *row("typed, restored, left") << QStringList{"retype:Patio", QString("retype:") + family.startText, "leave"}
                                      << QStringList{family.startText} << family.startText;
        *row("emptied") << QStringList{"retype:", "leave"} << QStringList{""} << "";
        *row("set by a reply") << QStringList{"reply:Patio", "leave"} << QStringList{} << "Patio";
        *row("typed after a reply") << QStringList{"reply:Patio", "retype:Deck", "enter"} << QStringList{"Deck"}
                                    << "Deck";
        *row("not ASCII") << QStringList{"retype:K", QString::fromUtf8("insert:üche"), "enter"}
                          << QStringList{QString::fromUtf8("Küche")} << QString::fromUtf8("Küche");
        *row("quotes and brackets left out") << QStringList{"retype:a\"[b]\"", "enter"} << QStringList{"ab"}
                                             << "a\"[b]\"";
        *row("control characters left out") << QStringList{"retype:Bar", "insert:\tGrill\x1f", "enter"}
                                            << QStringList{"BarGrill"} << "Bar\tGrill\x1f";
    }
}

void tst_source_output_editors::nameGoesOutOnlyAfterAnEdit()
{
    QFETCH(QString, field);
    QFETCH(QString, letters);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, namesSent);
    QFETCH(QString, kept);
    window_fixture f;
    auto *edit = f.control<QLineEdit>(field);
    QVERIFY(edit);
    // Source names and output names live in two models; the first letter picks the one to check.
    QStringListModel &model = letters.startsWith('I') ? f.probe().sourceModel() : f.probe().filterOutputModel();
    // Model rows count from 0, so "I5" is row 4.
    const int row = letters.mid(1).toInt() - 1;

    // Steps run in order on one field. An insert lands at the cursor, which is at the end after
    // typing, so "K" and then "üche" make "Küche". A reply is handed to the parser without the
    // brackets that commands have, for example U1I5N"Patio".
    for (const QString &step : steps) {
        // Takes everything after the first colon. For "retype:" that is empty, which empties the
        // field, and steps without a colon ignore it.
        const QString argument = step.section(':', 1);
        if (step.startsWith("retype:"))
            retype(edit, argument);
        else if (step.startsWith("insert:"))
            edit->insert(argument);
        else if (step == "enter")
            QTest::keyClick(edit, Qt::Key_Return);
        else if (step == "leave")
            leave(edit);
        else if (step.startsWith("reply:"))
            f.probe().parseReply(("U1" + letters + "N\"" + argument + "\"").toUtf8());
        else
            QFAIL(qPrintable("unknown step " + step));
    }

    // For letters O3 and the name Patio this builds [U1O3N"Patio"]; no names gives an empty list,
    // so nothing may have been sent.
    QStringList commands;
    for (const QString &name : namesSent)
        commands << "[U1" + letters + "N\"" + name + "\"]";
    QCOMPARE(f.sent(), commands);
    // Field and model keep the text just as typed, even where the command leaves characters out.
    QCOMPARE(edit->text(), kept);
    QCOMPARE(model.index(row).data().toString(), kept);
}

void tst_source_output_editors::renamedSourceShowsInEverySourceList()
{
    window_fixture f;
    QVector<QComboBox *> combos;
    // Three combos for each of 16 numbers and ten override combos make 58 lists to check.
    for (int n = 1; n <= 16; ++n)
        for (const char *name : {"comboBoxOutputInput_%1", "comboBoxZoneInput_%1", "comboBoxSceneInput_%1"})
            combos << f.control<QComboBox>(QString(name).arg(n));
    for (int k = 1; k <= 10; ++k)
        combos << f.control<QComboBox>(QString("comboBoxOverrideInput_%1").arg(k));
    // Has to come before the loops below, which use every pointer.
    QVERIFY(!combos.contains(nullptr));
    // A few combos show source 5 itself, so its new name shows as their current text.
    f.control<QComboBox>("comboBoxSceneInput_2")->setCurrentIndex(4);
    f.control<QComboBox>("comboBoxOverrideInput_3")->setCurrentIndex(4);
    auto *sourceList = f.control<QListView>("listViewControlSource");
    sourceList->setCurrentIndex(sourceList->model()->index(4, 0));
    // Remembers each selection, because a rename done by refilling the lists would reset it.
    QVector<int> indexes;
    for (QComboBox *combo : combos)
        indexes << combo->currentIndex();
    // The selections made above may have sent commands of their own; only the rename is to be
    // compared.
    f.clearSent();

    auto *field = f.control<QLineEdit>("lineEditInput5Name");
    retype(field, "Tuner");
    QTest::keyClick(field, Qt::Key_Return);

    QCOMPARE(f.sent(), QStringList{"[U1I5N\"Tuner\"]"});
    for (int i = 0; i < combos.size(); ++i) {
        QComboBox *combo = combos[i];
        // Still 20 items with the new name at index 4, so the item was renamed in place and none
        // was added.
        QVERIFY2(combo->count() == 20 && combo->itemText(4) == "Tuner", qPrintable(combo->objectName()));
        QVERIFY2(combo->currentIndex() == indexes[i], qPrintable(combo->objectName()));
        // The neighbours on both sides guard against writing to the wrong row.
        QVERIFY2(combo->itemText(3) == "Source 4" && combo->itemText(5) == "Source 6", qPrintable(combo->objectName()));
    }
    // The first two are not set in this test: they show source 5 from the start. The other two
    // were set to it above.
    for (const char *showsSource5 : {"comboBoxOutputInput_5", "comboBoxZoneInput_5", "comboBoxSceneInput_2",
                                     "comboBoxOverrideInput_3"})
        QCOMPARE(f.control<QComboBox>(showsSource5)->currentText(), QStringLiteral("Tuner"));
    QCOMPARE(sourceList->currentIndex().row(), 4);
    QCOMPARE(sourceList->currentIndex().data().toString(), QStringLiteral("Tuner"));
    // The edit mark of source 5 must be down once Enter has sent the name; otherwise leaving the
    // field could send it again.
    QVERIFY(!f.probe().inputNameEdited()[4]);
}

// The caption is the text as the check box stores it, with any "&" doubled, not as it looks on
// screen.
void tst_source_output_editors::outputNameCaptionsItsMemberBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    QTest::newRow("plain") << "Patio" << "Patio";
    // A bare "&" in a caption is a mnemonic marker and would vanish.
    QTest::newRow("ampersand") << "Bar & Grill" << "Bar && Grill";
    // An emptied name gives an empty caption; the box does not fall back to its default text.
    QTest::newRow("empty") << "" << "";
}

void tst_source_output_editors::outputNameCaptionsItsMemberBox()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    window_fixture f;
    auto *field = f.control<QLineEdit>("lineEditOutput3Name");
    auto *memberBox = f.control<QCheckBox>("checkBoxGroupOutput3");
    auto *outputList = f.control<QListView>("listViewDSPOutput");
    retype(field, name);
    leave(field);

    // The command carries the name as typed: "Bar & Grill" keeps its single "&" here and is
    // doubled only in the caption.
    QCOMPARE(f.sent(), QStringList{"[U1O3N\"" + name + "\"]"});
    QCOMPARE(memberBox->text(), caption);
    // Changing the caption must not tick the box.
    QVERIFY(!memberBox->isChecked());
    // Output 4 still has its starting caption, so only the box of the renamed output was touched.
    QCOMPARE(f.control<QCheckBox>("checkBoxGroupOutput4")->text(), QStringLiteral("Output 4"));
    QCOMPARE(f.probe().filterOutputModel().index(2).data().toString(), name);
    // The selection stays on the first output although the third was renamed.
    QCOMPARE(outputList->currentIndex().row(), 0);
    QCOMPARE(field->text(), name);
}

// Provides main with an application object. The moc output is included after it because the test
// class is defined in this source file and not in a header.
QTEST_MAIN(tst_source_output_editors)
#include "tst_source_output_editors.moc"
