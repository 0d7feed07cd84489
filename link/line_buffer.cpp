/*
 * Hands out newline-ended lines by moving an offset through one buffer, which append() compacts,
 * and skips overlong lines even when they arrive in pieces.
 */
#include "link/line_buffer.h"

void line_buffer::append(const QByteArray &bytes)
{
    pending.remove(0, next);
    next = 0;
    pending.append(bytes);
}

bool line_buffer::takeLine(QByteArray *line)
{
    for (;;) {
        const int newline = pending.indexOf('\n', next);
        if (newline < 0) {
            if (pending.size() - next > limit) {
                pending.clear();
                next = 0;
                // The dropped line's tail may still come; the flag makes the next newline end that
                // line instead of completing a new one.
                discarding = true;
            }
            return false;
        }
        const int start = next;
        next = newline + 1;
        // The newline is not counted: 4096 bytes before it pass, 4097 do not.
        const bool overlong = discarding || newline - start > limit;
        discarding = false;
        if (!overlong) {
            *line = pending.mid(start, next - start);
            return true;
        }
    }
}

bool line_buffer::takeLast(QByteArray *line)
{
    const int size = pending.size() - next;
    if (size == 0 || discarding || size > limit)
        return false;
    *line = pending.mid(next);
    next = pending.size();
    return true;
}
