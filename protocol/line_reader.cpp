#include "protocol/line_reader.h"

namespace {
// A line at the limit with a "\r\n" line end, and readLine()'s terminating
// zero, fit one piece. Files are read a piece of a line at a time because in
// text mode readLine() and read() drop carriage returns differently.
const qint64 pieceBytes = line_buffer::limit + 3;
}

// Reads until the file gives no more bytes, whatever size it claims: files
// such as those under /proc claim none and still have lines, or fail on the
// first read. A line that a failure cut short is no line.
bool line_reader::next(QByteArray *line)
{
    while (!lines.takeLine(line)) {
        if (ended)
            return false;
        const QByteArray piece = file.readLine(pieceBytes);
        if (failed())
            return false;
        if (piece.isEmpty()) {
            ended = true;
            return lines.takeLast(line);
        }
        lines.append(piece);
    }
    return true;
}
