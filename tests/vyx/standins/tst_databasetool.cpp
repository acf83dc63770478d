/*
 * Drives KopiaBazy with real child processes in a temporary program folder: the built Mendwell.exe
 * for forced backups, a shell stub for periodic ones. UslugiKopii supplies the surroundings as
 * callbacks, and the tests keep settings in a map and event codes in a list to compare afterwards.
 * A forced backup blocks until the tool ends, while a periodic one returns at once and reports
 * through koniecKopii from the event loop. In both, event 36 stands for success and 37 for
 * failure.
 */
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include "common/ini/IniFile.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/TestFolders.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "vyx/core/backup/TKopiaBezpieczenstwa.h"
#include "vyx/core/backup/ToolProcesses.h"

using namespace vyx;

namespace {

const QString kUser = QStringLiteral("XVFLFQ");  // the program's default database login

// isql-fb on the file as the program's database user (the embedded engine checks no password).
dbtest::ToolResult sql(const QString& database, const QString& statements)
{
    // With an empty database name no file is passed, which lets a script begin with its own
    // "create database".
    QStringList args{QStringLiteral("-q"), QStringLiteral("-user"), kUser};
    if (!database.isEmpty())
        args << database;
    return dbtest::runTool(QStringLiteral("isql-fb"), args, statements);
}

// Returns -1 when the output is not a plain number, such as an error message, so a failed query
// cannot pass for an empty table.
int count(const QString& database, const QString& table)
{
    const dbtest::ToolResult r = sql(database, QStringLiteral("set heading off; select count(*) from %1;").arg(table));
    bool ok = false;
    const int n = r.output.trimmed().toInt(&ok);
    return ok ? n : -1;
}

}  // namespace

// The stand-in database tool with Firebird's own gbak and gfix, started as the program starts it.
class DatabaseToolTest : public QObject {
    Q_OBJECT

private slots:
    // A failure here makes Qt Test skip the other tests, so a tool that was not built shows up
    // once, with its path.
    void initTestCase() { QVERIFY2(QFileInfo(kTool()).isExecutable(), qPrintable(kTool())); }

    // A forced backup through the tool: a file that gbak -c restores with the same rows;
    // event 36 and BACKUP_LAST today. A second backup moves the first aside.
    void forcedBackupRestoresWithTheSameRows()
    {
        QTemporaryDir dir;
        // The tool is copied because folderProgramu points at the temporary folder, where the
        // backup then also lands.
        QVERIFY(QFile::copy(kTool(), dir.filePath(QStringLiteral("Mendwell.exe"))));
        const QString db = dir.filePath(QStringLiteral("vyx3.gdb"));
        QString statements = QStringLiteral("create database '%1' default character set UTF8;\n"
                                            "create table PROBKI (ID integer not null primary key, T varchar(20));\n"
                                            "create table ZDARZENIA (ID integer not null primary key);\n"
                                            "commit;\n")
                                 .arg(db);
        // Both %1 take the same number: row 7 becomes (7, 'p7').
        for (int i = 0; i < 500; ++i)
            statements += QStringLiteral("insert into PROBKI values (%1, 'p%1');\n").arg(i);
        statements += QStringLiteral("insert into ZDARZENIA values (1);\ninsert into ZDARZENIA values (2);\ncommit;\n");
        const dbtest::ToolResult made = sql(QString(), statements);
        QVERIFY2(made.exitCode == 0, qPrintable(made.output));
        // Counted before the backup too, so that the 500 of the restored file can be held against
        // a known start.
        QCOMPARE(count(db, "PROBKI"), 500);
        // The prefix shows up in the file names expected below: "vyx3_" in "vyx3_last.gbk".
        ini::IniFile(dir.filePath("naprawa.ini")).WriteString("opcje", "BackupNAme", "vyx3_");

        // The callbacks hold references to these two, so they are declared before the object that
        // uses them.
        QMap<QString, QString> wiersze;
        QList<int> zdarzenia;
        UslugiKopii u;
        u.folderProgramu = dir.path();
        u.nazwaBazy = db;
        u.czytajUstawienie = [&](const QString& n) { return wiersze.value(n); };
        u.zapiszUstawienie = [&](const QString& n, const QString& w) {
            wiersze[n] = w;
            return true;
        };
        u.dodajZdarzenie = [&](int kod) { zdarzenia << kod; };
        // This runner waits for the process, so the events and settings can be checked as soon as
        // WykonajKopie returns.
        u.uruchomICzekaj = uruchomICzekajProgram;
        KopiaBazy kopia(u);
        TKopiaBezpieczenstwa k;
        // A child process inherits the environment at its start, so this must come before the
        // backup.
        qputenv("PROGRAM_FOLDER", dir.path().toUtf8());
        const QDate dayBefore = QDate::currentDate();
        QVERIFY(kopia.WykonajKopie(k, true));
        const QDate dayAfter = QDate::currentDate();
        QCOMPARE(zdarzenia, QList<int>{36});
        // The day of the backup (either one, over midnight).
        const QString backupDay = wiersze.value("BACKUP_LAST");
        QVERIFY2(backupDay == QString::number(numerDnia(dayBefore))
                     || backupDay == QString::number(numerDnia(dayAfter)),
                 qPrintable(backupDay));
        const QDir kat(dir.filePath("BACKUP"));
        QCOMPARE(kat.entryList(QDir::Files), QStringList{"vyx3_last.gbk"});  // no temporary left

        const QString restored = dir.filePath("restored.gdb");
        const dbtest::ToolResult r
            = dbtest::runTool(QStringLiteral("gbak"), {"-c", "-user", kUser, kat.filePath("vyx3_last.gbk"), restored});
        QVERIFY2(r.exitCode == 0, qPrintable(r.output));
        QCOMPARE(count(restored, "PROBKI"), 500);
        QCOMPARE(count(restored, "ZDARZENIA"), 2);

        // The next backup: the last one is moved to a free name first.
        QVERIFY(kopia.WykonajKopie(k, true));
        // The plain name belongs to the newest backup, and the earlier one now carries "v-1".
        QCOMPARE(kat.entryList(QDir::Files, QDir::Name), (QStringList{"vyx3_last.gbk", "vyx3_lastv-1.gbk"}));
    }

    // gbak failing (no database there) gives 37, and no file is left behind.
    void failingGbakGives37()
    {
        QTemporaryDir dir;
        QVERIFY(QFile::copy(kTool(), dir.filePath(QStringLiteral("Mendwell.exe"))));
        QList<int> zdarzenia;
        UslugiKopii u;
        u.folderProgramu = dir.path();
        // The tool itself is in place and can start; just the database is absent, so the failure
        // arises inside the run.
        u.nazwaBazy = dir.filePath("missing.gdb");
        u.dodajZdarzenie = [&](int kod) { zdarzenia << kod; };
        u.uruchomICzekaj = uruchomICzekajProgram;
        KopiaBazy kopia(u);
        TKopiaBezpieczenstwa k;
        qputenv("PROGRAM_FOLDER", dir.path().toUtf8());
        QVERIFY(!kopia.WykonajKopie(k, true));
        QCOMPARE(zdarzenia, QList<int>{37});
        QVERIFY(k.BladKopii);
        // An absent BACKUP folder also lists as empty, so this does not require the folder to
        // exist.
        QVERIFY(QDir(dir.filePath("BACKUP")).entryList(QDir::Files).isEmpty());
    }

    // The periodic backup does not wait: its outcome is taken when the tool's process ends
    // (a stub exiting 1 gives 37 then, and nothing before).
    void periodicOutcomeTakenAtTheToolsEnd_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<int>("zdarzenie");
        QTest::newRow("exit 0") << 0 << 36;
        QTest::newRow("exit 1") << 1 << 37;
    }
    void periodicOutcomeTakenAtTheToolsEnd()
    {
        QFETCH(int, kod);
        QFETCH(int, zdarzenie);
        QTemporaryDir dir;
        QFile stub(dir.filePath(QStringLiteral("Mendwell.exe")));
        QVERIFY(stub.open(QIODevice::WriteOnly));
        // The pause keeps the stub alive long enough for the checks right after the start to see a
        // backup still running.
        stub.write(QStringLiteral("#!/bin/sh\nsleep 0.3\nexit %1\n").arg(kod).toUtf8());
        // Writes the script out to disk before anything tries to run it.
        stub.close();
        QVERIFY(stub.setPermissions(stub.permissions() | QFileDevice::ExeOwner));
        QList<int> zdarzenia;
        QMap<QString, QString> wiersze;
        UslugiKopii u;
        u.folderProgramu = dir.path();
        u.nazwaBazy = dir.filePath("vyx3.gdb");
        // A fixed clock gives BACKUP_LAST an exact expected day, with no allowance for midnight.
        u.teraz = [] { return QDateTime(QDate(2026, 5, 6), QTime(23, 0)); };
        u.dodajZdarzenie = [&](int k) { zdarzenia << k; };
        u.zapiszUstawienie = [&](const QString& n, const QString& w) {
            wiersze[n] = w;
            return true;
        };
        // Just the background runner is set, as the periodic path does not use the waiting one.
        u.uruchomWTle = uruchomProgramWTle;
        KopiaBazy kopia(u);
        int konce = 0;
        kopia.koniecKopii = [&](const TKopiaBezpieczenstwa&) { ++konce; };
        TKopiaBezpieczenstwa k;
        k.Czestotliwosc = 1;
        // True means that the tool was started, not that it succeeded: the row with exit code 1
        // expects it as well.
        QVERIFY(kopia.WykonajKopie(k, false));
        QVERIFY(zdarzenia.isEmpty());
        QVERIFY(kopia.kopiaTrwa());
        // The end of the process is delivered by the event loop, which this macro keeps running
        // while it polls.
        QTRY_COMPARE_WITH_TIMEOUT(konce, 1, helpers::testLimitMs());
        QCOMPARE(zdarzenia, QList<int>{zdarzenie});
        QCOMPARE(k.BladKopii, kod != 0);
        // After a failure "0" must really have been written: a setting never stored would read as
        // an empty text.
        QCOMPARE(wiersze.value("BACKUP_LAST"), kod == 0 ? QString::number(numerDnia(QDate(2026, 5, 6))) : "0");
        QVERIFY(!kopia.kopiaTrwa());
    }

private:
    static QString kTool() { return helpers::projectBinaryDir() + QStringLiteral("/vyx/app/Mendwell.exe"); }
};

QTEST_GUILESS_MAIN(DatabaseToolTest)
#include "tst_databasetool.moc"
