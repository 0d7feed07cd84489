#ifndef PTY_PAIR_H
#define PTY_PAIR_H

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Two connected pseudo-terminals made by socat: what is written to one end
// can be read at the other, like a null-modem cable.
class pty_pair
{
public:
    pty_pair();
    ~pty_pair();

    bool ready() const { return isReady; }
    QString programEnd() const { return dir.filePath(QStringLiteral("program")); }
    QString deviceEnd() const { return dir.filePath(QStringLiteral("device")); }

private:
    QTemporaryDir dir;
    QProcess socat;
    bool isReady = false;
};

#endif
