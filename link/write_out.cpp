/*
 * Drains a link's write buffer in repeated waits that share one deadline, stopping early when a
 * wait fails.
 */
#include "link/write_out.h"

#include <QDeadlineTimer>
#include <QIODevice>

void writeOut(QIODevice &link, int milliseconds)
{
    const QDeadlineTimer end(milliseconds);
    while (link.isOpen() && link.bytesToWrite() > 0 && !end.hasExpired())
        if (!link.waitForBytesWritten(int(end.remainingTime())))
            return;
}
