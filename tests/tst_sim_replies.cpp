#include <QRegularExpression>
#include <QTcpSocket>
#include <QtTest>
#include <memory>

#include "sim/sim_unit.h"
#include "sim/tcp_end.h"

// A simulated unit on a free port of 127.0.0.1 and one client connected to it.
class sim_fixture
{
public:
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
        send(frames + QStringLiteral("[U%1XQ]").arg(unit.number()).toLatin1());
        QByteArray reply;
        if (!QTest::qWaitFor([&] { return client.bytesAvailable() > 0; }, 5000))
            return {};
        // Everything sent before the query is applied by now; the size only tells when the answer is complete.
        const int expected = unit.replyLines().size();
        const bool complete = QTest::qWaitFor([&] {
            reply += client.readAll();
            return reply.size() >= expected;
        }, 5000);
        if (!complete || !reply.endsWith("\r\n"))
            return {};
        reply.chop(2);
        return QString::fromUtf8(reply).split(QStringLiteral("\r\n"));
    }

    sim::sim_unit unit;
    sim::tcp_end network;
    QTcpSocket client;

private:
    bool listening = false;
    bool connected = false;
};

static QByteArray frames(int unit, const QStringList &bodies)
{
    QByteArray bytes;
    for (const QString &body : bodies)
        bytes += QStringLiteral("[U%1%2]").arg(unit).arg(body).toUtf8();
    return bytes;
}

// The reply patterns of the set-up utility, in the order in which it tries them.
static const char *const utilityPatterns[] = {
    R"re(U([0-9])O([0-9]{1,2})N"(.{1,16})")re",
    R"re(U([0-9])O([0-9]{1,2})Z([0-9]{1,2}))re",
    R"re(U([0-9])O([0-9]{1,2})STEREO([0-1]))re",
    R"re(U([0-9])O([0-9]{1,2})MV(-?[0-9]{1,2}))re",
    R"re(U([0-9])O([0-9]{1,2})MXTO(-?[0-9]{1,2}))re",
    R"re(U([0-9])O([0-9]{1,2})MNTO(-?[0-9]{1,2}))re",
    R"re(U([0-9])O([0-9]{1,2})BAL(-?[0-9]{1,2}))re",
    R"re(U([0-9])O([0-9]{1,2})BASS(-?[0-9]{1,2}))re",
    R"re(U([0-9])O([0-9]{1,2})TREB(-?[0-9]{1,2}))re",
    R"re(U([0-9])O([0-9]{1,2})LD([0-1]))re",
    R"re(U([0-9])O([0-9]{1,2})V(-?[0-9]{1,2}))re",
    R"re(U([0-9])O([0-9]{1,2})M([0-1]))re",
    R"re(U([0-9])O([0-9]{1,2})P([0-1]))re",
    R"re(U([0-9])O([0-9]{1,2})I([0-9]{1,2}))re",
    R"re(U([0-9])I([0-9]{1,2})G(-?[0-9]{1,2}))re",
    R"re(U([0-9])I([0-9]{1,2})N"(.{1,16})")re",
    R"re(U([0-9])I([0-9]{1,2})STEREO([0-1]))re",
    R"re(U([0-9])Z([0-9]{1,2})BASS(-?[0-9]{1,2}))re",
    R"re(U([0-9])Z([0-9]{1,2})LD([0-1]))re",
    R"re(U([0-9])Z([0-9]{1,2})M([0-1]))re",
    R"re(U([0-9])Z([0-9]{1,2})N"(.{1,16})")re",
    R"re(U([0-9])Z([0-9]{1,2})I([0-9]{1,2}))re",
    R"re(U([0-9])Z([0-9]{1,2})TREB(-?[0-9]{1,2}))re",
    R"re(U([0-9])Z([0-9]{1,2})V(-?[0-9]{1,2}))re",
    R"re(U([0-9])Z([0-9]{1,2})MV(-?[0-9]{1,2}))re",
    R"re(U([0-9])Z([0-9]{1,2})MXTO(-?[0-9]{1,2}))re",
    R"re(U([0-9])Z([0-9]{1,2})MNTO(-?[0-9]{1,2}))re",
    R"re(U([0-9])DIM([0-3]))re",
    R"re(U([0-9])SLEEP([0-5]))re",
    R"re(U([0-9])FPIR([0-1]))re",
    R"re(U([0-9])FPL([0-1]))re",
    R"re(U([0-9])SERIAL([0-1]))re",
    R"re(U([0-9])DHCP([0-1]))re",
    R"re(U([0-9])GW([0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}))re",
    R"re(U([0-9])IP([0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}))re",
    R"re(U([0-9])NM([0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}))re",
    R"re(U([0-9])SDDP([0-1]))re",
    R"re(U([0-9])G([0-9]{1,2})N"(.{1,16})")re",
    R"re(U([0-9])G([0-9]{1,2})O([0-9]{1,2})A)re",
    R"re(U([0-9])G([0-9]{1,2})O([0-9]{1,2})R)re",
    R"re(U([0-9])SP([0-9]{1,2})N"(.{1,16})")re",
    R"re(U([0-9])SP([0-9]{1,2})O([0-9]{1,2})I([0-9]{1,2})V(-?[0-9]{1,2})A)re",
    R"re(U([0-9])SP([0-9]{1,2})O([0-9]{1,2})M([0-1]))re",
    R"re(U([0-9])SP([0-9]{1,2})O([0-9]{1,2})P([0-1]))re",
    R"re(U([0-9])SP([0-9]{1,2})O([0-9]{1,2})R)re",
    R"re(U([0-9])AO([0-9]{1,2})I([0-9]{1,2}))re",
    R"re(U([0-9])AO([0-9]{1,2})P([0-9]{1,2}))re",
    R"re(U([0-9])FPO([0-9]{1,2})P([0-9]{1,2}))re",
    R"re(U([0-9])AO([0-9]{1,2})O([0-9]{1,2})V(-?[0-9]{1,2})A)re",
    R"re(U([0-9])FPO([0-9]{1,2})O([0-9]{1,2})V(-?[0-9]{1,2})A)re",
    R"re(U([0-9])AO([0-9]{1,2})O([0-9]{1,2})R)re",
    R"re(U([0-9])FPO([0-9]{1,2})O([0-9]{1,2})R)re",
    R"re(U([0-9])TRIG([0-1]))re",
    R"re(U([0-9])CC([1-2])M([0-1]))re",
    R"re(U([0-9])CC([1-2])T([0-1])A([0-9])B([0-9]{1,2}))re",
    R"re(U([0-9])O([0-9]{1,2})B([1-7])BYPASS)re",
    R"re(U([0-9])O([0-9]{1,2})B([1-7])HPF([0-9]{1,5}))re",
    R"re(U([0-9])O([0-9]{1,2})B([1-7])HS(-?[0-9]{1,2})F([0-9]{1,5}))re",
    R"re(U([0-9])O([0-9]{1,2})B([1-7])LPF([0-9]{1,5}))re",
    R"re(U([0-9])O([0-9]{1,2})B([1-7])LS(-?[0-9]{1,2})F([0-9]{1,5}))re",
    R"re(U([0-9])O([0-9]{1,2})B([1-7])P(-?[0-9]{1,2})F([0-9]{1,5}))re",
};

class tst_sim_replies : public QObject
{
    Q_OBJECT

private slots:
    void factorySettings_data();
    void factorySettings();
    void factoryReplyCount();
    void commandThenQuery_data();
    void commandThenQuery();
    void rejectedCommandsChangeNothing_data();
    void rejectedCommandsChangeNothing();
    void otherUnitsAreIgnored();
    void everyReplyIsTakenWholeByTheUtilitysPatterns();
};

void tst_sim_replies::factorySettings_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("present");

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
    QCOMPARE(lines.size(), 216 + 112 + 50 + 160 + 10 + 170 + 170 + 180 + 68 + 1 + 4);
    QCOMPARE(lines.removeDuplicates(), 0);
}

void tst_sim_replies::commandThenQuery_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    auto row = [](const char *name, const QStringList &commands, const QStringList &present,
                  const QStringList &absent) { QTest::newRow(name) << commands << present << absent; };

    row("output name", {R"(O3N"Patio")"}, {R"(U1O3N"Patio")"}, {R"(U1O3N"Out 3")"});
    row("output name empty", {R"(O3N"")"}, {R"(U1O3N"")"}, {R"(U1O3N"Out 3")"});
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
    row("zone joins group through its outputs", {"O9Z5", "Z5G3A"}, {"U1G3O5A", "U1G3O9A"},
        {"U1G3O5R", "U1G3O9R", "U1G3O4A"});
    row("zone leaves group", {"G3O5A", "G3O6A", "Z5G3R"}, {"U1G3O5R", "U1G3O6A"}, {"U1G3O5A"});
    row("scene name", {R"(SP2N"Party")"}, {R"(U1SP2N"Party")"}, {R"(U1SP2N"Scene 2")"});
    row("scene member added", {"SP2O3I5V-25A"}, {"U1SP2O3I5V-25A", "U1SP2O3M0", "U1SP2O3P1"}, {"U1SP2O3R"});
    row("scene member mute and power", {"SP2O3M1", "SP2O3P0", "SP2O3I5V-25A"},
        {"U1SP2O3I5V-25A", "U1SP2O3M1", "U1SP2O3P0"}, {"U1SP2O3M0", "U1SP2O3P1"});
    row("scene member removed keeps only the remove form", {"SP2O3I5V-25A", "SP2O3M1", "SP2O3R"},
        {"U1SP2O3R"}, {"U1SP2O3I5V-25A", "U1SP2O3M1"});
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
    row("closure override 10", {"CC1T0A10B1"}, {"U1CC1T0A10B1"}, {"U1CC1T0A1B1"});
    row("band bypass keeps frequency and level", {"O2B1BYPASS", "O2B1LS-3F200"}, {"U1O2B1LS-3F200"},
        {"U1O2B1BYPASS"});
    row("band bypass", {"O2B1BYPASS"}, {"U1O2B1BYPASS"}, {"U1O2B1LS0F200"});
    row("band high pass", {"O2B5HPF100"}, {"U1O2B5HPF100"}, {"U1O2B5BYPASS"});
    row("band high shelf", {"O3B2HS-4F3000"}, {"U1O3B2HS-4F3000"}, {"U1O3B2HS0F3000"});
    row("band low pass", {"O2B5LPF1000"}, {"U1O2B5LPF1000"}, {"U1O2B5BYPASS"});
    row("band low shelf", {"O1B1LS-3F200"}, {"U1O1B1LS-3F200"}, {"U1O1B1LS0F200"});
    row("band parametric", {"O16B7P15F20000"}, {"U1O16B7P15F20000"}, {"U1O16B7BYPASS"});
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
    for (const QString &line : present)
        QVERIFY2(lines.count(line) == 1, qPrintable(line));
    for (const QString &line : absent)
        QVERIFY2(!lines.contains(line), qPrintable(line));
}

void tst_sim_replies::rejectedCommandsChangeNothing_data()
{
    QTest::addColumn<QString>("body");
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
    QCOMPARE(f.query(frames(1, {body})), before);
    QCOMPARE(f.client.state(), QAbstractSocket::ConnectedState);
}

void tst_sim_replies::otherUnitsAreIgnored()
{
    sim_fixture f(3);
    QVERIFY(f.ready());
    const QStringList lines = f.query(frames(1, {"Z3V-20"}) + frames(3, {"Z3V-10"}) + frames(4, {"XQ"}));
    QVERIFY(lines.contains("U3Z3V-10"));
    QVERIFY(!lines.contains("U3Z3V-20"));
    for (const QString &line : lines)
        QVERIFY2(line.startsWith("U3"), qPrintable(line));
    // A query of another unit is not answered: the answer holds one reply, not two.
    QCOMPARE(lines.count("U3Z3V-10"), 1);
}

// Each reply line must be applied as the setting it carries: the first of the
// utility's patterns that finds it must take the whole line, and every pattern
// must have a line to take.
void tst_sim_replies::everyReplyIsTakenWholeByTheUtilitysPatterns()
{
    QVector<QRegularExpression> patterns;
    for (const char *pattern : utilityPatterns)
        patterns << QRegularExpression(QString::fromLatin1(pattern));
    QCOMPARE(patterns.size(), 61);

    sim_fixture f;
    QVERIFY(f.ready());
    const QStringList lines = f.query(frames(1, {"G1O1A", "SP1O1I1V-40A", "AO1O1R", "FPO1O1R", "O1B5HPF100",
                                                 "O1B6LPF5000", "O1B7P3F1000"}));
    QVERIFY(!lines.isEmpty());
    QVector<int> taken(patterns.size());
    for (const QString &line : lines) {
        int position = 0;
        QRegularExpressionMatch match;
        while (position < patterns.size() && !(match = patterns.at(position).match(line)).hasMatch())
            ++position;
        QVERIFY2(position < patterns.size(), qPrintable(line));
        QVERIFY2(match.capturedStart() == 0 && match.capturedLength() == line.size(), qPrintable(line));
        ++taken[position];
    }
    for (int position = 0; position < patterns.size(); ++position)
        QVERIFY2(taken.at(position) > 0, utilityPatterns[position]);
}

QTEST_GUILESS_MAIN(tst_sim_replies)
#include "tst_sim_replies.moc"
