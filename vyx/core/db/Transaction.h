#pragma once

#include <QByteArray>

#include <ibase.h>

namespace db {

class Connection;

// The kinds of transaction the program uses.
enum class TransactionKind {
    // The server's default: concurrency, wait, read-write. Started on the window thread (outside
    // the program's start-up) it waits 1 s at most for a row another writer holds
    // (isc_tpb_lock_timeout), well inside the window's bound, and then fails with a lock conflict.
    Default,
    // Read-only, read committed with record versions, no wait: the shared read transaction
    // that sees every change once it is committed and never blocks.
    ReadCommittedRead,
    // Concurrency (snapshot), no wait.
    ConcurrencyNoWait,
    // Read committed with record versions, no wait, read-write: short writes.
    ReadCommittedWrite,
};

// One transaction on a connection. Several may be active on one connection at once.
// The destructor rolls back a transaction that is still active.
class Transaction {
public:
    Transaction(Connection& connection, TransactionKind kind = TransactionKind::Default);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    Connection& connection() { return connection_; }
    TransactionKind kind() const { return kind_; }

    void start();     // throws db::Error; starting an active transaction is an error
    void commit();    // throws db::Error; the transaction stays active when the commit fails
    void rollback();  // throws db::Error
    // Rolls back when active; never throws (for error paths and clean-up).
    void rollbackQuietly() noexcept;
    bool isActive() const { return handle_ != 0; }

    isc_tr_handle* handle() { return &handle_; }

    // Forgets the handle after its connection has gone (called by Connection::detach()).
    void abandon();

private:
    QByteArray parameterBlock() const;

    Connection& connection_;
    TransactionKind kind_;
    isc_tr_handle handle_ = 0;
};

// Runs fn inside a started transaction and commits; on any exception rolls back and
// rethrows. The transaction must not be active.
template <typename Fn>
void inTransaction(Transaction& t, Fn&& fn)
{
    t.start();
    try {
        fn();
        t.commit();
    } catch (...) {
        t.rollbackQuietly();
        throw;
    }
}

}  // namespace db
