#include "vyx/acquisition/ThreadFactory.h"

#include <memory>
#include <optional>

#include <QPointer>
#include <QTimer>

#include "vyx/comm/workers/CzytnikRejestracji.h"
#include "vyx/comm/commands/KomendyVq02.h"

namespace vyx {

TThreadVYX::Polaczenie PolaczenieZDanych(const TDaneBiezace& dane)
{
    TThreadVYX::Polaczenie p;
    p.NumerCom = dane.NumerCom;
    p.AdresRS = quint8(dane.AdresRS);
    p.Predkosc = dane.Predkosc;
    p.Protokol = dane.Protokol;
    p.TypUrzadzenia = dane.TypUrzadzenia;
    return p;
}

ThreadFactory::ThreadFactory(TFkomunikacja& port, FabrykaMagazynuPomiaru magazyn, db::ConnectionParams parametryBazy,
                             OpcjePomiaru opcje, QObject* parent)
    : QObject(parent)
    , port_(port)
    , magazyn_(std::move(magazyn))
    , parametryBazy_(std::move(parametryBazy))
    , zapasBazy_(std::make_shared<ZapasBazCzytnikow>(parametryBazy_))
    , opcje_(std::move(opcje))
{
    // Controllers behind a VQ-02 converter are polled only when the converter answers.
    if (!opcje_.sondaKonwertera)
        opcje_.sondaKonwertera = SondaKonwerteraVQ;
}

void ThreadFactory::zwolnijBaze()
{
    zapasBazy_->zamknij();
}

void ThreadFactory::uruchomPomiar(const TDaneBiezace& dane, KoniecPomiaru koniec)
{
    auto* watek = new TThreadVYXMeasure(PolaczenieZDanych(dane), port_, dane, magazyn_, opcje_);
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
            d.StatusTransmisji = w != 0 ? w : 200;
            koniec(d, d.StatusTransmisji);
        },
        Qt::QueuedConnection);
    watek->uruchom();
}

void ThreadFactory::uruchomOdczyt(const TRekordOdczytu& rekord, const TDaneBiezace& dane, PostepOdczytu postep,
                                  KoniecOdczytu koniec)
{
    std::unique_ptr<TThreadVYXReadlog> czytnik = tworzCzytnik_
        ? tworzCzytnik_(rekord, dane)
        : UtworzCzytnikRejestracji(PolaczenieZDanych(dane), port_, rekord, parametryBazy_);
    if (!czytnik) {
        // No reader for this family yet: the read ends at once.
        QTimer::singleShot(0, this, [koniec = std::move(koniec)] { koniec(false, QString()); });
        return;
    }
    czytnik->setZapasBazy(zapasBazy_);
    TThreadVYXReadlog* watek = czytnik.release();
    connect(
        watek, &TThreadVYXReadlog::postepOdczytu, this,
        [postep = std::move(postep)](int licznik, int faza) { postep(licznik, faza); }, Qt::QueuedConnection);
    // The store's failure comes first (queued in the order the thread sent them).
    auto blad = std::make_shared<QString>();
    connect(
        watek, &TThreadVYXReadlog::zapisNieudany, this, [blad](const QString& b) { *blad = b; }, Qt::QueuedConnection);
    connect(
        watek, &TThreadVYX::koniecWatku, this,
        [blad, koniec = std::move(koniec)](int wynik) { koniec(wynik == 0, *blad); }, Qt::QueuedConnection);
    watek->uruchom();
}

}  // namespace vyx
