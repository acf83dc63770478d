/*
 * Decodes the current-values replies of three controller layouts into one common record. Each
 * decoder clears the record before it checks the length, so a short reply gives false and leaves
 * no old values behind. Two of them share a routine for their common fields and then add those
 * that differ in place or scale; the third has its own layout and shares just the clock.
 */
#include "common/bus/TOdczyty.h"

#include "common/bus/ByteToolkit.h"

namespace bus {

namespace {

double dziesiate(const QByteArray& b, int i)
{
    // Signed tenths, high byte first: bytes 0xFF 0x9C are -100 and give -10.0.
    return getI16Be(b, i) / 10.0;
}

// The controller's clock: year (from 2000), month, day, hour, minute, second from byte i on.
void zegar(const QByteArray& b, int i, TOdczyty& o)
{
    o.rok = getU8(b, i) + 2000;
    o.miesiac = getU8(b, i + 1);
    o.dzien = getU8(b, i + 2);
    o.godzina = getU8(b, i + 3);
    o.minuta = getU8(b, i + 4);
    o.sekunda = getU8(b, i + 5);
}

// The part of the layout the HLS family and the "vrl-500" share.
void wspolneHLS(const QByteArray& b, TOdczyty& o, const HlsReadingOptions& opcje = {})
{
    zegar(b, 5, o);
    o.TempKom = dziesiate(b, 11);
    o.wilgoc = getU8(b, 15);
    o.jednTemp = getU8(b, 16);
    o.AdresOstRej = getU16Be(b, 17);
    const int stronaOdczytu = getU16Be(b, 19);
    // Without the option 0xFFFF is kept as 65535.
    o.AdresPoprzRej = stronaOdczytu == 0xFFFF && opcje.readPageFfffAs4095 ? 4095 : stronaOdczytu;
    o.czestotliwosc = getU8(b, 21);
    o.stan2 = getU8(b, 23);
    o.alarm = getU8(b, 24);
    o.nr_prog = getU8(b, 25);
    o.nr_cykl = getU8(b, 26);
    o.nr_krok = getU8(b, 27);
    o.ZadGodzinaCyklu = getU8(b, 28);
    o.ZadMinutaCyklu = getU8(b, 29);
    o.ZadTempKom = dziesiate(b, 30);
    o.GodzinaCyklu = getU8(b, 36);
    o.SekundaCyklu = getU8(b, 38);
    // Byte 39 lands in element 3 and byte 42 in element 0.
    for (int i = 0; i < 4; ++i)
        o.przekazniki[static_cast<size_t>(3 - i)] = getU8(b, 39 + i);
    o.K6 = dziesiate(b, 49);
    o.K7 = dziesiate(b, 51);
    o.K8 = dziesiate(b, 53);
    o.K9 = dziesiate(b, 55);
    o.K10 = dziesiate(b, 57);
    // Nothing is read for these two channels, so they get the no-channel mark rather than a 0 that
    // would look like a reading.
    o.K11 = TOdczyty::kBrakKanalu;
    o.K12 = TOdczyty::kBrakKanalu;
    o.oper = getU8(b, 60);
    // The panel-answer flag sits three bytes before the end of the reply as received.
    o.JestOdpowiedzPanela = getU8(b, static_cast<int>(b.size()) - 3) == 1;
}

}  // namespace

bool DekodujBiezaceHLS2000(const QByteArray& b, TOdczyty& o, const HlsReadingOptions& opcje)
{
    o = TOdczyty{};
    if (b.size() < kDlugoscBiezacychHLS)
        return false;
    wspolneHLS(b, o, opcje);
    o.TempBat = dziesiate(b, 13);
    // Byte 22 holds a state in its low six bits and a flag in bit 6: 0x45 gives stan1 5 and
    // JestQvex1000 1.
    o.stan1 = getU8(b, 22) & 0x3F;
    o.JestQvex1000 = (getU8(b, 22) & 0x40) ? 1 : 0;
    o.ZadTempBat = dziesiate(b, 32);
    o.zadWilg = getU8(b, 34);
    o.zadDelta = getU8(b, 35);
    // With the option on, 75 becomes 15; otherwise the byte is taken as sent.
    o.MinutaCyklu = opcje.cycleMinuteModulo60 ? getU8(b, 37) % 60 : getU8(b, 37);
    o.TempPlyty = dziesiate(b, 43);
    o.TempKomMokry = dziesiate(b, 45);
    o.TempDymu = dziesiate(b, 47);
    // The shared routine keeps whether this byte is 1; here its full value is kept too.
    o.StanOdpowiedziPanela = getU8(b, static_cast<int>(b.size()) - 3);
    return true;
}

bool DekodujBiezaceVRL500(const QByteArray& b, TOdczyty& o)
{
    o = TOdczyty{};
    if (b.size() < kDlugoscBiezacychHLS)
        return false;
    wspolneHLS(b, o);
    // No division by ten here: a raw 72 stays 72, where the HLS decoder would give 7.2.
    o.TempBat = getI16Be(b, 13);
    o.stan1 = getU8(b, 22);
    o.ZadTempBat = getI16Be(b, 32);
    // Delta and humidity stand in the opposite order to the HLS reply.
    o.zadDelta = getU8(b, 34);
    o.zadWilg = getU8(b, 35);
    o.MinutaCyklu = getU8(b, 37);
    o.TempPlyty = getU8(b, 43);
    o.TempKomMokry = getU8(b, 44);
    o.TempDymu = getU8(b, 47);
    return true;
}

bool DekodujBiezaceTKR023(const QByteArray& b, TOdczyty& o)
{
    o = TOdczyty{};
    if (b.size() < kDlugoscBiezacychTKR023)
        return false;
    const int komora = getI16Be(b, 5);
    // The mark for a missing temperature is compared as the raw number, before scaling.
    o.TempKom = komora == -3000 ? TOdczyty::kBrakTemperatury : komora / 10.0;
    const int baton = getI16Be(b, 7);
    o.TempBat = baton < 0 ? TOdczyty::kBrakKanalu : baton;
    zegar(b, 9, o);
    o.nr_prog = getU8(b, 15);
    o.nr_cykl = getU8(b, 16);
    o.nr_krok = getU8(b, 17);
    // The value 8 becomes state 10 and any other value 0.
    o.stan1 = getU8(b, 19) == 8 ? 10 : 0;
    o.ZadGodzinaCyklu = getU8(b, 20);
    o.ZadMinutaCyklu = getU8(b, 21);
    o.MinutaCyklu = getU8(b, 32);
    o.GodzinaCyklu = getU8(b, 33);
    // Step 0 takes its set values from bytes 35 to 37, later steps from the same trio five bytes
    // on, 40 to 42.
    const bool pierwszyKrok = o.nr_krok == 0;
    o.ZadTempKom = getU8(b, pierwszyKrok ? 36 : 41);
    o.ZadTempBat = getU8(b, pierwszyKrok ? 35 : 40);
    o.zadWilg = getU8(b, pierwszyKrok ? 37 : 42);
    // The humidity is a copy of the set value, not a separate reading.
    o.wilgoc = o.zadWilg;
    // Bytes are stored in rising order here, the reverse of the shared HLS routine.
    for (int i = 0; i < 4; ++i)
        o.przekazniki[static_cast<size_t>(i)] = getU8(b, 44 + i);
    o.alarm = 0;
    return true;
}

}  // namespace bus
