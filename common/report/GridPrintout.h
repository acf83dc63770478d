#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace report {

struct Raport;

// A grid as printed: a title over the visible columns (titles and relative widths) and
// the rows' cell texts.
struct SiatkaDoDruku {
    QString tytul;
    QStringList kolumny;
    QList<int> szerokosci;  // relative widths, one per column (missing: equal)
    QList<QStringList> wiersze;
};

// The grid as a report on bands of the given width (report pixels): the title band on the
// first page, the column titles on every page, one band per row, "n / m" at the foot.
Raport raportSiatki(const SiatkaDoDruku& siatka, double szerokoscPasma);

// Prints the grid on the device (a QPrinter for the preview, a QPdfWriter in tests): the
// title in Arial on the first page, the column titles on every page, the rows, and
// "n / m" at the foot of each page. False when painting could not start.
bool DrukujSiatke(QPagedPaintDevice& urzadzenie, const SiatkaDoDruku& siatka);

}  // namespace report
