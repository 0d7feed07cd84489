#ifndef RECEIVE_ALL_ANSWER_H
#define RECEIVE_ALL_ANSWER_H

#include <QByteArrayList>

// The lines a unit answers a receive-all with: every setting once, framed,
// without line ends.
QByteArrayList receiveAllAnswer(int unit);

// Lines as a unit sends them: each ended with "\n".
QByteArray joinedLines(const QByteArrayList &lines);

#endif
