/*
 * Decodes the readings reply by fixed byte offsets into a `TOdczyty`. Two-byte values are
 * big-endian, and temperatures are signed tenths of a degree.
 */
#include "setup/link/bus/SetupReadings.h"

#include "setup/link/bus/SetupFrames.h"

namespace setuplink {

namespace {
// Without the unsigned cast, a byte such as 0xFF could come out as -1 where `char` is signed.
int byteAt(const QByteArray& r, int i)
{
    return quint8(r.at(i));
}
int unsigned16(const QByteArray& r, int i)
{
    return (byteAt(r, i) << 8) | byteAt(r, i + 1);
}
// The 16-bit cast restores the sign: 0xFF9C reads as 65436, becomes -100 and gives -10.0.
double tenths(const QByteArray& r, int i)
{
    return double(std::int16_t(std::uint16_t(unsigned16(r, i)))) / 10.0;
}
}  // namespace

TOdczyty decodeReadings(const QByteArray& r)
{
    TOdczyty o;
    // A short reply gives all defaults, which the caller cannot tell from real zeros.
    if (r.size() < kReadingsReplyLength)
        return o;
    o.rok = byteAt(r, 5) + 2000;
    o.miesiac = byteAt(r, 6);
    o.dzien = byteAt(r, 7);
    o.godzina = byteAt(r, 8);
    o.minuta = byteAt(r, 9);
    o.sekunda = byteAt(r, 10);
    o.SekundaCyklu = byteAt(r, 38);
    o.zadWilg = byteAt(r, 34);
    o.nr_prog = byteAt(r, 25);
    o.nr_cykl = byteAt(r, 26);
    o.nr_krok = byteAt(r, 27);
    o.GodzinaCyklu = byteAt(r, 36);
    o.MinutaCyklu = byteAt(r, 37);
    o.wilgoc = byteAt(r, 15);
    o.ZadGodzinaCyklu = byteAt(r, 28);
    o.ZadMinutaCyklu = byteAt(r, 29);
    o.AdresOstRej = unsigned16(r, 17);
    o.AdresPoprzRej = unsigned16(r, 19);
    o.ZadTempKom = tenths(r, 30);
    o.ZadTempBat = tenths(r, 32);
    o.TempKom = tenths(r, 11);
    o.TempBat = tenths(r, 13);
    o.TempPlyty = tenths(r, 43);
    o.TempDymu = tenths(r, 47);
    o.TempKomMokry = tenths(r, 45);
    o.K6 = tenths(r, 49);
    o.K7 = tenths(r, 51);
    o.K8 = tenths(r, 53);
    o.K9 = tenths(r, 55);
    o.K10 = tenths(r, 57);
    // Not in the reply: both get a fixed value.
    o.K11 = -300.0;
    o.K12 = -300.0;
    o.jednTemp = byteAt(r, 16);
    o.czestotliwosc = byteAt(r, 21);
    // Keeps the low six bits, so 0xC5 becomes 0x05.
    o.stan1 = std::uint8_t(byteAt(r, 22) & 0x3F);
    o.stan2 = std::uint8_t(byteAt(r, 23));
    o.alarm = byteAt(r, 24);
    o.zadDelta = byteAt(r, 35);
    // Only the exact value 1 counts as ready.
    o.JestOdpowiedzPanela = byteAt(r, 61) == 1;
    // Stored in reverse: byte 42 goes to index 0, byte 39 to index 3.
    o.przekazniki[3] = std::uint8_t(byteAt(r, 39));
    o.przekazniki[2] = std::uint8_t(byteAt(r, 40));
    o.przekazniki[1] = std::uint8_t(byteAt(r, 41));
    o.przekazniki[0] = std::uint8_t(byteAt(r, 42));
    o.oper = byteAt(r, 60);
    return o;
}

}  // namespace setuplink
