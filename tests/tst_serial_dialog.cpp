/*
 * Tests the serial port dialog alone and inside the main window: its form, its meta-object, the
 * port list it fills when built, and the text it emits on OK. Expected lists are built from
 * QSerialPortInfo, so they follow whatever ports the host has and must be taken in the same port
 * state as the construction they are compared with. Two tests hold a real port open to make it
 * busy and skip where none is free or can be opened. The data-driven OK test replaces the host's
 * ports with fixed items and so needs no hardware.
 */
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QtTest>

#include "support/combo_items.h"
#include "support/dialog_probe.h"
#include "support/dialog_widget_check.h"

#include "app/kr40t_config.h"
#include "link/serial_dialog.h"

class tst_serial_dialog : public QObject
{
    Q_OBJECT

private slots:
    void window();
    void layouts();
    void widgets_data();
    void widgets();
    void metaObject();
    void listsTheHostsPorts();
    void busyMarksShowTheStateAtConstruction();
    void windowListsThePortsAsItStarts();
    void okEmitsTheCurrentText_data();
    void okEmitsTheCurrentText();
    void cancelEmitsNothing();
};

namespace {
// The mark belongs to the item's text itself: a free COM3 gives "COM3", a busy one "COM3 - BUSY!".
QString expectedText(const QSerialPortInfo &port)
{
    return port.isBusy() ? port.portName() + QStringLiteral(" - BUSY!") : port.portName();
}

// The object name is the only link to the form's list. Callers use the pointer unchecked, so a new
// name in the form has to be carried over here.
QComboBox *portList(serial_dialog &dialog)
{
    return dialog.findChild<QComboBox *>(QStringLiteral("comboBox"));
}

// Asks the system anew on each call, so the result is a snapshot. The tests compare it as a whole
// list, which also holds the dialog to the order of availablePorts().
QStringList expectedTexts()
{
    QStringList texts;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        texts << expectedText(port);
    return texts;
}

QSerialPortInfo firstFreePort()
{
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        if (!port.isBusy())
            return port;
    // A default-constructed info is null, which callers test to skip on hosts where every port is
    // busy or none exists.
    return QSerialPortInfo();
}
}

void tst_serial_dialog::window()
{
    serial_dialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("serial_dialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Serial"));
    QCOMPARE(dialog.size(), QSize(178, 101));
    QCOMPARE(dialog.maximumSize(), QSize(1024, 768));
    QCOMPARE(dialog.baseSize(), QSize(0, 0));
    QVERIFY(dialog.isSizeGripEnabled());
    QVERIFY(dialog.isModal());
    // isModal() is true for window modality as well, so this comparison is what requires the whole
    // application to be blocked.
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
}

void tst_serial_dialog::layouts()
{
    serial_dialog dialog;
    QVERIFY(qobject_cast<QGridLayout *>(dialog.layout()));
    // One string fixes names, nesting and order together. It does not carry the layout classes,
    // hence the casts around it.
    QCOMPARE(layoutTree(dialog.layout()),
             QStringLiteral("gridLayout[verticalLayout_2[verticalLayout[label,comboBox],"
                            "horizontalLayout[pushButtonOk,pushButtonCancel]]]"));
    QVERIFY(qobject_cast<QVBoxLayout *>(dialog.findChild<QLayout *>(QStringLiteral("verticalLayout_2"))));
    QVERIFY(qobject_cast<QVBoxLayout *>(dialog.findChild<QLayout *>(QStringLiteral("verticalLayout"))));
    QVERIFY(qobject_cast<QHBoxLayout *>(dialog.findChild<QLayout *>(QStringLiteral("horizontalLayout"))));

    const QSizePolicy policy = portList(dialog)->sizePolicy();
    QCOMPARE(policy.horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(policy.verticalPolicy(), QSizePolicy::Preferred);
}

void tst_serial_dialog::widgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("minimumSize");

    // A plain literal is stored as a QString, so the class name must be built as a QByteArray to
    // match its column; a row with a wrong type would abort the test.
    QTest::newRow("label") << "label" << QByteArray("QLabel") << "Select a serial port:" << QSize(0, 0);
    QTest::newRow("comboBox") << "comboBox" << QByteArray("QComboBox") << QString() << QSize(21, 0);
    QTest::newRow("pushButtonOk") << "pushButtonOk" << QByteArray("QPushButton") << "OK" << QSize(0, 31);
    QTest::newRow("pushButtonCancel") << "pushButtonCancel" << QByteArray("QPushButton") << "Cancel" << QSize(0, 31);
}

void tst_serial_dialog::widgets()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, className);
    QFETCH(QString, text);
    QFETCH(QSize, minimumSize);

    serial_dialog dialog;
    checkDialogWidget(dialog, name, className, text, minimumSize);
}

void tst_serial_dialog::metaObject()
{
    const QMetaObject &meta = serial_dialog::staticMetaObject;
    QCOMPARE(meta.className(), "serial_dialog");
    // methodOffset() skips what is inherited, so 2 counts only the dialog's own methods. The
    // meta-object lists signals before slots, which gives the two indexes below.
    QCOMPARE(meta.methodCount() - meta.methodOffset(), 2);
    const QMetaMethod signal = meta.method(meta.methodOffset());
    const QMetaMethod slot = meta.method(meta.methodOffset() + 1);
    QCOMPARE(signal.methodSignature(), QByteArray("portNameSelected(QString)"));
    QCOMPARE(signal.methodType(), QMetaMethod::Signal);
    QCOMPARE(signal.parameterNames(), QList<QByteArray>{"port_name"});
    // The name has the on_object_signal form that QMetaObject::connectSlotsByName matches, so it
    // belongs together with the button's object name pushButtonOk.
    QCOMPARE(slot.methodSignature(), QByteArray("on_pushButtonOk_clicked()"));
    QCOMPARE(slot.methodType(), QMetaMethod::Slot);
    QCOMPARE(slot.access(), QMetaMethod::Private);
    // The total includes inherited entries; being equal to the offset means that the class adds
    // none of its own.
    QCOMPARE(meta.propertyCount(), meta.propertyOffset());
    QCOMPARE(meta.enumeratorCount(), meta.enumeratorOffset());
    QCOMPARE(meta.classInfoCount(), meta.classInfoOffset());
}

void tst_serial_dialog::listsTheHostsPorts()
{
    // Read right before the dialog is built, since a port that appears, vanishes or changes its
    // busy state in between would make the lists differ.
    const QStringList expected = expectedTexts();

    serial_dialog dialog;
    QComboBox *box = portList(dialog);
    QVERIFY(!box->isEditable());
    QCOMPARE(comboItemTexts(box), expected);
    QCOMPARE(box->currentIndex(), expected.isEmpty() ? -1 : 0);

    dialog.show();
    bool shown = false;
    // value(0) yields an empty string for an empty list, so a host without ports still expects one
    // emission, with empty text.
    QCOMPARE(pressOk(dialog, &serial_dialog::portNameSelected, &shown), QStringList{expected.value(0)});
}

void tst_serial_dialog::busyMarksShowTheStateAtConstruction()
{
    const QSerialPortInfo freePort = firstFreePort();
    if (freePort.isNull())
        QSKIP("the host has no free serial port");

    // One dialog is built while the port is free and one while it is held. Both are read only
    // after the port is closed again, so a list that refreshed itself later would lose the mark
    // and fail.
    serial_dialog before;
    QSerialPort holder(freePort);
    if (!holder.open(QIODevice::ReadOnly))
        QSKIP("the free serial port cannot be opened");
    serial_dialog during;
    holder.close();

    const QString name = freePort.portName();
    QVERIFY(comboItemTexts(portList(before)).contains(name));
    QVERIFY(comboItemTexts(portList(during)).contains(name + QStringLiteral(" - BUSY!")));
    // contains() compares whole items, so the marked entry does not count as the bare name.
    QVERIFY(!comboItemTexts(portList(during)).contains(name));
}

// The window reads the list while it builds its form: what its dialog shows is
// the state while the window was made, not after.
void tst_serial_dialog::windowListsThePortsAsItStarts()
{
    const QSerialPortInfo freePort = firstFreePort();
    if (freePort.isNull())
        QSKIP("the host has no free serial port");
    QSerialPort holder(freePort);
    if (!holder.open(QIODevice::ReadOnly))
        QSKIP("the free serial port cannot be opened");
    // Taken while the port is held. The check that follows makes sure the host reports it as busy,
    // without which the final comparison could not tell an early list from a late one.
    const QStringList expected = expectedTexts();
    QVERIFY(expected.contains(freePort.portName() + QStringLiteral(" - BUSY!")));

    kr40t_config window;
    // Freed before the dialog is looked up: a list read from here on would lack the mark.
    holder.close();
    auto *dialog = window.findChild<serial_dialog *>();
    QVERIFY(dialog);
    QCOMPARE(comboItemTexts(portList(*dialog)), expected);
}

void tst_serial_dialog::okEmitsTheCurrentText_data()
{
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("emitted");

    QTest::newRow("first port") << QStringList{"COM1", "COM3 - BUSY!"} << 0 << "COM1";
    QTest::newRow("busy port keeps its mark") << QStringList{"COM1", "COM3 - BUSY!"} << 1 << "COM3 - BUSY!";
    // With no items the current index is -1 and the current text empty; OK still emits once.
    QTest::newRow("no ports") << QStringList() << -1 << "";
}

void tst_serial_dialog::okEmitsTheCurrentText()
{
    QFETCH(QStringList, ports);
    QFETCH(int, current);
    QFETCH(QString, emitted);

    serial_dialog dialog;
    QComboBox *box = portList(dialog);
    // Removes the host's ports first. Adding items to an empty box selects the first by itself, so
    // the row's index is set afterwards.
    box->clear();
    box->addItems(ports);
    box->setCurrentIndex(current);
    dialog.show();

    // The main window opens the port while the dialog is still shown.
    bool shownWhenEmitted = false;
    QCOMPARE(pressOk(dialog, &serial_dialog::portNameSelected, &shownWhenEmitted), QStringList{emitted});
    // The flag starts out false, so it must have been set during the emission. Together with the
    // two checks below it fixes the order: emit first, then hide and accept.
    QVERIFY(shownWhenEmitted);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_serial_dialog::cancelEmitsNothing()
{
    serial_dialog dialog;
    QSignalSpy selected(&dialog, &serial_dialog::portNameSelected);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.show();

    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButtonCancel")), Qt::LeftButton);

    // The rejection count of 1 shows that the click did reach the dialog, so the missing port name
    // is not just a missed click.
    QCOMPARE(selected.count(), 0);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!dialog.isVisible());
}

// Creates a QApplication, which the widgets need.
QTEST_MAIN(tst_serial_dialog)
#include "tst_serial_dialog.moc"
