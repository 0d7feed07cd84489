/*
 * Drives a simulated unit over a real TCP connection inside the test process and checks its reply
 * lines, first as text and then as input to the reply parser and the window. Most tests build
 * command frames, send them with a query behind them and compare the returned lines with expected
 * ones. The last two tests take one answer with every reply form changed: one matches each line to
 * a parser pattern, the other turns each line into the control or table values it should produce
 * and looks them up in a window. A new reply form therefore needs a changed setting in the shared
 * list and an entry in the table of displays.
 */
#include <QRegularExpression>
#include <QTcpSocket>
#include <QtTest>
#include <functional>
#include <memory>

#include "protocol/reply_grammar.h"
#include "sim/sim_unit.h"
#include "sim/tcp_end.h"
#include "support/window_fixture.h"

// A simulated unit on a free port of 127.0.0.1 and one client connected to it.
class sim_fixture
{
public:
    // Failures here are only recorded, since a check macro in a constructor could not stop the
    // calling test; the caller has to test ready() first. The port is read after listen(), when
    // the system has replaced the requested 0 with a free one.
    explicit sim_fixture(int unitNumber = 1) : unit(unitNumber), network(unit)
    {
        listening = network.listen(QHostAddress::LocalHost, 0);
        client.connectToHost(QHostAddress::LocalHost, network.port());
        connected = client.waitForConnected(5000);
    }

    bool ready() const { return listening && connected; }

    void send(const QByteArray &bytes)
    {
        client.write(bytes);
        client.flush();
    }

    // Sends the frames and then a query; returns the reply lines without their line ends.
    QStringList query(const QByteArray &frames = QByteArray())
    {
        // The query goes last in the same write, so its answer reflects all the frames before it.
        // The frames are already UTF-8 bytes; only the query, which is plain ASCII, is converted
        // here.
        send(frames + QStringLiteral("[U%1XQ]").arg(unit.number()).toLatin1());
        QByteArray reply;
        // The first byte of the answer shows that the frames have been handled. Taking the
        // expected size before that could measure the old settings, whose lines may be longer or
        // shorter. A timeout gives an empty list, which callers treat as failure.
        if (!QTest::qWaitFor([&] { return client.bytesAvailable() > 0; }, 5000))
            return {};
        // Everything sent before the query is applied by now; the size only tells when the answer is complete.
        const int expected = unit.replyLines().size();
        // An answer of many lines can arrive in several reads, so they are joined until the size
        // is reached. Bytes beyond that size are kept, so surplus lines that have arrived reach
        // the caller.
        const bool complete = QTest::qWaitFor([&] {
            reply += client.readAll();
            return reply.size() >= expected;
        }, 5000);
        if (!complete || !reply.endsWith("\r\n"))
            return {};
        // Without this the split would add an empty string after the last line end: two lines
        // followed by their line ends would give three items.
        reply.chop(2);
        return QString::fromUtf8(reply).split(QStringLiteral("\r\n"));
    }

    // The network end is built from the unit, so the unit must be declared first; members are
    // constructed in this order and destroyed in the reverse.
    sim::sim_unit unit;
    sim::tcp_end network;
    QTcpSocket client;

private:
    bool listening = false;
    bool connected = false;
};

// Wraps each body as a frame for the unit: unit 1 with O9Z5 and Z5G3A gives [U1O9Z5][U1Z5G3A]. The
// body is put in last, so a percent sign with a digit inside a name is not taken for a
// placeholder.
static QByteArray frames(int unit, const QStringList &bodies)
{
    QByteArray bytes;
    for (const QString &body : bodies)
        bytes += QStringLiteral("[U%1%2]").arg(unit).arg(body).toUtf8();
    return bytes;
}

class tst_sim_replies : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row, so the two names must be changed together.
    void factorySettings_data();
    void factorySettings();
    void factoryReplyCount();
    void commandThenQuery_data();
    void commandThenQuery();
    void rejectedCommandsChangeNothing_data();
    void rejectedCommandsChangeNothing();
    void otherUnitsAreIgnored();
    void everyLineIsTakenByThePatternThatSpellsIt();
    void answersShowEverySettingInItsControl();
};

void tst_sim_replies::factorySettings_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("present");

    // A false entry is a line that must not appear. These cover stereo on even outputs and
    // sources, which only the odd one of a pair reports, and forms that exclude each other, such
    // as U1G1O1A beside U1G1O1R.
    const QList<QPair<const char *, bool>> lines = {
        {R"(U1O1N"Out 1")", true}, {"U1O16Z16", true}, {"U1O1STEREO0", true}, {"U1O2STEREO0", false},
        {"U1O1MV0", true}, {"U1O1MXTO0", true}, {"U1O1MNTO-80", true}, {"U1O1BAL0", true},
        {"U1O1BASS0", true}, {"U1O1TREB0", true}, {"U1O1LD0", true}, {"U1O1V-40", true},
        {"U1O1M1", true}, {"U1O1P1", true}, {"U1O7I7", true},
        {"U1I1G0", true}, {R"(U1I20N"Source 20")", true}, {"U1I19STEREO0", true}, {"U1I20STEREO0", false},
        {"U1Z5I5", true}, {R"(U1Z16N"Zone 16")", true}, {"U1Z1V-40", true}, {"U1Z1MV0", true},
        {"U1Z1MXTO0", true}, {"U1Z1MNTO-80", true}, {"U1Z1BASS0", true}, {"U1Z1TREB0", true},
        {"U1Z1LD0", true}, {"U1Z1M1", true},
        {"U1DIM0", true}, {"U1SLEEP5", true}, {"U1FPIR0", true}, {"U1FPL0", true}, {"U1SERIAL1", true},
        {"U1DHCP1", true}, {"U1IP192.168.0.13", true}, {"U1NM255.255.255.0", true}, {"U1GW192.168.0.3", true},
        {"U1SDDP1", true},
        {R"(U1G10N"Group 10")", true}, {"U1G1O1R", true}, {"U1G1O1A", false},
        {R"(U1SP10N"Scene 10")", true}, {"U1SP1O1R", true}, {"U1SP1O1M0", false}, {"U1SP1O1P1", false},
        {"U1AO1I1", true}, {"U1AO2I3", true}, {"U1AO10P10", true}, {"U1FPO1P11", true}, {"U1FPO4P14", true},
        {"U1AO1O1V-40A", true}, {"U1FPO4O16V-40A", true}, {"U1AO1O1R", false},
        {"U1TRIG0", true}, {"U1CC1M0", true}, {"U1CC1T0A1B1", true}, {"U1CC2T0A2B1", true},
        {"U1O1B1LS0F200", true}, {"U1O1B2HS0F3000", true}, {"U1O16B3LS0F200", true}, {"U1O16B4HS0F3000", true},
        {"U1O1B5BYPASS", true}, {"U1O1B7BYPASS", true},
    };
    for (const auto &entry : lines)
        QTest::newRow(entry.first) << QString::fromUtf8(entry.first) << entry.second;
}

void tst_sim_replies::factorySettings()
{
    QFETCH(QString, line);
    QFETCH(bool, present);
    sim_fixture f;
    QVERIFY(f.ready());
    // Counting whole lines, rather than searching the text, also catches a setting reported twice
    // and keeps U1O1V-4 from passing for U1O1V-40.
    QCOMPARE(f.query().count(line), present ? 1 : 0);
}

// Outputs 16 x 13 + 8 stereo, filters 16 x 7, sources 20 x 2 + 10 stereo, zones 16 x 10,
// panel and network 10, groups 10 x 17, scenes 10 x 17 (all members removed),
// audio overrides 10 x 18, flexport overrides 4 x 17, trigger 1, contact closures 4.
void tst_sim_replies::factoryReplyCount()
{
    sim_fixture f;
    QVERIFY(f.ready());
    QStringList lines = f.query();
    // The sum is 1141 lines. The 17 for a group or scene is its name and one line for each of 16
    // outputs; an audio override has a source, a priority and 16 outputs, which makes 18, and a
    // flexport override has no source line, which leaves 17.
    QCOMPARE(lines.size(), 216 + 112 + 50 + 160 + 10 + 170 + 170 + 180 + 68 + 1 + 4);
    // removeDuplicates() returns how many lines it took out, so 0 means that no line came twice.
    QCOMPARE(lines.removeDuplicates(), 0);
}

void tst_sim_replies::commandThenQuery_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // Commands are written without the unit prefix, which frames() adds, while the expected and
    // forbidden lines are whole replies and carry U1.
    auto row = [](const char *name, const QStringList &commands, const QStringList &present,
                  const QStringList &absent) { QTest::newRow(name) << commands << present << absent; };

    row("output name", {R"(O3N"Patio")"}, {R"(U1O3N"Patio")"}, {R"(U1O3N"Out 3")"});
    row("output name empty", {R"(O3N"")"}, {R"(U1O3N"")"}, {R"(U1O3N"Out 3")"});
    // The non-ASCII letters check that the name survives the trip to UTF-8 and back; the
    // ampersand, colon and slash must not end it.
    row("output name any character", {R"(O3N"Küche & Bad: 1/2")"}, {R"(U1O3N"Küche & Bad: 1/2")"}, {});
    row("output zone", {"O4Z1"}, {"U1O4Z1"}, {"U1O4Z4"});
    row("output stereo", {"O5STEREO1"}, {"U1O5STEREO1"}, {"U1O5STEREO0"});
    row("output max volume", {"O5MV-10"}, {"U1O5MV-10"}, {"U1O5MV0"});
    row("output power-on max", {"O5MXTO-20"}, {"U1O5MXTO-20"}, {"U1O5MXTO0"});
    row("output power-on min", {"O5MNTO-70"}, {"U1O5MNTO-70"}, {"U1O5MNTO-80"});
    row("output balance", {"O5BAL-12"}, {"U1O5BAL-12"}, {"U1O5BAL0"});
    row("output bass", {"O9BASS-15"}, {"U1O9BASS-15"}, {"U1O9BASS0"});
    row("output treble", {"O9TREB15"}, {"U1O9TREB15"}, {"U1O9TREB0"});
    row("output loudness", {"O9LD1"}, {"U1O9LD1"}, {"U1O9LD0"});
    row("output volume", {"O12V-25"}, {"U1O12V-25"}, {"U1O12V-40"});
    row("output mute", {"O1M0"}, {"U1O1M0"}, {"U1O1M1"});
    row("output power", {"O1P0"}, {"U1O1P0"}, {"U1O1P1"});
    row("output source", {"O7I20"}, {"U1O7I20"}, {"U1O7I7"});
    row("source gain", {"I12G-7"}, {"U1I12G-7"}, {"U1I12G0"});
    row("source name", {R"(I20N"Tuner")"}, {R"(U1I20N"Tuner")"}, {R"(U1I20N"Source 20")"});
    row("source stereo", {"I19STEREO1"}, {"U1I19STEREO1"}, {"U1I19STEREO0"});
    row("zone bass", {"Z7BASS-15"}, {"U1Z7BASS-15"}, {"U1Z7BASS0"});
    row("zone loudness", {"Z1LD1"}, {"U1Z1LD1"}, {"U1Z1LD0"});
    row("zone mute", {"Z1M0"}, {"U1Z1M0"}, {"U1Z1M1"});
    row("zone name", {R"(Z2N"Kitchen")"}, {R"(U1Z2N"Kitchen")"}, {R"(U1Z2N"Zone 2")"});
    row("zone source", {"Z4I20"}, {"U1Z4I20"}, {"U1Z4I4"});
    row("zone treble", {"Z3TREB4"}, {"U1Z3TREB4"}, {"U1Z3TREB0"});
    row("zone volume", {"Z3V-20"}, {"U1Z3V-20"}, {"U1Z3V-40"});
    row("zone max volume", {"Z16MV-10"}, {"U1Z16MV-10"}, {"U1Z16MV0"});
    row("zone power-on max", {"Z16MXTO-5"}, {"U1Z16MXTO-5"}, {"U1Z16MXTO0"});
    row("zone power-on min", {"Z16MNTO-60"}, {"U1Z16MNTO-60"}, {"U1Z16MNTO-80"});
    row("dim", {"DIM3"}, {"U1DIM3"}, {"U1DIM0"});
    row("sleep", {"SLEEP2"}, {"U1SLEEP2"}, {"U1SLEEP5"});
    row("infrared", {"FPIR1"}, {"U1FPIR1"}, {"U1FPIR0"});
    row("lock", {"FPL1"}, {"U1FPL1"}, {"U1FPL0"});
    row("serial switch", {"SERIAL0"}, {"U1SERIAL0"}, {"U1SERIAL1"});
    row("dhcp", {"DHCP0"}, {"U1DHCP0"}, {"U1DHCP1"});
    row("gateway", {"GW10.0.0.1"}, {"U1GW10.0.0.1"}, {"U1GW192.168.0.3"});
    row("address", {"IP10.0.0.25"}, {"U1IP10.0.0.25"}, {"U1IP192.168.0.13"});
    row("mask", {"NM255.255.0.0"}, {"U1NM255.255.0.0"}, {"U1NM255.255.255.0"});
    row("sddp", {"SDDP0"}, {"U1SDDP0"}, {"U1SDDP1"});
    row("group name", {R"(G4N"Downstairs")"}, {R"(U1G4N"Downstairs")"}, {R"(U1G4N"Group 4")"});
    row("group name empty", {R"(G4N"")"}, {R"(U1G4N"")"}, {});
    row("group member added", {"G10O16A"}, {"U1G10O16A"}, {"U1G10O16R"});
    row("group member removed again", {"G10O16A", "G10O16R"}, {"U1G10O16R"}, {"U1G10O16A"});
    // Zone 5 starts with output 5, and O9Z5 adds output 9, so the zone command has to add both to
    // group 3. Output 4 is still in zone 4 and must stay out.
    row("zone joins group through its outputs", {"O9Z5", "Z5G3A"}, {"U1G3O5A", "U1G3O9A"},
        {"U1G3O5R", "U1G3O9R", "U1G3O4A"});
    // Only output 5 is in zone 5, so removing the zone takes that one out and leaves output 6,
    // which was added by itself.
    row("zone leaves group", {"G3O5A", "G3O6A", "Z5G3R"}, {"U1G3O5R", "U1G3O6A"}, {"U1G3O5A"});
    row("scene name", {R"(SP2N"Party")"}, {R"(U1SP2N"Party")"}, {R"(U1SP2N"Scene 2")"});
    // One command makes three lines appear: the source with the volume, and the mute and power
    // flags, which are not reported while the output is removed from the scene.
    row("scene member added", {"SP2O3I5V-25A"}, {"U1SP2O3I5V-25A", "U1SP2O3M0", "U1SP2O3P1"}, {"U1SP2O3R"});
    row("scene member mute and power", {"SP2O3M1", "SP2O3P0", "SP2O3I5V-25A"},
        {"U1SP2O3I5V-25A", "U1SP2O3M1", "U1SP2O3P0"}, {"U1SP2O3M0", "U1SP2O3P1"});
    row("scene member removed keeps only the remove form", {"SP2O3I5V-25A", "SP2O3M1", "SP2O3R"},
        {"U1SP2O3R"}, {"U1SP2O3I5V-25A", "U1SP2O3M1"});
    // Removal hides the mute flag but does not reset it: M1 set before the removal is reported
    // again once the output is back.
    row("scene member readded keeps its mute", {"SP2O3M1", "SP2O3R", "SP2O3I6V-30A"},
        {"U1SP2O3I6V-30A", "U1SP2O3M1"}, {"U1SP2O3R"});
    row("audio override source", {"AO2I7"}, {"U1AO2I7"}, {"U1AO2I3"});
    row("audio override priority", {"AO2P14"}, {"U1AO2P14"}, {"U1AO2P2"});
    row("flexport priority", {"FPO4P1"}, {"U1FPO4P1"}, {"U1FPO4P14"});
    row("audio override member volume", {"AO10O1V-12A"}, {"U1AO10O1V-12A"}, {"U1AO10O1V-40A"});
    row("audio override member removed", {"AO10O1R"}, {"U1AO10O1R"}, {"U1AO10O1V-40A"});
    row("audio override member back", {"AO10O1R", "AO10O1V-5A"}, {"U1AO10O1V-5A"}, {"U1AO10O1R"});
    row("flexport member volume", {"FPO2O5V-3A"}, {"U1FPO2O5V-3A"}, {"U1FPO2O5V-40A"});
    row("flexport member removed", {"FPO2O5R"}, {"U1FPO2O5R"}, {"U1FPO2O5V-40A"});
    row("trigger", {"TRIG1"}, {"U1TRIG1"}, {"U1TRIG0"});
    row("closure mode", {"CC2M1"}, {"U1CC2M1"}, {"U1CC2M0"});
    row("closure scene preset", {"CC1T1A4B0"}, {"U1CC1T1A4B0"}, {"U1CC1T0A1B1"});
    // A two-digit override number must be read whole, up to the B, and not as override 1 followed
    // by a stray 0.
    row("closure override 10", {"CC1T0A10B1"}, {"U1CC1T0A10B1"}, {"U1CC1T0A1B1"});
    row("band bypass keeps frequency and level", {"O2B1BYPASS", "O2B1LS-3F200"}, {"U1O2B1LS-3F200"},
        {"U1O2B1BYPASS"});
    row("band bypass", {"O2B1BYPASS"}, {"U1O2B1BYPASS"}, {"U1O2B1LS0F200"});
    row("band high pass", {"O2B5HPF100"}, {"U1O2B5HPF100"}, {"U1O2B5BYPASS"});
    row("band high shelf", {"O3B2HS-4F3000"}, {"U1O3B2HS-4F3000"}, {"U1O3B2HS0F3000"});
    row("band low pass", {"O2B5LPF1000"}, {"U1O2B5LPF1000"}, {"U1O2B5BYPASS"});
    row("band low shelf", {"O1B1LS-3F200"}, {"U1O1B1LS-3F200"}, {"U1O1B1LS0F200"});
    row("band parametric", {"O16B7P15F20000"}, {"U1O16B7P15F20000"}, {"U1O16B7BYPASS"});
    // Five commands take band 3 through shelf and pass types, and the sixth sets band 4. The reply
    // holds one line for each band, so only the last form of band 3, LS7F100, may show and no
    // HPF80 line is left over.
    row("pass band keeps its level for a later shelf", {"O4B3LS5F200", "O4B3HPF80", "O4B3HS0F90", "O4B3HPF80",
                                                        "O4B3LS7F100", "O4B4LPF9000"},
        {"U1O4B3LS7F100", "U1O4B4LPF9000"}, {"U1O4B3HPF80"});
}

void tst_sim_replies::commandThenQuery()
{
    QFETCH(QStringList, commands);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    sim_fixture f;
    QVERIFY(f.ready());
    const QStringList lines = f.query(frames(1, commands));
    QVERIFY(!lines.isEmpty());
    // An expected line must appear exactly once, so a change that adds a second line beside the
    // old one fails too.
    for (const QString &line : present)
        QVERIFY2(lines.count(line) == 1, qPrintable(line));
    for (const QString &line : absent)
        QVERIFY2(!lines.contains(line), qPrintable(line));
}

void tst_sim_replies::rejectedCommandsChangeNothing_data()
{
    QTest::addColumn<QString>("body");
    // Many bodies lie one step beyond a limit that other rows accept: zone 17 of 16, volume -81
    // where -80 is the lowest, frequency 20001 after 20000, priority 15 after 14. Others break the
    // syntax, with a missing value, trailing letters, an unclosed or doubled quote, or a line
    // break that would put a second reply line into a name.
    for (const char *body :
         {"Z17V-20", "Z0V-20", "Z3V5", "Z3V-81", "Z3V", "Z3V-2x", "O2STEREO1", "I20STEREO1", "O3STEREO2",
          R"(O3N"a"b")", R"(O3N"a)", "O3NPatio", R"(O3N"line)" "\n" R"(U1O1V0")", "FOO", "", "xq",
          "O3B8BYPASS", "O3B2HS-16F3000", "O3B2HPF20001", "O3B2HPF1", "O17B1BYPASS", "CC3M1", "CC1T2A1B1",
          "CC1T1A0B0", "CC1T1A1B11", "IP1.2.3", "IP1.2.3.4.5", "IP1.2.3.1234", R"(G11N"x")", "G1O17A",
          "SP1O17R", "SP11O1R", "SP1O1I21V-40A", "AO11I1", "AO1P15", "AO1P0", "FPO5P1", "FPO1I1",
          "FPO5O1R", "DIM4", "SLEEP6", "TRIG2", "Z17G1A", "Z1G11A", "Z1G1X", "O1V-99999999", "XQ1", "EC0"}) {
        QTest::newRow(body) << QString::fromUtf8(body);
    }
}

void tst_sim_replies::rejectedCommandsChangeNothing()
{
    QFETCH(QString, body);
    sim_fixture f;
    QVERIFY(f.ready());
    const QStringList before = f.query();
    QVERIFY(!before.isEmpty());
    // The whole answer is compared, so a side effect on an unrelated setting fails as well. It
    // also shows that the frame after the bad one is still recognised: the query follows O3N"a
    // directly, although that name is never closed.
    QCOMPARE(f.query(frames(1, {body})), before);
    QCOMPARE(f.client.state(), QAbstractSocket::ConnectedState);
}

void tst_sim_replies::otherUnitsAreIgnored()
{
    sim_fixture f(3);
    QVERIFY(f.ready());
    // The bytes sent are [U1Z3V-20][U3Z3V-10][U4XQ] and then the [U3XQ] that query() adds, so
    // frames for the units on both sides of 3 share the stream with its own.
    const QStringList lines = f.query(frames(1, {"Z3V-20"}) + frames(3, {"Z3V-10"}) + frames(4, {"XQ"}));
    QVERIFY(lines.contains("U3Z3V-10"));
    QVERIFY(!lines.contains("U3Z3V-20"));
    for (const QString &line : lines)
        QVERIFY2(line.startsWith("U3"), qPrintable(line));
    // A query of another unit is not answered: the answer holds one reply, not two.
    QCOMPARE(lines.count("U3Z3V-10"), 1);
}

// A reply line as its form and its fields after the unit digit: "U1O3V-25"
// is the form "O#V#" with the fields 3 and -25; a name and an address are one
// field each ("O#N"#"", "IP#").
struct reply_line
{
    QString form;
    QStringList fields;
};

// Splits a line into its form and fields by replacing each value with # and copying the text
// between. U1CC1T0A10B1 loses U1 and becomes CC#T#A#B# with the fields 1, 0, 10 and 1. The unit
// number must be a single digit, since exactly two characters are dropped.
static reply_line readLine(const QString &line)
{
    // The order of the alternatives matters. A quoted name comes first, so digits inside it stay
    // part of the name; an address comes before a plain number, or it would fall apart into four
    // fields.
    static const QRegularExpression field(R"re("([^"]*)"|[0-9]+(\.[0-9]+){3}|-?[0-9]+)re");
    const QString body = line.mid(2);
    reply_line read;
    int end = 0;
    QRegularExpressionMatchIterator it = field.globalMatch(body);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // The start of the group is tested rather than its text, because an empty name also
        // captures nothing; only a group that took no part in the match has the start -1.
        const bool name = m.capturedStart(1) >= 0;
        read.form += body.mid(end, m.capturedStart() - end) + (name ? QStringLiteral("\"#\"") : QStringLiteral("#"));
        read.fields << (name ? m.captured(1) : m.captured());
        end = m.capturedEnd();
    }
    // Keeps what follows the last field, such as the final A or R that separates adding a member
    // from removing it.
    read.form += body.mid(end);
    return read;
}

// "key = value": a control's property ("spinBoxZoneVol_3.value"), a row of a
// name model ("zoneModel[2]"), a field of a member table entry
// ("sceneTable[0][4].volume") or a group member bit ("groupMasks[0][4]").
static QString is(const QString &key, const QVariant &value)
{
    // Both the expected and the actual value pass through toString(), so they are compared as
    // text: a bool becomes true or false, and a number its decimal digits.
    return key + QStringLiteral(" = ") + value.toString();
}

static QString numbered(const char *keyTemplate, const QString &number)
{
    return QString::fromLatin1(keyTemplate).arg(number);
}

// Used for table keys, whose indexes start at 0; callers subtract 1 from the numbers in the reply,
// while control names keep the reply's own numbering.
static QString numbered(const char *keyTemplate, int first, int second)
{
    return QString::fromLatin1(keyTemplate).arg(first).arg(second);
}

// The item of a source combo box or list for a source number; 21 to 30 name
// the stereo pairs, shown as the pair's odd source.
static int sourceItem(int source)
{
    // Source 7 is item 6. Pair 21 gives 2 * 1 - 2 = 0, the item of source 1, and pair 30 gives 18,
    // the item of source 19.
    return source <= 20 ? source - 1 : 2 * (source - 20) - 2;
}

// What a reply shows once it is applied. A new window shows the first scene,
// override, group, filter output and control zone, so their replies also
// show in the shared editors.
using display = std::function<QStringList(const QStringList &fields)>;

// For replies of an item number and a value: O12V-25 expects spinBoxOutputVol_12.value = -25. The
// returned function keeps only the pointer to the template, here and in the helpers below, so the
// template must be a string literal or live as long.
static display value(const char *keyTemplate)
{
    return [=](const QStringList &f) { return QStringList{is(numbered(keyTemplate, f[0]), f[1].toInt())}; };
}

static display ticked(const char *keyTemplate)
{
    return [=](const QStringList &f) { return QStringList{is(numbered(keyTemplate, f[0]), f[1] == "1")}; };
}

// For settings of the whole unit, which have no item number: the first field is already the value.
// The given function turns it into what the control shows, which may be the opposite, as for the
// infrared box.
static display single(const char *key, std::function<QVariant(const QString &)> shown)
{
    return [=](const QStringList &f) { return QStringList{is(QString::fromLatin1(key), shown(f[0]))}; };
}

// A zone's value shows in its numbered control and, for zone 1, also in the remote control,
// because that is the zone a new window has selected. If the initial selection changes, the
// comparison with 1 must change too.
static display zoneValue(const char *keyTemplate, const char *remote)
{
    return [=](const QStringList &f) {
        QStringList shown{is(numbered(keyTemplate, f[0]), f[1].toInt())};
        if (f[0] == "1")
            shown << is(QString::fromLatin1(remote), f[1].toInt());
        return shown;
    };
}

static display zoneTicked(const char *keyTemplate, const char *remote)
{
    return [=](const QStringList &f) {
        QStringList shown{is(numbered(keyTemplate, f[0]), f[1] == "1")};
        if (f[0] == "1")
            shown << is(QString::fromLatin1(remote), f[1] == "1");
        return shown;
    };
}

// Names sit in a list model whose rows start at 0, so zone 2 is zoneModel[1]. The edit template is
// null for groups and scenes, which are then checked in the model alone.
static display name(const char *editTemplate, const char *model)
{
    return [=](const QStringList &f) {
        QStringList shown{is(QStringLiteral("%1[%2]").arg(QLatin1String(model)).arg(f[0].toInt() - 1), f[1])};
        if (editTemplate)
            shown << is(numbered(editTemplate, f[0]), f[1]);
        return shown;
    };
}

static display groupMember(bool member)
{
    return [=](const QStringList &f) {
        // G1O16A expects bit 15 of the first mask to be set and, since group 1 is the one in the
        // editor, checkBoxGroupOutput16 to be ticked.
        QStringList shown{is(numbered("groupMasks[%1][%2]", f[0].toInt() - 1, f[1].toInt() - 1), member)};
        if (f[0] == "1")
            shown << is(numbered("checkBoxGroupOutput%1.checked", f[1]), member);
        return shown;
    };
}

// The field is the flag's name in the scene table, and the check box shows the same flag in the
// editor, which holds scene 1.
static display sceneFlag(const char *field, const char *checkBoxTemplate)
{
    return [=](const QStringList &f) {
        const QString entry = numbered("sceneTable[%1][%2].", f[0].toInt() - 1, f[1].toInt() - 1);
        QStringList shown{is(entry + QLatin1String(field), f[2] == "1")};
        if (f[0] == "1")
            shown << is(numbered(checkBoxTemplate, f[1]), f[2] == "1");
        return shown;
    };
}

// firstRow: the override table row of override 1 of this kind.
static display overrideMember(int firstRow, bool member)
{
    return [=](const QStringList &f) {
        // Both kinds share one table: audio override 1 is row 0 with a firstRow of 0, and flexport
        // override 2 is row 11 with a firstRow of 10.
        const int row = firstRow + f[0].toInt() - 1;
        const QString entry = numbered("overrideTable[%1][%2].", row, f[1].toInt() - 1);
        QStringList shown{is(entry + "bypass", !member)};
        // A removal has only two fields, so f[2] exists just for members; reading it without this
        // test would go past the end of the list.
        if (member)
            shown << is(entry + "volume", f[2].toInt());
        // The editor shows the override in row 0. Flexport rows start at 10, so they are checked
        // in the table only.
        if (row == 0) {
            shown << is(numbered("checkBoxOverrideBypass_%1.checked", f[1]), !member);
            if (member)
                shown << is(numbered("spinBoxOverrideVol_%1.value", f[1]), f[2].toInt());
        }
        return shown;
    };
}

// The band's type; its level and frequency where the type has them.
static display band(int type, bool hasLevel, bool hasFrequency)
{
    return [=](const QStringList &f) {
        const QString entry = numbered("filterTable[%1][%2].", f[0].toInt() - 1, f[1].toInt() - 1);
        const bool shownOnDsp = f[0] == "1";
        QStringList shown{is(entry + "type", type)};
        if (shownOnDsp)
            shown << is(numbered("comboBoxDSPFilterType_%1.currentIndex", f[1]), type);
        if (hasLevel) {
            shown << is(entry + "level", f[2].toInt());
            if (shownOnDsp)
                shown << is(numbered("spinBoxDSPLevel_%1.value", f[1]), f[2].toInt());
        }
        if (hasFrequency) {
            // The frequency is the last field, and its place depends on the level: O2B2HS-4F3000
            // has it at index 3, O1B5HPF100 at index 2.
            const QString frequency = f[hasLevel ? 3 : 2];
            shown << is(entry + "frequency", frequency.toInt());
            if (shownOnDsp)
                shown << is(numbered("spinBoxDSPFilterFreq_%1.value", f[1]), frequency.toInt());
        }
        return shown;
    };
}

// Maps each form that readLine() makes to the values it must produce. The keys have to match that
// spelling exactly, quotes included; a reply with no entry here fails the window test by name. The
// table is built on first use.
static const QMap<QString, display> &displays()
{
    static const QMap<QString, display> table = [] {
        QMap<QString, display> t;
        // An output name shows in three places: its edit line, the list of the filter page and the
        // label of the output's box in the group editor.
        t[R"(O#N"#")"] = [](const QStringList &f) {
            return name("lineEditOutput%1Name.text", "filterOutputModel")(f)
                   << is(numbered("checkBoxGroupOutput%1.text", f[0]), f[1]);
        };
        t["O#Z#"] = [](const QStringList &f) {
            return QStringList{is(numbered("comboBoxOutput%1Zone.currentIndex", f[0]), f[1].toInt() - 1)};
        };
        t["O#STEREO#"] = ticked("checkBoxOutput%1Stereo.checked");
        t["O#MV#"] = value("spinBoxOutputMaxVol_%1.value");
        t["O#MXTO#"] = value("spinBoxOutputPOVMax_%1.value");
        t["O#MNTO#"] = value("spinBoxOutputPOVMin_%1.value");
        t["O#BAL#"] = value("spinBoxOutputBal_%1.value");
        t["O#BASS#"] = value("spinBoxOutputBass_%1.value");
        t["O#TREB#"] = value("spinBoxOutputTreb_%1.value");
        t["O#LD#"] = ticked("checkBoxOutput%1Loudness.checked");
        t["O#V#"] = value("spinBoxOutputVol_%1.value");
        t["O#M#"] = ticked("checkBoxOutput%1Mute.checked");
        t["O#P#"] = ticked("checkBoxOutput%1Power.checked");
        t["O#I#"] = [](const QStringList &f) {
            return QStringList{is(numbered("comboBoxOutputInput_%1.currentIndex", f[0]), sourceItem(f[1].toInt()))};
        };
        // Each gain has a spin box and a slider, and both are expected to follow the reply.
        t["I#G#"] = [](const QStringList &f) {
            return value("spinBoxInputGain_%1.value")(f) << value("horizontalSliderInputGain_%1.value")(f);
        };
        t[R"(I#N"#")"] = name("lineEditInput%1Name.text", "sourceModel");
        t["I#STEREO#"] = ticked("checkBoxInputStereo_%1.checked");
        t["Z#BASS#"] = zoneValue("spinBoxZoneBass_%1.value", "verticalSliderControlBass.value");
        t["Z#LD#"] = zoneTicked("checkBoxZone%1Loudness.checked", "checkBoxControlLoudness.checked");
        t["Z#M#"] = zoneTicked("checkBoxZone%1Mute.checked", "checkBoxControlMute.checked");
        t[R"(Z#N"#")"] = name("lineEditZone%1Name.text", "zoneModel");
        t["Z#I#"] = [](const QStringList &f) {
            return QStringList{is(numbered("comboBoxZoneInput_%1.currentIndex", f[0]), sourceItem(f[1].toInt()))};
        };
        t["Z#TREB#"] = zoneValue("spinBoxZoneTreb_%1.value", "verticalSliderControlTreble.value");
        // Zone 1 has its volume in the label of the remote control as well, so that text is added
        // to the box and slider values.
        t["Z#V#"] = [](const QStringList &f) {
            QStringList shown = zoneValue("spinBoxZoneVol_%1.value", "verticalSliderControlVol.value")(f);
            if (f[0] == "1")
                shown << is("labelControlVol.text", f[1]);
            return shown;
        };
        t["Z#MV#"] = value("spinBoxZoneMaxVol_%1.value");
        t["Z#MXTO#"] = value("spinBoxZonePOVMax_%1.value");
        t["Z#MNTO#"] = value("spinBoxZonePOVMin_%1.value");
        // Dimming 0 is the brightest of the slider's four positions.
        t["DIM#"] = [](const QStringList &f) {
            // DIM0 puts the slider at 3 with the label 100%, and DIM3 puts it at 0 with 25%.
            const int dimming = f[0].toInt();
            return QStringList{is("horizontalSliderFrontPanelBrightness.value", 3 - dimming),
                               is("labelFrontPanelBrightnessPercent.text", QString("%1%").arg((4 - dimming) * 25))};
        };
        t["SLEEP#"] = [](const QStringList &f) {
            // The index is the value in the reply. The slider ends at 3, so SLEEP5 expects
            // position 3 and 5 Minutes; for 4 the label is empty here and only the slider is
            // checked.
            const QStringList labels{"Off", "1 Minute", "2 Minutes", "5 Minutes", QString(), "5 Minutes"};
            const int sleep = f[0].toInt();
            QStringList shown{is("horizontalSliderFrontPanelSleep.value", qMin(sleep, 3))};
            if (!labels.value(sleep).isEmpty())
                shown << is("labelFrontPanelSleepTime.text", labels.value(sleep));
            return shown;
        };
        // The box names the receiver disabled.
        t["FPIR#"] = single("checkBoxFrontPanelIR.checked", [](const QString &v) { return v != "1"; });
        t["FPL#"] = single("checkBoxFrontPanelLock.checked", [](const QString &v) { return v == "1"; });
        t["SERIAL#"] = single("checkBoxSerial.checked", [](const QString &v) { return v == "1"; });
        t["DHCP#"] = single("checkBoxNetworkDHCP.checked", [](const QString &v) { return v == "1"; });
        t["GW#"] = single("lineEditNetworkGateway.text", [](const QString &v) { return v; });
        t["IP#"] = single("lineEditNetworkIP.text", [](const QString &v) { return v; });
        t["NM#"] = single("lineEditNetworkMask.text", [](const QString &v) { return v; });
        t["SDDP#"] = single("checkBoxNetworkSDDP.checked", [](const QString &v) { return v == "1"; });
        t[R"(G#N"#")"] = name(nullptr, "groupModel");
        t["G#O#A"] = groupMember(true);
        t["G#O#R"] = groupMember(false);
        t[R"(SP#N"#")"] = name(nullptr, "sceneModel");
        t["SP#O#I#V#A"] = [](const QStringList &f) {
            // The table keeps the source as a combo box index, not as its number: SP1O1I3V-25A
            // expects input 2 and volume -25.
            const QString entry = numbered("sceneTable[%1][%2].", f[0].toInt() - 1, f[1].toInt() - 1);
            QStringList shown{is(entry + "bypass", false), is(entry + "input", sourceItem(f[2].toInt())),
                              is(entry + "volume", f[3].toInt())};
            if (f[0] == "1")
                shown << is(numbered("checkBoxSceneBypass_%1.checked", f[1]), false)
                      << is(numbered("comboBoxSceneInput_%1.currentIndex", f[1]), sourceItem(f[2].toInt()))
                      << is(numbered("spinBoxSceneVol_%1.value", f[1]), f[3].toInt());
            return shown;
        };
        t["SP#O#M#"] = sceneFlag("mute", "checkBoxSceneMute_%1.checked");
        t["SP#O#P#"] = sceneFlag("power", "checkBoxScenePower_%1.checked");
        t["SP#O#R"] = [](const QStringList &f) {
            // A removal names no source or volume, so only the bypass can be expected from it.
            QStringList shown{is(numbered("sceneTable[%1][%2].bypass", f[0].toInt() - 1, f[1].toInt() - 1), true)};
            if (f[0] == "1")
                shown << is(numbered("checkBoxSceneBypass_%1.checked", f[1]), true);
            return shown;
        };
        t["AO#I#"] = [](const QStringList &f) {
            return QStringList{is(numbered("comboBoxOverrideInput_%1.currentIndex", f[0]), sourceItem(f[1].toInt()))};
        };
        t["AO#P#"] = [](const QStringList &f) {
            return QStringList{is(numbered("comboBoxOverridePriority_%1.currentIndex", f[0]), f[1].toInt() - 1)};
        };
        // The four flexport overrides come after the ten audio overrides.
        t["FPO#P#"] = [](const QStringList &f) {
            // FPO4P1 goes to the priority box numbered 14 and expects index 0, because priorities
            // start at 1 and indexes at 0.
            return QStringList{is(numbered("comboBoxOverridePriority_%1.currentIndex", QString::number(f[0].toInt() + 10)),
                                  f[1].toInt() - 1)};
        };
        t["AO#O#V#A"] = overrideMember(0, true);
        t["FPO#O#V#A"] = overrideMember(10, true);
        t["AO#O#R"] = overrideMember(0, false);
        t["FPO#O#R"] = overrideMember(10, false);
        t["TRIG#"] = single("comboBoxFrontPanelTrigger.currentIndex", [](const QString &v) { return v.toInt(); });
        t["CC#M#"] = [](const QStringList &f) {
            return QStringList{is(numbered("comboBoxFPCCMode_%1.currentIndex", f[0]), f[1].toInt())};
        };
        // Type 0 starts an audio override, type 1 a scene on close and another on release.
        t["CC#T#A#B#"] = [](const QStringList &f) {
            const bool scenes = f[1] == "1";
            QStringList shown{is(numbered("comboBoxFPCCType_%1.currentIndex", f[0]), f[1].toInt())};
            // A close scene is numbered from 1 and loses 1 for its index, while a release scene
            // may be 0 and is the index itself: CC1T1A4B0 expects 3 and 0. With type 0 the B field
            // is not checked in the window.
            if (scenes)
                shown << is(numbered("comboBoxFPCCSceneClose_%1.currentIndex", f[0]), f[2].toInt() - 1)
                      << is(numbered("comboBoxFPCCSceneRelease_%1.currentIndex", f[0]), f[3].toInt());
            else
                shown << is(numbered("comboBoxFPCCAo_%1.currentIndex", f[0]), f[2].toInt() - 1);
            return shown;
        };
        // The two flags must agree with the fields in the key, since band() uses them to decide
        // which positions it reads.
        t["O#B#BYPASS"] = band(filter_band::Bypass, false, false);
        t["O#B#HPF#"] = band(filter_band::HighPass, false, true);
        t["O#B#HS#F#"] = band(filter_band::HighShelf, true, true);
        t["O#B#LPF#"] = band(filter_band::LowPass, false, true);
        t["O#B#LS#F#"] = band(filter_band::LowShelf, true, true);
        t["O#B#P#F#"] = band(filter_band::Parametric, true, true);
        return t;
    }();
    return table;
}

// What the window shows under a key of is().
static QString shownAt(window_fixture &w, const QString &key)
{
    // The groups are the table, the row, an optional column and an optional field, so zoneModel[2]
    // and sceneTable[0][4].volume both match. A missing column reads as 0, which the name models
    // do not use.
    static const QRegularExpression tableKey(R"(^(\w+)\[([0-9]+)\](?:\[([0-9]+)\])?(?:\.(\w+))?$)");
    const QRegularExpressionMatch m = tableKey.match(key);
    if (!m.hasMatch()) {
        const int dot = key.indexOf(QLatin1Char('.'));
        QObject *control = w.control<QObject>(key.left(dot));
        // A control that is not found gives this text, so the test reports the difference with the
        // key instead of dereferencing null.
        return control ? control->property(qPrintable(key.mid(dot + 1))).toString() : QStringLiteral("(no control)");
    }
    const QString table = m.captured(1);
    const int i = m.captured(2).toInt();
    const int j = m.captured(3).toInt();
    const QString field = m.captured(4);
    const window_probe probe = w.probe();
    QVariant shown;
    if (table == "filterTable") {
        const filter_band &b = probe.filterTable()[i][j];
        shown = field == "type" ? b.type : field == "level" ? int(b.level) : int(b.frequency);
    } else if (table == "sceneTable") {
        const scene_entry &e = probe.sceneTable()[i][j];
        const QVariantMap fields{{"bypass", e.bypass}, {"input", e.input}, {"volume", e.volume},
                                 {"mute", e.mute}, {"power", e.power}};
        shown = fields.value(field);
    } else if (table == "overrideTable") {
        const override_entry &e = probe.overrideTable()[i][j];
        shown = field == "bypass" ? QVariant(e.bypass) : QVariant(e.volume);
    } else if (table == "groupMasks") {
        // Column j is the bit of output j + 1, and the conversion to bool makes it read true or
        // false like the expected value.
        shown = bool(probe.groupMasks()[i] & (1u << j));
    } else {
        const QMap<QString, QStringListModel *> models{
            {"sourceModel", &probe.sourceModel()}, {"zoneModel", &probe.zoneModel()},
            {"filterOutputModel", &probe.filterOutputModel()}, {"groupModel", &probe.groupModel()},
            {"sceneModel", &probe.sceneModel()}};
        shown = models.contains(table) ? models[table]->stringList().value(i) : QStringLiteral("(no model)");
    }
    return shown.toString();
}

// Settings of every reply form changed from what a new window shows, and
// from the factory settings: applying this answer to a new window and then
// the factory answer changes what each form shows at least once. Among them
// the edges of the forms: an empty and a 16-character name, a name that
// spells another reply, a two-digit override of a contact closure.
static const QStringList everyFormChanged = {
    R"(O3N"Patio")", "O4Z1", "O5STEREO1", "O5MV-10", "O5MXTO-20", "O5MNTO-70", "O5BAL-12", "O9BASS-15",
    "O9TREB15", "O9LD1", "O12V-25", "O1M0", "O1P0", "O7I20", "I12G-7", R"(I20N"Tuner")", "I19STEREO1",
    "Z1BASS-15", "Z1LD1", "Z1M0", R"(Z2N"Kitchen")", "Z1I20", "Z1TREB4", "Z1V-20", "Z16MV-10", "Z16MXTO-5",
    "Z16MNTO-60", "DIM3", "SLEEP2", "FPIR1", "FPL1", "SERIAL0", "DHCP0", "GW10.0.0.1", "IP10.0.0.25",
    "NM255.255.0.0", "SDDP0", R"(G4N"Downstairs")", "G1O1A", R"(SP2N"Party")", "SP1O1I3V-25A", "SP1O1M1",
    "SP1O1P0", "AO2I7", "AO2P14", "FPO4P1", "AO1O1V-12A", "AO1O2R", "FPO1O1V-3A", "FPO1O2R", "TRIG1", "CC2M1",
    "CC1T1A4B0", "O1B1BYPASS", "O1B5HPF100", "O1B6LPF5000", "O1B7P3F1000", "O2B2HS-4F3000", "O2B1LS-3F200", R"(I5N"")",
    R"(SP3N"ABCDEFGHIJKLMNOP")", R"(Z3N"U1O2V-5")", "CC2T0A10B1"};

// The one pattern that spells the whole line, or null when none or several do.
static const reply_pattern *spelling(const QString &line)
{
    static const std::vector<QRegularExpression> whole = [] {
        std::vector<QRegularExpression> anchored;
        // The anchors demand the whole line, and the group around the pattern makes them hold for
        // all its alternatives; without it the first would be tied only to the start and the last
        // only to the end.
        for (const reply_pattern &pattern : replyPatterns())
            anchored.emplace_back(QStringLiteral("\\A(?:%1)\\z").arg(pattern.expression.pattern()));
        return anchored;
    }();
    const reply_pattern *found = nullptr;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (!whole[i].match(line).hasMatch())
            continue;
        // A second match makes the line ambiguous, which counts the same as no match.
        if (found)
            return nullptr;
        found = &replyPatterns()[i];
    }
    return found;
}

// Every line of the answer is read with the pattern whose form it has: the
// parser's search (names first, then the first pattern found) picks that one
// and its match is the whole line; and every pattern has a line to take.
void tst_sim_replies::everyLineIsTakenByThePatternThatSpellsIt()
{
    sim_fixture f;
    QVERIFY(f.ready());
    const QStringList lines = f.query(frames(1, everyFormChanged));
    QVERIFY(!lines.isEmpty());
    const std::vector<reply_pattern> &patterns = replyPatterns();
    // One counter for each pattern, starting at 0, to find patterns that no line has reached.
    std::vector<int> taken(patterns.size());
    for (const QString &line : lines) {
        const reply_pattern *expected = spelling(line);
        QVERIFY2(expected, qPrintable("not one pattern spells " + line));
        QRegularExpressionMatch match;
        const reply_pattern *used = findReply(line, match);
        QVERIFY2(used == expected, qPrintable(line + " is taken by " + (used ? used->expression.pattern() : "nothing")
                                              + " instead of " + expected->expression.pattern()));
        // The parser searches within the line, so the right pattern could still match just a part
        // of it; the match must start at 0 and cover the full length.
        QVERIFY2(match.capturedStart() == 0 && match.capturedLength() == line.size(), qPrintable(line));
        // The pointer difference is the pattern's index. It is valid because the pattern found
        // equals the expected one, which points into this same vector.
        ++taken[std::size_t(used - patterns.data())];
    }
    for (std::size_t i = 0; i < patterns.size(); ++i)
        QVERIFY2(taken[i] > 0, qPrintable("no line for " + patterns[i].expression.pattern()));
}

// A new window takes the unit's answer, then the factory answer: after each,
// every line's setting shows where the window keeps it. Between them each
// reply form changes what the window shows at least once.
void tst_sim_replies::answersShowEverySettingInItsControl()
{
    sim_fixture changedUnit;
    sim_fixture factoryUnit;
    QVERIFY(changedUnit.ready() && factoryUnit.ready());
    // Each unit gives one complete answer, and the changed one comes first. The factory answer
    // then has to move the same settings back in a window that already holds other values.
    const QStringList answers[] = {changedUnit.query(frames(1, everyFormChanged)), factoryUnit.query()};
    window_fixture w;
    QSet<QString> formsThatChanged;
    QSet<QString> forms;
    for (const QStringList &answer : answers) {
        QVERIFY(!answer.isEmpty());
        QStringList wrong;
        QMap<QString, QStringList> expected;
        for (const QString &line : answer) {
            const reply_line read = readLine(line);
            // Checked before the lookup, because operator[] on the returned const map would give
            // an empty function for an unknown form, and calling that throws.
            QVERIFY2(displays().contains(read.form), qPrintable("no display for " + line));
            expected[line] = displays()[read.form](read.fields);
            forms << read.form;
        }
        // What the window shows at each expected key is recorded before any line is applied, since
        // only the difference proves that the reply had an effect.
        QMap<QString, QStringList> before;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            for (const QString &shown : it.value())
                before[it.key()] << is(shown.section(" = ", 0, 0), shownAt(w, shown.section(" = ", 0, 0)));
        // The lines go to the parser in the order the unit sent them and without line ends, which
        // query() has removed.
        for (const QString &line : answer)
            w.probe().parseReply(line.toUtf8());
        // Checked only after the entire answer has been applied, so a line that disturbs the
        // setting of an earlier one is found. Differences are collected and reported together.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            for (const QString &shown : it.value()) {
                // The text before the first separator is the key; everything after it is the
                // value, even if a name contains the separator too.
                const QString key = shown.section(" = ", 0, 0);
                const QString now = is(key, shownAt(w, key));
                if (now != shown)
                    wrong << it.key() + ": " + now + ", not " + shown.section(" = ", 1);
                else if (!before[it.key()].contains(shown))
                    formsThatChanged << readLine(it.key()).form;
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
    }
    // Replies are news from the unit, so applying them must not make the window send commands in
    // return, although the controls change their values.
    QCOMPARE(w.sent(), QStringList());
    // A form left here would pass even if the parser ignored it. Output 12's volume cannot be
    // left: it is -25 in the first answer and -40 in the second, so at least one of them must
    // change the box.
    QStringList unchanged = (forms - formsThatChanged).values();
    unchanged.sort();
    QVERIFY2(unchanged.isEmpty(), qPrintable("shown already before: " + unchanged.join(", ")));
}

// The window fixture needs a full application object with its widgets, which this macro creates
// before it runs the tests.
QTEST_MAIN(tst_sim_replies)
#include "tst_sim_replies.moc"
