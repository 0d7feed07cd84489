/*
 * Opens the master and publishes the terminal's name and device only after every set-up step has
 * succeeded, so ready() stays false on a failure.
 */
#include "support/pty_far_end.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

pty_far_end::pty_far_end()
{
    // O_NOCTTY keeps the terminal from becoming the test's controlling terminal.
    master = posix_openpt(O_RDWR | O_NOCTTY);
    char terminal[64];
    struct stat status{};
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0
        || ptsname_r(master, terminal, sizeof terminal) != 0 || stat(terminal, &status) != 0)
        return;
    name = QString::fromLocal8Bit(terminal);
    device = status.st_rdev;
}

pty_far_end::~pty_far_end()
{
    if (master >= 0)
        close(master);
}

termios pty_far_end::settings() const
{
    termios now{};
    tcgetattr(master, &now);
    return now;
}

bool pty_far_end::setSettings(const termios &settings) const
{
    return tcsetattr(master, TCSANOW, &settings) == 0;
}
