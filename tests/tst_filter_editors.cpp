#include <QComboBox>
#include <QGraphicsLineItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QListView>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include "graph/filter_graph.h"
#include "support/filter_graph_probe.h"
#include "support/window_fixture.h"

Q_DECLARE_METATYPE(filter_band)

// The DSP page: band rows that send the whole band command, the logarithmic
// frequency sliders, the output list that reloads the rows, the reset button,
// and the response graph that follows every change.
class tst_filter_editors : public QObject
{
    Q_OBJECT

private slots:
    void typeSendsBandCommand_data();
    void typeSendsBandCommand();
    void comboWithoutItemSendsNothing();
    void frequencySpinBoxPlacesSlider_data();
    void frequencySpinBoxPlacesSlider();
    void frequencySliderSetsSpinBox_data();
    void frequencySliderSetsSpinBox();
    void levelPair_data();
    void levelPair();
    void typeSetsRowStates_data();
    void typeSetsRowStates();
    void selectingOutputLoadsItsBands();
    void eachWindowRedrawsItsOwnOutputs();
    void resetSendsDefaultsInOrder();
    void curveFollowsBandChange_data();
    void curveFollowsBandChange();
};

namespace {

void selectOutput(window_fixture &f, int row)
{
    f.control<QListView>("listViewDSPOutput")->setCurrentIndex(f.probe().filterOutputModel().index(row));
}

// Sets a spin box, slider or combo box with its signals open, as the user does.
void setControl(window_fixture &f, const QString &name, int value)
{
    if (auto *combo = f.control<QComboBox>(name))
        combo->setCurrentIndex(value);
    else if (auto *spinBox = f.control<QSpinBox>(name))
        spinBox->setValue(value);
    else if (auto *slider = f.control<QSlider>(name))
        slider->setValue(value);
    else
        QFAIL(qPrintable("no control " + name));
}

QString bandText(const filter_band &b)
{
    return QString("type %1, %2 Hz, %3 dB").arg(b.type).arg(b.frequency).arg(b.level);
}

// An output's bands at start: low shelves at 200 Hz, high shelves at 3 kHz,
// the last three bypassed.
const QStringList startingBands{"type 4, 200 Hz, 0 dB",  "type 2, 3000 Hz, 0 dB", "type 4, 200 Hz, 0 dB",
                                "type 2, 3000 Hz, 0 dB", "type 0, 1000 Hz, 0 dB", "type 0, 1000 Hz, 0 dB",
                                "type 0, 1000 Hz, 0 dB"};

// The control's own enabled setting; groupBoxFilters is disabled in basic mode.
QString onOff(QWidget *w)
{
    return w->testAttribute(Qt::WA_ForceDisabled) ? "off" : "on";
}

// What a band's row shows, as one line.
QString rowText(window_fixture &f, int band)
{
    const QString n = QString::number(band);
    auto *frequency = f.control<QSpinBox>("spinBoxDSPFilterFreq_" + n);
    auto *frequencySlider = f.control<QSlider>("horizontalSliderDSPFreq_" + n);
    auto *level = f.control<QSpinBox>("spinBoxDSPLevel_" + n);
    auto *levelSlider = f.control<QSlider>("horizontalSliderDSPLevel_" + n);
    return QString("type %1 | %2 Hz %3 | at %4 %5 | %6 dB %7 | at %8 %9")
        .arg(f.control<QComboBox>("comboBoxDSPFilterType_" + n)->currentIndex())
        .arg(frequency->value()).arg(onOff(frequency))
        .arg(frequencySlider->value()).arg(onOff(frequencySlider))
        .arg(level->value()).arg(onOff(level))
        .arg(levelSlider->value()).arg(onOff(levelSlider));
}

QString shownRow(int type, int frequency, int position, bool frequencyOn, int level, bool levelOn)
{
    const char *f = frequencyOn ? "on" : "off";
    const char *l = levelOn ? "on" : "off";
    return QString("type %1 | %2 Hz %3 | at %4 %3 | %5 dB %6 | at %5 %6").arg(type).arg(frequency).arg(f).arg(position)
        .arg(level).arg(l);
}

QVector<double> coefficientsOf(filter_graph &graph, int band)
{
    const double *c = filter_graph_probe(graph).coefficients(band);
    return QVector<double>(c, c + 6);
}

// The coefficients a graph holds for this record.
QVector<double> designed(int band, const filter_band &record)
{
    QGraphicsView view;
    filter_graph reference(&view);
    reference.setFilter(band, record);
    return coefficientsOf(reference, band);
}

QVector<QLineF> curve(filter_graph &graph)
{
    const filter_graph_probe probe(graph);
    QVector<QLineF> lines;
    for (int i = 0; i < 64; ++i)
        lines << (probe.segment(i) ? probe.segment(i)->line() : QLineF());
    return lines;
}

// Every band of the graph holds the design of the given output's band.
void checkGraphHoldsOutput(window_fixture &f, int row)
{
    filter_graph &graph = *f.probe().graph();
    for (int b = 0; b < 7; ++b)
        QCOMPARE(coefficientsOf(graph, b), designed(b, f.probe().filterTable()[row][b]));
}

} // namespace

void tst_filter_editors::typeSendsBandCommand_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("command");

    QTest::newRow("bypass") << 1 << 1 << -4 << 0 << "[U1O2B1BYPASS]";
    QTest::newRow("high pass") << 1 << 1 << -4 << 1 << "[U1O2B1HPF200]";
    QTest::newRow("high shelf") << 2 << 1 << -4 << 2 << "[U1O3B1HS-4F200]";
    QTest::newRow("low pass, output 16, band 7") << 15 << 7 << 0 << 3 << "[U1O16B7LPF1000]";
    QTest::newRow("low shelf, positive level") << 2 << 2 << 12 << 4 << "[U1O3B2LS12F3000]";
    QTest::newRow("parametric") << 0 << 4 << -15 << 5 << "[U1O1B4P-15F3000]";
    QTest::newRow("parametric at 0 dB") << 0 << 5 << 0 << 5 << "[U1O1B5P0F1000]";
}

// One change of type sends one whole band command built from the stored
// frequency and level; the table keeps the new type.
void tst_filter_editors::typeSendsBandCommand()
{
    QFETCH(int, row);
    QFETCH(int, band);
    QFETCH(int, level);
    QFETCH(int, type);
    QFETCH(QString, command);

    window_fixture f;
    selectOutput(f, row);
    setControl(f, QString("spinBoxDSPLevel_%1").arg(band), level);
    f.clearSent();

    setControl(f, QString("comboBoxDSPFilterType_%1").arg(band), type);

    QCOMPARE(f.sent(), QStringList{command});
    QCOMPARE(int(f.probe().filterTable()[row][band - 1].type), type);
    QCOMPARE(int(f.probe().filterTable()[row][band - 1].level), level);
}

void tst_filter_editors::comboWithoutItemSendsNothing()
{
    window_fixture f;
    f.control<QComboBox>("comboBoxDSPFilterType_1")->setCurrentIndex(-1);
    QCOMPARE(f.sent(), QStringList());
    QCOMPARE(bandText(f.probe().filterTable()[0][0]), startingBands[0]);
}

void tst_filter_editors::frequencySpinBoxPlacesSlider_data()
{
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("position");

    QTest::newRow("lowest") << 30 << 1477;
    QTest::newRow("33 Hz truncates") << 33 << 1518;
    QTest::newRow("1000 Hz") << 1000 << 3000;
    QTest::newRow("highest") << 20000 << 4301;
}

// The slider sits at 1000 log10 f, truncated.
void tst_filter_editors::frequencySpinBoxPlacesSlider()
{
    QFETCH(int, frequency);
    QFETCH(int, position);

    window_fixture f;
    setControl(f, "spinBoxDSPFilterFreq_1", frequency);

    QCOMPARE(f.sent(), QStringList{QString("[U1O1B1LS0F%1]").arg(frequency)});
    QCOMPARE(f.control<QSlider>("horizontalSliderDSPFreq_1")->value(), position);
    QCOMPARE(int(f.probe().filterTable()[0][0].frequency), frequency);
}

void tst_filter_editors::frequencySliderSetsSpinBox_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("settledAt");
    QTest::addColumn<QStringList>("commands");

    QTest::newRow("lowest") << 1477 << 30 << 1477 << QStringList{"[U1O1B1LS0F30]"};
    QTest::newRow("1000 Hz") << 3000 << 1000 << 3000 << QStringList{"[U1O1B1LS0F1000]"};
    QTest::newRow("highest stops short of 20 kHz") << 4301 << 19999 << 4301 << QStringList{"[U1O1B1LS0F19999]"};
    QTest::newRow("slider settles on the spin box's position") << 2400 << 251 << 2399 << QStringList{"[U1O1B1LS0F251]"};
    QTest::newRow("rounds to the shown frequency") << 2302 << 200 << 2302 << QStringList();
}

// The slider asks for the nearest whole frequency; only the spin box sends.
void tst_filter_editors::frequencySliderSetsSpinBox()
{
    QFETCH(int, position);
    QFETCH(int, frequency);
    QFETCH(int, settledAt);
    QFETCH(QStringList, commands);

    window_fixture f;
    auto *slider = f.control<QSlider>("horizontalSliderDSPFreq_1");
    slider->setValue(position);

    QCOMPARE(f.control<QSpinBox>("spinBoxDSPFilterFreq_1")->value(), frequency);
    QCOMPARE(slider->value(), settledAt);
    QCOMPARE(f.sent(), commands);
}

void tst_filter_editors::levelPair_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("level");

    QTest::newRow("spin box") << "spinBoxDSPLevel_1" << -3;
    QTest::newRow("slider") << "horizontalSliderDSPLevel_1" << 7;
}

void tst_filter_editors::levelPair()
{
    QFETCH(QString, control);
    QFETCH(int, level);

    window_fixture f;
    setControl(f, control, level);

    QCOMPARE(f.sent(), QStringList{QString("[U1O1B1LS%1F200]").arg(level)});
    QCOMPARE(f.control<QSpinBox>("spinBoxDSPLevel_1")->value(), level);
    QCOMPARE(f.control<QSlider>("horizontalSliderDSPLevel_1")->value(), level);
    QCOMPARE(int(f.probe().filterTable()[0][0].level), level);
}

void tst_filter_editors::typeSetsRowStates_data()
{
    QTest::addColumn<QVector<int>>("types");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("lastCommand");

    QTest::newRow("bypass") << QVector<int>{0} << shownRow(0, 1000, 3000, false, 0, false) << "[U1O1B1BYPASS]";
    QTest::newRow("high pass") << QVector<int>{1} << shownRow(1, 250, 2398, true, 0, false) << "[U1O1B1HPF250]";
    QTest::newRow("low pass") << QVector<int>{3} << shownRow(3, 250, 2398, true, 0, false) << "[U1O1B1LPF250]";
    QTest::newRow("high shelf") << QVector<int>{2} << shownRow(2, 250, 2398, true, 3, true) << "[U1O1B1HS3F250]";
    QTest::newRow("parametric") << QVector<int>{5} << shownRow(5, 250, 2398, true, 3, true) << "[U1O1B1P3F250]";
    QTest::newRow("low shelf after bypass") << QVector<int>{0, 4} << shownRow(4, 250, 2398, true, 3, true)
                                            << "[U1O1B1LS3F250]";
}

// A band with 250 Hz and +3 dB stored: the type decides which of its controls
// are in use; unused ones show an unused row's values while the table keeps
// the stored ones, so a later type sends them again. The reloaded slider is
// rounded (2398), where the spin box placed it truncated (2397).
void tst_filter_editors::typeSetsRowStates()
{
    QFETCH(QVector<int>, types);
    QFETCH(QString, shown);
    QFETCH(QString, lastCommand);

    window_fixture f;
    setControl(f, "spinBoxDSPFilterFreq_1", 250);
    setControl(f, "spinBoxDSPLevel_1", 3);
    QCOMPARE(f.control<QSlider>("horizontalSliderDSPFreq_1")->value(), 2397);
    for (int type : types)
        setControl(f, "comboBoxDSPFilterType_1", type);

    QCOMPARE(rowText(f, 1), shown);
    QCOMPARE(f.sent().last(), lastCommand);
    const filter_band &stored = f.probe().filterTable()[0][0];
    QCOMPARE(bandText(stored), bandText({quint8(types.last()), 250, 3}));
    QCOMPARE(rowText(f, 2), shownRow(2, 3000, 3477, true, 0, true));
}

// Selecting an output shows its seven bands and hands them to the graph,
// and sends nothing; selecting the first output again brings its bands back.
void tst_filter_editors::selectingOutputLoadsItsBands()
{
    window_fixture f;
    for (const QByteArray &line : {QByteArray("[U1O5B1HPF100]"), QByteArray("[U1O5B2LS3F33]"), QByteArray("[U1O5B5P-6F800]")})
        f.probe().parseReply(line);
    filter_graph &graph = *f.probe().graph();
    const QVector<QLineF> firstOutputCurve = curve(graph);

    selectOutput(f, 4);

    QCOMPARE(f.sent(), QStringList());
    QCOMPARE(rowText(f, 1), shownRow(1, 100, 2000, true, 0, false));
    QCOMPARE(rowText(f, 2), shownRow(4, 33, 1519, true, 3, true));
    QCOMPARE(rowText(f, 3), shownRow(4, 200, 2301, true, 0, true));
    QCOMPARE(rowText(f, 5), shownRow(5, 800, 2903, true, -6, true));
    QCOMPARE(rowText(f, 7), shownRow(0, 1000, 3000, false, 0, false));
    checkGraphHoldsOutput(f, 4);
    QVERIFY(curve(graph) != firstOutputCurve);

    selectOutput(f, 0);

    QCOMPARE(f.sent(), QStringList());
    QCOMPARE(rowText(f, 1), shownRow(4, 200, 2301, true, 0, true));
    QCOMPARE(rowText(f, 5), shownRow(0, 1000, 3000, false, 0, false));
    checkGraphHoldsOutput(f, 0);
    QCOMPARE(curve(graph), firstOutputCurve);
}

// What the graph was last handed belongs to one window: a window built after
// another one showed output 5 still redraws when output 5 is selected.
void tst_filter_editors::eachWindowRedrawsItsOwnOutputs()
{
    {
        window_fixture earlier;
        selectOutput(earlier, 4);
    }
    window_fixture f;
    f.probe().parseReply("[U1O5B5P-6F800]");
    selectOutput(f, 4);
    checkGraphHoldsOutput(f, 4);
}

// Reset works in basic mode too: the button lies outside the disabled
// filter group box. It sends every band, even one already at its default.
void tst_filter_editors::resetSendsDefaultsInOrder()
{
    window_fixture f;
    QVERIFY(!f.control<QGroupBox>("groupBoxFilters")->isEnabled());
    selectOutput(f, 3);
    for (const QByteArray &line : {QByteArray("[U1O4B1HPF100]"), QByteArray("[U1O4B3P5F500]"),
                                   QByteArray("[U1O4B5LS-6F250]"), QByteArray("[U1O4B7HPF40]")})
        f.probe().parseReply(line);
    filter_graph &graph = *f.probe().graph();
    const QVector<QLineF> changedCurve = curve(graph);
    f.clearSent();

    f.control<QPushButton>("pushButtonDSPReset")->click();

    const QStringList defaults{"[U1O4B1LS0F200]", "[U1O4B3LS0F200]", "[U1O4B2HS0F3000]", "[U1O4B4HS0F3000]",
                               "[U1O4B5BYPASS]",  "[U1O4B6BYPASS]",  "[U1O4B7BYPASS]"};
    QCOMPARE(f.sent(), defaults);
    for (int b = 0; b < 7; ++b)
        QCOMPARE(bandText(f.probe().filterTable()[3][b]), startingBands[b]);
    QCOMPARE(rowText(f, 1), shownRow(4, 200, 2301, true, 0, true));
    QCOMPARE(rowText(f, 2), shownRow(2, 3000, 3477, true, 0, true));
    QCOMPARE(rowText(f, 3), shownRow(4, 200, 2301, true, 0, true));
    QCOMPARE(rowText(f, 5), shownRow(0, 1000, 3000, false, 0, false));
    QCOMPARE(rowText(f, 7), shownRow(0, 1000, 3000, false, 0, false));
    checkGraphHoldsOutput(f, 3);
    QVERIFY(curve(graph) != changedCurve);

    f.clearSent();
    f.control<QPushButton>("pushButtonDSPReset")->click();
    QCOMPARE(f.sent(), defaults);
}

void tst_filter_editors::curveFollowsBandChange_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("value");
    QTest::addColumn<filter_band>("band");

    QTest::newRow("type") << "comboBoxDSPFilterType_1" << 5 << filter_band{filter_band::Parametric, 200, 6};
    QTest::newRow("frequency spin box") << "spinBoxDSPFilterFreq_1" << 400 << filter_band{filter_band::LowShelf, 400, 6};
    QTest::newRow("level spin box") << "spinBoxDSPLevel_1" << -6 << filter_band{filter_band::LowShelf, 200, -6};
    QTest::newRow("frequency slider") << "horizontalSliderDSPFreq_1" << 2602 << filter_band{filter_band::LowShelf, 400, 6};
    QTest::newRow("level slider") << "horizontalSliderDSPLevel_1" << 3 << filter_band{filter_band::LowShelf, 200, 3};
}

// Band 1 starts as a +6 dB low shelf; every kind of change recomputes that
// band in the graph and redraws the curve, leaving the other bands alone.
void tst_filter_editors::curveFollowsBandChange()
{
    QFETCH(QString, control);
    QFETCH(int, value);
    QFETCH(filter_band, band);

    window_fixture f;
    setControl(f, "spinBoxDSPLevel_1", 6);
    filter_graph &graph = *f.probe().graph();
    const QVector<QLineF> before = curve(graph);

    setControl(f, control, value);

    QCOMPARE(bandText(f.probe().filterTable()[0][0]), bandText(band));
    QCOMPARE(coefficientsOf(graph, 0), designed(0, band));
    checkGraphHoldsOutput(f, 0);
    QVERIFY(curve(graph) != before);
}

QTEST_MAIN(tst_filter_editors)
#include "tst_filter_editors.moc"
