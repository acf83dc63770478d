#include "vyx/core/schema/Tdm1SchemaSession.h"

#include <climits>

#include <QCoreApplication>

#include "vyx/core/schema/BatchSchemaSession.h"
#include "vyx/core/schema/GeneratorCheck.h"
#include "vyx/core/schema/SettingsRows.h"

namespace schema {

void installSchemaStartSteps(Tdm1StartSteps& steps, const SchemaNotices& notices,
                             std::function<void(const ChainResult&)> poAktualizacji)
{
    // Each step that cannot do its work passes the database's error up: the start ends there.
    steps.czytajWersjeBazy = [](Tdm1& module) {
        Tdm1SchemaSession session(module);
        QString error;
        const std::optional<int> version = SettingsRows(session).CzytajWersjeBazy(&error);
        if (!version)
            session.rethrowFailure(error);
        return *version;
    };
    steps.aktualizujSchemat = [notices, poAktualizacji](Tdm1& module, int storedVersion) {
        // What the start does meanwhile, on the splash window (or vyxfolder's output).
        SchemaNotices shown = notices;
        const auto& postep = module.services().postep;
        const bool made = module.bazaWBudowie();
        if (postep) {
            const QString text = made
                ? QCoreApplication::translate("vyx::schema::SchemaNotices", "Создание структуры базы данных")
                : QCoreApplication::translate("vyx::schema::SchemaNotices", "Обновление структуры базы данных");
            shown.progress = [postep, text](int done, int total, int) { postep(text, done, total); };
        }
        // A database made now gets its schema in a few transactions; should that fail with its
        // connection there, the chain runs again step by step (every change is safe to run again).
        if (made) {
            BatchSchemaSession batch(module.IBTransactionSet);
            SchemaNotices quiet = shown;
            quiet.warning = nullptr;
            UpgradeChain chain(batch, quiet);
            chain.recordOnlyAtEnd();
            ChainResult result = chain.run(storedVersion, INT_MAX);
            QString error;
            if (result.ok() && !batch.finish(&error)) {
                result.failedStep = lastSchemaVersion();
                result.error = error;
                result.stopped = batch.connectionLost();
            }
            if (result.stopped)
                batch.rethrowFailure(result.error);
            if (result.ok()) {
                result.transactions = batch.commits();
                if (poAktualizacji)
                    poAktualizacji(result);
                return;
            }
        }
        Tdm1SchemaSession session(module);
        std::optional<int> version = storedVersion;
        if (made) {
            // What the few transactions committed is kept; the version says where to go on.
            QString error;
            version = SettingsRows(session).CzytajWersjeBazy(&error);
            if (!version)
                session.rethrowFailure(error);
        }
        const ChainResult result = UpgradeChain(session, shown).run(*version, INT_MAX);
        if (poAktualizacji)
            poAktualizacji(result);
        if (result.stopped)
            session.rethrowFailure(result.error);
    };
    steps.synchronizujGeneratory = [notices](Tdm1& module) {
        Tdm1SchemaSession session(module);
        if (!GeneratorCheck(session, notices).SynchronizujGeneratory())
            session.rethrowFailure(QStringLiteral("a generator or a key could not be read"));
    };
}

}  // namespace schema
