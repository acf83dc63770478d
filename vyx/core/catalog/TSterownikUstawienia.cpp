/*
 * Converts controller settings between their column form and the record's, and supplies the
 * defaults for a new controller.
 */
#include "vyx/core/catalog/TSterownikUstawienia.h"

#include <cmath>
#include <limits>

#include "vyx/core/catalog/DeviceProfile.h"

namespace vyx {

double ProgZKolumny(qint32 kolumna)
{
    return kolumna / 10.0;
}

qint32 ProgDoKolumny(double prog)
{
    const double kolumna = std::nearbyint(prog * 10.0);
    // The negated comparison also catches NaN, which gives the minimum. Both limits are tested
    // before the cast, since converting an out-of-range double is undefined.
    if (!(kolumna > double(std::numeric_limits<qint32>::min())))
        return std::numeric_limits<qint32>::min();
    if (!(kolumna < double(std::numeric_limits<qint32>::max())))
        return std::numeric_limits<qint32>::max();
    return qint32(kolumna);
}

qint32 IkonaPrzekaznika(int n, qint32 kolumna)
{
    return kolumna == 0 ? n : kolumna;
}

std::array<QString, TSterownikUstawienia::kLiczbaKanalow> DomyslneNazwyKanalow(const QString& typ)
{
    return deviceProfile(typ).channelNames.whenEmpty;
}

TSterownikUstawienia NowySterownik()
{
    TSterownikUstawienia r;
    r.KANAL_NAZWA = DomyslneNazwyKanalow(QString());
    r.AUTO_SYNCHR_TIME = true;
    return r;
}

}  // namespace vyx
