// The backup run at once from the backup window against a database server that froze (held
// with SIGSTOP): the database tool's gbak waits for it without end. The window keeps
// painting, the progress window says what it waits for; its cancel (a real click), its window
// closed (the window manager's close) or the program's end ends the tool and its gbak (which
// ignores a plain request to end while its server is frozen) and leaves no temporary file, a
// leftover of a killed tool included, and the backup says it did not complete (event 37, the
// failure flag); the backup command is free again. The periodic backup's tool, which the
// program does not wait for, and its gbak end with the program just as well.
#include <csignal>

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "common/platform/ProgramEnd.h"
#include "common/prompt/ScriptedPrompt.h"
#include "common/ui/ProgressWaitView.h"
#include "common/ui/TpasekPostepu.h"
#include "tests/common/platform/TestFolders.h"
#include "tests/vyx/core/db/AttachHelpersEnded.h"
#include "tests/vyx/core/db/PrivateServer.h"
#include "vyx/core/backup/TKopiaBezpieczenstwa.h"
#include "vyx/core/backup/ToolProcesses.h"
#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Connection.h"
#include "vyx/ui/TFormUstawKopia.h"

using namespace vyx;

namespace {

// The processes whose command line holds all of `parts`.
QList<qint64> processes(const QStringList& parts)
{
    QList<qint64> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString line = QString::fromLocal8Bit(f.readAll().replace('\0', ' '));
        // A process that ended and waits to be reaped has no command line any more.
        bool all = !line.isEmpty();
        for (const QString& p : parts)
            all = all && line.contains(p);
        if (all)
            found << pid;
    }
    return found;
}

}  // namespace

class TestForcedBackup : public QObject {
    Q_OBJECT

    dbtest::PrivateServer server_{QStringLiteral("forcedbackup")};

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo(helpers::projectBinaryDir() + QStringLiteral("/vyx/app/Mendwell.exe")).isExecutable());
        QVERIFY(server_.start());
        ui::useProgressWindowForWaits();
    }
    void cleanupTestCase()
    {
        server_.stop();
        // Attaches given up on the held server end here, not in the program's exit.
        QVERIFY(dbtest::attachHelpersEnded(helpers::testLimitMs()));
    }

    void cancelledAgainstAFrozenServer_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel button") << "cancel";
        QTest::newRow("progress window closed") << "close";
        QTest::newRow("program's end") << "end";
    }
    void cancelledAgainstAFrozenServer()
    {
        QFETCH(QString, how);
        const auto newRun = qScopeGuard([] { platform::newProgramRun(); });
        // A database of the row's own: each row freezes the server with gbak attached.
        const QString database = server_.dir() + QStringLiteral("/data/backup_%1.gdb").arg(how);
        db::ConnectionParams params{QStringLiteral("127.0.0.1/%1:%2").arg(server_.port()).arg(database),
                                    QStringLiteral("SYSDBA"), server_.password()};
        {
            // Made here by the test, not the window: the program's limit, not the window's.
            const db::CallBound::StartUp programLimit;
            db::Connection c(params, db::AttachmentRole::Window);
            c.createDatabase();
        }
        QTemporaryDir program;
        QVERIFY(QFile::copy(helpers::projectBinaryDir() + QStringLiteral("/vyx/app/Mendwell.exe"),
                            program.filePath(QStringLiteral("Mendwell.exe"))));
        QFile ini(program.filePath(QStringLiteral("vyx3.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[main]\r\nDataBaseUser=SYSDBA\r\nDataBasePassword=%1\r\n")
                      .arg(server_.password())
                      .toUtf8());
        ini.close();
        qputenv("PROGRAM_FOLDER", program.path().toUtf8());

        QList<int> events;
        UslugiKopii u;
        u.folderProgramu = program.path();
        u.nazwaBazy = params.databaseName;
        u.dodajZdarzenie = [&](int code) { events << code; };
        u.uruchomICzekaj = [](const QString& p, const QStringList& a) {
            return uruchomICzekajNaProgram(p, a, QStringLiteral("Waiting for the database tool"));
        };
        KopiaBazy backup(u);
        // What a tool killed in an earlier run left behind.
        const QString backups = program.filePath(QStringLiteral("BACKUP"));
        QVERIFY(QDir().mkpath(backups));
        {
            QFile leftover(backups + QStringLiteral("/vyx3_20260101_000000.gbk.part"));
            QVERIFY(leftover.open(QIODevice::WriteOnly));
            leftover.write("half");
        }

        QVERIFY(server_.hold(true));
        const auto resume = qScopeGuard([&] { server_.hold(false); });
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt used(prompt);
        prompt.answerQuestion(true);

        // The window's event loop while the backup waits, and what the test does there.
        int ticks = 0;
        bool shown = false;
        bool cancelled = false;
        qint64 tool = 0, gbak = 0;
        QElapsedTimer sinceCancel;
        qint64 endedAfterMs = -1;
        QTimer script;
        script.setInterval(50);
        connect(&script, &QTimer::timeout, this, [&] {
            ++ticks;
            auto* window = qobject_cast<TFormUstawKopia*>(QApplication::activeModalWidget());
            ui::TpasekPostepu& progress = ui::pasekPostepu();
            if (!shown && window && !window->property("started").toBool()) {
                window->setProperty("started", true);
                // The backup runs in this click: out of this slot, so the script goes on ticking.
                QTimer::singleShot(0, window->btnWykonaj, &QAbstractButton::click);
                return;
            }
            if (!cancelled && progress.isVisible()) {
                // The tool and its gbak wait for the frozen server.
                const QList<qint64> tools = processes({program.filePath(QStringLiteral("Mendwell.exe"))});
                const QList<qint64> gbaks = processes({QStringLiteral("gbak"), program.path()});
                if (tools.isEmpty() || gbaks.isEmpty())
                    return;
                tool = tools.first();
                gbak = gbaks.first();
                shown = true;
                QVERIFY(progress.label()->text().contains(QStringLiteral("database tool")));
                QVERIFY(!progress.grab().isNull());
                cancelled = true;
                sinceCancel.start();
                if (how == QLatin1String("cancel"))
                    QTest::mouseClick(progress.cancelButton(), Qt::LeftButton);
                else if (how == QLatin1String("close"))
                    QVERIFY(!progress.close());  // the close event the window manager sends
                else
                    platform::beginProgramEnd();
                return;
            }
            if (cancelled && endedAfterMs < 0 && processes({program.filePath(QStringLiteral("Mendwell.exe"))}).isEmpty()
                && processes({QStringLiteral("gbak"), program.path()}).isEmpty())
                endedAfterMs = sinceCancel.elapsed();
            // Done, or the backup ended by itself before its wait showed (its box said so).
            const bool endedUnseen = !cancelled && window && window->property("started").toBool()
                && !prompt.calls().isEmpty() && prompt.calls().last().kind == ui::ScriptedPrompt::Kind::Message;
            if ((endedAfterMs >= 0 || endedUnseen) && window)
                window->btnAnuluj->click();
        });
        script.start();
        TKopiaBezpieczenstwa k;
        EdytujKopieBezpieczenstwa(
            k, [&](TKopiaBezpieczenstwa& r) { return backup.WykonajKopie(r, true); }, nullptr);
        script.stop();

        QVERIFY(shown);
        QVERIFY(tool > 0 && gbak > 0);
        QVERIFY(endedAfterMs >= 0);
        qInfo("the tool and gbak were gone %lld ms after the cancel; the window's loop ran %d times", endedAfterMs,
              ticks);
        QVERIFY(k.Przerwana);
        QVERIFY(k.BladKopii);
        QCOMPARE(events, QList<int>{kZdarzenieKopiaBledna});
        QCOMPARE(prompt.calls().last().text, QStringLiteral("Резервная копия не создана: копирование прервано."));
        QVERIFY(QDir(backups).entryList({QStringLiteral("*.gbk")}).isEmpty());
        QCOMPARE(QDir(backups).entryList({QStringLiteral("*.part")}), QStringList());
        // The command is free again.
        QVERIFY(!backup.kopiaTrwa());
    }

    void periodicBackupEndsWithTheProgram()
    {
        const auto newRun = qScopeGuard([] { platform::newProgramRun(); });
        const QString database = server_.dir() + QStringLiteral("/data/backup_periodic.gdb");
        db::ConnectionParams params{QStringLiteral("127.0.0.1/%1:%2").arg(server_.port()).arg(database),
                                    QStringLiteral("SYSDBA"), server_.password()};
        {
            const db::CallBound::StartUp programLimit;
            db::Connection c(params, db::AttachmentRole::Window);
            c.createDatabase();
        }
        QTemporaryDir program;
        const QString toolPath = program.filePath(QStringLiteral("Mendwell.exe"));
        QVERIFY(QFile::copy(helpers::projectBinaryDir() + QStringLiteral("/vyx/app/Mendwell.exe"), toolPath));
        QFile ini(program.filePath(QStringLiteral("vyx3.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[main]\r\nDataBaseUser=SYSDBA\r\nDataBasePassword=%1\r\n")
                      .arg(server_.password())
                      .toUtf8());
        ini.close();
        qputenv("PROGRAM_FOLDER", program.path().toUtf8());

        QList<int> events;
        UslugiKopii u;
        u.folderProgramu = program.path();
        u.nazwaBazy = params.databaseName;
        u.dodajZdarzenie = [&](int code) { events << code; };
        u.uruchomWTle = uruchomProgramWTle;
        KopiaBazy backup(u);
        const QString backups = program.filePath(QStringLiteral("BACKUP"));

        QVERIFY(server_.hold(true));
        const auto resume = qScopeGuard([&] { server_.hold(false); });
        // Due: daily, never made.
        TKopiaBezpieczenstwa k;
        k.Czestotliwosc = 1;
        QVERIFY(backup.WykonajKopie(k, false));
        QTRY_VERIFY_WITH_TIMEOUT(!processes({toolPath}).isEmpty()
                                     && !processes({QStringLiteral("gbak"), program.path()}).isEmpty(),
                                 helpers::testLimitMs());

        // The program's end: the tool is asked to end as the end begins, and its process group
        // is killed should it not be gone by the end's last step.
        platform::beginProgramEnd();
        zakonczNarzedzia(500);
        QTRY_VERIFY_WITH_TIMEOUT(processes({toolPath}).isEmpty(), helpers::testLimitMs());
        QTRY_VERIFY_WITH_TIMEOUT(processes({QStringLiteral("gbak"), program.path()}).isEmpty(), helpers::testLimitMs());
        QCOMPARE(QDir(backups).entryList({QStringLiteral("*.part")}), QStringList());
    }
};

QTEST_MAIN(TestForcedBackup)
#include "tst_forcedbackup.moc"
