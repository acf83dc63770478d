#pragma once

#include <functional>

#include <QList>
#include <QPair>
#include <QString>

class Tdm1;

namespace vyx {

// One column of the process list grid: the field it shows, its title, its width in pixels
// (negative: hidden) and whether it is shown. The design widths give way to the width of what
// the column shows; a stored layout's width is the user's and holds.
struct KolumnaListy {
    QString pole;
    QString tytul;  // the source text; the window translates the design titles
    int szerokosc = 64;
    bool widoczna = true;
    bool szerokoscZapisana = false;
};

// The design columns of the grid, in order (16).
QList<KolumnaListy> domyslneKolumnyListy();
// The fields whose titles are fixed: their design titles replace stored ones.
bool tytulStaly(const QString& pole);
QString tytulProjektowy(const QString& pole);  // empty for a field without a design column

// Applies stored layout rows ("PROCESS_LIST_INDEX_" + F, position text) in their order:
// column (position - 1) gets field F, the stored title and width (hidden when the width is
// negative or not a number). A position that is not a number or lies outside the grid is
// skipped. `czytaj` reads a settings row.
void zastosujUkladKolumn(QList<KolumnaListy>& kolumny, const QList<QPair<QString, QString>>& pozycje,
                         const std::function<QString(const QString&)>& czytaj);

// WczytajUkladKolumn: the stored layout of MY_STRINGS applied to the columns.
void WczytajUkladKolumn(Tdm1& dm, QList<KolumnaListy>& kolumny);
// The save of the layout dialog: the four rows of each column, by its place in `kolumny`
// (the grid's present order). False when a row could not be stored.
bool ZapiszUkladKolumn(Tdm1& dm, const QList<KolumnaListy>& kolumny);

}  // namespace vyx
