/*
 * Builds windows and inspects their controls, models and tables, as constructed or after a few
 * clicks, without opening a link. The table-driven checks and the table defaults read one shared
 * window; the other tests make their own, so a change in one cannot reach the next. Where a box or
 * an action enables other controls, the tests go through both states, and several also look at a
 * neighbour that must stay as it was. The last test has to show its window, because the graph
 * takes its width from the laid-out view.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGraphicsLineItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include "support/combo_items.h"
#include "support/window_fixture.h"

// What the window's construction adds to the form: models and start
// selections, table defaults, the mode switch and the enable dependencies.
class tst_window_wiring : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot of this name once, before the first test. The shared window is made
    // there, and the tests that use it dereference the pointer without a check.
    void initTestCase();
    void comboStartSelections_data();
    void comboStartSelections();
    void fixedComboItems();
    void listViewsStartOnTheirFirstRow_data();
    void listViewsStartOnTheirFirstRow();
    void tableDefaults();
    void constructionSendsNothingAndFlagsNothing();
    void modeSwitching();
    void stereoOutputDisablesPartner();
    void stereoSourceDisablesPartner();
    void bypassRowsAndDhcp();
    void graphShowsOutputOneAndFollowsTheView();

private:
    // One window for the tests that only read what construction set up;
    // tests that change controls build their own.
    std::unique_ptr<window_fixture> built;
};

void tst_window_wiring::initTestCase()
{
    built = std::make_unique<window_fixture>();
}

void tst_window_wiring::comboStartSelections_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");

    // These four numbers stand for the whole series. Output n starts on source n and zone n, while
    // a scene row starts on source 1 whatever its number.
    for (int n : {1, 2, 9, 16}) {
        QTest::addRow("output %d source", n) << QString("comboBoxOutputInput_%1").arg(n) << 20 << QString("Source %1").arg(n);
        QTest::addRow("output %d zone", n) << QString("comboBoxOutput%1Zone").arg(n) << 16 << QString("Zone %1").arg(n);
        QTest::addRow("zone %d source", n) << QString("comboBoxZoneInput_%1").arg(n) << 20 << QString("Source %1").arg(n);
        QTest::addRow("scene row %d source", n) << QString("comboBoxSceneInput_%1").arg(n) << 20 << "Source 1";
    }
    QTest::newRow("override 1 source") << "comboBoxOverrideInput_1" << 20 << "Source 1";
    QTest::newRow("override 2 source") << "comboBoxOverrideInput_2" << 20 << "Source 3";
    QTest::newRow("override 9 source") << "comboBoxOverrideInput_9" << 20 << "Source 1";
    QTest::newRow("override 10 source") << "comboBoxOverrideInput_10" << 20 << "Source 3";
    for (int n : {1, 7, 14})
        QTest::addRow("priority %d", n) << QString("comboBoxOverridePriority_%1").arg(n) << 14 << QString::number(n);
    QTest::newRow("closure 1 override") << "comboBoxFPCCAo_1" << 10 << "1";
    QTest::newRow("closure 2 override") << "comboBoxFPCCAo_2" << 10 << "2";
    QTest::newRow("closure 1 close scene") << "comboBoxFPCCSceneClose_1" << 10 << "1";
    QTest::newRow("closure 2 close scene") << "comboBoxFPCCSceneClose_2" << 10 << "1";
    // 11 items instead of 10, because the release list has "0 - None" ahead of the ten scenes.
    QTest::newRow("closure 1 release scene") << "comboBoxFPCCSceneRelease_1" << 11 << "0 - None";
    QTest::newRow("closure 2 release scene") << "comboBoxFPCCSceneRelease_2" << 11 << "0 - None";
    const char *types[] = {"Low Shelf", "High Shelf", "Low Shelf", "High Shelf", "Bypass", "Bypass", "Bypass"};
    for (int b = 1; b <= 7; ++b)
        QTest::addRow("band %d type", b) << QString("comboBoxDSPFilterType_%1").arg(b) << 6 << types[b - 1];
}

void tst_window_wiring::comboStartSelections()
{
    QFETCH(QString, combo);
    QFETCH(int, count);
    QFETCH(QString, shown);
    auto *box = built->control<QComboBox>(combo);
    QVERIFY(box);
    QCOMPARE(box->count(), count);
    QCOMPARE(box->currentText(), shown);
}

void tst_window_wiring::fixedComboItems()
{
    // Needs its own window, because the renamed source would otherwise remain in the one the
    // reading tests share.
    window_fixture f;
    auto items = [&](const char *name) { return comboItemTexts(f.control<QComboBox>(name)); };
    QCOMPARE(items("comboBoxDSPFilterType_5"),
             (QStringList{"Bypass", "High Pass", "High Shelf", "Low Pass", "Low Shelf", "Parametric"}));
    QCOMPARE(items("comboBoxOverridePriority_11"),
             (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"}));
    QCOMPARE(items("comboBoxFPCCSceneRelease_1"),
             (QStringList{"0 - None", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // Source and zone combos show the name models, so a renamed row shows at once.
    f.probe().sourceModel().setData(f.probe().sourceModel().index(4, 0), "Tuner");
    // Row 4 counts from 0 and is source 5, which zone 5 shows from the start; the combo itself is
    // not touched, its text follows the model.
    QCOMPARE(f.control<QComboBox>("comboBoxZoneInput_5")->currentText(), QStringLiteral("Tuner"));
}

void tst_window_wiring::listViewsStartOnTheirFirstRow_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QStringList>("firstAndLast");
    QTest::newRow("groups") << "listViewGroup" << QStringList{"Group 1", "Group 10"};
    QTest::newRow("group zones") << "listViewGroupZone" << QStringList{"Zone 1", "Zone 16"};
    QTest::newRow("scenes") << "listViewScene" << QStringList{"Scene 1", "Scene 10"};
    QTest::newRow("overrides") << "listViewOverride" << QStringList{"Audio Override 1", "Flexport Override 4"};
    QTest::newRow("filter outputs") << "listViewDSPOutput" << QStringList{"Out 1", "Out 16"};
    QTest::newRow("control zones") << "listViewControlZone" << QStringList{"Zone 1", "Zone 16"};
    QTest::newRow("control sources") << "listViewControlSource" << QStringList{"Source 1", "Source 20"};
}

void tst_window_wiring::listViewsStartOnTheirFirstRow()
{
    QFETCH(QString, view);
    QFETCH(QStringList, firstAndLast);
    auto *list = built->control<QListView>(view);
    QAbstractItemModel *model = list->model();
    QVERIFY(model);
    QCOMPARE(list->currentIndex().row(), 0);
    QCOMPARE(model->index(0, 0).data().toString(), firstAndLast.first());
    // The last row is found through rowCount(), so with numbered names this also catches a list
    // that is too long or too short.
    QCOMPARE(model->index(model->rowCount() - 1, 0).data().toString(), firstAndLast.last());
}

void tst_window_wiring::tableDefaults()
{
    const auto probe = built->probe();
    for (const auto &output : probe.filterTable()) {
        // Types are positions in the list of filter names that fixedComboItems checks: 4 is Low
        // Shelf, 2 is High Shelf and 0 is Bypass, matching the band types a new window shows. The
        // casts to int give QCOMPARE two values of the same type.
        const int types[] = {4, 2, 4, 2, 0, 0, 0};
        const int frequencies[] = {200, 3000, 200, 3000, 1000, 1000, 1000};
        for (int b = 0; b < 7; ++b) {
            QCOMPARE(int(output[b].type), types[b]);
            QCOMPARE(int(output[b].frequency), frequencies[b]);
            QCOMPARE(int(output[b].level), 0);
        }
    }
    for (const auto &scene : probe.sceneTable())
        for (const scene_entry &e : scene) {
            QVERIFY(e.bypass && !e.mute && e.power);
            QCOMPARE(e.input, 0);
            QCOMPARE(e.volume, -40);
        }
    for (const auto &override : probe.overrideTable())
        for (const override_entry &e : override) {
            QVERIFY(!e.bypass);
            QCOMPARE(e.volume, -40);
        }
    for (quint32 mask : probe.groupMasks())
        QCOMPARE(mask, 0u);
    QCOMPARE(probe.unit(), 1);
}

void tst_window_wiring::constructionSendsNothingAndFlagsNothing()
{
    // In a fresh window, what is recorded can come from construction alone. An edited flag left
    // set would send a name the next time its field finished editing.
    window_fixture f;
    const auto probe = f.probe();
    QVERIFY(f.sent().isEmpty());
    for (bool edited : probe.inputNameEdited())
        QVERIFY(!edited);
    for (bool edited : probe.outputNameEdited())
        QVERIFY(!edited);
    for (bool edited : probe.zoneNameEdited())
        QVERIFY(!edited);
}

void tst_window_wiring::modeSwitching()
{
    window_fixture f;
    auto *basic = f.control<QAction>("actionBasic");
    auto *advanced = f.control<QAction>("actionAdvanced");
    // QCOMPARE returns from the lambda when it fails, not from the test: the failure counts, but
    // the steps after the call still run.
    auto expectBasic = [&](bool isBasic) {
        QCOMPARE(basic->isChecked(), isBasic);
        QCOMPARE(advanced->isChecked(), !isBasic);
        QCOMPARE(f.control<QFrame>("frameOutputs")->isEnabled(), !isBasic);
        QCOMPARE(f.control<QGroupBox>("groupBoxGroupMember")->isEnabled(), !isBasic);
        QCOMPARE(f.control<QGroupBox>("groupBoxFilters")->isEnabled(), !isBasic);
        QCOMPARE(f.control<QFrame>("frameZone")->isEnabled(), isBasic);
    };
    expectBasic(true);
    advanced->trigger();
    expectBasic(false);
    QVERIFY(!f.control<QSpinBox>("spinBoxOutputBal_1")->isEnabled());
    QVERIFY(f.control<QSpinBox>("spinBoxOutputVol_1")->isEnabled());
    // Triggering the mode that is already active must neither untick it nor bring the other mode
    // back.
    advanced->trigger();
    expectBasic(false);
    basic->trigger();
    expectBasic(true);
    basic->trigger();
    expectBasic(true);
    QVERIFY(f.sent().isEmpty());
}

void tst_window_wiring::stereoOutputDisablesPartner()
{
    window_fixture f;
    // Basic mode disables frameOutputs, and Qt reports a child of a disabled widget as disabled.
    // Without the switch, controls inside it would look disabled whether or not stereo is ticked.
    f.control<QAction>("actionAdvanced")->trigger();
    const QStringList partner{"lineEditOutput2Name", "comboBoxOutput2Zone", "comboBoxOutputInput_2",
                              "spinBoxOutputVol_2", "spinBoxOutputMaxVol_2", "spinBoxOutputPOVMin_2",
                              "spinBoxOutputPOVMax_2", "spinBoxOutputBass_2", "spinBoxOutputTreb_2",
                              "checkBoxOutput2Loudness", "checkBoxOutput2Mute", "checkBoxOutput2Power"};
    auto *stereo = f.control<QCheckBox>("checkBoxOutput1Stereo");
    stereo->setChecked(true);
    for (const QString &name : partner)
        QVERIFY2(!f.control<QWidget>(name)->isEnabled(), qPrintable(name));
    // Balance works the other way round: pairing enables it, on both outputs of the pair.
    QVERIFY(f.control<QSpinBox>("spinBoxOutputBal_1")->isEnabled());
    QVERIFY(f.control<QSpinBox>("spinBoxOutputBal_2")->isEnabled());
    // Neither output 1 nor the next pair is touched.
    QVERIFY(f.control<QWidget>("spinBoxOutputVol_1")->isEnabled());
    // Output 12 also ends in the digit 2 and must not be mistaken for output 2; the balance of
    // output 3 covers the next pair.
    QVERIFY(f.control<QWidget>("spinBoxOutputVol_12")->isEnabled());
    QVERIFY(!f.control<QSpinBox>("spinBoxOutputBal_3")->isEnabled());

    stereo->setChecked(false);
    for (const QString &name : partner)
        QVERIFY2(f.control<QWidget>(name)->isEnabled(), qPrintable(name));
    QVERIFY(!f.control<QSpinBox>("spinBoxOutputBal_1")->isEnabled());
    QVERIFY(!f.control<QSpinBox>("spinBoxOutputBal_2")->isEnabled());
}

void tst_window_wiring::stereoSourceDisablesPartner()
{
    window_fixture f;
    auto *stereo = f.control<QCheckBox>("checkBoxInputStereo_19");
    const QStringList partner{"lineEditInput20Name", "horizontalSliderInputGain_20", "spinBoxInputGain_20"};
    stereo->setChecked(true);
    for (const QString &name : partner)
        QVERIFY2(!f.control<QWidget>(name)->isEnabled(), qPrintable(name));
    QVERIFY(f.control<QWidget>("lineEditInput19Name")->isEnabled());
    stereo->setChecked(false);
    for (const QString &name : partner)
        QVERIFY2(f.control<QWidget>(name)->isEnabled(), qPrintable(name));
}

void tst_window_wiring::bypassRowsAndDhcp()
{
    window_fixture f;
    const QStringList sceneRow{"comboBoxSceneInput_5", "horizontalSliderSceneVol_5", "spinBoxSceneVol_5",
                               "checkBoxSceneMute_5", "checkBoxScenePower_5"};
    // Scene rows start bypassed, so the test unticks first; row 6 keeps its bypass and shows that
    // the box governs its own row.
    f.control<QCheckBox>("checkBoxSceneBypass_5")->setChecked(false);
    for (const QString &name : sceneRow)
        QVERIFY2(f.control<QWidget>(name)->isEnabled(), qPrintable(name));
    QVERIFY(!f.control<QWidget>("spinBoxSceneVol_6")->isEnabled());
    f.control<QCheckBox>("checkBoxSceneBypass_5")->setChecked(true);
    for (const QString &name : sceneRow)
        QVERIFY2(!f.control<QWidget>(name)->isEnabled(), qPrintable(name));

    // Overrides start the other way, not bypassed, so here ticking disables the volume controls.
    f.control<QCheckBox>("checkBoxOverrideBypass_5")->setChecked(true);
    QVERIFY(!f.control<QWidget>("horizontalSliderOverrideVol_5")->isEnabled());
    QVERIFY(!f.control<QWidget>("spinBoxOverrideVol_5")->isEnabled());
    QVERIFY(f.control<QWidget>("spinBoxOverrideVol_4")->isEnabled());

    QVERIFY(!f.control<QGroupBox>("groupBoxNetwork")->isEnabled());
    f.control<QCheckBox>("checkBoxNetworkDHCP")->setChecked(false);
    QVERIFY(f.control<QGroupBox>("groupBoxNetwork")->isEnabled());
}

// The 0 dB grid line spans the view's width; the curve is blue and, for the
// default bands, flat on 0 dB.
static qreal zeroLineEnd(QGraphicsView *view)
{
    // The line is known by its grey pen and by both ends lying at exactly 0; the cast gives null
    // for items that are no lines. Without a match the result is -1, which equals no width, so a
    // polling comparison goes on waiting until the line is drawn.
    for (QGraphicsItem *item : view->scene()->items(Qt::AscendingOrder)) {
        auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item);
        if (line && line->pen().color() == QColor(125, 125, 125) && line->line().y1() == 0 && line->line().y2() == 0)
            return line->line().x2();
    }
    return -1;
}

static int flatCurveSegments(QGraphicsView *view)
{
    // Curve points are computed, so they are compared with a tolerance of 1e-6 rather than
    // exactly. A segment that leaves 0 dB is not counted and lowers the total.
    int segments = 0;
    for (QGraphicsItem *item : view->scene()->items()) {
        auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item);
        if (line && line->pen().color() == QColor(0, 0, 255) && qAbs(line->line().y1()) < 1e-6
            && qAbs(line->line().y2()) < 1e-6)
            ++segments;
    }
    return segments;
}

void tst_window_wiring::graphShowsOutputOneAndFollowsTheView()
{
    window_fixture f;
    auto *view = f.control<QGraphicsView>("graphicsView");
    QVERIFY(view->scene());
    QCOMPARE(flatCurveSegments(view), 63);

    // The view gets its real size when its page is shown and laid out, so the page with index 7 is
    // made current before the window appears.
    f.control<QTabWidget>("tabWidget")->setCurrentIndex(7);
    f.window().resize(900, 700);
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    QTRY_COMPARE(zeroLineEnd(view), qreal(view->width()));
    const int firstWidth = view->width();

    f.window().resize(1200, 800);
    // Waits for the view to grow first. At the old size the line already reached the edge, so the
    // next comparison could pass before the resize had any effect.
    QTRY_VERIFY(view->width() > firstWidth);
    QTRY_COMPARE(zeroLineEnd(view), qreal(view->width()));
    // Still 63: a redraw that left the old curve in the scene would count 126.
    QCOMPARE(flatCurveSegments(view), 63);
}

// QTEST_MAIN creates the QApplication before the test object; widgets such as the shared window
// cannot exist without one.
QTEST_MAIN(tst_window_wiring)
#include "tst_window_wiring.moc"
