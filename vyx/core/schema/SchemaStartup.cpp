/*
 * Runs the upgrade chain, or only reads the stored version in archive mode, and checks the
 * generators afterwards; that check does not alter the returned result.
 */
#include "vyx/core/schema/SchemaStartup.h"

#include "vyx/core/schema/GeneratorCheck.h"
#include "vyx/core/schema/SettingsRows.h"

namespace schema {

ChainResult runSchemaStartup(SchemaSession& session, const SchemaNotices& notices, bool archiveMode)
{
    ChainResult result;
    if (archiveMode)
        result.storedVersion = SettingsRows(session).CzytajWersjeBazy();
    else
        result = UpgradeChain(session, notices).run();
    GeneratorCheck(session, notices).SynchronizujGeneratory();
    return result;
}

}  // namespace schema
