/*
 * Checks telnet_dialog from outside, first its fixed make-up by object name and meta-object, then
 * its behaviour on real multicast datagrams. A second socket on the same port, sddp_peer, plays
 * the rest of the network: it sends announcements to the group and records what the dialog sends.
 * The network tests build dialog and peer, send, and then poll the list with the QTRY macros,
 * whose event loop lets the dialog read its socket. Arrival order is what makes the negative
 * checks possible: a datagram sent last and already listed proves that the earlier ones were dealt
 * with. The bind failure test instead takes the port away before the dialog is built.
 */
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QPushButton>
#include <QUdpSocket>
#include <QtTest>

#include "support/dialog_probe.h"
#include "support/dialog_widget_check.h"

#include "link/telnet_dialog.h"

// The dialog joins the SDDP multicast group as soon as it is built, so every
// test here runs only inside a private network namespace with nothing but lo.
class tst_telnet_dialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void window();
    void layouts();
    void widgets_data();
    void widgets();
    void focusOrder();
    void metaObject();
    void detectClearsTheListAndSendsTheSearchRequest();
    void datagramsAreFiltered_data();
    void datagramsAreFiltered();
    void listHoldsAtMost256Answers();
    void listItemBecomesTheAddress();
    void okWithTheDefaultAddress();
    void cancelEmitsNothing();
    void bindFailureIsReportedAndLeavesTheDialogUsable();
};

namespace {
// The peer, the probe in initTestCase() and the expected destination of the search request share
// these two. announcement() writes the port as text, so a new port number has to be changed there
// too.
const QHostAddress sddpGroup(QStringLiteral("239.255.255.250"));
const quint16 sddpPort = 1902;

// Stands for the units and the other SDDP programs of the network: shares the
// port with the dialog and hears the group on the loopback interface.
class sddp_peer
{
public:
    // Failure is only remembered here, since a constructor cannot fail a test; each test that
    // builds a peer asks isJoined() before it sends.
    sddp_peer()
    {
        const QNetworkInterface loopback = QNetworkInterface::interfaceFromName(QStringLiteral("lo"));
        // ShareAddress lets this socket and the dialog's hold the port together. The socket must
        // be bound before it can join a group, and the && skips the join after a failed bind.
        joined = socket.bind(QHostAddress::AnyIPv4, sddpPort, QUdpSocket::ShareAddress)
            && socket.joinMulticastGroup(sddpGroup, loopback);
        // Sends through lo explicitly, so the outgoing interface does not depend on the routing
        // table.
        socket.setMulticastInterface(loopback);
    }

    bool isJoined() const { return joined; }

    // Addresses the group rather than one socket, so a single call reaches the dialog and the peer
    // alike; othersHeard() relies on that copy.
    void send(const QByteArray &datagram) { socket.writeDatagram(datagram, sddpGroup, sddpPort); }

    // Search requests heard so far; the peer also hears its own datagrams.
    QList<QNetworkDatagram> searchRequests()
    {
        // No readyRead handler is connected: each call drains the socket itself, so a QTRY macro
        // that repeats the call also picks up late datagrams.
        hear();
        return requests;
    }

    // Other datagrams heard so far: once the peer has heard one it sent, the
    // system has handed it to every socket of the group.
    int othersHeard()
    {
        hear();
        return others;
    }

private:
    // Takes everything waiting and sorts it by its first bytes. Search requests are kept whole,
    // because their destination address and port are checked as well as their text.
    void hear()
    {
        while (socket.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket.receiveDatagram();
            if (datagram.data().startsWith("SEARCH"))
                requests << datagram;
            else
                ++others;
        }
    }

    QUdpSocket socket;
    QList<QNetworkDatagram> requests;
    // Counts all that does not begin with SEARCH, an empty datagram included.
    int others = 0;
    bool joined = false;
};

QByteArray announcement(const QByteArray &address)
{
    return "NOTIFY ALIVE SDDP/1.0\r\nFrom: \"" + address + ":1902\"\r\nHost: \"KR40T-0001\"\r\n"
           "Type: \"VN:KR-40TAmplifier\"\r\nMax-Age: 1800\r\n";
}

// The list's texts from top to bottom, taken afresh on each call so that it can be polled. The
// list is found by object name; were it renamed, the pointer would be null here.
QStringList listed(telnet_dialog &dialog)
{
    QStringList texts;
    const auto *list = dialog.findChild<QListWidget *>(QStringLiteral("listWidget"));
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

QPushButton *button(telnet_dialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

}

// Qt Test runs this before the other tests and skips them when it fails. The probe releases the
// port on return, before the first dialog is built.
void tst_telnet_dialog::initTestCase()
{
    // A failed join would stop every test at its error box.
    QUdpSocket probe;
    // No interface is named in this join, so the system picks one by its routes; hence the route
    // in the failure message.
    if (!probe.bind(QHostAddress::AnyIPv4, sddpPort, QUdpSocket::ShareAddress) || !probe.joinMulticastGroup(sddpGroup))
        QFAIL("the namespace needs lo up with multicast and a route for 224.0.0.0/4");
}

void tst_telnet_dialog::window()
{
    telnet_dialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("telnet_dialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Network"));
    QCOMPARE(dialog.size(), QSize(230, 330));
    QVERIFY(dialog.isSizeGripEnabled());
    QVERIFY(dialog.isModal());
    // Depending on the Qt version a dialog gets the context help button by default, so its absence
    // is checked rather than assumed.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
}

void tst_telnet_dialog::layouts()
{
    telnet_dialog dialog;
    QVERIFY(qobject_cast<QGridLayout *>(dialog.layout()));
    // The brackets show which layout holds what, and the names stand in layout order, so a widget
    // that moves or changes its parent layout fails here. The string does not tell the layouts'
    // classes; the casts around it do.
    QCOMPARE(layoutTree(dialog.layout()),
             QStringLiteral("gridLayout[verticalLayout_2[verticalLayout[labelIPAddress,lineEditIPAddress,labelSDDP,"
                            "listWidget,pushButtonDetect],horizontalLayout[pushButtonOk,pushButtonCancel]]]"));
    QVERIFY(qobject_cast<QVBoxLayout *>(dialog.findChild<QLayout *>(QStringLiteral("verticalLayout_2"))));
    QVERIFY(qobject_cast<QVBoxLayout *>(dialog.findChild<QLayout *>(QStringLiteral("verticalLayout"))));
    QVERIFY(qobject_cast<QHBoxLayout *>(dialog.findChild<QLayout *>(QStringLiteral("horizontalLayout"))));
}

void tst_telnet_dialog::widgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("minimumSize");

    QTest::newRow("labelIPAddress") << "labelIPAddress" << QByteArray("QLabel") << "Specify an IP address:" << QSize(0, 0);
    // The preset address is also what OK emits when nothing was typed or picked:
    // okWithTheDefaultAddress() and the bind failure test expect the same text.
    QTest::newRow("lineEditIPAddress") << "lineEditIPAddress" << QByteArray("QLineEdit") << "192.168.0.243" << QSize(0, 21);
    QTest::newRow("labelSDDP") << "labelSDDP" << QByteArray("QLabel") << "Units detected using SDDP:" << QSize(0, 0);
    QTest::newRow("listWidget") << "listWidget" << QByteArray("QListWidget") << QString() << QSize(0, 0);
    QTest::newRow("pushButtonDetect") << "pushButtonDetect" << QByteArray("QPushButton") << "Send Detect Command" << QSize(0, 31);
    QTest::newRow("pushButtonOk") << "pushButtonOk" << QByteArray("QPushButton") << "OK" << QSize(0, 31);
    QTest::newRow("pushButtonCancel") << "pushButtonCancel" << QByteArray("QPushButton") << "Cancel" << QSize(0, 31);
}

void tst_telnet_dialog::widgets()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, className);
    QFETCH(QString, text);
    QFETCH(QSize, minimumSize);

    telnet_dialog dialog;
    checkDialogWidget(dialog, name, className, text, minimumSize);
    // A failed check inside a helper returns from the helper only. Without this stop the test
    // would go on with a widget that may not have been found.
    if (QTest::currentTestFailed())
        return;
    auto *widget = dialog.findChild<QWidget *>(name);

    // Only the address row enters here. With neither mask nor validator the field takes any text,
    // and 32767 is QLineEdit's own default length.
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        QVERIFY(edit->inputMask().isEmpty());
        QVERIFY(!edit->validator());
        QCOMPARE(edit->maxLength(), 32767);
    }
    // The list starts out empty even though the socket is already listening.
    if (auto *list = qobject_cast<QListWidget *>(widget))
        QCOMPARE(list->count(), 0);
}

// Walks the focus chain from the address field and notes five stops. The order differs from the
// layout: OK and Cancel come before the list and the Detect button.
void tst_telnet_dialog::focusOrder()
{
    telnet_dialog dialog;
    QStringList order;
    QWidget *widget = dialog.findChild<QWidget *>(QStringLiteral("lineEditIPAddress"));
    for (int step = 0; step < 5; ++step) {
        order << widget->objectName();
        // Moves on at least once, then past widgets that Tab does not stop at, such as labels. The
        // chain is a ring that leads back to the address field, so the loop ends.
        do
            widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus));
    }
    QCOMPARE(order, QStringList({"lineEditIPAddress", "pushButtonOk", "pushButtonCancel", "listWidget",
                                 "pushButtonDetect"}));
}

// Compares the methods the class itself declares, by index. The moc tool lists signals before
// slots and each group in declaration order, so reordering declarations in the header fails this
// test too.
void tst_telnet_dialog::metaObject()
{
    struct method
    {
        QByteArray signature;
        QMetaMethod::MethodType type;
        QMetaMethod::Access access;
        QList<QByteArray> parameterNames;
    };
    const QList<method> expected = {
        {"portIPSelected(QString)", QMetaMethod::Signal, QMetaMethod::Public, {"ip_address"}},
        {"sddpDataReceived(QString)", QMetaMethod::Signal, QMetaMethod::Public, {"data"}},
        {"on_pushButtonOk_clicked()", QMetaMethod::Slot, QMetaMethod::Private, {}},
        {"readPendingDatagrams()", QMetaMethod::Slot, QMetaMethod::Private, {}},
        {"on_pushButtonDetect_clicked()", QMetaMethod::Slot, QMetaMethod::Private, {}},
    };
    const QMetaObject &meta = telnet_dialog::staticMetaObject;
    QCOMPARE(meta.className(), "telnet_dialog");
    QCOMPARE(meta.methodCount() - meta.methodOffset(), expected.size());
    for (int index = 0; index < expected.size(); ++index) {
        // Indexes below methodOffset() belong to the base classes, so the first own method sits at
        // the offset itself.
        const QMetaMethod actual = meta.method(meta.methodOffset() + index);
        QCOMPARE(actual.methodSignature(), expected[index].signature);
        QCOMPARE(actual.methodType(), expected[index].type);
        QCOMPARE(actual.access(), expected[index].access);
        QCOMPARE(actual.parameterNames(), expected[index].parameterNames);
    }
    // A count equal to its offset means that the class adds nothing of that kind to what it
    // inherits.
    QCOMPARE(meta.propertyCount(), meta.propertyOffset());
    QCOMPARE(meta.enumeratorCount(), meta.enumeratorOffset());
    QCOMPARE(meta.classInfoCount(), meta.classInfoOffset());
}

void tst_telnet_dialog::detectClearsTheListAndSendsTheSearchRequest()
{
    // The first IPv4 address other than 127.0.0.1. Where lo has only that one the string stays
    // empty, and the request is expected to carry From: "".
    QString ownAddress;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ownAddress.isEmpty() && ip.protocol() == QAbstractSocket::IPv4Protocol && ip.toString() != "127.0.0.1")
                ownAddress = ip.toString();
        }
    }
    const QByteArray request = "SEARCH * SDDP/1.0\r\nFrom: \"" + ownAddress.toUtf8() + "\"\r\nTran: 38359\r\nTimeout: 10\r\n";

    telnet_dialog dialog;
    sddp_peer peer;
    QVERIFY(peer.isJoined());
    // Puts a row into the list first, otherwise the clearing could not be seen.
    peer.send(announcement("10.0.0.8"));
    QTRY_COMPARE(listed(dialog), QStringList{"10.0.0.8"});

    QTest::mouseClick(button(dialog, "pushButtonDetect"), Qt::LeftButton);
    // Checked without waiting: the list has to be emptied within the click itself.
    QVERIFY(listed(dialog).isEmpty());

    QTRY_COMPARE(peer.searchRequests().size(), 1);
    const QNetworkDatagram sent = peer.searchRequests().first();
    QCOMPARE(sent.data(), request);
    QCOMPARE(sent.destinationAddress(), sddpGroup);
    QCOMPARE(sent.destinationPort(), int(sddpPort));

    // The dialog hears its own request too; it carries no device type.
    peer.send(announcement("10.0.0.9"));
    QTRY_VERIFY(listed(dialog).contains("10.0.0.9"));
    QCOMPARE(listed(dialog), QStringList{"10.0.0.9"});
}

void tst_telnet_dialog::datagramsAreFiltered_data()
{
    QTest::addColumn<QList<QByteArray>>("datagrams");
    QTest::addColumn<QStringList>("listed");

    const QByteArray type = "Type: \"VN:KR-40TAmplifier\"\r\n";
    const QByteArray from = "From: \"192.168.0.77:1902\"\r\n";
    // The complete answer that is listed; the rows below leave out, reorder or alter its parts.
    const QByteArray answer = "SDDP/1.0 200 OK\r\n" + from + "Host: \"KR40T-0001\"\r\n" + type;

    QTest::newRow("answer") << QList<QByteArray>{answer} << QStringList{"192.168.0.77"};
    // Equal addresses are not merged: each answer adds a row of its own.
    QTest::newRow("two answers of one unit") << QList<QByteArray>{answer, answer}
                                             << QStringList{"192.168.0.77", "192.168.0.77"};
    QTest::newRow("announcement") << QList<QByteArray>{announcement("10.1.2.3")} << QStringList{"10.1.2.3"};
    QTest::newRow("type before address") << QList<QByteArray>{"SDDP/1.0 200 OK\r\n" + type + from}
                                         << QStringList{"192.168.0.77"};
    QTest::newRow("first address counts")
        << QList<QByteArray>{type + "From: \"10.0.0.1\"\r\nFrom: \"10.0.0.2\"\r\n"} << QStringList{"10.0.0.1"};
    // A part above 255 passes as long as it has no more than three digits.
    QTest::newRow("parts not range-checked") << QList<QByteArray>{type + "From: \"999.0.0.300\"\r\n"}
                                             << QStringList{"999.0.0.300"};
    // The text ends at a zero byte, so the second type is not seen. The byte is added as a char,
    // because a zero inside a literal would cut the literal short.
    QTest::newRow("zero byte after the answer") << QList<QByteArray>{answer + '\0' + "Type: \"other\""}
                                                << QStringList{"192.168.0.77"};
    QTest::newRow("other device type")
        << QList<QByteArray>{"SDDP/1.0 200 OK\r\n" + from + "Type: \"VN:KR-20TAmplifier\"\r\n"} << QStringList();
    QTest::newRow("type in other letter case")
        << QList<QByteArray>{"SDDP/1.0 200 OK\r\n" + from + "Type: \"vn:kr-40tamplifier\"\r\n"} << QStringList();
    QTest::newRow("host name instead of address")
        << QList<QByteArray>{"SDDP/1.0 200 OK\r\nFrom: \"kr40t.local\"\r\n" + type} << QStringList();
    QTest::newRow("four digits in a part") << QList<QByteArray>{type + "From: \"1921.168.0.7\"\r\n"} << QStringList();
    QTest::newRow("no address") << QList<QByteArray>{"SDDP/1.0 200 OK\r\n" + type} << QStringList();
    // The counterpart of the zero byte row above: here the type lies behind the byte, so the
    // address in front of it does not count.
    QTest::newRow("zero byte before the type") << QList<QByteArray>{"SDDP/1.0 200 OK\r\n" + from + '\0' + type}
                                               << QStringList();
    QTest::newRow("search request of another host")
        << QList<QByteArray>{"SEARCH * SDDP/1.0\r\nFrom: \"192.168.0.5\"\r\nTran: 38359\r\nTimeout: 10\r\n"}
        << QStringList();
    // The marker sent after it can be listed only if the dialog takes the empty datagram off its
    // socket.
    QTest::newRow("empty datagram") << QList<QByteArray>{QByteArray()} << QStringList();
}

void tst_telnet_dialog::datagramsAreFiltered()
{
    QFETCH(QList<QByteArray>, datagrams);
    QFETCH(QStringList, listed);

    telnet_dialog dialog;
    sddp_peer peer;
    QVERIFY(peer.isJoined());
    for (const QByteArray &datagram : datagrams)
        peer.send(datagram);

    // Datagrams arrive in order, so once this one is listed the others were handled.
    const QString marker = QStringLiteral("10.99.99.99");
    // The marker's address occurs in none of the data rows, so finding it cannot be a false match.
    peer.send(announcement(marker.toUtf8()));
    QTRY_VERIFY(::listed(dialog).contains(marker));
    // The fetched variable hides the function of the same name, hence the ::. The marker is
    // expected last, after the rows' own addresses.
    QCOMPARE(::listed(dialog), listed << marker);
}

// Any host can send answers: the list keeps the first 256 until a search
// clears it. Sent in small batches, each heard and read before the next, so
// that the system drops none.
void tst_telnet_dialog::listHoldsAtMost256Answers()
{
    telnet_dialog dialog;
    // The dialog's own socket, found as a child by its type, tells when the dialog has read
    // everything.
    auto *dialogSocket = dialog.findChild<QUdpSocket *>();
    QVERIFY(dialogSocket);
    sddp_peer peer;
    QVERIFY(peer.isJoined());
    const int announcements = 3000;
    const int batch = 50;
    QStringList first;
    for (int sent = 0; sent < announcements;) {
        // Runs to the end of one batch, and the outer loop carries on from there: 60 batches of
        // 50.
        for (const int end = sent + batch; sent < end; ++sent) {
            const QString address = QStringLiteral("10.0.%1.%2").arg(sent / 250).arg(sent % 250 + 1);
            if (first.size() < 256)
                first << address;
            peer.send(announcement(address.toUtf8()));
        }
        // The order of the two waits matters. Before the peer has heard the batch, an empty dialog
        // socket could just mean that the datagrams have not arrived yet.
        QTRY_COMPARE(peer.othersHeard(), sent);
        QTRY_VERIFY(!dialogSocket->hasPendingDatagrams());
    }
    QCOMPARE(listed(dialog), first);

    // Clearing has to make room again: after the search a new answer is accepted by a list that
    // was full.
    QTest::mouseClick(button(dialog, "pushButtonDetect"), Qt::LeftButton);
    peer.send(announcement("10.99.99.99"));
    QTRY_COMPARE(listed(dialog), QStringList{"10.99.99.99"});
}

void tst_telnet_dialog::listItemBecomesTheAddress()
{
    telnet_dialog dialog;
    sddp_peer peer;
    QVERIFY(peer.isJoined());
    peer.send(announcement("10.0.0.8"));
    peer.send(announcement("10.0.0.9"));
    QTRY_COMPARE(listed(dialog).size(), 2);

    // The row's rectangle and the click need a window that is laid out and on screen.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("listWidget"));
    // Item views receive mouse events on their viewport. The second row is clicked, so its address
    // can be neither the preset one nor simply the first answer.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("lineEditIPAddress"))->text(), QStringLiteral("10.0.0.9"));

    // The main window connects while the dialog is still shown.
    bool shownWhenEmitted = false;
    // A list with a single address also shows that the signal came once.
    QCOMPARE(pressOk(dialog, &telnet_dialog::portIPSelected, &shownWhenEmitted), QStringList{"10.0.0.9"});
    QVERIFY(shownWhenEmitted);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_telnet_dialog::okWithTheDefaultAddress()
{
    telnet_dialog dialog;
    dialog.show();
    bool shownWhenEmitted = false;
    QCOMPARE(pressOk(dialog, &telnet_dialog::portIPSelected, &shownWhenEmitted), QStringList{"192.168.0.243"});
}

void tst_telnet_dialog::cancelEmitsNothing()
{
    telnet_dialog dialog;
    // Both spies must exist before the click, as they record only what is emitted afterwards.
    QSignalSpy selected(&dialog, &telnet_dialog::portIPSelected);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.show();

    QTest::mouseClick(button(dialog, "pushButtonCancel"), Qt::LeftButton);

    QCOMPARE(selected.count(), 0);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!dialog.isVisible());
}

void tst_telnet_dialog::bindFailureIsReportedAndLeavesTheDialogUsable()
{
    // Takes the port without sharing, so the dialog's bind fails; it stays alive to the end of the
    // test.
    QUdpSocket holder;
    QVERIFY(holder.bind(QHostAddress::AnyIPv4, sddpPort, QUdpSocket::DontShareAddress));

    struct box_seen
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QObject *parent;
    };
    QList<box_seen> boxes;
    // The dialog's constructor does not return while its error box is open. The timer therefore
    // has to run beforehand; it fires inside the box's own event loop and presses OK there.
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, this, [&] {
        // With no box open the cast gives null and the tick does nothing.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // The properties are copied before the click, as the box may be gone after it.
            boxes << box_seen{box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->parent()};
            box->button(QMessageBox::Ok)->click();
        }
    });
    closer.start();
    telnet_dialog dialog;
    closer.stop();

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("Error"));
    QCOMPARE(boxes[0].text, QStringLiteral("Failed to bind SDDP socket."));
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(boxes[0].parent, &dialog);

    dialog.show();
    // Nothing closes boxes any more, so Detect has to return without opening a modal one.
    QTest::mouseClick(button(dialog, "pushButtonDetect"), Qt::LeftButton);
    bool shownWhenEmitted = false;
    QCOMPARE(pressOk(dialog, &telnet_dialog::portIPSelected, &shownWhenEmitted), QStringList{"192.168.0.243"});
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(tst_telnet_dialog)
#include "tst_telnet_dialog.moc"
