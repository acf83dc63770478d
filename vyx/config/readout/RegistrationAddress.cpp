/*
 * Reads the current registration address of a controller and shows progress and failure to the
 * user. CzytajAdresRejestracji drives the sequence: progress, the status read on a worker with
 * adjusted settings, then ZakonczOdczytLicznika, which hides the progress and reports an error.
 * The smaller steps are separate functions so that other reads can use the same sequence.
 */
#include "vyx/config/readout/RegistrationAddress.h"

#include <exception>

#include <QCoreApplication>

#include "common/bus/Frame.h"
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

constexpr int kMaksimumPostepu = 100;

}  // namespace

int CzytajNaWatkuRoboczym(const std::function<int()>& odczyt)
{
    // The result is written by reference from the worker and returned after runOnWorker is done.
    // Exceptions are turned into a result inside the worker function, so none has to cross the
    // thread boundary.
    int wynik = bus::ResultNoAnswer;
    platform::runOnWorker([&] {
        try {
            wynik = odczyt();
        } catch (const std::exception&) {
            wynik = bus::ResultNoAnswer;
        }
    });
    return wynik;
}

void PokazPostepLicznika(int pozycja)
{
    ui::PokazPostep(pozycja, kMaksimumPostepu, Teksty::tr("Жди ..."));
}

bool ZakonczOdczytLicznika(int wynik, const TSterownikUstawienia& u)
{
    // The progress window is hidden before the warning appears, on success and failure alike.
    ui::pasekPostepu().hide();
    if (wynik == 0)
        return true;
    ui::PokazOstrzezenie(Teksty::tr("Предупреждение"), OpisBleduTransmisji(wynik, u.DEVICETYPE));
    return false;
}

TSterownikUstawienia UstawieniaOdczytuLicznika(const TSterownikUstawienia& u)
{
    // The changes go to a copy, so the caller's own tries and time-out stay as they were.
    // LAN_ACTIVE is reduced to 1 or 0: a value of 2, for example, becomes 0.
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
    return CzytajNaWatkuRoboczym([&] { return CzytajStatusQVEX700Multi(kom, lan, kopia, o); });
}

int CzytajAdresRejestracji(qint32& adres, const TSterownikUstawienia& u, TFkomunikacja& kom, TFormLan& lan)
{
    PokazPostepLicznika(0);
    PokazPostepLicznika(1);
    bus::TOdczyty o{};
    const int wynik = CzytajStatusLicznika(o, u, kom, lan);
    PokazPostepLicznika(10);
    if (!ZakonczOdczytLicznika(wynik, u))
        return -1;
    // The output is assigned only after a successful read; on failure the caller keeps its earlier
    // value.
    adres = o.AdresOstRej;
    return 0;
}

}  // namespace vyx
