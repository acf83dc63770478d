/*
 * Reads the controller's status and takes from it the address of the last registration. The
 * window's thread shows progress and errors, while the device call runs on a worker with its own
 * retry and timeout settings.
 */
#include "vyx/config/controllers/pages/RegistrationAddress.h"

#include <exception>

#include <QCoreApplication>

#include "common/platform/WorkerThread.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/TpasekPostepu.h"
#include "vyx/comm/commands/KomendyQvex700Multi.h"
#include "vyx/comm/link/ResultTexts.h"

namespace vyx {

namespace {

struct Teksty {
    Q_DECLARE_TR_FUNCTIONS(vyx::TFormSterSetLicznik)
};

constexpr int kBrakPolaczenia = 200;
constexpr int kMaksimumPostepu = 100;

}  // namespace

// Works on a copy, so the caller's record keeps its own limits. LAN_ACTIVE is reduced to 1 or 0: a
// value of 2 becomes 0.
TSterownikUstawienia UstawieniaOdczytuLicznika(const TSterownikUstawienia& u)
{
    TSterownikUstawienia kopia = u;
    kopia.LiczbaProb = kProbyOdczytuLicznika;
    kopia.TimeoutOdczytu = kCzasOdczytuLicznikaMs;
    if (kopia.LAN_ACTIVE != 1)
        kopia.LAN_ACTIVE = 0;
    return kopia;
}

int CzytajStatusLicznika(bus::TOdczyty& o, const TSterownikUstawienia& u, TFkomunikacja& kom, TFormLan& lan)
{
    const TSterownikUstawienia kopia = UstawieniaOdczytuLicznika(u);
    int wynik = kBrakPolaczenia;
    platform::runOnWorker([&] {
        // Exceptions are caught inside the job, so none leaves the worker; they turn into the same
        // 200 that wynik starts with.
        try {
            wynik = CzytajStatusQVEX700Multi(kom, lan, kopia, o);
        } catch (const std::exception&) {
            wynik = kBrakPolaczenia;
        }
    });
    return wynik;
}

int CzytajAdresRejestracji(qint32& adres, const TSterownikUstawienia& u, TFkomunikacja& kom, TFormLan& lan)
{
    const QString czekaj = Teksty::tr("Жди ...");
    ui::PokazPostep(0, kMaksimumPostepu, czekaj);
    ui::PokazPostep(1, kMaksimumPostepu, czekaj);
    bus::TOdczyty o{};
    const int wynik = CzytajStatusLicznika(o, u, kom, lan);
    ui::PokazPostep(10, kMaksimumPostepu, czekaj);
    ui::pasekPostepu().hide();
    // On failure the user has already been warned and adres is left unchanged, so callers must
    // test for -1 before using it.
    if (wynik != 0) {
        ui::PokazOstrzezenie(Teksty::tr("Предупреждение"), OpisBleduTransmisji(wynik, u.DEVICETYPE));
        return -1;
    }
    adres = o.AdresOstRej;
    return 0;
}

}  // namespace vyx
