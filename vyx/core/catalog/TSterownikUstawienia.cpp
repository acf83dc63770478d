#include "vyx/core/catalog/TSterownikUstawienia.h"

#include <cmath>
#include <limits>

#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

double ProgZKolumny(qint32 kolumna)
{
    return kolumna / 10.0;
}

qint32 ProgDoKolumny(double prog)
{
    const double kolumna = std::nearbyint(prog * 10.0);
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
    std::array<QString, TSterownikUstawienia::kLiczbaKanalow> n;
    if (typ == kTypeHlsmas) {
        n[0] = QStringLiteral("Температура");
        n[1] = QStringLiteral("ОБОРОТЫ");
        // channel 3 stays empty
        for (int k = 4; k <= 13; ++k)
            n[k - 1] = QStringLiteral("Channel %1").arg(k - 1);
        return n;
    }
    // The chamber, the core and the humidity first, on the Belora as on the others.
    n[0] = QStringLiteral("Температура в камере");
    n[1] = QStringLiteral("Температура батона");
    n[2] = QStringLiteral("Влажность");
    if (typ == kTypeBelora) {
        for (int k = 4; k <= 13; ++k)
            n[k - 1] = QStringLiteral("K %1").arg(k - 1);
    } else {
        // Latin "T" in the three smoke, plate and wet-bulb labels.
        n[3] = QStringLiteral("T. дыма");
        n[4] = QStringLiteral("T. плиты");
        n[5] = QStringLiteral("T. мокрый");
        for (int k = 7; k <= 13; ++k)
            n[k - 1] = QStringLiteral("Channel %1").arg(k - 1);
    }
    return n;
}

TSterownikUstawienia NowySterownik()
{
    TSterownikUstawienia r;
    r.KANAL_NAZWA = DomyslneNazwyKanalow(QString());
    r.AUTO_SYNCHR_TIME = true;
    return r;
}

}  // namespace vyx
