/*
 * Builds the polling cycle out of the database module, the bus port and the tile maker, and starts
 * it on a timer. The constructor wires the parts with callbacks that hold plain pointers to
 * members, so the order of construction matters and the reverse order of destruction keeps those
 * pointers valid. After that, uruchom builds the tiles and starts the passes, and the other calls
 * act on the list, the tiles and the kept store.
 */
#include "vyx/acquisition/CycleAssembly.h"

#include <exception>

#include <QTimer>

#include "vyx/acquisition/ActiveControllerList.h"
#include "vyx/acquisition/DbTileServices.h"
#include "vyx/acquisition/MeasurementStore.h"
#include "vyx/acquisition/Tdm1CycleDatabase.h"
#include "vyx/acquisition/ThreadFactory.h"
#include "vyx/acquisition/TileBoard.h"
#include "vyx/acquisition/TileModelAdapter.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/ProcessAlarmSettingsDb.h"
#include "vyx/core/events/Tdm1Nazwy.h"
#include "vyx/core/events/Tdm1Zdarzenia.h"

namespace vyx {

CycleAssembly::CycleAssembly(Tdm1& dm, TFkomunikacja& port, std::atomic<bool>& breakTransmit,
                             std::atomic<int>& threadsRunning, OpcjeCyklu opcje, FabrykaKafelkowNaModelu* kafelki,
                             std::function<void()> rozlaczDatalog, std::function<bool()> polaczDatalog)
{
    // A maker given by the caller stays the caller's and must outlive the tiles; the built-in one
    // belongs to this object.
    if (!kafelki) {
        wlasneKafelki_ = std::make_unique<FabrykaKafelkowModelu>();
        kafelki = wlasneKafelki_.get();
    }
    sterowniki_ = std::make_unique<Tdm1Sterowniki>(dm);
    zdarzenia_ = std::make_unique<Tdm1Zdarzenia>(dm);
    nazwy_ = std::make_unique<Tdm1Nazwy>(dm);
    // The hooks must be in the maker before the tile board is made from it.
    kafelki->ustawienia.uslugi = UslugiKafelkaZBazy(*sterowniki_, *zdarzenia_, *nazwy_);
    kafelki->ustawienia.trybSieciowy = opcje.trybSieciowy;
    try {
        kafelki->ustawienia.alarmProcesu = CzytajAlarmProcesu(dm);
    } catch (const std::exception&) {
        kafelki->ustawienia.alarmProcesu = {};  // no settings: the alarm stays off
    }
    lista_ = std::make_unique<ListaSterownikowZapytanie>(dm.IBQuerySterownikiMonitor);
    kafelki_ = std::make_unique<TileBoard>(*kafelki);
    // One process store, kept from one run to the next, serves the measurements and the
    // log reads (they take turns on the bus).
    auto zapas = std::make_shared<ZapasBazCzytnikow>(dm.parametryMagazynu());
    // The same reserve goes to the factory twice: inside the measurement maker and directly
    // through setZapasBazy.
    watki_ = std::make_unique<ThreadFactory>(port, FabrykaMagazynuPomiaruBazy(zapas), dm.parametryMagazynu());
    watki_->setZapasBazy(zapas);
    cykl_
        = std::make_unique<PollingCycle>(*lista_, *kafelki_, *watki_, breakTransmit, threadsRunning, std::move(opcje));
    BazaCyklu baza = BazaCykluTdm1(dm, std::move(rozlaczDatalog), std::move(polaczDatalog));
    // The callbacks below capture this pointer. It stays valid because sterowniki_ is declared
    // before cykl_ and so is destroyed after it.
    Tdm1Sterowniki* sterowniki = sterowniki_.get();
    baza.zapiszStanBiezacy
        = [sterowniki](const TDaneBiezace& d, const QDateTime& czas) { return sterowniki->ZapiszStanBiezacy(d, czas); };
    // Turns an exception into false, on which the forwarding of current values skips its send.
    baza.czytajSterownik = [sterowniki](int id, TSterownikUstawienia& u) {
        try {
            sterowniki->CzytajSterownik(id, u, false);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    ThreadFactory* watki = watki_.get();
    // After a lost connection the kept store is released too, so that later runs do not go on with
    // an attachment from before the loss.
    baza.utraconoPolaczenie = [watki] { watki->zwolnijBaze(); };
    cykl_->setBaza(std::move(baza));
}

CycleAssembly::~CycleAssembly() = default;

void CycleAssembly::uruchom(QTimer& timerMain, int szerokoscPanelu, int szerokoscKafelka, int wysokoscKafelka)
{
    // The sizes are stored first, because the build below reads them, and so does a build repeated
    // by a later pass.
    szerokoscPanelu_ = szerokoscPanelu;
    szerokoscKafelka_ = szerokoscKafelka;
    wysokoscKafelka_ = wysokoscKafelka;
    // A database that does not answer within the window's bound keeps neither the window nor
    // the start: the passes open the list and build the tiles once it answers.
    if (!zbudujKafelkiZListy())
        cykl_->zbudujKafelkiPrzyPrzebiegu([this] { return zbudujKafelkiZListy(); });
    // Rotation is reset and the timer connected before it starts, so the first tick finds both
    // ready.
    cykl_->wyczyscRotacje();
    cykl_->przylaczTimer(timerMain);
    timerMain.start();
}

bool CycleAssembly::listaPusta() const
{
    // A closed list counts as empty, and pusta() is not asked of it.
    return !lista_->otwarta() || lista_->pusta();
}

void CycleAssembly::odswiezListe()
{
    // The current id is read as the argument, before otworzPonownieNa closes the list. If the
    // reopening throws, the list may stay closed.
    try {
        if (lista_->otwarta())
            lista_->otworzPonownieNa(lista_->idBiezacego());
        else
            lista_->otworz();
    } catch (...) {
        // The next pass opens it again.
    }
}

void CycleAssembly::usunKafelki()
{
    kafelki_->OdlozKafelki();
}

bool CycleAssembly::zbudujKafelkiZListy()
{
    try {
        if (!lista_->otwarta())
            lista_->otworz();
        // An open that did not throw may still leave the list closed; the build then counts as not
        // done.
        if (!lista_->otwarta())
            return false;
        zbudujKafelki();
        // A list that got closed during the build also gives false, so that the cycle builds the
        // tiles again later.
        return lista_->otwarta();
    } catch (...) {
        return false;
    }
}

void CycleAssembly::zbudujKafelki()
{
    kafelki_->ZbudujKafelki(*lista_, szerokoscPanelu_, szerokoscKafelka_, wysokoscKafelka_);
}

void CycleAssembly::ulozKafelki(int szerokoscPanelu)
{
    szerokoscPanelu_ = szerokoscPanelu;
    kafelki_->UlozKafelki(szerokoscPanelu_, szerokoscKafelka_, wysokoscKafelka_);
}

void CycleAssembly::zwolnijBazeCzytnikow()
{
    watki_->zwolnijBaze();
}

}  // namespace vyx
