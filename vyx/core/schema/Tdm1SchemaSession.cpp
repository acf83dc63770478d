#include "vyx/core/schema/Tdm1SchemaSession.h"

#include <climits>

#include "vyx/core/schema/GeneratorCheck.h"
#include "vyx/core/schema/SettingsRows.h"

namespace schema {

void installSchemaStartSteps(Tdm1StartSteps& steps, const SchemaNotices& notices,
                             std::function<void(const ChainResult&)> poAktualizacji)
{
    steps.czytajWersjeBazy = [](Tdm1& module) {
        Tdm1SchemaSession session(module);
        return SettingsRows(session).CzytajWersjeBazy();
    };
    steps.aktualizujSchemat = [notices, poAktualizacji](Tdm1& module, int storedVersion) {
        Tdm1SchemaSession session(module);
        const ChainResult result = UpgradeChain(session, notices).run(storedVersion, INT_MAX);
        if (poAktualizacji)
            poAktualizacji(result);
    };
    steps.synchronizujGeneratory = [notices](Tdm1& module) {
        Tdm1SchemaSession session(module);
        GeneratorCheck(session, notices).SynchronizujGeneratory();
    };
}

}  // namespace schema
