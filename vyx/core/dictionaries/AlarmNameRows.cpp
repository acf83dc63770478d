/*
 * Keeps the 21 alarm names of a controller in an array whose index is the alarm number. Loading
 * starts from a copy of the built-in names and lays the stored rows over it in one pass. Saving
 * turns the whole array into delete and insert pairs, which run either in a transaction of their
 * own or in the caller's.
 */
#include "vyx/core/dictionaries/AlarmNameRows.h"

#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/dictionaries/DictionaryStatements.h"

namespace vyx {

namespace {

QString nbsp(int ile)
{
    return QString(ile, QChar(0x00A0));
}

NazwyAlarmow zbudujDomyslne()
{
    NazwyAlarmow n;
    n[0] = QStringLiteral("АВАРИЯ ГОРЕЛКИ");
    const QString fazy[] = {QStringLiteral("ОТСУТСТВИЕ ФАЗЫ R"), QStringLiteral("ОТСУТСТВИЕ ФАЗЫ S"),
                            QStringLiteral("ОТСУТСТВИЕ ФАЗЫ T")};
    // Fills indexes 1 to 3. The two no-break spaces and the plain space are part of the name, so
    // they count when names are compared.
    for (int i = 0; i < 3; ++i)
        n[static_cast<size_t>(1 + i)] = fazy[i] + nbsp(2) + QLatin1Char(' ');
    // Inputs 5 to 11 land at indexes 4 to 10, so IN5 is alarm 4.
    for (int in = 5; in <= 11; ++in)
        n[static_cast<size_t>(in - 1)] = QStringLiteral("IN%1").arg(in) + nbsp(10) + QLatin1Char(' ');
    n[11] = QStringLiteral("Датчик Камеры");
    n[12] = QStringLiteral(" Датчик Батона");
    n[13] = QStringLiteral("Датчик Мокрый");
    n[14] = QStringLiteral("Датчик Дыма");
    n[15] = QStringLiteral("Датчик Плиты");
    n[16] = QStringLiteral(" >>Темп.Камеры");
    // The next three begin with a Latin T, as the controller's own list does.
    n[17] = QStringLiteral(" >>Tемп.Батона");
    n[18] = QStringLiteral(" >>Влажность");
    n[19] = QStringLiteral(" >>Tемп. Дыма");
    n[20] = QStringLiteral(" >>Tемп. Плиты");
    return n;
}

}  // namespace

const NazwyAlarmow& DomyslneNazwyAlarmow()
{
    static const NazwyAlarmow n = zbudujDomyslne();
    return n;
}

NazwyAlarmow ZaladujNazwyAlarmow(Tdm1& dm, qint32 idLogger)
{
    NazwyAlarmow n = DomyslneNazwyAlarmow();
    db::Query q(dm.IBTransactionGet,
                {QStringLiteral("select * from NAZWY_ALARMOW where ID_LOGGER = :ID_LOGGER order by NR_ALARMU")});
    q.setParam(QStringLiteral("ID_LOGGER"), idLogger);
    q.open();
    q.first();
    // The rows come in alarm order: each row of the grid takes the current stored row when
    // it belongs to its alarm.
    for (int r = 1; r <= kLiczbaNazwAlarmow; ++r) {
        // With stored alarms 0 and 2, r = 1 takes the first row, r = 2 sees 2 + 1 = 3 and keeps
        // the built-in name, and r = 3 takes the second row. This needs ascending, distinct
        // numbers from 0 up, since the query advances only on a match.
        if (!q.eof() && q.field(QStringLiteral("NR_ALARMU")).toInt() + 1 == r) {
            n[static_cast<size_t>(r - 1)] = q.field(QStringLiteral("NAZWA_AL")).toString();
            q.next();
        }
    }
    q.close();
    return n;
}

namespace {

// Built-in names are written too, so after a save each of the 21 alarms has a stored row. The
// delete goes first so that the insert meets no older row of the same alarm.
QList<PolecenieSlownika> poleceniaNazwAlarmow(qint32 idLogger, const NazwyAlarmow& nazwy)
{
    QList<PolecenieSlownika> polecenia;
    for (int r = 1; r <= kLiczbaNazwAlarmow; ++r) {
        polecenia.append(
            {QStringLiteral("delete from NAZWY_ALARMOW where ID_LOGGER = :ID_LOGGER and NR_ALARMU = :NR_ALARMU"),
             {idLogger, r - 1}});
        polecenia.append({QStringLiteral("insert into NAZWY_ALARMOW (ID_LOGGER,NR_ALARMU,NAZWA_AL) "
                                         "values (:ID_LOGGER, :NR_ALARMU, :NAZWA_AL)"),
                          {idLogger, r - 1, nazwy[static_cast<size_t>(r - 1)]}});
    }
    return polecenia;
}

}  // namespace

bool ZapiszNazwyAlarmow(Tdm1& dm, qint32 idLogger, const NazwyAlarmow& nazwy, QString* blad)
{
    return wykonajPolecenia(dm, poleceniaNazwAlarmow(idLogger, nazwy), blad);
}

void ZapiszNazwyAlarmow(db::Transaction& t, qint32 idLogger, const NazwyAlarmow& nazwy)
{
    wykonajPolecenia(t, poleceniaNazwAlarmow(idLogger, nazwy));
}

}  // namespace vyx
