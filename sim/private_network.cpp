#include "sim/private_network.h"

#include <QNetworkInterface>

namespace sim {

QString interfaceBeyondLoopback()
{
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) && !flags.testFlag(QNetworkInterface::IsLoopBack))
            return interface.name();
    }
    return QString();
}

} // namespace sim
