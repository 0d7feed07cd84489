#ifndef FILE_DIALOG_ANSWER_H
#define FILE_DIALOG_ANSWER_H

#include <QFileDialog>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers the file dialogs that appear while it lives, as the user would: it
// picks `path`, or cancels when `path` is empty. Replacing an existing file
// counts as confirmed. Records what each dialog offered.
class file_dialog_answer : public QObject
{
    Q_OBJECT

public:
    explicit file_dialog_answer(const QString &path);

    struct offer {
        QString caption;
        QString directory;
        QStringList nameFilters;
        QFileDialog::AcceptMode acceptMode;
        QFileDialog::Options options;
    };
    QList<offer> seen;

private slots:
    void answer();

private:
    QString path;
    QTimer timer;
};

#endif
