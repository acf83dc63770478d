/*
 * Steps through the rows of one SQL query as the list of controllers to poll. The two cursor moves
 * at the top are built only on the abstract list's own steps, while the query-backed class
 * forwards its steps to a db::Query it does not own. Fields can be read only while the query is
 * open and has rows; otherwise idBiezacego gives 0.
 */
#include "vyx/acquisition/ActiveControllerList.h"

#include "vyx/core/db/Query.h"

namespace vyx {

void ActiveControllerList::przejdzDo(int idLoggera)
{
    // Looks forward only: a row before the current one is not found, and a miss leaves the list
    // past its last row.
    while (!koniec() && idBiezacego() != idLoggera)
        nastepny();
}

void ActiveControllerList::otworzPonownieNa(int idLoggera)
{
    zamknij();
    otworz();
    przejdzDo(idLoggera);
}

QString sqlListySterownikowAktywnych()
{
    return QStringLiteral("Select *\nFrom LOGGERS\nwhere ACTIVE_STATUS>0\norder by CAPTION_LOGGER");
}

ListaSterownikowZapytanie::ListaSterownikowZapytanie(db::Query& zapytanie)
    : zapytanie_(zapytanie)
{
    zapytanie_.setSql(sqlListySterownikowAktywnych());
}

void ListaSterownikowZapytanie::otworz()
{
    zapytanie_.open();
}
void ListaSterownikowZapytanie::zamknij()
{
    zapytanie_.close();
}
bool ListaSterownikowZapytanie::otwarta() const
{
    return zapytanie_.isOpen();
}
bool ListaSterownikowZapytanie::pusta() const
{
    return zapytanie_.isEmpty();
}
bool ListaSterownikowZapytanie::koniec() const
{
    return zapytanie_.eof();
}
void ListaSterownikowZapytanie::nastepny()
{
    zapytanie_.next();
}

bool ListaSterownikowZapytanie::naPierwszym() const
{
    return zapytanie_.isOpen() && !zapytanie_.isEmpty() && zapytanie_.recNo() == 0;
}

QVariant ListaSterownikowZapytanie::pole(const QString& nazwa) const
{
    // Example with 3 rows: past the end the row read is 3 - 1 = 2, the last one counted from 0.
    if (!zapytanie_.isOpen() || zapytanie_.isEmpty())
        return {};
    // Past the end the last row stays the current one.
    const int wiersz = zapytanie_.eof() ? zapytanie_.recordCount() - 1 : zapytanie_.recNo();
    return zapytanie_.model().value(wiersz, nazwa);
}

}  // namespace vyx
