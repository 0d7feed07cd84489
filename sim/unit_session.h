#pragma once

#include <QByteArray>
#include <QString>
#include <deque>

#include "sim/frame_cutter.h"

namespace sim {

class sim_unit;

// What the unit makes of the bytes that arrive on one of its ends (a TCP
// connection or the serial end): frames cut, logged and applied, answers
// collected for that end. A client that asks without reading its answers
// makes its further frames wait, so the answers it has not taken stay bounded.
class unit_session
{
public:
    enum class end_kind { network, serial };
    // Unsent answer bytes beyond which the end's further frames wait.
    static constexpr qint64 maximumUnsent = 1 << 20;

    unit_session(sim_unit &unit, const QString &endName, end_kind kind);

    // Cuts the bytes into frames, which wait to be handled.
    void receive(const QByteArray &bytes);
    // True while received frames wait; the end then reads no more bytes.
    bool waiting() const;
    // Handles waiting frames while the end's unsent bytes (`unsent`, plus
    // the answers collected here) stay within the bound; returns the answers
    // to send (possibly empty).
    QByteArray answer(qint64 unsent);

private:
    // Returns false once the frame ends the session's work on what is waiting.
    bool handleFrame(const QByteArray &frame, QByteArray &answer);
    void handlePiece(const frame_cutter::piece &piece, QByteArray &answer);

    sim_unit &unit;
    QString endName;
    end_kind kind;
    frame_cutter cutter;
    std::deque<frame_cutter::piece> pieces;
    bool held = false; // frames are waiting for the client to read
};

} // namespace sim
