#pragma once

#include <functional>

#include "vyx/comm/logs/LogStore.h"
#include "vyx/comm/logs/terminal/TerminalPageProcessing.h"

namespace vyx {

// A terminal page's rows in one transaction of the process store's connection: every
// read and change of the page runs in it (zacznij), and the page is committed alone
// (zatwierdz) before the next one is read, or rolled back alone (wycofaj).
class TerminalWriter : public LogStore {
public:
    TerminalWriter(db::Connection& polaczenie, ProcessStore store)
        : LogStore(polaczenie, std::move(store), "the terminal page")
    {
    }
    // A worker thread's process store.
    explicit TerminalWriter(TDataModule1& modul)
        : LogStore(modul, "the terminal page")
    {
    }

    // Commits the page; false (and rolled back) when one of its statements or the
    // commit failed.
    bool zatwierdz() noexcept
    {
        try {
            LogStore::zatwierdz();
            return true;
        } catch (...) {
            wycofaj();
            return false;
        }
    }

    // Parses the page of `stan` and stores its rows in a transaction of their own
    // (PrzetworzStroneTerminala): its result, kWynikBladStrony when the parse raised or
    // the page could not be stored; a page not stored is rolled back, `stan` as it was
    // before, and blad() says why. A page whose rows met a row another writer held is parsed
    // and stored again as logread::zapiszWTransakcji does (`pauza` between the tries).
    int zapiszStrone(TerminalFamily rodzina, StanStronTerminala& stan, const QString& typ, TRekordOdczytu& rekord,
                     const std::function<void(int ms)>& pauza = {});
    // Why the last page was not stored (empty once one was).
    const QString& blad() const { return blad_; }

private:
    QString blad_;
};

}  // namespace vyx
