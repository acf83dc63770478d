/*
 * Reads and sets a controller's clock over LAN or the serial link, and judges whether two clocks
 * agree. LAN_ACTIVE in the settings chooses the path, and the serial one also needs a
 * communication object. Exceptions do not leave the read or the write: they come back as the
 * no-answer code.
 */
#include "vyx/config/controllers/pages/ControllerClockLink.h"

#include <QtGlobal>

#include <exception>

#include "vyx/comm/commands/TFormLan.h"
#include "vyx/comm/commands/ZegarSterownika.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {
constexpr int kProby = 1;
constexpr int kProtokol = 1;  // the device calls of the window always speak protocol 1
constexpr int kCzasOdczytuMs = 400;
constexpr int kBrakOdpowiedzi = 200;
constexpr double kMsNaDzien = 86400000.0;
}  // namespace

bool ZegarWTolerancji(const QDateTime& sterownik, const QDateTime& pc)
{
    // The difference is turned into days and its sign dropped, so fast and slow clocks are treated
    // alike: 8640 ms either way is 0.0001 day.
    return qAbs(double(pc.msecsTo(sterownik))) / kMsNaDzien <= kTolerancjaZegaraDni;
}

OdczytZegara CzytajZegarSterownika(TFkomunikacja* kom, TFormLan& lan, const TSterownikUstawienia& u)
{
    OdczytZegara o;
    try {
        if (u.LAN_ACTIVE != 0) {
            o.wynik = lan.CzytajCzas(u, kProby, o.czas, o.pracuje);
        } else if (kom) {
            CzytajCzasSterownika(*kom, u.COM, u.ADDRESS485, u.BAUDRATE, kProtokol, kCzasOdczytuMs,
                                 TypZastepczyVQ(u.DEVICETYPE, kTypeHls500), o.czas, o.wynik, o.pracuje);
        }
    } catch (const std::exception&) {
        o.wynik = kBrakOdpowiedzi;
    }
    // Keeps the rule that a zero result comes with a valid time.
    if (o.wynik == 0 && !o.czas.isValid())
        o.wynik = kBrakOdpowiedzi;  // no date to show or compare
    return o;
}

int UstawZegarSterownika(TFkomunikacja* kom, TFormLan& lan, const TSterownikUstawienia& u, const QDateTime& czas)
{
    // This value is returned unchanged when LAN is off and there is no communication object.
    int wynik = kBrakOdpowiedzi;
    try {
        if (u.LAN_ACTIVE != 0)
            wynik = lan.ZapiszCzas(u, kProby, czas);
        else if (kom)
            ZapiszCzasSterownika(*kom, u.COM, u.ADDRESS485, czas, TypZastepczyVQ(u.DEVICETYPE, kTypeHls500), kProtokol,
                                 kCzasOdczytuMs, u.BAUDRATE, wynik);
    } catch (const std::exception&) {
        wynik = kBrakOdpowiedzi;
    }
    return wynik;
}

}  // namespace vyx
