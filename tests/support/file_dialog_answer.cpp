/*
 * Polls with a timer because a modal dialog blocks the test's code while its own event loop still
 * delivers timeouts.
 */
#include "support/file_dialog_answer.h"

#include <QApplication>

file_dialog_answer::file_dialog_answer(const QString &path) : path(path)
{
    connect(&timer, &QTimer::timeout, this, &file_dialog_answer::answer);
    timer.start(0);
}

void file_dialog_answer::answer()
{
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return;
    seen << offer{dialog->windowTitle(), dialog->directory().absolutePath(), dialog->nameFilters(),
                  dialog->acceptMode(), dialog->options()};
    if (path.isEmpty()) {
        dialog->reject();
        return;
    }
    // Without this, an existing file would bring up a question box.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->selectFile(path);
    // The call goes through QDialog, where accept() is public; being virtual, it still runs
    // QFileDialog's version.
    static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept() checks the choice
}
