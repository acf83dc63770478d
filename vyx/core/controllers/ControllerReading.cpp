/*
 * Supplies the texts of the two readers for one controller and runs them into a settings record.
 * Both readers close the query before setting its parameter and close it again after copying, so a
 * prepared query can be reused for the next key.
 */
#include "vyx/core/controllers/ControllerReading.h"

#include "vyx/core/catalog/ControllerRecordIo.h"
#include "vyx/core/db/Query.h"

namespace vyx {

QStringList TekstOdczytuSterownika()
{
    return {QStringLiteral("Select *"), QStringLiteral("From LOGGERS"), QStringLiteral("where ID_LOGGER = :ID_LOGGER")};
}

QStringList TekstOdczytuSetup()
{
    return {QStringLiteral("SELECT * FROM SETUP WHERE ID_LOGGER = :ID")};
}

bool CzytajWierszSterownika(db::Query& zapytanie, qint32 id, TSterownikUstawienia& r, ZakresKolumn zakres)
{
    zapytanie.close();
    zapytanie.setParam(QStringLiteral("ID_LOGGER"), id);
    zapytanie.open();
    const bool jest = !zapytanie.isEmpty();
    if (jest) {
        for (const QString& kolumna : KolumnySterownika(zakres))
            UstawZKolumny(r, kolumna, zapytanie.field(kolumna));
    }
    zapytanie.close();
    return jest;
}

void CzytajWartosciSetup(db::Query& zapytanie, TSterownikUstawienia& r)
{
    zapytanie.close();
    zapytanie.setParam(QStringLiteral("ID"), r.ID_LOGGER);
    zapytanie.open();
    if (!zapytanie.isEmpty()) {
        const QStringList kolumny = KolumnySetup();
        // Position in KolumnySetup decides the place in SETUP, so the order of that list must
        // match the array's indexes.
        for (int i = 0; i < kolumny.size(); ++i)
            r.SETUP[i] = zapytanie.field(kolumny[i]).toInt();
    }
    zapytanie.close();
}

}  // namespace vyx
