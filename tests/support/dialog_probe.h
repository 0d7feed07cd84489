#ifndef DIALOG_PROBE_H
#define DIALOG_PROBE_H

#include <QLayout>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

// "name[child,child]" for a layout and everything it holds, in order.
inline QString layoutTree(const QLayout *layout)
{
    QStringList items;
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem *item = layout->itemAt(index);
        items << (item->layout() ? layoutTree(item->layout()) : item->widget()->objectName());
    }
    return layout->objectName() + '[' + items.join(',') + ']';
}

// Presses the dialog's OK button and returns what `selected` emitted, noting
// whether the dialog was still shown then.
template <class Dialog>
QStringList pressOk(Dialog &dialog, void (Dialog::*selected)(QString), bool *shownWhenEmitted)
{
    QStringList emitted;
    QObject::connect(&dialog, selected, &dialog, [&](const QString &text) {
        emitted << text;
        *shownWhenEmitted = dialog.isVisible();
    });
    QTest::mouseClick(dialog.template findChild<QPushButton *>(QStringLiteral("pushButtonOk")), Qt::LeftButton);
    return emitted;
}

#endif
