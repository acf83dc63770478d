/*
 * Puts the polling cycle together and starts it. The constructor builds the list, tile board,
 * thread factory and controller routines first, then a PollingCycle that works through references
 * to them, and finally gives it database callbacks. uruchom opens the list, lays out the tiles and
 * only then attaches and starts the timer.
 */
#include "vyx/ui/cycle/CycleAssembly.h"

#include <exception>

#include <QTimer>

#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/ui/cycle/ActiveControllerList.h"
#include "vyx/ui/cycle/MeasurementStore.h"
#include "vyx/ui/cycle/Tdm1CycleDatabase.h"
#include "vyx/ui/cycle/ThreadFactory.h"
#include "vyx/ui/cycle/TileBoard.h"
#include "vyx/ui/cycle/TileModelAdapter.h"

namespace vyx {

ZestawCyklu::ZestawCyklu(Tdm1& dm, TFkomunikacja& port, std::atomic<bool>& breakTransmit,
                         std::atomic<int>& threadsRunning, OpcjeCyklu opcje, FabrykaKafelkow* kafelki)
{
    // A maker passed in stays owned by the caller; only the fallback is kept in m_wlasneKafelki.
    if (!kafelki) {
        m_wlasneKafelki = std::make_unique<FabrykaKafelkowModelu>();
        kafelki = m_wlasneKafelki.get();
    }
    m_lista = std::make_unique<ListaSterownikowZapytanie>(dm.IBQuerySterownikiMonitor);
    m_kafelki = std::make_unique<TablicaKafelkow>(*kafelki);
    m_watki = std::make_unique<FabrykaWatkowVyx>(port, FabrykaMagazynuPomiaruBazy(dm), dm.parametryMagazynu());
    m_sterowniki = std::make_unique<Tdm1Sterowniki>(dm);
    m_cykl = std::make_unique<PollingCycle>(*m_lista, *m_kafelki, *m_watki, breakTransmit, threadsRunning,
                                            std::move(opcje));
    BazaCyklu baza = BazaCykluTdm1(dm);
    // The callbacks capture the raw pointer, which stays valid because m_cykl is declared after
    // m_sterowniki and so is destroyed before it.
    Tdm1Sterowniki* sterowniki = m_sterowniki.get();
    baza.zapiszStanBiezacy = [sterowniki](const TDaneBiezace& d) { sterowniki->ZapiszStanBiezacy(d); };
    baza.czytajSterownik = [sterowniki](int id, TSterownikUstawienia& u) {
        // Exceptions derived from std::exception become false, so a failed settings read does not
        // leave the callback as an exception.
        try {
            sterowniki->CzytajSterownik(id, u, false);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    m_cykl->setBaza(std::move(baza));
}

// Defined here because the header only forward-declares the owned types, and unique_ptr needs them
// complete to delete them.
ZestawCyklu::~ZestawCyklu() = default;

void ZestawCyklu::uruchom(QTimer& timerMain, int szerokoscPanelu, int szerokoscKafelka, int wysokoscKafelka)
{
    try {
        if (!m_lista->otwarta())
            m_lista->otworz();
    } catch (...) {
        // The first pass opens it again.
    }
    m_kafelki->ZbudujKafelki(*m_lista, szerokoscPanelu, szerokoscKafelka, wysokoscKafelka);
    m_cykl->wyczyscRotacje();
    m_cykl->przylaczTimer(timerMain);
    timerMain.start();
}

}  // namespace vyx
