#pragma once

#include "vyx/core/catalog/ControllerColumns.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace db {
class Query;
}

namespace vyx {

// The text of a LOGGERS reader: every column of the row of one controller.
QStringList TekstOdczytuSterownika();
// The text of a SETUP reader: the row of one controller.
QStringList TekstOdczytuSetup();

// Runs a LOGGERS reader (a query with the parameter ID_LOGGER) for the key and copies the
// columns of the range into the record; the record is not cleared here. False when the
// controller has no row. Database errors reach the caller.
bool CzytajWierszSterownika(db::Query& zapytanie, qint32 id, TSterownikUstawienia& r, ZakresKolumn zakres);

// Runs a SETUP reader (parameter ID) for the record's key and copies F00..F99 into
// SETUP; the values stay as they are when there is no row. Database errors reach the
// caller.
void CzytajWartosciSetup(db::Query& zapytanie, TSterownikUstawienia& r);

}  // namespace vyx
