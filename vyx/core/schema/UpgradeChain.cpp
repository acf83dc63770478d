/*
 * Runs the numbered upgrade steps above a stored version, in list order, and reports how far it
 * got. The run() without arguments reads the stored version and hands it to the other one, which
 * picks the due steps, shows progress and stops at the first failure. For each due step runStep()
 * applies the actions in order and then records the version, unless recordOnlyAtEnd() has left
 * that to the end of the run.
 */
#include "vyx/core/schema/UpgradeChain.h"

#include <algorithm>
#include <climits>

#include "vyx/core/schema/SettingsRows.h"

namespace schema {

UpgradeChain::UpgradeChain(SchemaSession& session, SchemaNotices notices, QList<UpgradeStep> steps)
    : session_(session)
    , notices_(std::move(notices))
    , steps_(std::move(steps))
{
}

ChainResult UpgradeChain::run()
{
    QString error;
    const std::optional<int> stored = SettingsRows(session_).CzytajWersjeBazy(&error);
    if (!stored) {
        ChainResult result;
        result.stopped = true;
        result.error = error;
        return result;
    }
    return run(*stored, INT_MAX);
}

ChainResult UpgradeChain::run(int storedVersion, int upTo)
{
    ChainResult result;
    result.storedVersion = storedVersion;
    const auto due = [&](const UpgradeStep& step) { return step.version > storedVersion && step.version <= upTo; };
    // Counted ahead so progress has a fixed total: with the default steps, a stored version of 357
    // and no upper limit make 358 to 370 due, 13 steps.
    const int total = int(std::count_if(steps_.begin(), steps_.end(), due));
    int toRecord = 0;
    for (const UpgradeStep& step : steps_) {
        if (!due(step))
            continue;
        notices_.advance(int(result.stepsRun.size()), total, step.version);
        QString error;
        if (!runStep(step, &error)) {
            result.failedStep = step.version;
            result.error = error;
            if (session_.connectionLost())
                result.stopped = true;
            else
                notices_.warn(warningCaption(), step.warningText(error));
            break;
        }
        result.stepsRun << step.version;
        // Keeps the last version that may be recorded: after 303 and 304 it is still 303, since
        // 304 does not record.
        if (step.recordsVersion)
            toRecord = step.version;
    }
    if (recordAtEnd_ && result.failedStep == 0 && toRecord > 0 && !SettingsRows(session_).ZapiszWersjeBazy(toRecord)) {
        result.failedStep = toRecord;
        result.error = QStringLiteral("the schema version %1 could not be recorded").arg(toRecord);
        if (session_.connectionLost())
            result.stopped = true;
    }
    return result;
}

bool UpgradeChain::runStep(const UpgradeStep& step, QString* error)
{
    for (const SchemaAction& action : step.actions) {
        // Another copy of the program may have made the same change a moment
        // ago: a second try sees it done and goes on.
        if (!action.apply(session_, error) && !action.apply(session_, error))
            return false;
    }
    // Recorded after the actions, so a step that breaks off midway is still due at the next start.
    if (step.recordsVersion && !recordAtEnd_ && !SettingsRows(session_).ZapiszWersjeBazy(step.version)) {
        *error = QStringLiteral("the schema version %1 could not be recorded").arg(step.version);
        return false;
    }
    return true;
}

}  // namespace schema
