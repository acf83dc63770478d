/*
 * Runs the main window against a temporary program folder: a test puts its files there,
 * MainWindowState::formCreate works on that folder, and TMainForm is then built on the state. The
 * form keeps following the state, but a changed rights level shows only after UstawUprawnienia.
 * Two further tests cover the wait for worker threads, which shares the globals TX_ThreadsRunning
 * and BreakTransmit, and the folder choosers, whose picker is answered by a scripted prompt.
 */
#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "common/prompt/ScriptedPrompt.h"
#include "common/ui/UnbuiltControls.h"
#include "tests/common/platform/TestFolders.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/TextLogs.h"
#include "vyx/ui/FolderChooser.h"
#include "vyx/ui/TMainForm.h"
#include "vyx/ui/WorkerWait.h"

using namespace vyx;

class MainFormTest : public QObject {
    Q_OBJECT

    static void writeFile(const QString& path, const QByteArray& content)
    {
        QFile f(path);
        // A failed QVERIFY leaves only this helper; the calling test is marked as failed but goes
        // on. The file is flushed and closed when f goes out of scope, so its content is on disk
        // before the caller runs formCreate.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    static QString runLog(const QTemporaryDir& dir)
    {
        QFile f(dir.filePath(QLatin1String(kRunLogFile)));
        // A log that cannot be opened reads as an empty string, the same as an empty log. A test
        // for its absence therefore has to use QFile::exists.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private slots:
    // QtTest calls init before every test function. The settings belong to the whole process, so
    // without the reset one test's values could reach the next.
    void init() { processSettings().resetToDefaults(); }

    void serverCopy()
    {
        QTemporaryDir dir;
        MainWindowState state;
        // formCreate has to come before the form, whose title and menu depend on the state. The
        // state is declared first so that it outlives the form that uses it.
        state.formCreate(dir.path(), QDateTime::currentDateTime());
        TMainForm form(state);

        QCOMPARE(form.windowTitle(), QStringLiteral("Vyx System ") + QStringLiteral("3.66"));
        QVERIFY(runLog(dir).contains(QStringLiteral(" -  START Vyx System 3.66\r\n")));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("data"))).isDir());
        QVERIFY(!form.TimerMain.isActive());
        QVERIFY(!form.TimerLog.isActive());
        // The window has not been shown yet, so isVisible() would be false for any child widget;
        // isHidden() tells whether the label itself is hidden.
        QVERIFY(form.debugLabel()->isHidden());
        QVERIFY(form.menuAction(QStringLiteral("Serwis1"))->isVisible());
        QVERIFY(!form.menuAction(QStringLiteral("Ustawieniaautomatycznegoarchiwum1"))->isVisible());  // no Zalmoro.exe
        QVERIFY(!form.menuAction(QStringLiteral("Pomoc1"))->isVisible());
        QVERIFY(!form.menuAction(QStringLiteral("ftpLista1"))->isEnabled());
        // Without the menu commands only the window's own items work.
        QVERIFY(!form.menuAction(QStringLiteral("Procesy1"))->isEnabled());
        QVERIFY(form.menuAction(QStringLiteral("Zamknijprogram1"))->isEnabled());

        // Nobody logged in: items with a tag above 0 are disabled (every command wired).
        for (QAction* a : form.findChildren<QAction*>())
            ui::markBuilt(a);
        form.UstawUprawnienia();
        QVERIFY(!form.menuAction(QStringLiteral("Serwis1"))->isEnabled());
        QVERIFY(!form.menuAction(QStringLiteral("Listasterownikw1"))->isEnabled());
        QVERIFY(form.menuAction(QStringLiteral("Procesy1"))->isEnabled());
        QVERIFY(form.menuAction(QStringLiteral("Listazdarze1"))->isEnabled());  // deeper items follow their parent
        QCOMPARE(form.menuAction(QStringLiteral("Logowanie1"))->text(), QStringLiteral("Вход в систему"));
        QCOMPARE(form.userPanel()->text(), QString());

        // Level 99 reaches the tag 99 of Listasterownikw1 but not the 100 of Serwis1, so the first
        // becomes enabled and the second stays disabled.
        state.rightsLevel = 99;
        state.userName = QStringLiteral("Technolog");
        form.UstawUprawnienia();
        QVERIFY(!form.menuAction(QStringLiteral("Serwis1"))->isEnabled());
        QVERIFY(form.menuAction(QStringLiteral("Listasterownikw1"))->isEnabled());
        QCOMPARE(form.menuAction(QStringLiteral("Logowanie1"))->text(), QStringLiteral("Выход из системы"));
        QCOMPARE(form.userPanel()->text(), QStringLiteral("Technolog"));

        // Closing writes LastPing and "ENDING...".
        state.formClose();
        QVERIFY(runLog(dir).contains(QStringLiteral(" -  ENDING...\r\n")));
        QVERIFY(QFile(dir.filePath(QStringLiteral("vyx3.ini"))).exists());

        form.resize(1024, 700);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QString picture = helpers::projectBinaryDir() + QStringLiteral("/vyx_main_window.png");
        // Only the saving is checked, not what the picture shows.
        QVERIFY(form.grab().save(picture));
        form.hide();
    }

    void archiveNetworkAndDebugModes()
    {
        QTemporaryDir dir;
        // The files must be in place before formCreate, which takes the modes from them.
        writeFile(dir.filePath(QStringLiteral("archivstatus.ini")), "[Opcje]\r\nIsArchive=1\r\n");
        writeFile(dir.filePath(QStringLiteral("vyx3.ini")),
                  "[main]\r\nNetwork=TRUE\r\nDebugMode=1\r\nTimerDeadlock=2\r\n");
        writeFile(dir.filePath(QStringLiteral("Zalmoro.exe")), "");
        MainWindowState state;
        state.formCreate(dir.path(), QDateTime::currentDateTime());
        TMainForm form(state);

        QCOMPARE(form.windowTitle(), QStringLiteral("Vyx System 3.66   Сетевой режим  Debug Mode !!!"));
        QVERIFY(!form.debugLabel()->isHidden());
        QVERIFY(state.timerLogEnabled);
        QVERIFY(!form.TimerLog.isActive());  // no handler yet
        // The ini value counts minutes and the timer milliseconds: 2 becomes 2 * 60000 = 120000.
        QCOMPARE(form.TimerDeadlock.interval(), 2 * 60000);
        QVERIFY(!form.menuAction(QStringLiteral("Serwis1"))->isVisible());
        QVERIFY(!form.menuAction(QStringLiteral("Konfiguracja1"))->isVisible());
        QVERIFY(!form.menuAction(QStringLiteral("Ustawieniaprogramu1"))->isVisible());
        QVERIFY(!form.menuAction(QStringLiteral("Weryfikacjarejestracji1"))->isVisible());

        // Archive mode: no run log, no "data" folder, nothing written at close.
        state.formClose();
        QVERIFY(!QFile::exists(dir.filePath(QLatin1String(kRunLogFile))));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("data"))));
        QFile ini(dir.filePath(QStringLiteral("vyx3.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(!ini.readAll().contains("LastPing"));
    }

    void autoArchiveItemNeedsItsTool()
    {
        QTemporaryDir dir;
        // An empty file is enough, since its presence alone brings the item up; in serverCopy,
        // without the file, the same item is hidden.
        writeFile(dir.filePath(QStringLiteral("Zalmoro.exe")), "");
        MainWindowState state;
        state.formCreate(dir.path(), QDateTime::currentDateTime());
        TMainForm form(state);
        QVERIFY(form.menuAction(QStringLiteral("Ustawieniaautomatycznegoarchiwum1"))->isVisible());
    }

    void waitForWorkers()
    {
        TX_ThreadsRunning = 0;
        BreakTransmit = false;
        QVERIFY(CzekajNaWatki(true, 20, 10));
        QVERIFY(!BreakTransmit);  // nothing to wait for: the flag is left alone

        // A worker whose completion arrives on the main thread during the wait.
        TX_ThreadsRunning = 1;
        QThread* worker = QThread::create([] { QThread::msleep(30); });
        // With this object as context the lambda is queued to the main thread, so the counter
        // drops only if CzekajNaWatki handles events while it waits. Connecting before start()
        // keeps a quick finish from being missed.
        connect(worker, &QThread::finished, this, [] { --TX_ThreadsRunning; });
        worker->start();
        QVERIFY(CzekajNaWatki(true, 20, 10));
        QVERIFY(BreakTransmit);
        // finished() is emitted shortly before the thread really ends, and destroying a QThread
        // that still runs aborts the program, so wait() comes before delete.
        worker->wait();
        delete worker;

        // A worker that outlasts the wait: the wait ends anyway.
        TX_ThreadsRunning = 1;
        QElapsedTimer clock;
        clock.start();
        // Nothing lowers the counter here. Five rounds of 10 ms make the 50 ms checked below, and
        // the result is false because a worker is still counted.
        QVERIFY(!CzekajNaWatki(true, 5, 10));
        QVERIFY(clock.elapsed() >= 50);
        QVERIFY(!CzekajNaWatki(false));
        // Both globals outlive this test, so they go back to the idle values.
        TX_ThreadsRunning = 0;
        BreakTransmit = false;
    }

    void folderChooser()
    {
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt scoped(prompt);
        QString path = QStringLiteral("/old");
        prompt.answerPicker(QString());
        WybierzFolderZachowaj(nullptr, QStringLiteral("Folder"), path);
        QCOMPARE(path, QStringLiteral("/old"));
        prompt.answerPicker(QStringLiteral("/new"));
        WybierzFolderZachowaj(nullptr, QStringLiteral("Folder"), path);
        QCOMPARE(path, QStringLiteral("/new"));
        prompt.answerPicker(QString());
        // WybierzFolder takes over an empty answer and clears the path, whereas
        // WybierzFolderZachowaj above kept "/old" for the same answer.
        WybierzFolder(nullptr, QStringLiteral("Folder"), path);
        QCOMPARE(path, QString());
        QCOMPARE(prompt.calls().size(), 3);
        QCOMPARE(prompt.calls().first().caption, QStringLiteral("Folder"));
    }
};

QTEST_MAIN(MainFormTest)
#include "tst_mainform.moc"
