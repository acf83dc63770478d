#include "TestDatabase.h"
#include "tests/common/platform/HelperPrograms.h"

#include <QTest>

#include "vyx/core/db/BaseSchema.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

std::unique_ptr<Tdm1> nowaBazaTestowa(const QString& folder)
{
    Tdm1Config config;
    config.databaseName = folder + QStringLiteral("/vyx3.gdb");
    config.login.user = QStringLiteral("SYSDBA");
    {
        db::Connection c(db::ConnectionParams{config.databaseName, config.login.user, {}});
        c.createDatabase();
        db::createBaseSchema(c);
        c.detach();
        const helpers::HelperRun gfix
            = helpers::run(helpers::program("gfix"),
                           {QStringLiteral("-write"), QStringLiteral("async"), QStringLiteral("-user"),
                            QStringLiteral("SYSDBA"), config.databaseName});
        if (!gfix.ok)
            qWarning("%s", qPrintable(gfix.failure));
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
