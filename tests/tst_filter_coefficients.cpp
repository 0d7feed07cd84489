/*
 * Tests the six biquad coefficients that filter_graph::setFilter stores for each of its seven
 * bands, without asking for a response curve. Every test builds a fresh graph_fixture, calls
 * setFilter and reads the result back as a coefficient_set through filter_graph_probe. Reference
 * designs are matched to nine digits, while bypassed and untouched bands must be equal bit for bit
 * in value. The data rows carry plain ints, which the tests narrow to the field types of
 * filter_band just before the call.
 */
#include <QGraphicsView>
#include <QtTest>

#include <array>
#include <cmath>
#include <limits>

#include "support/filter_graph_probe.h"

using coefficient_set = std::array<double, 6>; // a0, a1, a2, b0, b1, b2
Q_DECLARE_METATYPE(coefficient_set)

namespace QTest {
// Seventeen significant digits tell any two unequal doubles apart, so a failed exact comparison
// cannot print two identical lists. QTest releases the text with delete[], which is why it comes
// from qstrdup.
template<>
char *toString(const coefficient_set &c)
{
    QStringList values;
    for (double v : c)
        values << QString::number(v, 'g', 17);
    return qstrdup(qPrintable(values.join(", ")));
}
} // namespace QTest

class tst_filter_coefficients : public QObject
{
    Q_OBJECT

private slots:
    void referenceDesigns_data();
    void referenceDesigns();
    void bypassIgnoresFrequencyAndLevel_data();
    void bypassIgnoresFrequencyAndLevel();
    void zeroDbIsFlat_data();
    void zeroDbIsFlat();
    void outOfRangeChangesNothing_data();
    void outOfRangeChangesNothing();
};

namespace {

const coefficient_set bypassed = {1, 0, 0, 1, 0, 0};

// A graph on a hidden view whose seven bands start bypassed.
struct graph_fixture
{
    graph_fixture() : graph(&view), probe(graph)
    {
        for (int band = 0; band < 7; ++band)
            graph.setFilter(band, filter_band{});
    }

    // Returns a copy, because the probe's pointer leads to the graph's live values: a set taken
    // before a setFilter call must still hold the old numbers afterwards.
    coefficient_set band(int b) const
    {
        coefficient_set c;
        std::copy(probe.coefficients(b), probe.coefficients(b) + 6, c.begin());
        return c;
    }

    // Declaration order matters: the graph is built on the view and the probe on the graph, and
    // destruction runs the other way round.
    QGraphicsView view;
    filter_graph graph;
    filter_graph_probe probe;
};

// True when `actual` rounds to `expected`, which is given to nine significant digits.
bool matchesNineDigits(double actual, double expected)
{
    // log10(0) is minus infinity, so a zero expectation has no last digit to scale by and must be
    // met exactly.
    if (expected == 0)
        return actual == 0;
    // One step of the ninth digit. For 0.954774031 the floor of the logarithm is -1, so the unit
    // is 1e-9 and the tolerance 0.5e-9; for -1.90750163 they are 1e-8 and 0.5e-8. The factor 1 +
    // 1e-6 absorbs rounding at the very edge.
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - 8);
    return std::fabs(actual - expected) <= 0.5 * unit * (1 + 1e-6);
}

} // namespace

void tst_filter_coefficients::referenceDesigns_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("level");
    QTest::addColumn<coefficient_set>("expected");

    // Both designs share their denominator. The low pass has unit gain at 0 Hz: its numerator sums
    // to 4 * 0.00102321764 = 0.00409287, as does 1 - 1.90750163 + 0.911594497.
    const coefficient_set highPass1k = {1, -1.90750163, 0.911594497, 0.954774031, -1.90954806, 0.954774031};
    const coefficient_set lowPass1k = {1, -1.90750163, 0.911594497, 0.00102321764, 0.00204643528, 0.00102321764};

    QTest::newRow("high pass 1 kHz") << 0 << int(filter_band::HighPass) << 1000 << 0 << highPass1k;
    QTest::newRow("high pass ignores +15 dB") << 3 << int(filter_band::HighPass) << 1000 << 15 << highPass1k;
    QTest::newRow("high pass ignores -128 dB") << 6 << int(filter_band::HighPass) << 1000 << -128 << highPass1k;
    QTest::newRow("low pass 1 kHz") << 1 << int(filter_band::LowPass) << 1000 << 0 << lowPass1k;
    QTest::newRow("low pass ignores -15 dB") << 5 << int(filter_band::LowPass) << 1000 << -15 << lowPass1k;
    // A shelf can be checked by hand. At 0 Hz numerator and denominator both sum to 0.0484715, a
    // gain of 1; at half the sample rate, with the middle sign flipped, 7.0581306 / 3.5374449 =
    // 1.99526, which is +6 dB.
    QTest::newRow("high shelf 3 kHz +6 dB")
        << 2 << int(filter_band::HighShelf) << 3000 << 6
        << coefficient_set{1, -1.74448672, 0.792958208, 1.92287766, -3.50482954, 1.63042336};
    QTest::newRow("low shelf 200 Hz +6 dB")
        << 4 << int(filter_band::LowShelf) << 200 << 6
        << coefficient_set{1, -1.98892602, 0.989046658, 1.00228935, -1.98886598, 0.986817343};
    QTest::newRow("low shelf 200 Hz 0 dB")
        << 0 << int(filter_band::LowShelf) << 200 << 0
        << coefficient_set{1, -1.98682529, 0.986995516, 1, -1.98682529, 0.986995516};
    QTest::newRow("parametric 1 kHz -10 dB")
        << 6 << int(filter_band::Parametric) << 1000 << -10
        << coefficient_set{1, -1.88603988, 0.890086697, 0.962422168, -1.88603988, 0.92766453};
}

void tst_filter_coefficients::referenceDesigns()
{
    QFETCH(int, band);
    QFETCH(int, type);
    QFETCH(int, frequency);
    QFETCH(int, level);
    QFETCH(coefficient_set, expected);

    graph_fixture f;
    f.graph.setFilter(band, filter_band{quint8(type), quint16(frequency), qint8(level)});

    const coefficient_set actual = f.band(band);
    QCOMPARE(actual[0], 1.0);
    for (int i = 1; i < 6; ++i) {
        if (!matchesNineDigits(actual[i], expected[i]))
            QFAIL(qPrintable(QString("coefficient %1 is %2, expected %3")
                                 .arg(i)
                                 .arg(actual[i], 0, 'g', 12)
                                 .arg(expected[i], 0, 'g', 9)));
    }
    // A band written at the wrong index shows up here, since the fixture left the other six
    // bypassed.
    for (int other = 0; other < 7; ++other) {
        if (other != band)
            QCOMPARE(f.band(other), bypassed);
    }
}

void tst_filter_coefficients::bypassIgnoresFrequencyAndLevel_data()
{
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("level");

    QTest::newRow("0 Hz, 0 dB") << 0 << 0;
    QTest::newRow("1 kHz, +15 dB") << 1000 << 15;
    QTest::newRow("20 kHz, -15 dB") << 20000 << -15;
    QTest::newRow("65535 Hz, -128 dB") << 65535 << -128;
}

void tst_filter_coefficients::bypassIgnoresFrequencyAndLevel()
{
    QFETCH(int, frequency);
    QFETCH(int, level);

    graph_fixture f;
    // The band must hold a real design first; otherwise a bypass call that did nothing would pass
    // on the fixture's own bypass.
    f.graph.setFilter(2, filter_band{filter_band::Parametric, 500, 12});
    f.graph.setFilter(2, filter_band{filter_band::Bypass, quint16(frequency), qint8(level)});
    QCOMPARE(f.band(2), bypassed);
}

void tst_filter_coefficients::zeroDbIsFlat_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("frequency");

    const struct
    {
        const char *name;
        filter_band::Type type;
    } types[] = {{"high shelf", filter_band::HighShelf},
                 {"low shelf", filter_band::LowShelf},
                 {"parametric", filter_band::Parametric}};
    for (const auto &t : types) {
        for (int frequency : {30, 200, 3000, 20000})
            QTest::addRow("%s %d Hz", t.name, frequency) << int(t.type) << frequency;
    }
}

void tst_filter_coefficients::zeroDbIsFlat()
{
    QFETCH(int, type);
    QFETCH(int, frequency);

    graph_fixture f;
    f.graph.setFilter(1, filter_band{quint8(type), quint16(frequency), 0});

    const coefficient_set c = f.band(1);
    QCOMPARE(c[0], 1.0);
    QCOMPARE(c[3], 1.0);
    // Equal numerator and denominator cancel to a gain of 1 at every frequency. The test uses ==
    // because QCOMPARE on doubles accepts small differences, and prints 17 digits so that a
    // last-bit difference is visible.
    QVERIFY2(c[1] == c[4] && c[2] == c[5],
             qPrintable(QString("denominator %1, %2; numerator %3, %4")
                            .arg(c[1], 0, 'g', 17)
                            .arg(c[2], 0, 'g', 17)
                            .arg(c[4], 0, 'g', 17)
                            .arg(c[5], 0, 'g', 17)));
}

void tst_filter_coefficients::outOfRangeChangesNothing_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("type");

    QTest::newRow("band index 7") << 7 << int(filter_band::HighPass);
    QTest::newRow("band index -1") << -1 << int(filter_band::Bypass);
    QTest::newRow("band index INT_MIN") << std::numeric_limits<int>::min() << int(filter_band::LowShelf);
    QTest::newRow("type 6 on band 0") << 0 << 6;
    QTest::newRow("type 255 on band 6") << 6 << 255;
    QTest::newRow("type 6 on band 3") << 3 << 6;
}

void tst_filter_coefficients::outOfRangeChangesNothing()
{
    QFETCH(int, band);
    QFETCH(int, type);

    graph_fixture f;
    // Each band gets its own design, from 100 Hz at -3 dB on band 0 to 6100 Hz at +3 dB on band 6,
    // so a change to any one of them, or a fall back to bypass, is noticed.
    for (int b = 0; b < 7; ++b)
        f.graph.setFilter(b, filter_band{filter_band::Parametric, quint16(100 + 1000 * b), qint8(b - 3)});
    std::array<coefficient_set, 7> before;
    for (int b = 0; b < 7; ++b)
        before[b] = f.band(b);

    // The scales are recorded as well, to catch a rejected call that alters the graph outside its
    // coefficients.
    const double pxPerDb = f.probe.pxPerDb();
    const double xScale = f.probe.xScale();

    f.graph.setFilter(band, filter_band{quint8(type), 2000, 9});

    for (int b = 0; b < 7; ++b)
        QCOMPARE(f.band(b), before[b]);
    QCOMPARE(f.probe.pxPerDb(), pxPerDb);
    QCOMPARE(f.probe.xScale(), xScale);
}

QTEST_MAIN(tst_filter_coefficients)
#include "tst_filter_coefficients.moc"
