#include "vyx/acquisition/TileModelAdapter.h"

#include <utility>

#include "vyx/acquisition/TileRefresh.h"

namespace vyx {

void KafelekNaModelu::przygotuj(const OpisKafelka& opis)
{
    KafelekModel& m = model();
    m.Tag = opis.idLoggera;
    m.setNazwaSterownika(opis.nazwaSterownika);
    m.setTypSterownika(opis.typSterownika);
    if (!opis.formatTemperatury.isEmpty())
        m.FormatTemperatury = opis.formatTemperatury;
    m.Konwerter026 = opis.konwerter026;
}

void KafelekNaModelu::zmien(const std::function<void(KafelekModel&)>& zmiana)
{
    // The model's own change notice (the widget showing it) is held off meanwhile: a
    // refresh changes many properties, and the tile is shown once, at the end.
    KafelekModel& m = model();
    std::function<void()> poZmianie = std::exchange(m.poZmianie, {});
    try {
        zmiana(m);
    } catch (...) {
        m.poZmianie = std::move(poZmianie);
        throw;
    }
    m.poZmianie = std::move(poZmianie);
    pokaz();
}

void KafelekNaModelu::setOnline(bool v)
{
    zmien([v](KafelekModel& m) { m.setOnline(v); });
}

void KafelekNaModelu::setOnline2(bool v)
{
    zmien([v](KafelekModel& m) { m.setOnline2(v); });
}

void KafelekNaModelu::setReadlogProcent(int v)
{
    zmien([v](KafelekModel& m) { m.setReadlogProcent(v); });
}

void KafelekNaModelu::setZapis(bool v)
{
    zmien([v](KafelekModel& m) { m.Zapis = v; });
}

void KafelekNaModelu::setLiniaCzasu(const QString& v)
{
    zmien([&v](KafelekModel& m) { m.setLiniaCzasu(v); });
}

void KafelekNaModelu::setZapelnienieBufora(int v)
{
    zmien([v](KafelekModel& m) { m.ZapelnienieBufora = v; });
}

void KafelekNaModelu::setPolozenie(int left, int top)
{
    przesun(left, top);
}

void KafelekNaModelu::odswiez(TDaneBiezace& dane)
{
    zmien([&](KafelekModel& m) { OdswiezKafelek(&m, dane, ustawienia_.alarmProcesu, ustawienia_.trybSieciowy); });
}

KafelekModelu::KafelekModelu(const OpisKafelka& opis, const UstawieniaKafelkow& ustawienia)
    : KafelekNaModelu(ustawienia)
    , model_(ustawienia.uslugi)
{
    przygotuj(opis);
}

}  // namespace vyx
