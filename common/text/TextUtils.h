#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace text {

// Each byte as two lower-case hex digits and a blank: "01 0a ff ". Empty in, empty out.
QString TekstHex(const QByteArray& bytes);
// n bytes from hex pairs three characters apart (positions 0-1, 3-4, 6-7, ...;
// the separator may be any character). Stops at the first pair that is not
// two hex digits or at the end of the text: the caller may get fewer bytes.
QByteArray TekstHexNaBajty(const QString& text, int n);
// The low n bits of value as "0"/"1", most significant first; n <= 0 gives "".
QString TekstBinarny(quint32 value, int n);
// The text without its trailing '0' characters ("12.500" -> "12.5", "0" -> "").
QString UsunKoncoweZera(const QString& text);
// True when 1 <= first <= last <= length and every character first..last
// (1-based) equals ch.
bool CiagZnakow(const QString& text, QChar ch, int first, int last);
// The path with one separator ('/') added, unless it already ends with '/' or
// '\'. An empty path stays empty (never turned into the root folder).
QString AddSlash(const QString& path);
inline QString DodajBackslash(const QString& path)
{
    return AddSlash(path);
}
// Index of the first entry equal to text (case-sensitive); the list's size when none.
int IndeksNaLiscie(const QStringList& list, const QString& text);

// The range check of typed numbers: 0 within [minimum, maximum] (inclusive),
// 1 not a number (decimal point, optional sign and exponent, nothing else;
// blanks around it are allowed; infinities and NaN are not numbers),
// 2 below the minimum or above the maximum.
int SprawdzZakres(const QString& text, double minimum, double maximum);
// Set bits among bits 0..7.
int LiczBity(int value);
// Fill of a circular buffer with indexes first..last (the registration buffer
// passes 0 and 3071). With plusOne the read index is advanced by one first; a
// read index beyond last becomes 0. Returns the distance from read to write,
// or with asPercent (distance + 1) * 100 / (last - first), truncated, at most
// 100. A buffer of no size (last <= first) gives 0 rather than a division by zero.
int ProcentZapelnienia(int first, int last, int readIndex, int writeIndex, bool plusOne, bool asPercent);

}  // namespace text
