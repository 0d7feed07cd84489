#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>

namespace sim {

struct sim_options
{
    int unit = 1;
    QHostAddress address{QHostAddress::LocalHost};
    quint16 port = 23;
    bool serial = false;
    bool sddp = false;
    bool announce = false;
};

// Reads the command line (arguments[0] is the program). On a mistake returns
// false with the message in error; --help and --version print and exit.
bool readOptions(const QStringList &arguments, sim_options &options, QString &error);

} // namespace sim
