#pragma once

#include <functional>
#include <memory>

#include "vyx/acquisition/TileBoard.h"
#include "vyx/acquisition/TileModel.h"
#include "vyx/core/events/ProcessAlarmSettings.h"

namespace vyx {

// How the tiles refresh: the process-deviation alarm settings and the network mode.
struct UstawieniaKafelkow {
    UstawieniaAlarmuProcesu alarmProcesu;
    bool trybSieciowy = false;
    KafelekUslugi uslugi;
};

// The cycle's tile over the controller tile's model: the cycle's settings go to the
// model's properties and the refresh is OdswiezKafelek. `pokaz` runs after each
// change (the widget shows its model); `przesun` places the widget.
class TileModelAdapter : public KafelekCyklu {
public:
    int tag() const override { return model().Tag; }
    QString typSterownika() const override { return model().typSterownika(); }
    void setOnline(bool v) override;
    void setOnline2(bool v) override;
    void setReadlogProcent(int v) override;
    void setZapis(bool v) override;
    void setLiniaCzasu(const QString& v) override;
    void setZapelnienieBufora(int v) override;
    void setBladZapisu(const QString& blad) override;
    void setPolozenie(int left, int top) override;
    void odswiez(TDaneBiezace& dane) override;
    double ostatniOdczyt() const override { return model().OstatniOdczyt; }

    virtual TileModel& model() = 0;
    virtual const TileModel& model() const = 0;

protected:
    explicit TileModelAdapter(const UstawieniaKafelkow& ustawienia)
        : ustawienia_(ustawienia)
    {
    }
    // Fills the model from the list row's data.
    void przygotuj(const OpisKafelka& opis);
    // Makes a change to the model, then shows the tile once.
    void zmien(const std::function<void(TileModel&)>& zmiana);
    virtual void pokaz() { }
    virtual void przesun(int, int) { }

private:
    const UstawieniaKafelkow& ustawienia_;
};

// A tile that is a model only (no widget).
class KafelekModelu final : public TileModelAdapter {
public:
    KafelekModelu(const OpisKafelka& opis, const UstawieniaKafelkow& ustawienia);
    TileModel& model() override { return model_; }
    const TileModel& model() const override { return model_; }

private:
    TileModel model_;
};

// A maker of tiles over the controller tile's model; its tiles refresh with `ustawienia`
// (kept by reference: the maker outlives its tiles).
class FabrykaKafelkowNaModelu : public FabrykaKafelkow {
public:
    explicit FabrykaKafelkowNaModelu(UstawieniaKafelkow u = {})
        : ustawienia(std::move(u))
    {
    }
    UstawieniaKafelkow ustawienia;
};

class FabrykaKafelkowModelu final : public FabrykaKafelkowNaModelu {
public:
    explicit FabrykaKafelkowModelu(UstawieniaKafelkow u = {})
        : FabrykaKafelkowNaModelu(std::move(u))
    {
    }
    std::unique_ptr<KafelekCyklu> utworz(const OpisKafelka& opis) override
    {
        return std::make_unique<KafelekModelu>(opis, ustawienia);
    }
};

}  // namespace vyx
