#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "common/text/Charsets.h"

namespace vyx {

// Fields of the terminals' and TKS controllers' replies.

// Six bytes at `off`: year - 2000, month, day, hour, minute, second; 2000-01-01 00:00
// when they form no valid date and time.
QDateTime DataZBajtow(const QByteArray& b, int off);

// A sign-and-magnitude value in tenths: (high & 0x7F) * 256 + low, negative when bit 7
// of the high byte is set, divided by 10.
float WartoscZeZnakiem(quint8 niski, quint8 wysoki);

// Two decimal digits per byte (high nibble, then low nibble, each written in decimal);
// empty when the first byte is 0xFF.
QString BajtyNaCyfry(const QByteArray& b, int off, int ile);

// Packs a digit text two digits a byte (an odd last digit gets a low nibble of 0); a
// pair that is not made of two digits gives the byte 0.
QByteArray CyfryNaBajty(const QString& cyfry);

// The bytes above 31 as the letters of the 8-bit page `strona`, the others left out.
QString BajtyNaTekst(const QByteArray& b, int off, int ile, text::CodePage strona);

// A field of a 16-bit word stored high byte first at `off`: the word shifted left by
// `pomin` (kept to 16 bits), then right by 16 - `ileBitow`.
quint16 PoleBitowe(const QByteArray& b, int off, int pomin, int ileBitow);

// Reads the identifier list at `pozycja` of `obszar`: its count at pozycja + 2, then that
// many identifiers of 8 packed-decimal bytes, each appended to `cel` as its 16 digits
// (`cel` keeps at most 128 characters); `pozycja` moves on by count * 8 + 1. An
// identifier that does not lie wholly inside the area is not taken.
void CzytajListeIdentyfikatorow(QString& cel, int& pozycja, const QByteArray& obszar);

}  // namespace vyx
