/*
 * Draws the combined frequency response of a chain of second-order filters over a grid of
 * frequency and level. setFilter turns one band's settings into six coefficients and redraws
 * nothing; updateResponse then multiplies the responses of the bands and places the curve, so it
 * has to be called after the bands are set. The constructor draws the grid first, because drawGrid
 * also fixes the scale that the curve uses. The scene owns the drawn items, while segment keeps
 * pointers to the curve's pieces for reuse.
 */
#include "graph/filter_graph.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QPen>
#include <QString>

#include <algorithm>
#include <cmath>
#include <complex>
#include <iterator>

namespace {

// The unit's DSP runs at 96 kHz; 2π is written out so every build designs the same filters.
constexpr double sampleRate = 96000;
constexpr double twoPi = 6.283185307179586;
// One unit in the last place below the double nearest √2 (Q = 1/√2); kept to the last digit so
// the high- and low-pass designs come out the same on every build.
constexpr double butterworthDivisor = 1.414213562373095;

// log10(30), the left edge of the axis. The span below is log10(20000) - log10(30), so 30 Hz falls
// at x = 0 and 20 kHz at x = xScale.
constexpr double logFreqAt30Hz = 1.4771212547196624;
constexpr double logFreqSpan30HzTo20kHz = 2.8239087409443187;

const QColor gridDark(50, 50, 50);
const QColor gridLight(125, 125, 125);
const QColor curveBlue(0, 0, 255);

// These lines get no label; the major ones below do.
const double minorFrequencies[] = {33,    400,   600,   700,   800,   900,   4000,
                                   6000,  7000,  8000,  9000,  11000, 12000, 13000,
                                   14000, 15000, 16000, 17000, 18000, 19000};
const double majorFrequencies[] = {50, 100, 200, 300, 500, 1000, 2000, 3000, 5000, 10000, 20000};

struct level_label
{
    const char *text;
    double db;
};
// +15 has a label but no line, and the 0 dB line is drawn apart from levelLines in a lighter
// colour.
const level_label levelLabels[] = {{"-5", -5}, {"+5", 5}, {"+10", 10}, {"-10", -10}, {"+15", 15}};
const double levelLines[] = {5, -5, 10, -10};

// Order of the six values stored for each band. The flat design in setFilter and the loop in
// normalise depend on it.
enum coefficient { A0, A1, A2, B0, B1, B2 };

// Radians per sample: 24000 Hz, a quarter of the sample rate, gives π/2.
double angularFrequency(double frequency)
{
    return frequency * twoPi / sampleRate;
}

// Logarithmic axis, equal ratios taking equal widths: 300 Hz is one decade above 30 Hz and lands
// at 1 / 2.824, about 0.35 of xScale. The frequency must be above 0.
double frequencyToX(double frequency, double logFreqMin, double logFreqSpan, double xScale)
{
    return (std::log10(frequency) - logFreqMin) / logFreqSpan * xScale;
}

// H(e^jw) of one band, given z[k] = e^(-jkw).
std::complex<double> bandResponse(const double *k, const std::complex<double> *z)
{
    const std::complex<double> N = k[B0] * z[0] + k[B1] * z[1] + k[B2] * z[2];
    const std::complex<double> D = k[A0] * z[0] + k[A1] * z[1] + k[A2] * z[2];
    return N / D;
}

// Scales the design to a0 = 1, the form the response evaluation expects.
void normalise(double *c)
{
    // A0 is the divisor, so it is left alone until the other five are scaled.
    for (int i = A1; i <= B2; ++i)
        c[i] /= c[A0];
    c[A0] = 1;
}

// A level that is not finite or lies at or beyond ±13 dB is not drawn.
bool plottable(double level)
{
    // trunc cuts towards zero, so 12.9 and -12.9 still pass as 12, while 13.0 does not.
    return std::isfinite(level) && std::fabs(std::trunc(level)) <= 12;
}

QString frequencyLabel(double frequency)
{
    // 500 becomes 500 and 20000 becomes 20k.
    if (frequency >= 1000)
        return QString::number(frequency / 1000, 'g', 6) + QLatin1Char('k');
    return QString::number(frequency, 'g', 6);
}

} // namespace

// The view should already have its size here, as drawGrid takes the scale from its width and
// height.
filter_graph::filter_graph(QGraphicsView *view)
{
    view->setScene(&scene);
    drawGrid(view);
}

// Destroying the scene deletes the items still in it, so the curve's segments need no deletion
// here.
filter_graph::~filter_graph() = default;

void filter_graph::setFilter(int band, filter_band f)
{
    // A band or type out of range leaves the stored coefficients as they were.
    if (band < 0 || band > 6 || f.type > filter_band::Parametric)
        return;
    switch (f.type) {
    case filter_band::Bypass: {
        // With a0 = b0 = 1 and the rest 0 the response is 1 at every frequency, which is 0 dB, so
        // the band drops out of the product.
        static const double flat[6] = {1, 0, 0, 1, 0, 0};
        std::copy(std::begin(flat), std::end(flat), coefficients[band]);
        break;
    }
    case filter_band::HighPass:
        highPass(f.frequency, band);
        break;
    case filter_band::HighShelf:
        highShelf(f.level, f.frequency, band);
        break;
    case filter_band::LowPass:
        lowPass(f.frequency, band);
        break;
    case filter_band::LowShelf:
        lowShelf(f.level, f.frequency, band);
        break;
    case filter_band::Parametric:
        peaking(f.level, f.frequency, band);
        break;
    }
}

void filter_graph::highPass(quint16 frequency, int band)
{
    const double w0 = angularFrequency(frequency);
    const double c = std::cos(w0);
    // sin(w0) / (2Q), where Q = 1/√2 makes 2Q equal √2. This puts the curve about 3 dB down at the
    // set frequency.
    const double alpha = std::sin(w0) / butterworthDivisor;
    double *k = coefficients[band];
    // The three b values add up to 0, so nothing passes at 0 Hz, while the gain at half the sample
    // rate is 1.
    k[B0] = (1 + c) / 2;
    k[B1] = -(1 + c);
    k[B2] = (1 + c) / 2;
    k[A0] = 1 + alpha;
    k[A1] = -2 * c;
    k[A2] = 1 - alpha;
    normalise(k);
}

void filter_graph::lowPass(quint16 frequency, int band)
{
    const double w0 = angularFrequency(frequency);
    const double c = std::cos(w0);
    const double alpha = std::sin(w0) / butterworthDivisor;
    double *k = coefficients[band];
    // The mirror of highPass: gain 1 at 0 Hz and none at half the sample rate. The a values are
    // the same in both.
    k[B0] = (1 - c) / 2;
    k[B1] = 1 - c;
    k[B2] = (1 - c) / 2;
    k[A0] = 1 + alpha;
    k[A1] = -2 * c;
    k[A2] = 1 - alpha;
    normalise(k);
}

namespace {
// The two shelves are one design mirrored: side +1 lifts the band above the
// frequency (high shelf), side -1 the band below it (low shelf).
void shelf(double *k, qint8 level, quint16 frequency, double side)
{
    const double w0 = angularFrequency(frequency);
    const double c = std::cos(w0);
    // The factor 0.5 is 1 / (2Q) with Q = 1.
    const double alpha = std::sin(w0) * 0.5;
    // Half the level in dB as a factor, because the finished shelf has gain A * A: 12 dB gives A =
    // 1.995 and a gain of 3.98. At level 0, A is 1 and the b values equal the a values, so the
    // shelf is flat.
    const double A = std::pow(10.0, level / 40.0);
    const double r = std::sqrt(A);
    k[B0] = A * ((A + 1) + side * (A - 1) * c + 2 * r * alpha);
    k[B1] = -2 * side * A * ((A - 1) + side * (A + 1) * c);
    k[B2] = A * ((A + 1) + side * (A - 1) * c - 2 * r * alpha);
    k[A0] = (A + 1) - side * (A - 1) * c + 2 * r * alpha;
    k[A1] = 2 * side * ((A - 1) - side * (A + 1) * c);
    k[A2] = (A + 1) - side * (A - 1) * c - 2 * r * alpha;
    normalise(k);
}
}

void filter_graph::highShelf(qint8 level, quint16 frequency, int band)
{
    shelf(coefficients[band], level, frequency, +1);
}

void filter_graph::lowShelf(qint8 level, quint16 frequency, int band)
{
    shelf(coefficients[band], level, frequency, -1);
}

void filter_graph::peaking(qint8 level, quint16 frequency, int band)
{
    const double w0 = angularFrequency(frequency);
    const double c = std::cos(w0);
    const double alpha = std::sin(w0) * 0.5;
    // At the centre frequency the gain is (alpha * A) / (alpha / A) = A * A, hence 40 rather than
    // 20. Far from the centre it returns to 1, and a negative level gives a dip.
    const double A = std::pow(10.0, level / 40.0);
    double *k = coefficients[band];
    k[B0] = 1 + alpha * A;
    k[B1] = -2 * c;
    k[B2] = 1 - alpha * A;
    k[A0] = 1 + alpha / A;
    k[A1] = -2 * c;
    k[A2] = 1 - alpha / A;
    normalise(k);
}

void filter_graph::drawGrid(QGraphicsView *view)
{
    // clear deletes the curve's items too, so the pointers must be reset before updateResponse
    // could touch them.
    scene.clear();
    for (QGraphicsLineItem *&item : segment)
        item = nullptr;

    const int w = view->width();
    const int h = view->height();
    // Whole pixels for each of the 30 dB from -15 to +15: a height of 319 gives 10. A height below
    // 30 gives 0 and flattens the drawing.
    pxPerDb = h / 30;
    // Keeps 10 pixels free to the right of 20 kHz.
    xScale = w - 10;
    logFreqMin = logFreqAt30Hz;
    logFreqSpan = logFreqSpan30HzTo20kHz;

    const auto x = [this](double frequency) { return frequencyToX(frequency, logFreqMin, logFreqSpan, xScale); };
    // Scene y grows downwards, so levels are negated when drawn: +5 dB lies at y = -5 * pxPerDb.
    QPen pen(QBrush(gridDark), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Minor lines stop at -13 dB, leaving room for the frequency labels.
    for (double f : minorFrequencies)
        scene.addLine(x(f), -15 * pxPerDb, x(f), 13 * pxPerDb, pen);

    pen.setColor(gridLight);
    for (double f : majorFrequencies) {
        scene.addLine(x(f), -15 * pxPerDb, x(f), 15 * pxPerDb, pen);
        QGraphicsSimpleTextItem *label = scene.addSimpleText(frequencyLabel(f));
        label->setBrush(QBrush(gridLight));
        // The label ends at its line and sits just below the end of the minor lines.
        label->setPos(x(f) - label->boundingRect().width(), 13.3 * pxPerDb);
    }

    pen.setColor(gridDark);
    for (double db : levelLines)
        scene.addLine(0, -db * pxPerDb, w, -db * pxPerDb, pen);
    for (const level_label &l : levelLabels) {
        QGraphicsSimpleTextItem *label = scene.addSimpleText(QString::fromLatin1(l.text));
        label->setBrush(QBrush(gridDark));
        label->setPos(10, -l.db * pxPerDb);
    }

    pen.setColor(gridLight);
    scene.addLine(0, 0, w, 0, pen);
}

void filter_graph::updateResponse()
{
    // 64 points evenly spaced on the logarithmic axis; joined in pairs they make the 63 segments.
    const QVector<double> f = logSpace(33, 20000, 64);
    double level[64];
    for (int i = 0; i < 64; ++i) {
        const double w = angularFrequency(f[i]);
        std::complex<double> z[3];
        for (int k = 0; k < 3; ++k)
            z[k] = std::exp(std::complex<double>(0, -k * w));
        // The bands work in series, so their responses multiply and their levels in dB add: +6 dB
        // and -6 dB at one frequency cancel out.
        std::complex<double> H = bandResponse(coefficients[0], z);
        for (int band = 1; band < bandCount; ++band)
            H = H * bandResponse(coefficients[band], z);
        level[i] = 20 * std::log10(std::abs(H));
    }

    const QPen pen(QBrush(curveBlue), 3.0, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin);
    const auto x = [this](double frequency) { return frequencyToX(frequency, logFreqMin, logFreqSpan, xScale); };
    // A segment that stays is moved rather than made anew: send-all and a
    // save redraw the curve once per band type of every output.
    for (int i = 0; i < 63; ++i) {
        // A segment needs both ends in range. Otherwise it is removed, leaving a gap in the curve.
        if (!plottable(level[i]) || !plottable(level[i + 1])) {
            if (segment[i]) {
                // removeItem hands the item back to the caller, so it has to be deleted here. The
                // null pointer makes a later call create a new one.
                scene.removeItem(segment[i]);
                delete segment[i];
                segment[i] = nullptr;
            }
            continue;
        }
        const QLineF line(x(f[i]), -level[i] * pxPerDb, x(f[i + 1]), -level[i + 1] * pxPerDb);
        if (segment[i])
            segment[i]->setLine(line);
        else
            segment[i] = scene.addLine(line, pen);
    }
}

// Returns n values from a to b in equal ratios: 10, 1000 and 3 give 10, 100 and 1000. Both ends
// must be above 0.
QVector<double> filter_graph::logSpace(double a, double b, int n)
{
    const double lo = std::log10(a);
    const double hi = std::log10(b);
    // For n = 1 the division is by zero, but the step is added only after the single value a has
    // been stored.
    const double step = (hi - lo) / static_cast<double>(n - 1);
    QVector<double> values;
    if (n <= 0)
        return values;
    values.reserve(n);
    // The exponent is built up by addition, so the last value can differ from b by rounding.
    double e = 0;
    for (int i = 0; i < n; ++i) {
        values.append(std::pow(10.0, lo + e));
        e += step;
    }
    return values;
}
