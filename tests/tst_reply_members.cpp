/*
 * Checks how single replies change the member tables, the controls on the pages and the filter
 * graph. For all but the graph test the _data method does the describing: the reply, the state
 * lines it must change, the list rows selected beforehand and the replies that prepare the state;
 * reply_state::checkRow then runs the row. The graph test selects an output, parses the line
 * itself and compares the result with a second graph set up directly. Replies count from 1 while
 * tables and list rows count from 0, so "[U1G2O16A]" lands in groupMasks[1]. An empty expected
 * list means that the reply must change nothing.
 */
#include <QGraphicsLineItem>
#include <QGraphicsView>
#include <QtTest>

#include "support/reply_state.h"
#include "support/filter_graph_probe.h"

using reply_state::addRow;

// Lets QVector<filter_band> be a column of the graph table; Qt derives the vector's metatype from
// that of its element.
Q_DECLARE_METATYPE(filter_band)

// Group, scene, override, contact-closure and filter band replies: the member
// tables take every item, the shared row controls only the selected one.
class tst_reply_members : public QObject
{
    Q_OBJECT

private slots:
    void groups_data();
    // QtTest runs this once for each row of groups_data(), which it finds by the name; the tables
    // below are paired with their tests in the same way.
    void groups() { reply_state::checkRow(); }
    void scenes_data();
    void scenes() { reply_state::checkRow(); }
    void overrides_data();
    void overrides() { reply_state::checkRow(); }
    void contactClosures_data();
    void contactClosures() { reply_state::checkRow(); }
    void filterBands_data();
    void filterBands() { reply_state::checkRow(); }
    void graphFollowsShownOutput_data();
    void graphFollowsShownOutput();
};

// Builds the state line for a control's enabled flag in the "name.property = value" form that the
// other rows spell out by hand.
static QString enabled(const QString &name, bool on)
{
    return name + ".enabled = " + (on ? "true" : "false");
}

// A group is a 16-bit mask with output n at bit n - 1, so output 16 is 0x8000 and output 1 is 0x1.
// The check boxes are shared by all groups and follow a reply only when its group is the selected
// one.
void tst_reply_members::groups_data()
{
    reply_state::addColumns();
    const QVariantMap group2{{"listViewGroup", 1}};
    addRow("add, group not shown", {"[U1G2O16A]"}, {"groupMasks[1] = 0x8000"}, {{"listViewGroup", 4}});
    addRow("add, group shown", {"[U1G2O16A]"}, {"groupMasks[1] = 0x8000", "checkBoxGroupOutput16.checked = true"}, group2);
    // Output 16 is added first, so 0x8001 shows that a new member joins the mask instead of
    // replacing it.
    addRow("add to a group with members", {"[U1G2O1A]"}, {"groupMasks[1] = 0x8001"}, {}, {"[U1G2O16A]"});
    // The bit comes from the number's value, 1 << 4 = 0x10, but the check box is not expected to
    // follow a number written as 05.
    addRow("add with leading zero sets the bit only", {"[U1G1O05A]"}, {"groupMasks[0] = 0x10"});
    // Starts from 0x8001; what remains is 0x1, so a removal clears one bit and not the mask.
    addRow("remove, group shown", {"[U1G2O16R]"},
           {"groupMasks[1] = 0x1", "checkBoxGroupOutput16.checked = false"}, group2, {"[U1G2O1A]", "[U1G2O16A]"});
    addRow("remove, group not shown", {"[U1G2O16R]"}, {"groupMasks[1] = 0x0"}, {}, {"[U1G2O16A]"});
    // One step outside groups 1 to 10 and outputs 1 to 16 on either side; the mask and the boxes
    // must both stay as they are.
    addRow("group 0", {"[U1G0O1A]"}, {});
    addRow("group 11", {"[U1G11O1A]"}, {});
    addRow("output 0", {"[U1G1O0A]"}, {});
    addRow("output 17", {"[U1G1O17A]"}, {});
}

// An entry is sceneTable[scene - 1][output - 1] and starts bypassed with input 0, volume -40, mute
// 0 and power 1. Adding an output clears the bypass and stores input and volume; the row of
// controls follows only while that scene is selected.
void tst_reply_members::scenes_data()
{
    reply_state::addColumns();
    const QVariantMap scene2{{"listViewScene", 1}};
    // The controls of an output's row that are usable only while the output belongs to the scene.
    // The bypass box is not among them, as its enabled state does not change.
    auto rowEnabled = [](int n, bool on) {
        QStringList lines;
        for (const char *name : {"comboBoxSceneInput_%1", "spinBoxSceneVol_%1", "horizontalSliderSceneVol_%1",
                                 "checkBoxSceneMute_%1", "checkBoxScenePower_%1"})
            lines << enabled(QString(name).arg(n), on);
        return lines;
    };

    // Sources 21 to 30 are stereo pairs and select the first input of the pair: (23 - 21) * 2
    // gives index 4.
    addRow("add, scene not shown", {"[U1SP2O5I23V-20A]"},
           {"sceneTable[1][4] = bypass 0, input 4, volume -20, mute 0, power 1"});
    addRow("add, scene shown", {"[U1SP2O5I23V-20A]"},
           QStringList{"sceneTable[1][4] = bypass 0, input 4, volume -20, mute 0, power 1",
                       "checkBoxSceneBypass_5.checked = false", "comboBoxSceneInput_5.index = 4",
                       "spinBoxSceneVol_5.value = -20", "horizontalSliderSceneVol_5.value = -20"}
               + rowEnabled(5, true),
           scene2);
    // Row -1 leaves the list without a selection, and the table must be filled all the same.
    addRow("add with no scene shown", {"[U1SP1O5I3V-20A]"},
           {"sceneTable[0][4] = bypass 0, input 2, volume -20, mute 0, power 1"}, {{"listViewScene", -1}});
    // The leading zero does not keep the controls from following here, unlike in a group reply.
    // The input box has no line because it already stands at index 0.
    addRow("add with output's leading zero, scene shown", {"[U1SP2O05I1V-30A]"},
           QStringList{"sceneTable[1][4] = bypass 0, input 0, volume -30, mute 0, power 1",
                       "checkBoxSceneBypass_5.checked = false", "spinBoxSceneVol_5.value = -30",
                       "horizontalSliderSceneVol_5.value = -30"}
               + rowEnabled(5, true),
           scene2);
    // This row and the next two pin the pair formula at its ends: 21 gives 0, 22 gives 2 and 30
    // gives 18.
    addRow("add of the first stereo pair", {"[U1SP2O5I21V-20A]"},
           {"sceneTable[1][4] = bypass 0, input 0, volume -20, mute 0, power 1"});
    addRow("add of the second stereo pair", {"[U1SP2O5I22V-20A]"},
           {"sceneTable[1][4] = bypass 0, input 2, volume -20, mute 0, power 1"});
    addRow("add of the last stereo pair", {"[U1SP2O5I30V-20A]"},
           {"sceneTable[1][4] = bypass 0, input 18, volume -20, mute 0, power 1"});
    // The source is beyond the last pair, so the whole reply is ignored, volume included.
    addRow("add of source 31", {"[U1SP2O5I31V-20A]"}, {}, scene2);
    // The table keeps the -90 it was told, while the spin box and the slider stop at their minimum
    // of -80.
    addRow("add below the volume range", {"[U1SP2O5I1V-90A]"},
           QStringList{"sceneTable[1][4] = bypass 0, input 0, volume -90, mute 0, power 1",
                       "checkBoxSceneBypass_5.checked = false", "spinBoxSceneVol_5.value = -80",
                       "horizontalSliderSceneVol_5.value = -80"}
               + rowEnabled(5, true),
           scene2);
    // Mute and power are set away from their start values first, so an add that reset them would
    // show.
    addRow("add keeps mute and power", {"[U1SP2O5I3V-20A]"},
           {"sceneTable[1][4] = bypass 0, input 2, volume -20, mute 1, power 0"}, {}, {"[U1SP2O5M1]", "[U1SP2O5P0]"});
    addRow("add to scene 0", {"[U1SP0O5I3V-20A]"}, {});
    addRow("add to scene 11", {"[U1SP11O5I3V-20A]"}, {});
    addRow("add of output 17", {"[U1SP2O17I3V-20A]"}, {});

    // Bypass stays 1: a mute or power reply is stored without making the output a member of the
    // scene.
    addRow("mute, scene shown", {"[U1SP2O5M1]"},
           {"sceneTable[1][4] = bypass 1, input 0, volume -40, mute 1, power 1", "checkBoxSceneMute_5.checked = true"},
           scene2);
    addRow("mute, scene not shown", {"[U1SP2O5M1]"}, {"sceneTable[1][4] = bypass 1, input 0, volume -40, mute 1, power 1"});
    addRow("power, scene shown", {"[U1SP2O5P0]"},
           {"sceneTable[1][4] = bypass 1, input 0, volume -40, mute 0, power 0", "checkBoxScenePower_5.checked = false"},
           scene2);
    addRow("mute of output 0", {"[U1SP2O0M1]"}, {}, scene2);

    // Removal sets the bypass and greys the row out but keeps input, volume and mute, so the table
    // still holds them afterwards.
    addRow("remove, scene shown", {"[U1SP2O5R]"},
           QStringList{"sceneTable[1][4] = bypass 1, input 2, volume -20, mute 1, power 1",
                       "checkBoxSceneBypass_5.checked = true"}
               + rowEnabled(5, false),
           scene2, {"[U1SP2O5I3V-20A]", "[U1SP2O5M1]"});
    addRow("remove, scene not shown", {"[U1SP2O5R]"},
           {"sceneTable[1][4] = bypass 1, input 2, volume -20, mute 0, power 1"}, {}, {"[U1SP2O5I3V-20A]"});
    addRow("remove from scene 11", {"[U1SP11O5R]"}, {});
}

// One table serves both kinds of override: rows 0 to 9 are audio overrides 1 to 10, and rows 10 to
// 13 are flexport overrides 1 to 4. The list view uses the same row numbers. An entry starts with
// the bypass off and the volume at -40.
void tst_reply_members::overrides_data()
{
    reply_state::addColumns();
    const QVariantMap audio3{{"listViewOverride", 2}};
    const QVariantMap flexport4{{"listViewOverride", 13}};
    auto volumeEnabled = [](int n, bool on) {
        return QStringList{enabled(QString("spinBoxOverrideVol_%1").arg(n), on),
                           enabled(QString("horizontalSliderOverrideVol_%1").arg(n), on)};
    };

    addRow("add, override not shown", {"[U1AO3O7V-25A]"}, {"overrideTable[2][6] = bypass 0, volume -25"});
    // The remove reply comes first because entries start without bypass; otherwise the box and the
    // enabled flags would have nothing to change.
    addRow("add, override shown", {"[U1AO3O7V-25A]"},
           QStringList{"overrideTable[2][6] = bypass 0, volume -25", "checkBoxOverrideBypass_7.checked = false",
                       "spinBoxOverrideVol_7.value = -25", "horizontalSliderOverrideVol_7.value = -25"}
               + volumeEnabled(7, true),
           audio3, {"[U1AO3O7R]"});
    // The table takes -90 and the controls stop at -80. The bypass was already off, so no line for
    // it is expected.
    addRow("add below the volume range", {"[U1AO3O7V-90A]"},
           {"overrideTable[2][6] = bypass 0, volume -90", "spinBoxOverrideVol_7.value = -80",
            "horizontalSliderOverrideVol_7.value = -80"},
           audio3);
    addRow("add to override 0", {"[U1AO0O7V-25A]"}, {});
    addRow("add to override 11", {"[U1AO11O7V-25A]"}, {});
    addRow("add of output 17", {"[U1AO3O17V-25A]"}, {});
    addRow("remove, override shown", {"[U1AO3O7R]"},
           QStringList{"overrideTable[2][6] = bypass 1, volume -40", "checkBoxOverrideBypass_7.checked = true"}
               + volumeEnabled(7, false),
           audio3);
    addRow("remove keeps the volume", {"[U1AO3O7R]"}, {"overrideTable[2][6] = bypass 1, volume -25"}, {},
           {"[U1AO3O7V-25A]"});

    // Flexport override 4 is table row 10 + 4 - 1 = 13.
    addRow("flexport add, shown in the last row", {"[U1FPO4O1V-10A]"},
           {"overrideTable[13][0] = bypass 0, volume -10", "spinBoxOverrideVol_1.value = -10",
            "horizontalSliderOverrideVol_1.value = -10"},
           flexport4);
    // Audio override 4 has the same number but is row 3, so its controls must not take the
    // flexport volume.
    addRow("flexport add while audio override 4 is shown", {"[U1FPO4O1V-10A]"},
           {"overrideTable[13][0] = bypass 0, volume -10"}, {{"listViewOverride", 3}});
    addRow("flexport remove, shown", {"[U1FPO1O16R]"},
           QStringList{"overrideTable[10][15] = bypass 1, volume -40", "checkBoxOverrideBypass_16.checked = true"}
               + volumeEnabled(16, false),
           {{"listViewOverride", 10}});
    addRow("flexport remove, not shown", {"[U1FPO1O16R]"}, {"overrideTable[10][15] = bypass 1, volume -40"});
    addRow("flexport override 0", {"[U1FPO0O1V-10A]"}, {});
    addRow("flexport override 5", {"[U1FPO5O1R]"}, {});

    // Source and priority boxes exist per override and follow whatever is shown.
    addRow("source", {"[U1AO3I5]"}, {"comboBoxOverrideInput_3.index = 4"}, flexport4);
    // (23 - 21) * 2 gives index 4, the same entry that source 5 selects.
    addRow("stereo source", {"[U1AO3I23]"}, {"comboBoxOverrideInput_3.index = 4"});
    // A source out of range empties the box with index -1, whereas an override number out of
    // range, as in the row for override 11, drops the reply.
    addRow("source 0", {"[U1AO3I0]"}, {"comboBoxOverrideInput_3.index = -1"});
    addRow("source 31", {"[U1AO3I31]"}, {"comboBoxOverrideInput_3.index = -1"});
    // With the leading zero no box is matched, so the reply has no effect.
    addRow("source with leading zero", {"[U1AO03I5]"}, {});
    addRow("source of override 11", {"[U1AO11I5]"}, {});
    addRow("priority", {"[U1AO2P5]"}, {"comboBoxOverridePriority_2.index = 4"}, audio3);
    // Priorities 1 to 14 map to indexes 0 to 13; 0 and 15 in the next rows clear the box.
    addRow("priority 14", {"[U1AO2P14]"}, {"comboBoxOverridePriority_2.index = 13"});
    addRow("priority 0", {"[U1AO2P0]"}, {"comboBoxOverridePriority_2.index = -1"});
    addRow("priority 15", {"[U1AO2P15]"}, {"comboBoxOverridePriority_2.index = -1"});
    // The boxes are numbered on past the ten audio overrides, so flexport 2 is box 12 and flexport
    // 4 is box 14.
    addRow("flexport priority", {"[U1FPO2P3]"}, {"comboBoxOverridePriority_12.index = 2"});
    addRow("flexport 4 priority", {"[U1FPO4P1]"}, {"comboBoxOverridePriority_14.index = 0"});
}

// T selects what a closure does. With T0 the A number is an audio override; with T1 A is the scene
// on closing and B the scene on release.
void tst_reply_members::contactClosures_data()
{
    reply_state::addColumns();
    // The type decides which boxes can be used: the override box for type 0, the two scene boxes
    // for type 1, never both kinds at once.
    auto sceneEnables = [](int c, bool scene) {
        return QStringList{enabled(QString("comboBoxFPCCAo_%1").arg(c), !scene),
                           enabled(QString("comboBoxFPCCSceneClose_%1").arg(c), scene),
                           enabled(QString("comboBoxFPCCSceneRelease_%1").arg(c), scene)};
    };

    addRow("mode", {"[U1CC2M1]"}, {"comboBoxFPCCMode_2.index = 1"});
    addRow("mode of closure 3", {"[U1CC3M1]"}, {});
    // Scene 3 on close is index 2, but scene 4 on release is index 4: the release box has an extra
    // first entry for no scene.
    addRow("scene preset", {"[U1CC1T1A3B4]"},
           QStringList{"comboBoxFPCCType_1.index = 1", "comboBoxFPCCSceneClose_1.index = 2",
                       "comboBoxFPCCSceneRelease_1.index = 4"}
               + sceneEnables(1, true));
    // B0 selects that first entry, where the box already stands, so no line for it appears.
    addRow("scene preset with no release scene", {"[U1CC1T1A3B0]"},
           QStringList{"comboBoxFPCCType_1.index = 1", "comboBoxFPCCSceneClose_1.index = 2"} + sceneEnables(1, true));
    // A release scene out of range only clears its box; the rest of the reply still counts. Scene
    // 11 on close, further down, voids the reply.
    addRow("scene preset with release scene 11", {"[U1CC1T1A2B11]"},
           QStringList{"comboBoxFPCCType_1.index = 1", "comboBoxFPCCSceneClose_1.index = 1",
                       "comboBoxFPCCSceneRelease_1.index = -1"}
               + sceneEnables(1, true));
    // The scenes set beforehand have no expected line, which means they must survive the change of
    // type; the B1 here must not reach the release box.
    addRow("audio override keeps the scenes", {"[U1CC2T0A7B1]"},
           QStringList{"comboBoxFPCCType_2.index = 0", "comboBoxFPCCAo_2.index = 6"} + sceneEnables(2, false), {},
           {"[U1CC2T1A3B4]"});
    addRow("scene preset keeps the audio override", {"[U1CC2T1A3B4]"},
           QStringList{"comboBoxFPCCType_2.index = 1", "comboBoxFPCCSceneClose_2.index = 2",
                       "comboBoxFPCCSceneRelease_2.index = 4"}
               + sceneEnables(2, true),
           {}, {"[U1CC2T0A7B1]"});
    addRow("audio override 0", {"[U1CC1T0A0B1]"}, {"comboBoxFPCCAo_1.index = -1"});

    // Our own commands write override and scene 10 with two digits.
    addRow("audio override 10", {"[U1CC1T0A10B1]"}, {"comboBoxFPCCAo_1.index = 9"});
    // Both boxes get scene 10, at index 9 on close and index 10 on release.
    addRow("scene 10 on close and release", {"[U1CC2T1A10B10]"},
           QStringList{"comboBoxFPCCType_2.index = 1", "comboBoxFPCCSceneClose_2.index = 9",
                       "comboBoxFPCCSceneRelease_2.index = 10"}
               + sceneEnables(2, true));
    // The A number is a single digit or exactly 10, so 11 and 05 leave the type and the boxes
    // alone.
    addRow("audio override 11", {"[U1CC1T0A11B1]"}, {});
    addRow("scene 11 on close", {"[U1CC1T1A11B1]"}, {});
    addRow("two-digit audio override 05", {"[U1CC1T0A05B1]"}, {});
}

// filterTable[output - 1][band - 1] holds type, frequency and level. The types run 0 bypass, 1
// high pass, 2 high shelf, 3 low pass, 4 low shelf, 5 parametric. Output 1 is shown at the start,
// so its rows expect control changes without selecting anything.
void tst_reply_members::filterBands_data()
{
    reply_state::addColumns();
    // Band n's row on the DSP page after a reply: type, frequency spin box and
    // slider, level spin box and slider, and which of them may be used.
    struct band_row
    {
        int band;
        // The slider is logarithmic, 1000 * log10 of the frequency, rounded: 200 Hz gives 2301 and
        // 20000 Hz gives 4301.
        int type, frequency, slider, level;
        // Bypass uses neither control, high and low pass use only the frequency, shelves and
        // parametric use both.
        bool frequencyUsed, levelUsed;
    };
    // Lists only what differs between the row before and the row after, because an expected line
    // stands for a change; a value that stays the same must not appear.
    auto shown = [](const band_row &r, const band_row &before) {
        QStringList lines;
        const QString n = QString::number(r.band);
        auto add = [&](const QString &name, const char *property, int value, int old) {
            if (value != old)
                lines << QString("%1.%2 = %3").arg(name, QLatin1String(property)).arg(value);
        };
        add("comboBoxDSPFilterType_" + n, "index", r.type, before.type);
        add("spinBoxDSPFilterFreq_" + n, "value", r.frequency, before.frequency);
        add("horizontalSliderDSPFreq_" + n, "value", r.slider, before.slider);
        add("spinBoxDSPLevel_" + n, "value", r.level, before.level);
        add("horizontalSliderDSPLevel_" + n, "value", r.level, before.level);
        // The spin box and the slider for one value are switched together, so a single flag yields
        // two lines.
        if (r.frequencyUsed != before.frequencyUsed)
            lines << enabled("spinBoxDSPFilterFreq_" + n, r.frequencyUsed)
                  << enabled("horizontalSliderDSPFreq_" + n, r.frequencyUsed);
        if (r.levelUsed != before.levelUsed)
            lines << enabled("spinBoxDSPLevel_" + n, r.levelUsed) << enabled("horizontalSliderDSPLevel_" + n, r.levelUsed);
        return lines;
    };
    // The rows at start: bands 1 and 3 low shelves at 200 Hz, 2 and 4 high
    // shelves at 3000 Hz, 5 to 7 bypassed.
    const band_row lowShelf1{1, 4, 200, 2301, 0, true, true};
    const band_row highShelf2{2, 2, 3000, 3477, 0, true, true};
    const band_row lowShelf3{3, 4, 200, 2301, 0, true, true};
    // A bypassed band shows 1000 Hz and 0 dB whatever the table holds for it.
    const band_row bypass5{5, 0, 1000, 3000, 0, false, false};
    const band_row bypass6{6, 0, 1000, 3000, 0, false, false};
    const band_row bypass7{7, 0, 1000, 3000, 0, false, false};

    // The table keeps the band's 200 Hz while the page moves to the bypass values, so the stored
    // setting is not lost.
    addRow("bypass, output shown", {"[U1O1B1BYPASS]"},
           QStringList{"filterTable[0][0] = type 0, 200 Hz, 0 dB"} + shown({1, 0, 1000, 3000, 0, false, false}, lowShelf1));
    // The second argument of shown is the row that the preparing P6F500 reply leaves: type 5, 500
    // Hz, slider 2699, level 6.
    addRow("bypass keeps frequency and level in the table", {"[U1O1B1BYPASS]"},
           QStringList{"filterTable[0][0] = type 0, 500 Hz, 6 dB"} + shown({1, 0, 1000, 3000, 0, false, false}, {1, 5, 500, 2699, 6, true, true}),
           {}, {"[U1O1B1P6F500]"});
    // Output 3 is not on the page, so only its table entry changes.
    addRow("bypass, other output shown", {"[U1O3B1BYPASS]"}, {"filterTable[2][0] = type 0, 200 Hz, 0 dB"});
    addRow("bypass, no output shown", {"[U1O1B1BYPASS]"}, {"filterTable[0][0] = type 0, 200 Hz, 0 dB"},
           {{"listViewDSPOutput", -1}});
    addRow("bypass with output's leading zero", {"[U1O01B1BYPASS]"},
           QStringList{"filterTable[0][0] = type 0, 200 Hz, 0 dB"} + shown({1, 0, 1000, 3000, 0, false, false}, lowShelf1));
    addRow("high pass", {"[U1O1B5HPF100]"},
           QStringList{"filterTable[0][4] = type 1, 100 Hz, 0 dB"} + shown({5, 1, 100, 2000, 0, true, false}, bypass5));
    // A high pass has no level, so the page shows 0 with the level controls greyed out, while the
    // table keeps the 6 dB from before.
    addRow("high pass keeps the level in the table", {"[U1O1B5HPF100]"},
           QStringList{"filterTable[0][4] = type 1, 100 Hz, 6 dB"} + shown({5, 1, 100, 2000, 0, true, false}, {5, 5, 500, 2699, 6, true, true}),
           {}, {"[U1O1B5P6F500]"});
    // 2 Hz is a valid reply and goes into the table, but the controls start at 30 Hz, which is
    // 1477 on the slider.
    addRow("high pass at 2 Hz", {"[U1O1B5HPF2]"},
           QStringList{"filterTable[0][4] = type 1, 2 Hz, 0 dB"} + shown({5, 1, 30, 1477, 0, true, false}, bypass5));
    addRow("high shelf", {"[U1O1B6HS-3F5000]"},
           QStringList{"filterTable[0][5] = type 2, 5000 Hz, -3 dB"} + shown({6, 2, 5000, 3699, -3, true, true}, bypass6));
    addRow("low pass", {"[U1O1B7LPF8000]"},
           QStringList{"filterTable[0][6] = type 3, 8000 Hz, 0 dB"} + shown({7, 3, 8000, 3903, 0, true, false}, bypass7));
    addRow("low shelf", {"[U1O1B2LS4F150]"},
           QStringList{"filterTable[0][1] = type 4, 150 Hz, 4 dB"} + shown({2, 4, 150, 2176, 4, true, true}, highShelf2));
    addRow("parametric at the limits", {"[U1O1B3P-15F20000]"},
           QStringList{"filterTable[0][2] = type 5, 20000 Hz, -15 dB"} + shown({3, 5, 20000, 4301, -15, true, true}, lowShelf3));
    addRow("parametric, other output shown", {"[U1O16B7P3F30]"}, {"filterTable[15][6] = type 5, 30 Hz, 3 dB"});

    // One step past each limit: level beyond -15 to 15, frequency beyond 2 to 20000 Hz, output
    // beyond 1 to 16 and band above 7. Not even the table may change.
    addRow("level 16", {"[U1O1B1HS16F200]"}, {});
    addRow("level -16", {"[U1O1B1LS-16F200]"}, {});
    addRow("frequency 1", {"[U1O1B1HPF1]"}, {});
    addRow("frequency 20001", {"[U1O1B1LPF20001]"}, {});
    addRow("output 0", {"[U1O0B1BYPASS]"}, {});
    addRow("output 17", {"[U1O17B1P3F100]"}, {});
    addRow("band 8", {"[U1O1B8BYPASS]"}, {});
}

// The bands column lists the bands, from 0, that must be recomputed, and drawn holds the filter
// for each at the same position. Both are empty when the graph must stay as it is.
void tst_reply_members::graphFollowsShownOutput_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("shownOutput");
    QTest::addColumn<QVector<int>>("bands");
    QTest::addColumn<QVector<filter_band>>("drawn");

    // shownOutput is a list row, so 1 is output 2, and B5 is band 4.
    QTest::newRow("band of the shown output") << QByteArray("[U1O2B5P-6F800]") << 1 << QVector<int>{4}
                                              << QVector<filter_band>{{filter_band::Parametric, 800, -6}};
    QTest::newRow("band of another output") << QByteArray("[U1O3B5P-6F800]") << 1 << QVector<int>{} << QVector<filter_band>{};
    // A bass reply names no band: it sets the level of band 0, the low shelf at 200 Hz.
    QTest::newRow("bass of the shown output") << QByteArray("[U1O2BASS6]") << 1 << QVector<int>{0}
                                              << QVector<filter_band>{{filter_band::LowShelf, 200, 6}};
    QTest::newRow("treble of another output") << QByteArray("[U1O2TREB6]") << 0 << QVector<int>{} << QVector<filter_band>{};
    // One loudness reply changes two bands, a low and a high shelf, each raised to 5 dB.
    QTest::newRow("loudness of the shown output")
        << QByteArray("[U1O2LD1]") << 1 << QVector<int>{2, 3}
        << QVector<filter_band>{{filter_band::LowShelf, 200, 5}, {filter_band::HighShelf, 3000, 5}};
}

// The graph holds the bands of the output shown on the DSP page: a reply for
// that output recomputes the changed bands and redraws the curve; a reply for
// another output leaves the graph alone.
void tst_reply_members::graphFollowsShownOutput()
{
    QFETCH(QByteArray, line);
    QFETCH(int, shownOutput);
    QFETCH(QVector<int>, bands);
    QFETCH(QVector<filter_band>, drawn);

    window_fixture f;
    // Selected before anything is recorded, since choosing an output can itself change what the
    // graph holds.
    f.control<QListView>("listViewDSPOutput")->setCurrentIndex(f.probe().filterOutputModel().index(shownOutput));
    filter_graph *graph = f.probe().graph();
    QVERIFY(graph);
    const filter_graph_probe shown(*graph);
    // Copies the six numbers out, so that the recorded values stay put when the graph recomputes
    // the band.
    auto coefficients = [](const filter_graph_probe &g, int band) {
        return QVector<double>(g.coefficients(band), g.coefficients(band) + 6);
    };
    // A missing segment is recorded as an empty line, which keeps the 64 positions aligned between
    // the two snapshots.
    auto curve = [&shown] {
        QVector<QLineF> lines;
        for (int i = 0; i < 64; ++i)
            lines << (shown.segment(i) ? shown.segment(i)->line() : QLineF());
        return lines;
    };
    QVector<QVector<double>> before;
    for (int band = 0; band < 7; ++band)
        before << coefficients(shown, band);
    const QVector<QLineF> curveBefore = curve();

    f.probe().parseReply(line);

    QGraphicsView view;
    // A second graph, given the expected filters directly, supplies the coefficients to compare
    // with. The test thus checks that the right band got the right filter, not the filter formula
    // itself.
    filter_graph reference(&view);
    for (int band = 0; band < 7; ++band) {
        // The position in bands is also the index into drawn; -1 means that the band must keep its
        // old coefficients.
        const int changed = bands.indexOf(band);
        if (changed < 0) {
            QCOMPARE(coefficients(shown, band), before[band]);
            continue;
        }
        reference.setFilter(band, drawn[changed]);
        QCOMPARE(coefficients(shown, band), coefficients(filter_graph_probe(reference), band));
    }
    // The curve must differ exactly when some band was to change, so a band recomputed without a
    // redraw fails here.
    QCOMPARE(curve() != curveBefore, !bands.isEmpty());
}

// The .moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(tst_reply_members)
#include "tst_reply_members.moc"
