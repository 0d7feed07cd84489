/*
 * Drives the window's connection actions and their modal dialogs as a user would, then checks the
 * tick each action is left with. onModalDialog carries the dialog tests: it triggers an action and
 * works the dialog from inside the modal event loop, so the dialog is finished with when it
 * returns. The console test needs no modal dialog and checks that the pane also holds a command
 * sent before the console action was triggered.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "support/pty_pair.h"
#include "support/sim_process.h"
#include "support/window_fixture.h"

// The Connection menu runs the dialogs modally; OK opens the link, cancelling
// in any way puts the menu item back as the link state says.
class tst_connection_menu : public QObject
{
    Q_OBJECT

private slots:
    void cancellingRestoresTheCheckedState_data();
    void cancellingRestoresTheCheckedState();
    void serialOkOpensThePort();
    void networkOkConnects();
    void consoleCollectsTrafficFromTheStart();
};

// Runs `act` on the modal dialog that triggering `action` opens, as soon as
// the dialog is up.
static void onModalDialog(QAction *action, std::function<void(QDialog *)> act)
{
    // trigger() does not return while a modal dialog runs its event loop, so this timer is what
    // reaches the dialog. `act` has to end the dialog, or trigger() stays inside it. The timer
    // stops before `act` runs, so that events processed by `act` cannot start it a second time; a
    // timer still active after trigger() means that no dialog was found.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll, act] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            poll.stop();
            act(dialog);
        }
    });
    poll.start(5);
    action->trigger();
    QVERIFY2(!poll.isActive(), "no modal dialog came up");
}

void tst_connection_menu::cancellingRestoresTheCheckedState_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("how");
    for (const char *action : {"actionSerial", "actionTelnet"})
        for (const char *how : {"cancel", "escape", "close"})
            QTest::addRow("%s %s", action, how) << action << how;
}

void tst_connection_menu::cancellingRestoresTheCheckedState()
{
    QFETCH(QString, action);
    QFETCH(QString, how);
    window_fixture f;
    auto *item = f.control<QAction>(action);
    onModalDialog(item, [how, item](QDialog *dialog) {
        // The checkable item has already toggled when its dialog opens.
        QVERIFY(item->isChecked());
        if (how == "cancel")
            dialog->findChild<QPushButton *>("pushButtonCancel")->click();
        else if (how == "escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
    });
    QVERIFY(!item->isChecked());
    QVERIFY(f.sent().isEmpty());
}

void tst_connection_menu::serialOkOpensThePort()
{
    SKIP_WITHOUT_SOCAT();
    pty_pair pty;
    QVERIFY(pty.ready());
    window_fixture f;
    auto *item = f.control<QAction>("actionSerial");
    onModalDialog(item, [&](QDialog *dialog) {
        auto *ports = dialog->findChild<QComboBox *>("comboBox");
        // addItem() appends, so the new entry is at count() - 1: with two ports already listed it
        // gets index 2.
        ports->addItem(pty.programEnd());
        ports->setCurrentIndex(ports->count() - 1);
        dialog->findChild<QPushButton *>("pushButtonOk")->click();
    });
    QVERIFY(item->isChecked());
    QVERIFY(f.control<QAction>("actionReceiveAll")->isEnabled());

    // Cancelling later keeps the open link's tick.
    onModalDialog(item, [](QDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QVERIFY(item->isChecked());
}

void tst_connection_menu::networkOkConnects()
{
    sim_process sim({});
    QVERIFY2(sim.ready(), qPrintable(sim.log()));
    window_fixture f;
    auto *item = f.control<QAction>("actionTelnet");
    onModalDialog(item, [](QDialog *dialog) {
        dialog->findChild<QLineEdit *>("lineEditIPAddress")->setText("127.0.0.1");
        dialog->findChild<QPushButton *>("pushButtonOk")->click();
    });
    QVERIFY(item->isChecked());
    QVERIFY(!f.control<QAction>("actionSerial")->isChecked());
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_connection_menu::consoleCollectsTrafficFromTheStart()
{
    window_fixture f;
    auto *sentPane = f.control<QPlainTextEdit>("plainTextEditSent");
    QVERIFY(sentPane);
    QVERIFY(sentPane->toPlainText().isEmpty());
    // Sent before the console action is triggered; the text must not depend on the console being
    // opened first.
    f.probe().sendCommand("[U1Z3V-20]");
    f.control<QAction>("actionConsole")->trigger();
    QVERIFY(sentPane->window()->isVisible());
    // The pane may get its text in a later turn of the event loop, so the comparison is retried.
    QTRY_COMPARE(sentPane->toPlainText(), QStringLiteral("[U1Z3V-20]"));
}

QTEST_MAIN(tst_connection_menu)
#include "tst_connection_menu.moc"
