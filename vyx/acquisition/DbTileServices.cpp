/*
 * Binds the callbacks a tile needs to the routines for controllers, events and names. The
 * callbacks capture those objects by reference and run later, whenever a tile asks. The name
 * look-ups that go through bezpiecznie and the settings read turn a std::exception into an empty
 * result; the remaining callbacks pass exceptions on to the tile.
 */
#include "vyx/acquisition/DbTileServices.h"

#include <QDateTime>

#include "common/text/DelphiTime.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/events/Tdm1Nazwy.h"
#include "vyx/core/events/Tdm1Zdarzenia.h"

namespace vyx {

namespace {

// Runs a look-up and gives an empty text if it throws a std::exception; an exception of another
// type passes through.
template <typename Fn>
QString bezpiecznie(Fn&& fn)
{
    try {
        return fn();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

KafelekUslugi UslugiKafelkaZBazy(Tdm1Sterowniki& sterowniki, Tdm1Zdarzenia& zdarzenia, Tdm1Nazwy& nazwy)
{
    KafelekUslugi u;
    u.teraz = [] { return text::toDelphiDate(QDateTime::currentDateTime()); };
    u.czytajSterownik = [&sterowniki](int id) {
        TSterownikUstawienia r;
        try {
            sterowniki.CzytajSterownik(id, r, false);
        } catch (const std::exception&) {
            // A read that throws may have filled part of the record, so it is replaced by a
            // default one.
            r = TSterownikUstawienia{};
        }
        return r;
    };
    u.opisBleduTransmisji = [](int kod, const QString& typ) { return vyx::OpisBleduTransmisji(kod, typ); };
    u.tekstAlarmu = [&zdarzenia](int kod, int id, const QString& typ) { return zdarzenia.TekstAlarmu(kod, id, typ); };
    u.nazwaProgramuKrotko
        = [&nazwy](int id, int program) { return bezpiecznie([&] { return nazwy.NazwaProgramuKrotko(id, program); }); };
    u.nazwaIdentyfikatoraRodzaju = [&nazwy](int id, int n, const QString& ident) {
        return bezpiecznie([&] { return nazwy.NazwaIdentyfikatoraRodzaju(id, n, ident); });
    };
    // The order of arguments differs: the hook gets mycie before typ, the routine takes typ first
    // and mycie two places later.
    u.nazwaKroku = [&nazwy](int id, int krok, bool mycie, const QString& typ) {
        return bezpiecznie([&] { return nazwy.NazwaKroku(id, krok, typ, 0, mycie, 0); });
    };
    u.nazwaOperatoraKEV = [&nazwy](const QString& op) { return nazwy.NazwaOperatoraKEV(op); };
    u.dodajAlarm = [&zdarzenia](int id, int nr) { zdarzenia.DodajAlarm(id, nr); };
    u.usunAlarmy = [&zdarzenia](int id, int a, int b) { zdarzenia.UsunAlarmy(id, a, b); };
    return u;
}

}  // namespace vyx
