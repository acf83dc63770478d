/*
 * Builds a printable sheet by calling `rowTexts` once per row, in ascending order and before
 * returning; a `rowCount` of 0 leaves just the title, column titles and widths.
 */
#include "setup/editors/shared/SectionListing.h"

namespace setup {

report::SiatkaDoDruku listPrintout(const QString& title, const QStringList& columnTitles, int rowCount,
                                   const std::function<QStringList(int)>& rowTexts, const QList<int>& widths)
{
    report::SiatkaDoDruku sheet;
    sheet.tytul = title;
    sheet.kolumny = columnTitles;
    sheet.szerokosci = widths;
    for (int r = 0; r < rowCount; ++r)
        sheet.wiersze << rowTexts(r);
    return sheet;
}

}  // namespace setup
