#pragma once

#include "vyx/core/catalog/TSterownikUstawienia.h"

class TDataModule1;
namespace db {
class Statement;
}

namespace vyx {

// Controller routines of a process store (a worker thread's or a window's own
// connection).

// Reads the controller's settings with the SETUP values: clears the record, then the
// columns the worker threads use; no relay icons, no channel defaults. A missing row
// leaves the record cleared. Database errors reach the caller.
void CzytajUstawieniaSterownika(TDataModule1& magazyn, qint32 id, TSterownikUstawienia& r);

// Sets the controller's registration read pointer (READ_ADDRESSPREVREG) on the store's
// connection and commits. A failure is rolled back and written to the store's error
// report; false is returned.
bool ZapiszWskaznikRejestracji(TDataModule1& magazyn, qint32 wskaznik, qint32 id);
// The same inside the caller's transaction, which commits it with its other rows, through
// a statement the caller prepared in it from ZapisWskaznikaRejestracjiSql() (and keeps for
// the next pages); throws db::Error.
const QString& ZapisWskaznikaRejestracjiSql();
void ZapiszWskaznikRejestracji(db::Statement& zapis, qint32 wskaznik, qint32 id);

}  // namespace vyx
