/*
 * Loads one controller's settings from the store and writes back its READ_ADDRESSPREVREG. The
 * write exists in two forms: one builds a query for each call, the other runs a statement prepared
 * by the caller.
 */
#include "vyx/core/controllers/StoreControllerRoutines.h"

#include "vyx/core/controllers/ControllerReading.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/TDataModule1.h"

namespace vyx {

void CzytajUstawieniaSterownika(TDataModule1& magazyn, qint32 id, TSterownikUstawienia& r)
{
    r.Wyczysc();
    db::Query IBQuerySterownikGetItem(magazyn.IBTransactionGet, TekstOdczytuSterownika());
    db::Query IBQueryTemporaryGet(magazyn.IBTransactionGet, TekstOdczytuSetup());
    CzytajWierszSterownika(IBQuerySterownikGetItem, id, r, ZakresKolumn::Watek);
    // Takes its key from the record rather than from id, so it has to follow the LOGGERS read.
    CzytajWartosciSetup(IBQueryTemporaryGet, r);
}

bool ZapiszWskaznikRejestracji(TDataModule1& magazyn, qint32 wskaznik, qint32 id)
{
    db::Query ibsqludpdatelicznik(magazyn.IBTransactionSet,
                                  {QStringLiteral("update LOGGERS set READ_ADDRESSPREVREG = :READ_ADDRESSPREVREG"),
                                   QStringLiteral("where ID_LOGGER = :ID_LOGGER")});
    ibsqludpdatelicznik.setParam(QStringLiteral("READ_ADDRESSPREVREG"), wskaznik);
    ibsqludpdatelicznik.setParam(QStringLiteral("ID_LOGGER"), id);
    return WykonajSQL(magazyn, ibsqludpdatelicznik);
}

const QString& ZapisWskaznikaRejestracjiSql()
{
    static const QString sql = QStringLiteral("update LOGGERS set READ_ADDRESSPREVREG = ? where ID_LOGGER = ?");
    return sql;
}

void ZapiszWskaznikRejestracji(db::Statement& zapis, qint32 wskaznik, qint32 id)
{
    // The values are bound by position, in the order of the question marks in
    // ZapisWskaznikaRejestracjiSql: the pointer first, then the key.
    zapis.setValues({wskaznik, id});
    zapis.execute();
}

}  // namespace vyx
