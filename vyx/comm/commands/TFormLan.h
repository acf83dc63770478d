#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "common/bus/TOdczyty.h"
#include "vyx/comm/commands/KomendyQvex700.h"
#include "vyx/comm/commands/OperacjeLan.h"
#include "vyx/core/catalog/TDaneBiezace.h"
#include "vyx/core/catalog/TProgramQvex700.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace platform {
class Timing;
}

namespace vyx {

// The LAN transport of the Qvex 700 controllers that sit behind a LAN adapter
// (LAN_ACTIVE 1): one short TCP connection per try. A runner opens a fresh connection
// to the adapter (LAN_IP, port 9901), hands it to one operation of OperacjeLan.h and
// repeats that until the operation gives 0 or the tries are spent, 200 ms after each
// failure. It gives 0, the last operation's code, or 200 when no try connected (also
// for no tries at all); bus::ResultWorkEnding, with no further try, once the program's
// end has begun. Nothing survives a runner call.
//
// One instance serves the whole program (instance()). Its calls come from the
// measurement and log-reader threads and from windows; a mutex keeps them one at a
// time, on top of the polling rules that already do.
class TFormLan {
public:
    static constexpr quint16 kPortLan = 9901;
    static constexpr int kCzasPolaczeniaMs = 2500;
    static constexpr int kCzasOdczytuMs = 700;
    static constexpr int kPauzaPrzedPolaczeniemMs = 100;
    static constexpr int kPauzaPoBledzieMs = 200;

    explicit TFormLan(platform::Timing& timing);
    static TFormLan& instance();

    using OperacjaOdczytu = int (*)(PolaczenieLan&, bus::TOdczyty&);

    // Callers' tries: 2.
    int CzytajTypSterownika(const vyx::TSterownikUstawienia& u, int proby, QString& typ);
    // LanCzytajStatus or LanCzytajBiezace, to the adapter the live-state record names
    // (NumerSeryjny, AdresLan). Callers' tries: 2.
    int CzytajOdczyty(const vyx::TDaneBiezace& d, int proby, OperacjaOdczytu operacja, bus::TOdczyty& o);
    // Callers' tries: 1.
    int CzytajCzas(const vyx::TSterownikUstawienia& u, int proby, QDateTime& czas, bool& pracuje);
    // Callers' tries: 2 (measurement thread), 1 (controller window).
    int ZapiszCzas(const vyx::TSterownikUstawienia& u, int proby, const QDateTime& czas);
    // Callers' tries: 1 (log reader), 2 (windows).
    int CzytajStrone(const vyx::TSterownikUstawienia& u, int proby, int adresRekordu, QByteArray& strona,
                     int& adresPierwszego);
    // Callers' tries: 3.
    int WyslijProgramQVEX700(const vyx::TSterownikUstawienia& u, int proby, vyx::TProgramQvex700& program, int numer,
                             bool bezSesji, bool litera);
    int PobierzProgramQVEX700(const vyx::TSterownikUstawienia& u, int proby, int indeks, vyx::TProgramQvex700& program,
                              bool litera);
    int CzytajNazweProgramuQVEX700(const vyx::TSterownikUstawienia& u, int proby, int indeks, bool mycie, bool litera,
                                   TNazwaProgramuQvex700& nazwa);
    int CzytajKomSetupQvex700(const vyx::TSterownikUstawienia& u, int proby, TSetupQvex700& wartosci);
    // Callers' tries: 1.
    int WyslijHasloTransmisji(const vyx::TSterownikUstawienia& u, int proby, std::int32_t haslo);
    int ZakonczTransmisje(const vyx::TSterownikUstawienia& u, int proby);

private:
    int wykonaj(std::uint32_t numerSeryjny, const QString& adresIp, int proby,
                const std::function<int(PolaczenieLan&)>& operacja);
    int wykonaj(const vyx::TSterownikUstawienia& u, int proby, const std::function<int(PolaczenieLan&)>& operacja);

    platform::Timing& timing_;
    // Recursive: a window's call may wait with events running, and an event may call again.
    std::recursive_mutex mutex_;
};

}  // namespace vyx
