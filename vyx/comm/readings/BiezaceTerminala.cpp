/*
 * Reads an identification terminal's current values and turns the reply frame into a TDaneBiezace
 * record. The three model-named functions only fix the layout and pass on to
 * CzytajBiezaceTerminala, which clears the record, builds the request, runs the exchange and
 * decodes a reply with result 0. The decoder picks field offsets by layout first, then walks the
 * identifier lists, whose place depends on the mask byte read just before them. Nothing is kept
 * between calls.
 */
#include "vyx/comm/readings/BiezaceTerminala.h"

#include <exception>

#include "common/bus/Frame.h"
#include "common/bus/ByteToolkit.h"
#include "common/text/DelphiTime.h"
#include "vyx/comm/readings/DekoderyCPL.h"
#include "vyx/comm/link/RamkaTerminala.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

float dziesiate(const QByteArray& b, int off)
{
    return static_cast<float>(bus::getI16Be(b, off)) / 10.0f;
}

// Offsets of the fields that move between the layouts.
struct Przesuniecia {
    int stronaZapisu;
    int stronaOdczytu;
    int kodOperatora;
    int stan;
    int maska;
};

}  // namespace

// A type that is neither of the two tested gets the KEV-120 layout, so there is no failure result.
UkladTerminala ukladTerminala(QStringView typ)
{
    if (typ == vyx::kTypeRav120)
        return UkladTerminala::Rav120;
    if (typ == vyx::kTypeFyn120)
        return UkladTerminala::Fyn120;
    return UkladTerminala::Kev120;
}

void DekodujBiezaceTerminala(const QByteArray& r, UkladTerminala uklad, vyx::TDaneBiezace& d)
{
    const bool rav = uklad == UkladTerminala::Rav120;
    // The RAV-120 fields lie 3 bytes further on: its third channel takes two bytes and its
    // humidity two instead of one.
    const Przesuniecia p = rav ? Przesuniecia{20, 22, 25, 33, 35} : Przesuniecia{17, 19, 22, 30, 32};

    d.CzasSterownika = text::toDelphiDate(DataZBajtow(r, 5));
    d.Kanaly[0] = dziesiate(r, 11);
    switch (uklad) {
    case UkladTerminala::Kev120:
        d.Kanaly[1] = dziesiate(r, 13);
        d.Wilgotnosc = bus::getU8(r, 15);
        break;
    case UkladTerminala::Rav120:
        d.Kanaly[1] = dziesiate(r, 13);
        d.Kanaly[2] = dziesiate(r, 15);
        d.Wilgotnosc = static_cast<float>(bus::getU16Be(r, 17)) / 10.0f;
        break;
    case UkladTerminala::Fyn120:
        // Index 10 is the slot wspolne gives TempPlyty. Channel 1 is filled at the end, from the
        // frame's tail.
        d.Kanaly[10] = dziesiate(r, 13);
        d.Wilgotnosc = bus::getU8(r, 15);
        break;
    }
    d.AdresOstatniejStrony = bus::getU16Be(r, p.stronaZapisu);
    d.AdresPoprzedniejStrony = bus::getU16Be(r, p.stronaOdczytu);
    d.Operator = BajtyNaCyfry(r, p.kodOperatora, 8);
    const int stan = bus::getU8(r, p.stan);
    d.Pracuje = stan == 1;
    // Raw state 1 becomes 10, the running code StanHls also uses; other values pass unchanged.
    d.Stan = stan == 1 ? 10 : stan;
    // The autoclave reports no alarm.
    d.NumerAlarmu = rav ? 0 : bus::getU8(r, p.maska - 1);
    d.Alarm = d.NumerAlarmu > 0;
    d.WybraneId = bus::getU8(r, p.maska);

    // The identifier lists follow the mask, one per set bit, in bit order, up to the
    // end of the data.
    const int poczatek = p.maska - 1;
    // The smaller of the stated and received lengths counts, less the two CRC bytes: a stated 60
    // with 50 bytes received ends the data at 48.
    const int koniecDanych = qMin<int>(bus::getU16Be(r, 3), static_cast<int>(r.size())) - 2;
    const QByteArray obszar = koniecDanych > poczatek ? r.mid(poczatek, koniecDanych - poczatek) : QByteArray();
    int pozycja = 0;
    for (int bit = 0; bit < 8; ++bit) {
        // A clear bit has no list and leaves pozycja alone: mask 0x05 fills entries 0 and 2 from
        // two adjacent lists.
        if (d.WybraneId & (1 << bit))
            CzytajListeIdentyfikatorow(d.Identyfikatory[static_cast<size_t>(bit)], pozycja, obszar);
    }

    if (uklad == UkladTerminala::Fyn120) {
        // The core temperature: the last two data bytes, located by the length field.
        const int dlugoscRamki = bus::getU16Be(r, 3);
        // With a length of 60 the value is at bytes 56 and 57, ahead of the CRC.
        d.Kanaly[1] = dziesiate(r, dlugoscRamki - 4);
    }
}

int CzytajBiezaceTerminala(TFkomunikacja& kom, UkladTerminala uklad, int numerCom, int adresRS, int predkosc,
                           vyx::TDaneBiezace& d)
{
    d = vyx::TDaneBiezace{};
    try {
        QByteArray zapytanie;
        ZbudujRamke(zapytanie, static_cast<std::uint8_t>(adresRS), kTerminalCzytaj, 0, {});
        QByteArray odpowiedz;
        const int wynik = ZapytanieTerminala(kom, numerCom, predkosc, 3, odpowiedz, zapytanie);
        if (wynik == 0)
            DekodujBiezaceTerminala(odpowiedz, uklad, d);
        return wynik;
    } catch (const std::exception&) {
        // Decoding may have filled part of the record before the exception, so it is cleared
        // again.
        d = vyx::TDaneBiezace{};
        return bus::ResultPortMissing;
    }
}

int CzytajBiezaceKev120(TFkomunikacja& kom, int numerCom, int adresRS, int predkosc, vyx::TDaneBiezace& d)
{
    return CzytajBiezaceTerminala(kom, UkladTerminala::Kev120, numerCom, adresRS, predkosc, d);
}

int CzytajBiezaceRav120(TFkomunikacja& kom, int numerCom, int adresRS, int predkosc, vyx::TDaneBiezace& d)
{
    return CzytajBiezaceTerminala(kom, UkladTerminala::Rav120, numerCom, adresRS, predkosc, d);
}

int CzytajBiezaceFyn120(TFkomunikacja& kom, int numerCom, int adresRS, int predkosc, vyx::TDaneBiezace& d)
{
    return CzytajBiezaceTerminala(kom, UkladTerminala::Fyn120, numerCom, adresRS, predkosc, d);
}

}  // namespace vyx
