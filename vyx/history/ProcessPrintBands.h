#pragma once

#include <QList>
#include <QStringList>

#include "common/report/Report.h"
#include "vyx/history/ProcessPrintData.h"

namespace vyx {

// The bands the table and the chart printouts share.

inline constexpr double kWysokoscKomorkiId = 17;

// A rich-text band of a stored text (HEADER, FOOTER, FOOTER_CHART); none when it is empty.
QList<report::Pasmo> pasmoTekstu(const QByteArray& tresc);

// The process lines (upper-case captions beside the values) from y on in the band; the
// product line only when there is a product, the operator line when asked for; the values
// in one column a gap clear of the widest caption. The y below.
double linieProcesu(report::Pasmo& pasmo, double y, const DaneWydrukuProcesu& d, bool operatorWidoczny);

// The identifier headings at y: the printed columns of equal width from left 1, each
// heading broken between words over up to two lines. The height they take.
double naglowkiId(report::Pasmo& pasmo, double y, const QStringList& naglowki, double szerokosc);

// The identifier grid of the printed columns (row k, column n: part k of identifier n); its
// height is the cell height times the last filled row (at least 1) plus 2.
report::Pasmo siatkaId(const DaneWydrukuProcesu& d, const QList<int>& kolumny, double szerokosc);

// "Идентификация" and one line "kind   :   name" per identifier, then a line of one space.
report::Pasmo blokIdentyfikacji(const DaneWydrukuProcesu& d, double szerokosc);

// "Заметка" and the remarks; none when the remarks have no line.
QList<report::Pasmo> podsumowanieUwag(const QByteArray& uwagi);

// The page footer: the footer line at the left, "Страница" n "/ " m at the right (none when
// `stron` is 0: the chart printout has no page number).
report::Pasmo stopkaStrony(const QString& tekst, double szerokosc, int strona, int stron);

}  // namespace vyx
