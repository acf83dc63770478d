/*
 * Passes the cycle's tile calls on to a tile model. The state setters and odswiez change the model
 * first and then call pokaz, so what is shown follows the new state; przygotuj fills the model
 * without showing it.
 */
#include "vyx/ui/cycle/TileModelAdapter.h"

#include "vyx/ui/tiles/TileRefresh.h"

namespace vyx {

void KafelekNaModelu::przygotuj(const OpisKafelka& opis)
{
    KafelekModel& m = model();
    m.Tag = opis.idLoggera;
    m.setNazwaSterownika(opis.nazwaSterownika);
    m.setTypSterownika(opis.typSterownika);
    // An empty format leaves the model's own temperature format in force.
    if (!opis.formatTemperatury.isEmpty())
        m.FormatTemperatury = opis.formatTemperatury;
    m.Konwerter026 = opis.konwerter026;
}

void KafelekNaModelu::setOnline(bool v)
{
    model().setOnline(v);
    pokaz();
}

void KafelekNaModelu::setOnline2(bool v)
{
    model().setOnline2(v);
    pokaz();
}

void KafelekNaModelu::setReadlogProcent(int v)
{
    model().setReadlogProcent(v);
    pokaz();
}

void KafelekNaModelu::setZapis(bool v)
{
    model().Zapis = v;
    pokaz();
}

void KafelekNaModelu::setLiniaCzasu(const QString& v)
{
    model().setLiniaCzasu(v);
    pokaz();
}

void KafelekNaModelu::setZapelnienieBufora(int v)
{
    model().ZapelnienieBufora = v;
    pokaz();
}

void KafelekNaModelu::setPolozenie(int left, int top) { przesun(left, top); }

void KafelekNaModelu::odswiez(TDaneBiezace& dane)
{
    OdswiezKafelek(&model(), dane, m_ustawienia.alarmProcesu, m_ustawienia.trybSieciowy);
    pokaz();
}

KafelekModelu::KafelekModelu(const OpisKafelka& opis, const UstawieniaKafelkow& ustawienia)
    : KafelekNaModelu(ustawienia), m_model(ustawienia.uslugi)
{
    // The base constructor runs before m_model is initialised, so the model can be filled only
    // from this body on.
    przygotuj(opis);
}

}  // namespace vyx
