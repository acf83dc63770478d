#pragma once

#include <memory>

#include <QProcess>
#include <QString>

#include "vyx/core/db/BaseSchema.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/schema/Tdm1Schema.h"

// The main database module with the program's full schema, created in a test folder.
// A test database needs no flush per commit: the upgrade chain then takes a fraction
// of the time.
inline std::unique_ptr<Tdm1> otworzModulTestowy(const QString& folder)
{
    Tdm1Config config;
    config.databaseName = folder + QStringLiteral("/") + Tdm1::nazwaPlikuBazy();
    config.login.user = QStringLiteral("SYSDBA");
    {
        db::Connection c(db::ConnectionParams{config.databaseName, config.login.user, {}});
        c.createDatabase();
        db::createBaseSchema(c);
        c.detach();
        QProcess gfix;
        gfix.start(QStringLiteral("gfix"), {QStringLiteral("-write"), QStringLiteral("async"), QStringLiteral("-user"),
                                            QStringLiteral("SYSDBA"), config.databaseName});
        if (!gfix.waitForFinished(30000) || gfix.exitCode() != 0)
            return nullptr;
    }
    Tdm1StartSteps steps;
    schema::installSchemaStartSteps(steps, {});
    auto dm = std::make_unique<Tdm1>(config, Tdm1Services{}, steps);
    if (dm->DataModuleCreate() != Tdm1::StartStatus::Connected)
        return nullptr;
    return dm;
}
