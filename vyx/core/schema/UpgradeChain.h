#pragma once

#include <QList>
#include <QString>

#include "vyx/core/schema/SchemaNotices.h"
#include "vyx/core/schema/SchemaSession.h"
#include "vyx/core/schema/UpgradeSteps.h"

namespace schema {

// What one run of the chain did.
struct ChainResult {
    int storedVersion = 0;  // DB_VERSION read before the first step
    QList<int> stepsRun;    // versions of the steps that ran to the end
    int failedStep = 0;     // version of the step that failed, 0 when none did
    QString error;          // the database's message of that failure
    // The chain stopped without a warning of its own: the stored version could not be read
    // (no step ran), or a step's connection was lost (the caller says so).
    bool stopped = false;
    // The write transactions the steps took, when they shared few (a database made now,
    // BatchSchemaSession); 0 when each change took its own.
    int transactions = 0;

    bool ok() const { return failedStep == 0 && !stopped; }
};

// Brings the schema to the last version, one numbered step after another.
// A step runs when the stored version is below its number, and records its
// version once all of its changes are done. The first step that fails shows
// its warning and ends the run with its version unrecorded, so the next start
// runs it again; every step is safe to run again. A step whose connection is
// lost ends the run without a warning (stopped): the caller reports it.
class UpgradeChain {
public:
    UpgradeChain(SchemaSession& session, SchemaNotices notices, QList<UpgradeStep> steps = upgradeSteps());

    // Reads DB_VERSION and runs the steps above it; runs none when it cannot be read.
    ChainResult run();
    // Runs the steps above storedVersion up to and including upTo.
    ChainResult run(int storedVersion, int upTo);
    // The steps do not record their versions: the last one is recorded once all have run (a
    // database made now in few transactions, BatchSchemaSession; a failure records nothing).
    void recordOnlyAtEnd() { recordAtEnd_ = true; }

private:
    bool runStep(const UpgradeStep& step, QString* error);

    SchemaSession& session_;
    SchemaNotices notices_;
    QList<UpgradeStep> steps_;
    bool recordAtEnd_ = false;
};

}  // namespace schema
