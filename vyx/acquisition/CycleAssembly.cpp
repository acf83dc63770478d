#include "vyx/acquisition/CycleAssembly.h"

#include <exception>

#include <QTimer>

#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/events/ProcessAlarmSettingsDb.h"
#include "vyx/core/events/Tdm1Nazwy.h"
#include "vyx/core/events/Tdm1Zdarzenia.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/acquisition/ActiveControllerList.h"
#include "vyx/acquisition/MeasurementStore.h"
#include "vyx/acquisition/Tdm1CycleDatabase.h"
#include "vyx/acquisition/ThreadFactory.h"
#include "vyx/acquisition/TileBoard.h"
#include "vyx/acquisition/TileModelAdapter.h"
#include "vyx/acquisition/DbTileServices.h"

namespace vyx {

ZestawCyklu::ZestawCyklu(Tdm1& dm, TFkomunikacja& port, std::atomic<bool>& breakTransmit,
                         std::atomic<int>& threadsRunning, OpcjeCyklu opcje, FabrykaKafelkowNaModelu* kafelki,
                         std::function<void()> rozlaczDatalog, std::function<bool()> polaczDatalog)
{
    if (!kafelki) {
        m_wlasneKafelki = std::make_unique<FabrykaKafelkowModelu>();
        kafelki = m_wlasneKafelki.get();
    }
    m_sterowniki = std::make_unique<Tdm1Sterowniki>(dm);
    m_zdarzenia = std::make_unique<Tdm1Zdarzenia>(dm);
    m_nazwy = std::make_unique<Tdm1Nazwy>(dm);
    kafelki->ustawienia.uslugi = UslugiKafelkaZBazy(*m_sterowniki, *m_zdarzenia, *m_nazwy);
    kafelki->ustawienia.trybSieciowy = opcje.trybSieciowy;
    try {
        kafelki->ustawienia.alarmProcesu = CzytajAlarmProcesu(dm);
    } catch (const std::exception&) {
        kafelki->ustawienia.alarmProcesu = {};  // no settings: the alarm stays off
    }
    m_lista = std::make_unique<ListaSterownikowZapytanie>(dm.IBQuerySterownikiMonitor);
    m_kafelki = std::make_unique<TablicaKafelkow>(*kafelki);
    m_watki = std::make_unique<FabrykaWatkowVyx>(port, FabrykaMagazynuPomiaruBazy(dm), dm.parametryMagazynu());
    m_cykl = std::make_unique<PollingCycle>(*m_lista, *m_kafelki, *m_watki, breakTransmit, threadsRunning,
                                            std::move(opcje));
    BazaCyklu baza = BazaCykluTdm1(dm, std::move(rozlaczDatalog), std::move(polaczDatalog));
    Tdm1Sterowniki* sterowniki = m_sterowniki.get();
    baza.zapiszStanBiezacy = [sterowniki](const TDaneBiezace& d) { sterowniki->ZapiszStanBiezacy(d); };
    baza.czytajSterownik = [sterowniki](int id, TSterownikUstawienia& u) {
        try {
            sterowniki->CzytajSterownik(id, u, false);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    m_cykl->setBaza(std::move(baza));
}

ZestawCyklu::~ZestawCyklu() = default;

void ZestawCyklu::uruchom(QTimer& timerMain, int szerokoscPanelu, int szerokoscKafelka, int wysokoscKafelka)
{
    m_szerokoscPanelu = szerokoscPanelu;
    m_szerokoscKafelka = szerokoscKafelka;
    m_wysokoscKafelka = wysokoscKafelka;
    try {
        if (!m_lista->otwarta())
            m_lista->otworz();
    } catch (...) {
        // The first pass opens it again.
    }
    zbudujKafelki();
    m_cykl->wyczyscRotacje();
    m_cykl->przylaczTimer(timerMain);
    timerMain.start();
}

bool ZestawCyklu::listaPusta() const
{
    return !m_lista->otwarta() || m_lista->pusta();
}

void ZestawCyklu::odswiezListe()
{
    try {
        if (m_lista->otwarta())
            m_lista->otworzPonownieNa(m_lista->idBiezacego());
        else
            m_lista->otworz();
    } catch (...) {
        // The next pass opens it again.
    }
}

void ZestawCyklu::usunKafelki()
{
    m_kafelki->UsunKafelki();
}

void ZestawCyklu::zbudujKafelki()
{
    m_kafelki->ZbudujKafelki(*m_lista, m_szerokoscPanelu, m_szerokoscKafelka, m_wysokoscKafelka);
}

}  // namespace vyx
