/*
 * Walks the system's network interfaces and returns the first one that does not carry the loopback
 * flag.
 */
#include "sim/private_network.h"

#include <QNetworkInterface>

namespace sim {

QString interfaceBeyondLoopback()
{
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        if (!interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            return interface.name();
    }
    return QString();
}

} // namespace sim
