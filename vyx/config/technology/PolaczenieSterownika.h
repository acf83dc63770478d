#pragma once

#include <QString>

#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx {

// The connection the settings window reaches a controller on: the link (the RS-485 port and
// address, or the LAN address and serial number) and the device type. Two connections are
// the same when they reach the same controller: the fields of the other link and the baud
// rate do not count.
struct PolaczenieSterownika {
    bool lan = false;
    int port = 0;  // COM number
    int adres = 0;
    QString lanIp;
    qint32 numerSeryjny = 0;
    QString typ;

    static PolaczenieSterownika zRekordu(const TSterownikUstawienia& r);
    bool operator==(const PolaczenieSterownika& o) const;
};

}  // namespace vyx
