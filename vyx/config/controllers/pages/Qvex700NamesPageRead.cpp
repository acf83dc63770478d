/*
 * Reads all names of a controller in three stages, programs first and then the two step-name
 * lists, through one OdczytNazwQvex700 object. This function supplies its callbacks: the check
 * before a transfer, the lock and the storing of program images.
 */
#include "vyx/config/controllers/pages/Qvex700NamesPageRead.h"

#include "common/prompt/Prompt.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/config/controllers/pages/Qvex700ProgramOpening.h"
#include "vyx/config/controllers/pages/SettingsPageHost.h"
#include "vyx/config/technology/ControllerKnowledge.h"
#include "vyx/config/technology/OdczytNazwQvex700.h"
#include "vyx/config/technology/TLockedTransmissionPrg.h"

namespace vyx {

int CzytajNazwyQvex700(SettingsPageHost& okno, const TSterownikUstawienia& u, TechnologyRecord& rekord,
                       const std::atomic<bool>& stop, ZdarzeniaOdczytuNazw zdarzenia)
{
    const UslugiStron& k = okno.uslugi();
    // Both the link and the database are needed; -1 is returned before anything is shown or sent.
    if (!k.kom || !k.dm)
        return -1;
    BlokadaOdczytuQvex700 b;
    b.sprawdz = [&okno, &u] {
        const int r = okno.SprawdzPrzedTransmisja(u, false);
        // The page's read goes on: its other device commands keep waiting.
        okno.ustawLaczeZajete(true);
        return r;
    };
    b.sprawdzBlokade = [&okno, &u] { return okno.blokada().Check(u); };
    b.lokalnie = [&okno] { return okno.blokada().LocalCheck; };
    // Taken before the first transfer and captured by value, so ZapiszObrazSterownika can refuse
    // an image if the connection changes during the read.
    const int pokolenie = okno.wiedza().pokolenie();
    const auto zapisz = [&okno, pokolenie](int n, const TProgramQvex700& p, QString* blad) {
        return ZapiszObrazSterownika(okno, n, p, pokolenie, blad);
    };
    OdczytNazwQvex700 odczyt(*k.kom, k.lan ? *k.lan : TFormLan::instance(), zapisz, ui::prompt(), okno.timing(), rekord,
                             u, stop, std::move(zdarzenia), std::move(b));
    int wynik = odczyt.czytajProgramy();
    // A stage starts only if the one before returned 0 and no stop was requested. A stop seen here
    // leaves wynik at 0, so callers that care must look at stop as well.
    if (wynik == 0 && !stop)
        wynik = odczyt.czytajKroki(true);
    if (wynik == 0 && !stop)
        wynik = odczyt.czytajKroki(false);
    return wynik;
}

}  // namespace vyx
