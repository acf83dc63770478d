/*
 * Resets an event record by overwriting it with a default one, carrying two fields over.
 */
#include "vyx/core/store/ProcessRecords.h"

void WyczyscRekordZdarzenia(TwartZadaneHls& record)
{
    TwartZadaneHls cleared;
    cleared.czasZmianyZadanych = record.czasZmianyZadanych;
    cleared.k2k5BezZamiany = record.k2k5BezZamiany;
    record = cleared;
}
