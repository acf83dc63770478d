/*
 * Maintains the KEV-120 operators and identifier lists. Single-statement changes go through
 * zapisz, which hands commit and error handling to db::runWrite. Appending an entry and mirroring
 * a terminal drive the write transaction themselves, the first because it must tell a conflict
 * from other errors, the second because many statements have to succeed together. Lookups use the
 * read transaction.
 */
#include "vyx/core/events/Tdm1Kev.h"

#include "vyx/core/db/Error.h"
#include "vyx/core/db/Tdm1.h"

namespace vyx {

namespace {

// Values are bound by position, so callers pass list, number, code, name, active: the code comes
// before the name, the reverse of the methods' own argument order.
const QString kWstaw = QStringLiteral("INSERT INTO KEV120_ID1_ID8 ( ID1_ID8, ID_NUMBER, ID_CODE, ID_NAME, ID_ACTIVE ) "
                                      "VALUES( :ID1_ID8, :ID_NUMBER, :ID_CODE, :ID_NAME, :ID_ACTIVE )");

const QString kUsun = QStringLiteral("delete from KEV120_ID1_ID8 where ID1_ID8 = :ID1_ID8 and ID_NUMBER = :ID_NUMBER");

}  // namespace

// `wartosci` must follow the order in which the parameters appear in `sql`.
bool Tdm1Kev::zapisz(const QString& sql, const QVariantList& wartosci, QString* blad)
{
    db::Query q(dm_.IBTransactionSet, {sql});
    q.setParams(wartosci);
    return db::runWrite(q, blad);
}

bool Tdm1Kev::ZmienOperatoraKEV(int idOperatora, const QString& nazwa, const QString& kod, const QString& pin)
{
    return zapisz(QStringLiteral("UPDATE KEV120_OPERATORS SET OPERATOR_NAME = :OPERATOR_NAME, "
                                 "OPERATOR_CODE = :OPERATOR_CODE, OPERATOR_PIN = :OPERATOR_PIN "
                                 "WHERE ID_OPERATOR = :ID_OPERATOR"),
                  {nazwa, kod, pin, idOperatora});
}

bool Tdm1Kev::DodajIdKEV(int lista, int numer, bool aktywny, const QString& nazwa, const QString& kod)
{
    return zapisz(kWstaw, {lista, numer, kod, nazwa, aktywny ? 1 : 0});
}

int Tdm1Kev::DodajIdKEVNastepny(int lista, bool aktywny, const QString& nazwa, const QString& kod)
{
    // The next number is read, then inserted: another computer may take the same number in
    // between. The key then refuses one insert, and the refused writer tries the next one.
    constexpr int kProby = 50;
    // The last number that was refused; it keeps a retry from choosing that number again.
    int sprobowany = 0;
    for (int proba = 0; proba < kProby; ++proba) {
        db::Query maks(dm_.IBTransactionGet,
                       {QStringLiteral("select max(ID_NUMBER) from KEV120_ID1_ID8 where ID1_ID8 = :ID1_ID8")});
        int numer = 0;
        try {
            maks.setParams({lista});
            maks.open();
            // max() over an empty list still returns one row, holding NULL, which toInt turns into
            // 0, so the first entry gets number 1.
            numer = maks.isEmpty() ? 0 : maks.field(0).toInt();
        } catch (const std::exception&) {
            return -1;
        }
        // With a greatest number of 7, number 8 is tried. If 8 is refused and the next read still
        // shows 7, max(7, 8) + 1 moves on to 9.
        numer = std::max(numer, sprobowany) + 1;
        db::Query q(dm_.IBTransactionSet, {kWstaw});
        q.setParams({lista, numer, kod, nazwa, aktywny ? 1 : 0});
        db::Transaction& t = q.transaction();
        try {
            if (!t.isActive())
                t.start();
            q.execSql();
            t.commit();
            return numer;
        } catch (const db::Error& e) {
            t.rollbackQuietly();
            // Only a write conflict can be cured by another number; any other database error ends
            // the call.
            if (!e.isWriteConflict())
                return -1;
        } catch (const std::exception&) {
            t.rollbackQuietly();
            return -1;
        }
        // A conflict on the code itself (the list holds it already) does not go away.
        db::Query kodQ(dm_.IBTransactionGet,
                       {QStringLiteral("select count(*) from KEV120_ID1_ID8 where ID1_ID8 = :L and ID_CODE = :K")});
        try {
            kodQ.setParams({lista, kod});
            kodQ.open();
            if (kodQ.field(0).toInt() > 0)
                return -1;
        } catch (const std::exception&) {
            return -1;
        }
        // The code is not in the list, so the conflict is put down to the number and the loop goes
        // on.
        sprobowany = numer;
    }
    // Reached when all 50 attempts met a conflict.
    return -1;
}

// The entry is found by list and number; ID_ACTIVE is not in the statement and keeps its value.
bool Tdm1Kev::ZmienIdKEV(int lista, int numer, const QString& nazwa, const QString& kod)
{
    return zapisz(QStringLiteral("UPDATE KEV120_ID1_ID8 SET ID_CODE= :ID_CODE, ID_NAME= :ID_NAME "
                                 "WHERE (ID1_ID8 = :ID1_ID8)and(ID_NUMBER=:ID_NUMBER )"),
                  {kod, nazwa, lista, numer});
}

bool Tdm1Kev::UsunIdKEV(int lista, int numer)
{
    return zapisz(kUsun, {lista, numer});
}

bool Tdm1Kev::replaceTerminalLists(const std::map<int, QList<TerminalEntry>>& lists, QString* error)
{
    db::Transaction& t = dm_.IBTransactionSet;
    try {
        if (!t.isActive())
            t.start();
        db::Query usun(t, {kUsun});
        // Deletion runs through all the lists before the first insert. One prepared query serves
        // every entry, with only its parameters changing.
        for (const auto& [lista, entries] : lists) {
            for (const TerminalEntry& e : entries) {
                usun.setParams({lista, e.number});
                usun.execSql();
            }
        }
        db::Query wstaw(t, {kWstaw});
        for (const auto& [lista, entries] : lists) {
            for (const TerminalEntry& e : entries) {
                // For a position the terminal reports as empty, the delete above was the whole
                // job.
                if (e.code.isEmpty())
                    continue;
                wstaw.setParams({lista, e.number, e.code, e.name, 1});
                wstaw.execSql();
            }
        }
        // The single commit covers deletes and inserts; an exception before it lands in the
        // handler, which rolls both back.
        t.commit();
        return true;
    } catch (const std::exception& e) {
        if (error)
            *error = db::errorText(e);
        t.rollbackQuietly();
        return false;
    }
}

QString Tdm1Kev::NazwaIdKEV(int lista, const QString& kod)
{
    try {
        db::Query q(dm_.IBTransactionGet,
                    {QStringLiteral("select ID_NAME from KEV120_ID1_ID8 where ID1_ID8 = :L and ID_CODE = :K")});
        q.setParams({lista, kod});
        q.open();
        // An unknown code and a failed lookup both give the code back, so the caller always has
        // something to show.
        return q.isEmpty() ? kod : q.field(0).toString();
    } catch (const std::exception&) {
        return kod;
    }
}

}  // namespace vyx
