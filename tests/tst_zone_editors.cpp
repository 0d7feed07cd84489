/*
 * Changes zone controls, looked up by object name, the way a user would and compares the exact
 * list of commands the window has sent. Table-driven tests pair an action, stored as a callable,
 * with the one command it should produce. The rows of commands() run in a shared window, so values
 * left by one row are the starting state of the next; the other tests build a fresh window each
 * time. Zones and sources count from 1 in object names and commands but from 0 in list rows, combo
 * box indexes and the edited flags, so row 2 is zone 3.
 */
#include <QAction>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include "support/window_fixture.h"

// The Zone Setup page sends each change at once; the Zone Control page drives
// the Zone Setup controls of its selected zone.
class tst_zone_editors : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in declaration order, with initTestCase() before the tests,
    // and calls a slot ending in _data to fill the table of the test it is named after.
    void initTestCase();
    void commands_data();
    void commands();
    void commandsCarryTheActiveUnit();
    void sameValueOrNoItemSendsNothing();
    void keyboardTrackingSendsEachValidValue();
    void nameEdits_data();
    void nameEdits();
    void renamedZoneShowsEverywhere();
    void nameIsSentOnlyAfterAnEdit();
    void remoteLoadsTheSelectedZoneBlocked();
    void remoteSendsThroughTheZoneHandlers_data();
    void remoteSendsThroughTheZoneHandlers();

private:
    // Used by commands() alone. It is built in initTestCase() because widgets need the application
    // object, and it is released with the test object.
    std::unique_ptr<window_fixture> shared;
};

using change = std::function<void(window_fixture &)>;
// Lets a test table hold a callable in a column, so that QFETCH can read it back by type.
Q_DECLARE_METATYPE(change)

template <class Control, class Value>
change set(const QString &name, Value value)
{
    // The name and value are captured by copy because the callable runs long after the table row
    // was built.
    return [=](window_fixture &f) {
        auto *control = f.control<Control>(name);
        // On failure this returns from the callable only, not from the test that called it; it
        // keeps a misspelt name from leading to a null dereference below.
        QVERIFY2(control, qPrintable(name));
        // Resolved at compile time, so each control type is compiled only with the setter it has.
        // Anything other than a check box or combo box needs setValue(), as spin boxes and sliders
        // do.
        if constexpr (std::is_same_v<Control, QCheckBox>)
            control->setChecked(value);
        else if constexpr (std::is_same_v<Control, QComboBox>)
            control->setCurrentIndex(value);
        else
            control->setValue(value);
    };
}

void tst_zone_editors::initTestCase()
{
    // Rows that only change a value and read the command share one window.
    shared = std::make_unique<window_fixture>();
}

void tst_zone_editors::commands_data()
{
    QTest::addColumn<change>("action");
    QTest::addColumn<QString>("command");

    QTest::newRow("volume") << set<QSpinBox>("spinBoxZoneVol_3", -20) << "[U1Z3V-20]";
    QTest::newRow("volume 0") << set<QSpinBox>("spinBoxZoneVol_4", 0) << "[U1Z4V0]";
    QTest::newRow("maximum volume") << set<QSpinBox>("spinBoxZoneMaxVol_16", -10) << "[U1Z16MV-10]";
    QTest::newRow("power-on maximum") << set<QSpinBox>("spinBoxZonePOVMax_5", -5) << "[U1Z5MXTO-5]";
    // Relies on the row above having left the maximum at -5: -2 is higher, yet it goes out
    // unchanged instead of being limited to the maximum.
    QTest::newRow("power-on minimum above maximum") << set<QSpinBox>("spinBoxZonePOVMin_5", -2) << "[U1Z5MNTO-2]";
    QTest::newRow("bass lower bound") << set<QSpinBox>("spinBoxZoneBass_7", -15) << "[U1Z7BASS-15]";
    QTest::newRow("treble") << set<QSpinBox>("spinBoxZoneTreb_10", 5) << "[U1Z10TREB5]";
    // The command carries index + 1, so index 19 becomes I20 and index 0 in the next row becomes
    // I1.
    QTest::newRow("last source") << set<QComboBox>("comboBoxZoneInput_4", 19) << "[U1Z4I20]";
    QTest::newRow("first source") << set<QComboBox>("comboBoxZoneInput_12", 0) << "[U1Z12I1]";
    // Has to come before "mute on": a new window starts with the zone muted, so checking the box
    // first would change nothing and send nothing.
    QTest::newRow("mute off") << set<QCheckBox>("checkBoxZone1Mute", false) << "[U1Z1M0]";
    QTest::newRow("mute on") << set<QCheckBox>("checkBoxZone1Mute", true) << "[U1Z1M1]";
    QTest::newRow("loudness on") << set<QCheckBox>("checkBoxZone1Loudness", true) << "[U1Z1LD1]";
}

void tst_zone_editors::commands()
{
    QFETCH(change, action);
    QFETCH(QString, command);
    // Clears only the record of commands; the control values from earlier rows stay in place.
    shared->clearSent();
    action(*shared);
    QCOMPARE(shared->sent(), QStringList{command});
}

void tst_zone_editors::commandsCarryTheActiveUnit()
{
    window_fixture f;
    f.control<QAction>("action2")->trigger();
    // Switching units sends nothing by itself; it only changes the U number of later commands,
    // here to 2 and then to 4.
    QVERIFY(f.sent().isEmpty());
    f.control<QSpinBox>("spinBoxZoneMaxVol_16")->setValue(-10);
    f.control<QAction>("action4")->trigger();
    f.control<QCheckBox>("checkBoxZone2Mute")->setChecked(false);
    QCOMPARE(f.sent(), QStringList({"[U2Z16MV-10]", "[U4Z2M0]"}));
}

// A combo box left without an item (index -1) names no source: sending
// index + 1 = 0 would be an invalid command.
void tst_zone_editors::sameValueOrNoItemSendsNothing()
{
    window_fixture f;
    // -40, index 0 and checked are what a new window already shows, and Qt emits no change signal
    // when a setter repeats the current value.
    f.control<QSpinBox>("spinBoxZoneVol_1")->setValue(-40);
    f.control<QComboBox>("comboBoxZoneInput_1")->setCurrentIndex(0);
    f.control<QCheckBox>("checkBoxZone1Mute")->setChecked(true);
    f.control<QComboBox>("comboBoxZoneInput_2")->setCurrentIndex(-1);
    // Confirms that the index really changed, so the empty list below shows that the change was
    // dropped, not that it never happened.
    QCOMPARE(f.control<QComboBox>("comboBoxZoneInput_2")->currentIndex(), -1);
    QVERIFY(f.sent().isEmpty());
}

// Typing "-10" over the selected volume goes through "-" (not a value), -1
// and -10: each valid value goes out at once.
void tst_zone_editors::keyboardTrackingSendsEachValidValue()
{
    window_fixture f;
    auto *volume = f.control<QSpinBox>("spinBoxZoneVol_6");
    volume->selectAll();
    QTest::keyClicks(volume, QStringLiteral("-10"));
    QCOMPARE(f.sent(), QStringList({"[U1Z6V-1]", "[U1Z6V-10]"}));
}

void tst_zone_editors::nameEdits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("command");

    QTest::newRow("plain") << "Kitchen" << QByteArray("[U1Z2N\"Kitchen\"]");
    QTest::newRow("empty") << "" << QByteArray("[U1Z2N\"\"]");
    QTest::newRow("quotes and brackets left out") << "a\"b[c]d" << QByteArray("[U1Z2N\"abcd\"]");
    QTest::newRow("control characters left out") << QString("Bar\nTwo\tX\x7f") << QByteArray("[U1Z2N\"BarTwoX\"]");
    // The literal is split because a hex escape takes in every hex digit after it, and the "c" of
    // "che" would be read as part of \xbc.
    QTest::newRow("UTF-8") << QString::fromUtf8("Küche") << QByteArray("[U1Z2N\"K\xc3\xbc" "che\"]");
}

// The field and the zone list keep the text as typed; only the command
// leaves out what would break its frame or a saved line.
void tst_zone_editors::nameEdits()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, command);
    window_fixture f;
    auto *field = f.control<QLineEdit>("lineEditZone2Name");
    field->selectAll();
    // Empties the field with a real key press, which counts as an edit. The "empty" row depends on
    // this, as it skips the paste and still expects a command.
    QTest::keyClick(field, Qt::Key_Backspace);
    // Pasted, as a user would bring in a line break.
    QGuiApplication::clipboard()->setText(typed);
    if (!typed.isEmpty())
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(f.sent(), QStringList{QString::fromUtf8(command)});
    QCOMPARE(field->text(), typed);
    QCOMPARE(f.probe().zoneModel().index(1).data().toString(), typed);
    // Return clears the edited flag once the name is sent; index 1 belongs to zone 2.
    QCOMPARE(f.probe().zoneNameEdited()[1], false);
}

void tst_zone_editors::renamedZoneShowsEverywhere()
{
    window_fixture f;
    auto *field = f.control<QLineEdit>("lineEditZone2Name");
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Kitchen"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(f.sent(), QStringList{"[U1Z2N\"Kitchen\"]"});

    for (int n = 1; n <= 16; ++n) {
        auto *zone = f.control<QComboBox>(QString("comboBoxOutput%1Zone").arg(n));
        QCOMPARE(zone->itemText(1), QStringLiteral("Kitchen"));
        // Output n still points at zone n, for example output 5 at index 4, so the rename changed
        // the item text without moving the selection.
        QCOMPARE(zone->currentIndex(), n - 1);
    }
    for (const char *list : {"listViewGroupZone", "listViewControlZone"}) {
        auto *view = f.control<QListView>(list);
        QCOMPARE(view->model()->index(1, 0).data().toString(), QStringLiteral("Kitchen"));
        QCOMPARE(view->currentIndex().row(), 0);
    }
    // No edit was made since the last send, so a second confirmation adds no command.
    QTest::keyClick(field, Qt::Key_Enter);
    QCOMPARE(f.sent().size(), 1);
}

void tst_zone_editors::nameIsSentOnlyAfterAnEdit()
{
    window_fixture f;
    auto *field = f.control<QLineEdit>("lineEditZone3Name");
    QTest::keyClick(field, Qt::Key_Return);
    // A name arriving from the device fills the field without counting as an edit, so the Return
    // that follows sends nothing.
    f.probe().parseReply("U1Z3N\"Patio\"");
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(f.sent().isEmpty());

    QTest::keyClick(field, Qt::Key_Backspace);
    QVERIFY(f.probe().zoneNameEdited()[2]);
    // Backspace leaves "Pati" and this restores "Patio", the name the device reported. It is still
    // sent, because the edited flag decides and not a comparison of the text.
    QTest::keyClicks(field, QStringLiteral("o"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(f.sent(), QStringList{"[U1Z3N\"Patio\"]"});
}

void tst_zone_editors::remoteLoadsTheSelectedZoneBlocked()
{
    window_fixture f;
    f.probe().parseReply("U1Z3V-25");
    f.probe().parseReply("U1Z3BASS4");
    f.probe().parseReply("U1Z3TREB-2");
    f.probe().parseReply("U1Z3I7");
    f.probe().parseReply("U1Z3M0");
    f.probe().parseReply("U1Z3LD1");
    auto *zones = f.control<QListView>("listViewControlZone");
    // The replies came in while row 0 was selected, so selecting row 2 is what loads zone 3 into
    // the remote.
    zones->setCurrentIndex(zones->model()->index(2, 0));

    QCOMPARE(f.control<QSlider>("verticalSliderControlVol")->value(), -25);
    QCOMPARE(f.control<QSlider>("verticalSliderControlBass")->value(), 4);
    QCOMPARE(f.control<QSlider>("verticalSliderControlTreble")->value(), -2);
    QCOMPARE(f.control<QLabel>("labelControlVol")->text(), QStringLiteral("-25"));
    QCOMPARE(f.control<QLabel>("labelControlBass")->text(), QStringLiteral("4"));
    QCOMPARE(f.control<QLabel>("labelControlTreble")->text(), QStringLiteral("-2"));
    // Source 7 in the reply is row 6 of the list.
    QCOMPARE(f.control<QListView>("listViewControlSource")->currentIndex().row(), 6);
    QCOMPARE(f.control<QCheckBox>("checkBoxControlMute")->isChecked(), false);
    QCOMPARE(f.control<QCheckBox>("checkBoxControlLoudness")->isChecked(), true);
    // Loading six values into the remote must not echo them back as commands.
    QVERIFY(f.sent().isEmpty());

    // A change on the Zone Setup page does not reach the remote.
    f.control<QSpinBox>("spinBoxZoneVol_3")->setValue(-5);
    QCOMPARE(f.control<QSlider>("verticalSliderControlVol")->value(), -25);
}

void tst_zone_editors::remoteSendsThroughTheZoneHandlers_data()
{
    QTest::addColumn<int>("zoneRow");
    QTest::addColumn<change>("action");
    QTest::addColumn<QString>("command");

    QTest::newRow("volume") << 2 << set<QSlider>("verticalSliderControlVol", -30) << "[U1Z3V-30]";
    QTest::newRow("bass") << 0 << set<QSlider>("verticalSliderControlBass", 15) << "[U1Z1BASS15]";
    QTest::newRow("treble") << 15 << set<QSlider>("verticalSliderControlTreble", -15) << "[U1Z16TREB-15]";
    QTest::newRow("mute off") << 4 << set<QCheckBox>("checkBoxControlMute", false) << "[U1Z5M0]";
    QTest::newRow("loudness on") << 4 << set<QCheckBox>("checkBoxControlLoudness", true) << "[U1Z5LD1]";
    QTest::newRow("source") << 1
                            << change([](window_fixture &f) {
                                   auto *sources = f.control<QListView>("listViewControlSource");
                                   sources->setCurrentIndex(sources->model()->index(4, 0));
                               })
                            << "[U1Z2I5]";
}

// Each change sends once, from the zone's own handler; repeating it sends
// nothing because the zone control already holds the value.
void tst_zone_editors::remoteSendsThroughTheZoneHandlers()
{
    QFETCH(int, zoneRow);
    QFETCH(change, action);
    QFETCH(QString, command);
    window_fixture f;
    auto *zones = f.control<QListView>("listViewControlZone");
    zones->setCurrentIndex(zones->model()->index(zoneRow, 0));
    // Makes sure the command checked next comes from the action and not from selecting the zone.
    QVERIFY(f.sent().isEmpty());
    action(f);
    QCOMPARE(f.sent(), QStringList{command});
    // Selecting the current row again would be no change, so the selection goes to another row and
    // back to make the remote load the zone anew. Row 0 uses row 1 for this; the others use row 0.
    zones->setCurrentIndex(zones->model()->index(zoneRow == 0 ? 1 : 0, 0));
    zones->setCurrentIndex(zones->model()->index(zoneRow, 0));
    action(f);
    // The record was not cleared, so a list that still holds one command shows that neither the
    // reselection nor the repeated action sent anything.
    QCOMPARE(f.sent(), QStringList{command});
}

// Creates the application object that widgets need, then runs the tests. The moc output is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_zone_editors)
#include "tst_zone_editors.moc"
