#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "NightChores.h"
#include "tests/common/platform/HelperPrograms.h"
#include "vyx/app/FirebirdDatabaseParts.h"
#include "vyx/app/MainProgramOptions.h"
#include "vyx/app/ProgramBody.h"
#include "vyx/core/db/Tdm2.h"

// The databases a program folder starts with, as a user's folder has them after the first
// start: "DATALOG.gdb" as the database tool makes it and "vyx3.gdb" as the program's first
// start makes it. They are made once per test program and copied into each test's folder, so
// a test pays for a new schema once, not at every start of the program. The copies write
// without forced writes: what a test checks is the program, not how fast the disk syncs a
// commit beside other work.
namespace startingdatabases {

// The folder with the databases made once; empty when making them failed (the reason in
// `failure`).
inline const QString& madeOnce(QString* failure = nullptr)
{
    static QTemporaryDir folder;
    static QString made;
    static QString reason;
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (!folder.isValid()) {
            reason = QStringLiteral("no temporary folder");
        } else {
            createDatalogDatabase(folder.filePath(datalogFileName()), QStringLiteral("SYSDBA"),
                                  QStringLiteral("pondicrew"));
            QTemporaryDir lockFolder;
            vyxapp::ProgramOptions options = vyxapp::mainProgramOptions({QStringLiteral("vyx")});
            options.programFolder = folder.path();
            options.lockFolder = lockFolder.path();
            options.waitTries = 2;
            options.waitIntervalMs = 10;
            if (!turnOffNightOptimisation(folder.path())) {
                reason = QStringLiteral("vyx3.ini not written");
            } else {
                vyxapp::FirebirdDatabaseParts database;
                vyxapp::ProgramBody body(options, database);
                body.onRunning = [](vyxapp::ProgramBody& b) { b.requestClose(); };
                const int status = body.run();
                if (status != 0 || !QFileInfo::exists(folder.filePath(QStringLiteral("vyx3.gdb"))))
                    reason = QStringLiteral("the program's first start ended with %1").arg(status);
            }
            const QStringList files = QDir(folder.path()).entryList({QStringLiteral("*.gdb")}, QDir::Files);
            for (const QString& file : files) {
                if (!reason.isEmpty())
                    break;
                const helpers::HelperRun r
                    = helpers::run(helpers::program("gfix"),
                                   {QStringLiteral("-write"), QStringLiteral("async"), QStringLiteral("-user"),
                                    QStringLiteral("SYSDBA"), folder.filePath(file)});
                if (!r.ok)
                    reason = r.failure;
            }
            if (reason.isEmpty())
                made = folder.path();
        }
    }
    if (failure)
        *failure = reason;
    return made;
}

// Copies the databases made once into `programFolder`; false with the reason in `failure`.
inline bool copyInto(const QString& programFolder, QString* failure = nullptr)
{
    QString reason;
    const QString& from = madeOnce(&reason);
    if (from.isEmpty()) {
        if (failure)
            *failure = reason;
        return false;
    }
    for (const QString& file : QDir(from).entryList({QStringLiteral("*.gdb")}, QDir::Files)) {
        const QString to = QDir(programFolder).filePath(file);
        QFile::remove(to);
        if (!QFile::copy(QDir(from).filePath(file), to)) {
            if (failure)
                *failure = QStringLiteral("%1 not copied to %2").arg(file, programFolder);
            return false;
        }
    }
    return true;
}

}  // namespace startingdatabases
