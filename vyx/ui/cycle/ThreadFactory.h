#pragma once

#include <functional>

#include <QObject>

#include "vyx/comm/TThreadVYXMeasure.h"
#include "vyx/ui/cycle/CycleWorkers.h"

class TFkomunikacja;

namespace vyx {

// The cycle's workers as real threads: measurements by TThreadVYXMeasure on the bus
// master's port, log reads by the reader a creator function makes for the device
// type. Completions come back queued to the thread this object lives in.
class FabrykaWatkowVyx final : public QObject, public FabrykaWatkowCyklu {
    Q_OBJECT
public:
    // Makes the (not yet started) reader of the device type of `dane`; it reports
    // progress through `postep` from its own thread. Null when the type has none.
    using TworzCzytnik =
        std::function<TThreadVYX*(const TRekordOdczytu& rekord, const TDaneBiezace& dane, PostepOdczytu postep)>;

    FabrykaWatkowVyx(TFkomunikacja& port, FabrykaMagazynuPomiaru magazyn, OpcjePomiaru opcje = {},
                     QObject* parent = nullptr);

    void setTworzCzytnik(TworzCzytnik tworz) { m_tworzCzytnik = std::move(tworz); }

    void uruchomPomiar(const TDaneBiezace& dane, KoniecPomiaru koniec) override;
    void uruchomOdczyt(const TRekordOdczytu& rekord, const TDaneBiezace& dane, PostepOdczytu postep,
                       KoniecOdczytu koniec) override;

private:
    TFkomunikacja& m_port;
    FabrykaMagazynuPomiaru m_magazyn;
    OpcjePomiaru m_opcje;
    TworzCzytnik m_tworzCzytnik;
};

// The connection data of a worker from the working record.
TThreadVYX::Polaczenie PolaczenieZDanych(const TDaneBiezace& dane);

}  // namespace vyx
