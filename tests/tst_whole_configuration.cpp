/*
 * Runs the main window in a window_fixture and checks its two bulk operations, fetching everything
 * from a unit and sending everything to it. For sending, change_log records which controls emit
 * their change signals; the tests compare that record with startUpWalk() or with excerpts of it,
 * and f.sent() shows the commands that came out. State is set up by feeding reply lines to
 * parseReply(), and it has to be complete before the log is built, or the setup would be recorded
 * too. Receiving is tried with no link, over a serial link and against a simulated unit on TCP.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QSerialPort>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>
#include <algorithm>

#include "support/serial_peer.h"
#include "support/sim_process.h"
#include "support/window_fixture.h"

// Receive-all over both links, and send-all's walk: which controls it makes
// send, in which order, and what it leaves as it found it. The walk is run
// with a configuration file open, where it does not pause; the pacing on a
// link is tst_send_all_link's.
class tst_whole_configuration : public QObject
{
    Q_OBJECT

private slots:
    void receiveAllWithoutLink_data();
    void receiveAllWithoutLink();
    void receiveAllOnSerialSwitchesResponsesOn();
    void receiveAllOnTcpFillsTheForm();
    void sendAllWalksEveryFamilyInCreationOrder();
    void sendAllRules_data();
    void sendAllRules();
    void sendAllCarriesTheZoneSettings();
    void nameFlagsAreSetForEveryNameFamily_data();
    void nameFlagsAreSetForEveryNameFamily();
    void sendAllRestoresTheSelections_data();
    void sendAllRestoresTheSelections();
    void listWalksPressEveryRowInOrder();
    void sendAllLeavesOutThePartnerOnlyWithItsBox_data();
    void sendAllLeavesOutThePartnerOnlyWithItsBox();
};

namespace {
// The list whose current row a family's controls show, for the families
// that send-all walks row by row.
const struct {
    // Compared with startsWith, so checkBoxScene covers checkBoxSceneBypass_1 as well as
    // checkBoxSceneMute_5. The override combo boxes match no prefix, so they are logged without a
    // row.
    const char *prefix;
    const char *list;
} rowFamilies[] = {
    {"checkBoxScene", "listViewScene"},
    {"spinBoxOverride", "listViewOverride"},
    {"checkBoxOverride", "listViewOverride"},
    {"checkBoxGroup", "listViewGroup"},
    {"comboBoxDSPFilterType", "listViewDSPOutput"},
};

// Every change signal that a control of the window emits, as the control's
// name, with "@row" for a control that shows a list row.
class change_log : public QObject
{
public:
    // Connects to every named control the window has at this moment. The log object is the context
    // of the connections, so they end with it.
    explicit change_log(window_fixture &f)
    {
        for (QWidget *widget : f.window().findChildren<QWidget *>()) {
            const QString name = widget->objectName();
            // Qt names inner parts of its own widgets this way, such as the line edit inside a
            // spin box; without the test a spin box could be logged a second time through it.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
                continue;
            // Stays null for a control that shows no list row.
            const QListView *list = nullptr;
            for (const auto &family : rowFamilies)
                if (name.startsWith(QLatin1String(family.prefix)))
                    list = f.control<QListView>(family.list);
            // Looks up the row when the signal comes, not when it is connected, so an entry tells
            // which row was current at that moment. The name is copied because the loop's variable
            // is gone by then.
            const auto record = [this, name, list] {
                entries << (list ? name + "@" + QString::number(list->currentIndex().row()) : name);
            };
            // An entry stands for a signal that was emitted and says nothing of the value. For
            // line edits that is the end of editing, not each change of the text.
            if (auto *field = qobject_cast<QLineEdit *>(widget))
                connect(field, &QLineEdit::editingFinished, this, record);
            else if (auto *combo = qobject_cast<QComboBox *>(widget))
                connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, record);
            else if (auto *box = qobject_cast<QCheckBox *>(widget))
                connect(box, &QCheckBox::toggled, this, record);
            else if (auto *spinBox = qobject_cast<QSpinBox *>(widget))
                connect(spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, record);
            else if (auto *slider = qobject_cast<QSlider *>(widget))
                connect(slider, &QSlider::valueChanged, this, record);
        }
    }
    // In the order of the signals; a control that emits twice appears twice.
    QStringList entries;
};

// Puts each number into the pattern in the given order: "lineEditOutput%1Name" with 3, 1 gives
// lineEditOutput3Name, lineEditOutput1Name.
QStringList numbered(const QString &pattern, const QList<int> &order)
{
    QStringList names;
    for (int n : order)
        names << pattern.arg(n);
    return names;
}

// Both ends are included, so range(5, 16) has 12 numbers; with last below first the list is empty.
QList<int> range(int first, int last)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers << n;
    return numbers;
}

// "Bass 3" -> spinBoxZoneBass_3
QStringList zoneSpinBoxes(const QStringList &shortNames)
{
    QStringList names;
    for (const QString &shortName : shortNames) {
        // Exactly one space must part kind and number, since the pieces are used by position.
        const QStringList parts = shortName.split(' ');
        names << "spinBoxZone" + parts[0] + "_" + parts[1];
    }
    return names;
}

// Goes through all controls of one row before the next: two rows of a and b give a@0, b@0, a@1,
// b@1.
QStringList rows(int count, const QStringList &controls)
{
    QStringList entries;
    for (int row = 0; row < count; ++row)
        for (const QString &control : controls)
            entries << control + "@" + QString::number(row);
    return entries;
}

// The walk of a window right after start-up: basic mode, no stereo pair,
// DHCP on, every scene row bypassed, no override bypassed.
QStringList startUpWalk()
{
    // The families follow one another as the walk takes them, and within a family the numbers are
    // written out wherever they are irregular. They mirror the order in which the form creates its
    // members, so they must not be sorted, and they change when that order does.
    QStringList walk;
    walk << numbered("lineEditOutput%1Name", {1, 3, 2, 6, 7, 14, 8, 9, 10, 12, 11, 13, 15, 16, 5, 4});
    walk << numbered("comboBoxOutput%1Zone", {3, 4, 13, 1, 5, 2, 15, 8, 9, 12, 6, 7, 11, 10, 14, 16});
    // Only odd outputs have a stereo box, one for each pair: 1 with 2, 3 with 4 and so on.
    walk << numbered("checkBoxOutput%1Stereo", {3, 1, 15, 5, 9, 7, 13, 11});

    walk << numbered("lineEditZone%1Name", QList<int>{3, 4, 1, 2} + range(5, 16));
    walk << zoneSpinBoxes({"Bass 3", "Vol 1", "POVMin 2", "Vol 2", "Treb 2", "Bass 2", "MaxVol 3", "POVMax 2",
                           "POVMin 3", "MaxVol 2", "MaxVol 1", "POVMin 1", "Bass 1", "Vol 3", "Treb 3", "POVMax 1",
                           "Treb 1", "POVMax 3", "Bass 4", "POVMin 4", "Vol 4", "MaxVol 4", "Treb 4", "POVMax 4"});
    // From zone 5 on the order is regular: all six spin boxes of one zone, then the next zone.
    for (int n = 5; n <= 16; ++n)
        for (const char *kind : {"Vol", "Bass", "Treb", "MaxVol", "POVMin", "POVMax"})
            walk << QStringLiteral("spinBoxZone%1_%2").arg(kind).arg(n);
    walk << numbered("comboBoxZoneInput_%1", QList<int>{2, 1, 3} + range(4, 16));
    walk << QStringList{"checkBoxZone1Loudness", "checkBoxZone2Loudness", "checkBoxZone3Mute", "checkBoxZone1Mute",
                        "checkBoxZone2Mute", "checkBoxZone3Loudness", "checkBoxZone4Mute", "checkBoxZone4Loudness"};
    // Here mute and loudness alternate within each zone, unlike the mixed order of zones 1 to 4
    // above.
    for (int n = 5; n <= 16; ++n)
        walk << QStringLiteral("checkBoxZone%1Mute").arg(n) << QStringLiteral("checkBoxZone%1Loudness").arg(n);

    walk << numbered("lineEditInput%1Name", {11, 10, 12, 6, 7, 8, 9, 5, 3, 2, 1, 4, 13, 14, 15, 16, 17, 18, 19, 20});
    walk << numbered("spinBoxInputGain_%1", {10, 11, 7, 9, 8, 6, 12, 5, 4, 3, 2, 1, 13, 14, 15, 16, 17, 18, 19, 20});
    walk << numbered("checkBoxInputStereo_%1", {11, 7, 9, 3, 1, 5, 13, 15, 17, 19});

    // With every scene row bypassed only the bypass boxes go out, 10 rows of 16; the mute and
    // power boxes do not appear.
    walk << rows(10, numbered("checkBoxSceneBypass_%1", range(1, 16)));
    // Input and priority alternate for the first ten overrides; the last four have a priority
    // only. None of these depends on the current row, so they come before the row walk.
    for (int n = 1; n <= 10; ++n)
        walk << QStringLiteral("comboBoxOverrideInput_%1").arg(n) << QStringLiteral("comboBoxOverridePriority_%1").arg(n);
    walk << numbered("comboBoxOverridePriority_%1", range(11, 14));
    // 14 rows of 16 volumes. The bypass boxes are missing because none is ticked at start-up.
    walk << rows(14, numbered("spinBoxOverrideVol_%1", range(1, 16)));

    walk << QStringList{"horizontalSliderFrontPanelBrightness", "horizontalSliderFrontPanelSleep", "checkBoxFrontPanelIR",
                        "checkBoxFrontPanelLock", "checkBoxSerial", "comboBoxFrontPanelTrigger", "comboBoxFPCCMode_1",
                        "comboBoxFPCCType_1", "comboBoxFPCCMode_2", "comboBoxFPCCType_2"};
    walk << rows(10, numbered("checkBoxGroupOutput%1", range(1, 16)));
    // While DHCP is on, the address, mask and gateway fields are not part of the walk.
    walk << QStringList{"checkBoxNetworkDHCP", "checkBoxNetworkSDDP"};
    walk << rows(16, numbered("comboBoxDSPFilterType_%1", range(1, 7)));
    return walk;
}

// True when `part` occurs in `whole` in its order, other entries between.
bool inOrder(const QStringList &part, const QStringList &whole)
{
    // Each search starts behind the previous match, so a repeated entry needs an occurrence of its
    // own. For a, b in the list b, a the search for b starts behind a and finds nothing: false.
    int at = 0;
    for (const QString &entry : part) {
        at = whole.indexOf(entry, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

// Makes the row current without a mouse press, so the view's pressed signal is not emitted.
void selectRow(window_fixture &f, const char *list, int row)
{
    auto *view = f.control<QListView>(list);
    view->setCurrentIndex(view->model()->index(row, 0));
}
}

void tst_whole_configuration::receiveAllWithoutLink_data()
{
    QTest::addColumn<QString>("unitAction");
    QTest::addColumn<QString>("query");
    QTest::newRow("unit 1") << "action1" << "[U1XQ]";
    QTest::newRow("unit 4") << "action4" << "[U4XQ]";
}

// With no link the query reaches only the console.
void tst_whole_configuration::receiveAllWithoutLink()
{
    QFETCH(QString, unitAction);
    QFETCH(QString, query);
    window_fixture f;
    // The unit is chosen before the query, whose prefix has to follow the choice: action4 gives
    // [U4XQ].
    f.control<QAction>(unitAction)->trigger();
    // Called by name through the meta-object, so the slot need not be public.
    QMetaObject::invokeMethod(&f.window(), "sendQueryAll");
    QCOMPARE(f.sent(), QStringList{query});
}

// On a serial link the unit may have its responses switched off: the query
// is preceded by switching them on, which leaves the form's serial box alone.
void tst_whole_configuration::receiveAllOnSerialSwitchesResponsesOn()
{
    SKIP_WITHOUT_SOCAT();
    serial_peer peer;
    QVERIFY(peer.ready());
    QSerialPort &device = peer.device;
    window_fixture f;
    // Unticks the serial box first. If switching the responses on ticked it again, the last check
    // would notice.
    f.probe().parseReply("U1SERIAL0");
    f.control<QAction>("action2")->trigger();
    peer.connect(f);
    f.control<QAction>("actionReceiveAll")->trigger();

    QByteArray received;
    // The bytes may come in pieces. Each retry adds what has arrived, so the whole stream is still
    // there for the exact comparison below.
    QTRY_VERIFY((received += device.readAll()).endsWith("[U2XQ]"));
    QCOMPARE(received, QByteArray("[U2SERIAL1][U2XQ]"));
    QCOMPARE(f.sent(), (QStringList{"[U2SERIAL1]", "[U2XQ]"}));
    QVERIFY(!f.control<QCheckBox>("checkBoxSerial")->isChecked());
}

// Over TCP only the query goes out; the unit's answer fills the form and
// nothing is sent back.
void tst_whole_configuration::receiveAllOnTcpFillsTheForm()
{
    sim_process sim({});
    QVERIFY2(sim.ready(), qPrintable(sim.log()));
    window_fixture f;
    QMetaObject::invokeMethod(&f.window(), "openTelnetPort", Q_ARG(QString, QStringLiteral("127.0.0.1")));
    // Gives the unit values the form does not show at start-up, so finding them in the form later
    // proves that they came with the answer.
    for (const char *command : {"[U1Z3V-20]", "[U1I12N\"Tuner\"]", "[U1SP4O7I3V-12A]"})
        f.probe().sendCommand(command);
    // Drops the three commands above from the record; only the query may stand in it at the end.
    f.clearSent();
    f.control<QAction>("actionReceiveAll")->trigger();

    QTRY_COMPARE_WITH_TIMEOUT(f.control<QSpinBox>("spinBoxZoneVol_3")->value(), -20, 10000);
    QTRY_COMPARE(f.control<QLineEdit>("lineEditInput12Name")->text(), QStringLiteral("Tuner"));
    // Scenes and outputs count from 0 here: [3][6] is scene 4, output 7, the pair that SP4O7
    // addressed. Being given an input there ends its bypass.
    QTRY_VERIFY(!f.probe().sceneTable()[3][6].bypass);
    // Filling the form changes many controls that send a command when a user changes them. The
    // query alone in the record shows that none of them did so now.
    QCOMPARE(f.sent(), QStringList{"[U1XQ]"});
    QTRY_VERIFY(sim.log().contains(": [U1XQ]"));
    // The command that switches responses on belongs to the serial link, so the unit must not see
    // it over TCP.
    QVERIFY2(!sim.log().contains("SERIAL"), qPrintable(sim.log()));
}

// Right after start-up every family goes in the order the form created its
// members; the scene, override, group and filter-output rows are each walked
// with their row current.
void tst_whole_configuration::sendAllWalksEveryFamilyInCreationOrder()
{
    window_fixture f;
    change_log log(f);
    f.sendAllUnpaced();
    const QStringList expected = startUpWalk();
    // Runs to the longer of the two lists. value() gives an empty string past the end, so a
    // missing entry and a surplus one both fail, and the message names the first place where the
    // lists part.
    for (int i = 0; i < qMax(expected.size(), log.entries.size()); ++i)
        QVERIFY2(log.entries.value(i) == expected.value(i),
                 qPrintable(QStringLiteral("entry %1: %2, expected %3").arg(i).arg(log.entries.value(i), expected.value(i))));
}

// Which controls a step passes over and which it sends whatever their state.
void tst_whole_configuration::sendAllRules_data()
{
    // setup holds reply lines and disabled the controls switched off by hand. The entries of sent
    // must appear in that order with others allowed between them; those of skipped must not appear
    // at all.
    QTest::addColumn<bool>("advanced");
    QTest::addColumn<QByteArrayList>("setup");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("skipped");

    // In this mode the outputs carry their own input, mute and volume, and the zone controls drop
    // out. Balance stays out as long as the output has no stereo partner.
    QTest::newRow("advanced mode") << true << QByteArrayList{} << QStringList{}
                                   << QStringList{"lineEditOutput1Name", "comboBoxOutputInput_1", "checkBoxOutput1Mute",
                                                  "spinBoxOutputVol_1", "checkBoxGroupOutput1@0",
                                                  "comboBoxDSPFilterType_1@0"}
                                   << QStringList{"lineEditZone1Name", "spinBoxZoneVol_1", "comboBoxZoneInput_1",
                                                  "checkBoxZone1Mute", "spinBoxOutputBal_1"};
    // Output 2 follows output 1, so its name, zone, input, mute, volume and bass are left out.
    // Balance goes the other way: with the pair formed it is sent for both outputs.
    QTest::newRow("output stereo pair")
        << true << QByteArrayList{"U1O1STEREO1"} << QStringList{}
        << QStringList{"lineEditOutput1Name", "checkBoxOutput1Stereo", "spinBoxOutputVol_1", "spinBoxOutputBal_1",
                       "spinBoxOutputBal_2"}
        << QStringList{"lineEditOutput2Name", "comboBoxOutput2Zone", "comboBoxOutputInput_2", "checkBoxOutput2Mute",
                       "spinBoxOutputVol_2", "spinBoxOutputBass_2"};
    QTest::newRow("source stereo pair") << false << QByteArrayList{"U1I1STEREO1"} << QStringList{}
                                        << QStringList{"lineEditInput1Name", "spinBoxInputGain_1"}
                                        << QStringList{"lineEditInput2Name", "spinBoxInputGain_2"};
    // The rows shown when send-all starts: row 0 of each list.
    QTest::newRow("scene member row")
        << false << QByteArrayList{"U1SP1O5I2V-10A"} << QStringList{}
        << QStringList{"checkBoxSceneBypass_5@0", "checkBoxSceneMute_5@0", "checkBoxScenePower_5@0",
                       "checkBoxSceneBypass_6@0"}
        << QStringList{"checkBoxSceneMute_6@0", "checkBoxScenePower_6@0"};
    // Volume and bypass box exclude each other: output 7 is bypassed and sends its box, outputs 6
    // and 8 send their volumes. The box comes after the volumes of the row. Scene rows differ:
    // there the bypass box goes out either way, and only mute and power depend on it.
    QTest::newRow("bypassed override row")
        << false << QByteArrayList{"U1AO1O7R"} << QStringList{}
        << QStringList{"spinBoxOverrideVol_6@0", "spinBoxOverrideVol_8@0", "checkBoxOverrideBypass_7@0"}
        << QStringList{"spinBoxOverrideVol_7@0", "checkBoxOverrideBypass_8@0"};
    // The tick decides, not whether the box can be clicked: a disabled box still goes out and
    // still holds back its volume.
    QTest::newRow("ticked override box that is disabled")
        << false << QByteArrayList{"U1AO1O16R"} << QStringList{"checkBoxOverrideBypass_16"}
        << QStringList{"checkBoxOverrideBypass_16@0"} << QStringList{"spinBoxOverrideVol_16@0"};
    // Turning DHCP off adds the three address fields, after the SDDP box and before the filter
    // rows.
    QTest::newRow("static network address")
        << false << QByteArrayList{"U1DHCP0"} << QStringList{}
        << QStringList{"checkBoxNetworkDHCP", "checkBoxNetworkSDDP", "lineEditNetworkIP", "lineEditNetworkMask",
                       "lineEditNetworkGateway", "comboBoxDSPFilterType_1@0"}
        << QStringList{};
    // Every control listed as disabled is expected all the same, for the row families even in the
    // last row, @9 or @15. The three skipped closure boxes do not appear in the start-up walk
    // either.
    QTest::newRow("front panel, closures and groups whatever their state")
        << false << QByteArrayList{}
        << QStringList{"comboBoxOverridePriority_14", "horizontalSliderFrontPanelSleep", "checkBoxFrontPanelLock",
                       "checkBoxSerial", "comboBoxFPCCType_2", "checkBoxGroupOutput3", "checkBoxNetworkSDDP",
                       "comboBoxDSPFilterType_2"}
        << QStringList{"comboBoxOverridePriority_14", "horizontalSliderFrontPanelSleep", "checkBoxFrontPanelLock",
                       "checkBoxSerial", "comboBoxFPCCType_2", "checkBoxGroupOutput3@9", "checkBoxNetworkSDDP",
                       "comboBoxDSPFilterType_2@15"}
        << QStringList{"comboBoxFPCCAo_1", "comboBoxFPCCSceneClose_1", "comboBoxFPCCSceneRelease_1"};
}

void tst_whole_configuration::sendAllRules()
{
    QFETCH(bool, advanced);
    QFETCH(QByteArrayList, setup);
    QFETCH(QStringList, disabled);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, skipped);
    window_fixture f;
    // The mode comes first, then the replies, and the disabling last, so that neither of the
    // others can undo it.
    if (advanced)
        f.control<QAction>("actionAdvanced")->trigger();
    for (const QByteArray &line : setup)
        f.probe().parseReply(line);
    for (const QString &name : disabled)
        f.control<QWidget>(name)->setEnabled(false);

    // Built only now, so changes made by the setup are not taken for steps of the walk.
    change_log log(f);
    f.sendAllUnpaced();
    QVERIFY2(inOrder(sent, log.entries), qPrintable(sent.join(", ")));
    for (const QString &name : skipped)
        QVERIFY2(!log.entries.contains(name), qPrintable(name));
    // Holds for every data row, whether the address fields were sent or passed over: no edited
    // flag may be left behind.
    QVERIFY(!f.probe().networkIPEdited() && !f.probe().networkMaskEdited() && !f.probe().networkGatewayEdited());
}

// Each zone control goes out with the value it shows, an emptied name
// between empty quotes.
void tst_whole_configuration::sendAllCarriesTheZoneSettings()
{
    window_fixture f;
    // The replies arrive for unit 1 and unit 2 is chosen afterwards: the form keeps its values,
    // and send-all addresses them to the unit chosen now.
    for (const char *line : {"U1Z3V-20", "U1Z8N\"\"", "U1Z4M1", "U1Z6I9", "U1Z16LD1"})
        f.probe().parseReply(line);
    f.control<QAction>("action2")->trigger();
    f.sendAllUnpaced();

    const QStringList zones = f.sent().filter(QRegularExpression("^\\[U2Z[0-9]"));
    // 16 zones with 10 commands each: name, volume, bass, treble, maximum volume, the two POV
    // limits, input, mute and loudness.
    QCOMPARE(zones.size(), 160);
    // First and last command agree with startUpWalk(), where the name of zone 3 opens the zones
    // and the loudness of zone 16 closes them.
    QCOMPARE(zones.first(), QStringLiteral("[U2Z3N\"Zone 3\"]"));
    QCOMPARE(zones.last(), QStringLiteral("[U2Z16LD1]"));
    for (const char *command : {"[U2Z3V-20]", "[U2Z8N\"\"]", "[U2Z4M1]", "[U2Z6I9]"})
        QVERIFY2(zones.contains(command), command);
}

// Every name goes out: the flags of a family are set before its walk and
// cleared as each name is sent; a field skipped because it is disabled keeps
// its flag, so its name goes out when its editing next finishes.
void tst_whole_configuration::nameFlagsAreSetForEveryNameFamily_data()
{
    QTest::addColumn<bool>("advanced");
    QTest::addColumn<bool>("zoneFlagsLeft");
    QTest::addColumn<int>("zoneNames");
    QTest::newRow("basic mode") << false << false << 16;
    // The zone name fields are disabled in this mode, so no zone name goes out and all their flags
    // stay set.
    QTest::newRow("advanced mode") << true << true << 0;
}

void tst_whole_configuration::nameFlagsAreSetForEveryNameFamily()
{
    QFETCH(bool, advanced);
    QFETCH(bool, zoneFlagsLeft);
    QFETCH(int, zoneNames);
    window_fixture f;
    if (advanced)
        f.control<QAction>("actionAdvanced")->trigger();
    f.sendAllUnpaced();

    // The N and the quote right after the zone number pick out the name commands from the other
    // zone commands.
    QCOMPARE(f.sent().filter(QRegularExpression("^\\[U1Z[0-9]+N\"")).size(), zoneNames);
    for (bool flag : f.probe().zoneNameEdited())
        QCOMPARE(flag, zoneFlagsLeft);
}

// Each list shows the row it showed before, with the shared controls of that
// row, after the walk went through every row.
void tst_whole_configuration::sendAllRestoresTheSelections_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<int>("override");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("output");
    QTest::newRow("first rows") << 0 << 0 << 0 << 0;
    QTest::newRow("middle rows") << 3 << 7 << 2 << 5;
    // The lists have 10, 14, 10 and 16 rows, counted from 0. The walk ends on these rows anyway,
    // so it is the other two cases that show the way back.
    QTest::newRow("last rows") << 9 << 13 << 9 << 15;
}

void tst_whole_configuration::sendAllRestoresTheSelections()
{
    QFETCH(int, scene);
    QFETCH(int, override);
    QFETCH(int, group);
    QFETCH(int, output);
    window_fixture f;
    const struct {
        const char *list;
        int row;
    } selections[] = {{"listViewScene", scene},
                      {"listViewOverride", override},
                      {"listViewGroup", group},
                      {"listViewDSPOutput", output}};
    // Selected before the replies are parsed, so the replies concern the rows on show.
    for (const auto &selection : selections)
        selectRow(f, selection.list, selection.row);
    // Rows that differ from every other row in one control.
    const QString s = QString::number(scene + 1);
    const QString g = QString::number(group + 1);
    const QString o = QString::number(output + 1);
    // The first ten override rows are AO1 to AO10, the last four FPO1 to FPO4: row 7 gives AO8 and
    // row 13 gives FPO4.
    const QString overridePrefix = override < 10 ? "AO" + QString::number(override + 1)
                                                 : "FPO" + QString::number(override - 9);
    // For the middle rows the lines are U1SP4O2I3V-12A, U1AO8O5R, U1G3O16A and U1O6B6P-9F1200.
    // Each touches a single row of its list.
    for (const QString &line : {"U1SP" + s + "O2I3V-12A", "U1" + overridePrefix + "O5R", "U1G" + g + "O16A",
                                "U1O" + o + "B6P-9F1200"})
        f.probe().parseReply(line.toUtf8());
    f.sendAllUnpaced();

    for (const auto &selection : selections) {
        auto *view = f.control<QListView>(selection.list);
        QCOMPARE(view->currentIndex().row(), selection.row);
        // A view keeps its current row and its selection separately, so both are checked; no
        // second row may stay selected from the walk.
        QCOMPARE(view->selectionModel()->selectedRows(), QModelIndexList{view->model()->index(selection.row, 0)});
    }
    // One check for each of the four replies. Controls still showing the last row walked would
    // hold that row's values instead.
    QVERIFY(!f.control<QCheckBox>("checkBoxSceneBypass_2")->isChecked());
    QVERIFY(f.control<QCheckBox>("checkBoxOverrideBypass_5")->isChecked());
    QVERIFY(f.control<QCheckBox>("checkBoxGroupOutput16")->isChecked());
    QCOMPARE(f.control<QComboBox>("comboBoxDSPFilterType_6")->currentIndex(), 5);
}

// Each walked row is made current and pressed, as a click on it would be.
void tst_whole_configuration::listWalksPressEveryRowInOrder()
{
    window_fixture f;
    const char *lists[] = {"listViewScene", "listViewOverride", "listViewGroup", "listViewDSPOutput"};
    // A QSignalSpy can be neither copied nor moved, so the vector holds pointers to the spies.
    std::vector<std::unique_ptr<QSignalSpy>> presses;
    for (const char *list : lists)
        presses.push_back(std::make_unique<QSignalSpy>(f.control<QListView>(list), &QListView::pressed));
    f.sendAllUnpaced();

    for (size_t i = 0; i < presses.size(); ++i) {
        QList<int> rows;
        // A spy holds one list of arguments for each signal; the first argument is the index of
        // the pressed row.
        for (const QList<QVariant> &press : *presses[i])
            rows << press.at(0).toModelIndex().row();
        QList<int> expected;
        for (int row = 0; row < f.control<QListView>(lists[i])->model()->rowCount(); ++row)
            expected << row;
        // The exact comparison also rules out a further press when the earlier selection is put
        // back after the walk.
        QCOMPARE(rows, expected);
    }
}

// A stereo reply changes the partner's controls only together with the box
// (the controls themselves: tst_reply_setup), so send-all, and with it a
// save, leaves out the partner's lines exactly when the box shows ticked.
void tst_whole_configuration::sendAllLeavesOutThePartnerOnlyWithItsBox_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("partnerName");
    QTest::addColumn<bool>("stereo");

    QTest::newRow("output") << QByteArray("U1O3STEREO1") << "checkBoxOutput3Stereo" << "[U1O4N" << true;
    // With the zero in front of the number the box stays unticked. The partner must then stay
    // independent as well, so output 4 still sends its name.
    QTest::newRow("output, leading zero") << QByteArray("U1O03STEREO1") << "checkBoxOutput3Stereo" << "[U1O4N" << false;
    QTest::newRow("source") << QByteArray("U1I9STEREO1") << "checkBoxInputStereo_9" << "[U1I10N" << true;
    QTest::newRow("source, leading zero") << QByteArray("U1I09STEREO1") << "checkBoxInputStereo_9" << "[U1I10N" << false;
}

void tst_whole_configuration::sendAllLeavesOutThePartnerOnlyWithItsBox()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, box);
    QFETCH(QString, partnerName);
    QFETCH(bool, stereo);

    window_fixture f;
    f.probe().parseReply(line);
    // Ties the case to what the user sees: the partner's part in the walk has to agree with this
    // box.
    QCOMPARE(f.control<QCheckBox>(box)->isChecked(), stereo);
    // Whatever parsing the reply may have put into the record must not count as part of the walk.
    f.clearSent();
    f.sendAllUnpaced();
    const QStringList sent = f.sent();
    // The prefix stops before the quoted name, so any name counts, and the N after the number
    // keeps output 4 apart from others such as 14.
    const bool partnerSent = std::any_of(sent.cbegin(), sent.cend(),
                                         [&](const QString &command) { return command.startsWith(partnerName); });
    QCOMPARE(partnerSent, !stereo);
}

QTEST_MAIN(tst_whole_configuration)
#include "tst_whole_configuration.moc"
