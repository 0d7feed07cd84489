/*
 * Looks for a modal message box every 10 ms, since the code that opened it is blocked; other modal
 * widgets are left alone.
 */
#include "support/message_box_closer.h"

#include <QApplication>
#include <QMessageBox>

message_box_closer::message_box_closer()
{
    connect(&timer, &QTimer::timeout, this, &message_box_closer::closeModalBox);
    timer.start(10);
}

void message_box_closer::closeModalBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box)
        return;
    seen << box->windowTitle() + QStringLiteral(": ") + box->text();
    box->done(QMessageBox::Ok);
}
