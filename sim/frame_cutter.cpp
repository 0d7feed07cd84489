/*
 * Splits a connection's bytes into pieces in stream order and takes a whole frame apart into unit
 * digit and body. An unfinished frame is kept between calls, so the bytes must be fed in the order
 * they arrive.
 */
#include "sim/frame_cutter.h"

namespace sim {

QVector<frame_cutter::piece> frame_cutter::feed(const QByteArray &bytes)
{
    QVector<piece> pieces;
    QByteArray garbage;
    auto flushGarbage = [&] {
        if (!garbage.isEmpty())
            pieces << piece{piece::garbage, garbage, int(garbage.size())};
        garbage.clear();
    };

    for (const char byte : bytes) {
        if (byte == '[') {
            flushGarbage();
            if (!partial.isEmpty()) // a frame that never closed
                pieces << piece{piece::garbage, partial, int(partial.size())};
            partial = QByteArray(1, byte);
        } else if (partial.isEmpty()) {
            garbage += byte;
        } else {
            partial += byte;
            // The length is tested before the bracket: a frame of 4097 bytes is overlong even if
            // it ends in "]", while 4096 bytes still pass.
            if (partial.size() > maximumFrame) {
                pieces << piece{piece::overlong, partial.left(32), int(partial.size())};
                partial.clear();
            } else if (byte == ']') {
                pieces << piece{piece::frame, partial, int(partial.size())};
                partial.clear();
            }
        }
    }
    flushGarbage();
    return pieces;
}

bool readUnitFrame(const QByteArray &frame, unit_frame &result)
{
    // Five bytes leave room for a body of one: "[U1X]" gives unit 1 and body "X".
    if (frame.size() < 5 || !frame.startsWith("[U") || !frame.endsWith(']'))
        return false;
    const char digit = frame.at(2);
    if (digit < '0' || digit > '9')
        return false;
    result.unit = digit - '0';
    result.body = frame.mid(3, frame.size() - 4);
    return true;
}

} // namespace sim
