/*
 * Checks the built form as a whole: how many named objects and spacers it holds, which widgets and
 * actions carry status tips, the order of keyboard focus, and that presses of Tab and Shift+Tab
 * return. The totals test runs buildMainForm() on a plain QMainWindow, while the other tests each
 * make their own window_fixture. The expected focus order comes from focusChain(), which spells
 * out control names in order, and focusChainOrder() walks the real chain against it.
 */
#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "forms/main_form.h"
#include "support/window_fixture.h"
#include "ui_kr40t_config.h"

// Guards of the whole form: the totals, the focus chain and that Tab cannot
// hang.
class tst_form_frame : public QObject
{
    Q_OBJECT

private slots:
    void pointerTotals();
    void statusAndToolTips();
    void focusChainOrder();
    void tabKeyStaysAlive();
};

// Builds the expected order as object names. The size can be traced: 67 names for the inputs, 11 *
// 16 = 176 for the outputs, 10 * 16 = 160 for the zones and 105 for the rest give 508. A control
// that joins or leaves the chain changes this list and the 508 in focusChainOrder() together.
static QStringList focusChain()
{
    QStringList chain;
    auto add = [&](const QString &format, int n) { chain << format.arg(n); };
    for (int n = 1; n <= 20; ++n) {
        // Odd inputs except 3 have a stereo box, nine in all, and only inputs 3 to 20 have a gain
        // spin box.
        if (n % 2 == 1 && n != 3)
            add("checkBoxInputStereo_%1", n);
        add("lineEditInput%1Name", n);
        add("horizontalSliderInputGain_%1", n);
        if (n > 2)
            add("spinBoxInputGain_%1", n);
    }
    for (int n = 1; n <= 16; ++n)
        for (const char *f : {"spinBoxOutputVol_%1", "checkBoxOutput%1Mute", "checkBoxOutput%1Power",
                              "comboBoxOutputInput_%1", "checkBoxOutput%1Loudness", "spinBoxOutputBass_%1",
                              "spinBoxOutputTreb_%1", "spinBoxOutputMaxVol_%1", "spinBoxOutputPOVMin_%1",
                              "spinBoxOutputPOVMax_%1", "spinBoxOutputBal_%1"})
            add(f, n);
    for (int n = 1; n <= 16; ++n)
        for (const char *f : {"lineEditZone%1Name", "spinBoxZoneVol_%1", "checkBoxZone%1Mute", "comboBoxZoneInput_%1",
                              "checkBoxZone%1Loudness", "spinBoxZoneBass_%1", "spinBoxZoneTreb_%1",
                              "spinBoxZoneMaxVol_%1", "spinBoxZonePOVMin_%1", "spinBoxZonePOVMax_%1"})
            add(f, n);
    chain << "listViewScene";
    for (int n = 1; n <= 10; ++n) {
        add("comboBoxOverrideInput_%1", n);
        add("comboBoxOverridePriority_%1", n);
    }
    for (int n = 11; n <= 14; ++n)
        add("comboBoxOverridePriority_%1", n);
    chain << "listViewOverride"
          << "horizontalSliderFrontPanelBrightness" << "horizontalSliderFrontPanelSleep" << "checkBoxFrontPanelIR"
          << "checkBoxFrontPanelLock" << "comboBoxFrontPanelTrigger";
    for (int n = 1; n <= 2; ++n)
        for (const char *f : {"comboBoxFPCCMode_%1", "comboBoxFPCCType_%1", "comboBoxFPCCAo_%1",
                              "comboBoxFPCCSceneClose_%1", "comboBoxFPCCSceneRelease_%1"})
            add(f, n);
    chain << "listViewGroup" << "listViewGroupZone" << "pushButtonGroupZoneAdd" << "pushButtonGroupZoneRemove";
    for (int n = 1; n <= 16; ++n)
        add("checkBoxGroupOutput%1", n);
    chain << "checkBoxNetworkDHCP" << "lineEditNetworkIP" << "lineEditNetworkMask" << "lineEditNetworkGateway"
          << "pushButtonNetworkCommit" << "checkBoxNetworkSDDP" << "listViewDSPOutput";
    for (int n = 1; n <= 7; ++n)
        for (const char *f : {"comboBoxDSPFilterType_%1", "horizontalSliderDSPFreq_%1", "spinBoxDSPFilterFreq_%1",
                              "horizontalSliderDSPLevel_%1", "spinBoxDSPLevel_%1"})
            add(f, n);
    chain << "graphicsView" << "tabWidget";
    return chain;
}

// The form alone, before any window code adds objects of its own. Every
// object the form makes carries its name; the toolkit names its own parts
// "qt_..." or "_...", except the scroll buttons of a tab bar.
static bool madeByTheForm(const QObject *object)
{
    const QString name = object->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !name.startsWith(QLatin1Char('_'))
        && !qobject_cast<const QTabBar *>(object->parent());
}

void tst_form_frame::pointerTotals()
{
    QMainWindow host;
    Ui_kr40t_config form;
    buildMainForm(form, &host);
    int objects = 0;
    int spacers = 0;
    for (const QObject *object : host.findChildren<QObject *>()) {
        if (!madeByTheForm(object))
            continue;
        ++objects;
        // Spacers are not QObjects, so findChildren() cannot meet them; they are counted through
        // the layouts that hold them. A nested layout is an item without a spacer here and has its
        // own spacers counted on its own turn.
        if (const auto *layout = qobject_cast<const QLayout *>(object))
            for (int i = 0; i < layout->count(); ++i)
                spacers += layout->itemAt(i)->spacerItem() != nullptr;
    }
    QCOMPARE(objects, 1004);
    QCOMPARE(spacers, 15);
}

void tst_form_frame::statusAndToolTips()
{
    window_fixture f;
    int widgetTips = 0;
    for (QWidget *w : f.window().findChildren<QWidget *>()) {
        if (w->window() != &f.window())
            continue; // the dialogs' own forms
        QVERIFY2(w->toolTip().isEmpty(), qPrintable(w->objectName()));
        if (!w->statusTip().isEmpty())
            ++widgetTips;
    }
    QCOMPARE(widgetTips, 652);
    int actionTips = 0;
    for (QAction *a : f.window().findChildren<QAction *>(QRegularExpression("^action")))
        actionTips += !a->statusTip().isEmpty();
    QCOMPARE(actionTips, 14);
}

void tst_form_frame::focusChainOrder()
{
    window_fixture f;
    const QStringList chain = focusChain();
    QCOMPARE(chain.size(), 508);
    QHash<QWidget *, int> position;
    for (int i = 0; i < chain.size(); ++i) {
        QWidget *w = f.control<QWidget>(chain.at(i));
        QVERIFY2(w, qPrintable(chain.at(i)));
        position.insert(w, i);
    }
    // From each member the first chain member met is the next one; inner
    // parts of compound widgets may come in between.
    for (int i = 0; i + 1 < chain.size(); ++i) {
        QWidget *w = f.control<QWidget>(chain.at(i))->nextInFocusChain();
        int steps = 0;
        // The focus chain is a ring, so the walk needs a bound. After 50 extra hops it stops, and
        // a widget outside the list then gives -1, which cannot equal i + 1. A skipped member
        // fails too, because the position found is then beyond i + 1.
        while (!position.contains(w) && steps++ < 50)
            w = w->nextInFocusChain();
        QVERIFY2(position.value(w, -1) == i + 1, qPrintable(chain.at(i) + " -> " + (w ? w->objectName() : "?")));
    }
}

// Tab must never spin forever: a watchdog ends the process if it does.
void tst_form_frame::tabKeyStaysAlive()
{
    std::atomic<bool> done{false};
    // Waits 600 times 100 ms, 60 s in all, and leaves early once done is set. The test's own
    // thread may be stuck inside an event handler, so this one has to end the process; std::_Exit
    // does that without running destructors.
    std::thread watchdog([&done] {
        for (int i = 0; i < 600 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!done) {
            std::fputs("FAIL: Tab or Shift+Tab did not return within 60 s\n", stderr);
            std::_Exit(3);
        }
    });

    window_fixture f;
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    QApplication::setActiveWindow(&f.window());
    auto *tabs = f.control<QTabWidget>("tabWidget");
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        QCoreApplication::processEvents();
        // The focus widget is asked for anew at each press, because the press before may have
        // moved it. With no focus widget the key goes to the window.
        for (int i = 0; i < 600; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f.window(), Qt::Key_Tab);
        for (int i = 0; i < 600; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f.window(), Qt::Key_Backtab);
        // Leaves the page with the focus wherever Shift+Tab has put it; the last page wraps round
        // to page 0.
        tabs->setCurrentIndex((page + 1) % tabs->count());
        QCoreApplication::processEvents();
    }
    // A widget on a hidden page cannot take the focus, so the page of the graphics view has to be
    // current first.
    tabs->setCurrentIndex(7);
    auto *view = f.control<QWidget>("graphicsView");
    view->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClick(view, Qt::Key_Tab);
    // QTabWidget hands its focus on to its tab bar, so the step from graphicsView to tabWidget,
    // the last in focusChain(), ends on the bar.
    QCOMPARE(QApplication::focusWidget(), tabs->findChild<QTabBar *>());

    // Has to come before join(), which would otherwise wait until the watchdog ends the process.
    done = true;
    watchdog.join();
}

QTEST_MAIN(tst_form_frame)
#include "tst_form_frame.moc"
