#pragma once

#include <functional>

#include "vyx/core/db/Tdm1.h"
#include "vyx/core/schema/DbSchemaSession.h"
#include "vyx/core/schema/SchemaNotices.h"
#include "vyx/core/schema/UpgradeChain.h"

namespace schema {

// The schema session of the main module: its shared read transaction and its
// write transaction (main thread only). For example
//   Tdm1SchemaSession session(*dm1);
//   SettingsRows(session).CzytajUstawienie("KANAL_WYKRES");
class Tdm1SchemaSession : public DbSchemaSession {
public:
    explicit Tdm1SchemaSession(Tdm1& module)
        : DbSchemaSession(module.IBTransactionGet, module.IBTransactionSet)
    {
    }
};

// Fills the schema steps of the module's creation: reading the stored
// version, the upgrade chain (not in archive mode, which never changes the
// schema) and the generator check, reporting through the notices (the
// program's warning box and the run log). `poAktualizacji`, when given, gets
// what the chain did.
void installSchemaStartSteps(Tdm1StartSteps& steps, const SchemaNotices& notices,
                             std::function<void(const ChainResult&)> poAktualizacji = {});

}  // namespace schema
