// The program's start (the program body with its Firebird database parts, as main() builds
// them) on a private Firebird server reached through a relay that breaks the start's connection
// at one of its steps: it resets the connection on both sides (a server restart, a link or a
// firewall that resets it), or holds the server (SIGSTOP) as a machine that froze. Whatever
// step it broke at (the attach, the first transaction, the schema version read, the upgrade
// chain, the resident lists, the DATALOG attach and its first read), the start ends there:
// status 1, no main window, one box naming the database, the server and the step, with the hint
// that fits (the wait of vyx3.ini for a frozen server, no Interbase or TCP/IP advice for a
// server that took the attach and went away), and no upgrade step after a version it did not
// read.
#include <csignal>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include "common/platform/ProgramEnd.h"
#include "common/prompt/Prompt.h"
#include "common/prompt/ScriptedPrompt.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/core/db/HoldingRelay.h"
#include "tests/vyx/core/db/PrivateServer.h"
#include "vyx/app/FirebirdDatabaseParts.h"
#include "vyx/app/ProgramBody.h"
#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Tdm2.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/schema/UpgradeSteps.h"

using namespace vyxapp;
using Act = dbtest::HoldingRelay::Act;

namespace {

// The schema version each row starts at: the last steps of the chain run again (they find
// their work done), so that the chain has steps to run.
constexpr int kStartVersion = 365;

}  // namespace

class TestStartFrozen : public QObject {
    Q_OBJECT

    dbtest::PrivateServer server_{QStringLiteral("startfrozen")};

    QString onServer(int port, const QString& file) const
    {
        return QStringLiteral("127.0.0.1/%1:%2/data/%3").arg(port).arg(server_.dir(), file);
    }

    // The program's start on the server reached at `port`, from a program folder of its own;
    // its exit status, what it showed in `prompt`.
    int start(int port, int waitSec, ui::ScriptedPrompt& prompt)
    {
        QTemporaryDir folder;
        QTemporaryDir lockFolder;
        QFile ini(QDir(folder.path()).filePath(QStringLiteral("vyx3.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            return -1;
        ini.write(QStringLiteral("[main]\r\nDataBasePath=127.0.0.1/%1:%2/data/\r\nDataBaseUser=SYSDBA\r\n"
                                 "DataBasePassword=%3\r\nLogDataBaseUser=SYSDBA\r\nLogDataBasePassword=%3\r\n"
                                 "DataBaseWaitSec=%4\r\nPominAutomatyczneOpty=1\r\n")
                      .arg(port)
                      .arg(server_.dir(), server_.password())
                      .arg(waitSec)
                      .toUtf8());
        ini.close();
        ProgramOptions options;
        options.arguments = {QStringLiteral("vyx")};
        options.programFolder = folder.path();
        options.lockFolder = lockFolder.path();
        options.waitTries = 2;
        options.waitIntervalMs = 10;
        const ui::ScopedPrompt scoped(prompt);
        FirebirdDatabaseParts database;
        database.uruchamiajBrameFtp = false;
        ProgramBody body(options, database);
        body.onRunning = [](ProgramBody& b) { b.requestClose(); };
        const int status = body.run();
        // The program's end bounded every wait; the test's own calls have their limit again.
        platform::newProgramRun();
        return status;
    }

    // One statement on the main database, straight to the server (not through a relay).
    QVariant onMainDatabase(const QString& sql, const QVariantList& values = {})
    {
        const db::CallBound::StartUp noWindow;
        db::Connection c(db::ConnectionParams{onServer(server_.port(), Tdm1::nazwaPlikuBazy()),
                                              QStringLiteral("SYSDBA"), server_.password()},
                         db::AttachmentRole::Worker);
        c.attach();
        db::Transaction t(c);
        QVariant result;
        db::inTransaction(t, [&] {
            db::Statement st(t, sql);
            st.setValues(values);
            st.execute();
            if (st.next())
                result = st.value(0);
        });
        return result;
    }

    static QString said(const ui::ScriptedPrompt& prompt)
    {
        QStringList texts;
        for (const ui::ScriptedPrompt::Call& call : prompt.calls())
            texts << call.caption + QStringLiteral(": ") + call.text;
        return texts.join('\n');
    }

private slots:
    void initTestCase()
    {
        // The relay finds a request by its text or its operation code: the server's wire is
        // not encrypted.
        qputenv("VYX_FB_SERVER_WIRE_CRYPT", "Disabled");
        QVERIFY(server_.start());
        {
            const db::CallBound::StartUp noWindow;
            createDatalogDatabase(onServer(server_.port(), datalogFileName()), QStringLiteral("SYSDBA"),
                                  server_.password());
        }
        // The main database made by the program's first start and brought to the current schema,
        // with a limit as long as a loaded machine's new server takes to create it.
        ui::ScriptedPrompt prompt;
        const int status = start(server_.port(), helpers::testLimitMs() / 1000, prompt);
        // Should it fail, what the start said and what the server logged tell why.
        QString text = said(prompt);
        QFile log(server_.dir() + QStringLiteral("/server.log"));
        if (status != 0 && log.open(QIODevice::ReadOnly))
            text += QStringLiteral("\nserver.log:\n") + QString::fromUtf8(log.readAll()).right(4000);
        QVERIFY2(status == 0, qPrintable(text));
        QVERIFY2(prompt.calls().isEmpty(), qPrintable(text));
        QCOMPARE(
            onMainDatabase(QStringLiteral("select VALUE_STR from MY_STRINGS where VALUE_NAME = 'DB_VERSION'")).toInt(),
            schema::lastSchemaVersion());
    }

    void cleanupTestCase() { server_.stop(); }

    void startLosesItsConnection_data()
    {
        QTest::addColumn<int>("act");
        QTest::addColumn<int>("attach");         // the start's attach the relay acts on: 1 main, 2 DATALOG
        QTest::addColumn<QByteArray>("marker");  // the request: its text, or else
        QTest::addColumn<int>("op");             // its operation code
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("version");  // the schema version after it

        const QString mainFile = Tdm1::nazwaPlikuBazy();
        const int last = schema::lastSchemaVersion();
        const auto step = [](Tdm1::StartStep s) { return Tdm1::nazwaKroku(s); };
        const QString firstRead = QString::fromUtf8("первое чтение (таблица PROCESY)");
        const struct {
            const char* name;
            int attach;
            const char* marker;
            int op;
            QString file;
            QString step;
            int version;
        } steps[] = {
            {"the attach", 1, "", 19, mainFile, step(Tdm1::StartStep::Attach), kStartVersion},
            {"the first transaction", 1, "", 29, mainFile, step(Tdm1::StartStep::FirstTransaction), kStartVersion},
            {"the schema version read", 1, "RDB$RELATIONS", 0, mainFile, step(Tdm1::StartStep::VersionRead),
             kStartVersion},
            {"the upgrade chain", 1, "RDB$RELATION_FIELDS", 0, mainFile, step(Tdm1::StartStep::UpgradeChain),
             kStartVersion},
            {"the resident lists", 1, "CAPTION_LOGGER", 0, mainFile, step(Tdm1::StartStep::ResidentLists), last},
            {"the DATALOG attach", 2, "", 19, datalogFileName(), step(Tdm1::StartStep::Attach), last},
            {"the DATALOG first read", 2, "procesy", 0, datalogFileName(), firstRead, last},
        };
        for (const auto& s : steps) {
            QTest::addRow("reset at %s", s.name)
                << int(Act::Reset) << s.attach << QByteArray(s.marker) << s.op << s.file << s.step << s.version;
        }
        // A server whose machine froze: at the main database's steps, and at the DATALOG attach.
        for (const auto& s : steps) {
            if (QByteArray(s.name) == "the DATALOG first read")
                continue;
            QTest::addRow("frozen at %s", s.name)
                << int(Act::Hold) << s.attach << QByteArray(s.marker) << s.op << s.file << s.step << s.version;
        }
    }

    void startLosesItsConnection()
    {
        QFETCH(int, act);
        QFETCH(int, attach);
        QFETCH(QByteArray, marker);
        QFETCH(int, op);
        QFETCH(QString, file);
        QFETCH(QString, step);
        QFETCH(int, version);
        onMainDatabase(QStringLiteral("update MY_STRINGS set VALUE_STR = ? where VALUE_NAME = 'DB_VERSION'"),
                       {QString::number(kStartVersion)});
        const pid_t pid = server_.pid();
        QVERIFY(pid > 0);
        // A relay of its own: a server name the watch has not given up in an earlier row.
        dbtest::HoldingRelay relay;
        QVERIFY(relay.start(server_.port(), pid));
        relay.armAt(attach, marker, op, Act(act));
        const auto resume = qScopeGuard([&] { ::kill(pid, SIGCONT); });
        ui::ScriptedPrompt prompt;
        // A limit a loaded machine's answers to the requests before the broken one stay within.
        const int status = start(relay.port(), 4, prompt);
        const QString text = said(prompt);
        QVERIFY2(relay.acted(), qPrintable(text));
        QCOMPARE(status, 1);
        QCOMPARE(prompt.calls().size(), 1);
        const ui::ScriptedPrompt::Call& box = prompt.calls().first();
        QCOMPARE(box.kind, ui::ScriptedPrompt::Kind::OwnMessage);
        // What was lost, where, and at which step.
        QVERIFY2(box.text.contains(onServer(relay.port(), file)), qPrintable(text));
        QVERIFY2(box.text.contains(QString::fromUtf8("«%1»").arg(step)), qPrintable(text));
        if (Act(act) == Act::Hold) {
            QVERIFY2(box.text.contains(QStringLiteral("DataBaseWaitSec = 4")), qPrintable(text));
        } else {
            QVERIFY2(box.text.contains(QString::fromUtf8("принял подключение")), qPrintable(text));
            QVERIFY2(!box.text.contains(QStringLiteral("Interbase")) && !box.text.contains(QStringLiteral("TCPIP")),
                     qPrintable(text));
        }
        ::kill(pid, SIGCONT);
        // No step ran on a version that was not read.
        QCOMPARE(
            onMainDatabase(QStringLiteral("select VALUE_STR from MY_STRINGS where VALUE_NAME = 'DB_VERSION'")).toInt(),
            version);
    }
};

QTEST_MAIN(TestStartFrozen)
#include "tst_startfrozen.moc"
