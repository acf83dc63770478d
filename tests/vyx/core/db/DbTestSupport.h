#pragma once

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "tests/common/platform/HelperPrograms.h"

// Helpers of the database tests: Firebird's own command-line tools run on a database file
// with the environment the test runs in (FIREBIRD, FIREBIRD_LOCK).
namespace dbtest {

struct ToolResult {
    int exitCode = -1;
    QString output;
};

// `program`: the tool's name ("isql-fb", "gfix", "gbak"), run from the set-up's bin folder.
inline ToolResult runTool(const QString& program, const QStringList& args, const QString& input = {})
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(helpers::program(program), args);
    if (!p.waitForStarted(helpers::testLimitMs()))
        return {-1, QStringLiteral("%1 did not start: %2").arg(helpers::program(program), p.errorString())};
    if (!input.isEmpty())
        p.write(input.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(helpers::testLimitMs()))
        return {-1, QStringLiteral("%1 did not end within the test's limit").arg(program)};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

// isql-fb as SYSDBA on a local file, statements on standard input.
inline ToolResult isql(const QString& database, const QString& statements, const QStringList& extra = {})
{
    QStringList args{QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("UTF8"), QStringLiteral("-user"),
                     QStringLiteral("SYSDBA")};
    args << extra << database;
    return runTool(QStringLiteral("isql-fb"), args, statements);
}

// Tables and their column lines ("NAME TYPE [NOT NULL]") as "isql-fb -x" shows them.
inline QMap<QString, QStringList> tablesFromExtract(const QString& ddl)
{
    QMap<QString, QStringList> tables;
    QString current;
    for (QString line : ddl.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.startsWith(QLatin1String("CREATE TABLE "))) {
            const qsizetype open = line.indexOf(QLatin1Char('('));
            current = line.mid(13, open - 13).trimmed();
            tables[current];
            line = line.mid(open + 1).trimmed();
        }
        if (current.isEmpty())
            continue;
        const bool last = line.endsWith(QLatin1String(");"));
        if (!line.startsWith(QLatin1String("CONSTRAINT "))) {
            QString column = line;
            if (last)
                column.chop(2);
            else if (column.endsWith(QLatin1Char(',')))
                column.chop(1);
            column.remove(QRegularExpression(QStringLiteral(" SEGMENT SIZE \\d+")));
            if (!column.isEmpty())
                tables[current] << column;
        }
        if (last)
            current.clear();
    }
    return tables;
}

// The hand-written table list of a fixture file (see base_schema.txt).
inline QMap<QString, QStringList> tablesFromFixture(const QString& path)
{
    QFile f(path);
    QMap<QString, QStringList> tables;
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return tables;
    QString current;
    for (QString line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1String("TABLE "))) {
            current = line.mid(6).trimmed();
            tables[current];
        } else {
            tables[current] << line;
        }
    }
    return tables;
}

}  // namespace dbtest
