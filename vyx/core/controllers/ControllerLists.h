#pragma once

#include <QHash>
#include <QStringList>

#include "vyx/core/catalog/ControllerListColumns.h"

class Tdm1;

namespace db {
class Query;
}

namespace vyx {

// The controller pick-lists of the windows. Each reopens the given LOGGERS query (for
// example the module's IBQuerySterownikiAll, ordered by CAPTION_LOGGER) and walks it from
// its first row: a row whose DEVICETYPE differs from a non-empty filter (exact,
// case-sensitive) is skipped. The lists are appended to, not cleared; the order is the
// query's; the query is left open. Database errors reach the caller.
void ListaNazwSterownikow(QStringList& nazwy, db::Query& zapytanie, const QString& filtrTypu);
// The same over several types at once: the rows of any of `typy` (none: every row), in the
// query's one order rather than type by type.
void ListaNazwSterownikowTypow(QStringList& nazwy, db::Query& zapytanie, const QStringList& typy);
void ListaSterownikow(QStringList& klucze, QStringList& nazwy, db::Query& zapytanie, const QString& filtrTypu);
// Every controller by CAPTION_LOGGER, read with a LOGGERS query of its own in the main
// module's read transaction (the module's shared lists are left alone).
void ListaWszystkichSterownikow(Tdm1& dm, QStringList& klucze, QStringList& nazwy);
// Every controller's CAPTION_LOGGER by its key, read the same way.
QHash<qint32, QString> PodpisySterownikow(Tdm1& dm);

// The statement of the active controllers (ACTIVE_STATUS above 0) in name order.
QStringList ZapytanieAktywnychSterownikow();

// The calculated columns of the current row of a LOGGERS query (DEVICETYPE, DEVICECODE,
// BAUDRATE, COM, ADDRESS485, LAN_ACTIVE); of row `wiersz` with the second form.
KolumnyWyliczoneSterownika IBQuerySterownikiAllCalcFields(const db::Query& zapytanie);
KolumnyWyliczoneSterownika IBQuerySterownikiAllCalcFields(const db::Query& zapytanie, int wiersz);

}  // namespace vyx
