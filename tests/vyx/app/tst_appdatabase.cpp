#include <csignal>
#include <memory>

#include <QLockFile>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "NightChores.h"
#include "common/ini/IniFile.h"
#include "common/prompt/Prompt.h"
#include "common/prompt/ScriptedPrompt.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/TestFolders.h"
#include "vyx/app/FirebirdDatabaseParts.h"
#include "vyx/app/ProgramBody.h"
#include "vyx/app/ProgramFolderSetup.h"
#include "vyx/core/MainWindowSettings.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/ProcessSettingsFiles.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/backup/TKopiaBezpieczenstwa.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Tdm2.h"
#include "vyx/core/ftp/FtpConnections.h"
#include "vyx/core/users/UserLogin.h"
#include "vyx/ui/TMainForm.h"

using namespace vyxapp;

// The program with the embedded Firebird engine: "vyx3.gdb" created and upgraded,
// "DATALOG.gdb" attached and its PROCESY row removed at the end, archive mode,
// an unreachable database (also ended by a stop signal while its box is open), and the
// executable started twice.
class AppDatabaseTest : public QObject {
    Q_OBJECT

    QTemporaryDir lockFolder_;
    QTemporaryDir made_;  // a program folder whose databases the first run made

    bool madeWritesAsync_ = false;

    // A program folder with copies of the databases the first run made. The copies write
    // without forced writes: what these tests check is the program, not how fast the disk
    // syncs a commit beside other work.
    void copyMadeDatabases(const QTemporaryDir& dir)
    {
        for (const QString& name : {QStringLiteral("vyx3.gdb"), datalogFileName()}) {
            QVERIFY2(QFileInfo::exists(made_.filePath(name)), "made by the first run's test");
            if (!madeWritesAsync_) {
                const helpers::HelperRun r
                    = helpers::run(helpers::program("gfix"),
                                   {QStringLiteral("-write"), QStringLiteral("async"), QStringLiteral("-user"),
                                    QStringLiteral("SYSDBA"), made_.filePath(name)});
                QVERIFY2(r.ok, qPrintable(r.failure));
            }
        }
        madeWritesAsync_ = true;
        for (const QString& name : {QStringLiteral("vyx3.gdb"), datalogFileName()})
            QVERIFY(QFile::copy(made_.filePath(name), dir.filePath(name)));
    }

    static QString datalogPath(const QTemporaryDir& dir) { return dir.filePath(datalogFileName()); }

    static QStringList runLogTexts(const QTemporaryDir& dir)
    {
        QFile f(dir.filePath(QLatin1String(vyx::kRunLogFile)));
        QStringList texts;
        if (!f.open(QIODevice::ReadOnly))
            return texts;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            texts << line.section(QStringLiteral(" -  "), 1);
        return texts;
    }

    static void writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
    {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    // The number a counting query gives on DATALOG.gdb.
    static int countInDatalog(const QTemporaryDir& dir, const QStringList& sql)
    {
        db::Connection c({datalogPath(dir), QStringLiteral("SYSDBA"), QStringLiteral("pondicrew")},
                         db::AttachmentRole::Window);
        c.attach();
        db::Transaction t(c, db::TransactionKind::ReadCommittedRead);
        db::Query q(t, sql);
        q.open();
        const int n = q.field(QStringLiteral("N")).toInt();
        q.close();
        t.rollbackQuietly();
        c.detach();
        return n;
    }

    // Attachments to DATALOG.gdb other than the one that asks.
    static int otherDatalogAttachments(const QTemporaryDir& dir)
    {
        return countInDatalog(
            dir,
            {QStringLiteral("select count(*) as n from mon$attachments"),
             QStringLiteral("where mon$attachment_id <> current_connection and mon$system_flag = 0")});
    }

    static int procesyRows(const QTemporaryDir& dir)
    {
        return countInDatalog(dir, {QStringLiteral("select count(*) as n from PROCESY")});
    }

    ProgramOptions options(const QTemporaryDir& dir)
    {
        ProgramOptions o;
        o.arguments = {QStringLiteral("vyx")};
        o.programFolder = dir.path();
        o.lockFolder = lockFolder_.path();
        o.waitTries = 2;
        o.waitIntervalMs = 10;
        return o;
    }

    // vyxfolder run on a folder with the given password in its environment variable.
    static QProcess* runVyxfolder(const QString& folder, const QStringList& arguments, const QString& password)
    {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("VYX_ADMIN_PASSWORD"));
        if (!password.isNull())
            env.insert(QStringLiteral("VYX_ADMIN_PASSWORD"), password);
        p->setProcessEnvironment(env);
        p->start(qEnvironmentVariable("VYXFOLDER_EXECUTABLE"), QStringList{folder} + arguments);
        // Making the databases beside heavy disk work takes minutes; a process still running
        // would read as exit code 0.
        if (!p->waitForFinished(helpers::testLimitMs()))
            qWarning("vyxfolder did not end within the test's limit");
        return p;
    }

    // The environment of the program started on the folder: its own runtime folder (where the
    // lock of a running copy lies) and no screen.
    static QProcessEnvironment programEnvironment(const QTemporaryDir& dir, const QTemporaryDir& runtime)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PROGRAM_FOLDER"), dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    // The level the program's login routine gives the login and password in the folder.
    static int loginLevel(const QString& folder, const QString& login, const QString& password)
    {
        vyx::ProcessSettings process;
        vyx::loadProcessSettings(process, folder);
        FirebirdDatabaseParts database;
        if (!database.openMainDatabase(process, vyx::loadMainWindowSettings(folder)))
            return -100;
        QString name;
        int id = 0;
        return vyx::ZalogujUzytkownika(*database.mainModule(), name, id, login, password, {});
    }

private slots:
    void runCreatesTheDatabaseAndLeavesNoProcessRow()
    {
        const QTemporaryDir& dir = made_;
        createDatalogDatabase(datalogPath(dir), QStringLiteral("SYSDBA"), QStringLiteral("pondicrew"));
        const qint32 firstDay = vyx::numerDnia(QDate::currentDate());
        FirebirdDatabaseParts database;
        ProgramBody body(options(dir), database);
        int attachments = -1;
        bool checkSaidYes = true;
        int rowsWhileRunning = -1;
        body.onRunning = [&](ProgramBody& b) {
            QVERIFY(database.mainModule() && database.mainModule()->isConnected());
            attachments = otherDatalogAttachments(dir);
            int postep = -1;
            checkSaidYes = database.datalogModule()->SprawdzZamykanie(postep);  // makes this copy's row
            rowsWhileRunning = procesyRows(dir);
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("vyx3.gdb"))));
        QVERIFY(attachments >= 1);
        // The new database's day counts as the last night optimisation.
        const qint32 recorded = vyx::loadRepairSettings(dir.path()).lastOptyVYX3;
        QVERIFY2(recorded >= firstDay && recorded <= vyx::numerDnia(QDate::currentDate()),
                 qPrintable(QString::number(recorded)));
        QVERIFY(!checkSaidYes);
        QCOMPARE(rowsWhileRunning, 1);
        QCOMPARE(procesyRows(dir), 0);  // removed at the end
        QCOMPARE(runLogTexts(dir).first(), QStringLiteral("START Vyx System 3.66"));
        QCOMPARE(runLogTexts(dir).mid(runLogTexts(dir).size() - 2), (QStringList{"ENDING...", "ENDING"}));
    }

    void archiveModeLeavesDatalogAlone()
    {
        QTemporaryDir dir;
        copyMadeDatabases(dir);
        // Archive mode: no run-log lines, no attachment to DATALOG.gdb.
        writeFile(dir, QStringLiteral("archivstatus.ini"), "[Opcje]\r\nIsArchive=1\r\n");
        FirebirdDatabaseParts archiveDatabase;
        ProgramBody archive(options(dir), archiveDatabase);
        int archiveAttachments = -1;
        archive.onRunning = [&](ProgramBody& b) {
            QVERIFY(archiveDatabase.mainModule()->isConnected());
            archiveAttachments = otherDatalogAttachments(dir);
            b.requestClose();
        };
        QCOMPARE(archive.run(), 0);
        QCOMPARE(archiveAttachments, 0);
        QVERIFY(!QFile::exists(dir.filePath(QLatin1String(vyx::kRunLogFile))));
    }

    void unreachableDatabase()
    {
        QTemporaryDir dir;
        writeFile(dir, QStringLiteral("vyx3.ini"), "[main]\r\nDataBasePath=127.0.0.1/1:/nowhere/\r\n");
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt scoped(prompt);
        FirebirdDatabaseParts database;
        ProgramBody body(options(dir), database);
        bool ran = false;
        body.onRunning = [&](ProgramBody&) { ran = true; };
        QVERIFY(body.run() != 0);
        QVERIFY(!ran);
        QVERIFY(!body.mainForm());
        QCOMPARE(body.outcome(), ProgramBody::Outcome::NoDatabase);
        QCOMPARE(runLogTexts(dir), (QStringList{"START Vyx System 3.66"}));
        QCOMPARE(prompt.calls().size(), 1);  // the module's own message with the server hint
    }

    // A stop signal while the start-up's box about the unreachable database waits for the
    // user: the box is cancelled and the program ends as without a database.
    void stopSignalDuringStartUpBox()
    {
        const QString executable = qEnvironmentVariable("VYX_EXECUTABLE");
        QVERIFY(QFileInfo(executable).isExecutable());
        QTemporaryDir dir;
        QTemporaryDir runtime;
        writeFile(dir, QStringLiteral("vyx3.ini"), "[main]\r\nDataBasePath=127.0.0.1/1:/nowhere/\r\n");
        const QProcessEnvironment env = programEnvironment(dir, runtime);

        QProcess vyx;
        vyx.setProcessEnvironment(env);
        vyx.setProcessChannelMode(QProcess::ForwardedChannels);
        vyx.start(executable, {});
        QVERIFY(vyx.waitForStarted(helpers::testLimitMs()));
        // The start line is written just before the database is opened; the refused
        // connection brings its box at once.
        QTRY_COMPARE_WITH_TIMEOUT(runLogTexts(dir).size(), 1, helpers::testLimitMs());
        QTest::qWait(1000);
        QCOMPARE(vyx.state(), QProcess::Running);  // held by the box

        vyx.terminate();
        QVERIFY(vyx.waitForFinished(helpers::testLimitMs()));
        QCOMPARE(vyx.exitStatus(), QProcess::NormalExit);
        QCOMPARE(vyx.exitCode(), 1);
        QCOMPARE(runLogTexts(dir), (QStringList{"START Vyx System 3.66"}));
    }

    // Started with nobody to answer a box: on the offscreen platform the start-up's box about the
    // unreachable database is not shown, its text goes to the error output and the program ends
    // through its orderly end (the instance lock let go) with exit code 70. On any other
    // platform the variable changes nothing: the box waits for its answer.
    void startUpBoxWithNobodyToAnswer_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("ends");
        QTest::newRow("offscreen") << "offscreen" << true;
        QTest::newRow("another platform") << "minimal" << false;
    }
    void startUpBoxWithNobodyToAnswer()
    {
        QFETCH(QString, platform);
        QFETCH(bool, ends);
        QTemporaryDir dir;
        QTemporaryDir runtime;
        writeFile(dir, QStringLiteral("vyx3.ini"), "[main]\r\nDataBasePath=127.0.0.1/1:/nowhere/\r\n");
        QProcessEnvironment env = programEnvironment(dir, runtime);
        env.insert(QString::fromLatin1(ui::kNobodyToAnswerVariable), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        QProcess vyx;
        vyx.setProcessEnvironment(env);
        vyx.start(qEnvironmentVariable("VYX_EXECUTABLE"), {});
        if (!ends) {
            QTRY_COMPARE_WITH_TIMEOUT(runLogTexts(dir).size(), 1, helpers::testLimitMs());
            // Short on purpose: the box holds the program, however long one waits.
            QVERIFY(!vyx.waitForFinished(3000));
            vyx.kill();
            QVERIFY(vyx.waitForFinished(helpers::testLimitMs()));
            QVERIFY(!vyx.readAllStandardError().contains(ui::kNobodyToAnswerVariable));
            return;
        }
        QVERIFY(vyx.waitForFinished(helpers::testLimitMs()));
        const QString errors = QString::fromLocal8Bit(vyx.readAllStandardError());
        QCOMPARE(vyx.exitStatus(), QProcess::NormalExit);
        QCOMPARE(vyx.exitCode(), ui::kNobodyToAnswerExitCode);
        QVERIFY2(errors.contains(QStringLiteral("Проверьте, запущенный ли сервер")), qPrintable(errors));
        QVERIFY(!QFile::exists(runtime.filePath(QStringLiteral("VyxMutexQJ.lock"))));
    }

    // The installation's first administrator: added with the password of the environment,
    // logs in at the administrator level; the login is not added twice; the password is
    // in no file of the folder.
    void firstAdministrator()
    {
        QTemporaryDir dir;
        const QString password = QStringLiteral("Pierwsze-Haslo-7319");
        std::unique_ptr<QProcess> first(runVyxfolder(dir.path(), {"--admin", "szef"}, password));
        QCOMPARE(first->exitCode(), 0);
        QVERIFY(first->readAllStandardOutput().contains("administrator added: szef"));
        // The mail sender is installed where the program starts it.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("EMAIL_SENDER/ms.exe"))).isExecutable());
        // The setup builds are linked where the service programs window starts them.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Qvex500/SetupQvex500.exe"))).isExecutable());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Qvex1000/SetupQvex1000.exe"))).isExecutable());
        QCOMPARE(loginLevel(dir.path(), "szef", password), 100);
        QCOMPARE(loginLevel(dir.path(), "szef", "Inne-Haslo"), 0);
        // The database it made is a new installation: its day is in "naprawa.ini".
        QVERIFY(vyx::loadRepairSettings(dir.path()).lastOptyVYX3 > 0);

        std::unique_ptr<QProcess> again(runVyxfolder(dir.path(), {"--admin", "szef"}, "Inne-Haslo"));
        QCOMPARE(again->exitCode(), 1);
        QVERIFY(again->readAllStandardError().contains("exists already"));
        QCOMPARE(loginLevel(dir.path(), "szef", password), 100);
        QCOMPARE(loginLevel(dir.path(), "szef", "Inne-Haslo"), 0);

        // No password given and no terminal to ask on: refused, nothing added.
        std::unique_ptr<QProcess> silent(runVyxfolder(dir.path(), {"--admin", "drugi"}, QString()));
        QCOMPARE(silent->exitCode(), 1);
        QVERIFY(silent->readAllStandardError().contains("VYX_ADMIN_PASSWORD"));
        QCOMPARE(loginLevel(dir.path(), "drugi", QString()), 0);

        QDirIterator files(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        int read = 0;
        while (files.hasNext()) {
            QFile f(files.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            ++read;
            QVERIFY2(!bytes.contains(password.toUtf8()), qPrintable(f.fileName()));
            QVERIFY2(!bytes.contains(QByteArray(reinterpret_cast<const char*>(password.utf16()), password.size() * 2)),
                     qPrintable(f.fileName()));
        }
        QVERIFY(read >= 2);  // vyx3.gdb and DATALOG.gdb at least
    }

    // The first day of a new installation in "naprawa.ini": written when the file holds no
    // day, a day already there kept, the file's other keys kept.
    void firstOptimisationDay_data()
    {
        QTest::addColumn<QByteArray>("repairFile");
        QTest::addColumn<int>("expected");
        const int day = vyx::numerDnia(QDate(2026, 12, 14));
        QTest::newRow("no file") << QByteArray() << day;
        QTest::newRow("no day") << QByteArray("[Opcje]\r\nLastZip=46000\r\n") << day;
        QTest::newRow("day 0") << QByteArray("[Opcje]\r\nlastOptyVYX3=0\r\nLastZip=46000\r\n") << day;
        QTest::newRow("a day kept") << QByteArray("[opcje]\r\nLASTOPTYVYX3=46001\r\nLastZip=46000\r\n") << 46001;
    }
    void firstOptimisationDay()
    {
        QFETCH(QByteArray, repairFile);
        QFETCH(int, expected);
        QTemporaryDir dir;
        if (!repairFile.isEmpty())
            writeFile(dir, QStringLiteral("naprawa.ini"), repairFile);
        QVERIFY(recordFirstOptimisationDay(dir.path(), QDate(2026, 12, 14)));
        const vyx::RepairSettings repair = vyx::loadRepairSettings(dir.path());
        QCOMPARE(repair.lastOptyVYX3, expected);
        QCOMPARE(repair.LastZip, repairFile.isEmpty() ? 0 : 46000);
    }

    // The demonstration's folder: each line of scripts/run's scenario mapped, and CFGBELORA
    // given the Belora converter's line and address to start at, unless it has worked at
    // another since (what it last used stays).
    void demonstrationPortMap_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("address");
        QTest::newRow("new folder") << QByteArray() << "COM5" << 246;
        QTest::newRow("the other converter's port kept") << QByteArray("[ust]\r\nCOM_PC=COM4\r\n") << "COM5" << 246;
        QTest::newRow("where CFGBELORA last worked")
            << QByteArray("[CFGBELORA]\r\nCOM_PC=COM7\r\nAdres=3\r\n") << "COM7" << 3;
    }
    void demonstrationPortMap()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, port);
        QFETCH(int, address);
        QTemporaryDir dir;
        if (!settings.isEmpty())
            writeFile(dir, QStringLiteral("ustawienia.ini"), settings);
        QFile file(helpers::projectSourceDir() + QStringLiteral("/scripts/run-simulators.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject scenario = QJsonDocument::fromJson(file.readAll()).object();
        QVERIFY(writePortMap(dir.path(), scenario));
        const ini::IniFile ini(dir.filePath(QStringLiteral("ustawienia.ini")));
        QCOMPARE(ini.ReadString(QStringLiteral("Porty"), QStringLiteral("COM5")), QStringLiteral("@FOLDER@/dev/COM5"));
        QCOMPARE(ini.ReadString(QStringLiteral("CFGBELORA"), QStringLiteral("COM_PC")), port);
        QCOMPARE(ini.ReadInteger(QStringLiteral("CFGBELORA"), QStringLiteral("Adres"), -1), address);
        if (settings.startsWith("[ust]"))
            QCOMPARE(ini.ReadString(QStringLiteral("ust"), QStringLiteral("COM_PC")), QStringLiteral("COM4"));
    }

    // The FTP gateway is started by the main module's start when FTP has a row: a stub
    // under its name logs each start.
    void ftpGatewayStartedAtStart_data()
    {
        QTest::addColumn<bool>("row");
        QTest::addColumn<bool>("program");
        QTest::addColumn<bool>("folderSetUp");
        QTest::addColumn<int>("starts");
        QTest::newRow("row and gateway") << true << true << false << 1;
        QTest::newRow("no row") << false << true << false << 0;
        QTest::newRow("no gateway program") << true << false << false << 0;
        QTest::newRow("folder set-up") << true << true << true << 0;
    }
    void ftpGatewayStartedAtStart()
    {
        QFETCH(bool, row);
        QFETCH(bool, program);
        QFETCH(bool, folderSetUp);
        QFETCH(int, starts);
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("gateway.log"));
        if (program) {
            QFile stub(dir.filePath(QStringLiteral("zedidez.exe")));
            QVERIFY(stub.open(QIODevice::WriteOnly));
            stub.write(QStringLiteral("#!/bin/sh\necho \"start $#\" >> '%1'\n").arg(log).toUtf8());
            stub.close();
            stub.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt promptInUse(prompt);
        copyMadeDatabases(dir);
        vyx::ProcessSettings process;
        vyx::loadProcessSettings(process, dir.path());
        const vyx::MainWindowSettings settings = vyx::loadMainWindowSettings(dir.path());
        {
            // The first start finds FTP empty, so nothing starts.
            FirebirdDatabaseParts database;
            QVERIFY(database.openMainDatabase(process, settings));
            vyx::TPolaczenieFtp p;
            p.FTP_SESSION_NAME = QStringLiteral("serwer");
            if (row)
                QVERIFY(vyx::ZapiszFtp(*database.mainModule(), p));
            database.closeMainDatabase();
        }
        FirebirdDatabaseParts database;
        database.uruchamiajBrameFtp = !folderSetUp;
        QVERIFY(database.openMainDatabase(process, settings));
        database.closeMainDatabase();
        if (starts > 0)
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log), helpers::testLimitMs());
        else
            QTest::qWait(500);
        QFile f(log);
        const QStringList lines = f.open(QIODevice::ReadOnly)
            ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            : QStringList();
        QCOMPARE(lines, QStringList(starts, QStringLiteral("start 0")));
        QVERIFY(prompt.calls().isEmpty());
    }

    void executableStartedTwice()
    {
        const QString executable = qEnvironmentVariable("VYX_EXECUTABLE");
        QVERIFY(QFileInfo(executable).isExecutable());
        QTemporaryDir dir;
        QTemporaryDir runtime;
        copyMadeDatabases(dir);
        QVERIFY(turnOffNightOptimisation(dir.path()));
        const QProcessEnvironment env = programEnvironment(dir, runtime);

        QProcess first;
        QProcessEnvironment nobodyToAnswer = env;
        nobodyToAnswer.insert(QString::fromLatin1(ui::kNobodyToAnswerVariable), QStringLiteral("1"));
        first.setProcessEnvironment(nobodyToAnswer);
        first.setProcessChannelMode(QProcess::ForwardedChannels);
        first.start(executable, {});
        QVERIFY(first.waitForStarted(helpers::testLimitMs()));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(runtime.filePath(QStringLiteral("VyxMutexQJ.lock"))),
                                 helpers::testLimitMs());
        QTRY_COMPARE_WITH_TIMEOUT(runLogTexts(dir).size(), 1, helpers::testLimitMs());

        QProcess second;
        second.setProcessEnvironment(env);  // its box is what this test waits at
        second.start(executable, {QStringLiteral("/D")});
        // The second copy stands at its box that the program is already running (its text is
        // checked where the program body is built), writing nothing, until the user answers.
        QVERIFY(second.waitForStarted(helpers::testLimitMs()));
        QVERIFY(!second.waitForFinished(3000));  // short on purpose: it must still be there
        QCOMPARE(runLogTexts(dir).size(), 1);    // nothing from the second copy
        second.kill();
        QVERIFY(second.waitForFinished(helpers::testLimitMs()));
        QVERIFY(first.state() == QProcess::Running);

        first.terminate();  // closes the main window as the user does
        QVERIFY(first.waitForFinished(helpers::testLimitMs()));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(runLogTexts(dir), (QStringList{"START Vyx System 3.66", "ENDING...", "ENDING"}));
    }

    // The database tool's optimisation end to end: the folder set-up installs our stand-in
    // "Mendwell.exe"; given "O" and the program's path it waits for the running copy to end,
    // sweeps the database with gfix and starts the program again (a new START line).
    void databaseToolSweepsAndRestartsTheProgram()
    {
        const QString executable = qEnvironmentVariable("VYX_EXECUTABLE");
        QTemporaryDir dir;
        QTemporaryDir runtime;
        copyMadeDatabases(dir);
        QVERIFY(turnOffNightOptimisation(dir.path()));
        std::unique_ptr<QProcess> setup(runVyxfolder(dir.path(), {}, QString()));
        QCOMPARE(setup->exitCode(), 0);
        const QString tool = dir.filePath(QStringLiteral("Mendwell.exe"));
        QVERIFY(QFileInfo(tool).isExecutable());
        // What the program's optimisation writes before it starts the tool.
        QVERIFY(vyx::ZapiszPlikNaprawy(dir.path(), dir.filePath(QStringLiteral("vyx3.gdb")), false, QString()));

        QProcessEnvironment env = programEnvironment(dir, runtime);
        // The tool's waits for the copy's end and for the copy it starts: the test's own limit.
        env.insert(QStringLiteral("MENDWELL_WAIT_MS"), QString::number(helpers::testLimitMs()));
        env.insert(QString::fromLatin1(ui::kNobodyToAnswerVariable), QStringLiteral("1"));
        const QString lockPath = runtime.filePath(QStringLiteral("VyxMutexQJ.lock"));

        QProcess first;
        first.setProcessEnvironment(env);
        first.setProcessChannelMode(QProcess::ForwardedChannels);
        first.start(executable, {});
        QVERIFY(first.waitForStarted(helpers::testLimitMs()));
        QTRY_COMPARE_WITH_TIMEOUT(runLogTexts(dir).size(), 1, helpers::testLimitMs());

        QProcess sweep;
        sweep.setProcessEnvironment(env);
        sweep.setProcessChannelMode(QProcess::ForwardedChannels);
        sweep.start(tool, {QStringLiteral("O"), executable});
        QVERIFY(sweep.waitForStarted(helpers::testLimitMs()));
        QTest::qWait(500);
        QCOMPARE(sweep.state(), QProcess::Running);  // waits for the running copy
        first.terminate();                           // the program closes its window after starting the tool
        QVERIFY(first.waitForFinished(helpers::testLimitMs()));
        QVERIFY(sweep.waitForFinished(helpers::testLimitMs()));
        QCOMPARE(sweep.exitCode(), 0);
        // The tool has ended once the copy it started holds the instance lock: whoever watches
        // the lock (the run command) finds a copy at every moment of the hand-over.
        qint64 pid = 0;
        QString host;
        QString app;
        QVERIFY(QLockFile(lockPath).getLockInfo(&pid, &host, &app) && pid > 0);
        QCOMPARE(::kill(static_cast<pid_t>(pid), 0), 0);

        QTRY_COMPARE_WITH_TIMEOUT(runLogTexts(dir).count(QStringLiteral("START Vyx System 3.66")), 2,
                                  helpers::testLimitMs());
        // The copy the tool started: ended by its process id from the instance lock.
        QCOMPARE(::kill(static_cast<pid_t>(pid), SIGTERM), 0);
        QTRY_COMPARE_WITH_TIMEOUT(runLogTexts(dir).count(QStringLiteral("ENDING")), 2, helpers::testLimitMs());
    }
};

QTEST_MAIN(AppDatabaseTest)
#include "tst_appdatabase.moc"
