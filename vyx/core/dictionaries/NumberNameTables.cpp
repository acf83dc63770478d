/*
 * Gives four number-and-name tables one set of operations, with the table and its key column
 * passed in as a description. Those names are joined into the statement text because SQL cannot
 * bind them, while numbers and names are bound as values. Callers therefore get the description
 * from tabelaNrNazwa, which knows a fixed list, and pass it to the other functions.
 */
#include "vyx/core/dictionaries/NumberNameTables.h"

#include <array>

#include "vyx/core/dictionaries/DictionaryStatements.h"

namespace vyx {

namespace {

const std::array<TabelaNrNazwa, 4>& tabele()
{
    static const std::array<TabelaNrNazwa, 4> t{{
        {QStringLiteral("GRUPY_OPER"), QStringLiteral("ID_GRUPY")},
        {QStringLiteral("GRUPY_PROGRAMOW"), QStringLiteral("ID_GRUPY")},
        {QStringLiteral("IDENT_NAGLOWKI"), QStringLiteral("ID_NAGLOWEK")},
        {QStringLiteral("GRUPY_IDENTYFIKATOROW"), QStringLiteral("ID_GRUPY")},
    }};
    return t;
}

}  // namespace

// Case and outer spaces are ignored, but table and key must match the same entry: "grupy_oper"
// with "ID_NAGLOWEK" finds nothing. The listed spelling is returned, not the caller's text.
std::optional<TabelaNrNazwa> tabelaNrNazwa(const QString& tabela, const QString& klucz)
{
    for (const TabelaNrNazwa& t : tabele()) {
        if (t.tabela.compare(tabela.trimmed(), Qt::CaseInsensitive) == 0
            && t.klucz.compare(klucz.trimmed(), Qt::CaseInsensitive) == 0)
            return t;
    }
    return std::nullopt;
}

int nastepnyNumer(Tdm1& dm, const TabelaNrNazwa& t)
{
    return nastepnyNumerSlownika(
        dm, QStringLiteral("select max(") + t.klucz + QStringLiteral(") as maks from ") + t.tabela);
}

// A missing row and an empty stored name both come back as an empty string.
QString czytajNazwe(Tdm1& dm, const TabelaNrNazwa& t, int klucz)
{
    return pierwszaWartosc(dm,
                           QStringLiteral("select NAZWA from ") + t.tabela + QStringLiteral(" where ") + t.klucz
                               + QStringLiteral(" = :ID_GRUPY"),
                           {klucz})
        .toString();
}

// A key above 0 updates that row and ignores `numer`; an unchanged name then returns true without
// touching the database. Any other key inserts under `numer`, whatever `zmieniony` says.
bool ZapiszNrNazwa(Tdm1& dm, const TabelaNrNazwa& t, int klucz, int numer, const QString& nazwa, bool zmieniony)
{
    if (klucz > 0) {
        if (!zmieniony)
            return true;
        return wykonajPolecenia(dm,
                                {{QStringLiteral("update ") + t.tabela + QStringLiteral(" set NAZWA=:NAZWA  where ")
                                      + t.klucz + QStringLiteral(" = :ID_GRUPY"),
                                  {nazwa, klucz}}});
    }
    return wykonajPolecenia(dm,
                            {{QStringLiteral("insert into ") + t.tabela + QStringLiteral(" (") + t.klucz
                                  + QStringLiteral(",NAZWA) values (:ID_GRUPY,:NAZWA)"),
                              {numer, nazwa}}});
}

}  // namespace vyx
