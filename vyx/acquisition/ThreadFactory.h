#pragma once

#include <functional>
#include <memory>

#include <QObject>

#include "vyx/acquisition/CycleThreadFactory.h"
#include "vyx/comm/workers/TThreadVYXMeasure.h"
#include "vyx/comm/workers/TThreadVYXReadlog.h"
#include "vyx/core/db/Connection.h"

namespace vyx {
class TFkomunikacja;

// The cycle's workers as real threads: measurements by TThreadVYXMeasure on the bus
// master's port, log reads by the reader of the device type (UtworzCzytnikRejestracji,
// on a process store with the main database's parameters, attached once and kept from one
// read to the next while the reads go well) or by the one a creator function makes. A controller behind a VQ-02 converter is probed through the converter
// (SondaKonwerteraVQ) unless the options give another probe. Completions and progress come back queued to the thread this
// object lives in.
class ThreadFactory final : public QObject, public CycleThreadFactory {
    Q_OBJECT
public:
    // Makes the (not yet started) reader for the read record and the working record;
    // null when the device type has none.
    using TworzCzytnik
        = std::function<std::unique_ptr<TThreadVYXReadlog>(const TRekordOdczytu& rekord, const TDaneBiezace& dane)>;

    // `parametryBazy`: the main database's (Tdm1::parametryMagazynu()), for the readers'
    // process stores.
    ThreadFactory(TFkomunikacja& port, FabrykaMagazynuPomiaru magazyn, db::ConnectionParams parametryBazy,
                  OpcjePomiaru opcje = {}, QObject* parent = nullptr);

    // In place of the family's reader (tests).
    void setTworzCzytnik(TworzCzytnik tworz) { tworzCzytnik_ = std::move(tworz); }

    // Closes the readers' kept process store (the database file is about to be copied).
    void zwolnijBaze();
    // The readers' kept process store (the measurements' factory may share it).
    std::shared_ptr<ZapasBazCzytnikow> zapasBazy() const { return zapasBazy_; }
    void setZapasBazy(std::shared_ptr<ZapasBazCzytnikow> zapas) { zapasBazy_ = std::move(zapas); }

    void uruchomPomiar(const TDaneBiezace& dane, KoniecPomiaru koniec) override;
    void uruchomOdczyt(const TRekordOdczytu& rekord, const TDaneBiezace& dane, PostepOdczytu postep,
                       KoniecOdczytu koniec) override;

private:
    TFkomunikacja& port_;
    FabrykaMagazynuPomiaru magazyn_;
    db::ConnectionParams parametryBazy_;
    // The readers' process store, kept from one read to the next.
    std::shared_ptr<ZapasBazCzytnikow> zapasBazy_;
    OpcjePomiaru opcje_;
    TworzCzytnik tworzCzytnik_;
};

// The connection data of a worker from the working record.
TThreadVYX::Polaczenie PolaczenieZDanych(const TDaneBiezace& dane);

}  // namespace vyx
