#ifndef PTY_FAR_END_H
#define PTY_FAR_END_H

#include <QString>
#include <sys/types.h>
#include <termios.h>

// A pseudo-terminal made by the test: the program opens its terminal end by
// name, and the test holds the far end (the master). On Linux the far end
// reads and sets the terminal end's settings, so the test sees them without
// a descriptor of its own on the program's device.
class pty_far_end
{
public:
    pty_far_end();
    ~pty_far_end();
    pty_far_end(const pty_far_end &) = delete;
    pty_far_end &operator=(const pty_far_end &) = delete;

    bool ready() const { return !name.isEmpty(); }
    QString terminalName() const { return name; }
    dev_t terminalDevice() const { return device; }

    // The terminal end's settings as they are now.
    termios settings() const;
    bool setSettings(const termios &settings) const;

private:
    int master = -1;
    QString name;
    dev_t device = 0;
};

#endif
