/*
 * Builds the setup window and compares its title, style sheets, actions, menus, tabs and status
 * bar with literal values, then triggers the unit actions and checks what follows. One window,
 * made before the first test, serves the tests that only read it. Tests that trigger an action
 * build a window of their own, so no ticked action or changed unit leaks into the shared one.
 * Table-driven tests take their rows from the function of the same name ending in _data.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QtTest>

#include "support/status_labels.h"
#include "support/window_fixture.h"

// Qt Test runs the private slots in the order declared here, once per row where a matching _data
// slot exists. Each test must leave the shared window as it found it, because later tests compare
// it with its starting state.
class tst_main_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void titleAndStyleSheet();
    void actionTable_data();
    void actionTable();
    void menus();
    void unitSelection_data();
    void unitSelection();
    void rechoosingTheCheckedUnitKeepsIt();
    void unitActionWithoutDigitChangesNothing();
    void statusBarLabels();
    void pages();

private:
    // One window for the tests that only read what the window set up; tests
    // that change it build their own.
    std::unique_ptr<window_fixture> built;
};

// Qt Test calls a slot of this name once, before the others, and runs none of them if it fails, so
// the tests can dereference the shared window without a check. The window lives as long as the
// test object, which QTEST_MAIN destroys before the application object that widgets need.
void tst_main_window::initTestCase()
{
    built = std::make_unique<window_fixture>();
}

void tst_main_window::titleAndStyleSheet()
{
    window_fixture &f = *built;
    QCOMPARE(f.window().windowTitle(), QStringLiteral("KR-40T Setup Utility - Version 2.3"));
    QCOMPARE(f.window().objectName(), QStringLiteral("kr40t_config"));
    // This sheet belongs to the application, not the window, so it also reaches dialogs and menus.
    // The window's own sheet is compared separately below.
    QCOMPARE(qApp->styleSheet(),
             QStringLiteral("QWidget {font: 8pt \"Arial\";} QMenuBar, QStatusBar {font: 9pt \"Arial\";}"));

    // The comparison is character by character: tabs, the line holding a lone tab and the final
    // line break all count, so merely reindenting the sheet fails here. The nine names at its head
    // are the object names that pages() checks; a renamed page would lose its background.
    QCOMPARE(f.window().styleSheet(),
             QStringLiteral("#tabSourceSetup, #tabOutputSetup, #tabZoneSetup, #tabScenes, #tabOverrides, "
                            "#tabFrontPanel, #tabNetwork, #tabDSP, #tabControl {\n"
                            "\tbackground-color: rgb(240, 240, 240);\n"
                            "}\n"
                            "\n"
                            "QTabBar::tab {\n"
                            "    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
                            "                                stop: 0 rgb(230, 230, 230), stop: 0.4 rgb(230, 230, 230),\n"
                            "                                stop: 0.5 rgb(215, 215, 215), stop: 1.0 rgb(215, 215, 215));\n"
                            "\t\n"
                            "    border: 1px solid rgb(137, 140, 149);\n"
                            "    border-bottom-color: rgb(137, 140, 149);\n"
                            "    border-top-left-radius: 0px;\n"
                            "    border-top-right-radius: 0px;\n"
                            "    padding: 5px;\n"
                            "}\n"
                            "\n"
                            "QTabBar::tab:selected, QTabBar::tab:hover {\n"
                            "    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
                            "                                stop: 0 rgb(255, 255, 255), stop: 0.4 rgb(255, 255, 255),\n"
                            "                                stop: 0.5 rgb(240, 240, 240), stop: 1.0 rgb(240, 240, 240));\n"
                            "}\n"));
    QCOMPARE(f.window().size(), QSize(864, 664));
    QCOMPARE(f.window().baseSize(), QSize(800, 600));
}

// The row name is the object name of the action, which the test uses to find it. A new row
// therefore needs no column for the name, but its tag must match exactly.
void tst_main_window::actionTable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("statusTip");

    QTest::newRow("actionSave") << "&Save" << false << false << true << "Save configuration data to file.";
    QTest::newRow("actionLoad") << "&Load" << false << false << true << "Load configuration data from a file.";
    QTest::newRow("actionSerial") << "&Serial" << true << false << true << "Open the serial port connection dialog.";
    QTest::newRow("actionTelnet") << "&Network" << true << false << true << "Open the network connection dialog.";
    QTest::newRow("action1") << "&1" << true << true << true << "Set unit 1 active.";
    QTest::newRow("action2") << "&2" << true << false << true << "Set unit 2 active.";
    QTest::newRow("action3") << "&3" << true << false << true << "Set unit 3 active.";
    QTest::newRow("action4") << "&4" << true << false << true << "Set unit 4 active.";
    QTest::newRow("actionBasic") << "&Basic (Use Zones)" << true << true << true
                                 << "Switches to basic mode, limiting changes to zone level.";
    QTest::newRow("actionExit") << "&Exit" << false << false << true << "Exit the program.";
    // Receive All and Send All are the two actions that start disabled, as the window opens with
    // no connection.
    QTest::newRow("actionReceiveAll") << "&Receive All" << false << false << false
                                      << "Query the active unit for all settings.";
    QTest::newRow("actionConsole") << "&Console" << false << false << true
                                   << "Open the console dialog to view data going in and out of the connection (serial, file, network).";
    // The ampersand stands before the "e" because "&Serial" in the same menu already has S as its
    // mnemonic.
    QTest::newRow("actionSendAll") << "S&end All" << false << false << false
                                   << "Send all data to the active unit. This will take a moment!";
    QTest::newRow("actionAdvanced") << "Advanced (Use Outputs)" << true << false << true
                                    << "Switches to advanced mode, allowing changes on a per output level.";
}

void tst_main_window::actionTable()
{
    QFETCH(QString, text);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QFETCH(QString, statusTip);

    window_fixture &f = *built;
    auto *action = f.control<QAction>(QTest::currentDataTag());
    // Ends the row here if the name finds no action, before the pointer is used.
    QVERIFY(action);
    QCOMPARE(action->parent(), &f.window());
    QCOMPARE(action->text(), text);
    QCOMPARE(action->isCheckable(), checkable);
    QCOMPARE(action->isChecked(), checked);
    QCOMPARE(action->isEnabled(), enabled);
    QCOMPARE(action->statusTip(), statusTip);
    // With no tool tip set, Qt derives one from the text without its ampersand, so "S&end All"
    // gives "Send All". An empty tip is accepted too; other wording is not.
    QVERIFY(action->toolTip() == QString(action->text()).remove('&') || action->toolTip().isEmpty());
    QVERIFY(action->shortcut().isEmpty());
    QVERIFY(action->icon().isNull());
    // The unit and mode actions are in no exclusive group, so Qt does not untick the old choice
    // when a new one is made. The window has to do that itself, which unitSelection() checks for
    // the units.
    QVERIFY(!action->actionGroup());
    QCOMPARE(action->font().family(), QStringLiteral("Arial"));
    QCOMPARE(action->font().pointSize(), 9);
}

void tst_main_window::menus()
{
    window_fixture &f = *built;
    const QList<QAction *> menuActions = f.window().menuBar()->actions();
    QStringList titles;
    for (QAction *a : menuActions)
        titles << a->text();
    QCOMPARE(titles, QStringList({"&File", "&Connection", "&Unit", "&Mode"}));

    // Lists a menu in order by object name, with "|" for a separator, so that a moved entry or a
    // lost group boundary shows up as well as a missing action.
    auto entries = [](QMenu *menu) {
        QStringList names;
        for (QAction *a : menu->actions())
            names << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
        return names;
    };
    QCOMPARE(entries(f.control<QMenu>("menuFile")), QStringList({"actionLoad", "actionSave", "|", "actionExit"}));
    QCOMPARE(entries(f.control<QMenu>("menuConnection")),
             QStringList({"actionSerial", "actionTelnet", "|", "actionReceiveAll", "actionSendAll", "|", "actionConsole"}));
    QCOMPARE(entries(f.control<QMenu>("menuUnit")), QStringList({"action1", "action2", "action3", "action4"}));
    QCOMPARE(entries(f.control<QMenu>("menuMode")), QStringList({"actionBasic", "actionAdvanced"}));
}

// Unit 2 has no row because every row passes through it first. That makes "back to 1" a real
// change, from 2 to 1, rather than a choice of the unit a new window already has.
void tst_main_window::unitSelection_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("unit");
    QTest::newRow("unit 3") << "action3" << 3;
    QTest::newRow("unit 4") << "action4" << 4;
    QTest::newRow("back to 1") << "action1" << 1;
}

void tst_main_window::unitSelection()
{
    QFETCH(QString, action);
    QFETCH(int, unit);

    window_fixture f;
    // Leaves the starting unit first, so that a window which ignored the second trigger would
    // still show unit 2 and fail.
    f.control<QAction>("action2")->trigger();
    f.control<QAction>(action)->trigger();

    QCOMPARE(f.probe().unit(), unit);
    QCOMPARE(permanentLabel(f, 0)->text(), QStringLiteral("Unit %1").arg(unit));
    // Exactly one tick may remain. For "action3", the ticks on 1 and 2 must both be gone and 4
    // must never have gained one.
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(f.control<QAction>(QStringLiteral("action%1").arg(n))->isChecked(), n == unit);
    // Choosing a unit is local to the program: nothing goes out to the device.
    QVERIFY(f.sent().isEmpty());
}

// A checkable action outside an exclusive group toggles when triggered, so choosing the ticked
// unit 1 again first unticks it. The window must put the tick back, or no unit would show as
// active.
void tst_main_window::rechoosingTheCheckedUnitKeepsIt()
{
    window_fixture f;
    auto *action1 = f.control<QAction>("action1");
    action1->trigger();
    QVERIFY(action1->isChecked());
    QCOMPARE(f.probe().unit(), 1);
    QCOMPARE(permanentLabel(f, 0)->text(), QStringLiteral("Unit 1"));
    QVERIFY(f.sent().isEmpty());
}

void tst_main_window::unitActionWithoutDigitChangesNothing()
{
    window_fixture f;
    // A sender whose name holds no digit after "action" changes nothing.
    auto *basic = f.control<QAction>("actionBasic");
    // The connection is made by name through the meta-object, so the slot need not be accessible
    // from here. It makes "actionBasic" the sender, where "Basic" stands in place of a digit.
    QObject::connect(basic, SIGNAL(triggered()), &f.window(), SLOT(unitChange()));
    basic->trigger();
    QCOMPARE(f.probe().unit(), 1);
    QVERIFY(f.control<QAction>("action1")->isChecked());
}

// The permanent labels are told apart by position: 0 shows the unit and 1 the connection. Swapping
// them in the window breaks these tests and the others that look them up by index.
void tst_main_window::statusBarLabels()
{
    window_fixture &f = *built;
    QCOMPARE(permanentLabel(f, 0)->text(), QStringLiteral("Unit 1"));
    QCOMPARE(permanentLabel(f, 1)->text(), QStringLiteral("No Connection"));
    QVERIFY(f.window().statusBar()->isSizeGripEnabled());
}

void tst_main_window::pages()
{
    window_fixture &f = *built;
    auto *tabs = f.control<QTabWidget>("tabWidget");
    QVERIFY(tabs);
    const QStringList names{"tabSourceSetup", "tabOutputSetup", "tabZoneSetup", "tabScenes", "tabOverrides",
                            "tabFrontPanel", "tabNetwork", "tabDSP", "tabControl"};
    const QStringList titles{"Source Setup", "Output Setup", "Zone Setup", "Scenes", "Overrides",
                             "Front/Back Panel", "Groups/Network", "DSP", "Zone Control"};
    // Checked before the loop, since widget(i) returns null past the last tab and the loop
    // dereferences it.
    QCOMPARE(tabs->count(), 9);
    for (int i = 0; i < 9; ++i) {
        // Object name and title are compared at the same index, so a page under the wrong title
        // fails even if both lists are complete.
        QCOMPARE(tabs->widget(i)->objectName(), names.at(i));
        QCOMPARE(tabs->tabText(i), titles.at(i));
    }
    QCOMPARE(tabs->currentIndex(), 0);
}

QTEST_MAIN(tst_main_window)
#include "tst_main_window.moc"
