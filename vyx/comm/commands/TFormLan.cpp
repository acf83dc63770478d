/*
 * Runs LAN operations against a controller's adapter, with connecting, repeating and error mapping
 * kept in one private runner. A public call clears or presets its outputs where it has to, wraps
 * one operation in a lambda and hands it to wykonaj, which opens a new connection for each try.
 * The mutex is held for the whole run, pauses included, so another thread's call waits until the
 * tries of the current one are over.
 */
#include "vyx/comm/commands/TFormLan.h"

#include <exception>

#include "common/bus/BusTransaction.h"
#include "common/bus/Frame.h"
#include "common/bus/TcpLine.h"
#include "common/platform/ProgramEnd.h"
#include "common/platform/Timing.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

constexpr int kDlugoscAdresuIp = 15;

}  // namespace

TFormLan::TFormLan(platform::Timing& timing)
    : timing_(timing)
{
}

TFormLan& TFormLan::instance()
{
    // Built on the first call; C++ constructs it once even when two threads arrive together.
    static TFormLan lan(platform::Timing::real());
    return lan;
}

int TFormLan::wykonaj(std::uint32_t numerSeryjny, const QString& adresIp, int proby,
                      const std::function<int(PolaczenieLan&)>& operacja)
{
    // Answered before the mutex is taken, so a call with no tries does not wait for a running one.
    if (proby <= 0)
        return kWynikBrakPolaczeniaLan;
    std::lock_guard lock(mutex_);
    bus::RetryPlan plan;
    plan.tries = proby;
    plan.pauseMs = kPauzaPoBledzieMs;
    // The pause also follows the last failed try, so a failing call returns late: with 2 tries
    // that never connect, the waits and connect limits add up to 2 x (100 + 2500 + 200) = 5600 ms.
    plan.pauseAfterLastTry = true;
    plan.pauseWithEvents = true;
    // Cut first and trimmed afterwards, so leading blanks count towards the 15 characters, which
    // is four groups of three digits and three dots.
    const QString host = adresIp.left(kDlugoscAdresuIp).trimmed();
    return bus::retry(timing_, plan, [&] {
        timing_.waitMs(kPauzaPrzedPolaczeniemMs);
        // Tested after the wait, since the program's end may begin during it, and before a
        // connection is opened.
        if (platform::programEnding())
            return int(bus::ResultWorkEnding);
        bus::TcpLine linia;
        linia.setReadTimeout(kCzasOdczytuMs);
        if (!linia.connectTo(host, kPortLan, kCzasPolaczeniaMs))
            return kWynikBrakPolaczeniaLan;
        PolaczenieLan p{linia, numerSeryjny, timing_};
        // Caught inside the try, so an exception counts as one failed try and the next one can
        // still run.
        try {
            return operacja(p);
        } catch (const std::exception&) {
            return kWynikBrakPolaczeniaLan;
        }
    });
}

int TFormLan::wykonaj(const vyx::TSterownikUstawienia& u, int proby, const std::function<int(PolaczenieLan&)>& operacja)
{
    return wykonaj(static_cast<std::uint32_t>(u.NUMER_SERYJNY), u.LAN_IP, proby, operacja);
}

int TFormLan::CzytajTypSterownika(const vyx::TSterownikUstawienia& u, int proby, QString& typ)
{
    // Preset once, before the first try, so a call that never connects still leaves a type name in
    // `typ`.
    typ = vyx::kTypeQvex700;
    return wykonaj(u, proby, [&](PolaczenieLan& p) { return LanCzytajTyp(p, typ); });
}

int TFormLan::CzytajOdczyty(const vyx::TDaneBiezace& d, int proby, OperacjaOdczytu operacja, bus::TOdczyty& o)
{
    // `o` is not cleared here, neither before the first try nor between tries.
    return wykonaj(static_cast<std::uint32_t>(d.NumerSeryjny), d.AdresLan, proby,
                   [&](PolaczenieLan& p) { return operacja(p, o); });
}

int TFormLan::CzytajCzas(const vyx::TSterownikUstawienia& u, int proby, QDateTime& czas, bool& pracuje)
{
    czas = QDateTime();
    pracuje = false;
    return wykonaj(u, proby, [&](PolaczenieLan& p) { return LanCzytajCzas(p, czas, pracuje); });
}

int TFormLan::ZapiszCzas(const vyx::TSterownikUstawienia& u, int proby, const QDateTime& czas)
{
    return wykonaj(u, proby, [&](PolaczenieLan& p) { return LanZapiszCzas(p, czas); });
}

int TFormLan::CzytajStrone(const vyx::TSterownikUstawienia& u, int proby, int adresRekordu, QByteArray& strona,
                           int& adresPierwszego)
{
    strona.clear();
    // -1 and the empty page replace what an earlier call left, also when no try connects.
    adresPierwszego = -1;
    return wykonaj(u, proby,
                   [&](PolaczenieLan& p) { return LanCzytajStrone(p, adresRekordu, strona, adresPierwszego); });
}

int TFormLan::WyslijProgramQVEX700(const vyx::TSterownikUstawienia& u, int proby, vyx::TProgramQvex700& program,
                                   int numer, bool bezSesji, bool litera)
{
    // A repeated try starts the whole operation again on a new connection, with the same `program`
    // object.
    return wykonaj(u, proby, [&](PolaczenieLan& p) { return LanWyslijProgram(p, program, numer, bezSesji, litera); });
}

int TFormLan::PobierzProgramQVEX700(const vyx::TSterownikUstawienia& u, int proby, int indeks,
                                    vyx::TProgramQvex700& program, bool litera)
{
    return wykonaj(u, proby, [&](PolaczenieLan& p) { return LanPobierzProgram(p, indeks, program, litera); });
}

int TFormLan::CzytajNazweProgramuQVEX700(const vyx::TSterownikUstawienia& u, int proby, int indeks, bool mycie,
                                         bool litera, TNazwaProgramuQvex700& nazwa)
{
    return wykonaj(u, proby, [&](PolaczenieLan& p) { return LanCzytajNazweProgramu(p, indeks, mycie, litera, nazwa); });
}

int TFormLan::CzytajKomSetupQvex700(const vyx::TSterownikUstawienia& u, int proby, TSetupQvex700& wartosci)
{
    return wykonaj(u, proby, [&](PolaczenieLan& p) { return LanCzytajSetup(p, wartosci); });
}

int TFormLan::WyslijHasloTransmisji(const vyx::TSterownikUstawienia& u, int proby, std::int32_t haslo)
{
    return wykonaj(u, proby, [&](PolaczenieLan& p) { return LanWyslijHaslo(p, haslo); });
}

int TFormLan::ZakonczTransmisje(const vyx::TSterownikUstawienia& u, int proby)
{
    return wykonaj(u, proby, [&](PolaczenieLan& p) { return LanZakonczTransmisje(p); });
}

}  // namespace vyx
