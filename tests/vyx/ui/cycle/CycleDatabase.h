#pragma once

#include <memory>

#include <QString>

#include "vyx/core/db/Tdm1.h"
#include "vyx/core/schema/Tdm1Schema.h"

// The main database module with the program's full schema, created in a test folder.
inline std::unique_ptr<Tdm1> otworzModulTestowy(const QString& folder)
{
    Tdm1Config config;
    config.databaseName = folder + QStringLiteral("/") + Tdm1::nazwaPlikuBazy();
    Tdm1StartSteps steps;
    schema::installSchemaStartSteps(steps, {});
    auto dm = std::make_unique<Tdm1>(config, Tdm1Services{}, steps);
    if (dm->DataModuleCreate() != Tdm1::StartStatus::Connected)
        return nullptr;
    return dm;
}
