/*
 * Gives one thread a database connection of its own, with a lasting read transaction and a
 * separate one for writes. Reads need Polacz() first, while a write that fails in WykonajSQL()
 * becomes a report entry and a false result.
 */
#include "vyx/core/db/TDataModule1.h"

#include "vyx/core/db/Error.h"

TDataModule1::TDataModule1(const db::ConnectionParams& params, db::AttachmentRole role, ReportWriter raportSystem)
    : IBDatabaseVyx(params, role)
    , IBTransactionGet(IBDatabaseVyx, db::TransactionKind::ReadCommittedRead)
    , IBTransactionSet(IBDatabaseVyx, db::TransactionKind::Default)
    , raportSystem_(std::move(raportSystem))
{
}

TDataModule1::~TDataModule1()
{
    // Both transactions end while their connection is still there; a write not yet committed is
    // dropped here.
    IBTransactionSet.rollbackQuietly();
    IBTransactionGet.rollbackQuietly();
    IBDatabaseVyx.detach();
}

void TDataModule1::Polacz()
{
    IBDatabaseVyx.attach();
    IBTransactionGet.start();
}

void TDataModule1::ZapiszRaportSystem(const QString& text) const
{
    if (raportSystem_)
        raportSystem_(text);
}

QString WpisBleduZapytania(const QStringList& lines, const QString& message)
{
    // Lines A and B with message M give "Error: A", CR LF, "B", CR LF, " M".
    QString entry = QStringLiteral("Error: ");
    for (const QString& line : lines)
        entry += line + QStringLiteral("\r\n");
    return entry + QLatin1Char(' ') + message;
}

bool WykonajSQL(TDataModule1& store, db::Query& statement)
{
    QString error;
    if (db::runWrite(statement, &error))
        return true;
    store.ZapiszRaportSystem(WpisBleduZapytania(statement.sqlLines(), error));
    return false;
}
