/*
 * Gives the schema tests a Firebird database file to work on and can run the main module's start
 * against it. The environment has to be set up first; createBase then makes the file over a
 * connection of its own, and a SchemaTestDatabase attaches to it. Its statements and queries go
 * through one session over a read and a write transaction, and share one error text. startProgram
 * works apart from that object, from the path alone, and gathers what the module reports.
 */
#include "SchemaTestDatabase.h"

#include <QDir>
#include <QFile>

#include "vyx/core/db/BaseSchema.h"
#include "vyx/core/db/DatabaseLogin.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

namespace {

db::ConnectionParams paramsFor(const QString& path)
{
    db::ConnectionParams params;
    params.databaseName = path;
    params.user = QStringLiteral("SYSDBA");
    return params;
}

}  // namespace

bool setUpEmbeddedFirebird(const QString& folder, QString* error)
{
    // True for an unset and for an empty variable, so an empty FIREBIRD is replaced. With a value
    // present, no folder is made.
    if (!qEnvironmentVariableIsEmpty("FIREBIRD"))
        return true;
    const QString conf = folder + QStringLiteral("/conf");
    const QString lock = folder + QStringLiteral("/lock");
    if (!QDir().mkpath(conf + QStringLiteral("/intl")) || !QDir().mkpath(lock)) {
        *error = QStringLiteral("cannot make the Firebird folders");
        return false;
    }
    QFile config(conf + QStringLiteral("/firebird.conf"));
    if (!config.open(QIODevice::WriteOnly) || config.write("ServerMode = SuperClassic\n") < 0) {
        *error = QStringLiteral("cannot write firebird.conf");
        return false;
    }
    // Closing flushes the buffered text, so the file is complete before the engine looks for it.
    config.close();
    const QStringList engineIntl{QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0/intl"),
                                 QStringLiteral("/usr/lib/aarch64-linux-gnu/firebird/3.0/intl"),
                                 QStringLiteral("/usr/lib/firebird/3.0/intl")};
    // The first folder that has the library wins. If none has it, the intl folder stays empty and
    // the set-up still returns true.
    for (const QString& dir : engineIntl) {
        if (QFile::exists(dir + QStringLiteral("/libfbintl.so"))) {
            QFile::copy(dir + QStringLiteral("/libfbintl.so"), conf + QStringLiteral("/intl/libfbintl.so"));
            const QString intlConf = QFile::exists(QStringLiteral("/etc/firebird/3.0/fbintl.conf"))
                ? QStringLiteral("/etc/firebird/3.0/fbintl.conf")
                : dir + QStringLiteral("/fbintl.conf");
            QFile::copy(intlConf, conf + QStringLiteral("/intl/fbintl.conf"));
            break;
        }
    }
    // Set last, so a failure above leaves the environment as it was.
    qputenv("FIREBIRD", QFile::encodeName(conf));
    qputenv("FIREBIRD_LOCK", QFile::encodeName(lock));
    return true;
}

// The members are built in the order the class declares them: the transactions need connection_,
// and session_ needs both transactions. Keep that order when adding a member. The attachment is
// made only once all of them exist.
SchemaTestDatabase::SchemaTestDatabase(const QString& path)
    : connection_(paramsFor(path), db::AttachmentRole::Window)
    , read_(connection_, db::TransactionKind::ReadCommittedRead)
    , write_(connection_, db::TransactionKind::Default)
    , session_(read_, write_)
{
    connection_.attach();
}

void SchemaTestDatabase::createBase(const QString& path, bool withBase)
{
    // Owned by the program's database user, as the program creates it.
    db::ConnectionParams params = paramsFor(path);
    // Firebird makes the creating user the owner, so the user from paramsFor has to be replaced
    // before the connection is built.
    params.user = DatabaseLogin().user;
    db::Connection connection(params, db::AttachmentRole::Window);
    connection.createDatabase();
    if (withBase)
        db::createBaseSchema(connection);
    connection.detach();
}

// Returns false and leaves the reason in error_; the calling test has to check the result itself.
bool SchemaTestDatabase::exec(const QString& sql, const QVariantList& params)
{
    return session_.write(schema::SqlStatement{sql, params}, &error_);
}

// A failed read gives an empty list, just like a query that finds no rows.
QList<QVariantList> SchemaTestDatabase::rows(const QString& sql, const QVariantList& params)
{
    schema::SqlRows result;
    if (!session_.read(schema::SqlStatement{sql, params}, &result, &error_))
        return {};
    return result;
}

// First column of the first row, or an invalid QVariant when rows() comes back empty.
QVariant SchemaTestDatabase::scalar(const QString& sql, const QVariantList& params)
{
    const QList<QVariantList> found = rows(sql, params);
    return found.isEmpty() ? QVariant() : found.first().value(0);
}

StartOutcome startProgram(const QString& path, bool archiveMode)
{
    // The main database module with the start-up steps main() gives it.
    StartOutcome outcome;
    schema::SchemaNotices notices;
    // The callbacks hold outcome by reference, so it is declared before the module that uses them.
    // Texts from the module itself go into the same list under the caption "module".
    notices.warning = [&](const QString& caption, const QString& text) { outcome.warnings << caption + '|' + text; };
    notices.runLog = [&](const QString& line) { outcome.runLog << line; };
    Tdm1StartSteps steps;
    schema::installSchemaStartSteps(steps, notices,
                                    [&outcome](const schema::ChainResult& result) { outcome.result = result; });
    Tdm1Config config;
    config.databaseName = path;
    config.login.user = QStringLiteral("SYSDBA");
    config.tylkoPodglad = archiveMode;
    Tdm1Services services;
    services.pokazKomunikat = [&](const QString& text) { outcome.warnings << QStringLiteral("module|") + text; };
    services.zapiszErrorLog = [](const QString&) {};
    services.zapiszRaportSystem = [](const QString&) {};
    Tdm1 module(config, services, steps);
    if (module.DataModuleCreate() != Tdm1::StartStatus::Connected) {
        // No step has the version -1, so a start that never connected can be told from one whose
        // step failed.
        outcome.result.failedStep = -1;
        outcome.result.error = QStringLiteral("the module did not connect");
    }
    module.DataModuleDestroy();
    return outcome;
}
