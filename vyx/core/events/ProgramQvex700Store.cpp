/*
 * Saves and loads Qvex 700 programs as rows of NAZWY_PROGRAMOW. The first ZapiszProgramQvex700
 * wraps the second in a transaction of its own, while a caller with a transaction already open
 * uses the second directly. Loading reverses the image conversion and then takes name and number
 * from the row and the arguments.
 */
#include "vyx/core/events/ProgramQvex700Store.h"

#include <QCoreApplication>

#include "vyx/core/catalog/ProgramQvex700Image.h"
#include "vyx/core/db/ColumnTextCheck.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/DictionaryWrite.h"

namespace vyx {

namespace {

// Select, update and load share this condition, so they address the same row. ID_PROCES needs the
// NULL test as well, because in SQL a comparison with NULL is not true.
const QString kWierszGlobalny
    = QStringLiteral("ID_LOGGER = :ID_LOGGER and NR_PROGRAMU = :NR_PROGRAMU and (ID_PROCES = 0 or ID_PROCES is null)");

}  // namespace

bool ZapiszProgramQvex700(Tdm1& dm, int idLogger, int numer, const TProgramQvex700& program, QString* blad)
{
    return zapiszWTransakcji(
        dm.IBTransactionSet, [&](db::Transaction& t) { return ZapiszProgramQvex700(t, dm, idLogger, numer, program); },
        blad);
}

QString ZapiszProgramQvex700(db::Transaction& t, Tdm1& dm, int idLogger, int numer, const TProgramQvex700& program)
{
    const QString odmowa = db::ColumnTextCheck::refusal(dm.IBTransactionGet, [&](db::ColumnTextCheck& c) {
        c.check(QCoreApplication::translate("vyx::ProgramQvex700Store", "Название программы %1").arg(numer),
                QStringLiteral("NAZWY_PROGRAMOW"), QStringLiteral("NAZWA_PROG"), program.nazwa);
    });
    if (!odmowa.isEmpty())
        return odmowa;
    // The existence test runs in the write transaction `t`, the same one as the update or insert
    // that depends on it.
    db::Query jest(t, {QStringLiteral("select ID_LOGGER from NAZWY_PROGRAMOW where ") + kWierszGlobalny});
    jest.setParam(QStringLiteral("ID_LOGGER"), idLogger);
    jest.setParam(QStringLiteral("NR_PROGRAMU"), numer);
    jest.open();
    db::Query q(t);
    if (!jest.isEmpty()) {
        // Setting ID_PROCES to 0 turns a row stored with NULL into the same form that the insert
        // writes.
        q.setSql(QStringLiteral("update NAZWY_PROGRAMOW set NAZWA_PROG = :NAZWA_PROG, PRG_BLB = :PRG_BLB, "
                                "ID_PROCES = 0 where ")
                 + kWierszGlobalny);
    } else {
        q.setSql(QStringLiteral("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, SZAC_CZAS, ODCHYLKA, "
                                "NAZWA_PROG, ID_PROCES, PRG_BLB) values (:ID_LOGGER, :NR_PROGRAMU, 0, 0, "
                                ":NAZWA_PROG, 0, :PRG_BLB)"));
    }
    // Both statements name the same four parameters, so one set of bindings fits either; a
    // parameter added to one of them must be added to the other.
    q.setParam(QStringLiteral("ID_LOGGER"), idLogger);
    q.setParam(QStringLiteral("NR_PROGRAMU"), numer);
    q.setParam(QStringLiteral("NAZWA_PROG"), program.nazwa);
    q.setParam(QStringLiteral("PRG_BLB"), ProgramQvex700NaObraz(program));
    q.execSql();
    return QString();
}

bool CzytajProgramQvex700(Tdm1& dm, int idLogger, int numer, TProgramQvex700& program)
{
    db::Query q(dm.IBTransactionGet,
                {QStringLiteral("select NAZWA_PROG, PRG_BLB from NAZWY_PROGRAMOW where ") + kWierszGlobalny});
    q.setParam(QStringLiteral("ID_LOGGER"), idLogger);
    q.setParam(QStringLiteral("NR_PROGRAMU"), numer);
    q.open();
    if (q.isEmpty())
        return false;
    const QString nazwa = q.field(0).toString();
    const QByteArray obraz = q.field(1).toByteArray();
    // The order matters: the record is cleared, then filled from the image, and name and number
    // come last so that they replace whatever the earlier steps left there.
    program.Wyczysc();
    ObrazNaProgramQvex700(obraz, program);
    program.nazwa = nazwa.left(TProgramQvex700::kDlugoscNazwy);
    // nr_prog counts from 0 while the row's NR_PROGRAMU counts from 1: program 1 gets nr_prog 0.
    program.nr_prog = numer - 1;
    return true;
}

}  // namespace vyx
