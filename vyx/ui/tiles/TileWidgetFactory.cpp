/*
 * Creates each tile as a widget and passes its button signals on to the factory's callbacks. The
 * adapter reaches its widget through a QPointer, so showing and moving become no-ops once the
 * widget is gone.
 */
#include "vyx/ui/tiles/TileWidgetFactory.h"

#include <QToolButton>
#include <QWidget>

namespace vyx {

KafelekWidzetu::KafelekWidzetu(const OpisKafelka& opis, const UstawieniaKafelkow& ustawienia, QWidget* rodzic)
    : TileModelAdapter(ustawienia)
    , widzet_(new TVYXSimple2(ustawienia.uslugi, rodzic))
{
    // model() goes through widzet_, so the widget is created in the initializer list, before this
    // body runs.
    przygotuj(opis);
    widzet_->show();
    pokaz();
}

KafelekWidzetu::~KafelekWidzetu()
{
    // If the parent has already destroyed the widget, the pointer is null and the delete does
    // nothing.
    delete widzet_.data();
}

void KafelekWidzetu::pokaz()
{
    if (widzet_)
        widzet_->pokaz();
}

void KafelekWidzetu::przesun(int left, int top)
{
    if (widzet_)
        widzet_->move(left, top);
}

TileWidgetFactory::TileWidgetFactory(QWidget* scrollBox, UstawieniaKafelkow u)
    : FabrykaKafelkowNaModelu(std::move(u))
    , scrollBox_(scrollBox)
{
}

std::unique_ptr<KafelekCyklu> TileWidgetFactory::utworz(const OpisKafelka& opis)
{
    auto kafelek = std::make_unique<KafelekWidzetu>(opis, ustawienia, scrollBox_);
    TVYXSimple2* w = kafelek->widzet();
    // A button whose window is not wired is shown disabled.
    w->PrzyciskWykres->setEnabled(bool(pokazWykresKafelka));
    // An unset szczegolyDostepne counts as permission.
    w->PrzyciskSzczegoly->setEnabled(bool(pokazSzczegolyKafelka)
                                     && (!szczegolyDostepne || szczegolyDostepne(w->model())));
    // The callback is looked up at each click, through the captured factory, which must therefore
    // outlive the tile's clicks.
    QObject::connect(w, &TVYXSimple2::pokazWykres, w, [this](int id) {
        if (pokazWykresKafelka)
            pokazWykresKafelka(id);
    });
    QObject::connect(w, &TVYXSimple2::pokazSzczegoly, w, [this](int id) {
        if (pokazSzczegolyKafelka)
            pokazSzczegolyKafelka(id);
    });
    return kafelek;
}

}  // namespace vyx
