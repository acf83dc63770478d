// The main database opened as the program's start opens it (the schema steps included) through
// a relay to a private Firebird server, which the relay holds (SIGSTOP) at a chosen request of
// the start's connection: at the attach, or after the server answered the attach, in one of the
// start steps. Whatever step the server froze in, the start fails once the watch gives the
// server up, and says so in one box: the server did not answer within DataBaseWaitSec.
#include <csignal>

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include "common/prompt/Prompt.h"
#include "common/prompt/ScriptedPrompt.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/core/db/HoldingRelay.h"
#include "tests/vyx/core/db/PrivateServer.h"
#include "vyx/app/FirebirdDatabaseParts.h"
#include "vyx/core/MainWindowSettings.h"
#include "vyx/core/ProcessSettings.h"

using namespace vyxapp;

class TestStartFrozen : public QObject {
    Q_OBJECT

    dbtest::PrivateServer server_{QStringLiteral("startfrozen")};
    QTemporaryDir folder_;

    // The main database of the server reached at `port` opened and closed again: true when the
    // start got its connection.
    bool open(int port, int waitSec, ui::ScriptedPrompt& prompt)
    {
        vyx::ProcessSettings process;
        process.setProgramFolder(folder_.path());
        process.databaseFolder = QStringLiteral("127.0.0.1/%1:%2/data/").arg(port).arg(server_.dir());
        vyx::MainWindowSettings settings;
        settings.main.DataBaseUser = QStringLiteral("SYSDBA");
        settings.main.DataBasePassword = server_.password();
        settings.main.DataBaseWaitSec = waitSec;
        const ui::ScopedPrompt scoped(prompt);
        FirebirdDatabaseParts database;
        database.uruchamiajBrameFtp = false;
        return database.openMainDatabase(process, settings);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server_.start());
        // The database made and brought to the current schema, with a start's limit as long as
        // a new server beside heavy disk work takes to create it.
        ui::ScriptedPrompt prompt;
        const bool opened = open(server_.port(), helpers::testLimitMs() / 1000, prompt);
        // Should it fail, what the start said and what the server logged tell why.
        QStringList said;
        for (const ui::ScriptedPrompt::Call& call : prompt.calls())
            said << call.caption + QStringLiteral(": ") + call.text;
        QFile log(server_.dir() + QStringLiteral("/server.log"));
        if (!opened && log.open(QIODevice::ReadOnly))
            said << QStringLiteral("server.log:") << QString::fromUtf8(log.readAll()).right(4000);
        QVERIFY2(opened, qPrintable(said.join('\n')));
        QVERIFY2(prompt.calls().isEmpty(), qPrintable(said.join('\n')));
    }

    void cleanupTestCase() { server_.stop(); }

    void serverFrozenDuringTheStart_data()
    {
        // The requests of the start's connection, counted from its connect request (1).
        QTest::addColumn<int>("request");
        QTest::newRow("at the attach") << 2;
        QTest::newRow("after the attach: the first transaction") << 5;
        QTest::newRow("the schema version read") << 6;
        QTest::newRow("the upgrade chain's catalogue reads") << 9;
        QTest::newRow("the resident lists") << 33;
    }

    void serverFrozenDuringTheStart()
    {
        QFETCH(int, request);
        const pid_t pid = server_.pid();
        QVERIFY(pid > 0);
        // A relay of its own: a server name the watch has not given up in an earlier row.
        dbtest::HoldingRelay relay;
        QVERIFY(relay.start(server_.port(), pid));
        relay.holdAtAttach(request);
        const auto resume = qScopeGuard([&] { ::kill(pid, SIGCONT); });
        ui::ScriptedPrompt prompt;
        // A limit a loaded machine's answers to the requests before the held one stay within.
        const bool opened = open(relay.port(), 4, prompt);
        QVERIFY(relay.held());
        QVERIFY(!opened);
        QStringList texts;
        for (const ui::ScriptedPrompt::Call& call : prompt.calls())
            texts << call.caption + QStringLiteral(": ") + call.text;
        QCOMPARE(prompt.calls().size(), 1);
        QCOMPARE(prompt.calls().first().kind, ui::ScriptedPrompt::Kind::OwnMessage);
        QVERIFY2(prompt.calls().first().text.startsWith(QString::fromUtf8("Сервер базы данных не ответил")),
                 qPrintable(texts.join('\n')));
    }
};

QTEST_MAIN(TestStartFrozen)
#include "tst_startfrozen.moc"
