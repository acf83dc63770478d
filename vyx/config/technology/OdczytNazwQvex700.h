#pragma once

#include <atomic>
#include <functional>

#include <QtGlobal>

#include "vyx/config/technology/OdczytNazw.h"
#include "vyx/core/catalog/TProgramQvex700.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace platform {
class Timing;
}

namespace vyx {
class TFkomunikacja;
class TFormLan;

// What the Qvex 700 read of the names page takes from the settings window: its check
// before a transfer (0 or 1: go ahead; 2: the controller runs a process), the lock's
// own check and its local-comparison flag (which picks the transfer letters).
struct BlokadaOdczytuQvex700 {
    std::function<int()> sprawdz;
    std::function<int()> sprawdzBlokade;
    std::function<bool()> lokalnie;
};

// The read of the names page from a Qvex 700: the 100 programs whole (each handed to
// `zapiszObraz` to be stored as its image, and named in the technology record), then the
// step names in 32 requests and the washing-step names in 16, each request behind the check
// before a transfer. No window: what the page shows comes back through the callbacks.
class OdczytNazwQvex700 {
public:
    static constexpr int kMaksimumWskaznika = 180;
    static constexpr int kPrzerwaPrzedOdczytemMs = 1000;

    // Stores program n's image; false with the reason when it could not be stored.
    using ZapisObrazu = std::function<bool(int n, const TProgramQvex700& program, QString* blad)>;

    OdczytNazwQvex700(TFkomunikacja& kom, TFormLan& lan, ZapisObrazu zapiszObraz, ui::Prompt& prompt,
                      platform::Timing& czas, TechnologyRecord& rekord, TSterownikUstawienia u,
                      const std::atomic<bool>& stop, ZdarzeniaOdczytuNazw zdarzenia, BlokadaOdczytuQvex700 blokada);

    // After the question "Отсчитать из установки" (No: -1) and the check: programs 1..100.
    // 0, or the failing result (2, the controller in a process, ends silently).
    int czytajProgramy();
    // The step names (32) or washing-step names (16), shown once all arrived.
    int czytajKroki(bool mycie);

    static int liczbaZapytan(bool mycie) { return mycie ? 16 : 32; }

private:
    int naLaczu(const std::function<int(TFkomunikacja&)>& wywolanie);
    int sprawdz();
    void ostrzez(const QString& tekst);

    TFkomunikacja& kom_;
    TFormLan& lan_;
    ZapisObrazu zapiszObraz_;
    ui::Prompt& prompt_;
    platform::Timing& czas_;
    TechnologyRecord& rekord_;
    TSterownikUstawienia u_;
    const std::atomic<bool>& stop_;
    ZdarzeniaOdczytuNazw z_;
    BlokadaOdczytuQvex700 blokada_;
};

}  // namespace vyx
