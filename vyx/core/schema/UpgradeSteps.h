#pragma once

#include <QList>
#include <QString>

#include "vyx/core/schema/SchemaAction.h"

namespace schema {

// One numbered step of the schema upgrade chain: the changes that bring the
// schema to its version, and the warning shown when it fails.
struct UpgradeStep {
    int version = 0;
    QList<SchemaAction> actions;
    QString warning;                  // text of the warning box
    bool warningWithMessage = false;  // the database's message follows the text
    bool recordsVersion = true;       // step 304 records none; the next step does

    QString warningText(const QString& message) const { return warningWithMessage ? warning + message : warning; }
};

// The steps in the order they run, from 302 to the last version.
const QList<UpgradeStep>& upgradeSteps();

// The version the last step records.
int lastSchemaVersion();

}  // namespace schema
