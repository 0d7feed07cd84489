#include "protocol/line_reader.h"

#include <QIODevice>

namespace {
// Room for a line at the limit, a "\r\n" line end and readLine()'s own
// terminating zero: a piece this size that ends without "\n" is too long.
const qint64 pieceBytes = line_reader::limit + 3;
}

bool line_reader::next(QByteArray *line)
{
    while (!device.atEnd()) {
        QByteArray piece = device.readLine(pieceBytes);
        if (piece.isEmpty())
            return false;
        if (!piece.endsWith('\n') && !device.atEnd()) {
            if (!skipRestOfLine())
                return false;
            continue;
        }
        const int lineEnd = piece.endsWith('\n') ? 1 : 0;
        if (piece.size() - lineEnd > limit)
            continue;
        *line = piece;
        return true;
    }
    return false;
}

// False when the device stops giving bytes before the line ends.
bool line_reader::skipRestOfLine()
{
    while (!device.atEnd()) {
        const QByteArray piece = device.readLine(pieceBytes);
        if (piece.isEmpty())
            return false;
        if (piece.endsWith('\n'))
            return true;
    }
    return true;
}
