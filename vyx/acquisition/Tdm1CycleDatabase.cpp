/*
 * Supplies the polling cycle with its database operations as a record of callbacks. BazaCykluTdm1
 * binds the free functions for probing, reconnecting and stamping to one database module, and adds
 * the handling of the DATALOG module around the reconnect. Two of the callbacks share a flag that
 * says whether DATALOG still has to be connected. The callbacks refer to the module and the timing
 * object without owning them, so both must outlive the record.
 */
#include "vyx/acquisition/Tdm1CycleDatabase.h"

#include <memory>

#include "vyx/core/db/Error.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/WindowStandStill.h"

namespace vyx {

bool PolaczenieZerwane(Tdm1& dm, QString* przyczyna)
{
    if (!dm.isConnected())
        return false;
    try {
        // RDB$DATABASE is a system table with a single row, so the probe depends on no table of
        // the application.
        db::Query proba(dm.IBTransactionGet, {QStringLiteral("select 1 from RDB$DATABASE")});
        proba.open();
        proba.close();
        return false;
    } catch (const db::Error& e) {
        // Cancelled at the window's bound (or not started, the window's time being used): the
        // server answered the cancel, the connection works.
        if (e.contains(isc_cancelled))
            return false;
        if (przyczyna)
            *przyczyna = e.message();
        return true;
    } catch (const std::exception& e) {
        if (przyczyna)
            *przyczyna = db::errorText(e);
        return true;
    }
}

void PolaczPonownie(Tdm1& dm, platform::Timing& timing)
{
    // A failure here must not stop the reconnect, so the exception is dropped, as is the one from
    // the detach below.
    try {
        if (dm.IBTransactionGet.isActive())
            dm.IBTransactionGet.rollback();
    } catch (const std::exception&) {
        // A lost connection cannot roll back; closing it drops the transaction.
    }
    try {
        dm.IBDatabaseVyx.detach();
    } catch (const std::exception&) {
    }
    timing.sleepMs(100);
    // Outside any try block on purpose: a failed attach has to reach the caller.
    dm.IBDatabaseVyx.attach();
}

bool ZapiszCzasOdczytu(Tdm1& dm, int idLoggera, const QDateTime& czas)
{
    db::Query zapis(dm.IBTransactionSet,
                    {QStringLiteral("update LOGGERS"), QStringLiteral("set OSTATNI_ODCZYT_REJ = :OSTATNI_ODCZYT_REJ"),
                     QStringLiteral("where"), QStringLiteral("ID_LOGGER = :ID_LOGGER")});
    zapis.setParam(QStringLiteral("OSTATNI_ODCZYT_REJ"), czas);
    zapis.setParam(QStringLiteral("ID_LOGGER"), idLoggera);
    return dm.WykonajZapis(zapis);
}

BazaCyklu BazaCykluTdm1(Tdm1& dm, std::function<void()> rozlaczDatalog, std::function<bool()> polaczDatalog,
                        platform::Timing& timing)
{
    BazaCyklu b;
    b.polaczona = [&dm] { return dm.isConnected(); };
    b.polaczenieZerwane = [&dm](QString& przyczyna) { return PolaczenieZerwane(dm, &przyczyna); };
    b.postojOkna = [] { return std::make_shared<db::WindowStandStill>(); };
    b.czasOknaMinal = [] { return db::WindowStandStill::used(); };
    // The DATALOG module is let go of with every reconnect and waits until it is taken again.
    auto datalogCzeka = std::make_shared<bool>(false);
    // The flag lives in a shared pointer because this callback and ponowDatalog both hold it, and
    // copies of the record must see the same value.
    b.polaczPonownie = [&dm, rozlaczDatalog, polaczDatalog, &timing, datalogCzeka] {
        if (rozlaczDatalog)
            rozlaczDatalog();
        *datalogCzeka = bool(polaczDatalog);
        // This can throw. The flag is already raised by then, so ponowDatalog still tries DATALOG
        // later.
        PolaczPonownie(dm, timing);
        if (polaczDatalog)
            *datalogCzeka = !polaczDatalog();
    };
    b.ponowDatalog = [polaczDatalog, datalogCzeka] {
        // The flag is raised only when polaczDatalog is set, so the call needs no check for an
        // empty function.
        if (*datalogCzeka)
            *datalogCzeka = !polaczDatalog();
    };
    b.zapiszCzasOdczytu = [&dm](int id, const QDateTime& czas) { return ZapiszCzasOdczytu(dm, id, czas); };
    return b;
}

}  // namespace vyx
