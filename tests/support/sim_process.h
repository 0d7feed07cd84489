#ifndef SIM_PROCESS_H
#define SIM_PROCESS_H

#include <QProcess>
#include <QStringList>

// Runs kr40t-sim for a test and learns where it can be reached.
class sim_process
{
public:
    explicit sim_process(const QStringList &arguments);
    ~sim_process();

    bool ready() const { return !tcpEnd.isEmpty(); }
    QString tcp() const { return tcpEnd; }
    QString serial() const { return serialEnd; }
    // What the unit has written to stderr so far: its frame log and its errors.
    QString log();

private:
    QProcess process;
    QString tcpEnd;
    QString serialEnd;
    QString logged;
};

#endif
