/*
 * Drives the fixture's window as a user would and checks the commands sent together with the
 * difference between two text snapshots of its controls and tables. In the snapshot tests,
 * selections and setup replies bring the window into a known state, one action follows, and
 * compareChanges matches the complete difference, so a side effect in an unrelated control fails
 * too. The rename tests work on the list models and the in-place editor instead. Numbers in
 * commands and control names start at 1, while list rows, combo indexes and table indexes start at
 * 0.
 */
#include <QPushButton>
#include <QtTest>

#include "support/reply_state.h"

// The Scenes, Overrides and Groups pages: each list selection loads the
// shared row controls without sending, each user change sends its command
// and keeps the member table, and the scene and group names go out when a
// list row is renamed.
class tst_scene_override_group_editors : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot once per row that its _data partner adds, and QFETCH finds columns by
    // name and type, so a column and its fetch have to change together.
    void userChanges_data();
    void userChanges();
    void selectionLoadsRows_data();
    void selectionLoadsRows();
    void reEmittedMemberRowKeepsMuteAndPower();
    void renamedRows_data();
    void renamedRows();
    void inPlaceNamesTakeSixteenCharacters_data();
    void inPlaceNamesTakeSixteenCharacters();
};

static QString enabled(const QString &name, bool on)
{
    return name + ".enabled = " + (on ? "true" : "false");
}

// The controls of a scene row that follow the bypass box; the box itself is left out because it
// stays enabled. n is the output number, from 1.
static QStringList sceneRowEnabled(int n, bool on)
{
    QStringList lines;
    for (const char *name : {"comboBoxSceneInput_%1", "spinBoxSceneVol_%1", "horizontalSliderSceneVol_%1",
                             "checkBoxSceneMute_%1", "checkBoxScenePower_%1"})
        lines << enabled(QString(name).arg(n), on);
    return lines;
}

// Source and priority are not part of this row, so they keep their state when an output is
// ignored.
static QStringList overrideRowEnabled(int n, bool on)
{
    return {enabled(QString("spinBoxOverrideVol_%1").arg(n), on),
            enabled(QString("horizontalSliderOverrideVol_%1").arg(n), on)};
}

// Changes a control as the user's click, pick or step does.
static void change(window_fixture &f, const QString &name, int value)
{
    // A check that fails in this helper returns from the helper alone; the calling test goes on to
    // its own comparisons.
    QWidget *widget = f.control<QWidget>(name);
    QVERIFY2(widget, qPrintable(name));
    // The setters signal a change just when the value differs, so a data row has to pick a value
    // other than the one its setup leaves. A push button takes no value, which is why the zone
    // rows pass 0.
    if (auto *box = qobject_cast<QCheckBox *>(widget))
        box->setChecked(value != 0);
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        combo->setCurrentIndex(value);
    else if (auto *slider = qobject_cast<QAbstractSlider *>(widget))
        slider->setValue(value);
    else if (auto *spinBox = qobject_cast<QSpinBox *>(widget))
        spinBox->setValue(value);
    else if (auto *button = qobject_cast<QPushButton *>(widget))
        button->click();
    else
        QFAIL(qPrintable(name));
}

static void compareChanges(const QStringList &before, const QStringList &after, QStringList expected)
{
    // Sorting lets data rows list their lines in the order that reads best; reply_state::changes
    // has to return its lines sorted for the two to match.
    expected.sort();
    const QStringList actual = reply_state::changes(before, after);
    QVERIFY2(actual == expected, qPrintable("\n   changed:  " + actual.join("\n             ")
                                            + "\n   expected: " + expected.join("\n             ")));
}

void tst_scene_override_group_editors::userChanges_data()
{
    // selections maps a list's name to the row picked, and value is a check state, an index or a
    // level depending on the control.
    QTest::addColumn<QVariantMap>("selections");
    QTest::addColumn<QByteArrayList>("setup");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("changed");

    const QVariantMap scene2{{"listViewScene", 1}};
    // Output 3 joins scene 2 with source 5 at -25, which is stored in sceneTable[1][2] as input 4
    // and volume -25.
    const QByteArrayList member3{"[U1SP2O3I5V-25A]"};
    // I0 in a command stands for no source and is stored as input -1.
    const QByteArrayList noSource3{"[U1SP2O3I0V-25A]"};
    const QByteArrayList mutedOffMember3{"[U1SP2O3I5V-25A]", "[U1SP2O3M1]", "[U1SP2O3P0]"};
    // The closing R takes the output out but leaves its entry muted and off. Clearing the bypass
    // box sends M0 and P1 ahead of the add, and the entry ends at mute 0 and power 1 with its
    // source and volume kept.
    QTest::newRow("scene join resets mute and power first")
        << scene2 << (mutedOffMember3 + QByteArrayList{"[U1SP2O3R]"}) << "checkBoxSceneBypass_3" << 0
        << QStringList{"[U1SP2O3M0]", "[U1SP2O3P1]", "[U1SP2O3I5V-25A]"}
        << QStringList{"sceneTable[1][2] = bypass 0, input 4, volume -25, mute 0, power 1",
                       "checkBoxSceneBypass_3.checked = false", "checkBoxSceneMute_3.checked = false",
                       "checkBoxScenePower_3.checked = true"}
               + sceneRowEnabled(3, true);
    // There is no setup, so the entry has its defaults: input 0, volume -40, unmuted, powered.
    // With nothing to reset, M0 and P1 are not sent.
    QTest::newRow("scene join of an unmuted powered output sends the add alone")
        << QVariantMap{{"listViewScene", 9}} << QByteArrayList{} << "checkBoxSceneBypass_16" << 0
        << QStringList{"[U1SP10O16I1V-40A]"}
        << QStringList{"sceneTable[9][15] = bypass 0, input 0, volume -40, mute 0, power 1",
                       "checkBoxSceneBypass_16.checked = false"}
               + sceneRowEnabled(16, true);
    // Leaving flips just the bypass flag; source, volume, mute and power stay stored while the
    // row's controls are disabled.
    QTest::newRow("scene leave keeps the entry")
        << scene2 << mutedOffMember3 << "checkBoxSceneBypass_3" << 1 << QStringList{"[U1SP2O3R]"}
        << QStringList{"sceneTable[1][2] = bypass 1, input 4, volume -25, mute 1, power 0",
                       "checkBoxSceneBypass_3.checked = true"}
               + sceneRowEnabled(3, false);
    QTest::newRow("scene mute") << scene2 << member3 << "checkBoxSceneMute_3" << 1 << QStringList{"[U1SP2O3M1]"}
                                << QStringList{"sceneTable[1][2] = bypass 0, input 4, volume -25, mute 1, power 1",
                                               "checkBoxSceneMute_3.checked = true"};
    // Power stays 0 here, unlike in a join, where both flags are reset.
    QTest::newRow("scene unmute") << scene2 << mutedOffMember3 << "checkBoxSceneMute_3" << 0
                                  << QStringList{"[U1SP2O3M0]"}
                                  << QStringList{"sceneTable[1][2] = bypass 0, input 4, volume -25, mute 0, power 0",
                                                 "checkBoxSceneMute_3.checked = false"};
    QTest::newRow("scene power off") << scene2 << member3 << "checkBoxScenePower_3" << 0 << QStringList{"[U1SP2O3P0]"}
                                     << QStringList{"sceneTable[1][2] = bypass 0, input 4, volume -25, mute 0, power 0",
                                                    "checkBoxScenePower_3.checked = false"};
    // An add carries source and volume together: index 6 becomes I7, and the -25 comes from the
    // entry.
    QTest::newRow("scene source sends the add with the stored volume")
        << scene2 << member3 << "comboBoxSceneInput_3" << 6 << QStringList{"[U1SP2O3I7V-25A]"}
        << QStringList{"sceneTable[1][2] = bypass 0, input 6, volume -25, mute 0, power 1",
                       "comboBoxSceneInput_3.index = 6"};
    // The mirrored case: I5 comes from the stored input 4, and the slider must follow without
    // causing a second command.
    QTest::newRow("scene volume sends the add with the stored source, slider follows")
        << scene2 << member3 << "spinBoxSceneVol_3" << -12 << QStringList{"[U1SP2O3I5V-12A]"}
        << QStringList{"sceneTable[1][2] = bypass 0, input 4, volume -12, mute 0, power 1",
                       "spinBoxSceneVol_3.value = -12", "horizontalSliderSceneVol_3.value = -12"};
    QTest::newRow("scene slider sends once through its spin box")
        << scene2 << member3 << "horizontalSliderSceneVol_3" << -30 << QStringList{"[U1SP2O3I5V-30A]"}
        << QStringList{"sceneTable[1][2] = bypass 0, input 4, volume -30, mute 0, power 1",
                       "spinBoxSceneVol_3.value = -30", "horizontalSliderSceneVol_3.value = -30"};
    // Input -1 goes back out as I0. The source box is missing from the expected changes, so
    // joining must not pick a source by itself.
    QTest::newRow("scene join without a source adds it without one")
        << scene2 << (noSource3 + QByteArrayList{"[U1SP2O3R]"}) << "checkBoxSceneBypass_3" << 0
        << QStringList{"[U1SP2O3I0V-25A]"}
        << QStringList{"sceneTable[1][2] = bypass 0, input -1, volume -25, mute 0, power 1",
                       "checkBoxSceneBypass_3.checked = false"}
               + sceneRowEnabled(3, true);
    QTest::newRow("scene volume without a source adds it without one")
        << scene2 << noSource3 << "spinBoxSceneVol_3" << -12 << QStringList{"[U1SP2O3I0V-12A]"}
        << QStringList{"sceneTable[1][2] = bypass 0, input -1, volume -12, mute 0, power 1",
                       "spinBoxSceneVol_3.value = -12", "horizontalSliderSceneVol_3.value = -12"};
    QTest::newRow("scene source chosen for a member without one")
        << scene2 << noSource3 << "comboBoxSceneInput_3" << 1 << QStringList{"[U1SP2O3I2V-25A]"}
        << QStringList{"sceneTable[1][2] = bypass 0, input 1, volume -25, mute 0, power 1",
                       "comboBoxSceneInput_3.index = 1"};

    // The override list holds audio outputs first and flexports after them: row 9 is AO10, row 10
    // is FPO1, so row 11 is FPO2.
    const QVariantMap flexport2{{"listViewOverride", 11}};
    // An override entry starts out adjusting its output at -40; checking bypass sends R and keeps
    // that volume. Rows 9 and 10 cover both sides of the step from AO to FPO.
    QTest::newRow("last audio override ignores an output")
        << QVariantMap{{"listViewOverride", 9}} << QByteArrayList{} << "checkBoxOverrideBypass_1" << 1
        << QStringList{"[U1AO10O1R]"}
        << QStringList{"overrideTable[9][0] = bypass 1, volume -40", "checkBoxOverrideBypass_1.checked = true"}
               + overrideRowEnabled(1, false);
    QTest::newRow("first flexport override ignores an output")
        << QVariantMap{{"listViewOverride", 10}} << QByteArrayList{} << "checkBoxOverrideBypass_16" << 1
        << QStringList{"[U1FPO1O16R]"}
        << QStringList{"overrideTable[10][15] = bypass 1, volume -40", "checkBoxOverrideBypass_16.checked = true"}
               + overrideRowEnabled(16, false);
    // The volume of -22 survives the R that follows it in the setup, so the add goes out with -22
    // and not with the default of -40.
    QTest::newRow("flexport override adjusts at the stored volume")
        << flexport2 << QByteArrayList{"[U1FPO2O5V-22A]", "[U1FPO2O5R]"} << "checkBoxOverrideBypass_5" << 0
        << QStringList{"[U1FPO2O5V-22A]"}
        << QStringList{"overrideTable[11][4] = bypass 0, volume -22", "checkBoxOverrideBypass_5.checked = false"}
               + overrideRowEnabled(5, true);
    QTest::newRow("override volume, slider follows")
        << QVariantMap{{"listViewOverride", 9}} << QByteArrayList{} << "spinBoxOverrideVol_1" << -12
        << QStringList{"[U1AO10O1V-12A]"}
        << QStringList{"overrideTable[9][0] = bypass 0, volume -12", "spinBoxOverrideVol_1.value = -12",
                       "horizontalSliderOverrideVol_1.value = -12"};
    QTest::newRow("override slider sends once through its spin box")
        << flexport2 << QByteArrayList{} << "horizontalSliderOverrideVol_16" << -30 << QStringList{"[U1FPO2O16V-30A]"}
        << QStringList{"overrideTable[11][15] = bypass 0, volume -30", "spinBoxOverrideVol_16.value = -30",
                       "horizontalSliderOverrideVol_16.value = -30"};
    // Priority boxes are numbered through both kinds, so box 12 means FPO2 (12 - 10) although the
    // list stands on row 2. Index 2 goes out as P3, and no table line changes.
    QTest::newRow("flexport priority whatever the list shows")
        << QVariantMap{{"listViewOverride", 2}} << QByteArrayList{} << "comboBoxOverridePriority_12" << 2
        << QStringList{"[U1FPO2P3]"} << QStringList{"comboBoxOverridePriority_12.index = 2"};
    QTest::newRow("audio priority") << flexport2 << QByteArrayList{} << "comboBoxOverridePriority_3" << 0
                                    << QStringList{"[U1AO3P1]"} << QStringList{"comboBoxOverridePriority_3.index = 0"};
    // The source box is bound to its own number, 7, and not to the selected row; index 3 becomes
    // I4.
    QTest::newRow("override source") << flexport2 << QByteArrayList{} << "comboBoxOverrideInput_7" << 3
                                     << QStringList{"[U1AO7I4]"} << QStringList{"comboBoxOverrideInput_7.index = 3"};

    // Output n is bit n - 1 of a group's mask, so output 16 is 0x8000; row 9 is groupMasks[9],
    // sent as G10.
    const QVariantMap group10{{"listViewGroup", 9}};
    QTest::newRow("member box adds") << group10 << QByteArrayList{} << "checkBoxGroupOutput16" << 1
                                     << QStringList{"[U1G10O16A]"}
                                     << QStringList{"groupMasks[9] = 0x8000", "checkBoxGroupOutput16.checked = true"};
    // The mask goes from 0x8001 to 0x1: removing output 16 must leave output 1 in place.
    QTest::newRow("member box removes") << group10 << QByteArrayList{"[U1G10O1A]", "[U1G10O16A]"}
                                        << "checkBoxGroupOutput16" << 0 << QStringList{"[U1G10O16R]"}
                                        << QStringList{"groupMasks[9] = 0x1", "checkBoxGroupOutput16.checked = false"};
    // Two lists feed the zone commands: row 2 gives G3 and row 4 gives Z5.
    const QVariantMap group3zone5{{"listViewGroup", 2}, {"listViewGroupZone", 4}};
    // The setup puts a member in the group, so a zone command that touched the mask would show up
    // against the empty list of changes.
    QTest::newRow("zone add leaves the members") << group3zone5 << QByteArrayList{"[U1G3O2A]"}
                                                 << "pushButtonGroupZoneAdd" << 0 << QStringList{"[U1Z5G3A]"}
                                                 << QStringList{};
    QTest::newRow("zone remove leaves the members") << group3zone5 << QByteArrayList{"[U1G3O2A]"}
                                                    << "pushButtonGroupZoneRemove" << 0 << QStringList{"[U1Z5G3R]"}
                                                    << QStringList{};
}

void tst_scene_override_group_editors::userChanges()
{
    QFETCH(QVariantMap, selections);
    QFETCH(QByteArrayList, setup);
    QFETCH(QString, control);
    QFETCH(int, value);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, changed);

    window_fixture f;
    // The selection comes first, so the setup replies arrive while their row is on show.
    reply_state::select(f, selections);
    reply_state::apply(f, setup);
    // Drops whatever selecting and setup sent, so the list compared below holds the commands of
    // the change alone.
    f.clearSent();
    const QStringList before = reply_state::windowState(f);
    change(f, control, value);

    QCOMPARE(f.sent(), sent);
    compareChanges(before, reply_state::windowState(f), changed);
}

void tst_scene_override_group_editors::selectionLoadsRows_data()
{
    // shownFirst is selected before the setup, selections after the snapshot. The tables are
    // filled by then, so the expected lines name controls and list rows but no table entries.
    QTest::addColumn<QVariantMap>("shownFirst");
    QTest::addColumn<QByteArrayList>("setup");
    QTest::addColumn<QVariantMap>("selections");
    QTest::addColumn<QStringList>("changed");

    const QByteArrayList scene2{"[U1SP2O3I5V-25A]", "[U1SP2O3M1]", "[U1SP2O3P0]", "[U1SP2O4I2V-10A]", "[U1SP2O4R]"};
    // Output 4 stays bypassed: its row shows the stored source and volume, disabled.
    const QStringList scene2Rows = QStringList{"checkBoxSceneBypass_3", "comboBoxSceneInput_3", "spinBoxSceneVol_3",
                                               "horizontalSliderSceneVol_3", "checkBoxSceneMute_3",
                                               "checkBoxScenePower_3", "comboBoxSceneInput_4", "spinBoxSceneVol_4",
                                               "horizontalSliderSceneVol_4"};
    // Pairs scene2Rows[i] with values[i], so both lists need the same nine entries in the same
    // order. The second set is the default row: bypassed, index 0, -40, unmuted, powered.
    auto scene2Shown = [&](bool shown) {
        const QStringList values = shown ? QStringList{"checked = false", "index = 4", "value = -25", "value = -25",
                                                       "checked = true", "checked = false", "index = 1", "value = -10",
                                                       "value = -10"}
                                         : QStringList{"checked = true", "index = 0", "value = -40", "value = -40",
                                                       "checked = false", "checked = true", "index = 0", "value = -40",
                                                       "value = -40"};
        QStringList lines;
        for (int i = 0; i < scene2Rows.size(); ++i)
            lines << scene2Rows[i] + "." + values[i];
        // Just row 3 changes its enabled state, because output 4 is bypassed in both scenes.
        return lines + sceneRowEnabled(3, shown);
    };
    // Scene 2 is not on show when its replies arrive, so its values must come from the table at
    // the moment of selection.
    QTest::newRow("scene") << QVariantMap{} << scene2 << QVariantMap{{"listViewScene", 1}}
                           << QStringList{"listViewScene.row = 1"} + scene2Shown(true);
    // The way back: the defaults must replace the loaded values, or the settings of scene 2 would
    // linger under scene 1.
    QTest::newRow("scene left for the first") << QVariantMap{{"listViewScene", 1}} << scene2
                                              << QVariantMap{{"listViewScene", 0}}
                                              << QStringList{"listViewScene.row = 0"} + scene2Shown(false);

    // Output 5 is ignored at its default volume and output 6 is adjusted at another one, so bypass
    // and volume are tested apart.
    const QByteArrayList flexport2{"[U1FPO2O5R]", "[U1FPO2O6V-10A]"};
    QTest::newRow("override") << QVariantMap{} << flexport2 << QVariantMap{{"listViewOverride", 11}}
                              << QStringList{"listViewOverride.row = 11", "checkBoxOverrideBypass_5.checked = true",
                                             "spinBoxOverrideVol_6.value = -10",
                                             "horizontalSliderOverrideVol_6.value = -10"}
                                     + overrideRowEnabled(5, false);
    QTest::newRow("override left for the first")
        << QVariantMap{{"listViewOverride", 11}} << flexport2 << QVariantMap{{"listViewOverride", 0}}
        << QStringList{"listViewOverride.row = 0", "checkBoxOverrideBypass_5.checked = false",
                       "spinBoxOverrideVol_6.value = -40", "horizontalSliderOverrideVol_6.value = -40"}
               + overrideRowEnabled(5, true);

    // Outputs 1 and 16 are the lowest and highest bits in use, giving a mask of 0x8001.
    const QByteArrayList group2{"[U1G2O1A]", "[U1G2O16A]"};
    QTest::newRow("group") << QVariantMap{} << group2 << QVariantMap{{"listViewGroup", 1}}
                           << QStringList{"listViewGroup.row = 1", "checkBoxGroupOutput1.checked = true",
                                          "checkBoxGroupOutput16.checked = true"};
    QTest::newRow("group left for the first")
        << QVariantMap{{"listViewGroup", 1}} << group2 << QVariantMap{{"listViewGroup", 0}}
        << QStringList{"listViewGroup.row = 0", "checkBoxGroupOutput1.checked = false",
                       "checkBoxGroupOutput16.checked = false"};
}

void tst_scene_override_group_editors::selectionLoadsRows()
{
    QFETCH(QVariantMap, shownFirst);
    QFETCH(QByteArrayList, setup);
    QFETCH(QVariantMap, selections);
    QFETCH(QStringList, changed);

    window_fixture f;
    reply_state::select(f, shownFirst);
    reply_state::apply(f, setup);
    const QStringList before = reply_state::windowState(f);
    reply_state::select(f, selections);

    // This test does not call clearSent, so the first selection and the setup must be silent as
    // well.
    QCOMPARE(f.sent(), QStringList());
    compareChanges(before, reply_state::windowState(f), changed);
}

// Send-all walks a member row by re-emitting its boxes' states: the row must
// go out as stored, with its own mute and power, and stay as it was.
void tst_scene_override_group_editors::reEmittedMemberRowKeepsMuteAndPower()
{
    window_fixture f;
    reply_state::select(f, {{"listViewScene", 1}});
    reply_state::apply(f, {"[U1SP2O3I5V-25A]", "[U1SP2O3M1]", "[U1SP2O3P0]"});
    f.clearSent();
    const QStringList before = reply_state::windowState(f);

    const std::pair<const char *, bool> reEmitted[] = {
        {"checkBoxSceneBypass_3", false}, {"checkBoxSceneMute_3", true}, {"checkBoxScenePower_3", false}};
    // The signal is invoked directly because setChecked with an unchanged state emits nothing.
    for (const auto &[name, state] : reEmitted)
        QVERIFY(QMetaObject::invokeMethod(f.control<QCheckBox>(name), "toggled", Q_ARG(bool, state)));

    // A join would send M0 and P1 before the add and reset both flags; a row that is already a
    // member sends its add, then its own M1 and P0.
    QCOMPARE(f.sent(), (QStringList{"[U1SP2O3I5V-25A]", "[U1SP2O3M1]", "[U1SP2O3P0]"}));
    compareChanges(before, reply_state::windowState(f), {});
}

void tst_scene_override_group_editors::renamedRows_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sent");

    // An emptied name is still sent, as an empty pair of quotes; row 3 becomes scene 4.
    QTest::newRow("scene emptied") << "scene" << 3 << "" << "[U1SP4N\"\"]";
    QTest::newRow("last scene, not ASCII") << "scene" << 9 << "Küche" << "[U1SP10N\"Küche\"]";
    QTest::newRow("group emptied") << "group" << 3 << "" << "[U1G4N\"\"]";
    // Quotes and brackets delimit the command itself, so they are dropped from the name that goes
    // out.
    QTest::newRow("group with quotes and brackets") << "group" << 9 << "Bar \"[1]\"" << "[U1G10N\"Bar 1\"]";
}

void tst_scene_override_group_editors::renamedRows()
{
    QFETCH(QString, model);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, sent);

    window_fixture f;
    QStringListModel &names = model == "scene" ? f.probe().sceneModel() : f.probe().groupModel();
    QVERIFY(names.setData(names.index(row), name));

    QCOMPARE(f.sent(), QStringList{sent});
    // The list keeps the name as entered, quotes and brackets included; the stripping affects the
    // command alone.
    QCOMPARE(names.index(row).data().toString(), name);
}

void tst_scene_override_group_editors::inPlaceNamesTakeSixteenCharacters_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("sent");

    QTest::newRow("scene") << "listViewScene" << "[U1SP3N\"ABCDEFGHIJKLMNOP\"]";
    QTest::newRow("group") << "listViewGroup" << "[U1G3N\"ABCDEFGHIJKLMNOP\"]";
}

void tst_scene_override_group_editors::inPlaceNamesTakeSixteenCharacters()
{
    QFETCH(QString, list);
    QFETCH(QString, sent);

    window_fixture f;
    auto *view = f.control<QListView>(list);
    QVERIFY(view);
    const QModelIndex third = view->model()->index(2, 0);
    // edit opens the delegate's line edit, and indexWidget returns it while it is open.
    view->edit(third);
    auto *editor = qobject_cast<QLineEdit *>(view->indexWidget(third));
    QVERIFY(editor);
    // With the old name selected, typing replaces it; otherwise its characters would count towards
    // the sixteen.
    editor->selectAll();
    // Twenty letters are typed; Q, R, S and T must be refused.
    QTest::keyClicks(editor, "ABCDEFGHIJKLMNOPQRST");
    QTest::keyClick(editor, Qt::Key_Return);

    // The delegate commits the edit from the event loop.
    QTRY_COMPARE(f.sent(), QStringList{sent});
    // The limit works in the editor, so the list holds the short name too, unlike the characters
    // stripped in renamedRows.
    QCOMPARE(third.data().toString(), QString("ABCDEFGHIJKLMNOP"));
}

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file, and it has
// to come after the class.
QTEST_MAIN(tst_scene_override_group_editors)
#include "tst_scene_override_group_editors.moc"
