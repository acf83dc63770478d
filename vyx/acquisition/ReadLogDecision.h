#pragma once

#include <QDateTime>
#include <QString>

namespace vyx {

// The state of the main window the log-read decision works on: the start gate
// (no read in the first seconds after start), the skip counter (the pass after a
// finished read measures first) and the kTypeTks051n stability pair, one for the
// whole window.
struct StanDecyzjiOdczytu {
    QDateTime startBramki;  // now at start-up
    int opoznienieBramkiSek = 15;
    int licznikPominiec = 1;  // 1 at start-up and after every finished read
    QDateTime czasStabilny;   // kTypeTks051n: when ostatniTrzeci was first seen
    int ostatniTrzeci = 0;    // kTypeTks051n: the last third log address seen
};

// Settings of the decision ("vyx3.ini").
struct UstawieniaOdczytuRej {
    int coIleWymusOdczytRej = 300;  // minutes; 0 = never force a read
    int readLogLevel = 200;         // unread addresses that justify a read during a process
    // After a forced read that failed, the controller is not forced again for this long:
    // a log that never reads must not hold up the visits of the others.
    int przerwaPoNieudanymWymuszeniuSek = 15 * 60;
};

// The working record's fields the decision takes and may change.
struct WejscieDecyzjiOdczytu {
    bool aktywny = false;          // a process is in progress on the controller
    int trzeci = 0;                // TrzeciAdresRej
    QString typ;                   // device-type code
    int poprzedni = 0;             // READ_ADDRESSPREVREG (set to 0 by a forced read)
    int ostatni = 0;               // READ_ADDRESSLASTREG (set to 0 by a forced read)
    QDateTime ostatniOdczyt;       // OSTATNI_ODCZYT_REJ (invalid: never read)
    QDateTime nieudaneWymuszenie;  // when its last forced read failed (invalid: none since a good read)
    bool wymuszony = false;        // set by the decision: the read is a forced one
};

// The last log address a controller reports when it has no log to give.
inline constexpr int kBrakRejestracji = 0xFFFF;

// CzyCzytacRejestracje: whether the controller's log is read now. Moves the gate
// start back when the clock went back, keeps the kTypeTks051n pair and, for a forced
// read, sets both addresses of `we` to 0 (a read from the start) and `we.wymuszony`.
// No forced read while a failed one is more recent than przerwaPoNieudanymWymuszeniuSek.
bool CzyCzytacRejestracje(WejscieDecyzjiOdczytu& we, StanDecyzjiOdczytu& stan, const UstawieniaOdczytuRej& ust,
                          const QDateTime& teraz);

// The rule by device type alone (step 4 of the decision), without gate, skip
// counter, forced read or the 0xFFFF rule.
bool RegulaTypu(const WejscieDecyzjiOdczytu& we, StanDecyzjiOdczytu& stan, const UstawieniaOdczytuRej& ust,
                const QDateTime& teraz);

// Types whose log is never read by force after CoIleWymusOdczytRej minutes.
bool TypBezWymuszonegoOdczytu(const QString& typ);

}  // namespace vyx
