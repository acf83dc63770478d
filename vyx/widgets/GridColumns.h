#pragma once

#include <QString>
#include <QVector>

namespace vyx {

// What a grid column shows: a field of the query, a value the window calculates per row,
// or a value looked up elsewhere. Only query fields are filtered in SQL and sorted.
enum class RodzajPola { Dane, Wyliczone, Slownikowe };

// One column of a grid with a filter panel or a sorting frame: the field (a plain column
// name of the query's result, fixed by the window), its title and width, its kind, whether
// it holds date-times (its filter edit is read-only), and the origin the frame sorts by
// (the alias-qualified column of the query, such as "c.DT"; empty: the field itself).
struct KolumnaSiatki {
    QString pole;
    QString tytul;
    int szerokosc = 64;
    RodzajPola rodzaj = RodzajPola::Dane;
    bool dataCzas = false;
    QString pochodzenie;

    bool zZapytania() const { return rodzaj == RodzajPola::Dane; }
    QString pochodzenieSortowania() const { return pochodzenie.isEmpty() ? pole : pochodzenie; }
};
using KolumnySiatki = QVector<KolumnaSiatki>;

}  // namespace vyx
