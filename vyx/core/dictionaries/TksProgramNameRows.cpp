/*
 * Keeps two sets of names per controller: program names, read and deleted row by row, and step
 * names, handled as one whole list. Global rows are those whose ID_PROCES is 0 or NULL;
 * nastepnyNumer, jestProgram and NazwyKrokow see only these, while jestWiersz and usun work on the
 * number whatever the process. Functions taking a db::Transaction leave the commit to the caller.
 */
#include "vyx/core/dictionaries/TksProgramNameRows.h"

#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/dictionaries/DictionaryStatements.h"
#include "vyx/core/events/Tdm1Nazwy.h"
#include "vyx/core/events/Tdm1NazwyZapis.h"

namespace vyx {

namespace NazwyProgramowTks {

int nastepnyNumer(Tdm1& dm, qint32 idLogger)
{
    // Both forms of "no process" must be tested, since "= 0" is not true for NULL. jestProgram
    // uses the same condition, so the number proposed here is one it does not find.
    return nastepnyNumerSlownika(dm,
                                 QStringLiteral("select max(nr_programu) as maks from NAZWY_PROGRAMOW where "
                                                "(ID_PROCES=0 or ID_PROCES is null) AND id_logger= :STER"),
                                 {idLogger});
}

bool jestProgram(Tdm1& dm, qint32 idLogger, int numer)
{
    return jestWierszSlownika(dm,
                              QStringLiteral("select * from NAZWY_PROGRAMOW where id_logger= :STER AND "
                                             "(ID_PROCES=0 or ID_PROCES is null) and nr_programu= :NR"),
                              {idLogger, numer});
}

namespace {
// One text for both overloads, so they cannot come to differ in what counts as a row.
const QString kJestWiersz
    = QStringLiteral("select * from NAZWY_PROGRAMOW where ID_LOGGER = :STER and NR_PROGRAMU = :NR");
}

bool jestWiersz(Tdm1& dm, qint32 idLogger, int numer)
{
    return jestWierszSlownika(dm, kJestWiersz, {idLogger, numer});
}

bool jestWiersz(db::Transaction& t, qint32 idLogger, int numer)
{
    // Reading through t also sees rows that t has written but not yet committed.
    db::Query q(t, {kJestWiersz});
    q.setParams({idLogger, numer});
    q.open();
    return !q.isEmpty();
}

bool usun(Tdm1& dm, qint32 idLogger, int numer, QString* blad)
{
    return wykonajPolecenia(
        dm,
        {{QStringLiteral("delete from NAZWY_PROGRAMOW where ID_LOGGER = :STER and NR_PROGRAMU = :NR"),
          {idLogger, numer}}},
        blad);
}

QStringList NazwyKrokow(Tdm1& dm, qint32 idLogger, const QString& typ)
{
    QStringList nazwy;
    // Filling in the built-in names first fixes the length at kKrokiTks2100, so n - 1 is a valid
    // index below.
    for (int n = 1; n <= kKrokiTks2100; ++n)
        nazwy << DomyslnaNazwaKroku(n, typ);
    db::Query q(dm.IBTransactionGet,
                {QStringLiteral("select * from NAZWY_KROKOW  where ID_LOGGER = :STER AND "
                                "(ID_PROCES=0 or ID_PROCES is null) order by NR_PROGRAMU")});
    q.setParam(QStringLiteral("STER"), idLogger);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        const int n = q.field(QStringLiteral("NR_PROGRAMU")).toInt();
        const QString nazwa = q.field(QStringLiteral("NAZWA_PROG")).toString();
        // Numbers outside 1 to 12 would index past the list. If a step has several global rows,
        // the last one read with a name wins.
        if (n >= 1 && n <= kKrokiTks2100 && !nazwa.isEmpty())
            nazwy[n - 1] = nazwa;
    }
    q.close();
    return nazwy;
}

QString ZapiszNazwyKrokow(db::Transaction& t, Tdm1& dm, qint32 idLogger, const QStringList& nazwy)
{
    // Names past the twelfth are dropped; a shorter list is passed on as it is.
    return Tdm1NazwyZapis(dm).ZapiszNazwyStronyProgramow(t, idLogger, true, {}, nazwy.mid(0, kKrokiTks2100), {});
}

}  // namespace NazwyProgramowTks

}  // namespace vyx
