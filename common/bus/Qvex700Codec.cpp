/*
 * Builds the request frames and picks the replies apart at fixed offsets, so the data decoders
 * check the length before they read a field. The status decoder clears the whole record while the
 * current-values decoder adds to it, so a caller that fills one record from both must decode the
 * status first.
 */
#include "common/bus/Qvex700Codec.h"

#include <cmath>

#include "common/bus/ByteToolkit.h"
#include "common/bus/Frame.h"

namespace bus {

namespace {
std::uint8_t bajt(int v)
{
    return static_cast<std::uint8_t>(v & 0xFF);
}
}  // namespace

QByteArray ZapytanieStatusuQVEX700(std::uint8_t adres)
{
    return buildFrame(adres, 'F', 0x01);
}

QByteArray ZapytanieBiezacychQVEX700(std::uint8_t adres)
{
    return buildFrame(adres, 'F', 0x02, QByteArray(1, '\0'));
}

QByteArray ZapytanieSetupQvex700(std::uint8_t adres)
{
    return buildFrame(adres, 'F', 0x06);
}

QByteArray ZapytanieNumeruSeryjnegoQVEX700(std::uint8_t adres)
{
    return buildFrame(adres, 'F', 0x07);
}

QByteArray ZapytanieZapisuCzasuQvex700(std::uint8_t adres, int godzina, int minuta, int sekunda, int dzien, int miesiac,
                                       int rok)
{
    QByteArray dane;
    // Values are cut to their low eight bits, so the caller must reduce the year itself: 2024
    // would go out as 232, not 24.
    for (int v : {godzina, minuta, sekunda, dzien, miesiac, rok})
        dane.append(static_cast<char>(bajt(v)));
    return buildFrame(adres, 'G', 0x04, dane);
}

bool DekodujStatusQVEX700(const QByteArray& b, TOdczyty& o)
{
    o = TOdczyty{};
    if (b.size() < kDlugoscStatusuQVEX700)
        return false;
    const auto bajtDanych = [&](int k) { return int(getU8(b, 5 + k)); };
    const auto slowo = [&](int k) { return int(getU16Le(b, 5 + k)); };
    const auto dziesiate = [&](int k) { return getI16Le(b, 5 + k) / 10.0; };
    // Three bytes, lowest first: 1, 2, 0 give 513.
    o.wersja = bajtDanych(0) + bajtDanych(1) * 256 + bajtDanych(2) * 65536;
    o.stan1 = static_cast<std::uint8_t>(bajtDanych(4));
    o.stan2 = 0;
    o.nr_prog = bajtDanych(5) + 1;
    o.nr_cykl = bajtDanych(6);
    // The word holds the whole time in minutes: 135 gives 2 hours and 15 minutes.
    o.GodzinaCyklu = slowo(13) / 60;
    o.MinutaCyklu = slowo(13) % 60;
    o.SekundaCyklu = 0;
    o.ZadGodzinaCyklu = slowo(16) / 60;
    o.ZadMinutaCyklu = slowo(16) % 60;
    o.nr_krok = bajtDanych(18);
    o.ZadTempKom = dziesiate(19);
    o.ZadTempBat = dziesiate(21);
    // The controller sends these two as two bytes that are added, not as a word.
    o.zadWilg = bajtDanych(23) + bajtDanych(24);
    // nearbyint rounds halves to the even neighbour in the default rounding mode: a sum of 25
    // gives 2, a sum of 35 gives 4.
    o.zadDelta = static_cast<std::int32_t>(std::nearbyint((bajtDanych(29) + bajtDanych(30)) / 10.0));
    o.AdresOstRej = bajtDanych(92) + bajtDanych(93) * 256 + bajtDanych(94) * 65536;
    o.dzien = bajtDanych(96);
    o.miesiac = bajtDanych(97);
    o.rok = bajtDanych(98) + 2000;
    o.godzina = bajtDanych(99);
    o.minuta = bajtDanych(100);
    o.sekunda = bajtDanych(101);
    return true;
}

bool DekodujBiezaceQVEX700(const QByteArray& b, TOdczyty& o)
{
    if (b.size() < kDlugoscBiezacychQVEX700)
        return false;
    const auto dziesiate = [&](int i) { return getI16Le(b, i) / 10.0; };
    // Offsets here count from the start of the reply, not from the first data byte as in the
    // status decoder.
    o.TempKom = dziesiate(6);
    o.TempKomMokry = dziesiate(8);
    o.TempBat = dziesiate(10);
    o.TempPlyty = dziesiate(12);
    o.TempDymu = dziesiate(14);
    o.K6 = dziesiate(16);
    o.wilgoc = static_cast<std::int32_t>(std::nearbyint(getI16Le(b, 46) / 10.0));
    // Byte 52 lands in element 3 and byte 55 in element 0.
    for (int i = 0; i < 4; ++i)
        o.przekazniki[static_cast<size_t>(3 - i)] = getU8(b, 52 + i);
    return true;
}

bool DekodujSetupQvex700(const QByteArray& b, TSetupQvex700& wartosci)
{
    wartosci.fill(0);
    if (b.size() < kDlugoscSetupQvex700)
        return false;
    // Value 1 starts right behind the head and value 100 starts 396 bytes later, inside the length
    // checked above.
    for (int k = 1; k <= kLiczbaWartosciSetupQvex700; ++k)
        wartosci[static_cast<size_t>(k)] = getI32Le(b, kHeadSize + 4 * (k - 1));
    return true;
}

bool DekodujNumerSeryjnyQVEX700(const QByteArray& b, std::int32_t& numer)
{
    if (b.size() < kDlugoscNumeruSeryjnegoQVEX700)
        return false;
    // High byte first, unlike the low-first numbers of the other replies.
    numer = getI32Be(b, kHeadSize);
    return true;
}

bool ZapisCzasuQvex700Przyjety(const QByteArray& odpowiedz)
{
    return getU8(odpowiedz, 1) == 'G';
}

}  // namespace bus
