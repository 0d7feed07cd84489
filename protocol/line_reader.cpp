#include "protocol/line_reader.h"

namespace {
// Room for a line at the limit, a "\r\n" line end and readLine()'s own
// terminating zero: a piece this size that ends without "\n" is too long.
const qint64 pieceBytes = line_reader::limit + 3;
}

// Reads until the file gives no more bytes, whatever size it claims: files
// such as those under /proc claim none and still have lines, or fail on the
// first read.
bool line_reader::next(QByteArray *line)
{
    for (;;) {
        const QByteArray piece = nextPiece();
        if (piece.isEmpty())
            return false;
        const int lineEnd = piece.endsWith('\n') ? 1 : 0;
        if (piece.size() - lineEnd <= limit) {
            *line = piece;
            return true;
        }
        if (!lineEnd && !skipRestOfLine())
            return false;
    }
}

// Empty at the end of the file and after a failed read: a line that a
// failure cut short is no line.
QByteArray line_reader::nextPiece()
{
    const QByteArray piece = file.readLine(pieceBytes);
    return failed() ? QByteArray() : piece;
}

// False when the file ends or fails before the line does.
bool line_reader::skipRestOfLine()
{
    for (;;) {
        const QByteArray piece = nextPiece();
        if (piece.isEmpty())
            return false;
        if (piece.endsWith('\n'))
            return true;
    }
}
