/*
 * Keeps a clock in step between copies of the program through one stored time in the database. A
 * server copy compares that time with its own and rewrites it when needed; a network copy only
 * reads it and works out from its changes whether the server is still alive. The network branch
 * depends on three remembered values, so its passes build on one another, while the server branch
 * and BezBazy leave them untouched. The table access comes in as callbacks, which
 * konfiguracjaZegaraZBazy binds to a data module.
 */
#include "vyx/core/chores/ServerClock.h"

#include <QCoreApplication>

#include "common/text/DelphiTime.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Tdm1.h"

namespace vyx {

namespace {

// Times compared as the wall-clock fields they show, whatever zone they carry: the
// database hands back its timestamps without a zone.
QDateTime naSciane(const QDateTime& t)
{
    return t.isValid() ? text::wallClock(t.date(), t.time()) : QDateTime();
}

qint64 roznicaSekund(const QDateTime& a, const QDateTime& b)
{
    return qAbs(a.secsTo(b));
}

}  // namespace

KonfiguracjaZegara konfiguracjaZegaraZBazy(Tdm1& dm)
{
    KonfiguracjaZegara k;
    // The three callbacks hold a reference to dm, so the data module has to outlive the returned
    // structure and a ServerClock built from it.
    k.czytajCzasSerwera = [&dm]() -> std::optional<QDateTime> {
        db::Query q(dm.IBTransactionGet, {QStringLiteral("select * from konfiguracja")});
        q.open();
        std::optional<QDateTime> wynik;
        if (!q.isEmpty())
            wynik = q.field(QStringLiteral("CZAS_SERWERA")).toDateTime();
        q.close();
        dm.IBTransactionGet.rollbackQuietly();
        return wynik;
    };
    k.dodajWiersz = [&dm] {
        db::Query q(dm.IBTransactionSet, {QStringLiteral("insert into konfiguracja (NR_KONFIG) values (1)")});
        if (!dm.WykonajZapis(q))
            throw db::Error(QStringLiteral("insert into konfiguracja"));
    };
    k.zapiszCzasSerwera = [&dm](const QDateTime& czas) {
        db::Query q(dm.IBTransactionSet,
                    {QStringLiteral("update konfiguracja"), QStringLiteral("set czas_serwera= :czas")});
        q.setParam(QStringLiteral("czas"), czas);
        if (!dm.WykonajZapis(q))
            throw db::Error(QStringLiteral("update konfiguracja"));
    };
    return k;
}

ServerClock::ServerClock(KonfiguracjaZegara konfiguracja, bool trybSieciowy, std::function<QDateTime()> zegar)
    : konfiguracja_(std::move(konfiguracja))
    , trybSieciowy_(trybSieciowy)
    , zegar_(std::move(zegar))
{
}

QString ServerClock::tekstOstrzezenia()
{
    return QCoreApplication::translate("ServerClock", "ПРОВЕРЬТЕ СЕРВЕР VYX");
}

WskazanieZegara ServerClock::ObslugaZegaraSerwera()
{
    const QDateTime teraz = naSciane(zegar_());
    return trybSieciowy_ ? siec(teraz) : serwer(teraz);
}

WskazanieZegara ServerClock::BezBazy()
{
    WskazanieZegara w{text::CzasTekst(naSciane(zegar_()).time()), false};
    if (trybSieciowy_) {
        w.czerwony = true;
        w.tekst += QLatin1Char(' ') + tekstOstrzezenia();
    }
    return w;
}

WskazanieZegara ServerClock::serwer(const QDateTime& teraz)
{
    std::optional<QDateTime> czas = konfiguracja_.czytajCzasSerwera();
    if (!czas) {
        konfiguracja_.dodajWiersz();
        czas = konfiguracja_.czytajCzasSerwera();
    }
    const QDateTime zapisany = naSciane(czas.value_or(QDateTime()));
    // A difference of 60 seconds is tolerated and 61 causes a write, so the row is not updated on
    // every pass; a null time is filled in at once.
    if (!zapisany.isValid() || roznicaSekund(zapisany, teraz) > 60)
        konfiguracja_.zapiszCzasSerwera(teraz);
    return {text::CzasTekst(teraz.time()), false};
}

WskazanieZegara ServerClock::siec(const QDateTime& teraz)
{
    const QDateTime t = naSciane(konfiguracja_.czytajCzasSerwera().value_or(QDateTime()));
    QDateTime pokazany;
    // Example: 10:00:00 is first read at own time 10:00:05 and shown as is; the next passes show
    // 10:00:01, 10:00:02 and so on, until own time 10:01:05, when the label stands. If the first
    // read is null, it equals the initial invalid value, so the last branch runs and the shown
    // time stays invalid.
    if (t != ostatniCzasSerwera_) {
        ostatniCzasSerwera_ = t;
        czasZmiany_ = teraz;
        pokazany = t;
    } else if (czasZmiany_.isValid() && czasZmiany_.secsTo(teraz) >= 60) {
        pokazany = pokazany_;
    } else {
        pokazany = pokazany_.isValid() ? pokazany_.addSecs(1) : pokazany_;
    }
    pokazany_ = pokazany;
    WskazanieZegara w;
    w.tekst = pokazany.isValid() ? text::CzasTekst(pokazany.time()) : QString();
    // Exactly 300 seconds of difference still passes, in either direction; 301 or no valid time at
    // all brings the warning.
    if (!pokazany.isValid() || roznicaSekund(pokazany, teraz) > 5 * 60) {
        w.czerwony = true;
        w.tekst += QLatin1Char(' ') + tekstOstrzezenia();
    }
    return w;
}

}  // namespace vyx
