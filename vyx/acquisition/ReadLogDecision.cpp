/*
 * Decides at a controller's turn whether its log is to be read now. CzyCzytacRejestracje applies
 * the start gate and the skip counter, then asks RegulaTypu for the verdict of the device type,
 * and falls back on a forced read when that verdict is no. The functions hold nothing between
 * calls: the caller keeps StanDecyzjiOdczytu and passes the time in, and a forced read is handed
 * back through the changed fields of `we`.
 */
#include "vyx/acquisition/ReadLogDecision.h"

#include <cstdlib>

#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"

namespace vyx {

bool TypBezWymuszonegoOdczytu(const QString& typ)
{
    // Every family reader; the generic reader of the TKS register image is forced.
    return deviceProfile(typ).logReader != LogReaderFamily::Generic;
}

bool RegulaTypu(const WejscieDecyzjiOdczytu& we, StanDecyzjiOdczytu& stan, const UstawieniaOdczytuRej& ust,
                const QDateTime& teraz)
{
    // The absolute value makes a last address below the previous one count as a change too.
    const int d = std::abs(we.ostatni - we.poprzedni);
    const QString& typ = we.typ;

    // The first sight of a third address only starts the clock. An address first seen at 10:00:00
    // gives no at 10:01:00 and yes at 10:01:01, and yes from then on while it stays the same.
    if (typ == kTypeTks051n && !we.aktywny) {
        if (we.trzeci > 0 && stan.czasStabilny.isValid() && teraz > stan.czasStabilny.addSecs(60)
            && stan.ostatniTrzeci == we.trzeci)
            return true;
        if (stan.ostatniTrzeci != we.trzeci && we.trzeci > 0) {
            stan.czasStabilny = teraz;
            stan.ostatniTrzeci = we.trzeci;
        }
        return false;
    }
    switch (deviceProfile(typ).logReader) {
    case LogReaderFamily::HlsPages:
    case LogReaderFamily::Qvex700:
    case LogReaderFamily::Kev120:
    case LogReaderFamily::Rav120:
    case LogReaderFamily::Fyn120:
        return d > 0;
    // The previous address plays no part here: with a process running 5 is not enough and 6 is,
    // while an idle controller is read from 1 on.
    case LogReaderFamily::Prek50:
        return we.ostatni > 5 || (!we.aktywny && we.ostatni > 0);
    case LogReaderFamily::Tkr023:
        return d > 1 && we.ostatni != kBrakRejestracji;
    case LogReaderFamily::Generic:
        break;
    }
    // With a limit of 200, a running process is read at a distance of 201, not at 200; an idle
    // controller at 1.
    return (d > 0 && !we.aktywny) || (we.aktywny && d > ust.readLogLevel);
}

bool CzyCzytacRejestracje(WejscieDecyzjiOdczytu& we, StanDecyzjiOdczytu& stan, const UstawieniaOdczytuRej& ust,
                          const QDateTime& teraz)
{
    // Without the move back, a clock set back by an hour would keep the gate shut for that hour as
    // well.
    if (!stan.startBramki.isValid() || teraz < stan.startBramki)
        stan.startBramki = teraz;
    if (stan.licznikPominiec > 0)
        return false;
    if (stan.startBramki.addSecs(stan.opoznienieBramkiSek) > teraz)
        return false;

    const int ostatniZgloszony = we.ostatni;
    // Runs before the no-log check, so the kTypeTks051n pair is kept up to date even when the
    // answer ends as no.
    bool czytaj = RegulaTypu(we, stan, ust, teraz);

    // A controller with no log to give is never read, forced or not; a forced read
    // that would not start leaves the addresses as they were.
    if (ostatniZgloszony == kBrakRejestracji)
        return false;

    if (!czytaj && ust.coIleWymusOdczytRej > 0 && !we.aktywny && !TypBezWymuszonegoOdczytu(we.typ)) {
        const bool dawno
            = !we.ostatniOdczyt.isValid() || we.ostatniOdczyt.secsTo(teraz) > qint64(ust.coIleWymusOdczytRej) * 60;
        // A clock moved back ends the pause.
        const qint64 odNieudanego = we.nieudaneWymuszenie.isValid() ? we.nieudaneWymuszenie.secsTo(teraz) : -1;
        // With a pause of 900 s, a failure 899 s old still holds the read back and one 900 s old
        // does not; -1 stands for no failure.
        const bool wstrzymany = odNieudanego >= 0 && odNieudanego < ust.przerwaPoNieudanymWymuszeniuSek;
        if (dawno && !wstrzymany) {
            we.ostatni = 0;
            we.poprzedni = 0;
            we.wymuszony = true;
            czytaj = true;
        }
    }
    return czytaj;
}

}  // namespace vyx
