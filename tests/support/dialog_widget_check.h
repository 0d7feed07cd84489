#ifndef DIALOG_WIDGET_CHECK_H
#define DIALOG_WIDGET_CHECK_H

#include <QDialog>
#include <QtTest>

// What the small dialogs' forms give every widget: the dialog as parent, its
// class, text, minimum size and the Arial family without a size of its own.
inline void checkDialogWidget(QDialog &dialog, const QString &name, const QByteArray &className,
                              const QString &text, const QSize &minimumSize)
{
    auto *widget = dialog.findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), &dialog);
    QCOMPARE(QByteArray(widget->metaObject()->className()), className);
    if (!text.isNull())
        QCOMPARE(widget->property("text").toString(), text);
    QCOMPARE(widget->minimumSize(), minimumSize);
    QCOMPARE(widget->font().family(), QStringLiteral("Arial"));
    QVERIFY(!(widget->font().resolve() & QFont::SizeResolved));
}

#endif
