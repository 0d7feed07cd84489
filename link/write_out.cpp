#include "link/write_out.h"

#include <QDeadlineTimer>
#include <QIODevice>

namespace {
// How long one wait may go without reading: the unit's answers are taken off
// the link at least this often.
const int readEveryMs = 10;
}

void writeOut(QIODevice &link, int milliseconds)
{
    const QDeadlineTimer end(milliseconds);
    while (link.isOpen() && link.bytesToWrite() > 0 && !end.hasExpired()) {
        // A unit that answers every command stops reading once its answers
        // back up, and the link's read buffer is bounded: what it says now
        // reaches nobody, so it is dropped to keep it reading.
        link.skip(link.bytesAvailable());
        const QDeadlineTimer wait(qMin<qint64>(readEveryMs, end.remainingTime()));
        if (link.waitForBytesWritten(int(wait.remainingTime())))
            continue;
        // A wait cut short with nothing heard is a failure of the link, not
        // a unit that is slow to take.
        if (link.bytesAvailable() == 0 && !wait.hasExpired())
            return;
    }
}
