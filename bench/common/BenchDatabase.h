#pragma once

#include <cstdio>
#include <memory>

#include <QDateTime>
#include <QString>

#include "common/text/DelphiTime.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

// A plant's history in the database: `processes` headers of 40 other controllers (numbers
// 1000 to 1039), one started an hour, the last on 1 January 2020, long before the
// benchmarks' own times; false (with a line on stderr) when they could not be stored.
inline bool storeProcessHistory(const db::ConnectionParams& params, int processes)
{
    try {
        db::Connection connection(params, db::AttachmentRole::Worker);
        connection.attach();
        db::Transaction t(connection);
        t.start();
        db::Statement st(t,
                         QStringLiteral("insert into PROCES_MAIN (ID_LOGGER, START_DT, END_DT, PROGRAM_NR, "
                                        "CONTROLLER_PROC_NR, ALARM_STAT) values (?, ?, ?, ?, ?, 0)"));
        const QDateTime last = text::wallClock(QDate(2020, 1, 1), QTime(0, 0));
        for (int i = 0; i < processes; ++i) {
            const QDateTime start = last.addSecs(-3600LL * (processes - 1 - i));
            st.setInt(0, 1000 + i % 40);
            st.setTimestamp(1, start);
            st.setTimestamp(2, start.addSecs(3000));
            st.setInt(3, 1 + i % 9);
            st.setInt(4, i / 40 % 1000);
            st.execute();
            st.close();
        }
        t.commit();
        return true;
    } catch (const db::Error& e) {
        std::fprintf(stderr, "history not stored: %s\n", qPrintable(e.message()));
        return false;
    }
}

// A benchmark's database: the program's database module on the file, created with the
// program's schema when missing; messages go to stderr. Null (with a line on stderr) when
// the database cannot be opened. With BENCH_HISTORY=n in the environment the database first
// gets a plant's history of n processes (storeProcessHistory).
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
    if (const int history = qEnvironmentVariableIntValue("BENCH_HISTORY"); history > 0) {
        if (!storeProcessHistory(dm->parametryMagazynu(), history))
            return nullptr;
        std::fprintf(stderr, "history of %d stored processes\n", history);
    }
    return dm;
}
