#pragma once

#include <QByteArray>
#include <QString>

namespace sim {

// One line on stderr, flushed at once.
void logLine(const QString &line);
// Received bytes as readable text: UTF-8, control characters as \xNN.
QString printable(const QByteArray &bytes);

} // namespace sim
