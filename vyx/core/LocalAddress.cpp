/*
 * Picks the address from the live network interfaces, in the order Qt lists them, and stops at the
 * first match.
 */
#include "vyx/core/LocalAddress.h"

#include <QNetworkInterface>

namespace vyx {

QString AdresIP()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& nic : interfaces) {
        const auto flags = nic.flags();
        // An interface that is down may still carry an address, so it is skipped before its
        // entries are read.
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : nic.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
                return address.toString();
        }
    }
    return QStringLiteral("127.0.0.1");
}

}  // namespace vyx
