/*
 * Reads and writes single blob columns by key. The public methods supply the SQL and share two
 * helpers: zapisz runs a statement on the write transaction and returns its success, czytaj
 * fetches the first field on the read transaction.
 */
#include "vyx/core/store/ProcessBlobs.h"

#include "vyx/core/db/Error.h"
#include "vyx/core/db/Tdm1.h"

namespace vyx {

namespace {

bool zapisz(Tdm1& dm, const QString& sql, const QVariantList& wartosci, QString* error)
{
    db::Query q(dm.IBTransactionSet, QStringList{sql});
    q.setParams(wartosci);
    return db::runWrite(q, error);
}

QByteArray czytaj(Tdm1& dm, const QString& sql, const QVariant& klucz, bool* jest = nullptr)
{
    db::Query q(dm.IBTransactionGet, QStringList{sql});
    q.setParams({klucz});
    q.open();
    // Tells a missing row from a row with an empty blob, as both return empty bytes.
    if (jest)
        *jest = !q.isEmpty();
    return q.isEmpty() ? QByteArray() : q.field(0).toByteArray();
}

}  // namespace

bool ProcessBlobs::ZapiszUwagi(int idProces, const QByteArray& uwagi, QString* error)
{
    return zapisz(dm_, QStringLiteral(" Update PROCES_MAIN Set REMARKS = :REMARKS WHERE ID_PROCES = :ID_PROCES "),
                  {uwagi, idProces}, error);
}

QByteArray ProcessBlobs::CzytajUwagi(int idProces)
{
    return czytaj(dm_, QStringLiteral("select REMARKS from PROCES_MAIN where ID_PROCES = :ID_PROCES"), idProces);
}

QByteArray ProcessBlobs::CzytajBlob(const QString& idBlob)
{
    bool jest = false;
    const QByteArray tresc
        = czytaj(dm_, QStringLiteral("select MY_BLOB from MY_BLOB where ID_BLOB = :ID_BLOB"), idBlob, &jest);
    // An existing row is returned even when empty; inserting its key again is avoided.
    if (jest)
        return tresc;
    QString error;
    // The result carries only bytes, so a failed insert is raised as an exception.
    if (!zapisz(dm_, QStringLiteral("insert into MY_BLOB (ID_BLOB, MY_BLOB) values (:ID_BLOB, :MY_BLOB)"),
                {idBlob, QByteArray()}, &error))
        throw db::Error(error);
    return {};
}

}  // namespace vyx
