#pragma once

#include <optional>

#include <QString>

class Tdm1;

namespace vyx {

// A table made of a numeric key and a name, as the number-and-name editor edits it.
struct TabelaNrNazwa {
    QString tabela;
    QString klucz;
};

// The tables the editor serves, found by name (letter case ignored): GRUPY_OPER,
// GRUPY_PROGRAMOW and GRUPY_IDENTYFIKATOROW by ID_GRUPY, IDENT_NAGLOWKI by ID_NAGLOWEK.
// Any other pair is refused, so no outside text reaches a statement's text.
std::optional<TabelaNrNazwa> tabelaNrNazwa(const QString& tabela, const QString& klucz);

// One more than the table's greatest key; 1 for an empty table.
int nastepnyNumer(Tdm1& dm, const TabelaNrNazwa& t);
// NAZWA of the row of the key (empty when there is no such row).
QString czytajNazwe(Tdm1& dm, const TabelaNrNazwa& t, int klucz);
// ZapiszNrNazwa: an existing row (key above 0) gets the name only when something was
// modified (nothing runs otherwise); any other key inserts the number and the name.
// False when the database refuses the write (rolled back).
bool ZapiszNrNazwa(Tdm1& dm, const TabelaNrNazwa& t, int klucz, int numer, const QString& nazwa, bool zmieniony);

}  // namespace vyx
