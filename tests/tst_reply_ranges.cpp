#include <QtTest>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "support/reply_state.h"

// The ends of every bounded field of the replies: the first value past each
// end is not applied (or, where the field says so, read otherwise), the last
// value inside is, and no reply sends anything.
class tst_reply_ranges : public QObject
{
    Q_OBJECT

private slots:
    void rangeEnds_data();
    void rangeEnds();

private:
    // The rows of one field share a window: a row either changes nothing, or
    // checks the state it starts from after its setup. A row that changes
    // something without such a check gets a window of its own. A window for
    // each row made this the slowest program of the suite by far.
    std::unique_ptr<window_fixture> window;
    QByteArray windowField;
};

namespace {
// The numbers a reply carries, by the placeholder of their field.
using reading = std::map<char, int>;
// The state line that shows a reply applied.
using shown_line = std::function<QString(const reading &)>;

// A value past one end of a field: its text, and the text it is read as;
// a line carrying it changes nothing where it is read as nothing (null).
struct past_end
{
    QByteArray text;
    QByteArray readAs;
};

struct field
{
    char key;
    // Names the field in a row's tag; a family's value field goes without.
    const char *label;
    past_end below;
    QByteArray low;
    QByteArray high;
    past_end above;
    bool isIndex;
    // Set before a row past an end, where the opposite end would hide a
    // misread value: a flag past its digits would read as off.
    QByteArray beforePast = {};
};

struct family
{
    const char *name;
    // The reply with a {key} placeholder for each field.
    const char *reply;
    std::vector<field> fields;
    shown_line shows;
    // Set before an index row of a family without a value field, so that
    // the reply has something to change.
    const char *before = nullptr;
};

int item(int index, int count)
{
    return index >= 0 && index < count ? index : -1;
}

// Source numbers past the 20 sources name stereo pairs, shown as the pair's
// odd source.
int sourceIndex(int number)
{
    return number <= 20 ? number - 1 : 2 * number - 42;
}

field indexField(char key, const char *label, int low, int high)
{
    return {key, label, {QByteArray::number(low - 1), {}}, QByteArray::number(low), QByteArray::number(high),
            {QByteArray::number(high + 1), {}}, true};
}

// Only the odd outputs and sources have a stereo box.
field oddIndex(const char *label, const char *last, const char *beyond)
{
    return {'n', label, {"0", {}}, "1", last, {beyond, {}}, true};
}

field flag()
{
    return {'v', "", {"/", {}}, "0", "1", {"2", {}}, false, "1"};
}

// A one-digit code from 0.
field digitCode(const char *high, const char *beyond)
{
    return {'v', "", {"/", {}}, "0", high, {beyond, {}}, false};
}

// A signed level that ends its reply: a third digit is left over, so the
// line reads as its first two digits, -100 as -10.
field trailingLevel()
{
    return {'v', "", {"-100", "-10"}, "-99", "99", {"100", "10"}, false};
}

// A signed level that a fixed text follows.
field innerLevel()
{
    return {'v', "", {"-100", {}}, "-99", "99", {"100", {}}, false};
}

// A number that picks a combo box item; past the items the box shows none.
field itemNumber(char key, const char *label, const char *below, const char *low, const char *high,
                 const char *beyond)
{
    return {key, label, {below, below}, low, high, {beyond, beyond}, false};
}

field filterLevel()
{
    return {'l', "level", {"-16", {}}, "-15", "15", {"16", {}}, false};
}

field frequency()
{
    return {'f', "frequency", {"1", {}}, "2", "20000", {"20001", {}}, false};
}

const field output = indexField('n', "output", 1, 16);
const field source = indexField('n', "source", 1, 20);
const field zone = indexField('n', "zone", 1, 16);
const field group = indexField('g', "group", 1, 10);
const field scene = indexField('s', "scene", 1, 10);
const field audioOverride = indexField('k', "override", 1, 10);
const field flexport = indexField('k', "flexport", 1, 4);
const field filterOutput = indexField('o', "output", 1, 16);
const field band = indexField('b', "band", 1, 7);
const field closure = indexField('c', "closure", 1, 2);

// A control's name, numbered by field `number` where it holds %1.
QString control(const char *name, const reading &r, char number)
{
    const QString text = QString::fromLatin1(name);
    return text.contains(QLatin1String("%1")) ? text.arg(r.at(number)) : text;
}

shown_line box(const char *name, char number = 'n', int tickedBy = 1)
{
    return [=](const reading &r) {
        return control(name, r, number) + ".checked = " + (r.at('v') == tickedBy ? "true" : "false");
    };
}

// A spin box or slider, which holds its own range.
shown_line level(const char *name, int minimum, int maximum)
{
    return [=](const reading &r) {
        return QString("%1.value = %2").arg(control(name, r, 'n')).arg(qBound(minimum, r.at('v'), maximum));
    };
}

shown_line combo(const char *name, char number, char value, std::function<int(int)> itemOf)
{
    return [=](const reading &r) {
        return QString("%1.index = %2").arg(control(name, r, number)).arg(itemOf(r.at(value)));
    };
}

shown_line nameText(const char *name)
{
    return [=](const reading &r) { return control(name, r, 'n') + ".text = Den"; };
}

QString bandEntry(const reading &r, int type, int frequency, int level)
{
    return QString("filterTable[%1][%2] = type %3, %4 Hz, %5 dB")
        .arg(r.at('o') - 1).arg(r.at('b') - 1).arg(type).arg(frequency).arg(level);
}

// The passes keep the band's level, 0 at start.
shown_line filterEntry(int type)
{
    return [=](const reading &r) { return bandEntry(r, type, r.at('f'), r.count('l') ? r.at('l') : 0); };
}

QString sceneEntry(const reading &r, int bypass, int input, int volume, int mute, int power)
{
    return QString("sceneTable[%1][%2] = bypass %3, input %4, volume %5, mute %6, power %7")
        .arg(r.at('s') - 1).arg(r.at('n') - 1).arg(bypass).arg(input).arg(volume).arg(mute).arg(power);
}

// Removes follow an add of volume -20.
shown_line overrideEntry(int firstRow, int bypass)
{
    return [=](const reading &r) {
        return QString("overrideTable[%1][%2] = bypass %3, volume %4")
            .arg(firstRow + r.at('k') - 1).arg(r.at('n') - 1).arg(bypass).arg(r.count('v') ? r.at('v') : -20);
    };
}

std::vector<family> families()
{
    auto zoneItem = [](int z) { return item(z - 1, 16); };
    auto sourceItem = [](int i) { return item(sourceIndex(i), 20); };
    auto priorityItem = [](int p) { return item(p - 1, 14); };
    auto twoItems = [](int d) { return item(d, 2); };

    return {
        {"output name", R"(U1O{n}N"Den")", {output}, nameText("lineEditOutput%1Name")},
        {"output zone", "U1O{n}Z{z}", {output, itemNumber('z', "zone", "0", "1", "16", "17")},
         combo("comboBoxOutput%1Zone", 'n', 'z', zoneItem)},
        {"output stereo", "U1O{n}STEREO{v}", {oddIndex("output", "15", "17"), flag()},
         box("checkBoxOutput%1Stereo")},
        {"output maximum volume", "U1O{n}MV{v}", {output, trailingLevel()},
         level("spinBoxOutputMaxVol_%1", -80, 0)},
        {"output power-on maximum", "U1O{n}MXTO{v}", {output, trailingLevel()},
         level("spinBoxOutputPOVMax_%1", -80, 0)},
        {"output power-on minimum", "U1O{n}MNTO{v}", {output, trailingLevel()},
         level("spinBoxOutputPOVMin_%1", -80, 0)},
        {"output balance", "U1O{n}BAL{v}", {output, trailingLevel()}, level("spinBoxOutputBal_%1", -40, 0)},
        {"output bass", "U1O{n}BASS{v}", {output, trailingLevel()}, level("spinBoxOutputBass_%1", -15, 15)},
        {"output treble", "U1O{n}TREB{v}", {output, trailingLevel()}, level("spinBoxOutputTreb_%1", -15, 15)},
        {"output loudness", "U1O{n}LD{v}", {output, flag()}, box("checkBoxOutput%1Loudness")},
        {"output volume", "U1O{n}V{v}", {output, trailingLevel()}, level("spinBoxOutputVol_%1", -80, 0)},
        {"output mute", "U1O{n}M{v}", {output, flag()}, box("checkBoxOutput%1Mute")},
        {"output power", "U1O{n}P{v}", {output, flag()}, box("checkBoxOutput%1Power")},
        {"output source", "U1O{n}I{i}", {output, itemNumber('i', "source", "0", "1", "30", "31")},
         combo("comboBoxOutputInput_%1", 'n', 'i', sourceItem)},

        {"source gain", "U1I{n}G{v}", {source, trailingLevel()}, level("spinBoxInputGain_%1", -10, 10)},
        {"source name", R"(U1I{n}N"Den")", {source}, nameText("lineEditInput%1Name")},
        {"source stereo", "U1I{n}STEREO{v}", {oddIndex("source", "19", "21"), flag()},
         box("checkBoxInputStereo_%1")},

        {"zone bass", "U1Z{n}BASS{v}", {zone, trailingLevel()}, level("spinBoxZoneBass_%1", -15, 15)},
        {"zone loudness", "U1Z{n}LD{v}", {zone, flag()}, box("checkBoxZone%1Loudness")},
        {"zone mute", "U1Z{n}M{v}", {zone, flag()}, box("checkBoxZone%1Mute")},
        {"zone name", R"(U1Z{n}N"Den")", {zone}, nameText("lineEditZone%1Name")},
        {"zone source", "U1Z{n}I{i}", {zone, itemNumber('i', "source", "0", "1", "30", "31")},
         combo("comboBoxZoneInput_%1", 'n', 'i', sourceItem)},
        {"zone treble", "U1Z{n}TREB{v}", {zone, trailingLevel()}, level("spinBoxZoneTreb_%1", -15, 15)},
        {"zone volume", "U1Z{n}V{v}", {zone, trailingLevel()}, level("spinBoxZoneVol_%1", -80, 0)},
        {"zone maximum volume", "U1Z{n}MV{v}", {zone, trailingLevel()}, level("spinBoxZoneMaxVol_%1", -80, 0)},
        {"zone power-on maximum", "U1Z{n}MXTO{v}", {zone, trailingLevel()}, level("spinBoxZonePOVMax_%1", -80, 0)},
        {"zone power-on minimum", "U1Z{n}MNTO{v}", {zone, trailingLevel()}, level("spinBoxZonePOVMin_%1", -80, 0)},

        // The slider shows brightness, the reverse of the dimming step.
        {"dimming", "U1DIM{v}", {digitCode("3", "4")},
         [](const reading &r) {
             return QString("horizontalSliderFrontPanelBrightness.value = %1").arg(3 - r.at('v'));
         }},
        // Its four positions show 0, 1, 2 and 5 minutes.
        {"sleep", "U1SLEEP{v}", {digitCode("5", "6")},
         [](const reading &r) {
             return QString("horizontalSliderFrontPanelSleep.value = %1").arg(std::min(r.at('v'), 3));
         }},
        // The box is ticked while the receiver is off.
        {"receiver", "U1FPIR{v}", {flag()}, box("checkBoxFrontPanelIR", 'n', 0)},
        {"lock", "U1FPL{v}", {flag()}, box("checkBoxFrontPanelLock")},
        {"serial", "U1SERIAL{v}", {flag()}, box("checkBoxSerial")},
        {"DHCP", "U1DHCP{v}", {flag()}, box("checkBoxNetworkDHCP")},
        {"SDDP", "U1SDDP{v}", {flag()}, box("checkBoxNetworkSDDP")},

        {"group name", R"(U1G{g}N"Den")", {group},
         [](const reading &r) { return QString("groupModel[%1] = Den").arg(r.at('g') - 1); }},
        {"group add", "U1G{g}O{n}A", {group, output},
         [](const reading &r) {
             return QString("groupMasks[%1] = 0x%2").arg(r.at('g') - 1).arg(1u << (r.at('n') - 1), 0, 16);
         }},
        {"group remove", "U1G{g}O{n}R", {group, output},
         [](const reading &r) { return QString("groupMasks[%1] = 0x0").arg(r.at('g') - 1); }, "U1G{g}O{n}A"},
        {"scene name", R"(U1SP{s}N"Den")", {scene},
         [](const reading &r) { return QString("sceneModel[%1] = Den").arg(r.at('s') - 1); }},
        {"scene add", "U1SP{s}O{n}I{i}V{v}A",
         {scene, output, {'i', "source", {"0", "0"}, "1", "30", {"31", {}}, false}, innerLevel()},
         [](const reading &r) { return sceneEntry(r, 0, sourceIndex(r.at('i')), r.at('v'), 0, 1); }},
        {"scene mute", "U1SP{s}O{n}M{v}", {scene, output, flag()},
         [](const reading &r) { return sceneEntry(r, 1, 0, -40, r.at('v'), 1); }},
        {"scene power", "U1SP{s}O{n}P{v}", {scene, output, flag()},
         [](const reading &r) { return sceneEntry(r, 1, 0, -40, 0, r.at('v')); }},
        {"scene remove", "U1SP{s}O{n}R", {scene, output},
         [](const reading &r) { return sceneEntry(r, 1, 0, -20, 0, 1); }, "U1SP{s}O{n}I1V-20A"},
        {"override source", "U1AO{k}I{i}", {audioOverride, itemNumber('i', "source", "0", "1", "30", "31")},
         combo("comboBoxOverrideInput_%1", 'k', 'i', sourceItem)},
        {"override priority", "U1AO{k}P{p}", {audioOverride, itemNumber('p', "priority", "0", "1", "14", "15")},
         combo("comboBoxOverridePriority_%1", 'k', 'p', priorityItem)},
        {"flexport priority", "U1FPO{k}P{p}", {flexport, itemNumber('p', "priority", "0", "1", "14", "15")},
         [=](const reading &r) {
             return QString("comboBoxOverridePriority_%1.index = %2")
                 .arg(r.at('k') + 10).arg(priorityItem(r.at('p')));
         }},
        {"override add", "U1AO{k}O{n}V{v}A", {audioOverride, output, innerLevel()}, overrideEntry(0, 0)},
        {"flexport add", "U1FPO{k}O{n}V{v}A", {flexport, output, innerLevel()}, overrideEntry(10, 0)},
        {"override remove", "U1AO{k}O{n}R", {audioOverride, output}, overrideEntry(0, 1), "U1AO{k}O{n}V-20A"},
        {"flexport remove", "U1FPO{k}O{n}R", {flexport, output}, overrideEntry(10, 1), "U1FPO{k}O{n}V-20A"},

        {"trigger", "U1TRIG{v}", {flag()}, combo("comboBoxFrontPanelTrigger", 'n', 'v', twoItems)},
        {"closure mode", "U1CC{c}M{v}", {closure, flag()}, combo("comboBoxFPCCMode_%1", 'c', 'v', twoItems)},
        {"closure type", "U1CC{c}T{v}A3B4", {closure, flag()}, combo("comboBoxFPCCType_%1", 'c', 'v', twoItems)},
        {"closure release scene", "U1CC2T1A3B{b}", {{'b', "", {"/", {}}, "0", "10", {"11", "11"}, false}},
         combo("comboBoxFPCCSceneRelease_2", 'c', 'b', [](int b) { return item(b, 11); })},

        // Bypass keeps the band's frequency and level.
        {"bypass", "U1O{o}B{b}BYPASS", {filterOutput, band}, [](const reading &r) { return bandEntry(r, 0, 100, 3); },
         "U1O{o}B{b}P3F100"},
        {"high pass", "U1O{o}B{b}HPF{f}", {filterOutput, band, frequency()}, filterEntry(1)},
        {"high shelf", "U1O{o}B{b}HS{l}F{f}", {filterOutput, band, filterLevel(), frequency()}, filterEntry(2)},
        {"low pass", "U1O{o}B{b}LPF{f}", {filterOutput, band, frequency()}, filterEntry(3)},
        {"low shelf", "U1O{o}B{b}LS{l}F{f}", {filterOutput, band, filterLevel(), frequency()}, filterEntry(4)},
        {"parametric", "U1O{o}B{b}P{l}F{f}", {filterOutput, band, filterLevel(), frequency()}, filterEntry(5)},
    };
}

// One text for each field, by its placeholder.
using choice = std::map<char, QByteArray>;

QByteArray fill(const char *reply, const choice &values)
{
    QByteArray line = "[" + QByteArray(reply) + "]";
    for (const auto &value : values)
        line.replace("{" + QByteArray(1, value.first) + "}", value.second);
    return line;
}

reading read(const choice &values)
{
    reading numbers;
    for (const auto &value : values)
        numbers[value.first] = value.second.toInt();
    return numbers;
}

// One row: field `under` carries `value`, read as `readAs` (null where the
// line must change nothing), every other field its last value inside.
void addRow(const family &f, const field &under, const QByteArray &value, const QByteArray &readAs,
            const QByteArray &opposite)
{
    choice values;
    for (const field &other : f.fields)
        values[other.key] = other.high;
    values[under.key] = value;

    // Where the row starts: a value row from `opposite`, an index row inside
    // the range from the family's value field at its first value, or from
    // the family's `before`; an index row past the range from the start.
    const auto valueField = std::find_if(f.fields.cbegin(), f.fields.cend(), [](const field &x) { return !x.isIndex; });
    const bool hasValueField = valueField != f.fields.cend();
    const bool insideIndex = under.isIndex && !readAs.isNull();
    choice start = values;
    QByteArrayList setup;
    QString ready;
    if (!under.isIndex || (insideIndex && hasValueField)) {
        start[under.isIndex ? valueField->key : under.key] = under.isIndex ? valueField->low : opposite;
        setup << fill(f.reply, start);
        ready = f.shows(read(start));
    } else if (insideIndex && f.before) {
        setup << fill(f.before, start);
    }

    choice applied = values;
    applied[under.key] = readAs;
    const QString shown = readAs.isNull() ? QString() : f.shows(read(applied));
    const QByteArray label = *under.label ? QByteArray(", ") + under.label : QByteArray();
    const QByteArray tag = f.name + label + " " + value;
    const QByteArray fieldName = QByteArray(f.name) + ", " + under.key;
    QTest::newRow(tag.constData()) << fieldName << setup << ready << fill(f.reply, values) << shown;
}
}

void tst_reply_ranges::rangeEnds_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArrayList>("setup");
    QTest::addColumn<QString>("ready");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("shown");

    for (const family &f : families())
        for (const field &x : f.fields) {
            const QByteArray beforeBelow = x.beforePast.isNull() ? x.high : x.beforePast;
            const QByteArray beforeAbove = x.beforePast.isNull() ? x.low : x.beforePast;
            addRow(f, x, x.below.text, x.below.readAs, beforeBelow);
            addRow(f, x, x.low, x.low, x.high);
            addRow(f, x, x.high, x.high, x.low);
            addRow(f, x, x.above.text, x.above.readAs, beforeAbove);
        }
}

// `ready` holds before the line, where a misread value would show; `shown`
// is the state line that shows the line applied, empty where it changes
// nothing.
void tst_reply_ranges::rangeEnds()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArrayList, setup);
    QFETCH(QString, ready);
    QFETCH(QByteArray, line);
    QFETCH(QString, shown);

    if (!window || field != windowField || (ready.isEmpty() && !shown.isEmpty())) {
        window = std::make_unique<window_fixture>();
        windowField = field;
    }
    window_fixture &f = *window;
    reply_state::apply(f, setup);
    f.clearSent();
    const QStringList before = reply_state::windowState(f);
    if (!ready.isEmpty())
        QVERIFY2(before.contains(ready), qPrintable("not set up: " + ready));

    f.probe().parseReply(line);
    const QStringList changed = reply_state::changes(before, reply_state::windowState(f));
    if (shown.isEmpty())
        QVERIFY2(changed.isEmpty(), qPrintable("\n   changed: " + changed.join("\n            ")));
    else
        QVERIFY2(changed.contains(shown), qPrintable("\n   changed:  " + changed.join("\n             ")
                                                      + "\n   expected: " + shown));
    QCOMPARE(f.sent(), QStringList());
}

QTEST_MAIN(tst_reply_ranges)
#include "tst_reply_ranges.moc"
