#pragma once

#include <QByteArray>
#include <QString>

// The first line of a page file (a service read's or a terminal's dump): one page as
// values of two hexadecimal digits separated by single blanks, as the writer makes it
// (one blank after the last value and the line end are allowed). A line that is anything
// else (a blank too many, a NUL byte, a cut line, a page of another length) is refused:
// parsing what is left of it would store a page that the controller never wrote.
namespace vyx {

// The page of the file's first line, of exactly `bajty` bytes; false with `blad` saying
// why the file is refused (without the file's name).
bool CzytajStronePliku(const QString& sciezka, int bajty, QByteArray& strona, QString& blad);

// The same check on a line already read (its line end removed or not).
bool StronaZLinii(const QByteArray& linia, int bajty, QByteArray& strona, QString& blad);

}  // namespace vyx
