#pragma once

#include "vyx/core/schema/SchemaNotices.h"
#include "vyx/core/schema/SchemaSession.h"
#include "vyx/core/schema/UpgradeChain.h"

namespace schema {

// The schema work of the program's start: the upgrade chain (skipped in
// archive mode, which never changes the schema), then the generator check
// (also in archive mode). Failures are reported through the notices; nothing
// is thrown.
ChainResult runSchemaStartup(SchemaSession& session, const SchemaNotices& notices, bool archiveMode);

}  // namespace schema
