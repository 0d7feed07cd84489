/*
 * Writes log lines to stderr and makes received bytes readable for them.
 */
#include "sim/sim_log.h"

#include <cstdio>

namespace sim {

void logLine(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
}

QString printable(const QByteArray &bytes)
{
    QString text;
    for (const QChar c : QString::fromUtf8(bytes)) {
        // A carriage return becomes \x0d, padded to two hexadecimal digits; characters from 0x80
        // up stay as they are.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            text += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            text += c;
    }
    return text;
}

} // namespace sim
