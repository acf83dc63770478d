#include "vyx/core/db/TDataModule1.h"

#include "vyx/core/db/DbError.h"

TDataModule1::TDataModule1(const db::ConnectionParams& params, ReportWriter raportSystem)
    : IBDatabaseVyx(params)
    , IBTransactionGet(IBDatabaseVyx, db::TransactionKind::ReadCommittedRead)
    , IBTransactionSet(IBDatabaseVyx, db::TransactionKind::Default)
    , m_raportSystem(std::move(raportSystem))
{
}

TDataModule1::~TDataModule1()
{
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
    if (m_raportSystem)
        m_raportSystem(text);
}

bool WykonajSQL(TDataModule1& store, db::Query& statement)
{
    db::Transaction& t = statement.transaction();
    try {
        if (!t.isActive())
            t.start();
        statement.execSql();
        if (t.isActive())
            t.commit();
        return true;
    } catch (const std::exception& e) {
        QString entry = QStringLiteral("Error: ");
        for (const QString& line : statement.sqlLines())
            entry += line + QStringLiteral("\r\n");
        const auto* dbError = dynamic_cast<const db::Error*>(&e);
        entry += QLatin1Char(' ') + (dbError ? dbError->message() : QString::fromLocal8Bit(e.what()));
        store.ZapiszRaportSystem(entry);
        t.rollbackQuietly();
        return false;
    }
}
