#pragma once

#include <functional>
#include <memory>

#include <QPointer>

#include "vyx/acquisition/TileModelAdapter.h"
#include "vyx/ui/tiles/TVYXSimple2.h"

class QWidget;

namespace vyx {

// A tile of the board as a TVYXSimple2 widget on the tile scroll box; freed with the
// slot (unless its parent went first).
class KafelekWidzetu final : public TileModelAdapter {
public:
    KafelekWidzetu(const OpisKafelka& opis, const UstawieniaKafelkow& ustawienia, QWidget* rodzic);
    ~KafelekWidzetu() override;

    TileModel& model() override { return widzet_->model(); }
    const TileModel& model() const override { return widzet_->model(); }
    TVYXSimple2* widzet() const { return widzet_; }

protected:
    void pokaz() override;
    void przesun(int left, int top) override;

private:
    QPointer<TVYXSimple2> widzet_;
};

// Makes the tile widgets on the scroll box and wires their chart and detail buttons
// (PokazWykresKafelka, PokazSzczegolyKafelka) with the controller's ID_LOGGER; a button
// whose routine is unset when the tile is made is disabled, and so is the details button
// of a tile whose view `szczegolyDostepne` denies (a view not built).
class TileWidgetFactory final : public FabrykaKafelkowNaModelu {
public:
    TileWidgetFactory(QWidget* scrollBox, UstawieniaKafelkow ustawienia = {});
    std::unique_ptr<KafelekCyklu> utworz(const OpisKafelka& opis) override;

    std::function<void(int idLoggera)> pokazWykresKafelka;
    std::function<void(int idLoggera)> pokazSzczegolyKafelka;
    std::function<bool(const TileModel& kafelek)> szczegolyDostepne;

private:
    QWidget* scrollBox_;
};

}  // namespace vyx
