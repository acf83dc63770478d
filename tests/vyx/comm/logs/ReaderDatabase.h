#pragma once

// The embedded database the log-reader tests run against.

#include <memory>

#include <QDebug>
#include <QDir>
#include <QTemporaryDir>
#include <QVariantList>

#include "tests/vyx/core/users/CurrentSchemaModule.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/core/store/ProcessStore.h"

namespace readerdb {

// "vyx3.gdb" with the current schema in `dir` (the base schema brought up by the upgrade chain,
// without forced writes), which also becomes the program folder with
// its "data" folder. Null when the database cannot be opened.
inline std::unique_ptr<Tdm1> openDatabase(const QTemporaryDir& dir)
{
    if (!dir.isValid())
        return nullptr;
    vyx::processSettings().setProgramFolder(dir.path());
    if (!QDir(dir.path()).mkpath(QStringLiteral("data")))
        return nullptr;
    Tdm1Config config;
    config.databaseName = dir.filePath(QStringLiteral("vyx3.gdb"));
    config.login.user = QStringLiteral("SYSDBA");
    if (!makeBaseSchemaFile(config.databaseName))
        return nullptr;
    Tdm1Services services;
    services.pokazKomunikat = [](const QString& text) { qWarning() << text; };
    services.zapiszErrorLog = [](const QString&) {};
    services.zapiszRaportSystem = [](const QString&) {};
    Tdm1StartSteps steps;
    schema::installSchemaStartSteps(steps, schema::SchemaNotices{});
    auto dm = std::make_unique<Tdm1>(config, services, steps);
    if (dm->DataModuleCreate() != Tdm1::StartStatus::Connected)
        return nullptr;
    return dm;
}

// One statement with its values, in a transaction of its own.
inline void exec(TDataModule1& module, const QString& sql, const QVariantList& params = {})
{
    db::Transaction t(module.IBDatabaseVyx);
    t.start();
    db::Statement s(t, sql);
    s.setValues(params);
    s.execute();
    t.commit();
}

// The rows of a select, through the process store's own reading.
inline QList<QVariantMap> rows(TDataModule1& module, const QString& sql, const QVariantList& params = {})
{
    return ProcessStore(module).select(sql, params);
}

// A controller's process headers, by key.
inline QList<QVariantMap> headers(TDataModule1& module, int controller)
{
    return rows(module, QStringLiteral("select * from PROCES_MAIN where ID_LOGGER = ? order by ID_PROCES"),
                {controller});
}

// A controller's samples, by time.
inline QList<QVariantMap> samples(TDataModule1& module, int controller)
{
    return rows(module,
                QStringLiteral("select d.* from PROCES_DATA_026 d join PROCES_MAIN m on m.ID_PROCES = d.ID_PROCES "
                               "where m.ID_LOGGER = ? order by d.SAMPLE_DT, d.ID_DATA"),
                {controller});
}

// The controller's stored log read address.
inline int readPosition(TDataModule1& module, int controller)
{
    return rows(module, QStringLiteral("select READ_ADDRESSPREVREG from LOGGERS where ID_LOGGER = ?"), {controller})
        .value(0)
        .value(QStringLiteral("READ_ADDRESSPREVREG"))
        .toInt();
}

inline void setReadPosition(TDataModule1& module, int controller, int position)
{
    exec(module, QStringLiteral("update LOGGERS set READ_ADDRESSPREVREG = ? where ID_LOGGER = ?"),
         {position, controller});
}

}  // namespace readerdb
