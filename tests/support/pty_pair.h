#ifndef PTY_PAIR_H
#define PTY_PAIR_H

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// Two connected pseudo-terminals made by socat: what is written to one end
// can be read at the other, like a null-modem cable.
class pty_pair
{
public:
    pty_pair();
    ~pty_pair();

    static bool socatInstalled();

    bool ready() const { return isReady; }
    QString programEnd() const { return dir.filePath(QStringLiteral("program")); }
    QString deviceEnd() const { return dir.filePath(QStringLiteral("device")); }

private:
    QTemporaryDir dir;
    QProcess socat;
    bool isReady = false;
};

// For a test function that needs a pair: skips it where socat is not
// installed, with the one reason every such test gives. Where socat is
// installed, a pair that does not come up fails the test instead.
#define SKIP_WITHOUT_SOCAT()                                                                                           \
    do {                                                                                                               \
        if (!pty_pair::socatInstalled())                                                                               \
            QSKIP("socat is not installed (scripts/install-packages test installs it)");                              \
    } while (false)

#endif
