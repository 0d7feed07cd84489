/*
 * Carries one end's bytes through three steps: receive() only queues the pieces the cutter yields,
 * answer() works through that queue, and the handlers log, apply and collect replies. Nothing here
 * runs by itself, so the owner has to call answer() after receive() and again once unsent bytes
 * have drained. The unit is held by reference and must outlive the session.
 */
#include "sim/unit_session.h"

#include "sim/sim_log.h"
#include "sim/sim_unit.h"

namespace sim {

unit_session::unit_session(sim_unit &unit, const QString &endName, end_kind kind)
    : unit(unit), endName(endName), kind(kind)
{
}

void unit_session::receive(const QByteArray &bytes)
{
    for (frame_cutter::piece &piece : cutter.feed(bytes))
        pieces.push_back(std::move(piece));
}

bool unit_session::waiting() const
{
    return !pieces.empty();
}

QByteArray unit_session::answer(qint64 unsent)
{
    QByteArray answers;
    // The bound is tested before a piece is taken, so the reply to one frame may overshoot it: at
    // a total of 1048576 the next piece is still handled, at 1048577 it waits.
    while (!pieces.empty() && unsent + answers.size() <= maximumUnsent) {
        // Taken out of the queue before it is handled, because handlePiece() may clear the queue
        // and would destroy an element still in use.
        const frame_cutter::piece piece = std::move(pieces.front());
        pieces.pop_front();
        handlePiece(piece, answers);
    }
    // Logs only when the state flips, so a client that stays stuck costs one line however often
    // this is called.
    if (held != waiting()) {
        held = waiting();
        logLine(endName + (held ? QStringLiteral(": the client does not read its answers; its further frames wait")
                                : QStringLiteral(": the client reads again; its frames are handled")));
    }
    return answers;
}

void unit_session::handlePiece(const frame_cutter::piece &piece, QByteArray &answer)
{
    switch (piece.what) {
    case frame_cutter::piece::frame:
        if (!handleFrame(piece.bytes, answer))
            pieces.clear();
        break;
    case frame_cutter::piece::garbage:
        logLine(QStringLiteral("%1: dropped %2 bytes outside a frame: %3")
                    .arg(endName).arg(piece.size).arg(printable(piece.bytes)));
        break;
    case frame_cutter::piece::overlong:
        logLine(QStringLiteral("%1: dropped an overlong frame (%2 bytes) starting %3")
                    .arg(endName).arg(piece.size).arg(printable(piece.bytes)));
        break;
    }
}

bool unit_session::handleFrame(const QByteArray &frame, QByteArray &answer)
{
    const QString shown = QStringLiteral("%1: %2").arg(endName, printable(frame));
    unit_frame parts;
    if (!readUnitFrame(frame, parts)) {
        logLine(shown + QStringLiteral(" ignored: not a unit frame"));
        return true;
    }
    if (parts.unit != unit.number()) {
        logLine(shown + QStringLiteral(" ignored: unit %1").arg(parts.unit));
        return true;
    }
    switch (unit.apply(QString::fromUtf8(parts.body))) {
    case sim_unit::outcome::applied:
        logLine(shown);
        return true;
    case sim_unit::outcome::rejected:
        logLine(shown + QStringLiteral(" ignored: unknown command"));
        return true;
    case sim_unit::outcome::out_of_range:
        logLine(shown + QStringLiteral(" ignored: value out of range"));
        return true;
    case sim_unit::outcome::queried:
        // Only the serial end can be silenced; a query over TCP is answered whatever this setting
        // says.
        if (kind == end_kind::serial && !unit.answersOnSerial()) {
            logLine(shown + QStringLiteral(" not answered: serial responses are off"));
            return true;
        }
        logLine(shown);
        answer += unit.replyLines();
        return true;
    case sim_unit::outcome::committed:
        // The unit restarts its network: what else came over TCP is lost.
        logLine(shown + QStringLiteral(" network settings committed"));
        unit.commitNetwork();
        // False makes handlePiece() empty the queue, which also ends the loop in answer(); the
        // serial end keeps its waiting frames.
        return kind == end_kind::serial;
    }
    return true;
}

} // namespace sim
