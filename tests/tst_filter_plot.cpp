/*
 * Tests what filter_graph draws into its scene: the grid, its scaling to the view size, and the
 * response curve. A plot_fixture builds the graph on a view that is already sized, which draws the
 * grid; setFilter changes a band, updateResponse adds the curve, and drawGrid starts again with a
 * bare grid. Items are identified by their position in the scene's stacking order, so many
 * expectations depend on the order in which the grid is drawn. Scene y grows downwards from the 0
 * dB line at y = 0.
 */
#include <QFont>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

#include "support/filter_graph_probe.h"

Q_DECLARE_METATYPE(filter_band)

class tst_filter_plot : public QObject
{
    Q_OBJECT

private slots:
    void scaleFollowsViewSize_data();
    void scaleFollowsViewSize();
    void referencePositions_data();
    void referencePositions();
    void gridItems_data();
    void gridItems();
    void redrawAfterResize();
    void curveGaps_data();
    void curveGaps();
    void flatCurveLiesOnZeroDb();
    void thirteenDbRule_data();
    void thirteenDbRule();
    void oneCurveAfterTwoUpdates();
    void gridAloneLeavesNoCurve();
    void logSpace_data();
    void logSpace();
};

namespace {

// In drawing order: 20 minor frequency lines (items 0 to 19), 11 major lines each followed by its
// label (20 to 41), 4 level lines (42 to 45), 5 level labels (46 to 50) and the 0 dB line (51), 52
// in all. Adding a grid item shifts the fixed indexes used below.
constexpr int gridItemCount = 20 + 2 * 11 + 4 + 5 + 1;

const QColor dark(50, 50, 50);
const QColor light(125, 125, 125);
const QColor blue(0, 0, 255);

// A graph on a hidden view of the given size; its seven bands start bypassed.
struct plot_fixture
{
    // The view gets its size before the graph exists, because the graph takes its scale from the
    // view on construction. That is also why the graph is held by pointer instead of being a plain
    // member.
    explicit plot_fixture(QSize size = QSize(600, 300))
    {
        view.resize(size);
        graph = std::make_unique<filter_graph>(&view);
        for (int band = 0; band < 7; ++band)
            graph->setFilter(band, filter_band{});
    }

    filter_graph_probe probe() const { return filter_graph_probe(*graph); }
    // Ascending order lists siblings of equal z value in the order they were added, which makes an
    // index into this list a stable name for a grid item.
    QList<QGraphicsItem *> items() const { return probe().scene().items(Qt::AscendingOrder); }

    // Counts by pen colour and not through the probe's segment pointers, so lines left behind by
    // an earlier curve are counted too. The cast gives null for labels.
    int curveItems() const
    {
        int count = 0;
        for (QGraphicsItem *item : items()) {
            const auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item);
            if (line && line->pen().color() == blue)
                ++count;
        }
        return count;
    }

    // Declared ahead of the graph so that it is destroyed after it.
    QGraphicsView view;
    std::unique_ptr<filter_graph> graph;
};

// Where the frequency axis puts f for a view of the given width.
double expectedX(double frequency, int viewWidth)
{
    // 30 Hz lands on 0 and 20 kHz ten pixels short of the view's width. For 1 kHz at width 600: (3
    // - 1.47712) / 2.82391 * 590 = 318.18.
    return (std::log10(frequency) - std::log10(30.0)) / std::log10(20000.0 / 30.0) * (viewWidth - 10);
}

// The tolerance is absolute because many expected coordinates are 0, where the relative comparison
// of QCOMPARE would reject even 1e-15. A NaN on either side gives false.
bool near(double a, double b, double tolerance = 1e-9)
{
    return std::fabs(a - b) <= tolerance;
}

QString lineText(const QLineF &l)
{
    return QString("(%1, %2)-(%3, %4)").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
}

} // namespace

void tst_filter_plot::scaleFollowsViewSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("pxPerDb");
    QTest::addColumn<double>("xScale");

    // Pixels per dB are the height divided by 30 in whole numbers: 329 still gives 10, 330 gives
    // 11, and 29 gives 0. The horizontal scale is the width less 10.
    QTest::newRow("600x300") << QSize(600, 300) << 10.0 << 590.0;
    QTest::newRow("329 high truncates") << QSize(600, 329) << 10.0 << 590.0;
    QTest::newRow("330 high") << QSize(600, 330) << 11.0 << 590.0;
    QTest::newRow("640x300") << QSize(640, 300) << 10.0 << 630.0;
    QTest::newRow("29 high collapses") << QSize(200, 29) << 0.0 << 190.0;
}

void tst_filter_plot::scaleFollowsViewSize()
{
    QFETCH(QSize, size);
    QFETCH(double, pxPerDb);
    QFETCH(double, xScale);

    plot_fixture f(size);
    QCOMPARE(f.probe().pxPerDb(), pxPerDb);
    QCOMPARE(f.probe().xScale(), xScale);
    QCOMPARE(f.probe().logFreqMin(), 1.4771212547196624);
    QCOMPARE(f.probe().logFreqSpan(), 2.8239087409443187);
}

void tst_filter_plot::referencePositions_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<double>("x");

    // Literal positions, rounded to two decimals, that do not go through expectedX; an error
    // shared by that helper and the graph would still be caught here.
    QTest::newRow("33 Hz minor line") << 0 << 8.65;
    QTest::newRow("50 Hz major line") << 20 << 46.35;
    QTest::newRow("1 kHz major line") << 30 << 318.18;
    QTest::newRow("20 kHz major line") << 40 << 590.0;
}

void tst_filter_plot::referencePositions()
{
    QFETCH(int, item);
    QFETCH(double, x);

    plot_fixture f;
    // value() yields null for an index past the end, so a short item list fails the next check
    // instead of asserting inside at().
    const auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(f.items().value(item));
    QVERIFY(line);
    QVERIFY2(near(line->line().x1(), x, 0.005) && near(line->line().x2(), x, 0.005), qPrintable(lineText(line->line())));
}

void tst_filter_plot::gridItems_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QLineF>("line");   // null for a label
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("anchorX"); // right edge of a frequency label, left edge of a level label
    QTest::addColumn<bool>("rightAligned");
    QTest::addColumn<double>("top");

    // A 600x300 view: 10 px per dB.
    int item = 0;
    // The rows follow the drawing order, and item++ gives each its index, so they cannot be
    // regrouped freely. Minor lines end at y 130, just above the frequency labels, whose top is
    // 13.3 dB * 10 = 133; major lines run on to 150.
    for (double f : {33, 400, 600, 700, 800, 900, 4000, 6000, 7000, 8000, 9000, 11000, 12000, 13000, 14000, 15000,
                     16000, 17000, 18000, 19000}) {
        const double x = expectedX(f, 600);
        QTest::addRow("minor line %g Hz", f) << item++ << dark << QLineF(x, -150, x, 130) << QString() << 0.0 << false << 0.0;
    }
    const struct
    {
        double frequency;
        const char *label;
    } majors[] = {{50, "50"},     {100, "100"},   {200, "200"}, {300, "300"}, {500, "500"},  {1000, "1k"},
                  {2000, "2k"},   {3000, "3k"},   {5000, "5k"}, {10000, "10k"}, {20000, "20k"}};
    for (const auto &m : majors) {
        const double x = expectedX(m.frequency, 600);
        QTest::addRow("major line %g Hz", m.frequency)
            << item++ << light << QLineF(x, -150, x, 150) << QString() << 0.0 << false << 0.0;
        QTest::addRow("label %s", m.label) << item++ << light << QLineF() << QString(m.label) << x << true << 133.0;
    }
    // Upward levels have negative y: at 10 px per dB, -50 is the +5 dB line and 100 the -10 dB
    // line.
    for (double y : {-50, 50, -100, 100})
        QTest::addRow("level line y %g", y) << item++ << dark << QLineF(0, y, 600, y) << QString() << 0.0 << false << 0.0;
    const struct
    {
        const char *text;
        double top;
    } levels[] = {{"-5", 50}, {"+5", -50}, {"+10", -100}, {"-10", 100}, {"+15", -150}};
    for (const auto &l : levels)
        QTest::addRow("label %s", l.text) << item++ << dark << QLineF() << QString(l.text) << 10.0 << false << l.top;
    QTest::addRow("0 dB line") << item++ << light << QLineF(0, 0, 600, 0) << QString() << 0.0 << false << 0.0;
}

void tst_filter_plot::gridItems()
{
    QFETCH(int, item);
    QFETCH(QColor, colour);
    QFETCH(QLineF, line);
    QFETCH(QString, text);
    QFETCH(double, anchorX);
    QFETCH(bool, rightAligned);
    QFETCH(double, top);

    plot_fixture f;
    const QList<QGraphicsItem *> items = f.items();
    QCOMPARE(items.size(), gridItemCount);
    QGraphicsItem *drawn = items.at(item);

    // A null line marks a label row. The 0 dB row is not null, since its end points differ.
    if (!line.isNull()) {
        const auto *l = qgraphicsitem_cast<QGraphicsLineItem *>(drawn);
        QVERIFY(l);
        QVERIFY2(near(l->line().x1(), line.x1()) && near(l->line().y1(), line.y1()) && near(l->line().x2(), line.x2())
                     && near(l->line().y2(), line.y2()),
                 qPrintable(lineText(l->line()) + " expected " + lineText(line)));
        const QPen pen = l->pen();
        QCOMPARE(pen.color(), colour);
        // A pen can carry the right colour in a brush that paints nothing, so the style is checked
        // separately from the colour.
        QCOMPARE(pen.brush().style(), Qt::SolidPattern);
        QCOMPARE(pen.widthF(), 1.0);
        QCOMPARE(pen.style(), Qt::SolidLine);
        QCOMPARE(pen.capStyle(), Qt::RoundCap);
        QCOMPARE(pen.joinStyle(), Qt::RoundJoin);
        return;
    }

    const auto *label = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(drawn);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->brush().color(), colour);
    QCOMPARE(label->brush().style(), Qt::SolidPattern);
    QCOMPARE(label->font(), QFont());
    // Frequency labels end at their line, so their left position varies with the width of the text
    // in the current font. Only the right edge can be compared with a fixed number.
    const double x = rightAligned ? label->pos().x() + label->boundingRect().width() : label->pos().x();
    QVERIFY2(near(x, anchorX), qPrintable(QString("anchor %1, expected %2").arg(x).arg(anchorX)));
    QCOMPARE(label->pos().y(), top);
}

void tst_filter_plot::redrawAfterResize()
{
    plot_fixture f;
    f.graph->updateResponse();
    // The curve drawn before the resize must be gone after drawGrid, hence the bare item count
    // below. The new size gives 330 / 30 = 11 px per dB and 800 - 10 = 790 px across, so major
    // lines span 15 * 11 = 165 px each way.
    f.view.resize(800, 330);
    f.graph->drawGrid(&f.view);

    QCOMPARE(f.probe().pxPerDb(), 11.0);
    QCOMPARE(f.probe().xScale(), 790.0);
    const QList<QGraphicsItem *> items = f.items();
    QCOMPARE(items.size(), gridItemCount);

    const auto *line20k = qgraphicsitem_cast<QGraphicsLineItem *>(items.at(40));
    QVERIFY(line20k);
    QVERIFY2(near(line20k->line().x1(), 790) && line20k->line().y1() == -165 && line20k->line().y2() == 165,
             qPrintable(lineText(line20k->line())));
    const auto *label20k = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(items.at(41));
    QVERIFY(label20k);
    QVERIFY(near(label20k->pos().y(), 13.3 * 11));
    const auto *zeroLine = qgraphicsitem_cast<QGraphicsLineItem *>(items.last());
    QVERIFY(zeroLine);
    QCOMPARE(zeroLine->line(), QLineF(0, 0, 800, 0));
    const auto *plus15 = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(items.at(gridItemCount - 2));
    QVERIFY(plus15);
    QCOMPARE(plus15->pos(), QPointF(10, -165));
}

void tst_filter_plot::curveGaps_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<filter_band>("design");
    QTest::addColumn<int>("firstGap");
    QTest::addColumn<int>("lastGap"); // -1: no gap

    // With firstGap 0 and lastGap -1 no index satisfies both bounds in the test, so each of the 63
    // segments must be there.
    QTest::newRow("all bypassed") << 0 << filter_band{} << 0 << -1;
    QTest::newRow("low shelf 200 Hz 0 dB") << 0 << filter_band{filter_band::LowShelf, 200, 0} << 0 << -1;
    QTest::newRow("parametric 1 kHz -15 dB") << 4 << filter_band{filter_band::Parametric, 1000, -15} << 31 << 35;
    QTest::newRow("high pass 1 kHz") << 6 << filter_band{filter_band::HighPass, 1000, 0} << 0 << 26;
}

void tst_filter_plot::curveGaps()
{
    QFETCH(int, band);
    QFETCH(filter_band, design);
    QFETCH(int, firstGap);
    QFETCH(int, lastGap);

    plot_fixture f;
    f.graph->setFilter(band, design);
    f.graph->updateResponse();

    for (int i = 0; i < 63; ++i) {
        const bool gap = i >= firstGap && i <= lastGap;
        QVERIFY2((f.probe().segment(i) == nullptr) == gap, qPrintable(QString("segment %1").arg(i)));
    }
    // Segment i joins points i and i + 1, so 64 points make 63 segments and the last of the 64
    // slots stays null.
    QVERIFY(!f.probe().segment(63));
    // For the parametric row, 31 to 35 is five missing segments, leaving 58; for the high pass, 0
    // to 26 is 27, leaving 36.
    const int drawn = 63 - (lastGap < 0 ? 0 : lastGap - firstGap + 1);
    QCOMPARE(f.curveItems(), drawn);
    QCOMPARE(f.items().size(), gridItemCount + drawn);

    // Segment 62 can be read in every row, as no gap reaches beyond 35.
    const QPen pen = f.probe().segment(62)->pen();
    QCOMPARE(pen.brush().style(), Qt::SolidPattern);
    QCOMPARE(pen.widthF(), 3.0);
    QCOMPARE(pen.style(), Qt::SolidLine);
    QCOMPARE(pen.capStyle(), Qt::SquareCap);
    QCOMPARE(pen.joinStyle(), Qt::RoundJoin);
}

void tst_filter_plot::flatCurveLiesOnZeroDb()
{
    plot_fixture f;
    for (int band = 0; band < 7; ++band)
        f.graph->setFilter(band, defaultFilterBand(band));
    f.graph->updateResponse();

    // The step between neighbouring curve points, about 1.107: 63 of them lead from 33 Hz to 20
    // kHz. The curve therefore starts at 33 Hz, not at the 30 Hz where the axis begins.
    const double ratio = std::pow(20000.0 / 33.0, 1.0 / 63);
    for (int i = 0; i < 63; ++i) {
        const QGraphicsLineItem *s = f.probe().segment(i);
        QVERIFY(s);
        const QLineF l = s->line();
        QVERIFY2(near(l.x1(), expectedX(33 * std::pow(ratio, i), 600), 1e-6)
                     && near(l.x2(), expectedX(33 * std::pow(ratio, i + 1), 600), 1e-6),
                 qPrintable(QString("segment %1 %2").arg(i).arg(lineText(l))));
        QVERIFY2(near(l.y1(), 0) && near(l.y2(), 0), qPrintable(QString("segment %1 %2").arg(i).arg(lineText(l))));
    }
}

void tst_filter_plot::thirteenDbRule_data()
{
    QTest::addColumn<double>("gain"); // a constant gain on band 0, the others bypassed
    QTest::addColumn<bool>("drawn");

    // Turns a level into an amplitude ratio. The rows pin the cut-off to the level truncated to a
    // whole number: 12.99 becomes 12 and is drawn, 13.01 becomes 13 and is not. Rounding -12.5
    // down to -13 would wrongly drop that curve.
    const auto db = [](double level) { return std::pow(10.0, level / 20); };
    QTest::newRow("+12.99 dB") << db(12.99) << true;
    QTest::newRow("+13.01 dB") << db(13.01) << false;
    QTest::newRow("-12.99 dB") << db(-12.99) << true;
    QTest::newRow("-13.01 dB") << db(-13.01) << false;
    QTest::newRow("-12.5 dB truncates toward zero") << db(-12.5) << true;
    // The logarithm of these three gains is not finite, and converting such a value to an integer
    // is undefined in C++. They must give no curve at all.
    QTest::newRow("silence") << 0.0 << false;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << false;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false;
}

void tst_filter_plot::thirteenDbRule()
{
    QFETCH(double, gain);
    QFETCH(bool, drawn);

    plot_fixture f;
    // Index 3 is b0. With the rest of the bypassed band left at 1, 0, 0 and 0, 0, the response
    // equals this gain at every frequency. It has to be written after the fixture's setFilter
    // calls, which would overwrite it.
    f.probe().coefficients(0)[3] = gain;
    f.graph->updateResponse();

    QCOMPARE(f.curveItems(), drawn ? 63 : 0);
    if (drawn) {
        // Ten pixels per dB with the sign turned over: +12.99 dB lies at y = -129.9.
        const double y = -20 * std::log10(gain) * 10;
        const QLineF l = f.probe().segment(20)->line();
        QVERIFY2(near(l.y1(), y, 1e-9) && near(l.y2(), y, 1e-9), qPrintable(lineText(l)));
    }
}

void tst_filter_plot::oneCurveAfterTwoUpdates()
{
    plot_fixture f;
    f.graph->setFilter(2, filter_band{filter_band::HighShelf, 3000, 6});
    f.graph->updateResponse();
    f.graph->setFilter(2, filter_band{filter_band::HighShelf, 3000, -6});
    f.graph->updateResponse();

    QCOMPARE(f.curveItems(), 63);
    QCOMPARE(f.items().size(), gridItemCount + 63);
    // A positive y is below the 0 dB line, so the surviving curve is that of the -6 dB shelf and
    // not the earlier +6 dB one.
    QVERIFY(f.probe().segment(62)->line().y2() > 0);
}

void tst_filter_plot::gridAloneLeavesNoCurve()
{
    plot_fixture f;
    QCOMPARE(f.items().size(), gridItemCount);
    f.graph->updateResponse();
    QCOMPARE(f.curveItems(), 63);

    f.graph->drawGrid(&f.view);
    QCOMPARE(f.curveItems(), 0);
    QCOMPARE(f.items().size(), gridItemCount);
    // The pointers must go along with the items that drawGrid removed; one left over would point
    // at a deleted line when the next update replaces the curve.
    for (int i = 0; i < 64; ++i)
        QVERIFY(!f.probe().segment(i));

    f.graph->updateResponse();
    QCOMPARE(f.curveItems(), 63);
}

void tst_filter_plot::logSpace_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("n");
    QTest::addColumn<QVector<double>>("expected");

    QVector<double> curve;
    // Dividing by 63.0 keeps the exponent fractional; with integers it would be 0 up to the last
    // point.
    for (int i = 0; i < 64; ++i)
        curve << 33 * std::pow(20000.0 / 33.0, i / 63.0);
    QTest::newRow("curve points") << 33.0 << 20000.0 << 64 << curve;
    QTest::newRow("decades") << 1.0 << 1000.0 << 4 << QVector<double>{1, 10, 100, 1000};
    QTest::newRow("falling") << 100.0 << 1.0 << 3 << QVector<double>{100, 10, 1};
    // The edge counts: a single value is the start itself, where spacing by n - 1 would divide by
    // zero, and a count of zero or less gives an empty list.
    QTest::newRow("one value") << 10.0 << 100.0 << 1 << QVector<double>{10};
    QTest::newRow("none") << 10.0 << 100.0 << 0 << QVector<double>{};
    QTest::newRow("negative count") << 10.0 << 100.0 << -3 << QVector<double>{};
}

void tst_filter_plot::logSpace()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, n);
    QFETCH(QVector<double>, expected);

    plot_fixture f;
    const QVector<double> values = f.graph->logSpace(a, b, n);
    // A mismatch returns from the test here, so the loop cannot index past the end of expected.
    // The tolerance below is relative, which works because the expected values are all positive.
    QCOMPARE(values.size(), expected.size());
    for (int i = 0; i < values.size(); ++i)
        QVERIFY2(near(values[i], expected[i], 1e-12 * expected[i]),
                 qPrintable(QString("value %1 is %2, expected %3").arg(i).arg(values[i], 0, 'g', 17).arg(expected[i], 0, 'g', 17)));
}

QTEST_MAIN(tst_filter_plot)
#include "tst_filter_plot.moc"
