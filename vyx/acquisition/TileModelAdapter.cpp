/*
 * Each setter of the cycle and the refresh itself pass a small change to zmien, which applies it
 * to the model with the model's own notice held off and then calls pokaz once. Filling a new tile
 * through przygotuj bypasses zmien, so pokaz does not run for it.
 */
#include "vyx/acquisition/TileModelAdapter.h"

#include <utility>

#include "vyx/acquisition/TileRefresh.h"

namespace vyx {

void TileModelAdapter::przygotuj(const OpisKafelka& opis)
{
    TileModel& m = model();
    m.Tag = opis.idLoggera;
    m.setNazwaSterownika(opis.nazwaSterownika);
    m.setTypSterownika(opis.typSterownika);
    // An empty format in the row keeps the model's default, "%3.1f".
    if (!opis.formatTemperatury.isEmpty())
        m.FormatTemperatury = opis.formatTemperatury;
    m.Konwerter026 = opis.konwerter026;
}

void TileModelAdapter::zmien(const std::function<void(TileModel&)>& zmiana)
{
    // The model's own change notice (the widget showing it) is held off meanwhile: a
    // refresh changes many properties, and the tile is shown once, at the end.
    TileModel& m = model();
    std::function<void()> poZmianie = std::exchange(m.poZmianie, {});
    try {
        zmiana(m);
    } catch (...) {
        // The notice is put back before the exception goes on, or the model would stay silent for
        // good. pokaz is skipped on this path.
        m.poZmianie = std::move(poZmianie);
        throw;
    }
    m.poZmianie = std::move(poZmianie);
    pokaz();
}

void TileModelAdapter::setOnline(bool v)
{
    zmien([v](TileModel& m) { m.setOnline(v); });
}

void TileModelAdapter::setOnline2(bool v)
{
    zmien([v](TileModel& m) { m.setOnline2(v); });
}

void TileModelAdapter::setReadlogProcent(int v)
{
    zmien([v](TileModel& m) { m.setReadlogProcent(v); });
}

void TileModelAdapter::setZapis(bool v)
{
    zmien([v](TileModel& m) { m.Zapis = v; });
}

void TileModelAdapter::setLiniaCzasu(const QString& v)
{
    zmien([&v](TileModel& m) { m.setLiniaCzasu(v); });
}

void TileModelAdapter::setZapelnienieBufora(int v)
{
    zmien([v](TileModel& m) { m.ZapelnienieBufora = v; });
}

void TileModelAdapter::setBladZapisu(const QString& blad)
{
    zmien([&blad](TileModel& m) { m.setBladZapisu(blad); });
}

void TileModelAdapter::setPolozenie(int left, int top)
{
    przesun(left, top);
}

void TileModelAdapter::odswiez(TDaneBiezace& dane)
{
    zmien([&](TileModel& m) { OdswiezKafelek(&m, dane, ustawienia_.alarmProcesu, ustawienia_.trybSieciowy); });
}

KafelekModelu::KafelekModelu(const OpisKafelka& opis, const UstawieniaKafelkow& ustawienia)
    : TileModelAdapter(ustawienia)
    , model_(ustawienia.uslugi)
{
    // Called here and not in the base constructor, because it needs the virtual model() and an
    // already built model_.
    przygotuj(opis);
}

}  // namespace vyx
