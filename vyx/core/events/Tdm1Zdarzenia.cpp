/*
 * Keeps the event log, the alarm levels, their assignment to controllers and the raised alarms.
 * Simple writes go through zapisz, which leaves execution to the data module; DodajPoziom runs its
 * own transaction because it must read before it inserts. Look-ups use the shared read
 * transaction. An alarm is added once, may then have its e-mail level changed, and stays until
 * UsunAlarmy deletes it.
 */
#include "vyx/core/events/Tdm1Zdarzenia.h"

#include "vyx/core/db/Error.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/ControllerStatusText.h"
#include "vyx/core/events/EventTexts.h"

namespace vyx {

// Starts null and is not set by the constructor, so it must be assigned before anything goes
// through it.
Tdm1Zdarzenia* dmZdarzenia = nullptr;

// The level list gets its statement here but is not opened; OtworzPoziomy does that.
Tdm1Zdarzenia::Tdm1Zdarzenia(Tdm1& dm)
    : IBQueryPoziomy(dm.IBTransactionGet, {QStringLiteral("select * from ALARM_LEVELS order by LEVEL_NUMBER")})
    , dm_(dm)
{
}

// Values are bound by position and must follow the order of the placeholders, which often differs
// from the order of the calling method's arguments.
void Tdm1Zdarzenia::zapisz(const QString& sql, const QVariantList& wartosci)
{
    db::Query q(dm_.IBTransactionSet, QStringList{sql});
    q.setParams(wartosci);
    dm_.WykonajZapis(q);
}

void Tdm1Zdarzenia::DodajZdarzenie(int kod, int idOperatora, qint32 status, const QDateTime& czas)
{
    zapisz(QStringLiteral("insert into MYEVENTS (DT, EVENT1, ID_OPERATOR, ID_STATUS) values (:DT, :EVENT1, "
                          ":ID_OPERATOR, :ID_STATUS)"),
           {czas, kod, idOperatora, status});
}

void Tdm1Zdarzenia::DodajPoziom(const TPoziom& p)
{
    // The number is read just before the insert, in the same transaction.
    db::Transaction& t = dm_.IBTransactionSet;
    try {
        // A transaction that is already active is joined, and the commit below then ends it with
        // everything done in it.
        if (!t.isActive())
            t.start();
        db::Query max(t, {QStringLiteral("select max(LEVEL_NUMBER) from ALARM_LEVELS")});
        max.open();
        // On an empty table max gives one row with NULL, hence number 1. Gaps are not filled:
        // levels 1, 2 and 5 lead to 6. The LEVEL_NUMBER in `p` is ignored.
        const int numer = max.field(0).isNull() ? 1 : max.field(0).toInt() + 1;
        db::Query ins(t,
                      {QStringLiteral("insert into ALARM_LEVELS (LEVEL_NUMBER, LEVEL_NAME, LEVEL_TIME, LEVEL_EMAIL)"),
                       QStringLiteral("values (:N, :NAME, :T, :EMAIL)")});
        ins.setParams({numer, p.LEVEL_NAME, p.LEVEL_TIME, p.LEVEL_EMAIL});
        ins.execSql();
        t.commit();
    } catch (const std::exception&) {
        t.rollbackQuietly();
    }
}

void Tdm1Zdarzenia::ZmienPoziom(const TPoziom& p)
{
    zapisz(QStringLiteral("update ALARM_LEVELS set LEVEL_NAME = :NAME, LEVEL_EMAIL = :EMAIL, LEVEL_TIME = :T where "
                          "LEVEL_NUMBER = :N"),
           {p.LEVEL_NAME, p.LEVEL_EMAIL, p.LEVEL_TIME, p.LEVEL_NUMBER});
}

void Tdm1Zdarzenia::CzytajPoziom(int numer, TPoziom& p)
{
    // Cleared first, so a missing level yields default values and not what the caller's variable
    // held before.
    p = TPoziom{};
    db::Query q(dm_.IBTransactionGet, {QStringLiteral("select * from ALARM_LEVELS where LEVEL_NUMBER = :N")});
    q.setParam(QStringLiteral("N"), numer);
    q.open();
    if (q.isEmpty())
        return;
    p.LEVEL_NUMBER = q.field(QStringLiteral("LEVEL_NUMBER")).toInt();
    p.LEVEL_NAME = q.field(QStringLiteral("LEVEL_NAME")).toString();
    p.LEVEL_TIME = q.field(QStringLiteral("LEVEL_TIME")).toInt();
    p.LEVEL_EMAIL = q.field(QStringLiteral("LEVEL_EMAIL")).toString();
}

void Tdm1Zdarzenia::OtworzPoziomy()
{
    // Closing first makes the query run again, so the list shows levels changed since the last
    // opening.
    IBQueryPoziomy.close();
    IBQueryPoziomy.open();
}

void Tdm1Zdarzenia::DodajPoziomSterownika(int idLogger, int numerPoziomu)
{
    zapisz(QStringLiteral("insert into ALARM_SET (ID_LOGGER, LEVEL_NUMBER) values (:ID, :N)"),
           {idLogger, numerPoziomu});
}

void Tdm1Zdarzenia::UsunPoziomSterownika(int idLogger, int numerPoziomu)
{
    zapisz(QStringLiteral("delete from ALARM_SET where ID_LOGGER = :ID and LEVEL_NUMBER = :N"),
           {idLogger, numerPoziomu});
}

bool Tdm1Zdarzenia::BrakAlarmu(int idLogger, int numerAlarmu)
{
    db::Query q(dm_.IBTransactionGet,
                {QStringLiteral("select ID_LOGGER from ALARM_EVENTS where ID_LOGGER = :ID and ALARM_NUMBER = :NR")});
    q.setParams({idLogger, numerAlarmu});
    q.open();
    return q.isEmpty();
}

// An alarm already present is left alone, so MY_DT keeps the time it was first raised and EMAIL
// the level reached, however often this is called.
void Tdm1Zdarzenia::DodajAlarm(int idLogger, int numerAlarmu, const QDateTime& teraz)
{
    try {
        if (!BrakAlarmu(idLogger, numerAlarmu))
            return;
    } catch (const std::exception&) {
        // When the lookup fails it is unknown whether the alarm exists, so nothing is inserted.
        return;
    }
    zapisz(QStringLiteral("insert into ALARM_EVENTS (ID_LOGGER, ALARM_NUMBER, MY_DT, EMAIL) values (:ID, :NR, :DT, 0)"),
           {idLogger, numerAlarmu, teraz});
}

// Both ends are included: 5 and 5 delete alarm 5 only, and a first number above the last deletes
// nothing.
void Tdm1Zdarzenia::UsunAlarmy(int idLogger, int pierwszy, int ostatni)
{
    zapisz(
        QStringLiteral("delete from ALARM_EVENTS where ID_LOGGER = :ID and ALARM_NUMBER >= :A and ALARM_NUMBER <= :B"),
        {idLogger, pierwszy, ostatni});
}

void Tdm1Zdarzenia::UstawPoziomEmailAlarmu(int idLogger, int numerAlarmu, int poziom)
{
    zapisz(QStringLiteral("update ALARM_EVENTS set EMAIL = :L where ID_LOGGER = :ID and ALARM_NUMBER = :NR"),
           {poziom, idLogger, numerAlarmu});
}

QString Tdm1Zdarzenia::TekstAlarmu(int kod, int idLogger, const QString& typSterownika)
{
    // The converted number, not `kod`, serves both the name lookup and the description.
    const int nr = KodNazwyAlarmu(kod);
    // The single space remains when no name is stored or the lookup fails, so a database error
    // still gives a text.
    QString nazwa = QStringLiteral(" ");
    try {
        db::Query q(dm_.IBTransactionGet,
                    {QStringLiteral("select NAZWA_AL from NAZWY_ALARMOW where ID_LOGGER = :ID and NR_ALARMU = :NR")});
        q.setParams({idLogger, nr});
        q.open();
        if (!q.isEmpty())
            nazwa = q.field(0).toString();
    } catch (const std::exception&) {
    }
    return OpisStatusuSterownika(nr, typSterownika, nazwa);
}

}  // namespace vyx
