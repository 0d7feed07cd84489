#pragma once

#include <QByteArray>
#include <QVector>

namespace sim {

// Cuts a connection's byte stream into "[...]" frames. Frames follow each
// other with nothing between them and may arrive split over several reads.
// What lies outside a frame is handed back as garbage; a frame that grows
// beyond the bound is dropped, and what follows it up to the next "[" is
// garbage.
class frame_cutter
{
public:
    static constexpr int maximumFrame = 4096; // bytes of a frame, brackets included

    struct piece
    {
        enum kind { frame, garbage, overlong };
        kind what;
        QByteArray bytes; // a frame with its brackets; of an overlong frame only its start
        int size;         // bytes taken from the stream
    };

    QVector<piece> feed(const QByteArray &bytes);

private:
    QByteArray partial; // the frame being received, from its "["; empty between frames
};

// A frame's unit number and body, when the frame reads "[U<digit><body>]".
struct unit_frame
{
    int unit = 0;
    QByteArray body;
};

bool readUnitFrame(const QByteArray &frame, unit_frame &result);

} // namespace sim
