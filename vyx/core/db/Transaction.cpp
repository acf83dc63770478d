#include "vyx/core/db/Transaction.h"

#include "vyx/core/db/Connection.h"
#include "vyx/core/db/DbError.h"

namespace db {

Transaction::Transaction(Connection& connection, TransactionKind kind)
    : m_connection(connection)
    , m_kind(kind)
{
    m_connection.registerTransaction(this);
}

Transaction::~Transaction()
{
    rollbackQuietly();
    m_connection.unregisterTransaction(this);
}

QByteArray Transaction::parameterBlock() const
{
    QByteArray tpb;
    tpb.append(char(isc_tpb_version3));
    switch (m_kind) {
    case TransactionKind::Default:
        tpb.append(char(isc_tpb_concurrency));
        tpb.append(char(isc_tpb_wait));
        tpb.append(char(isc_tpb_write));
        break;
    case TransactionKind::ReadCommittedRead:
        tpb.append(char(isc_tpb_read_committed));
        tpb.append(char(isc_tpb_rec_version));
        tpb.append(char(isc_tpb_nowait));
        tpb.append(char(isc_tpb_read));
        break;
    case TransactionKind::ConcurrencyNoWait:
        tpb.append(char(isc_tpb_concurrency));
        tpb.append(char(isc_tpb_nowait));
        tpb.append(char(isc_tpb_write));
        break;
    case TransactionKind::ReadCommittedWrite:
        tpb.append(char(isc_tpb_read_committed));
        tpb.append(char(isc_tpb_rec_version));
        tpb.append(char(isc_tpb_nowait));
        tpb.append(char(isc_tpb_write));
        break;
    }
    return tpb;
}

void Transaction::start()
{
    if (m_handle)
        throw Error(QStringLiteral("The transaction is already active"));
    if (!m_connection.isConnected())
        throw Error(QStringLiteral("The database is not connected"));
    QByteArray tpb = parameterBlock();
    ISC_STATUS_ARRAY status;
    isc_start_transaction(status, &m_handle, 1, m_connection.handle(), short(tpb.size()), tpb.data());
    if (status[0] == 1 && status[1]) {
        m_handle = 0;
        throw Error::fromStatus(status);
    }
}

void Transaction::commit()
{
    if (!m_handle)
        throw Error(QStringLiteral("The transaction is not active"));
    ISC_STATUS_ARRAY status;
    isc_commit_transaction(status, &m_handle);
    check(status);
    m_handle = 0;
}

void Transaction::rollback()
{
    if (!m_handle)
        throw Error(QStringLiteral("The transaction is not active"));
    ISC_STATUS_ARRAY status;
    isc_rollback_transaction(status, &m_handle);
    check(status);
    m_handle = 0;
}

void Transaction::rollbackQuietly() noexcept
{
    if (!m_handle)
        return;
    ISC_STATUS_ARRAY status;
    isc_rollback_transaction(status, &m_handle);
    // A transaction whose connection broke cannot be rolled back; its handle is gone anyway.
    m_handle = 0;
}

void Transaction::abandon()
{
    rollbackQuietly();
    m_handle = 0;
}

}  // namespace db
