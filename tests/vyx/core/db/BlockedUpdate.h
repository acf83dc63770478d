#pragma once

#include <atomic>
#include <thread>

#include <ibase.h>

#include <QString>

#include "vyx/core/db/Error.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Transaction.h"

namespace dbtest {

// An update run on a thread of its own in `waiter` while `holder` holds its rows: it waits on
// the lock until the holder ends. Going out of scope rolls the holder back when it is still
// active (a failed check) and joins the thread.
class BlockedUpdate {
public:
    BlockedUpdate(db::Transaction& holder, db::Transaction& waiter, const QString& sql)
        : holder_(holder)
        , thread_([this, &waiter, sql] {
            try {
                db::Statement(waiter, sql).execute();
            } catch (const db::Error& e) {
                code_ = e.code();
            }
            done_ = true;
        })
    {
    }
    ~BlockedUpdate()
    {
        if (holder_.isActive())
            holder_.rollback();
        thread_.join();
    }
    BlockedUpdate(const BlockedUpdate&) = delete;
    BlockedUpdate& operator=(const BlockedUpdate&) = delete;

    bool done() const { return done_.load(); }
    long code() const { return code_.load(); }
    // The server's own answer once the holder committed (none, a deadlock or an update
    // conflict), not a lost connection.
    bool answeredByServer() const
    {
        const long c = code_.load();
        return c == 0 || c == isc_deadlock || c == isc_update_conflict;
    }

private:
    db::Transaction& holder_;
    std::atomic<bool> done_{false};
    std::atomic<long> code_{0};
    std::thread thread_;
};

}  // namespace dbtest
