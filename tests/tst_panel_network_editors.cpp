/*
 * Drives the controls of two pages and compares the exact list of commands the window sends, so a
 * missing, repeated or misordered command fails. The usual pattern is to bring a control to a
 * known state, call clearSent() to forget what that sent, make one change and compare sent().
 * Address fields work differently: typing sets an edited flag, and the address goes out when
 * editing finishes, provided it is complete and the flag is set. Every test builds its own window,
 * so no state passes between them.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>

#include "support/window_fixture.h"

// The Front/Back Panel page (front panel, trigger, serial switch, contact
// closures) and the network settings of the Groups/Network page: the command
// of every change, the labels, the closure type's enabled states and the
// address fields' edited flags.
class tst_panel_network_editors : public QObject
{
    Q_OBJECT

private slots:
    void sliderSetsLabelAndSends_data();
    void sliderSetsLabelAndSends();
    void draggingBrightnessSendsEveryPosition();
    void switchSends_data();
    void switchSends();
    void choiceSends_data();
    void choiceSends();
    void typeSwitchesWhichCombosCanBeUsed_data();
    void typeSwitchesWhichCombosCanBeUsed();
    void scenePresetWalkthrough();
    void comboWithoutCurrentItemSendsNothing_data();
    void comboWithoutCurrentItemSendsNothing();
    void commandsCarryTheActiveUnit();
    void dhcpSwitchesStaticSettings();
    void addressEditing_data();
    void addressEditing();
    void addressNotSentUnlessEdited();
    void addressSentOnceAndIncompleteKeepsFlag();
    void addressFieldsShowWholeAddress();
};

namespace {
// Replaces the field's text as the user would: select all, type.
void typeAddress(QLineEdit *field, const QString &keys)
{
    // Real key events are needed here: QLineEdit emits textEdited for typing but not for
    // setText(), and addressNotSentUnlessEdited expects text set by the program not to count as an
    // edit.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    // With empty keys nothing is typed, which leaves the field emptied but still edited by the
    // user.
    QTest::keyClicks(field, keys);
}

int cursorLeft(QLineEdit *field)
{
    // The rectangle is in the widget's own coordinates, so it shifts when the text scrolls
    // sideways inside the field.
    return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
}

// A window with the static address fields usable, nothing recorded yet.
void useStaticSettings(window_fixture &f)
{
    // DHCP starts ticked, so this sends [U1DHCP0]; clearing the record afterwards keeps that out
    // of the callers' comparisons.
    f.control<QCheckBox>("checkBoxNetworkDHCP")->setChecked(false);
    f.clearSent();
}
}

void tst_panel_network_editors::sliderSetsLabelAndSends_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("label");
    // from has to differ from to, or the second setValue would change nothing and send nothing.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("command");

    const QString brightness = "horizontalSliderFrontPanelBrightness";
    const QString brightnessLabel = "labelFrontPanelBrightnessPercent";
    // Brightness runs against the command's number: position p shows 25 * (p + 1) percent and
    // sends DIM(3 - p). Position 1 therefore shows 50% and sends DIM2.
    QTest::newRow("brightness 0") << brightness << brightnessLabel << 3 << 0 << "25%" << "[U1DIM3]";
    QTest::newRow("brightness 1") << brightness << brightnessLabel << 3 << 1 << "50%" << "[U1DIM2]";
    QTest::newRow("brightness 2") << brightness << brightnessLabel << 3 << 2 << "75%" << "[U1DIM1]";
    QTest::newRow("brightness 3") << brightness << brightnessLabel << 0 << 3 << "100%" << "[U1DIM0]";
    const QString sleep = "horizontalSliderFrontPanelSleep";
    const QString sleepLabel = "labelFrontPanelSleepTime";
    // The sleep command carries the minutes, not the slider position. The positions 0, 1, 2 and 3
    // stand for 0, 1, 2 and 5, so the last one sends SLEEP5.
    QTest::newRow("sleep off") << sleep << sleepLabel << 3 << 0 << "Off" << "[U1SLEEP0]";
    QTest::newRow("sleep 1") << sleep << sleepLabel << 3 << 1 << "1 Minute" << "[U1SLEEP1]";
    QTest::newRow("sleep 2") << sleep << sleepLabel << 3 << 2 << "2 Minutes" << "[U1SLEEP2]";
    QTest::newRow("sleep 5") << sleep << sleepLabel << 0 << 3 << "5 Minutes" << "[U1SLEEP5]";
}

void tst_panel_network_editors::sliderSetsLabelAndSends()
{
    QFETCH(QString, slider);
    QFETCH(QString, label);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, text);
    QFETCH(QString, command);
    window_fixture f;
    auto *control = f.control<QSlider>(slider);
    // Whether this sends anything depends on where the slider starts; clearSent() makes both cases
    // equal.
    control->setValue(from);
    f.clearSent();
    control->setValue(to);
    QCOMPARE(f.control<QLabel>(label)->text(), text);
    QCOMPARE(f.sent(), QStringList{command});
}

void tst_panel_network_editors::draggingBrightnessSendsEveryPosition()
{
    window_fixture f;
    auto *slider = f.control<QSlider>("horizontalSliderFrontPanelBrightness");
    // Three single steps take the slider from its starting position 3 down to 0. Each position
    // passed must send its own command, with none merged or skipped.
    for (int step = 0; step < 3; ++step)
        slider->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(f.sent(), (QStringList{"[U1DIM1]", "[U1DIM2]", "[U1DIM3]"}));
    QCOMPARE(f.control<QLabel>("labelFrontPanelBrightnessPercent")->text(), QStringLiteral("25%"));
}

void tst_panel_network_editors::switchSends_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("command");

    // The IR box names the disabled receiver: ticking it sends 0.
    QTest::newRow("IR unticked") << "checkBoxFrontPanelIR" << false << "[U1FPIR1]";
    QTest::newRow("IR ticked") << "checkBoxFrontPanelIR" << true << "[U1FPIR0]";
    // Unlike the IR box, the remaining boxes send 1 when ticked and 0 when unticked.
    QTest::newRow("lock ticked") << "checkBoxFrontPanelLock" << true << "[U1FPL1]";
    QTest::newRow("lock unticked") << "checkBoxFrontPanelLock" << false << "[U1FPL0]";
    QTest::newRow("serial unticked") << "checkBoxSerial" << false << "[U1SERIAL0]";
    QTest::newRow("serial ticked") << "checkBoxSerial" << true << "[U1SERIAL1]";
    QTest::newRow("DHCP unticked") << "checkBoxNetworkDHCP" << false << "[U1DHCP0]";
    QTest::newRow("DHCP ticked") << "checkBoxNetworkDHCP" << true << "[U1DHCP1]";
    QTest::newRow("SDDP unticked") << "checkBoxNetworkSDDP" << false << "[U1SDDP0]";
    QTest::newRow("SDDP ticked") << "checkBoxNetworkSDDP" << true << "[U1SDDP1]";
}

void tst_panel_network_editors::switchSends()
{
    QFETCH(QString, box);
    QFETCH(bool, ticked);
    QFETCH(QString, command);
    window_fixture f;
    auto *control = f.control<QCheckBox>(box);
    // Setting the opposite state first makes the next call a real change, whatever state the box
    // starts in.
    control->setChecked(!ticked);
    f.clearSent();
    control->setChecked(ticked);
    QCOMPARE(f.sent(), QStringList{command});
}

void tst_panel_network_editors::choiceSends_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("command");

    // The trigger and mode combo boxes send their index unchanged.
    QTest::newRow("trigger") << "comboBoxFrontPanelTrigger" << 0 << 1 << "[U1TRIG1]";
    QTest::newRow("trigger back") << "comboBoxFrontPanelTrigger" << 1 << 0 << "[U1TRIG0]";
    QTest::newRow("closure 2 toggle") << "comboBoxFPCCMode_2" << 0 << 1 << "[U1CC2M1]";
    QTest::newRow("closure 2 momentary") << "comboBoxFPCCMode_2" << 1 << 0 << "[U1CC2M0]";
    QTest::newRow("closure 1 toggle") << "comboBoxFPCCMode_1" << 0 << 1 << "[U1CC1M1]";
    // In the override command, A is the index plus one, so index 9 sends A10. The commands with T0
    // in these tests end in B1.
    QTest::newRow("closure 1 override 10") << "comboBoxFPCCAo_1" << 0 << 9 << "[U1CC1T0A10B1]";
    QTest::newRow("closure 2 override 1") << "comboBoxFPCCAo_2" << 1 << 0 << "[U1CC2T0A1B1]";
    // The release scene stays at "0 - None", the close scene at 1.
    QTest::newRow("closure 2 close scene 10") << "comboBoxFPCCSceneClose_2" << 0 << 9 << "[U1CC2T1A10B0]";
    // The release scene is sent as its index, because item 0 is "0 - None": index 10 gives B10.
    // The close scene has no such item and is sent as index plus one, so index 9 in the row above
    // gives A10.
    QTest::newRow("closure 2 release scene 10") << "comboBoxFPCCSceneRelease_2" << 0 << 10 << "[U1CC2T1A1B10]";
}

void tst_panel_network_editors::choiceSends()
{
    QFETCH(QString, combo);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, command);
    window_fixture f;
    auto *control = f.control<QComboBox>(combo);
    control->setCurrentIndex(from);
    f.clearSent();
    // The closure type is left alone here, so the scene boxes are still disabled. Setting the
    // index from code works all the same, and a scene box sends the T1 form whatever the type is.
    control->setCurrentIndex(to);
    QCOMPARE(f.sent(), QStringList{command});
    // Choosing the current index again is no change for QComboBox, so the count must stay at one.
    control->setCurrentIndex(to);
    QCOMPARE(f.sent().size(), 1);
}

void tst_panel_network_editors::typeSwitchesWhichCombosCanBeUsed_data()
{
    QTest::addColumn<QString>("closure");
    QTest::addColumn<QString>("scenePreset");
    QTest::addColumn<QString>("audioOverride");

    QTest::newRow("closure 1") << "1" << "[U1CC1T1A1B0]" << "[U1CC1T0A1B1]";
    // The two closures start with different overrides: index 0 gives A1 for closure 1, index 1
    // gives A2 for closure 2. Both start with the first close scene and no release scene, hence
    // A1B0.
    QTest::newRow("closure 2") << "2" << "[U1CC2T1A1B0]" << "[U1CC2T0A2B1]";
}

void tst_panel_network_editors::typeSwitchesWhichCombosCanBeUsed()
{
    QFETCH(QString, closure);
    QFETCH(QString, scenePreset);
    QFETCH(QString, audioOverride);
    window_fixture f;
    auto *type = f.control<QComboBox>("comboBoxFPCCType_" + closure);
    auto *override = f.control<QComboBox>("comboBoxFPCCAo_" + closure);
    auto *close = f.control<QComboBox>("comboBoxFPCCSceneClose_" + closure);
    auto *release = f.control<QComboBox>("comboBoxFPCCSceneRelease_" + closure);
    // A failed QCOMPARE returns from this lambda only. The test is marked as failed, but the steps
    // after the call still run.
    auto expectScenes = [&](bool scenes) {
        QCOMPARE(override->isEnabled(), !scenes);
        QCOMPARE(close->isEnabled(), scenes);
        QCOMPARE(release->isEnabled(), scenes);
    };
    // A new window starts with the override type, before any command has been sent.
    expectScenes(false);
    type->setCurrentIndex(1);
    expectScenes(true);
    QCOMPARE(f.sent(), QStringList{scenePreset});
    // Going back sends the override command again, even though the override box itself was not
    // touched.
    type->setCurrentIndex(0);
    expectScenes(false);
    QCOMPARE(f.sent(), (QStringList{scenePreset, audioOverride}));
}

void tst_panel_network_editors::scenePresetWalkthrough()
{
    window_fixture f;
    auto *type = f.control<QComboBox>("comboBoxFPCCType_1");
    auto *override = f.control<QComboBox>("comboBoxFPCCAo_1");
    auto *close = f.control<QComboBox>("comboBoxFPCCSceneClose_1");
    auto *release = f.control<QComboBox>("comboBoxFPCCSceneRelease_1");
    // Sets up choices that differ from the defaults, so the commands below show that the current
    // choices are read. Close index 3 will appear as A4 and override index 1 as A2.
    close->setCurrentIndex(3);
    override->setCurrentIndex(1);
    f.clearSent();

    // Each step sends the whole closure setting, not just the part that changed. The type change
    // gives A4B0, release 7 gives A4B7, close index 9 gives A10B7, and the return to the override
    // type gives A2B1.
    type->setCurrentIndex(1);
    release->setCurrentIndex(7);
    close->setCurrentIndex(9);
    type->setCurrentIndex(0);
    QCOMPARE(f.sent(), (QStringList{"[U1CC1T1A4B0]", "[U1CC1T1A4B7]", "[U1CC1T1A10B7]", "[U1CC1T0A2B1]"}));
    // Switching the type must not reset the boxes it disables; each keeps its choice for the next
    // switch.
    QCOMPARE(close->currentText(), QStringLiteral("10"));
    QCOMPARE(release->currentText(), QStringLiteral("7"));
    QCOMPARE(override->currentText(), QStringLiteral("2"));
}

void tst_panel_network_editors::comboWithoutCurrentItemSendsNothing_data()
{
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<int>("to");

    // In these rows the emptied and the changed box are the same, so the second
    // setCurrentIndex(-1) changes nothing and the test covers the emptying alone.
    for (const char *combo : {"comboBoxFrontPanelTrigger", "comboBoxFPCCMode_1", "comboBoxFPCCType_2",
                              "comboBoxFPCCAo_1", "comboBoxFPCCSceneClose_2", "comboBoxFPCCSceneRelease_1"})
        QTest::addRow("%s itself", combo) << combo << combo << -1;
    // A closure's command holds its other combo boxes' choices too.
    QTest::newRow("release empty, close changes") << "comboBoxFPCCSceneRelease_1" << "comboBoxFPCCSceneClose_1" << 5;
    QTest::newRow("close empty, release changes") << "comboBoxFPCCSceneClose_2" << "comboBoxFPCCSceneRelease_2" << 5;
    // The command for this type needs the close scene. With index plus one, an empty box at -1
    // would turn into A0, so nothing may be sent.
    QTest::newRow("close empty, type to scenes") << "comboBoxFPCCSceneClose_1" << "comboBoxFPCCType_1" << 1;
    QTest::newRow("override empty, type back") << "comboBoxFPCCAo_2" << "comboBoxFPCCType_2" << 0;
}

void tst_panel_network_editors::comboWithoutCurrentItemSendsNothing()
{
    QFETCH(QString, emptied);
    QFETCH(QString, changed);
    QFETCH(int, to);
    window_fixture f;
    // Puts closure 2 on the scene type, so that the row returning it to 0 makes a real change.
    // Closure 1 stays on its starting type.
    f.control<QComboBox>("comboBoxFPCCType_2")->setCurrentIndex(1);
    f.clearSent();
    f.control<QComboBox>(emptied)->setCurrentIndex(-1);
    f.control<QComboBox>(changed)->setCurrentIndex(to);
    QCOMPARE(f.sent(), QStringList());
}

void tst_panel_network_editors::commandsCarryTheActiveUnit()
{
    window_fixture f;
    f.control<QAction>("action4")->trigger();
    f.control<QSlider>("horizontalSliderFrontPanelBrightness")->setValue(1);
    f.control<QComboBox>("comboBoxFPCCMode_2")->setCurrentIndex(1);
    f.control<QCheckBox>("checkBoxNetworkSDDP")->setChecked(false);
    f.control<QPushButton>("pushButtonNetworkCommit")->click();
    // Changing the unit adds no command of its own. The second commit goes to unit 2 because the
    // unit is read when a command is sent.
    f.control<QAction>("action2")->trigger();
    f.control<QPushButton>("pushButtonNetworkCommit")->click();
    QCOMPARE(f.sent(), (QStringList{"[U4DIM2]", "[U4CC2M1]", "[U4SDDP0]", "[U4EC]", "[U2EC]"}));
}

void tst_panel_network_editors::dhcpSwitchesStaticSettings()
{
    window_fixture f;
    auto *dhcp = f.control<QCheckBox>("checkBoxNetworkDHCP");
    auto *staticSettings = f.control<QGroupBox>("groupBoxNetwork");
    auto *commit = f.control<QPushButton>("pushButtonNetworkCommit");
    // The box starts ticked, so this counts as a change and is the first command in the list at
    // the end.
    dhcp->setChecked(false);
    QVERIFY(staticSettings->isEnabled());
    QVERIFY(commit->isEnabled());
    dhcp->setChecked(true);
    QVERIFY(!staticSettings->isEnabled());
    // The commit button stays usable with DHCP on, although the group of static settings is
    // disabled.
    QVERIFY(commit->isEnabled());
    commit->click();
    QCOMPARE(f.sent(), (QStringList{"[U1DHCP0]", "[U1DHCP1]", "[U1EC]"}));
}

void tst_panel_network_editors::addressEditing_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("pressReturn");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<bool>("stillFlagged");

    // pressReturn false: send-all's own editingFinished(), which the mask does not hold back.
    const QStringList none;
    QTest::newRow("IP, Return") << "lineEditNetworkIP" << "10.0.0.25" << true << QStringList{"[U1IP10.0.0.25]"} << false;
    QTest::newRow("mask, Return") << "lineEditNetworkMask" << "255.255.0.0" << true
                                  << QStringList{"[U1NM255.255.0.0]"} << false;
    QTest::newRow("gateway, send-all") << "lineEditNetworkGateway" << "10.0.0.1" << false
                                       << QStringList{"[U1GW10.0.0.1]"} << false;
    QTest::newRow("IP changed back") << "lineEditNetworkIP" << "192.168.0.13" << true
                                     << QStringList{"[U1IP192.168.0.13]"} << false;
    // QLineEdit holds back editingFinished() on Return while the input does not satisfy its mask,
    // so the window hears nothing and the flag stays set.
    QTest::newRow("IP emptied, Return") << "lineEditNetworkIP" << "" << true << none << true;
    // Here the signal does arrive, so the window itself has to notice that the address is
    // incomplete.
    QTest::newRow("IP emptied, send-all") << "lineEditNetworkIP" << "" << false << none << true;
    QTest::newRow("gateway half, send-all") << "lineEditNetworkGateway" << "10.0" << false << none << true;
    // An empty group in the middle makes an address incomplete, just as missing groups at the end
    // do.
    QTest::newRow("mask group missing, send-all") << "lineEditNetworkMask" << "255..0.0" << false << none << true;
}

void tst_panel_network_editors::addressEditing()
{
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(bool, pressReturn);
    QFETCH(QStringList, commands);
    QFETCH(bool, stillFlagged);
    window_fixture f;
    useStaticSettings(f);
    auto *edit = f.control<QLineEdit>(field);
    typeAddress(edit, keys);
    if (pressReturn)
        QTest::keyClick(edit, Qt::Key_Return);
    else
        emit edit->editingFinished();
    QCOMPARE(f.sent(), commands);
    const auto probe = f.probe();
    // Picks the flag by the end of the field's name; anything other than IP or Mask is taken as
    // the gateway, so a further field would need its own branch.
    const bool flagged = field.endsWith("IP")     ? probe.networkIPEdited()
                         : field.endsWith("Mask") ? probe.networkMaskEdited()
                                                  : probe.networkGatewayEdited();
    QCOMPARE(flagged, stillFlagged);
}

void tst_panel_network_editors::addressNotSentUnlessEdited()
{
    window_fixture f;
    useStaticSettings(f);
    const QPair<const char *, QByteArray> fields[] = {
        {"lineEditNetworkIP", "U1IP10.1.1.1"}, {"lineEditNetworkMask", "U1NM255.0.0.0"},
        {"lineEditNetworkGateway", "U1GW10.1.1.254"}};
    for (const auto &[name, reply] : fields) {
        auto *edit = f.control<QLineEdit>(name);
        // Both ways of finishing are tried while the field is still untouched, and neither may
        // send anything.
        QTest::keyClick(edit, Qt::Key_Return);
        emit edit->editingFinished();
        // A reply writes the text with signals blocked; the program's own
        // text is no edit either.
        f.probe().parseReply(reply);
        QCOMPARE(edit->text(), QString::fromLatin1(reply.mid(4)));
        edit->setText("10.2.2.2");
        emit edit->editingFinished();
    }
    QCOMPARE(f.sent(), QStringList());
    QVERIFY(!f.probe().networkIPEdited());
    QVERIFY(!f.probe().networkMaskEdited());
    QVERIFY(!f.probe().networkGatewayEdited());
}

void tst_panel_network_editors::addressSentOnceAndIncompleteKeepsFlag()
{
    window_fixture f;
    useStaticSettings(f);
    auto *ip = f.control<QLineEdit>("lineEditNetworkIP");
    typeAddress(ip, "10.0");
    emit ip->editingFinished();
    // Tries Return as well as the direct signal on the half-typed address. Neither may send it or
    // clear the flag, or completing it later would send nothing.
    QTest::keyClick(ip, Qt::Key_Return);
    QVERIFY(f.sent().isEmpty());
    QVERIFY(f.probe().networkIPEdited());

    QTest::keyClicks(ip, ".0.7");
    QTest::keyClick(ip, Qt::Key_Return);
    // Sending clears the flag, so this second Return and the direct signal after it find nothing
    // left to send.
    QTest::keyClick(ip, Qt::Key_Return);
    emit ip->editingFinished();
    QCOMPARE(f.sent(), QStringList{"[U1IP10.0.0.7]"});
    QVERIFY(!f.probe().networkIPEdited());
}

void tst_panel_network_editors::addressFieldsShowWholeAddress()
{
    window_fixture f;
    kr40t_config &window = f.window();
    // The page has to be the current one in a shown window; otherwise the layout has not given the
    // fields their real widths.
    f.control<QTabWidget>("tabWidget")->setCurrentWidget(f.control<QWidget>("tabNetwork"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (const char *name : {"lineEditNetworkIP", "lineEditNetworkMask", "lineEditNetworkGateway"}) {
        auto *edit = f.control<QLineEdit>(name);
        edit->setText("255.255.255.255");
        // Painted with the cursor at the end, a field too narrow scrolls the
        // address's start out of view; the start of an unscrolled text sits
        // where it does with the cursor at the start.
        edit->setCursorPosition(0);
        edit->grab();
        // The reference position, taken after a paint with the cursor at the start and so with no
        // scrolling.
        const int unscrolledStart = cursorLeft(edit);
        edit->end(false);
        // Painting is what makes a line edit scroll to its cursor, so without this grab a field
        // that is too narrow would go unnoticed.
        edit->grab();
        // Moves the cursor without painting again, so any scroll from the grab above remains. If
        // the text had scrolled by 12 pixels, its start would now lie 12 pixels left of the
        // reference.
        edit->setCursorPosition(0);
        QCOMPARE(cursorLeft(edit), unscrolledStart);
    }
}

QTEST_MAIN(tst_panel_network_editors)
#include "tst_panel_network_editors.moc"
