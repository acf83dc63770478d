#include "vyx/ui/tiles/TileWidgetFactory.h"

#include <QToolButton>
#include <QWidget>

namespace vyx {

KafelekWidzetu::KafelekWidzetu(const OpisKafelka& opis, const UstawieniaKafelkow& ustawienia, QWidget* rodzic)
    : KafelekNaModelu(ustawienia), m_widzet(new TVYXSimple2(ustawienia.uslugi, rodzic))
{
    przygotuj(opis);
    m_widzet->show();
    pokaz();
}

KafelekWidzetu::~KafelekWidzetu() { delete m_widzet.data(); }

void KafelekWidzetu::pokaz()
{
    if (m_widzet)
        m_widzet->pokaz();
}

void KafelekWidzetu::przesun(int left, int top)
{
    if (m_widzet)
        m_widzet->move(left, top);
}

FabrykaKafelkowWidzetow::FabrykaKafelkowWidzetow(QWidget* scrollBox, UstawieniaKafelkow u)
    : FabrykaKafelkowNaModelu(std::move(u)), m_scrollBox(scrollBox)
{
}

std::unique_ptr<KafelekCyklu> FabrykaKafelkowWidzetow::utworz(const OpisKafelka& opis)
{
    auto kafelek = std::make_unique<KafelekWidzetu>(opis, ustawienia, m_scrollBox);
    TVYXSimple2* w = kafelek->widzet();
    // A button whose window is not wired is shown disabled.
    w->PrzyciskWykres->setEnabled(bool(pokazWykresKafelka));
    w->PrzyciskSzczegoly->setEnabled(bool(pokazSzczegolyKafelka));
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
