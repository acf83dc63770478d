/*
 * Fills a window's query from a job that reads on the worker's connection. The job gathers rows
 * into batches and hands them over as calls on the worker object's thread, where the query and its
 * model are changed. After the first batch the same job keeps its cursor and sleeps until the
 * model asks for more, through a counter both sides share. Opening again stops the previous job
 * first.
 */
#include "vyx/core/background/WorkerQuery.h"

#include <condition_variable>
#include <mutex>

#include <QVariantMap>

#include "vyx/core/db/Error.h"
#include "vyx/core/db/Query.h"

namespace vyx {

// The window's asks for the next batch, to the job that keeps the cursor.
struct WorkerQuery::Asks {
    std::mutex mutex;
    std::condition_variable wake;
    // Asks not served yet; counting them keeps one that arrives while the job is still reading.
    int wanted = 0;
};

WorkerQuery::WorkerQuery(db::Query& query, DatabaseWorker& worker, int batch)
    : query_(query)
    , worker_(worker)
    , batch_(batch)
{
}

WorkerQuery::~WorkerQuery()
{
    // The cancel also drops calls already queued for the window, so none uses the query's pointer
    // afterwards.
    stop();
}

void WorkerQuery::stop()
{
    if (job_)
        worker_.cancel(job_);
    job_ = 0;
    asks_.reset();
    query_.model().stopFetching();
}

DatabaseWorker::Outcome WorkerQuery::open(const QString& text)
{
    stop();
    query_.close();
    // SQL and parameters are copied here, on the window's side, because the job runs on another
    // thread.
    const QStringList sql = query_.sqlLines();
    QVariantMap parametry;
    for (const QString& n : query_.paramNames())
        parametry.insert(n, query_.param(n));
    db::Query* query = &query_;
    const int batch = batch_;
    auto asks = std::make_shared<Asks>();
    asks_ = asks;
    const DatabaseWorker::Outcome o = worker_.runAndWait(
        [sql, parametry, query, batch, asks](Tdm1& w, const JobControl& c) {
            db::Query q(w.IBTransactionGet, sql);
            for (auto it = parametry.cbegin(); it != parametry.cend(); ++it)
                q.setParam(it.key(), it.value());
            q.openCursor();
            db::Statement& s = q.statement();
            const QStringList columns = s.columnNames();
            const int n = s.columnCount();
            // Reads a batch (every row without one); false once the cursor ended.
            QVector<db::ResultTableModel::Row> rows;
            const auto readBatch = [&] {
                rows.clear();
                // A full batch returns true without looking further: with batch 100 and 200 rows,
                // the second read still says more, and the third returns no rows and false.
                while (batch <= 0 || rows.size() < batch) {
                    if (!s.next())
                        return false;
                    db::ResultTableModel::Row row;
                    row.reserve(n);
                    for (int i = 0; i < n; ++i)
                        row.append(s.value(i));
                    rows.append(std::move(row));
                }
                return true;
            };
            bool more = readBatch();
            // The first rows open the query and end the window's wait.
            c.deliver([query, columns, rows, more, asks] {
                query->openWith(columns, rows);
                if (more)
                    query->model().fetchFrom([asks] {
                        std::lock_guard lock(asks->mutex);
                        ++asks->wanted;
                        asks->wake.notify_all();
                    });
            });
            // Queued behind the call above, so the query is already open when the wait ends.
            c.release();
            // The next batches as the grid asks for them; the cursor waits here meanwhile.
            try {
                while (more) {
                    {
                        std::unique_lock lock(asks->mutex);
                        while (asks->wanted == 0) {
                            c.throwIfCancelled();
                            // A cancel does not notify this condition, so the wait wakes every 100
                            // ms to look for one.
                            asks->wake.wait_for(lock, std::chrono::milliseconds(100));
                        }
                        --asks->wanted;
                    }
                    more = readBatch();
                    c.deliver([query, rows, more] {
                        query->model().appendRows(rows);
                        if (!more)
                            query->model().endOfRows();
                    });
                }
            } catch (const db::Error& e) {
                // The rows shown stay; the grid says that the rest could not be read.
                c.deliver([query, text = e.message()] {
                    query->model().endOfRows();
                    emit query->model().fetchFailed(text);
                });
                // Rethrown so that the worker lets its failed connection go; the outcome, already
                // done through the release, stays done.
                throw;
            }
        },
        text, &job_);
    if (!o.done) {
        job_ = 0;
        query_.close();
    }
    return o;
}

}  // namespace vyx
