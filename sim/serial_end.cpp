/*
 * Offers the unit on a pseudo-terminal: what a client writes is read from the master, handed to
 * the session, and the answers are written back. open() has to succeed first, as it creates the
 * notifiers that drive everything else. serve() moves the output and decides which notifier is on,
 * so input pauses while the session has frames waiting.
 */
#include "sim/serial_end.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "sim/sim_log.h"
#include "sim/unit_session.h"

namespace sim {

serial_end::serial_end(sim_unit &unit, QObject *parent)
    : QObject(parent),
      session(std::make_unique<unit_session>(unit, QStringLiteral("serial"), unit_session::end_kind::serial))
{
}

serial_end::~serial_end()
{
    // Descriptors start at -1, so this also covers an open() that stopped half-way.
    if (slave >= 0)
        ::close(slave);
    if (master >= 0)
        ::close(master);
}

bool serial_end::fail(const char *step)
{
    // Uses errno, so it must be called straight after the failed step.
    error = QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

bool serial_end::open()
{
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
        return fail("posix_openpt");
    // The slave side can be opened only after grantpt and unlockpt.
    if (grantpt(master) != 0)
        return fail("grantpt");
    if (unlockpt(master) != 0)
        return fail("unlockpt");
    const char *name = ptsname(master);
    if (!name)
        return fail("ptsname");
    slavePath = QString::fromLocal8Bit(name);
    slave = ::open(name, O_RDWR | O_NOCTTY);
    if (slave < 0)
        return fail("open");
    termios mode;
    if (tcgetattr(slave, &mode) != 0)
        return fail("tcgetattr");
    // Outside raw mode the terminal would echo answers back as input and change their line ends.
    cfmakeraw(&mode);
    if (tcsetattr(slave, TCSANOW, &mode) != 0)
        return fail("tcsetattr");
    // A client that does not read must not block the event loop in write().
    if (fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK) != 0)
        return fail("fcntl");

    reader = new QSocketNotifier(master, QSocketNotifier::Read, this);
    connect(reader, &QSocketNotifier::activated, this, &serial_end::readClient);
    writer = new QSocketNotifier(master, QSocketNotifier::Write, this);
    // The master is writable most of the time, so this notifier would fire without pause if left
    // on with nothing pending.
    writer->setEnabled(false);
    connect(writer, &QSocketNotifier::activated, this, &serial_end::serve);
    return true;
}

QString serial_end::errorString() const
{
    return error;
}

QString serial_end::path() const
{
    return slavePath;
}

void serial_end::readClient()
{
    char buffer[4096];
    const ssize_t count = ::read(master, buffer, sizeof buffer);
    if (count < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (count <= 0) {
        logLine(QStringLiteral("serial: read failed (%1), serial end stopped")
                    .arg(QString::fromLocal8Bit(std::strerror(errno))));
        // serve() checks this flag; otherwise a later write event would turn the reader on again.
        stopped = true;
        reader->setEnabled(false);
        return;
    }
    session->receive(QByteArray(buffer, int(count)));
    serve();
}

// A client that does not take its answers gets no further frames read until
// it does.
void serial_end::serve()
{
    // Another round follows only if bytes went out, frames still wait and the backlog is within
    // the bound. What is left over is taken up when the write notifier fires.
    do
        pending += session->answer(pending.size());
    while (writePending() && session->waiting() && pending.size() <= unit_session::maximumUnsent);
    reader->setEnabled(!stopped && !session->waiting());
    writer->setEnabled(!pending.isEmpty());
}

bool serial_end::writePending()
{
    if (pending.isEmpty())
        return false;
    const ssize_t count = ::write(master, pending.constData(), size_t(pending.size()));
    if (count > 0) {
        // If 60 of 100 bytes were taken, the other 40 stay for the next write.
        pending.remove(0, int(count));
        return true;
    }
    if (errno != EAGAIN && errno != EINTR) {
        logLine(QStringLiteral("serial: write failed (%1), answer dropped")
                    .arg(QString::fromLocal8Bit(std::strerror(errno))));
        pending.clear();
    }
    return false;
}

} // namespace sim
