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
    QString errors() { return QString::fromUtf8(process.readAllStandardError()); }

private:
    QProcess process;
    QString tcpEnd;
    QString serialEnd;
};

#endif
