/*
 * Runs the queries and updates behind the process list's commands, on the database module passed
 * in. Reads use IBTransactionGet; the updates built here use IBTransactionSet and go through
 * db::runWrite, which takes `error` for the reason of a failure. Closing many processes repeats
 * the single-process routine, so a failed update is noted and the loop goes on with the next
 * process.
 */
#include "vyx/core/history/ProcessListStore.h"

#include <QSet>

#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/store/ProcessBlobs.h"

namespace vyx {

// A NULL login and a missing user both come back as an empty string, so the caller cannot tell
// them apart.
QString loginOperatora(Tdm1& dm, int idOperatora)
{
    db::Query q(dm.IBTransactionGet,
                {QStringLiteral("select first 1 LOGIN_VYX from USER_VYX where ID_OPERATOR = :ID_OPERATOR")});
    q.setParams({idOperatora});
    q.open();
    const QString login = q.isEmpty() ? QString() : q.field(0).toString();
    q.close();
    return login;
}

bool ZapiszUwagiProcesu(Tdm1& dm, int idProces, const QByteArray& uwagi, int zatwierdzony, int poprzedni,
                        QString* error)
{
    // The remarks go first and a failure ends the call, so the approval never changes without
    // them. If the approval update fails afterwards, the remarks stay stored.
    if (!ProcessBlobs(dm).ZapiszUwagi(idProces, uwagi, error))
        return false;
    if (zatwierdzony == poprzedni)
        return true;
    // qzmienzatwierdzony
    db::Query q(dm.IBTransactionSet,
                {QStringLiteral("update PROCES_MAIN set ZATWIERDZONY = :ZATWIERDZONY"),
                 QStringLiteral("where ID_PROCES = :ID_PROCES")});
    q.setParams({zatwierdzony, idProces});
    return db::runWrite(q, error);
}

bool UzupelnijKoniecProcesu(Tdm1& dm, int idProces, QString* error)
{
    // An id of 0 or less counts as nothing to close: success, without a query.
    if (idProces <= 0)
        return true;
    db::Query ostatnia(dm.IBTransactionGet,
                       {QStringLiteral("select p.END_DT, (select max(SAMPLE_DT) from PROCES_DATA_026 d "
                                       "where d.ID_PROCES = p.ID_PROCES) as data_kon "
                                       "from PROCES_MAIN p where p.ID_PROCES = :ID_PROCES")});
    ostatnia.setParams({idProces});
    ostatnia.open();
    if (ostatnia.isEmpty() || !ostatnia.field(0).isNull() || ostatnia.field(1).isNull()) {
        ostatnia.close();
        return true;  // gone, finished, or without samples: END_DT stays as it is
    }
    const QVariant koniec = ostatnia.field(1);
    ostatnia.close();
    // END_DT is tested again in the update, so a process that got its end after the read above
    // keeps that end.
    db::Query q(dm.IBTransactionSet,
                {QStringLiteral(" update PROCES_MAIN set END_DT=:KONIEC where ID_PROCES=:ID_PROCES"
                                " and END_DT is null")});
    q.setParams({koniec, idProces});
    return db::runWrite(q, error);
}

QStringList UzupelnijKonceProcesow(Tdm1& dm, const QVector<int>& ids,
                                   const std::function<void(int pozycja, int ile)>& postep)
{
    // The unfinished processes are few: those the list holds, then each closed.
    const QSet<int> lista(ids.cbegin(), ids.cend());
    // The ids are collected and the query closed before the first update, because the updates
    // change the very column it selects on. They run in ID_PROCES order, and an id repeated in
    // `ids` is handled once.
    QVector<int> niedokonczone;
    db::Query q(dm.IBTransactionGet,
                {QStringLiteral("select ID_PROCES from PROCES_MAIN where END_DT is null order by ID_PROCES")});
    q.open();
    for (; !q.eof(); q.next())
        if (const int id = q.field(0).toInt(); lista.contains(id))
            niedokonczone << id;
    q.close();
    QStringList bledy;
    for (int i = 0; i < niedokonczone.size(); ++i) {
        // Positions count from 0: three processes report (0, 3), (1, 3) and (2, 3).
        if (postep)
            postep(i, int(niedokonczone.size()));
        QString blad;
        if (!UzupelnijKoniecProcesu(dm, niedokonczone[i], &blad))
            bledy << blad;
    }
    return bledy;
}

QStringList identyfikatoryEksportu(Tdm1& dm, int idLogger, const QStringList& ids)
{
    QStringList wynik;
    db::Query rodzaje(dm.IBTransactionGet, {QStringLiteral("select * from LOGGERS where ID_LOGGER = :ID")});
    rodzaje.setParams({idLogger});
    rodzaje.open();
    db::Query slownik(dm.IBTransactionGet,
                      {QStringLiteral("select i.NAZWA from IDENTYFIKATORY2 i, IDENT_NAGLOWKI n where "
                                      "i.ID_LOGGER = :ID and i.IDENTYFIKATOR = :IDENT and i.ID_RODZAJ = :RODZAJ "
                                      "and n.ID_NAGLOWEK = i.ID_RODZAJ")});
    // The result has twelve entries even for a shorter `ids`, since value() gives an empty string
    // past the end.
    for (int n = 1; n <= 12; ++n) {
        const QString id = ids.value(n - 1);
        if (id.trimmed().isEmpty()) {
            wynik << QString();
            continue;
        }
        // Without a controller row, or with a NULL kind column, the dictionary is searched with
        // kind 0.
        const QVariant rodzaj = rodzaje.isEmpty() ? QVariant() : rodzaje.field(QStringLiteral("ID_NAGLOWEK%1").arg(n));
        slownik.close();
        slownik.setParams({idLogger, id.left(90), rodzaj.isNull() ? QVariant(0) : rodzaj});
        slownik.open();
        wynik << (slownik.isEmpty() ? id : slownik.field(0).toString());
    }
    return wynik;
}

}  // namespace vyx
