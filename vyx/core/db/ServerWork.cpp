#include "vyx/core/db/ServerWork.h"

#include <chrono>
#include <optional>
#include <thread>

#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Transaction.h"

namespace db {

namespace {

// One look: whether a statement of the attachment runs, and its page counts; none when the
// server holds no such attachment. The monitoring tables are a snapshot of each transaction.
struct Look {
    bool running = false;
    qint64 pages = 0;
};

std::optional<Look> lookAt(Connection& c, qint64 attachmentId)
{
    Transaction t(c, TransactionKind::ReadCommittedRead);
    t.start();
    Statement st(t,
                 QStringLiteral("select (select count(*) from MON$STATEMENTS s "
                                "where s.MON$ATTACHMENT_ID = a.MON$ATTACHMENT_ID and s.MON$STATE = 1), "
                                "i.MON$PAGE_READS + i.MON$PAGE_WRITES + i.MON$PAGE_FETCHES + i.MON$PAGE_MARKS "
                                "from MON$ATTACHMENTS a join MON$IO_STATS i on i.MON$STAT_ID = a.MON$STAT_ID "
                                "where a.MON$ATTACHMENT_ID = ?"));
    st.setInt64(0, attachmentId);
    st.execute();
    std::optional<Look> look;
    if (st.next())
        look = Look{st.asInt64(0) > 0, st.asInt64(1)};
    st.close();
    t.rollbackQuietly();
    return look;
}

}  // namespace

ServerWork serverWorkFor(const ConnectionParams& params, qint64 attachmentId, bool statement, int pauseMs,
                         const std::function<bool()>& stop)
{
    if (attachmentId <= 0 || stop())
        return ServerWork::Unknown;
    try {
        Connection c(params, AttachmentRole::Worker);
        c.attach();
        const std::optional<Look> first = lookAt(c, attachmentId);
        if (!first)
            return ServerWork::Nothing;
        if (first->running || !statement)
            return ServerWork::Working;
        // In short steps: a call that ends meanwhile calls the look off at once.
        for (int waited = 0; waited < pauseMs; waited += 50) {
            if (stop())
                return ServerWork::Unknown;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (stop())
            return ServerWork::Unknown;
        const std::optional<Look> second = lookAt(c, attachmentId);
        if (!second)
            return ServerWork::Nothing;
        return second->running || second->pages != first->pages ? ServerWork::Working : ServerWork::Nothing;
    } catch (const std::exception&) {
        return ServerWork::Unknown;
    }
}

}  // namespace db
