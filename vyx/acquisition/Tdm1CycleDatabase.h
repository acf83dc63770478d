#pragma once

#include <functional>

#include "common/platform/Timing.h"
#include "vyx/acquisition/PollingCycle.h"

class Tdm1;

namespace vyx {

// The cycle's database side over the main database module: the connection check,
// the lost-connection probe and the reconnect, the stamp of the read time, and the
// window's stand-still of each event of the cycle (db::WindowStandStill).
// The live write and the settings reader come from the controller routines and are
// set by the caller. `rozlaczDatalog` / `polaczDatalog` wrap the reconnect (the
// DATALOG module; `polaczDatalog` is true when it is connected); unset, they are
// skipped. A DATALOG module that does not come back with the main database is
// tried again on the following passes (BazaCyklu::ponowDatalog). `timing` gives the
// reconnect's pause; it must outlive the returned record.
BazaCyklu BazaCykluTdm1(Tdm1& dm, std::function<void()> rozlaczDatalog = {}, std::function<bool()> polaczDatalog = {},
                        platform::Timing& timing = platform::Timing::real());

// True when the module's open connection no longer answers (a cheap query in its
// read transaction fails); `przyczyna`, when given, gets the failure's text. False for a
// closed connection, and for a query the window cancelled at its bound or did not start for
// want of time (the server answered: the connection works).
bool PolaczenieZerwane(Tdm1& dm, QString* przyczyna = nullptr);

// Rolls back the read transaction, closes the connection, waits 100 ms and opens it
// again; throws db::Error when it cannot be opened (the connection then stays closed).
void PolaczPonownie(Tdm1& dm, platform::Timing& timing = platform::Timing::real());

// LOGGERS.OSTATNI_ODCZYT_REJ := czas for the controller, in its own write
// transaction; false (rolled back) on a failure.
bool ZapiszCzasOdczytu(Tdm1& dm, int idLoggera, const QDateTime& czas);

}  // namespace vyx
