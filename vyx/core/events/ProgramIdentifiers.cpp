/*
 * Adds, renames and reads program captions in IDENTY_PROG. Both writers only choose the SQL and
 * pass it to zapisz, which checks the caption and executes the statement inside zapiszWTransakcji.
 * Reading goes through the module's read transaction and needs no such wrapper.
 */
#include "vyx/core/events/ProgramIdentifiers.h"

#include <QCoreApplication>

#include "vyx/core/db/ColumnTextCheck.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/DictionaryWrite.h"

namespace vyx {

namespace {

// Serves insert and update alike, so `sql` must contain exactly the parameters :ID_PROGRAM and
// :CAPTION_PROGRAM.
bool zapisz(Tdm1& dm, const QString& sql, const TProgramUstawienia& program, QString* blad)
{
    return zapiszWTransakcji(
        dm.IBTransactionSet,
        [&](db::Transaction& t) {
            // The caption is checked before the statement is built; a non-empty result is the
            // refusal text and ends the write with nothing executed.
            const QString odmowa = db::ColumnTextCheck::refusal(
                dm.IBTransactionGet, [&program](db::ColumnTextCheck& c) {
                    c.check(
                        QCoreApplication::translate("vyx::ProgramIdentifiers", "Программа %1").arg(program.ID_PROGRAM),
                        QStringLiteral("IDENTY_PROG"), QStringLiteral("CAPTION_PROGRAM"), program.CAPTION_PROGRAM);
                });
            if (!odmowa.isEmpty())
                return odmowa;
            db::Query q(t, {sql});
            q.setParam(QStringLiteral("ID_PROGRAM"), program.ID_PROGRAM);
            q.setParam(QStringLiteral("CAPTION_PROGRAM"), program.CAPTION_PROGRAM);
            q.execSql();
            // An empty string means that nothing was refused.
            return QString();
        },
        blad);
}

}  // namespace

bool DodajProgram(Tdm1& dm, const TProgramUstawienia& program, QString* blad)
{
    return zapisz(dm,
                  QStringLiteral("insert into IDENTY_PROG (ID_PROGRAM, CAPTION_PROGRAM) "
                                 "values (:ID_PROGRAM, :CAPTION_PROGRAM)"),
                  program, blad);
}

// ID_PROGRAM only selects the row, so an identifier's number cannot be changed this way.
bool ZmienProgram(Tdm1& dm, const TProgramUstawienia& program, QString* blad)
{
    return zapisz(dm,
                  QStringLiteral("update IDENTY_PROG set CAPTION_PROGRAM = :CAPTION_PROGRAM "
                                 "where ID_PROGRAM = :ID_PROGRAM"),
                  program, blad);
}

void CzytajProgram(Tdm1& dm, int idProgram, TProgramUstawienia& program)
{
    // Clearing first means that an unknown `idProgram` leaves number 0 and an empty caption, not
    // the caller's earlier contents.
    program = {};
    db::Query q(dm.IBTransactionGet,
                {QStringLiteral("select ID_PROGRAM, CAPTION_PROGRAM from IDENTY_PROG where ID_PROGRAM = :ID_PROGRAM")});
    q.setParam(QStringLiteral("ID_PROGRAM"), idProgram);
    q.open();
    if (q.isEmpty())
        return;
    program.ID_PROGRAM = q.field(0).toInt();
    program.CAPTION_PROGRAM = q.field(1).toString();
}

}  // namespace vyx
