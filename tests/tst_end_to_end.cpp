/*
 * Runs the window against a sim_process and checks that both sides agree on what was sent.
 * Commands go out through the fixture's probe, the unit's replies come back over the link, and the
 * results are read from the form's widgets and from the probe's tables. Each test starts its own
 * unit and makes sure that it is ready before it builds the window. Replies arrive through the
 * event loop, so results are waited for.
 */
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "support/message_box_closer.h"
#include "support/sim_process.h"
#include "support/window_fixture.h"

// The program against the simulated unit: over TCP on the product's port,
// over the unit's own serial end, and SDDP discovery. Runs inside the test
// command's private network namespace.
class tst_end_to_end : public QObject
{
    Q_OBJECT

private slots:
    void settingsRoundTripThroughTheUnit_data();
    void settingsRoundTripThroughTheUnit();
    void serialEndAnswersTheQuery();
    void commitMakesTheUnitCloseTheConnection();
    void discoveryListsTheUnit();
};

static void openTelnet(window_fixture &f, const QString &address)
{
    QMetaObject::invokeMethod(&f.window(), "openTelnetPort", Q_ARG(QString, address));
}

void tst_end_to_end::settingsRoundTripThroughTheUnit_data()
{
    QTest::addColumn<bool>("viaSerial");
    QTest::newRow("tcp") << false;
    QTest::newRow("serial") << true;
}

// Commands change the unit; its answer to the query then fills the form.
void tst_end_to_end::settingsRoundTripThroughTheUnit()
{
    QFETCH(bool, viaSerial);
    // Started with its serial end in both rows, so that only the link used by the window differs.
    sim_process sim({"--serial"});
    QVERIFY2(sim.ready(), qPrintable(sim.log()));

    window_fixture f;
    if (viaSerial)
        QMetaObject::invokeMethod(&f.window(), "openSerialPort", Q_ARG(QString, sim.serial()));
    else
        openTelnet(f, QStringLiteral("127.0.0.1"));
    QVERIFY(f.control<QAction>("actionSendAll")->isEnabled());

    // Numbers in commands count from 1, the tables from 0: O2B6 is filterTable()[1][5], SP4O7 is
    // sceneTable()[3][6] with I3 stored as input 2, and G2O16 sets bit 15 of groupMasks()[1]. The
    // last command addresses U2, so zone 3 must still read -20 below.
    for (const char *command : {"[U1Z3V-20]", "[U1O5N\"Patio\"]", "[U1I12G-7]", "[U1O2B6P-9F1200]",
                                "[U1SP4O7I3V-12A]", "[U1G2O16A]", "[U2Z3V-60]"})
        f.probe().sendCommand(command);
    f.probe().sendCommand("[U1XQ]");

    // The first wait is longer, as the answer to the query has to come in.
    QTRY_COMPARE_WITH_TIMEOUT(f.control<QSpinBox>("spinBoxZoneVol_3")->value(), -20, 10000);
    QTRY_COMPARE(f.control<QLineEdit>("lineEditOutput5Name")->text(), QStringLiteral("Patio"));
    QTRY_COMPARE(f.control<QSpinBox>("spinBoxInputGain_12")->value(), -7);
    const auto probe = f.probe();
    // Only the type is waited for; frequency and level must be in place as soon as it is.
    QTRY_COMPARE(int(probe.filterTable()[1][5].type), int(filter_band::Parametric));
    QCOMPARE(int(probe.filterTable()[1][5].frequency), 1200);
    QCOMPARE(int(probe.filterTable()[1][5].level), -9);
    QTRY_VERIFY(!probe.sceneTable()[3][6].bypass);
    QCOMPARE(probe.sceneTable()[3][6].input, 2);
    QCOMPARE(probe.sceneTable()[3][6].volume, -12);
    QTRY_COMPARE(probe.groupMasks()[1], 1u << 15);
    // Nothing of the query's answer went back to the unit.
    QCOMPARE(f.sent().size(), 8);
}

void tst_end_to_end::serialEndAnswersTheQuery()
{
    sim_process sim({"--serial"});
    QVERIFY2(sim.ready(), qPrintable(sim.log()));
    window_fixture f;
    QSignalSpy received(&f.window(), &kr40t_config::sendReceivedData);
    QMetaObject::invokeMethod(&f.window(), "openSerialPort", Q_ARG(QString, sim.serial()));

    f.probe().sendCommand("[U1SERIAL0]");
    f.probe().sendCommand("[U1XQ]");
    // The unit's log shows that the query did arrive, so the empty list below means silence and
    // not a slow answer.
    QTRY_VERIFY(sim.log().contains("serial: [U1XQ] not answered: serial responses are off"));
    QVERIFY(received.isEmpty());

    f.probe().sendCommand("[U1SERIAL1]");
    f.probe().sendCommand("[U1XQ]");
    // More than 1000 lines can only come from the full answer to the query, not from a stray
    // reply.
    QTRY_VERIFY_WITH_TIMEOUT(received.size() > 1000, 10000);
    QVERIFY(f.control<QCheckBox>("checkBoxSerial")->isChecked());
}

void tst_end_to_end::commitMakesTheUnitCloseTheConnection()
{
    sim_process sim({});
    QVERIFY2(sim.ready(), qPrintable(sim.log()));
    window_fixture f;
    openTelnet(f, QStringLiteral("127.0.0.1"));
    QVERIFY(f.control<QAction>("actionTelnet")->isChecked());

    // Has to exist before the command that makes the unit hang up, because the error box follows
    // from it.
    message_box_closer boxes;
    f.probe().sendCommand("[U1EC]");
    QTRY_COMPARE(boxes.seen, QStringList{"Error: TcpSocket error 1."});
    QVERIFY(!f.control<QAction>("actionTelnet")->isChecked());
}

void tst_end_to_end::discoveryListsTheUnit()
{
    sim_process sim({"--sddp"});
    QVERIFY2(sim.ready(), qPrintable(sim.log()));

    window_fixture f;
    auto *list = f.control<QListWidget>("listWidget");
    list->addItem(QStringLiteral("stale"));
    f.control<QPushButton>("pushButtonDetect")->click();
    // The stale entry already makes the count 1 before the click, so it is the text compared next
    // that proves the unit was found.
    QTRY_COMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("127.0.0.1"));
}

QTEST_MAIN(tst_end_to_end)
#include "tst_end_to_end.moc"
