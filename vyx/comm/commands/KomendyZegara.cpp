/*
 * Sends the clock, page-pointer and Prek-50 commands over the serial link and unpacks their
 * fixed-length replies. In namespace proba each command builds a request, passes it through
 * Wymiana once and returns a non-zero result before it looks at a reply byte, so the caller's
 * outputs change only after a good exchange. The outer procedures hand that single try as a lambda
 * to WykonajStandardowo or WykonajZPonowieniem, which repeat it. Overloads that take a QDateTime
 * first turn it into PolaCzasu, so every try of one call sends the same clock fields.
 */
#include "vyx/comm/commands/KomendyZegara.h"

#include "common/bus/ByteToolkit.h"
#include "common/bus/Qvex700Codec.h"
#include "vyx/comm/readings/BiezaceDekodery.h"
#include "vyx/comm/link/ProceduraKomendy.h"
#include "vyx/comm/link/TFkomunikacja.h"

namespace vyx {

namespace {

// Keeps the low 8 bits of each value and checks no range: 24 becomes 0x18 (plain binary, not BCD),
// while 300 would become 44.
QByteArray bajty(std::initializer_list<int> wartosci)
{
    QByteArray b;
    for (int v : wartosci)
        b.append(static_cast<char>(v & 0xFF));
    return b;
}

// 14:05:09 on 7 March 2024 gives the bytes 14, 5, 9, 7, 3, 24.
QByteArray zegarNajpierwGodzina(const PolaCzasu& c)
{
    return bajty({c.godzina, c.minuta, c.sekunda, c.dzien, c.miesiac, c.rok});
}

// The exchange shared by the clock writes that differ only in subcommand and byte order. Byte 0 of
// a reply is the address and byte 1 the letter; a reply that passed Wymiana but carries a letter
// other than 'G' counts as a refusal, 7.
int zapisZegara(TFkomunikacja& kom, std::uint8_t adres, const TParamTrans& param, std::uint8_t podkomenda,
                const QByteArray& dane, int dlugoscOdpowiedzi)
{
    QByteArray odp;
    const int wynik = Wymiana(kom, Zapytanie(adres, 'G', podkomenda, dane), odp, dlugoscOdpowiedzi, param);
    if (wynik != 0)
        return wynik;
    return bus::getU8(odp, 1) == 'G' ? 0 : 7;
}

}  // namespace

// 2024 becomes 24, so the century is lost here. `czas` must be valid: an invalid QDateTime gives
// zeros for the date and -1 for the time fields, which bajty would send as 0xFF.
PolaCzasu PolaCzasuZ(const QDateTime& czas)
{
    const QDate d = czas.date();
    const QTime t = czas.time();
    return {d.year() % 100, d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

QByteArray ZegarNajpierwRok(const PolaCzasu& c)
{
    return bajty({c.rok, c.miesiac, c.dzien, c.godzina, c.minuta, c.sekunda});
}

namespace proba {

int ZapiszCzas(TFkomunikacja& kom, const PolaCzasu& czas, std::uint8_t adres, const TParamTrans& param)
{
    return zapisZegara(kom, adres, param, 0x01, zegarNajpierwGodzina(czas), 13);
}

int CzytajCzasQvex700(TFkomunikacja& kom, QDateTime& czas, std::uint8_t adres, const TParamTrans& param)
{
    QByteArray odp;
    const int wynik = Wymiana(kom, Zapytanie(adres, 'F', 0x04), odp, 13, param);
    if (wynik != 0)
        return wynik;
    // The two-digit year is placed in 2000..2099 for any value up to 99, the counterpart of the %
    // 100 in PolaCzasuZ.
    const QDate data(bus::getU8(odp, 10) + 2000, bus::getU8(odp, 9), bus::getU8(odp, 8));
    const int h = bus::getU8(odp, 5), m = bus::getU8(odp, 6), s = bus::getU8(odp, 7);
    // A time such as 24:00:00 is turned down like an impossible date. As the result is still 0, a
    // caller that must notice this passes in an invalid `czas` and tests it afterwards.
    if (data.isValid() && QTime::isValid(h, m, s))
        czas = QDateTime(data, QTime(h, m, s));
    return 0;
}

// The request layout, the reply length and the acceptance test all come from Qvex700Codec. The six
// clock arguments share one type, so a swapped pair would compile unnoticed; the order is hour
// first.
int ZapiszCzasQvex700(TFkomunikacja& kom, const PolaCzasu& c, std::uint8_t adres, const TParamTrans& param)
{
    QByteArray odp;
    const int wynik = Wymiana(
        kom, bus::ZapytanieZapisuCzasuQvex700(adres, c.godzina, c.minuta, c.sekunda, c.dzien, c.miesiac, c.rok), odp,
        bus::kDlugoscZapisuCzasuQvex700, param);
    if (wynik != 0)
        return wynik;
    return bus::ZapisCzasuQvex700Przyjety(odp) ? 0 : 7;
}

int ZapiszCzasTKR023(TFkomunikacja& kom, const PolaCzasu& c, std::uint8_t adres, const TParamTrans& param)
{
    return zapisZegara(kom, adres, param, 0x06, ZegarNajpierwRok(c), 13);
}

// Both pointers are sent high byte first: 0x01 0x2C is page 300. Only the read pointer has 0xFFFF
// replaced, by 4095 (0x0FFF); the write pointer is passed on as received.
int CzytajWskaznikiStron(TFkomunikacja& kom, int& stronaZapisu, int& stronaOdczytu, std::uint8_t adres,
                         const TParamTrans& param)
{
    QByteArray odp;
    const int wynik = Wymiana(kom, Zapytanie(adres, 'F', 0x01), odp, 32, param);
    if (wynik != 0)
        return wynik;
    stronaZapisu = bus::getU16Be(odp, 10);
    const int odczyt = bus::getU16Be(odp, 12);
    stronaOdczytu = odczyt == 0xFFFF ? 4095 : odczyt;
    return 0;
}

// The reply is collected in a local buffer, so the caller's earlier reading survives a failed
// exchange or a wrong letter.
int CzytajOdczytyPREK50(TFkomunikacja& kom, QByteArray& odpowiedz, std::uint8_t adres, const TParamTrans& param)
{
    QByteArray odp;
    const int wynik = Wymiana(kom, Zapytanie(adres, 'F', 0x37), odp, kDlugoscBiezacychPREK50, param);
    if (wynik != 0)
        return wynik;
    if (bus::getU8(odp, 1) != 'F')
        return 3;
    odpowiedz = odp;
    return 0;
}

// Low byte first, unlike the page pointers: 0x10 0x27 0x00 0x00 is 10000 bytes.
int CzytajRozmiarRejestracjiPREK50(TFkomunikacja& kom, std::uint32_t& rozmiar, std::uint8_t adres,
                                   const TParamTrans& param)
{
    QByteArray odp;
    const int wynik = Wymiana(kom, Zapytanie(adres, 'D', 0x03), odp, 11, param);
    if (wynik != 0)
        return wynik;
    if (bus::getU8(odp, 1) != 'D')
        return 3;
    rozmiar = bus::getU32Le(odp, 5);
    return 0;
}

// A failure does not prove that the registrations are still there, since the answer can be lost
// after the request has arrived.
int UsunRejestracjePREK50(TFkomunikacja& kom, std::uint8_t adres, const TParamTrans& param)
{
    QByteArray odp;
    const int wynik = Wymiana(kom, Zapytanie(adres, 'D', 0x02), odp, 7, param);
    if (wynik != 0)
        return wynik;
    return bus::getU8(odp, 1) == 'D' ? 0 : 7;
}

}  // namespace proba

int ZapiszCzas(TFkomunikacja& kom, const PolaCzasu& czas, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] { return proba::ZapiszCzas(kom, czas, adres, param); });
}

int ZapiszCzas(TFkomunikacja& kom, const QDateTime& czas, std::uint8_t adres, TParamTrans param)
{
    return ZapiszCzas(kom, PolaCzasuZ(czas), adres, param);
}

// Arguments are the number of tries, then the read time-out in ms.
int CzytajCzasQvex700(TFkomunikacja& kom, QDateTime& czas, std::uint8_t adres, TParamTrans param)
{
    return WykonajZPonowieniem(kom, 2, 500, [&] { return proba::CzytajCzasQvex700(kom, czas, adres, param); });
}

int ZapiszCzasQvex700(TFkomunikacja& kom, const PolaCzasu& czas, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] { return proba::ZapiszCzasQvex700(kom, czas, adres, param); });
}

int ZapiszCzasQvex700(TFkomunikacja& kom, const QDateTime& czas, std::uint8_t adres, TParamTrans param)
{
    return ZapiszCzasQvex700(kom, PolaCzasuZ(czas), adres, param);
}

// The time-out is read from the options at each call, so a changed setting applies from the next
// write.
int ZapiszCzasTKR023(TFkomunikacja& kom, const PolaCzasu& czas, std::uint8_t adres, TParamTrans param)
{
    return WykonajZPonowieniem(kom, 2, kom.opcje().timeoutStand,
                               [&] { return proba::ZapiszCzasTKR023(kom, czas, adres, param); });
}

int ZapiszCzasTKR023(TFkomunikacja& kom, const QDateTime& czas, std::uint8_t adres, TParamTrans param)
{
    return ZapiszCzasTKR023(kom, PolaCzasuZ(czas), adres, param);
}

int CzytajWskaznikiStron(TFkomunikacja& kom, int& stronaZapisu, int& stronaOdczytu, std::uint8_t adres,
                         TParamTrans param)
{
    return WykonajStandardowo(
        kom, [&] { return proba::CzytajWskaznikiStron(kom, stronaZapisu, stronaOdczytu, adres, param); });
}

int CzytajOdczytyPREK50(TFkomunikacja& kom, QByteArray& odpowiedz, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] { return proba::CzytajOdczytyPREK50(kom, odpowiedz, adres, param); });
}

int CzytajRozmiarRejestracjiPREK50(TFkomunikacja& kom, std::uint32_t& rozmiar, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] { return proba::CzytajRozmiarRejestracjiPREK50(kom, rozmiar, adres, param); });
}

int UsunRejestracjePREK50(TFkomunikacja& kom, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] { return proba::UsunRejestracjePREK50(kom, adres, param); });
}

}  // namespace vyx
