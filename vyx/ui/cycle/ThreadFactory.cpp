/*
 * Runs measurements and log reads on worker threads and brings their results back to the thread
 * this object lives in. Both start methods create the thread, connect its signals and start it
 * last, so that a thread which finishes quickly cannot signal before anyone listens. The queued
 * connections use this object as receiver, so they end with it.
 */
#include "vyx/ui/cycle/ThreadFactory.h"

#include <memory>
#include <optional>

#include <QPointer>
#include <QTimer>

namespace vyx {

TThreadVYX::Polaczenie PolaczenieZDanych(const TDaneBiezace& dane)
{
    TThreadVYX::Polaczenie p;
    p.NumerCom = dane.NumerCom;
    // The address is cut to eight bits: 300 would become 44.
    p.AdresRS = quint8(dane.AdresRS);
    p.Predkosc = dane.Predkosc;
    p.Protokol = dane.Protokol;
    p.TypUrzadzenia = dane.TypUrzadzenia;
    return p;
}

FabrykaWatkowVyx::FabrykaWatkowVyx(TFkomunikacja& port, FabrykaMagazynuPomiaru magazyn, OpcjePomiaru opcje,
                                   QObject* parent)
    : QObject(parent), m_port(port), m_magazyn(std::move(magazyn)), m_opcje(std::move(opcje))
{
}

void FabrykaWatkowVyx::uruchomPomiar(const TDaneBiezace& dane, KoniecPomiaru koniec)
{
    auto* watek = new TThreadVYXMeasure(PolaczenieZDanych(dane), m_port, dane, m_magazyn, m_opcje);
    // The result record comes first; the end of the thread (always signalled) hands it
    // over, or the starting record with status 200 when the thread gave none.
    auto wynik = std::make_shared<std::optional<std::pair<TDaneBiezace, int>>>();
    connect(
        watek, &TThreadVYXMeasure::pomiarZakonczony, this,
        [wynik](const TDaneBiezace& d, int w) { *wynik = std::make_pair(d, w); }, Qt::QueuedConnection);
    connect(
        watek, &TThreadVYX::koniecWatku, this,
        [wynik, dane, koniec = std::move(koniec)](int w) {
            if (wynik->has_value()) {
                koniec((*wynik)->first, (*wynik)->second);
                return;
            }
            TDaneBiezace d = dane;
            // Without a record the thread's own end code becomes the status if it is not 0: code 5
            // gives 5, code 0 gives 200.
            d.StatusTransmisji = w != 0 ? w : 200;
            koniec(d, d.StatusTransmisji);
        },
        Qt::QueuedConnection);
    watek->uruchom();
}

void FabrykaWatkowVyx::uruchomOdczyt(const TRekordOdczytu& rekord, const TDaneBiezace& dane, PostepOdczytu postep,
                                     KoniecOdczytu koniec)
{
    // Progress reaches the cycle on this object's thread, as the window message did.
    QPointer<FabrykaWatkowVyx> ja(this);
    PostepOdczytu postepWKolejce = [ja, postep = std::move(postep)](int procent, int zapis) {
        if (!ja)
            return;
        // The posted call belongs to the factory object, so one still waiting is dropped when that
        // object is destroyed.
        QMetaObject::invokeMethod(
            ja, [postep, procent, zapis] { postep(procent, zapis); }, Qt::QueuedConnection);
    };
    TThreadVYX* watek = m_tworzCzytnik ? m_tworzCzytnik(rekord, dane, postepWKolejce) : nullptr;
    if (!watek) {
        // With no reader the completion is still reported, but from the event loop, so koniec runs
        // after this method has returned, just as it does with a real thread.
        QTimer::singleShot(0, this, [koniec = std::move(koniec)] { koniec(); });
        return;
    }
    // The end code is dropped, since KoniecOdczytu takes no argument.
    connect(
        watek, &TThreadVYX::koniecWatku, this, [koniec = std::move(koniec)](int) { koniec(); }, Qt::QueuedConnection);
    watek->uruchom();
}

}  // namespace vyx
