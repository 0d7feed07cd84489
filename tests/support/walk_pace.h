#ifndef WALK_PACE_H
#define WALK_PACE_H

#include <QRegularExpression>
#include <QString>

// Send-all on a link pauses this long after every command but the scene and
// group names, which their handlers send right before their rows.
constexpr int walkPaceMs = 50;
// The median gap after those commands may run over the pace by half of it on
// a busy machine, and no more: a slower pace makes a whole send-all take
// minutes.
constexpr int walkPaceMedianMostMs = 75;

inline bool pausedAfter(const QString &command)
{
    static const QRegularExpression sentDirectly(QStringLiteral("^\\[U1(SP|G)[0-9]+N\""));
    return !sentDirectly.match(command).hasMatch();
}

#endif
