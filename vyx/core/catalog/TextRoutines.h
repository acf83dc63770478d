#pragma once

#include <QChar>
#include <QString>

namespace vyx {

// The Russian name of month 1..12 ("Январь" .. "Декабрь"); any other number gives
// "(" + number + ")". A count other than 0 cuts the result to its first that many
// characters.
QString MonthName(int numer, int liczbaZnakow = 0);

// The text before the first occurrence of the character; the whole text when it does
// not occur.
QString TekstPrzedZnakiem(const QString& tekst, QChar znak);
// The text after the first occurrence of the character; empty when it does not occur.
QString TekstPoZnaku(const QString& tekst, QChar znak);
// The text without the blanks and control characters (every character up to the blank)
// at both ends, as the controllers' texts padded with blanks or zero bytes are read.
QString trimBlanksAndControls(const QString& tekst);

// The baud code (WezKodBaudRate, common/bus/BaudRates.h) of the number in the text;
// `domyslny` for any other number and for a text that is not a number.
int WezIndeksBaudRate(const QString& tekst, int domyslny);

// The next log page to read from a ring of pages 0..ostatniaStrona: the write page when
// the read page has reached it; while the write page is ahead, the read page plus the
// step but not beyond the write page; once the ring has wrapped (write page behind), the
// read page plus the step, or 0 when that passes the last page.
int NastepnaStronaOdczytu(int ostatniaStrona, int krok, int stronaZapisu, int stronaOdczytu);

}  // namespace vyx
