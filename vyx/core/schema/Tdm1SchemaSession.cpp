#include "vyx/core/schema/Tdm1SchemaSession.h"

#include <climits>

#include "vyx/core/schema/GeneratorCheck.h"
#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/UpgradeChain.h"

namespace schema {

void installSchemaStartSteps(Tdm1StartSteps& steps, const SchemaNotices& notices)
{
    steps.czytajWersjeBazy = [](Tdm1& module) {
        Tdm1SchemaSession session(module);
        return SettingsRows(session).CzytajWersjeBazy();
    };
    steps.aktualizujSchemat = [notices](Tdm1& module, int storedVersion) {
        Tdm1SchemaSession session(module);
        UpgradeChain(session, notices).run(storedVersion, INT_MAX);
    };
    steps.synchronizujGeneratory = [notices](Tdm1& module) {
        Tdm1SchemaSession session(module);
        GeneratorCheck(session, notices).SynchronizujGeneratory();
    };
}

}  // namespace schema
