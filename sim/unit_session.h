#pragma once

#include <QByteArray>
#include <QString>

#include "sim/frame_cutter.h"

namespace sim {

class sim_unit;

// What the unit makes of the bytes that arrive on one of its ends (a TCP
// connection or the serial end): frames cut, logged and applied, answers
// collected for that end.
class unit_session
{
public:
    enum class end_kind { network, serial };

    unit_session(sim_unit &unit, const QString &endName, end_kind kind);

    // The answer to send back on this end (possibly empty).
    QByteArray receive(const QByteArray &bytes);

private:
    // Returns false once the frame ends the session's work on this batch.
    bool handleFrame(const QByteArray &frame, QByteArray &answer);

    sim_unit &unit;
    QString endName;
    end_kind kind;
    frame_cutter cutter;
};

} // namespace sim
