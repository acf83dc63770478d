/*
 * Turns the raw replies of several controller types into TOdczyty or TDanePrek records by fixed
 * byte offsets. Each decoder first resets its output, then returns false if the reply is too
 * short, so a failed call leaves a default record and no byte past the end is read. The two
 * HLS-layout decoders share wspolneHLS and then fill in the fields whose position or scale
 * differs. Readings the device marks as missing become the record's own "brak" constants.
 */
#include "vyx/comm/BiezaceDekodery.h"

#include <QDate>
#include <QTime>

#include "common/text/DelphiTime.h"

namespace {

int u8(const QByteArray& b, int i) { return static_cast<std::uint8_t>(b[i]); }
// High byte first: 0x02 0xEE gives 750, which a field in tenths turns into 75.0.
int u16(const QByteArray& b, int i) { return u8(b, i) << 8 | u8(b, i + 1); }
int s16(const QByteArray& b, int i) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(u16(b, i))); }
std::int32_t s32(const QByteArray& b, int i)
{
    // The bytes are shifted as unsigned values, because a top byte of 0x80 or more would not fit a
    // signed int.
    return static_cast<std::int32_t>(std::uint32_t(u8(b, i)) << 24 | std::uint32_t(u8(b, i + 1)) << 16
                                     | std::uint32_t(u8(b, i + 2)) << 8 | std::uint32_t(u8(b, i + 3)));
}

// The part of the layout the HLS family and kTypeVrl500 share.
void wspolneHLS(const QByteArray& b, TOdczyty& o)
{
    // Offsets up to 60 are read here without a check, so the caller must have tested the length
    // first.
    o.rok = u8(b, 5) + 2000;
    o.miesiac = u8(b, 6);
    o.dzien = u8(b, 7);
    o.godzina = u8(b, 8);
    o.minuta = u8(b, 9);
    o.sekunda = u8(b, 10);
    o.TempKom = s16(b, 11) / 10.0;
    o.wilgoc = u8(b, 15);
    o.jednTemp = u8(b, 16);
    o.AdresOstRej = u16(b, 17);
    o.AdresPoprzRej = u16(b, 19) == 0xFFFF ? 4095 : u16(b, 19);
    o.czestotliwosc = u8(b, 21);
    o.stan2 = static_cast<std::uint8_t>(u8(b, 23));
    o.alarm = u8(b, 24);
    o.nr_prog = u8(b, 25);
    o.nr_cykl = u8(b, 26);
    o.nr_krok = u8(b, 27);
    o.ZadGodzinaCyklu = u8(b, 28);
    o.ZadMinutaCyklu = u8(b, 29);
    o.ZadTempKom = s16(b, 30) / 10.0;
    o.GodzinaCyklu = u8(b, 36);
    o.SekundaCyklu = u8(b, 38);
    // The four bytes are stored in reverse: byte 39 goes to index 3 and byte 42 to index 0.
    for (int i = 0; i < 4; ++i)
        o.przekazniki[static_cast<size_t>(3 - i)] = static_cast<std::uint8_t>(u8(b, 39 + i));
    o.K6 = s16(b, 49) / 10.0;
    o.K7 = s16(b, 51) / 10.0;
    o.K8 = s16(b, 53) / 10.0;
    o.K9 = s16(b, 55) / 10.0;
    o.K10 = s16(b, 57) / 10.0;
    o.K11 = TOdczyty::kBrakKanalu;
    o.K12 = TOdczyty::kBrakKanalu;
    o.oper = u8(b, 60);
    // The panel-answer flag sits three bytes before the end of the reply as received.
    o.JestOdpowiedzPanela = u8(b, static_cast<int>(b.size()) - 3) == 1;
}

}  // namespace

bool DekodujBiezaceHLS2000(const QByteArray& b, TOdczyty& o)
{
    o = TOdczyty{};
    if (b.size() < kDlugoscBiezacychHLS)
        return false;
    wspolneHLS(b, o);
    o.TempBat = s16(b, 13) / 10.0;
    // Byte 22 carries two things: the low six bits are the state and bit 0x40 the JestQvex1000
    // flag, so 0x45 gives state 5 and flag 1.
    o.stan1 = static_cast<std::uint8_t>(u8(b, 22) & 0x3F);
    o.JestQvex1000 = (u8(b, 22) & 0x40) ? 1 : 0;
    o.ZadTempBat = s16(b, 32) / 10.0;
    o.zadWilg = u8(b, 34);
    o.zadDelta = u8(b, 35);
    // Only the remainder within the hour is kept: 75 becomes 15.
    o.MinutaCyklu = u8(b, 37) % 60;
    o.TempPlyty = s16(b, 43) / 10.0;
    o.TempKomMokry = s16(b, 45) / 10.0;
    o.TempDymu = s16(b, 47) / 10.0;
    o.StanOdpowiedziPanela = static_cast<std::uint8_t>(u8(b, static_cast<int>(b.size()) - 3));
    return true;
}

bool DekodujBiezaceVRL500(const QByteArray& b, TOdczyty& o)
{
    o = TOdczyty{};
    if (b.size() < kDlugoscBiezacychHLS)
        return false;
    wspolneHLS(b, o);
    // Unlike in the HLS2000 reply, this value and ZadTempBat are whole units, not tenths.
    o.TempBat = s16(b, 13);
    o.stan1 = static_cast<std::uint8_t>(u8(b, 22));
    o.ZadTempBat = s16(b, 32);
    // Bytes 34 and 35 have the opposite order to the HLS2000 reply.
    o.zadDelta = u8(b, 34);
    o.zadWilg = u8(b, 35);
    o.MinutaCyklu = u8(b, 37);
    o.TempPlyty = u8(b, 43);
    o.TempKomMokry = u8(b, 44);
    o.TempDymu = u8(b, 47);
    return true;
}

bool DekodujBiezaceTKR023(const QByteArray& b, TOdczyty& o)
{
    o = TOdczyty{};
    if (b.size() < kDlugoscBiezacychTKR023)
        return false;
    const int komora = s16(b, 5);
    // A raw -3000 means no reading and must be caught before the scaling, or it would pass as
    // -300.0.
    o.TempKom = komora == -3000 ? TOdczyty::kBrakTemperatury : komora / 10.0;
    const int baton = s16(b, 7);
    // Any negative value counts as a missing channel here; the rest are whole units.
    o.TempBat = baton < 0 ? TOdczyty::kBrakKanalu : baton;
    o.rok = u8(b, 9) + 2000;
    o.miesiac = u8(b, 10);
    o.dzien = u8(b, 11);
    o.godzina = u8(b, 12);
    o.minuta = u8(b, 13);
    o.sekunda = u8(b, 14);
    o.nr_prog = u8(b, 15);
    o.nr_cykl = u8(b, 16);
    o.nr_krok = u8(b, 17);
    o.stan1 = u8(b, 19) == 8 ? 10 : 0;
    o.ZadGodzinaCyklu = u8(b, 20);
    o.ZadMinutaCyklu = u8(b, 21);
    o.MinutaCyklu = u8(b, 32);
    o.GodzinaCyklu = u8(b, 33);
    const bool pierwszyKrok = o.nr_krok == 0;
    // Step 0 takes its set values from bytes 35 to 37, later steps from bytes 40 to 42.
    o.ZadTempKom = u8(b, pierwszyKrok ? 36 : 41);
    o.ZadTempBat = u8(b, pierwszyKrok ? 35 : 40);
    o.zadWilg = u8(b, pierwszyKrok ? 37 : 42);
    // The humidity shown is the set value just read, not a measurement.
    o.wilgoc = o.zadWilg;
    for (int i = 0; i < 4; ++i)
        o.przekazniki[static_cast<size_t>(i)] = static_cast<std::uint8_t>(u8(b, 44 + i));
    o.alarm = 0;
    return true;
}

double CzasZPolUrzadzenia(int rok, int miesiac, int dzien, int godzina, int minuta, int sekunda)
{
    const QDate data(rok, miesiac, dzien);
    // An impossible date or time, such as month 13, gives 0.0 instead of a converted value.
    if (!data.isValid() || !QTime::isValid(godzina, minuta, sekunda))
        return 0.0;
    return text::toDelphiDate(data, QTime(godzina, minuta, sekunda));
}

bool DekodujBiezacePrek(TDanePrek& d, const QByteArray& b)
{
    d = TDanePrek{};
    // The last field, Licznik4, takes bytes 47 to 50, hence 51 bytes.
    if (b.size() < 51)
        return false;
    const auto wartosc = [&](int i) {
        const int v = s16(b, i);
        return v == -3000 ? TDanePrek::kBrakWartosci : v / 10.0;
    };
    d.StanBajt = static_cast<quint32>(u8(b, 5));
    d.Licznik1 = s32(b, 6);
    // The day (byte 11) comes before the month (byte 12) in this reply, so the two are swapped in
    // the call.
    d.CzasUrzadzenia = CzasZPolUrzadzenia(u8(b, 10) + 2000, u8(b, 12), u8(b, 11), u8(b, 13), u8(b, 14), u8(b, 15));
    d.Program = b.mid(18, 3);
    d.Wartosc1 = wartosc(21);
    d.Wartosc2 = wartosc(23);
    d.Wartosc3 = wartosc(25);
    // This word alone comes low byte first: 0x01 0x02 gives 0x0201, that is 513, so s16 cannot
    // read it.
    d.SlowoFlag = static_cast<qint16>(static_cast<quint16>(u8(b, 27) | u8(b, 28) << 8));
    d.BajtA = static_cast<quint32>(u8(b, 29));
    d.Godziny = static_cast<quint32>(u8(b, 30));
    d.Minuty = static_cast<quint32>(u8(b, 31));
    d.Licznik2 = s32(b, 32);
    d.Licznik3 = s32(b, 36);
    d.Zadana1 = wartosc(40);
    d.Zadana2 = wartosc(42);
    d.Zadana3 = wartosc(44);
    d.Status = static_cast<quint32>(u8(b, 46));
    d.Licznik4 = s32(b, 47);
    return true;
}
