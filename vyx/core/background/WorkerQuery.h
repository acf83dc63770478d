#pragma once

#include <memory>

#include "vyx/core/background/DatabaseWorker.h"

namespace db {
class Query;
}

namespace vyx {

// A query of a window whose rows are read on a database worker: its SQL and parameters as they
// stand are run on the worker's connection while the window waits (DatabaseWorker::runAndWait),
// and the rows read there become the query's own (db::Query::openWith). With a batch, the first
// batch ends the wait and the next ones are read as a grid scrolls to them (the model's
// fetchMore), the cursor kept on the worker meanwhile; without, every row comes before the
// wait ends. The query must outlive this object; the worker serves this query alone while its
// rows may still be asked for.
class WorkerQuery {
public:
    WorkerQuery(db::Query& query, DatabaseWorker& worker, int batch = 0);
    ~WorkerQuery();
    WorkerQuery(const WorkerQuery&) = delete;
    WorkerQuery& operator=(const WorkerQuery&) = delete;

    // Opens the query; `text` says what the window waits for. A failure leaves it closed; a
    // failure while the rest of the rows come is said by the model's fetchFailed.
    DatabaseWorker::Outcome open(const QString& text);
    // The rows still to come are not read.
    void stop();

private:
    struct Asks;

    db::Query& query_;
    DatabaseWorker& worker_;
    int batch_;
    quint64 job_ = 0;
    std::shared_ptr<Asks> asks_;
};

}  // namespace vyx
