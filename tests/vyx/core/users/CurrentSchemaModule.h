#pragma once

#include <memory>

#include <QDebug>

#include "vyx/core/db/BaseSchema.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "tests/common/platform/HelperPrograms.h"

// The main database module on a new database file brought to the current schema by the
// upgrade chain; the chain's warnings go to the test output. Check DataModuleCreate().
inline std::unique_ptr<Tdm1> currentSchemaModule(const QString& path)
{
    Tdm1Config config;
    config.databaseName = path;
    Tdm1StartSteps steps;
    schema::SchemaNotices notices;
    notices.warning = [](const QString& caption, const QString& text) { qWarning() << caption << text; };
    schema::installSchemaStartSteps(steps, notices);
    return std::make_unique<Tdm1>(config, Tdm1Services{}, steps);
}

// A new database file at `path` with the installed program's base schema, made as SYSDBA. A
// test file needs no flush to disk at every commit: forced writes are off before the schema is
// made, so neither its making nor the upgrade chain nor the test's own writes wait for the
// disk. False (with the reason as a warning) when it could not be made.
inline bool makeBaseSchemaFile(const QString& path)
{
    try {
        db::Connection c(db::ConnectionParams{path, QStringLiteral("SYSDBA"), {}}, db::AttachmentRole::Window);
        c.createDatabase();
        c.detach();
        const helpers::HelperRun gfix = helpers::run(helpers::program("gfix"),
                                                     {QStringLiteral("-write"), QStringLiteral("async"),
                                                      QStringLiteral("-user"), QStringLiteral("SYSDBA"), path});
        if (!gfix.ok)
            qWarning("%s", qPrintable(gfix.failure));
        c.attach();
        db::createBaseSchema(c);
        c.detach();
    } catch (const std::exception& e) {
        qWarning("base schema not made: %s", e.what());
        return false;
    }
    return true;
}

// The main database module, as SYSDBA, on a new database file that first gets the installed
// program's base schema (makeBaseSchemaFile); the module's start-up brings it to the current
// schema. Check DataModuleCreate().
inline std::unique_ptr<Tdm1> baseSchemaModule(const QString& path)
{
    makeBaseSchemaFile(path);
    Tdm1Config config;
    config.databaseName = path;
    config.login.user = QStringLiteral("SYSDBA");
    Tdm1StartSteps steps;
    schema::SchemaNotices notices;
    schema::installSchemaStartSteps(steps, notices);
    return std::make_unique<Tdm1>(config, Tdm1Services{}, steps);
}
