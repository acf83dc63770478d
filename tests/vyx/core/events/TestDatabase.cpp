#include "TestDatabase.h"

#include <QTest>

#include "tests/vyx/core/users/CurrentSchemaModule.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

std::unique_ptr<Tdm1> nowaBazaTestowa(const QString& folder)
{
    Tdm1Config config;
    config.databaseName = folder + QStringLiteral("/vyx3.gdb");
    config.login.user = QStringLiteral("SYSDBA");
    // Forced writes off before the base schema: neither its making, the upgrade chain nor the
    // test's own commits wait for the disk.
    if (!makeBaseSchemaFile(config.databaseName)) {
        QTest::qFail("the test database could not be made", __FILE__, __LINE__);
        return nullptr;
    }
    // The start-up steps main() gives the module.
    bool ok = true;
    Tdm1StartSteps steps;
    schema::installSchemaStartSteps(steps, {}, [&ok](const schema::ChainResult& result) {
        if (!result.ok()) {
            ok = false;
            QTest::qFail(qPrintable(result.error), __FILE__, __LINE__);
        }
    });
    auto dm = std::make_unique<Tdm1>(config, Tdm1Services{}, steps);
    if (dm->DataModuleCreate() != Tdm1::StartStatus::Connected || !ok) {
        QTest::qFail("the test database could not be made", __FILE__, __LINE__);
        return nullptr;
    }
    return dm;
}
