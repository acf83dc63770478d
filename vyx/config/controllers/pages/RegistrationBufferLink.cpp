/*
 * Clears a controller's registration buffer in one of three ways chosen by device type, or resets
 * its PC counter. Both operations turn exceptions into result code 200, so callers only have a
 * code to check.
 */
#include "vyx/config/controllers/pages/RegistrationBufferLink.h"

#include <exception>

#include "common/bus/TOdczyty.h"
#include "vyx/comm/commands/BuforSterownika.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/KomendyTerminala.h"
#include "vyx/comm/link/PortCPL.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {
constexpr int kProtokol = 1;
constexpr int kBrakOdpowiedzi = 200;
}  // namespace

SposobKasowania SposobKasowaniaBufora(const QString& typZastepczy, bool odswiezZaznaczony)
{
    if (isOneOf(typZastepczy,
                {kTypeVrl500, kTypeZiz500, kTypeHls500, kTypeHls2000, kTypeQvx1000, kTypeHlsmas, kTypeBelora,
                 kTypeKonVq, kTypeVq026}))
        return SposobKasowania::StronaOdczytu;
    // A terminal without the ticked box is not handled here and falls through to the ordinary
    // clear.
    if (isTerminal(typZastepczy) && odswiezZaznaczony)
        return SposobKasowania::WskaznikTerminala;
    return SposobKasowania::KasujBufor;
}

int WskaznikPoKasowaniu(int adresOstRej, bool pozostaw, int ileStron)
{
    // With a last page of 120 and 20 pages kept, the result is 119 - 20 = 99; with a last page of
    // 10 it would be -11 and becomes 0. ileStron counts only when pozostaw is set.
    int wskaznik = adresOstRej > 0 ? adresOstRej - 1 : 0;
    if (pozostaw)
        wskaznik -= ileStron;
    return wskaznik < 0 ? 0 : wskaznik;
}

int KasujBuforRejestracji(TFkomunikacja& kom, const ZlecenieKasowania& z)
{
    const QString typ = TypZastepczyVQ(z.u.DEVICETYPE, kTypeHls500);
    const auto adres = static_cast<std::uint8_t>(z.u.ADDRESS485);
    int wynik = kBrakOdpowiedzi;
    try {
        switch (SposobKasowaniaBufora(typ, z.odswiezZaznaczony)) {
        case SposobKasowania::StronaOdczytu: {
            bus::TOdczyty o;
            wynik = CzytajBiezaceHLS2000(kom, o, adres, z.param);
            // The new pointer is derived from the status just read, so nothing is written if that
            // read fails.
            if (wynik == 0)
                wynik = ZapiszStroneOdczytu(kom, WskaznikPoKasowaniu(o.AdresOstRej, z.pozostaw, z.ileStron), adres,
                                            z.param);
            break;
        }
        case SposobKasowania::WskaznikTerminala: {
            // The port lock is held to the end of this block, so nobody else using it can change
            // the port settings between setting them and writing the pointer.
            auto blokada = kom.zablokujPort();
            UstawPortCPL(kom.ComPort1(), z.u.COM, z.u.BAUDRATE);
            wynik = ZapiszWskaznikTerminala(kom, adres, 0);
            break;
        }
        case SposobKasowania::KasujBufor:
            KasujBuforSterownika(kom, z.u.COM, z.u.ADDRESS485, wynik, typ, z.u.BAUDRATE, kProtokol);
            break;
        }
    } catch (const std::exception&) {
        // Overwrites any code a call stored through its reference before throwing.
        wynik = kBrakOdpowiedzi;
    }
    return wynik;
}

int ZerujLicznikRejestracji(TFkomunikacja& kom, const TSterownikUstawienia& u)
{
    int wynik = kBrakOdpowiedzi;
    try {
        // The result arrives through the wynik argument; it starts at 200, so a call that leaves
        // it alone counts as no answer.
        ZerujLicznikPC(kom, u.COM, u.ADDRESS485, wynik, TypZastepczyVQ(u.DEVICETYPE, kTypeHls500), u.BAUDRATE,
                       kProtokol);
    } catch (const std::exception&) {
        wynik = kBrakOdpowiedzi;
    }
    return wynik;
}

}  // namespace vyx
