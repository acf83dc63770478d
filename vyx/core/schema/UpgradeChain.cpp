#include "vyx/core/schema/UpgradeChain.h"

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
    return run(SettingsRows(session_).CzytajWersjeBazy(), INT_MAX);
}

ChainResult UpgradeChain::run(int storedVersion, int upTo)
{
    ChainResult result;
    result.storedVersion = storedVersion;
    for (const UpgradeStep& step : steps_) {
        if (step.version <= storedVersion || step.version > upTo)
            continue;
        QString error;
        if (!runStep(step, &error)) {
            result.failedStep = step.version;
            result.error = error;
            notices_.warn(warningCaption(), step.warningText(error));
            break;
        }
        result.stepsRun << step.version;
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
    if (step.recordsVersion && !SettingsRows(session_).ZapiszWersjeBazy(step.version)) {
        *error = QStringLiteral("the schema version %1 could not be recorded").arg(step.version);
        return false;
    }
    return true;
}

}  // namespace schema
