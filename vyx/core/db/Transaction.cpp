/*
 * Turns the start, commit and rollback of one database transaction into client-library calls on a
 * single handle, where a non-zero handle means active. The transaction registers with its
 * connection for its whole life, so the connection must outlive it. Calls to the server are made
 * under a CallBound::Wait built just before them, which ties the call to the watched attachment.
 */
#include "vyx/core/db/Transaction.h"

#include <QtEndian>

#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Error.h"

namespace db {

namespace {
// How long a write transaction of the window waits for a row another writer holds: well inside
// the window's bound, so that the call ends with the server's own answer (a lock conflict).
constexpr qint32 kWindowLockTimeoutSec = 1;
}  // namespace

Transaction::Transaction(Connection& connection, TransactionKind kind)
    : connection_(connection)
    , kind_(kind)
{
    connection_.registerTransaction(this);
}

// Rolls back first and unregisters after, so the connection still knows the transaction while its
// last call to the server runs.
Transaction::~Transaction()
{
    rollbackQuietly();
    connection_.unregisterTransaction(this);
}

QByteArray Transaction::parameterBlock() const
{
    QByteArray tpb;
    tpb.append(char(isc_tpb_version3));
    switch (kind_) {
    case TransactionKind::Default:
        tpb.append(char(isc_tpb_concurrency));
        tpb.append(char(isc_tpb_wait));
        tpb.append(char(isc_tpb_write));
        // The timeout refines the wait option above. It is written as a tag, a length byte of 4
        // and the value in little-endian order, so 1 second becomes the bytes 1, 0, 0, 0.
        if (CallBound::windowAttachment(connection_.role())) {
            tpb.append(char(isc_tpb_lock_timeout));
            tpb.append(char(sizeof kWindowLockTimeoutSec));
            const qint32 sec = qToLittleEndian(kWindowLockTimeoutSec);
            tpb.append(reinterpret_cast<const char*>(&sec), sizeof sec);
        }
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
    if (handle_)
        throw Error(QStringLiteral("The transaction is already active"));
    if (!connection_.isConnected())
        throw Error(QStringLiteral("The database is not connected"));
    QByteArray tpb = parameterBlock();
    ISC_STATUS_ARRAY status;
    CallBound::Wait wait(connection_.watched());
    isc_start_transaction(status, &handle_, 1, connection_.handle(), short(tpb.size()), tpb.data());
    // The first two status elements tell a failure. The handle is zeroed before check() throws, so
    // isActive() stays false after a failed start.
    if (status[0] == 1 && status[1]) {
        handle_ = 0;
        wait.check(status);
    }
}

void Transaction::commit()
{
    if (!handle_)
        throw Error(QStringLiteral("The transaction is not active"));
    ISC_STATUS_ARRAY status;
    CallBound::Wait wait(connection_.watched());
    isc_commit_transaction(status, &handle_);
    // Throws before the handle is cleared: after a failed commit inTransaction() still finds an
    // active transaction to roll back.
    wait.check(status);
    handle_ = 0;
}

void Transaction::rollback()
{
    if (!handle_)
        throw Error(QStringLiteral("The transaction is not active"));
    ISC_STATUS_ARRAY status;
    CallBound::Wait wait(connection_.watched(), CallBound::Call::CleanUp);
    isc_rollback_transaction(status, &handle_);
    wait.check(status);
    handle_ = 0;
}

void Transaction::rollbackQuietly() noexcept
{
    if (!handle_)
        return;
    ISC_STATUS_ARRAY status;
    CallBound::Wait wait(connection_.watched(), CallBound::Call::CleanUp);
    // The status is left unread, because this runs on error paths and in the destructor, where
    // nothing may be thrown.
    isc_rollback_transaction(status, &handle_);
    // A transaction whose connection broke cannot be rolled back; its handle is gone anyway.
    handle_ = 0;
}

void Transaction::abandon()
{
    rollbackQuietly();
    handle_ = 0;
}

}  // namespace db
