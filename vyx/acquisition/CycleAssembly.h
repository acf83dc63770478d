#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "vyx/acquisition/PollingCycle.h"

class QTimer;
class Tdm1;

namespace vyx {
class TFkomunikacja;

class FabrykaKafelkowNaModelu;
class ThreadFactory;
class ListaSterownikowZapytanie;
class TileBoard;
class Tdm1Nazwy;
class Tdm1Sterowniki;
class Tdm1Zdarzenia;

// The polling cycle as the program puts it together on the main database module and
// the bus master: the active-controller list on Tdm1.IBQuerySterownikiMonitor, the tile
// slots, real worker threads (measurements on process stores of the main database,
// the family's log reader), the live write of the controller routines and the
// reconnect after a lost connection. The program body makes one after the database
// and the bus master are up and hands it the main window's TimerMain:
//
//   CycleAssembly cykl(*dm1, bus, BreakTransmit, TX_ThreadsRunning, opcje);
//   cykl.uruchom(form.TimerMain);
class CycleAssembly {
public:
    // `kafelki`: the tile maker (TileWidgetFactory on the tile scroll box);
    // none: tiles without widgets (FabrykaKafelkowModelu). Either way the tiles refresh
    // with the database's hooks (controller settings, alarm texts and open alarms, names),
    // the process-deviation alarm settings read from the database and the network mode.
    // `rozlaczDatalog` / `polaczDatalog`: the DATALOG module let go of and taken again
    // around a reconnect of the main database (`polaczDatalog` true once it is connected).
    CycleAssembly(Tdm1& dm, TFkomunikacja& port, std::atomic<bool>& breakTransmit, std::atomic<int>& threadsRunning,
                  OpcjeCyklu opcje = {}, FabrykaKafelkowNaModelu* kafelki = nullptr,
                  std::function<void()> rozlaczDatalog = {}, std::function<bool()> polaczDatalog = {});
    ~CycleAssembly();
    CycleAssembly(const CycleAssembly&) = delete;
    CycleAssembly& operator=(const CycleAssembly&) = delete;

    // Opens the list, builds the tiles for a tile panel of the given width and starts
    // the timer (the cycle then switches it on and off itself). Never throws: what the
    // database did not let it do now, the first pass that has the database does.
    void uruchom(QTimer& timerMain, int szerokoscPanelu = 1000, int szerokoscKafelka = 200, int wysokoscKafelka = 150);

    // What stopping the traffic around a modal window needs of the cycle: whether the
    // active-controller list is empty, the list reopened at its current row, the tiles
    // removed and built again (for the panel and tile size given to uruchom). Removing
    // sets the tiles aside: a controller whose row is unchanged gets its own tile back,
    // with its layout and last values, until the cycle visits it again.
    bool listaPusta() const;
    void odswiezListe();
    void usunKafelki();
    void zbudujKafelki();
    // Lays the tiles out again for a tile panel of the given width, the width every
    // later build uses.
    void ulozKafelki(int szerokoscPanelu);

    // Closes the process store the polls and log reads keep from one run to the next (the
    // database file is about to be copied, or the database tool waits for the program to
    // let go of it); the next run attaches again.
    void zwolnijBazeCzytnikow();

    PollingCycle& cykl() { return *cykl_; }
    TileBoard& kafelki() { return *kafelki_; }
    ListaSterownikowZapytanie& lista() { return *lista_; }

private:
    // Opens the list when it is not open and builds the tiles; false when the database did not
    // let it (nothing thrown).
    bool zbudujKafelkiZListy();

    // The tiles' hooks come before the tiles: they go after them.
    std::unique_ptr<FabrykaKafelkowNaModelu> wlasneKafelki_;
    std::unique_ptr<Tdm1Sterowniki> sterowniki_;
    std::unique_ptr<Tdm1Zdarzenia> zdarzenia_;
    std::unique_ptr<Tdm1Nazwy> nazwy_;
    std::unique_ptr<ListaSterownikowZapytanie> lista_;
    std::unique_ptr<TileBoard> kafelki_;
    std::unique_ptr<ThreadFactory> watki_;
    std::unique_ptr<PollingCycle> cykl_;
    int szerokoscPanelu_ = 1000;
    int szerokoscKafelka_ = 200;
    int wysokoscKafelka_ = 150;
};

}  // namespace vyx
