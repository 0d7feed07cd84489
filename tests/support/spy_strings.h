#ifndef SPY_STRINGS_H
#define SPY_STRINGS_H

#include <QSignalSpy>
#include <QStringList>

// The first argument of every emission a spy recorded, in order: the lines
// of a console signal, the commands of the send signal.
inline QStringList firstArguments(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &call : spy)
        texts << call.at(0).toString();
    return texts;
}

#endif
