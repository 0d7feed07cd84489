#ifndef MESSAGE_BOX_CLOSER_H
#define MESSAGE_BOX_CLOSER_H

#include <QObject>
#include <QStringList>
#include <QTimer>

// Closes every modal message box that appears while it lives and records
// "title: text" of each, so tests can run code that shows error boxes.
class message_box_closer : public QObject
{
    Q_OBJECT

public:
    message_box_closer();
    QStringList seen;

private slots:
    void closeModalBox();

private:
    QTimer timer;
};

#endif
