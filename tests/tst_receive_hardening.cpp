/*
 * Feeds the window replies that are too long, malformed or cut in awkward places, and takes its
 * serial device away, then checks what the controls, list models, console, status bar and outgoing
 * commands show. Most tests hand a line straight to the parser through the probe; two go through a
 * real pseudo-terminal pair and are skipped where socat is missing. The console's own limit is
 * tested on a console dialog without a window. Every test builds its own objects, so none depends
 * on the order of the others.
 */
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSerialPort>
#include <QSpinBox>
#include <QTextBlock>
#include <QStatusBar>
#include <QtTest>
#include <algorithm>
#include <ctime>
#include <memory>

#include "link/console.h"
#include "support/message_box_closer.h"
#include "support/serial_peer.h"
#include "support/window_fixture.h"

// The receive side under bad luck and bad input.
class tst_receive_hardening : public QObject
{
    Q_OBJECT

private slots:
    void lostSerialDeviceClosesTheLink();
    void nameLinesNoNamePatternTakesAreDropped_data();
    void nameLinesNoNamePatternTakesAreDropped();
    void receivedNameIsCutAtACharacter_data();
    void receivedNameIsCutAtACharacter();
    void sendAllLeavesOutThePartnerOnlyWithItsBox_data();
    void sendAllLeavesOutThePartnerOnlyWithItsBox();
    void cutNameGoesOutWhole();
    void consoleShowsTheStartOfALongLine_data();
    void consoleShowsTheStartOfALongLine();
    void longLineReachesStatusBarAndParserWhole();
};

namespace {
// Relies on the connection label being the second QLabel directly under the status bar. With fewer
// labels value(1) gives null, which the callers do not expect.
QLabel *connectionLabel(window_fixture &f)
{
    return f.window().statusBar()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).value(1);
}

// "a" and eight characters beyond 16 bits: nine characters, seventeen UTF-16 units.
const QString notes = QStringLiteral("a") + QString::fromUcs4(U"\U0001F3B5").repeated(8);

// CPU time used by all threads of this process, in seconds: 2 s and 500000000 ns give 2.5. It
// stands still while the process sleeps, so it tells an idle event loop from a spinning one, which
// wall-clock time could not.
double processSeconds()
{
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}
}

// Ending socat takes the device away as pulling a USB adapter does: the port
// stays readable and reads nothing.
void tst_receive_hardening::lostSerialDeviceClosesTheLink()
{
    SKIP_WITHOUT_SOCAT();
    // Held by pointer so that the test can end the pair in the middle, while the window still has
    // the port open.
    auto pty = std::make_unique<pty_pair>();
    QVERIFY(pty->ready());
    const QString name = pty->programEnd();
    window_fixture f;
    QMetaObject::invokeMethod(&f.window(), "openSerialPort", Q_ARG(QString, name));
    // Makes sure the port really opened; otherwise the loss below would have nothing to act on.
    QVERIFY(f.control<QAction>("actionSerial")->isChecked());

    // Must be in place before the device goes, to catch the box that the loss raises.
    message_box_closer boxes;
    pty.reset();
    QTRY_COMPARE(boxes.seen, QStringList{"Error: Lost connection to serial port " + name + "."});
    QCOMPARE(connectionLabel(f)->text(), QStringLiteral("No Connection"));
    QVERIFY(!f.control<QAction>("actionSerial")->isChecked());
    QVERIFY(!f.control<QAction>("actionTelnet")->isChecked());
    // As a TCP error does, the loss leaves the whole-configuration actions alone.
    QVERIFY(f.control<QAction>("actionReceiveAll")->isEnabled());
    QVERIFY(f.control<QAction>("actionSendAll")->isEnabled());

    // The measurement itself: one second of the event loop after the loss.
    const double before = processSeconds();
    QTest::qWait(1000);
    const double spent = processSeconds() - before;
    // A port that stays readable but yields nothing can wake the event loop without end, which
    // would cost close to a full second of CPU time here. Staying under 0.1 s shows that the
    // window stopped watching it.
    QVERIFY2(spent < 0.1, qPrintable(QStringLiteral("%1 s of CPU time").arg(spent)));
    // Still one box after the extra second: the loss is reported once, not at each wake-up.
    QCOMPARE(boxes.seen.size(), 1);
}

// Each line holds "U1O1M0", which unmutes output 1 when a reply pattern
// finds it; the output starts muted.
void tst_receive_hardening::nameLinesNoNamePatternTakesAreDropped_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("unmuted");

    // The quoted name has 19 characters. The line is for unit 2, yet the text inside it would act
    // on unit 1 if the parser searched on after refusing the name.
    QTest::newRow("another unit's name too long") << QByteArray("U2Z1N\"U1O1M0ABCDEFGHIJKLM\"") << false;
    // The length is given because a byte array made from a plain literal ends at the first zero
    // byte. The 14 bytes are six up to the opening quote, six of reply text, the zero and the
    // closing quote.
    QTest::newRow("zero byte before the closing quote") << QByteArray("U2Z1N\"U1O1M0\0\"", 14) << false;
    QTest::newRow("output name too long") << QByteArray("U1O2N\"U1O1M0 is far too long\"") << false;
    QTest::newRow("source name too long") << QByteArray("U1I3N\"U1O1M0 is far too long\"") << false;
    QTest::newRow("group name too long") << QByteArray("U1G2N\"U1O1M0 is far too long\"") << false;
    QTest::newRow("scene name too long") << QByteArray("U1SP4N\"U1O1M0 is far too long\"") << false;
    QTest::newRow("name with no closing quote") << QByteArray("[U1Z12N\"U1O1M0]") << false;
    QTest::newRow("number of three digits") << QByteArray("U1O123N\"U1O1M0\"") << false;
    // The remaining rows must unmute. Here the reply follows other text, so patterns may match
    // anywhere in a line; the next three each lack one part of a name's start, and so must not be
    // dropped as names.
    QTest::newRow("reply after other text") << QByteArray("xxU1O1M0") << true;
    QTest::newRow("quote without a name start") << QByteArray("N\"U1O1M0\"") << true;
    QTest::newRow("name start without a number") << QByteArray("U1ON\"U1O1M0\"") << true;
    QTest::newRow("no name family before the number") << QByteArray("U1X1N\"U1O1M0\"") << true;
}

void tst_receive_hardening::nameLinesNoNamePatternTakesAreDropped()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, unmuted);

    window_fixture f;
    // Mutes the output first, so that a dropped line and an obeyed one end differently. The rows
    // expecting a drop would fail if this line had no effect.
    f.probe().parseReply("U1O1M1");
    f.probe().parseReply(line);
    QCOMPARE(!f.control<QCheckBox>("checkBoxOutput1Mute")->isChecked(), unmuted);
}

void tst_receive_hardening::receivedNameIsCutAtACharacter_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("caption");

    QTest::newRow("output") << ("U1O3N\"" + notes + "\"").toUtf8() << "lineEditOutput3Name" << "filterOutputModel"
                            << "checkBoxGroupOutput3";
    QTest::newRow("source") << ("U1I3N\"" + notes + "\"").toUtf8() << "lineEditInput3Name" << "sourceModel" << "";
    QTest::newRow("zone") << ("U1Z3N\"" + notes + "\"").toUtf8() << "lineEditZone3Name" << "zoneModel" << "";
}

// The name patterns count characters, the fields UTF-16 units: the name is
// cut once to the characters that fit the field whole, and the field, the
// list row and the member caption all show that.
void tst_receive_hardening::receivedNameIsCutAtACharacter()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, field);
    QFETCH(QString, model);
    QFETCH(QString, caption);

    window_fixture f;
    f.probe().parseReply(line);
    // The "a" takes one unit and seven notes take two each, which makes 15. A 16th unit would be
    // half of the eighth note, so the cut stops before it.
    const QString cut = notes.left(15);
    QCOMPARE(f.control<QLineEdit>(field)->text(), cut);
    const window_probe probe = f.probe();
    // Any name other than the first two selects the output model, so a new row for another list
    // needs its own branch here.
    QStringListModel &names = model == "sourceModel" ? probe.sourceModel()
        : model == "zoneModel"                       ? probe.zoneModel()
                                                     : probe.filterOutputModel();
    // Rows count from zero while the replies count from one: number 3 is row 2.
    QCOMPARE(names.index(2).data().toString(), cut);
    if (!caption.isEmpty())
        QCOMPARE(f.control<QCheckBox>(caption)->text(), cut);
}

// A stereo reply changes the partner's controls only together with the box
// (the controls themselves: tst_reply_setup), so send-all, and with it a
// save, leaves out the partner's lines exactly when the box shows ticked.
void tst_receive_hardening::sendAllLeavesOutThePartnerOnlyWithItsBox_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("partnerName");
    QTest::addColumn<bool>("stereo");

    // The partner is the next number up, 4 for output 3 and 10 for source 9. The closing "N" in
    // the prefix ends the number, so no longer number can match by accident.
    QTest::newRow("output") << QByteArray("U1O3STEREO1") << "checkBoxOutput3Stereo" << "[U1O4N" << true;
    // With the number written as "03" the box stays unticked, so the partner's name must still be
    // sent. Leaving it out would lose the partner's settings without the user seeing why.
    QTest::newRow("output, leading zero") << QByteArray("U1O03STEREO1") << "checkBoxOutput3Stereo" << "[U1O4N" << false;
    QTest::newRow("source") << QByteArray("U1I9STEREO1") << "checkBoxInputStereo_9" << "[U1I10N" << true;
    QTest::newRow("source, leading zero") << QByteArray("U1I09STEREO1") << "checkBoxInputStereo_9" << "[U1I10N" << false;
}

void tst_receive_hardening::sendAllLeavesOutThePartnerOnlyWithItsBox()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, box);
    QFETCH(QString, partnerName);
    QFETCH(bool, stereo);

    window_fixture f;
    f.probe().parseReply(line);
    QCOMPARE(f.control<QCheckBox>(box)->isChecked(), stereo);
    // Drops whatever was recorded up to now, so that only the commands of send-all are searched.
    f.clearSent();
    f.sendAllUnpaced();
    const QStringList sent = f.sent();
    const bool partnerSent = std::any_of(sent.cbegin(), sent.cend(),
                                         [&](const QString &command) { return command.startsWith(partnerName); });
    QCOMPARE(partnerSent, !stereo);
}

// What the field holds goes out as typed: the user adds one character to the
// cut name and the command carries whole characters only.
void tst_receive_hardening::cutNameGoesOutWhole()
{
    window_fixture f;
    f.probe().parseReply(("U1Z3N\"" + notes + "\"").toUtf8());
    auto *field = f.control<QLineEdit>("lineEditZone3Name");
    field->setFocus();
    // Moves the cursor to the end without selecting, so the typed letter is added to the name
    // instead of replacing it.
    field->end(false);
    f.clearSent();
    QTest::keyClicks(field, QStringLiteral("b"));
    QTest::keyClick(field, Qt::Key_Return);

    const QString command = "[U1Z3N\"" + notes.left(15) + "b\"]";
    // Typing and Return together send one command, not one per key. The name in it has 16 units:
    // the 15 that were kept and the "b".
    QCOMPARE(f.sent(), QStringList{command});
    // Half of a surrogate pair does not survive conversion to UTF-8 and back, so equality shows
    // that the command holds whole characters.
    QCOMPARE(QString::fromUtf8(command.toUtf8()), command);
}

void tst_receive_hardening::consoleShowsTheStartOfALongLine_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");

    const QString x256(256, QLatin1Char('x'));
    const QString ellipsis(QChar(0x2026));
    const QString pair = QString::fromUcs4(U"\U0001F3B5");
    QTest::newRow("a reply") << QByteArray("inputReceiveData") << "U1Z3V-20" << "U1Z3V-20";
    QTest::newRow("256 characters") << QByteArray("inputReceiveData") << x256 << x256;
    // One character over the limit: the first 256 stay and the ellipsis takes the place of the
    // rest. The row above, with exactly 256, gets no ellipsis.
    QTest::newRow("257 characters") << QByteArray("inputReceiveData") << x256 + "y" << x256 + ellipsis;
    QTest::newRow("4 KiB") << QByteArray("inputReceiveData") << QString(4096, QLatin1Char('x')) << x256 + ellipsis;
    // The pair fills units 256 and 257, so a plain cut at 256 would keep only its first half. The
    // cut moves back to 255 and the whole character goes.
    QTest::newRow("a pair across the cut")
        << QByteArray("inputReceiveData") << x256.left(255) + pair + "y" << x256.left(255) + ellipsis;
    QTest::newRow("sent pane") << QByteArray("inputSentData") << x256 + "y" << x256 + ellipsis;
}

void tst_receive_hardening::consoleShowsTheStartOfALongLine()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, line);
    QFETCH(QString, shown);

    console dialog;
    // The slot is called by name, and the call returns false if no slot matches, so a misspelt row
    // fails here rather than at the empty pane.
    QVERIFY(QMetaObject::invokeMethod(&dialog, slot.constData(), Q_ARG(QString, line)));
    const char *pane = slot == "inputSentData" ? "plainTextEditSent" : "plainTextEditReceived";
    // Retried while events are handled, so the pane may fill after the slot has returned.
    QTRY_COMPARE(dialog.findChild<QPlainTextEdit *>(pane)->toPlainText(), shown);
}

void tst_receive_hardening::longLineReachesStatusBarAndParserWhole()
{
    SKIP_WITHOUT_SOCAT();
    serial_peer peer;
    QVERIFY(peer.ready());
    QSerialPort &device = peer.device;
    window_fixture f;
    peer.connect(f);

    // The reply starts after 300 filler characters, past the 256 the console shows. Volume -20 can
    // be reached only if the parser gets the uncut line.
    const QString line = QString(300, QLatin1Char('x')) + QStringLiteral("U1Z3V-20");
    device.write(line.toUtf8() + "\r\n");
    device.flush();
    QTRY_COMPARE(f.control<QSpinBox>("spinBoxZoneVol_3")->value(), -20);
    QCOMPARE(f.window().statusBar()->currentMessage(), "Receive from serial: " + line);
    // The console keeps the first 256 characters, all filler here, and the ellipsis, while the
    // status bar above shows all 308.
    QTRY_COMPARE(f.control<QPlainTextEdit>("plainTextEditReceived")->document()->lastBlock().text(),
                 line.left(256) + QChar(0x2026));
}

QTEST_MAIN(tst_receive_hardening)
#include "tst_receive_hardening.moc"
