// The simulated unit reading a client's bytes: frames cut, bodies read and
// applied, queries answered. Its log goes to stderr; run with -close_fd_mask=2.
#include <QRegularExpression>
#include <cstdlib>

#include "sim/sim_unit.h"
#include "sim/unit_session.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    sim::sim_unit unit(1);
    sim::unit_session session(unit, QStringLiteral("fuzz"), sim::unit_session::end_kind::network);
    session.receive(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    QByteArray answers;
    while (session.waiting())
        answers += session.answer(0);
    // Whatever was set before, every name the unit reports holds at most 16
    // characters and no character that would break its reply line.
    const QRegularExpression name(QStringLiteral("N\"(.*)\"\r\n"));
    for (auto it = name.globalMatch(QString::fromUtf8(answers)); it.hasNext();) {
        const QString text = it.next().captured(1);
        if (text.toUcs4().size() > 16 || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n')))
            std::abort();
    }
    return 0;
}
