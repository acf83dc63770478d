#pragma once

#include <cstdio>
#include <memory>

#include <QString>

#include "vyx/core/db/Tdm1.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

// A benchmark's database: the program's database module on the file, created with the
// program's schema when missing; messages go to stderr. Null (with a line on stderr) when
// the database cannot be opened.
inline std::unique_ptr<Tdm1> openBenchDatabase(const QString& file)
{
    Tdm1Config config;
    config.databaseName = file;
    Tdm1Services services;
    services.pokazKomunikat = [](const QString& t) { std::fprintf(stderr, "%s\n", qPrintable(t)); };
    services.zapiszErrorLog = [](const QString&) {};
    services.zapiszRaportSystem = [](const QString& t) { std::fprintf(stderr, "%s\n", qPrintable(t)); };
    Tdm1StartSteps steps;
    schema::installSchemaStartSteps(steps, schema::SchemaNotices{});
    auto dm = std::make_unique<Tdm1>(config, services, steps);
    if (dm->DataModuleCreate() != Tdm1::StartStatus::Connected) {
        std::fprintf(stderr, "no database at %s\n", qPrintable(file));
        return nullptr;
    }
    return dm;
}
