#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include "sim/form_template.h"
#include "sim/unit_state.h"

namespace sim {

// One simulated amplifier unit: applies command bodies to its settings and
// reports them all when asked.
class sim_unit : public QObject
{
    Q_OBJECT

public:
    explicit sim_unit(int number, QObject *parent = nullptr);

    // rejected: no command has that form; out_of_range: one has, but a value
    // (a name's length included) lies outside what the unit takes.
    enum class outcome { applied, queried, committed, rejected, out_of_range };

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
    form_template::fit applySetting(const QString &body);
    form_template::fit applyZoneMembership(const QString &body);

    int unitNumber;
    unit_state state;
};

} // namespace sim
