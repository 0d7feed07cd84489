#include "link/line_buffer.h"

void line_buffer::append(const QByteArray &bytes)
{
    pending.append(bytes);
}

bool line_buffer::takeLine(QByteArray *line)
{
    for (;;) {
        const int newline = pending.indexOf('\n');
        if (newline < 0) {
            if (pending.size() > limit) {
                pending.clear();
                discarding = true;
            }
            return false;
        }
        const QByteArray candidate = pending.left(newline + 1);
        pending.remove(0, newline + 1);
        const bool overlong = discarding || candidate.size() - 1 > limit;
        discarding = false;
        if (!overlong) {
            *line = candidate;
            return true;
        }
    }
}
