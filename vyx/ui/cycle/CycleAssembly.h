#pragma once

#include <atomic>
#include <memory>

#include "vyx/ui/cycle/PollingCycle.h"

class QTimer;
class TFkomunikacja;
class Tdm1;

namespace vyx {

class FabrykaKafelkow;
class FabrykaWatkowVyx;
class ListaSterownikowZapytanie;
class TablicaKafelkow;
class Tdm1Sterowniki;

// The polling cycle as the program puts it together on the main database module and
// the bus master: the active-controller list on Tdm1.IBQuerySterownikiMonitor, the tile
// slots, real worker threads (measurements on process stores of the main database,
// the family's log reader), the live write of the controller routines and the
// reconnect after a lost connection. The program body makes one after the database
// and the bus master are up and hands it the main window's TimerMain:
//
//   ZestawCyklu cykl(*dm1, bus, BreakTransmit, TX_ThreadsRunning, opcje);
//   cykl.uruchom(form.TimerMain);
class ZestawCyklu {
public:
    // `kafelki`: the tile maker (FabrykaKafelkowWidzetow on the tile scroll box);
    // none: tiles without widgets (FabrykaKafelkowModelu).
    ZestawCyklu(Tdm1& dm, TFkomunikacja& port, std::atomic<bool>& breakTransmit, std::atomic<int>& threadsRunning,
                OpcjeCyklu opcje = {}, FabrykaKafelkow* kafelki = nullptr);
    ~ZestawCyklu();
    ZestawCyklu(const ZestawCyklu&) = delete;
    ZestawCyklu& operator=(const ZestawCyklu&) = delete;

    // Opens the list, builds the tiles for a tile panel of the given width and starts
    // the timer (the cycle then switches it on and off itself).
    void uruchom(QTimer& timerMain, int szerokoscPanelu = 1000, int szerokoscKafelka = 200,
                 int wysokoscKafelka = 150);

    PollingCycle& cykl() { return *m_cykl; }
    TablicaKafelkow& kafelki() { return *m_kafelki; }
    ListaSterownikowZapytanie& lista() { return *m_lista; }

private:
    std::unique_ptr<FabrykaKafelkow> m_wlasneKafelki;
    std::unique_ptr<ListaSterownikowZapytanie> m_lista;
    std::unique_ptr<TablicaKafelkow> m_kafelki;
    std::unique_ptr<FabrykaWatkowVyx> m_watki;
    std::unique_ptr<Tdm1Sterowniki> m_sterowniki;
    std::unique_ptr<PollingCycle> m_cykl;
};

}  // namespace vyx
