#include "vyx/acquisition/ReadLogDecision.h"

#include <cstdlib>

#include <QStringList>

#include "vyx/core/store/ProcessRules.h"

namespace vyx {

namespace {

bool jedenZ(const QString& typ, const QStringList& typy) { return typy.contains(typ); }

const QStringList& typyStronicowe()
{
    static const QStringList t{QStringLiteral("qvex700"), QStringLiteral("ziz-500"), QStringLiteral("hls-500"),
                               QStringLiteral("hls2000"), QStringLiteral("hlsmas"),  QStringLiteral("belora"),
                               QStringLiteral("kon-vq"),  QStringLiteral("vq-026"),  QStringLiteral("vrl-500"),
                               QStringLiteral("qvx1000")};
    return t;
}

}  // namespace

bool TypBezWymuszonegoOdczytu(const QString& typ)
{
    static const QStringList t{QStringLiteral("qvex700"), QStringLiteral("prek-50"), QStringLiteral("ziz-500"),
                               QStringLiteral("hls-500"), QStringLiteral("qvx1000"), QStringLiteral("hls2000"),
                               QStringLiteral("rav120"),  QStringLiteral("kev120"),  QStringLiteral("fyn120"),
                               QStringLiteral("hlsmas"),  QStringLiteral("kon-vq"),  QStringLiteral("vq-026"),
                               QStringLiteral("belora"),  QStringLiteral("vrl-500"), QStringLiteral("tkr023")};
    return t.contains(typ);
}

bool RegulaTypu(const WejscieDecyzjiOdczytu& we, StanDecyzjiOdczytu& stan, const UstawieniaOdczytuRej& ust,
                const QDateTime& teraz)
{
    const int d = std::abs(we.ostatni - we.poprzedni);
    const QString& typ = we.typ;

    if (typ == QLatin1String("tks051n") && !we.aktywny) {
        if (we.trzeci > 0 && stan.czasStabilny.isValid() && teraz > stan.czasStabilny.addSecs(60)
            && stan.ostatniTrzeci == we.trzeci)
            return true;
        if (stan.ostatniTrzeci != we.trzeci && we.trzeci > 0) {
            stan.czasStabilny = teraz;
            stan.ostatniTrzeci = we.trzeci;
        }
        return false;
    }
    if (store::isTerminalType(typ) || jedenZ(typ, typyStronicowe()))
        return d > 0;
    if (typ == QLatin1String("prek-50"))
        return we.ostatni > 5 || (!we.aktywny && we.ostatni > 0);
    if (typ == QLatin1String("tkr023"))
        return d > 1 && we.ostatni != kBrakRejestracji;
    return (d > 0 && !we.aktywny) || (we.aktywny && d > ust.readLogLevel);
}

bool CzyCzytacRejestracje(WejscieDecyzjiOdczytu& we, StanDecyzjiOdczytu& stan, const UstawieniaOdczytuRej& ust,
                          const QDateTime& teraz)
{
    if (!stan.startBramki.isValid() || teraz < stan.startBramki)
        stan.startBramki = teraz;
    if (stan.licznikPominiec > 0)
        return false;
    if (stan.startBramki.addSecs(stan.opoznienieBramkiSek) > teraz)
        return false;

    const int ostatniZgloszony = we.ostatni;
    bool czytaj = RegulaTypu(we, stan, ust, teraz);

    // A controller with no log to give is never read, forced or not; a forced read
    // that would not start leaves the addresses as they were.
    if (ostatniZgloszony == kBrakRejestracji)
        return false;

    if (!czytaj && ust.coIleWymusOdczytRej > 0 && !we.aktywny && !TypBezWymuszonegoOdczytu(we.typ)) {
        const bool dawno = !we.ostatniOdczyt.isValid()
                           || we.ostatniOdczyt.secsTo(teraz) > qint64(ust.coIleWymusOdczytRej) * 60;
        if (dawno) {
            we.ostatni = 0;
            we.poprzedni = 0;
            czytaj = true;
        }
    }
    return czytaj;
}

}  // namespace vyx
