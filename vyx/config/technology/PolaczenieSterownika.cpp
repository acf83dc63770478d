/*
 * Takes a controller's connection out of its settings record and compares two connections.
 */
#include "vyx/config/technology/PolaczenieSterownika.h"

namespace vyx {

PolaczenieSterownika PolaczenieSterownika::zRekordu(const TSterownikUstawienia& r)
{
    PolaczenieSterownika p;
    p.lan = r.LAN_ACTIVE > 0;
    p.port = r.COM;
    p.adres = r.ADDRESS485;
    p.lanIp = r.LAN_IP.trimmed();
    p.numerSeryjny = r.NUMER_SERYJNY;
    p.typ = r.DEVICETYPE;
    return p;
}

bool PolaczenieSterownika::operator==(const PolaczenieSterownika& o) const
{
    if (lan != o.lan || typ != o.typ)
        return false;
    // Two LAN connections with different COM ports are equal; the address is compared as text,
    // hence the trimming in zRekordu.
    return lan ? lanIp == o.lanIp && numerSeryjny == o.numerSeryjny : port == o.port && adres == o.adres;
}

}  // namespace vyx
