#ifndef LINE_BUFFER_H
#define LINE_BUFFER_H

#include <QByteArray>

// Splits a stream of bytes, what a link receives or a file holds, into
// complete lines (up to and including "\n"). The bytes after the last newline
// wait for more. A peer that never sends a newline cannot grow it without
// bound: past `limit` bytes the pending line is dropped whole, up to and
// including its next newline, and the lines after it are handed out as usual.
// Lines are taken by position and the taken bytes are let go once per read,
// so a read of many lines costs time in proportion to its size.
class line_buffer
{
public:
    static constexpr int limit = 4096;

    void append(const QByteArray &bytes);
    // Moves the next complete line, newline included, into `line`; false
    // when no complete line is waiting.
    bool takeLine(QByteArray *line);
    // At the end of the stream: moves the bytes after the last newline, a last
    // line without one, into `line`; false when there are none or they end a
    // line that is too long.
    bool takeLast(QByteArray *line);

private:
    QByteArray pending;
    int next = 0; // where the first line not yet taken begins in `pending`
    bool discarding = false;
};

#endif
