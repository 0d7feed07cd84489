// The Source, Output and Zone Setup pages as the form builds them: names,
// classes, containers, start values, texts, layout cells, and the creation
// order that pattern searches (send-all, saved files) return.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>
#include <memory>

#include "support/window_fixture.h"
#include "forms/main_form.h"
#include "ui_kr40t_config.h"

namespace {

// Returns first, first + step and so on, with last included when a step lands on it: range(1, 19,
// 2) gives the ten odd numbers 1 to 19. A last below first gives an empty list. The step must be
// positive, because a zero step would keep n below last forever.
QList<int> range(int first, int last, int step = 1)
{
    QList<int> numbers;
    for (int n = first; n <= last; n += step)
        numbers << n;
    return numbers;
}

// Puts the numbers into the pattern's %1 in the order given, so names("labelInput%1", {6, 12}) is
// labelInput6, labelInput12. The order matters: creationOrder() compares whole lists, and
// families() pairs entry i with number i.
QStringList names(const QString &pattern, const QList<int> &numbers)
{
    QStringList result;
    for (int n : numbers)
        result << pattern.arg(n);
    return result;
}

// Row labels: the first one is named without a copy number.
QStringList rowLabelNames(const QString &first, const QString &copies, int count)
{
    // With "labelOutput1", "labelOutput1_%1" and 16 this gives labelOutput1, labelOutput1_2, up to
    // labelOutput1_16. Entry i therefore belongs to row i + 1, which lets it run in parallel with
    // range(1, 16).
    return QStringList{first} + names(copies, range(2, count));
}

// Expands "Bass 3, Vol 1, ..." with kind -> object-name pattern.
QStringList expand(const QMap<QString, QString> &kinds, const QString &list)
{
    // Used where the order follows no rule and has to be spelled out. "Bass 3" with the zone spin
    // box map becomes spinBoxZoneBass_3.
    QStringList result;
    // The separator is a comma plus one space. In a list built from several adjacent string
    // literals, each literal but the last must end in ", ", or two entries run together.
    for (const QString &entry : list.split(", ")) {
        const QStringList parts = entry.split(' ');
        // Catches a mistyped kind or a stray space in debug builds. Where asserts are compiled
        // out, an unknown kind gives an empty name, which then makes the list comparison fail.
        Q_ASSERT(parts.size() == 2 && kinds.contains(parts.at(0)));
        result << kinds.value(parts.at(0)).arg(parts.at(1));
    }
    return result;
}

// Goes through the numbers outside and the kinds inside, so {"Mute", "Loudness"} with {5, 6} gives
// Mute 5, Loudness 5, Mute 6, Loudness 6. This fits the stretches of the form where a whole row
// was created before the next one began.
QStringList rowByRow(const QMap<QString, QString> &kinds, const QStringList &row, const QList<int> &numbers)
{
    QStringList result;
    for (int n : numbers)
        for (const QString &kind : row)
            result << kinds.value(kind).arg(n);
    return result;
}

// Short kinds to object-name patterns, shared by expand() and rowByRow(). Spin boxes carry the row
// number at the end of the name, check boxes in the middle, and the patterns hide that difference
// from the lists.
const QMap<QString, QString> outputSpinBoxes{
    {"Vol", "spinBoxOutputVol_%1"},       {"Bass", "spinBoxOutputBass_%1"},
    {"Treb", "spinBoxOutputTreb_%1"},     {"MaxVol", "spinBoxOutputMaxVol_%1"},
    {"POVMin", "spinBoxOutputPOVMin_%1"}, {"POVMax", "spinBoxOutputPOVMax_%1"},
    {"Bal", "spinBoxOutputBal_%1"}};
const QMap<QString, QString> outputCheckBoxes{
    {"Stereo", "checkBoxOutput%1Stereo"}, {"Mute", "checkBoxOutput%1Mute"},
    {"Power", "checkBoxOutput%1Power"},   {"Loudness", "checkBoxOutput%1Loudness"}};
// Zones have no "Bal" and, below, no "Stereo" or "Power"; using one of those kinds in a zone list
// would trip the assert in expand().
const QMap<QString, QString> zoneSpinBoxes{
    {"Vol", "spinBoxZoneVol_%1"},       {"Bass", "spinBoxZoneBass_%1"},
    {"Treb", "spinBoxZoneTreb_%1"},     {"MaxVol", "spinBoxZoneMaxVol_%1"},
    {"POVMin", "spinBoxZonePOVMin_%1"}, {"POVMax", "spinBoxZonePOVMax_%1"}};
const QMap<QString, QString> zoneCheckBoxes{{"Mute", "checkBoxZone%1Mute"}, {"Loudness", "checkBoxZone%1Loudness"}};

// Held as int so that the value lands in a QVariant of type Int. families() then compares it
// through toInt() and does not depend on how the flags type is stored in the property.
const int rightCentred = int(Qt::AlignRight | Qt::AlignVCenter);
const int leftCentred = int(Qt::AlignLeft | Qt::AlignVCenter);

} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus _data. Everything is
// read from the shared window in f except in combosHaveNoItemsOfTheirOwn(), which builds its own.
// A test that changed a widget in f would alter what the later ones see.
class tst_form_setup_pages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test recognises this name and calls it once, before the first test slot and its data.
    void initTestCase();
    void families_data();
    void families();
    void creationOrder_data();
    void creationOrder();
    void headers_data();
    void headers();
    void separators_data();
    void separators();
    void cells_data();
    void cells();
    void emptyCells_data();
    void emptyCells();
    void gridShapes_data();
    void gridShapes();
    void layouts_data();
    void layouts();
    void pageItems_data();
    void pageItems();
    void containers_data();
    void containers();
    void directChildren_data();
    void directChildren();
    void settingsTableShowsDisabledAtStart();
    void combosHaveNoItemsOfTheirOwn();

private:
    // Shorthand for a lookup by object name when the exact class does not matter. Callers that
    // need a QLabel or QFrame go to f->control directly.
    QWidget *widget(const QString &name) const { return f->control<QWidget>(name); }
    // Searches the whole tree below the window, so it also finds grids nested in another layout.
    // It returns null for an unknown name, which is why the tests verify the pointer first.
    QGridLayout *grid(const QString &name) const { return f->window().findChild<QGridLayout *>(name); }

    // Empty until initTestCase() has run. The test object is destroyed before the QApplication
    // that QTEST_MAIN creates, so the window goes while the application still exists.
    std::unique_ptr<window_fixture> f;
};

// The tests only read the form's start state, so one window serves them all.
void tst_form_setup_pages::initTestCase()
{
    // Widgets need a live QApplication, and by this point QTEST_MAIN has made one.
    f = std::make_unique<window_fixture>();
}

// One data row describes a whole family of like widgets, one per source, output or zone. The
// values streamed into a row must follow the column order below and have the column types, since
// Qt Test checks both. String literals are taken as QString.
void tst_form_setup_pages::families_data()
{
    QTest::addColumn<QStringList>("objects");
    // Runs in parallel with objects: entry i is the number put into the expected text of object i.
    // It can't be read off the name, because labelOutput1_2 contains both a 1 and a 2.
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QVariantMap>("properties"); // "%1" in a text stands for the row's number
    // Compared character by character, so the strings below must match the form's spelling
    // exactly. The tool tip has no column, as families() expects it to be empty throughout.
    QTest::addColumn<QString>("statusTip");
    // The widget's own enabled flag, leaving a disabled container out of account.
    QTest::addColumn<bool>("enabled");
    // Whether a font was set on the widget itself and not just inherited from its parent.
    QTest::addColumn<bool>("ownFont");

    // Shared by the gain slider and the gain spin box.
    const QString gainTip = "Sets the gain level of the input. Use this to balance the levels of various input types.";
    const QList<int> sources = range(1, 20);
    // Sources are paired for stereo and the box sits on the odd one of the pair, so 20 sources
    // have ten boxes.
    const QList<int> oddSources = range(1, 19, 2);
    // The %1 in the text is filled by families(), while the one in the object name is filled here
    // by names(). For entry 20 that means labelInput20 showing "Source 20".
    QTest::newRow("labelInput") << names("labelInput%1", sources) << sources << "QLabel" << "tabSourceSetup"
                                << QVariantMap{{"text", "Source %1"}, {"alignment", rightCentred}}
                                << "" << true << true;
    // The text is empty because the column header names the box. Unlike the output stereo boxes
    // further down, these have no font of their own.
    QTest::newRow("checkBoxInputStereo") << names("checkBoxInputStereo_%1", oddSources) << oddSources
                                         << "QCheckBox" << "tabSourceSetup"
                                         << QVariantMap{{"text", ""}, {"checked", false}}
                                         << "Pairs two concurrent outputs in stereo, or seperates them into mono."
                                         << true << false;
    QTest::newRow("lineEditInputName") << names("lineEditInput%1Name", sources) << sources << "QLineEdit"
                                       << "tabSourceSetup"
                                       << QVariantMap{{"text", "Source %1"}, {"maxLength", 16}, {"inputMask", ""}}
                                       << "Sets the name of the input." << true << true;
    // Tracking is off, so while the user drags the handle the slider holds back valueChanged until
    // it is released. Turning it on would make one drag emit a stream of values.
    QTest::newRow("horizontalSliderInputGain")
        << names("horizontalSliderInputGain_%1", sources) << sources << "QSlider" << "tabSourceSetup"
        << QVariantMap{{"minimum", -10}, {"maximum", 10}, {"value", 0}, {"singleStep", 1}, {"pageStep", 5},
                       {"tracking", false}, {"orientation", int(Qt::Horizontal)}, {"invertedAppearance", false},
                       {"invertedControls", false}, {"tickPosition", int(QSlider::TicksBelow)},
                       {"tickInterval", 5}}
        << gainTip << true << false;
    // Has the same range, start value and step as the slider, so a value from one fits the other
    // without being clamped.
    QTest::newRow("spinBoxInputGain") << names("spinBoxInputGain_%1", sources) << sources << "QSpinBox"
                                      << "tabSourceSetup"
                                      << QVariantMap{{"minimum", -10}, {"maximum", 10}, {"value", 0}, {"singleStep", 1}}
                                      << gainTip << true << true;

    const QList<int> outputs = range(1, 16);
    const QList<int> oddOutputs = range(1, 15, 2);
    // The label for output 16 is labelOutput1_16. The separate list of outputs makes its expected
    // text "Out 16".
    QTest::newRow("labelOutput") << rowLabelNames("labelOutput1", "labelOutput1_%1", 16) << outputs << "QLabel"
                                 << "frame" << QVariantMap{{"text", "Out %1"}, {"alignment", leftCentred}}
                                 << "" << true << true;
    // The size policy is neither a string nor an int, so families() compares it as a whole
    // QVariant.
    QTest::newRow("lineEditOutputName")
        << names("lineEditOutput%1Name", outputs) << outputs << "QLineEdit" << "frame"
        << QVariantMap{{"text", "Out %1"}, {"maxLength", 16},
                       {"sizePolicy", QSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed)}}
        << "Sets the output name." << true << true;
    // Eight boxes for 16 outputs, on the odd output of each pair.
    QTest::newRow("checkBoxOutputStereo") << names("checkBoxOutput%1Stereo", oddOutputs) << oddOutputs
                                          << "QCheckBox" << "frame" << QVariantMap{{"text", ""}, {"checked", false}}
                                          << "Sets the pair of outputs into stereo or mono mode." << true << true;
    // Items are left out here, because their number depends on the models the window puts in.
    // combosHaveNoItemsOfTheirOwn() covers the bare form.
    QTest::newRow("comboBoxOutputZone")
        << names("comboBoxOutput%1Zone", outputs) << outputs << "QComboBox" << "frame"
        << QVariantMap{{"editable", false}, {"sizePolicy", QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed)}}
        << "Definies zone membership for particular outputs." << true << true;
    // From here on the container is frameOutputs, the settings table; the families above sit in
    // frame, the naming table. The controls count as enabled although frameOutputs starts
    // disabled, because only their own flag is looked at.
    QTest::newRow("spinBoxOutputVol") << names("spinBoxOutputVol_%1", outputs) << outputs << "QSpinBox"
                                      << "frameOutputs"
                                      << QVariantMap{{"minimum", -80}, {"maximum", 0}, {"value", -40}, {"singleStep", 1}}
                                      << "Sets the output volume level." << true << true;
    // Mute starts checked, and so does power below, while loudness starts unchecked.
    QTest::newRow("checkBoxOutputMute") << names("checkBoxOutput%1Mute", outputs) << outputs << "QCheckBox"
                                        << "frameOutputs" << QVariantMap{{"text", ""}, {"checked", true}}
                                        << "Sets the mute status of the output." << true << true;
    QTest::newRow("checkBoxOutputPower") << names("checkBoxOutput%1Power", outputs) << outputs << "QCheckBox"
                                         << "frameOutputs" << QVariantMap{{"text", ""}, {"checked", true}}
                                         << "Turns the output on or off." << true << true;
    QTest::newRow("comboBoxOutputInput") << names("comboBoxOutputInput_%1", outputs) << outputs << "QComboBox"
                                         << "frameOutputs" << QVariantMap{{"editable", false}}
                                         << "Sets which input is connected the output." << true << true;
    QTest::newRow("checkBoxOutputLoudness") << names("checkBoxOutput%1Loudness", outputs) << outputs << "QCheckBox"
                                            << "frameOutputs" << QVariantMap{{"text", ""}, {"checked", false}}
                                            << "Enables loudness (bass and treble boost) on the output." << true
                                            << true;
    // Bass and treble share the range -15 to 15 and start in the middle at 0.
    QTest::newRow("spinBoxOutputBass") << names("spinBoxOutputBass_%1", outputs) << outputs << "QSpinBox"
                                       << "frameOutputs"
                                       << QVariantMap{{"minimum", -15}, {"maximum", 15}, {"value", 0}, {"singleStep", 1}}
                                       << "Sets the bass tone control for the output." << true << true;
    QTest::newRow("spinBoxOutputTreb") << names("spinBoxOutputTreb_%1", outputs) << outputs << "QSpinBox"
                                       << "frameOutputs"
                                       << QVariantMap{{"minimum", -15}, {"maximum", 15}, {"value", 0}, {"singleStep", 1}}
                                       << "Sets the treble tone control for the output." << true << true;
    // Starts at the top of its range, so at first it sets no limit below the 0 that the volume box
    // can reach.
    QTest::newRow("spinBoxOutputMaxVol") << names("spinBoxOutputMaxVol_%1", outputs) << outputs << "QSpinBox"
                                         << "frameOutputs"
                                         << QVariantMap{{"minimum", -80}, {"maximum", 0}, {"value", 0}, {"singleStep", 1}}
                                         << "Sets the maximum volume level allowed for the particular output."
                                         << true << true;
    // The minimum starts at the lowest value, -80, and the maximum below at the highest, 0.
    // Together they span the whole range of the volume box.
    QTest::newRow("spinBoxOutputPOVMin") << names("spinBoxOutputPOVMin_%1", outputs) << outputs << "QSpinBox"
                                         << "frameOutputs"
                                         << QVariantMap{{"minimum", -80}, {"maximum", 0}, {"value", -80}, {"singleStep", 1}}
                                         << "Sets the minimum power on volume for the output." << true << true;
    QTest::newRow("spinBoxOutputPOVMax") << names("spinBoxOutputPOVMax_%1", outputs) << outputs << "QSpinBox"
                                         << "frameOutputs"
                                         << QVariantMap{{"minimum", -80}, {"maximum", 0}, {"value", 0}, {"singleStep", 1}}
                                         << "Sets the maximum power on volume for the output." << true << true;
    // The one family here with its own enabled flag off. Enabling frameOutputs does not wake these
    // boxes; each has to be enabled itself.
    QTest::newRow("spinBoxOutputBal")
        << names("spinBoxOutputBal_%1", outputs) << outputs << "QSpinBox" << "frameOutputs"
        << QVariantMap{{"minimum", -40}, {"maximum", 0}, {"value", 0}, {"singleStep", 1}}
        << "Sets balance for stereo outputs. Balance is a negative volume adjustment for one channel." << false
        << true;

    // The zone page has one container, frameZone, for names and settings alike.
    const QList<int> zones = range(1, 16);
    // Named by the same copy scheme as the output labels, but right-aligned where those are
    // left-aligned.
    QTest::newRow("labelZone") << rowLabelNames("labelZone1", "labelZone1_%1", 16) << zones << "QLabel"
                               << "frameZone" << QVariantMap{{"text", "Zone %1"}, {"alignment", rightCentred}}
                               << "" << true << true;
    QTest::newRow("lineEditZoneName") << names("lineEditZone%1Name", zones) << zones << "QLineEdit" << "frameZone"
                                      << QVariantMap{{"text", "Zone %1"}, {"maxLength", 16}}
                                      << "Sets the zone name." << true << true;
    // Range and start value equal those of the output volume boxes: -80 to 0, starting at -40.
    QTest::newRow("spinBoxZoneVol") << names("spinBoxZoneVol_%1", zones) << zones << "QSpinBox" << "frameZone"
                                    << QVariantMap{{"minimum", -80}, {"maximum", 0}, {"value", -40}, {"singleStep", 1}}
                                    << "Sets the volume level for the outputs in the zone." << true << true;
    QTest::newRow("checkBoxZoneMute") << names("checkBoxZone%1Mute", zones) << zones << "QCheckBox" << "frameZone"
                                      << QVariantMap{{"text", ""}, {"checked", true}}
                                      << "Mute or unmute the outputs in the zone." << true << true;
    QTest::newRow("comboBoxZoneInput") << names("comboBoxZoneInput_%1", zones) << zones << "QComboBox"
                                       << "frameZone" << QVariantMap{{"editable", false}}
                                       << "Sets the input currently selected by the output zone." << true << true;
    QTest::newRow("checkBoxZoneLoudness") << names("checkBoxZone%1Loudness", zones) << zones << "QCheckBox"
                                          << "frameZone" << QVariantMap{{"text", ""}, {"checked", false}}
                                          << "Enables loudness (a bass and treble boost) on the outputs in the zone."
                                          << true << true;
    QTest::newRow("spinBoxZoneBass") << names("spinBoxZoneBass_%1", zones) << zones << "QSpinBox" << "frameZone"
                                     << QVariantMap{{"minimum", -15}, {"maximum", 15}, {"value", 0}, {"singleStep", 1}}
                                     << "Adjusts the bass tone control for the output zone." << true << true;
    QTest::newRow("spinBoxZoneTreb") << names("spinBoxZoneTreb_%1", zones) << zones << "QSpinBox" << "frameZone"
                                     << QVariantMap{{"minimum", -15}, {"maximum", 15}, {"value", 0}, {"singleStep", 1}}
                                     << "Adjusts the treble tone control for the output zone." << true << true;
    QTest::newRow("spinBoxZoneMaxVol") << names("spinBoxZoneMaxVol_%1", zones) << zones << "QSpinBox" << "frameZone"
                                       << QVariantMap{{"minimum", -80}, {"maximum", 0}, {"value", 0}, {"singleStep", 1}}
                                       << "Sets the maximum allowed output level for the zone." << true << true;
    // As with the outputs, the minimum starts at -80 and the maximum at 0.
    QTest::newRow("spinBoxZonePOVMin") << names("spinBoxZonePOVMin_%1", zones) << zones << "QSpinBox" << "frameZone"
                                       << QVariantMap{{"minimum", -80}, {"maximum", 0}, {"value", -80}, {"singleStep", 1}}
                                       << "Sets the minimum volume level that the zone will return to once powered off."
                                       << true << true;
    QTest::newRow("spinBoxZonePOVMax") << names("spinBoxZonePOVMax_%1", zones) << zones << "QSpinBox" << "frameZone"
                                       << QVariantMap{{"minimum", -80}, {"maximum", 0}, {"value", 0}, {"singleStep", 1}}
                                       << "Sets the maximum volume level the zone can return to once powered off."
                                       << true << true;
}

// Checks the members of one family in turn. A failing check leaves the function at once, so one
// run reports the first mismatch of a row and not the later ones.
void tst_form_setup_pages::families()
{
    // QFETCH finds the column by the variable's name and type, so both must match the addColumn
    // call.
    QFETCH(QStringList, objects);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, className);
    QFETCH(QString, container);
    QFETCH(QVariantMap, properties);
    QFETCH(QString, statusTip);
    QFETCH(bool, enabled);
    QFETCH(bool, ownFont);

    // Guards numbers.at(i) below against an index past the end when the two lists of a row differ
    // in length.
    QCOMPARE(objects.size(), numbers.size());
    for (int i = 0; i < objects.size(); ++i) {
        const QString &name = objects.at(i);
        QWidget *w = widget(name);
        // Stops before the pointer is used and prints the missing name, which the row tag alone
        // would not tell.
        QVERIFY2(w, qPrintable(name));
        // Compares the exact class, so a subclass with its own meta-object fails even though it
        // would pass a cast.
        QCOMPARE(w->metaObject()->className(), qPrintable(className));
        // Looks at the direct parent. A widget moved into another frame on the same page would be
        // caught here.
        QCOMPARE(w->parentWidget()->objectName(), container);
        QCOMPARE(w->statusTip(), statusTip);
        QVERIFY(w->toolTip().isEmpty());
        // isEnabled() would also be false for a widget in a disabled frame. Asking relative to the
        // parent leaves the parent's state out, so spinBoxOutputVol_1 counts as enabled and
        // spinBoxOutputBal_1 does not.
        QCOMPARE(w->isEnabledTo(w->parentWidget()), enabled);
        // Qt sets this attribute when setFont() is called on the widget, so it tells an explicit
        // font from an inherited one that looks the same.
        QCOMPARE(w->testAttribute(Qt::WA_SetFont), ownFont);
        for (auto p = properties.cbegin(); p != properties.cend(); ++p) {
            const QVariant actual = w->property(qPrintable(p.key()));
            // An unknown property gives an invalid variant, which would convert to 0 or an empty
            // string and could match by accident. This check makes a mistyped key fail.
            QVERIFY2(actual.isValid(), qPrintable(name + "." + p.key()));
            // The type of the expected value chooses the comparison, so the way a value is written
            // in the data table decides which branch it takes.
            if (p.value().type() == QVariant::String) {
                const QString text = p.value().toString();
                // arg() is called just for texts with a placeholder, since it warns when there is
                // nothing to replace. With number 3, "Out %1" becomes "Out 3".
                QCOMPARE(actual.toString(), text.contains("%1") ? text.arg(numbers.at(i)) : text);
            } else if (p.value().type() == QVariant::Int) { // also enums and flags
                // Alignment, orientation and tick position come back as enum or flag types.
                // Converting both sides to int avoids a mismatch of types where the values agree.
                QCOMPARE(actual.toInt(), p.value().toInt());
            } else {
                // Booleans and size policies end up here.
                QCOMPARE(actual, p.value());
            }
        }
    }
}

// The lists hold the order in which findChildren() returns the widgets, which for siblings is the
// order they were added to their parent. Rearranging creation in the form, or calling raise() or
// lower() on a widget, changes it even when the page looks the same.
void tst_form_setup_pages::creationOrder_data()
{
    // A regular expression that may match anywhere in the name unless it is anchored with ^ or $.
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("expected");

    // Source Setup: one pattern per family.
    QTest::newRow("lineEditInput")
        << "lineEditInput"
        << names("lineEditInput%1Name", {11, 10, 12, 6, 7, 8, 9, 5, 3, 2, 1, 4, 13, 14, 15, 16, 17, 18, 19, 20});
    // Compared with the line edits above, the first twelve come in another order. One list can't
    // stand in for another, although both hold 1 to 20 once each.
    QTest::newRow("spinBoxInputGain")
        << "spinBoxInputGain_"
        << names("spinBoxInputGain_%1", {10, 11, 7, 9, 8, 6, 12, 5, 4, 3, 2, 1, 13, 14, 15, 16, 17, 18, 19, 20});
    QTest::newRow("horizontalSliderInputGain")
        << "horizontalSliderInputGain_"
        << names("horizontalSliderInputGain_%1", {12, 10, 6, 7, 9, 11, 8, 5, 3, 4, 2, 1, 13, 14, 15, 16, 17, 18, 19, 20});
    // The ten odd numbers, so a box created for an even source would show up as a surplus entry.
    QTest::newRow("checkBoxInputStereo") << "checkBoxInputStereo_"
                                         << names("checkBoxInputStereo_%1", {11, 7, 9, 3, 1, 5, 13, 15, 17, 19});
    // The anchors and the digits keep out other names that merely contain labelInput.
    QTest::newRow("labelInput")
        << "^labelInput\\d+$"
        << names("labelInput%1", {6, 12, 7, 10, 11, 8, 9, 5, 3, 2, 1, 4, 17, 19, 20, 18, 16, 15, 14, 13});

    // Output Setup, family by family.
    const QList<int> oneToEight = range(1, 8);
    // The digits and the ending pick one family out of names that share a prefix.
    QTest::newRow("lineEditOutputName")
        << "lineEditOutput\\d+Name" << names("lineEditOutput%1Name", {1, 3, 2, 6, 7, 14, 8, 9, 10, 12, 11, 13, 15, 16, 5, 4});
    QTest::newRow("checkBoxOutputStereo") << "checkBoxOutput\\d+Stereo"
                                          << names("checkBoxOutput%1Stereo", {3, 1, 15, 5, 9, 7, 13, 11});
    // Leaves out the comboBoxOutputInput_ family, which has no digits straight after
    // comboBoxOutput.
    QTest::newRow("comboBoxOutputZone")
        << "comboBoxOutput\\d+Zone" << names("comboBoxOutput%1Zone", {3, 4, 13, 1, 5, 2, 15, 8, 9, 12, 6, 7, 11, 10, 14, 16});
    // Outputs 9 to 16 were created first in mixed order, then 1 to 8 in sequence, so the regular
    // half comes from oneToEight.
    QTest::newRow("spinBoxOutputVol") << "spinBoxOutputVol_"
                                      << names("spinBoxOutputVol_%1", QList<int>{16, 14, 15, 13, 10, 11, 12, 9} + oneToEight);
    QTest::newRow("checkBoxOutputMute") << "checkBoxOutput\\d+Mute"
                                        << names("checkBoxOutput%1Mute", QList<int>{16, 14, 15, 13, 11, 12, 10, 9} + oneToEight);
    QTest::newRow("checkBoxOutputPower") << "checkBoxOutput\\d+Power"
                                         << names("checkBoxOutput%1Power", QList<int>{16, 14, 15, 13, 11, 12, 10, 9} + oneToEight);
    QTest::newRow("comboBoxOutputInput")
        << "comboBoxOutputInput_" << names("comboBoxOutputInput_%1", QList<int>{16, 15, 13, 12, 11, 10, 9, 14} + oneToEight);
    QTest::newRow("checkBoxOutputLoudness")
        << "checkBoxOutput\\d+Loudness" << names("checkBoxOutput%1Loudness", QList<int>{16, 15, 14, 13, 12, 11, 10, 9} + oneToEight);
    QTest::newRow("spinBoxOutputBass") << "spinBoxOutputBass_"
                                       << names("spinBoxOutputBass_%1", QList<int>{16, 15, 14, 13, 12, 10, 11, 9} + oneToEight);
    QTest::newRow("spinBoxOutputTreb") << "spinBoxOutputTreb_"
                                       << names("spinBoxOutputTreb_%1", QList<int>{16, 15, 14, 13, 12, 11, 10, 9} + oneToEight);
    QTest::newRow("spinBoxOutputMaxVol")
        << "spinBoxOutputMaxVol_" << names("spinBoxOutputMaxVol_%1", QList<int>{16, 15, 14, 13, 12, 9, 10, 11} + oneToEight);
    // Output 4 comes first here and is missing between 3 and 5, so oneToEight can't supply the
    // second half. The same holds for the next two families.
    QTest::newRow("spinBoxOutputPOVMin")
        << "spinBoxOutputPOVMin_" << names("spinBoxOutputPOVMin_%1", {4, 16, 15, 14, 12, 13, 10, 9, 11, 1, 2, 3, 5, 6, 7, 8});
    QTest::newRow("spinBoxOutputPOVMax")
        << "spinBoxOutputPOVMax_" << names("spinBoxOutputPOVMax_%1", {4, 16, 15, 14, 13, 12, 9, 11, 10, 1, 2, 3, 5, 6, 7, 8});
    QTest::newRow("spinBoxOutputBal")
        << "spinBoxOutputBal_" << names("spinBoxOutputBal_%1", {4, 16, 15, 13, 14, 12, 10, 9, 11, 1, 2, 3, 5, 6, 7, 8});

    // Output Setup, the patterns send-all uses: several families interleaved.
    QTest::newRow("lineEditOutput") << "lineEditOutput"
                                    << names("lineEditOutput%1Name", {1, 3, 2, 6, 7, 14, 8, 9, 10, 12, 11, 13, 15, 16, 5, 4});
    // The 16 zone boxes sit in frame and the 16 input boxes in frameOutputs. The search finishes
    // one frame's subtree before the next, so the two families do not mix.
    QTest::newRow("comboBoxOutput")
        << "comboBoxOutput"
        << names("comboBoxOutput%1Zone", {3, 4, 13, 1, 5, 2, 15, 8, 9, 12, 6, 7, 11, 10, 14, 16})
               + names("comboBoxOutputInput_%1", QList<int>{16, 15, 13, 12, 11, 10, 9, 14} + oneToEight);
    // The eight stereo boxes come first because they sit in frame. Then follow the 24 boxes of
    // outputs 9 to 16 in irregular order and the 24 of outputs 1 to 8 row by row, 56 in all.
    QTest::newRow("checkBoxOutput")
        << "checkBoxOutput"
        << expand(outputCheckBoxes,
                  "Stereo 3, Stereo 1, Stereo 15, Stereo 5, Stereo 9, Stereo 7, Stereo 13, Stereo 11, "
                  "Loudness 16, Loudness 15, Mute 16, Loudness 14, Power 16, Power 14, Mute 14, Power 15, Mute 15, "
                  "Power 13, Loudness 13, Mute 13, Loudness 12, Loudness 11, Power 11, Mute 11, Power 12, "
                  "Loudness 10, Mute 12, Power 10, Mute 10, Loudness 9, Power 9, Mute 9")
               + rowByRow(outputCheckBoxes, {"Mute", "Power", "Loudness"}, oneToEight);
    // The creation order within a regular row. It is not the order of the columns on screen, where
    // bass comes after the mute, power, source and loudness columns.
    const QStringList outputRow{"Vol", "Bass", "Treb", "MaxVol", "POVMin", "POVMax", "Bal"};
    // The spelled-out part has 59 entries: seven for each of outputs 9 to 16, plus POVMin, POVMax
    // and Bal of output 4. Row 4 further down therefore adds just its other four boxes. With 21
    // for outputs 1 to 3 and 28 for 5 to 8 the total is 112, or 16 times 7.
    QTest::newRow("spinBoxOutput")
        << "spinBoxOutput"
        << expand(outputSpinBoxes,
                  "POVMin 4, POVMax 4, POVMax 16, Bal 4, Bal 16, POVMin 16, MaxVol 16, Treb 16, Bass 16, Treb 15, "
                  "Bass 15, MaxVol 15, POVMin 15, POVMax 15, POVMin 14, POVMax 14, Bal 15, MaxVol 14, Vol 16, "
                  "Vol 14, Bal 13, Vol 15, Bal 14, Treb 14, Bass 14, Bal 12, POVMax 13, Treb 13, POVMin 12, "
                  "POVMin 13, Bass 13, Vol 13, POVMax 12, MaxVol 13, MaxVol 12, Treb 12, Bass 12, MaxVol 9, "
                  "POVMax 9, POVMax 11, Vol 10, Treb 11, Bass 10, MaxVol 10, POVMin 10, Bal 10, POVMax 10, "
                  "Vol 11, Treb 10, Bass 11, MaxVol 11, Bal 9, Vol 12, POVMin 9, POVMin 11, Bal 11, Treb 9, "
                  "Bass 9, Vol 9")
               + rowByRow(outputSpinBoxes, outputRow, {1, 2, 3})
               + rowByRow(outputSpinBoxes, {"Vol", "Bass", "Treb", "MaxVol"}, {4})
               + rowByRow(outputSpinBoxes, outputRow, range(5, 8));

    // Zone Setup: the prefixes send-all uses.
    const QList<int> fiveOn = range(5, 16);
    // The first four zones were created as 3, 4, 1, 2, and the rest follow in sequence.
    QTest::newRow("lineEditZone") << "^lineEditZone"
                                  << names("lineEditZone%1Name", QList<int>{3, 4, 1, 2} + fiveOn);
    // Here the irregular part covers three zones, since zone 4 already falls in line.
    QTest::newRow("comboBoxZone") << "^comboBoxZone"
                                  << names("comboBoxZoneInput_%1", QList<int>{2, 1, 3} + range(4, 16));
    // The 24 spelled-out entries are the six boxes of zones 1 to 4. Zones 5 to 16 add 12 rows of
    // six, which makes 96.
    QTest::newRow("spinBoxZone")
        << "^spinBoxZone"
        << expand(zoneSpinBoxes,
                  "Bass 3, Vol 1, POVMin 2, Vol 2, Treb 2, Bass 2, MaxVol 3, POVMax 2, POVMin 3, MaxVol 2, "
                  "MaxVol 1, POVMin 1, Bass 1, Vol 3, Treb 3, POVMax 1, Treb 1, POVMax 3, Bass 4, POVMin 4, "
                  "Vol 4, MaxVol 4, Treb 4, POVMax 4")
               + rowByRow(zoneSpinBoxes, {"Vol", "Bass", "Treb", "MaxVol", "POVMin", "POVMax"}, fiveOn);
    // Eight entries for zones 1 to 4, then 12 rows of two, 32 in all.
    QTest::newRow("checkBoxZone")
        << "^checkBoxZone"
        << expand(zoneCheckBoxes,
                  "Loudness 1, Loudness 2, Mute 3, Mute 1, Mute 2, Loudness 3, Mute 4, Loudness 4")
               + rowByRow(zoneCheckBoxes, {"Mute", "Loudness"}, fiveOn);
}

// Compares complete lists, so a missing widget, an extra match and a swapped pair all fail. The
// inner editors of the spin boxes are visited too, but the names Qt gives them match none of the
// patterns.
void tst_form_setup_pages::creationOrder()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, expected);

    QStringList found;
    for (QWidget *w : f->window().findChildren<QWidget *>(QRegularExpression(pattern)))
        found << w->objectName();
    QCOMPARE(found, expected);
}

// Headers sit in row 0 and are one row high in each grid, so the row has no column here; headers()
// asserts it.
void tst_form_setup_pages::headers_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("columnSpan");

    // The left source grid has five columns, but its last one, with the gain spin boxes, has no
    // header. emptyCells_data() lists that gap.
    QTest::newRow("labelSourceStereo") << "labelSourceStereo" << "Stereo" << "gridLayout_14" << 1 << 1;
    QTest::newRow("labelSourceName") << "labelSourceName" << "Source Name" << "gridLayout_14" << 2 << 1;
    QTest::newRow("labelSourceGain") << "labelSourceGain" << "Gain (dB)" << "gridLayout_14" << 3 << 1;
    // In the right grid the source labels span columns 0 and 1, and the stereo boxes sit in column
    // 2. This header covers columns 1 and 2, so it overlaps the label column.
    QTest::newRow("labelSourceStereo_2") << "labelSourceStereo_2" << "Stereo" << "gridLayout_15" << 1 << 2;
    QTest::newRow("labelSourceName_2") << "labelSourceName_2" << "Source Name" << "gridLayout_15" << 3 << 1;
    QTest::newRow("labelSourceGain_2") << "labelSourceGain_2" << "Gain (dB)" << "gridLayout_15" << 4 << 1;

    QTest::newRow("labelOutputStereo") << "labelOutputStereo" << "Stereo" << "gridLayout_17" << 1 << 1;
    QTest::newRow("labelOutputName") << "labelOutputName" << "Output Name" << "gridLayout_17" << 2 << 1;
    QTest::newRow("labelOutputZone") << "labelOutputZone" << "Zone" << "gridLayout_17" << 3 << 1;
    // The position in this list is the grid column: labelOutputInput has index 3 and is expected
    // in column 3, above the comboBoxOutputInput_ boxes. Inserting or moving an entry shifts the
    // expected column of those after it.
    const QList<QPair<QString, QString>> settings{
        {"labelOutputVol", "Vol(dB)"},     {"labelOutputMute", "Mute"},      {"labelOutputPower", "Power"},
        {"labelOutputInput", "Source"},    {"labelOutputLoudness", "Loud"},  {"labelOutputBass", "Bass"},
        {"labelOutputTreb", "Treble"},     {"labelOutputMaxVol", "Max Vol"}, {"labelOutputPOVMin", "POV Min"},
        {"labelOutputPOVMax", "POV Max"}, {"labelOutputBal", "Balance"}};
    // newRow() copies the tag, so the temporary string behind qPrintable() may go away after the
    // statement.
    for (int column = 0; column < settings.size(); ++column)
        QTest::newRow(qPrintable(settings.at(column).first))
            << settings.at(column).first << settings.at(column).second << "gridLayout_18" << column << 1;

    QTest::newRow("labelZoneName") << "labelZoneName" << "Zone Name" << "gridLayout_13" << 1 << 1;
    QTest::newRow("labelZoneVol") << "labelZoneVol" << "Volume (dB)" << "gridLayout_13" << 2 << 1;
    QTest::newRow("labelZoneMute") << "labelZoneMute" << "Mute" << "gridLayout_13" << 3 << 1;
    // The object name says Bal but the text is "Source", and column 4 below it holds the
    // comboBoxZoneInput_ boxes.
    QTest::newRow("labelZoneBal") << "labelZoneBal" << "Source" << "gridLayout_13" << 4 << 1;
    QTest::newRow("labelZoneLoud") << "labelZoneLoud" << "Loudness" << "gridLayout_13" << 5 << 1;
    QTest::newRow("labelZoneBass") << "labelZoneBass" << "Bass" << "gridLayout_13" << 6 << 1;
    QTest::newRow("labelZoneTreb") << "labelZoneTreb" << "Treble" << "gridLayout_13" << 7 << 1;
    QTest::newRow("labelZoneMaxVol") << "labelZoneMaxVol" << "Max Vol" << "gridLayout_13" << 8 << 1;
    // The last two headers span columns 9 to 10 and 11 to 12. The boxes below are split
    // differently: MaxVol covers 8 to 9, POVMin 10 to 11 and POVMax 12 alone. Changing a span on
    // one side moves it against the other.
    QTest::newRow("labelZonePOVMin") << "labelZonePOVMin" << "POV Min" << "gridLayout_13" << 9 << 2;
    QTest::newRow("labelZonePOVMax") << "labelZonePOVMax" << "POV Max" << "gridLayout_13" << 11 << 2;
}

void tst_form_setup_pages::headers()
{
    QFETCH(QString, object);
    QFETCH(QString, text);
    QFETCH(QString, layout);
    QFETCH(int, column);
    QFETCH(int, columnSpan);

    auto *label = f->control<QLabel>(object);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    // Centred both ways, in contrast to the row labels, which align left or right.
    QCOMPARE(label->alignment(), Qt::Alignment(Qt::AlignCenter));
    QVERIFY(label->statusTip().isEmpty());
    QVERIFY(label->testAttribute(Qt::WA_SetFont));
    QGridLayout *cells = grid(layout);
    QVERIFY(cells);
    // For a nested grid parentWidget() walks up through the outer layouts to the widget they are
    // set on. For gridLayout_14 that is tabSourceSetup, so the label must be a child of the page.
    QCOMPARE(label->parentWidget(), cells->parentWidget());
    int row, col, rowSpan, colSpan;
    cells->getItemPosition(cells->indexOf(label), &row, &col, &rowSpan, &colSpan);
    // Position and spans go into one list, so a failure is found in one comparison whichever of
    // the four numbers is off.
    QCOMPARE(QList<int>({row, col, rowSpan, colSpan}), QList<int>({0, column, 1, columnSpan}));
}

// The rules between the pairs of rows. Their names follow no usable order, so the lists below give
// them from top to bottom and the row is worked out from the index.
void tst_form_setup_pages::separators_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("columnSpan");

    // line_17 has index 0 and lies in row 1 under the headers; line_16 has index 5 and lies in row
    // 16 above sources 11 and 12.
    const QStringList left{"line_17", "line", "line_2", "line_3", "line_15", "line_16"};
    // Five rules for four pairs: the last one, lineInput_20, is in row 13 and closes the grid
    // below source 20.
    const QStringList right{"lineTop_2", "lineInput_14", "lineInput_16", "lineInput_18", "lineInput_20"};
    // A rule and two source rows make a block of three, hence 1 + 3 * i. The span of 5 is the full
    // width of the left grid.
    for (int i = 0; i < left.size(); ++i)
        QTest::newRow(qPrintable(left.at(i))) << left.at(i) << "gridLayout_14" << 1 + 3 * i << 5;
    // Same row spacing, but this grid is six columns wide.
    for (int i = 0; i < right.size(); ++i)
        QTest::newRow(qPrintable(right.at(i))) << right.at(i) << "gridLayout_15" << 1 + 3 * i << 6;
    // Both output tables get their rules at the same rows. For i = 7 these are line_11 and line_25
    // in row 22, above outputs 15 and 16.
    for (int i = 0; i < 8; ++i) {
        const QString naming = QStringLiteral("line_%1").arg(4 + i);
        const QString settings = QStringLiteral("line_%1").arg(18 + i);
        QTest::newRow(qPrintable(naming)) << naming << "gridLayout_17" << 1 + 3 * i << 4;
        QTest::newRow(qPrintable(settings)) << settings << "gridLayout_18" << 1 + 3 * i << 11;
    }
}

void tst_form_setup_pages::separators()
{
    QFETCH(QString, object);
    QFETCH(QString, layout);
    QFETCH(int, row);
    QFETCH(int, columnSpan);

    // QLabel derives from QFrame, so the cast alone would accept a label. The exact class name in
    // the check after next rules that out.
    auto *line = f->control<QFrame>(object);
    QVERIFY(line);
    QCOMPARE(line->metaObject()->className(), "QFrame");
    QCOMPARE(line->frameShape(), QFrame::HLine);
    QCOMPARE(line->frameShadow(), QFrame::Sunken);
    QVERIFY(!line->testAttribute(Qt::WA_SetFont));
    QGridLayout *cells = grid(layout);
    QVERIFY(cells);
    QCOMPARE(line->parentWidget(), cells->parentWidget());
    int r, c, rowSpan, colSpan;
    cells->getItemPosition(cells->indexOf(line), &r, &c, &rowSpan, &colSpan);
    // The rule must start in column 0 and be one row high, and columnSpan makes it reach the right
    // edge.
    QCOMPARE(QList<int>({r, c, rowSpan, colSpan}), QList<int>({row, 0, 1, columnSpan}));
}

// A sample of cells with at least one from each family, not the full grids. In the paired grids
// the k-th row, counted from 0, is 2 + 3 * (k / 2) + k % 2: source 7 has k = 6 and sits in row 11.
void tst_form_setup_pages::cells_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QList<int>>("cell"); // row, column, row span, column span

    using cell = QList<int>;
    QTest::newRow("labelInput1") << "labelInput1" << "gridLayout_14" << cell{2, 0, 1, 1};
    QTest::newRow("checkBoxInputStereo_1") << "checkBoxInputStereo_1" << "gridLayout_14" << cell{2, 1, 1, 1};
    QTest::newRow("lineEditInput2Name") << "lineEditInput2Name" << "gridLayout_14" << cell{3, 2, 1, 1};
    QTest::newRow("horizontalSliderInputGain_7") << "horizontalSliderInputGain_7" << "gridLayout_14" << cell{11, 3, 1, 1};
    QTest::newRow("spinBoxInputGain_12") << "spinBoxInputGain_12" << "gridLayout_14" << cell{18, 4, 1, 1};
    QTest::newRow("checkBoxInputStereo_11") << "checkBoxInputStereo_11" << "gridLayout_14" << cell{17, 1, 1, 1};
    // Source 13 starts the right grid again at row 2, and source 20 (k = 7) is in row 12. The
    // labels here span two columns, unlike those on the left, which moves the controls one column
    // to the right.
    QTest::newRow("labelInput13") << "labelInput13" << "gridLayout_15" << cell{2, 0, 1, 2};
    QTest::newRow("labelInput20") << "labelInput20" << "gridLayout_15" << cell{12, 0, 1, 2};
    QTest::newRow("checkBoxInputStereo_15") << "checkBoxInputStereo_15" << "gridLayout_15" << cell{5, 2, 1, 1};
    QTest::newRow("lineEditInput18Name") << "lineEditInput18Name" << "gridLayout_15" << cell{9, 3, 1, 1};
    QTest::newRow("horizontalSliderInputGain_19") << "horizontalSliderInputGain_19" << "gridLayout_15" << cell{11, 4, 1, 1};
    QTest::newRow("spinBoxInputGain_20") << "spinBoxInputGain_20" << "gridLayout_15" << cell{12, 5, 1, 1};

    // Outputs run through one grid from top to bottom, so output 16 (k = 15) is in row 24.
    QTest::newRow("labelOutput1") << "labelOutput1" << "gridLayout_17" << cell{2, 0, 1, 1};
    QTest::newRow("labelOutput1_16") << "labelOutput1_16" << "gridLayout_17" << cell{24, 0, 1, 1};
    QTest::newRow("checkBoxOutput15Stereo") << "checkBoxOutput15Stereo" << "gridLayout_17" << cell{23, 1, 1, 1};
    QTest::newRow("lineEditOutput4Name") << "lineEditOutput4Name" << "gridLayout_17" << cell{6, 2, 1, 1};
    QTest::newRow("comboBoxOutput9Zone") << "comboBoxOutput9Zone" << "gridLayout_17" << cell{14, 3, 1, 1};
    // The settings table uses the same row numbers as the naming table, so an output has the same
    // row in both. Its columns start at 0 because it has no labels of its own.
    QTest::newRow("spinBoxOutputVol_1") << "spinBoxOutputVol_1" << "gridLayout_18" << cell{2, 0, 1, 1};
    QTest::newRow("checkBoxOutput6Mute") << "checkBoxOutput6Mute" << "gridLayout_18" << cell{9, 1, 1, 1};
    QTest::newRow("checkBoxOutput11Power") << "checkBoxOutput11Power" << "gridLayout_18" << cell{17, 2, 1, 1};
    QTest::newRow("comboBoxOutputInput_14") << "comboBoxOutputInput_14" << "gridLayout_18" << cell{21, 3, 1, 1};
    QTest::newRow("checkBoxOutput8Loudness") << "checkBoxOutput8Loudness" << "gridLayout_18" << cell{12, 4, 1, 1};
    QTest::newRow("spinBoxOutputBass_10") << "spinBoxOutputBass_10" << "gridLayout_18" << cell{15, 5, 1, 1};
    QTest::newRow("spinBoxOutputTreb_3") << "spinBoxOutputTreb_3" << "gridLayout_18" << cell{5, 6, 1, 1};
    QTest::newRow("spinBoxOutputMaxVol_13") << "spinBoxOutputMaxVol_13" << "gridLayout_18" << cell{20, 7, 1, 1};
    QTest::newRow("spinBoxOutputPOVMin_4") << "spinBoxOutputPOVMin_4" << "gridLayout_18" << cell{6, 8, 1, 1};
    QTest::newRow("spinBoxOutputPOVMax_5") << "spinBoxOutputPOVMax_5" << "gridLayout_18" << cell{8, 9, 1, 1};
    QTest::newRow("spinBoxOutputBal_16") << "spinBoxOutputBal_16" << "gridLayout_18" << cell{24, 10, 1, 1};

    // The zone grid has no rules between its rows, so zone n is simply in row n.
    QTest::newRow("labelZone1") << "labelZone1" << "gridLayout_13" << cell{1, 0, 1, 1};
    QTest::newRow("labelZone1_16") << "labelZone1_16" << "gridLayout_13" << cell{16, 0, 1, 1};
    QTest::newRow("lineEditZone3Name") << "lineEditZone3Name" << "gridLayout_13" << cell{3, 1, 1, 1};
    QTest::newRow("spinBoxZoneVol_2") << "spinBoxZoneVol_2" << "gridLayout_13" << cell{2, 2, 1, 1};
    QTest::newRow("checkBoxZone4Mute") << "checkBoxZone4Mute" << "gridLayout_13" << cell{4, 3, 1, 1};
    QTest::newRow("comboBoxZoneInput_5") << "comboBoxZoneInput_5" << "gridLayout_13" << cell{5, 4, 1, 1};
    QTest::newRow("checkBoxZone9Loudness") << "checkBoxZone9Loudness" << "gridLayout_13" << cell{9, 5, 1, 1};
    QTest::newRow("spinBoxZoneBass_1") << "spinBoxZoneBass_1" << "gridLayout_13" << cell{1, 6, 1, 1};
    QTest::newRow("spinBoxZoneTreb_12") << "spinBoxZoneTreb_12" << "gridLayout_13" << cell{12, 7, 1, 1};
    // Column 8 with a span of 2 pushes POVMin to column 10 and POVMax to column 12, the last of
    // the grid's 13 columns.
    QTest::newRow("spinBoxZoneMaxVol_7") << "spinBoxZoneMaxVol_7" << "gridLayout_13" << cell{7, 8, 1, 2};
    QTest::newRow("spinBoxZonePOVMin_16") << "spinBoxZonePOVMin_16" << "gridLayout_13" << cell{16, 10, 1, 2};
    QTest::newRow("spinBoxZonePOVMax_1") << "spinBoxZonePOVMax_1" << "gridLayout_13" << cell{1, 12, 1, 1};
}

void tst_form_setup_pages::cells()
{
    QFETCH(QString, object);
    QFETCH(QString, layout);
    QFETCH(QList<int>, cell);

    QWidget *w = widget(object);
    QGridLayout *cells = grid(layout);
    QVERIFY(w && cells);
    const int index = cells->indexOf(w);
    // indexOf() gives -1 for a widget that is not in this grid, and getItemPosition() would then
    // leave the four numbers unset.
    QVERIFY(index >= 0);
    int row, column, rowSpan, columnSpan;
    cells->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), cell);
    // An empty alignment lets the widget fill its cell. With a flag set, it would shrink to its
    // size hint at one edge.
    QCOMPARE(cells->itemAt(index)->alignment(), Qt::Alignment());
}

// Lists places that must stay free, which cells() can't show because it looks up widgets that
// exist.
void tst_form_setup_pages::emptyCells_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    // Even rows have no stereo box, and no stereo box is named after an even number.
    for (int n = 2; n <= 12; n += 2)
        QTest::addRow("source %d stereo", n) << "gridLayout_14" << 2 + 3 * ((n - 1) / 2) + 1 << 1;
    // Counts from source 13: for 14 the division (14 - 13) / 2 gives 0 and so row 3, for 20 it
    // gives 3 and so row 12. The stereo column is 2 here instead of 1.
    for (int n = 14; n <= 20; n += 2)
        QTest::addRow("source %d stereo", n) << "gridLayout_15" << 2 + 3 * ((n - 13) / 2) + 1 << 2;
    // Same formula as the left source grid, carried on to output 16 in row 24.
    for (int n = 2; n <= 16; n += 2)
        QTest::addRow("output %d stereo", n) << "gridLayout_17" << 2 + 3 * ((n - 1) / 2) + 1 << 1;
    // Row 0 has no header above the row labels or above the gain spin boxes.
    QTest::newRow("source left corner") << "gridLayout_14" << 0 << 0;
    QTest::newRow("source left gain spin header") << "gridLayout_14" << 0 << 4;
    QTest::newRow("source right corner") << "gridLayout_15" << 0 << 0;
    QTest::newRow("source right gain spin header") << "gridLayout_15" << 0 << 5;
    QTest::newRow("output naming corner") << "gridLayout_17" << 0 << 0;
    QTest::newRow("zone corner") << "gridLayout_13" << 0 << 0;
}

void tst_form_setup_pages::emptyCells()
{
    QFETCH(QString, layout);
    QFETCH(int, row);
    QFETCH(int, column);

    QGridLayout *cells = grid(layout);
    QVERIFY(cells);
    // Also null for a position outside the grid, so this proves a gap just as long as gridShapes()
    // confirms the grid's size.
    QVERIFY(!cells->itemAtPosition(row, column));
    // The last digit decides: checkBoxInputStereo_12 would match, checkBoxInputStereo_11 does not.
    // This and the next check do not depend on the data row and catch an even-numbered box placed
    // anywhere in the window.
    QVERIFY(f->window().findChildren<QCheckBox *>(QRegularExpression("^checkBoxInputStereo_\\d*[02468]$")).isEmpty());
    QVERIFY(f->window().findChildren<QCheckBox *>(QRegularExpression("^checkBoxOutput\\d*[02468]Stereo$")).isEmpty());
}

void tst_form_setup_pages::gridShapes_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");

    // The left source grid stops below source 12; the right one has a line below source 20.
    QTest::newRow("gridLayout_14") << "gridLayout_14" << 19 << 5;
    // One header row, four blocks of three and the closing rule make 14.
    QTest::newRow("gridLayout_15") << "gridLayout_15" << 14 << 6;
    // Three rows because the spacers reach down to row 2; see pageItems_data().
    QTest::newRow("gridLayout_16") << "gridLayout_16" << 3 << 2;
    // One header row plus eight blocks of three, the same height as gridLayout_18 next to it.
    QTest::newRow("gridLayout_17") << "gridLayout_17" << 25 << 4;
    QTest::newRow("gridLayout_18") << "gridLayout_18" << 25 << 11;
    QTest::newRow("gridLayout_19") << "gridLayout_19" << 1 << 1;
    QTest::newRow("gridLayout_20") << "gridLayout_20" << 1 << 2;
    // One header row plus 16 zones, with no rules in between.
    QTest::newRow("gridLayout_13") << "gridLayout_13" << 17 << 13;
}

void tst_form_setup_pages::gridShapes()
{
    QFETCH(QString, layout);
    QFETCH(int, rows);
    QFETCH(int, columns);

    QGridLayout *cells = grid(layout);
    QVERIFY(cells);
    QCOMPARE(cells->rowCount(), rows);
    QCOMPARE(cells->columnCount(), columns);
}

// Layouts set directly on a widget have a margin of 11. Those nested in another layout have 0, so
// the outer margin is not added twice.
void tst_form_setup_pages::layouts_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("owner"); // the widget whose layout it is; empty for a nested layout
    QTest::addColumn<int>("margin");

    QTest::newRow("gridLayout_16") << "gridLayout_16" << "QGridLayout" << "tabSourceSetup" << 11;
    QTest::newRow("gridLayout_14") << "gridLayout_14" << "QGridLayout" << "" << 0;
    QTest::newRow("gridLayout_15") << "gridLayout_15" << "QGridLayout" << "" << 0;
    QTest::newRow("gridLayout_20") << "gridLayout_20" << "QGridLayout" << "tabOutputSetup" << 11;
    QTest::newRow("verticalLayout_19") << "verticalLayout_19" << "QVBoxLayout" << "frame" << 11;
    QTest::newRow("gridLayout_17") << "gridLayout_17" << "QGridLayout" << "" << 0;
    QTest::newRow("gridLayout_19") << "gridLayout_19" << "QGridLayout" << "frameOutputs" << 11;
    QTest::newRow("gridLayout_18") << "gridLayout_18" << "QGridLayout" << "" << 0;
    QTest::newRow("verticalLayout_18") << "verticalLayout_18" << "QVBoxLayout" << "tabZoneSetup" << 11;
    QTest::newRow("gridLayout_13") << "gridLayout_13" << "QGridLayout" << "frameZone" << 11;
}

void tst_form_setup_pages::layouts()
{
    QFETCH(QString, layout);
    QFETCH(QString, className);
    QFETCH(QString, owner);
    QFETCH(int, margin);

    // Searches for the base class, so grids and vertical boxes can share one test; the class name
    // is checked separately.
    auto *l = f->window().findChild<QLayout *>(layout);
    QVERIFY(l);
    QCOMPARE(l->metaObject()->className(), qPrintable(className));
    // For a grid, spacing() gives a value just when the horizontal and vertical spacing agree and
    // -1 otherwise, so this covers both.
    QCOMPARE(l->spacing(), 6);
    QCOMPARE(l->contentsMargins(), QMargins(margin, margin, margin, margin));
    // A nested layout has another layout as its QObject parent, while one set on a widget is what
    // that widget's layout() returns.
    if (owner.isEmpty())
        QVERIFY(qobject_cast<QLayout *>(l->parent()));
    else
        QCOMPARE(widget(owner)->layout(), l);
}

// The items of the outer layouts in the order they were added. The entries in items and cells
// belong together by index.
void tst_form_setup_pages::pageItems_data()
{
    QTest::addColumn<QString>("layout");
    // Spacers are not QObjects and have no object name, so their size hint identifies them.
    QTest::addColumn<QStringList>("items");  // object name, or "spacer WxH"
    QTest::addColumn<QList<QList<int>>>("cells"); // row, column, row span, column span; empty for box layouts

    using cell = QList<int>;
    // The right spacer comes before the left one.
    QTest::newRow("gridLayout_16") << "gridLayout_16"
                                   << QStringList{"gridLayout_14", "gridLayout_15", "spacer 373x218", "spacer 20x89"}
                                   << QList<cell>{{0, 0, 2, 1}, {0, 1, 1, 1}, {1, 1, 2, 1}, {2, 0, 1, 1}};
    QTest::newRow("gridLayout_20") << "gridLayout_20" << QStringList{"frame", "frameOutputs"}
                                   << QList<cell>{{0, 0, 1, 1}, {0, 1, 1, 1}};
    // A box layout has no cells to ask for, so the list stays empty and pageItems() does not read
    // it.
    QTest::newRow("verticalLayout_19") << "verticalLayout_19" << QStringList{"gridLayout_17"} << QList<cell>{};
    QTest::newRow("gridLayout_19") << "gridLayout_19" << QStringList{"gridLayout_18"} << QList<cell>{{0, 0, 1, 1}};
    QTest::newRow("verticalLayout_18") << "verticalLayout_18" << QStringList{"frameZone", "spacer 20x71"}
                                       << QList<cell>{};
}

void tst_form_setup_pages::pageItems()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, items);
    QFETCH(QList<QList<int>>, cells);

    auto *l = f->window().findChild<QLayout *>(layout);
    QVERIFY(l);
    // Besides catching extra items, this keeps items.at(i) in range in the loop.
    QCOMPARE(l->count(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        QLayoutItem *item = l->itemAt(i);
        // spacerItem() is null for widgets and layouts, so this test sorts the three kinds of item
        // before a name is asked for.
        if (QSpacerItem *spacer = item->spacerItem()) {
            QCOMPARE(QStringLiteral("spacer %1x%2").arg(spacer->sizeHint().width()).arg(spacer->sizeHint().height()),
                     items.at(i));
            // Horizontally the spacer claims no more than its hint, vertically it takes up spare
            // height, which keeps the tables at the top of the page.
            QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
            QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        } else {
            // The cast gives both branches the common type QObject, which the conditional operator
            // needs and objectName() comes from.
            QObject *content = item->widget() ? static_cast<QObject *>(item->widget()) : item->layout();
            QVERIFY(content);
            QCOMPARE(content->objectName(), items.at(i));
        }
        // The cast is null for box layouts, which skips the cell check. getItemPosition() uses the
        // same index as itemAt().
        if (auto *g = qobject_cast<QGridLayout *>(l)) {
            int row, column, rowSpan, columnSpan;
            g->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), cells.at(i));
        }
    }
}

void tst_form_setup_pages::containers_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("shadow");
    QTest::addColumn<bool>("ownFont");

    // The naming table's frame has a visible border and no font of its own.
    QTest::newRow("frame") << "frame" << "tabOutputSetup" << true << int(QFrame::StyledPanel) << int(QFrame::Raised)
                           << false;
    // Disabled on the frame itself, which greys out the whole settings table.
    // settingsTableShowsDisabledAtStart() checks the effect on the children.
    QTest::newRow("frameOutputs") << "frameOutputs" << "tabOutputSetup" << false << int(QFrame::NoFrame)
                                  << int(QFrame::Plain) << true;
    QTest::newRow("frameZone") << "frameZone" << "tabZoneSetup" << true << int(QFrame::NoFrame) << int(QFrame::Plain)
                               << true;
}

void tst_form_setup_pages::containers()
{
    QFETCH(QString, object);
    QFETCH(QString, page);
    QFETCH(bool, enabled);
    QFETCH(int, shape);
    QFETCH(int, shadow);
    QFETCH(bool, ownFont);

    // Looked up as QFrame because shape and shadow are not available on QWidget.
    auto *frame = f->control<QFrame>(object);
    QVERIFY(frame);
    QCOMPARE(frame->metaObject()->className(), "QFrame");
    QCOMPARE(frame->parentWidget()->objectName(), page);
    QCOMPARE(frame->isEnabledTo(frame->parentWidget()), enabled);
    // The data columns are plain int, so the enums are converted before they are compared.
    QCOMPARE(int(frame->frameShape()), shape);
    QCOMPARE(int(frame->frameShadow()), shadow);
    QCOMPARE(frame->testAttribute(Qt::WA_SetFont), ownFont);
}

// Written as sums so that a changed family can be found and corrected in one term. These totals
// catch a leftover widget that the name-based tests would not notice.
void tst_form_setup_pages::directChildren_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<int>("widgets");

    // Headers, separators, row labels and controls; nothing else sits there.
    QTest::newRow("tabSourceSetup") << "tabSourceSetup" << 6 + 11 + 20 + 10 + 20 + 20 + 20;
    QTest::newRow("tabOutputSetup") << "tabOutputSetup" << 2;
    // 3 headers, 8 rules, 16 labels, 16 names, 8 stereo boxes and 16 zone boxes: 67.
    QTest::newRow("frame") << "frame" << 3 + 8 + 16 + 16 + 8 + 16;
    // 11 headers, 8 rules and 11 controls for each of 16 outputs: 195. The row labels are in
    // frame, so they are not counted here.
    QTest::newRow("frameOutputs") << "frameOutputs" << 11 + 8 + 16 * 11;
    QTest::newRow("tabZoneSetup") << "tabZoneSetup" << 1;
    // 10 headers, 16 labels and 10 controls per zone, the name included: 186.
    QTest::newRow("frameZone") << "frameZone" << 10 + 16 + 16 * 10;
}

void tst_form_setup_pages::directChildren()
{
    QFETCH(QString, container);
    QFETCH(int, widgets);

    QWidget *parent = widget(container);
    QVERIFY(parent);
    // Without the direct-children option the search would also count the line edits inside the
    // spin boxes. Layouts are no widgets and do not count.
    QCOMPARE(parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(), widgets);
}

// Uses isEnabled(), which takes the parents into account, where families() asks for the widget's
// own flag. The volume box passes there as enabled and here as disabled, and the difference is the
// state of frameOutputs.
void tst_form_setup_pages::settingsTableShowsDisabledAtStart()
{
    // Basic mode: the settings table is greyed out through its frame; the naming table is not.
    QVERIFY(!f->control<QWidget>("spinBoxOutputVol_1")->isEnabled());
    // Headers lie in the same frame and turn grey along with the controls.
    QVERIFY(!f->control<QWidget>("labelOutputVol")->isEnabled());
    // Guards against disabling a whole page instead of the one frame.
    QVERIFY(f->control<QWidget>("lineEditOutput1Name")->isEnabled());
    QVERIFY(f->control<QWidget>("lineEditZone1Name")->isEnabled());
}

void tst_form_setup_pages::combosHaveNoItemsOfTheirOwn()
{
    // The form alone, before any constructor fills models in.
    QMainWindow host;
    // A second, separate form: the window in f may already have filled its combo boxes, so it
    // can't show what the form brings along.
    Ui_kr40t_config form;
    buildMainForm(form, &host);
    // Takes in both output families and the zone inputs with one pattern.
    const QList<QComboBox *> boxes = host.findChildren<QComboBox *>(QRegularExpression("^comboBox(Output|Zone)"));
    // 16 output zones, 16 output inputs and 16 zone inputs. Without this check an empty search
    // result would pass the loop unnoticed.
    QCOMPARE(boxes.size(), 48);
    for (QComboBox *box : boxes) {
        // An item defined in the form would sit in the list besides whatever is filled in later
        // and shift its indexes.
        QCOMPARE(box->count(), 0);
        QVERIFY(!box->isEditable());
    }
}

// Supplies main() with a QApplication, created before the test object. The moc output is included
// after it because the Q_OBJECT class is defined in this source file and the generated code needs
// its full definition.
QTEST_MAIN(tst_form_setup_pages)
#include "tst_form_setup_pages.moc"
