#include "vyx/acquisition/ActiveControllerList.h"

#include "vyx/core/db/Query.h"

namespace vyx {

void ListaSterownikowAktywnych::przejdzDo(int idLoggera)
{
    while (!koniec() && idBiezacego() != idLoggera)
        nastepny();
}

void ListaSterownikowAktywnych::otworzPonownieNa(int idLoggera)
{
    zamknij();
    otworz();
    przejdzDo(idLoggera);
}

QString sqlListySterownikowAktywnych()
{
    return QStringLiteral("Select *\nFrom LOGGERS\nwhere ACTIVE_STATUS>0\norder by CAPTION_LOGGER");
}

ListaSterownikowZapytanie::ListaSterownikowZapytanie(db::Query& zapytanie) : m_zapytanie(zapytanie)
{
    m_zapytanie.setSql(sqlListySterownikowAktywnych());
}

void ListaSterownikowZapytanie::otworz() { m_zapytanie.open(); }
void ListaSterownikowZapytanie::zamknij() { m_zapytanie.close(); }
bool ListaSterownikowZapytanie::otwarta() const { return m_zapytanie.isOpen(); }
bool ListaSterownikowZapytanie::pusta() const { return m_zapytanie.isEmpty(); }
bool ListaSterownikowZapytanie::koniec() const { return m_zapytanie.eof(); }
void ListaSterownikowZapytanie::nastepny() { m_zapytanie.next(); }

bool ListaSterownikowZapytanie::naPierwszym() const
{
    return m_zapytanie.isOpen() && !m_zapytanie.isEmpty() && m_zapytanie.recNo() == 0;
}

QVariant ListaSterownikowZapytanie::pole(const QString& nazwa) const
{
    if (!m_zapytanie.isOpen() || m_zapytanie.isEmpty())
        return {};
    // Past the end the last row stays the current one.
    const int wiersz = m_zapytanie.eof() ? m_zapytanie.recordCount() - 1 : m_zapytanie.recNo();
    return m_zapytanie.model().value(wiersz, nazwa);
}

}  // namespace vyx
