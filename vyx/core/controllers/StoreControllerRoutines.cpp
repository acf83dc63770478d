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

void ZapiszWskaznikRejestracji(db::Transaction& transakcja, qint32 wskaznik, qint32 id)
{
    db::Statement s(transakcja, QStringLiteral("update LOGGERS set READ_ADDRESSPREVREG = ? where ID_LOGGER = ?"));
    s.setValues({wskaznik, id});
    s.execute();
}

}  // namespace vyx
