/*
 * Keeps one date range for the whole process behind a mutex, beside the minute cut and the order
 * check that the range picker uses.
 */
#include "vyx/ui/grids/DateRangeChoice.h"

#include <QMutex>

namespace vyx {

namespace {

QMutex& blokada()
{
    static QMutex m;
    return m;
}

ZakresDat& ostatni()
{
    static ZakresDat z;
    return z;
}

}  // namespace

QDateTime DoPelnejMinuty(const QDateTime& czas)
{
    if (!czas.isValid())
        return czas;
    const QTime t = czas.time();
    // Cuts and does not round: 10:59:59 gives 10:59.
    return QDateTime(czas.date(), QTime(t.hour(), t.minute()), czas.timeSpec());
}

bool ZakresDatPoprawny(const ZakresDat& zakres)
{
    // An end equal to the start passes.
    return zakres.start.isValid() && zakres.koniec.isValid() && zakres.koniec >= zakres.start;
}

ZakresDat OstatniZakresDat()
{
    QMutexLocker l(&blokada());
    // The copy is made before the lock is released.
    return ostatni();
}

void ZapamietajZakresDat(const ZakresDat& zakres)
{
    QMutexLocker l(&blokada());
    ostatni() = zakres;
}

}  // namespace vyx
