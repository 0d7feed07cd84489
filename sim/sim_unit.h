#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include "sim/unit_state.h"

namespace sim {

// One simulated amplifier unit: applies command bodies to its settings and
// reports them all when asked.
class sim_unit : public QObject
{
    Q_OBJECT

public:
    explicit sim_unit(int number, QObject *parent = nullptr);

    enum class outcome { applied, queried, committed, rejected };

    int number() const;
    bool answersOnSerial() const;

    // Applies one command body (the text between "[U<unit>" and "]"). A query
    // or a commit is only recognised; the caller answers or commits.
    outcome apply(const QString &body);
    void commitNetwork();
    // Every setting as reply lines "U<unit><body>\r\n".
    QByteArray replyLines() const;

signals:
    // The network settings were committed; the unit drops its TCP connections.
    void networkCommitted();

private:
    bool applySetting(const QString &body);
    bool applyZoneMembership(const QString &body);

    int unitNumber;
    unit_state state;
};

} // namespace sim
