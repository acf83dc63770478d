// The program as main() builds it (body, Firebird parts, wiring, the progress window of its
// waits), asked to end as a stop signal asks it (the at-once part, then the boxes dismissed and
// the main window closed) while a wait is under way: a controller window's transfer with a
// controller that answers and with one that is silent, the clock page reading every second, a
// measurement of a silent controller, the polling cycle's read of a long log, a database
// worker's job the window waits for, a tool the window waits for. Whatever the wait, the
// program is done soon after (the bound the tests can hold beside other work;
// bench/app/end_of_program gives the time itself).
#include <atomic>
#include <functional>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "NightChores.h"
#include "SlowLongLog.h"
#include "StartingDatabases.h"
#include "common/prompt/ScriptedPrompt.h"
#include "common/ui/DialogDismissal.h"
#include "common/ui/PagesInRows.h"
#include "common/ui/ProgressWaitView.h"
#include "common/ui/TpasekPostepu.h"
#include "sim/HlsPersonality.h"
#include "sim/PersonalityFactory.h"
#include "sim/PtyEndpoint.h"
#include "sim/SimBus.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/ui/ControlWalk.h"
#include "vyx/acquisition/CycleAssembly.h"
#include "vyx/app/FirebirdDatabaseParts.h"
#include "vyx/app/MainProgramOptions.h"
#include "vyx/app/ProgramBody.h"
#include "vyx/app/ProgramWiring.h"
#include "vyx/config/controllers/list/ControllerListWindow.h"
#include "vyx/config/controllers/pages/ClockPage.h"
#include "vyx/config/controllers/pages/ControllerSettingsWindow.h"
#include "vyx/config/controllers/pages/NamesPage.h"
#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/backup/ToolProcesses.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Tdm2.h"
#include "vyx/ui/TMainForm.h"

using namespace vyxapp;

namespace {

// Far below any wait the end could be held by (a silent controller's, a statement's of hours, a
// tool's of ten minutes), far above what a loaded machine adds to the end's own 2 s.
constexpr qint64 kEndWithinMs = 10000;

QString runLog(const QString& folder)
{
    QFile f(folder + QStringLiteral("/raport_vyx.txt"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

vyx::ControllerSettingsWindow* openSettingsWindow()
{
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<vyx::ControllerSettingsWindow*>(t); s && s->isVisible())
            return s;
    return nullptr;
}

}  // namespace

class ProgramEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As main() does: every wait of the window thread shows the progress window.
        ui::useProgressWindowForWaits();
        // The databases every row starts from, made once by the program's own first start (a
        // new schema takes long on a loaded machine).
        QString failure;
        QVERIFY2(!startingdatabases::madeOnce(&failure).isEmpty(), qPrintable(failure));
    }

    void endsWithinItsBound_data()
    {
        QTest::addColumn<QString>("wait");
        QTest::newRow("names read, controller answering") << "names answering";
        QTest::newRow("names read, controller silent") << "names silent";
        QTest::newRow("clock page reading every second") << "clock";
        QTest::newRow("measurement of a silent controller") << "measurement";
        QTest::newRow("log read of a controller's long log") << "log read";
        QTest::newRow("database worker job") << "database job";
        QTest::newRow("tool") << "tool";
    }
    void endsWithinItsBound()
    {
        QFETCH(QString, wait);
        const bool answering = wait == QLatin1String("names answering") || wait == QLatin1String("clock");
        // The controller is polled: the end comes while the cycle waits for it.
        const bool polled = wait == QLatin1String("measurement") || wait == QLatin1String("log read");
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        QString failure;
        QVERIFY2(startingdatabases::copyInto(dir.path(), &failure), qPrintable(failure));
        QVERIFY(turnOffNightOptimisation(dir.path()));
        // The line outlives the test: at its end the program may leave the bus master to a
        // worker still in an exchange.
        sim::SimBus& simBus = *new sim::SimBus;
        if (answering) {
            simBus.addDevice(1, sim::createPersonality(QStringLiteral("hls2000")));
            QVERIFY(simBus.withDevice<sim::HlsPersonality>(1, [](sim::HlsPersonality& h) {
                h.setModuleMode(true);
                h.state().panelDelayPolls = 0;
                h.sections().setup[99] = 500;
                h.sections().programBlocks = 2;
            }));
        }
        if (wait == QLatin1String("log read"))
            QVERIFY(addSlowLongLog(simBus, 1));
        auto& line = *new sim::PtyEndpoint(simBus);
        QVERIFY2(line.start(), qPrintable(line.errorString()));
        {
            QFile ini(dir.filePath(QStringLiteral("ustawienia.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[Porty]\r\nCOM1=" + line.slavePath().toLocal8Bit() + "\r\n");
        }
        // The serial line reads the COMn map of the program folder by the common rule.
        const QByteArray folderBefore = qgetenv("PROGRAM_FOLDER");
        const auto restoreFolder = qScopeGuard([&] { qputenv("PROGRAM_FOLDER", folderBefore); });
        qputenv("PROGRAM_FOLDER", dir.path().toLocal8Bit());

        // The program's own options: its own wait for the workers at the end.
        ProgramOptions options = mainProgramOptions({QStringLiteral("vyx")});
        options.programFolder = dir.path();
        options.lockFolder = lockFolder.path();
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt promptInUse(prompt);
        prompt.answerQuestion(true);  // "Отсчитать из установки"
        FirebirdDatabaseParts database;
        ProgramBody body(options, database);
        ProgramWiring wiring(database);
        wiring.attach(body);
        const auto wire = body.onRunning;
        QStringList problems;

        // What a stop signal does: at once on its thread, then on the window thread.
        QElapsedTimer sinceRequest;
        const auto requestEnd = [&] {
            if (sinceRequest.isValid())
                return;
            sinceRequest.start();
            ProgramBody::beginEnding();
            ui::dismissDialogs();
            body.requestClose();
        };
        // The moment the wait is under way; looked at every 10 ms until the end is asked for.
        std::function<bool()> underWay;
        bool caughtUnderWay = false;
        std::atomic<bool> jobStarted{false};
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (sinceRequest.isValid() || !underWay || !underWay())
                return;
            caughtUnderWay = true;
            requestEnd();
        });

        body.onRunning = [&](ProgramBody& b) {
            wire(b);
            TMainForm* form = b.mainForm();
            if (!form || !wiring.polling()) {
                problems << QStringLiteral("no wiring");
                b.requestClose();
                return;
            }
            form->state().rightsLevel = 100;
            form->UstawUprawnienia();
            db::Query q(dm1->IBTransactionSet,
                        {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, DEVICETYPE,",
                         "ACTIVE_STATUS) values (1, 'Komora 1', 1, 1, 19200, 'hls2000', :ACTIVE)"});
            q.setParam(QStringLiteral("ACTIVE"), polled ? 1 : 0);
            if (!dm1->WykonajZapis(q))
                problems << QStringLiteral("controller not stored");
            wiring.polling()->odswiezListe();
            watch.start();

            if (polled) {
                // The polling cycle visits the controller: the end comes while it waits for it,
                // and in a log read between two of its pages.
                wiring.polling()->usunKafelki();
                wiring.polling()->zbudujKafelki();
                if (wait == QLatin1String("measurement"))
                    underWay = [&simBus] { return simBus.journal().count() > 0; };
                else
                    underWay = [&simBus] {
                        int pages = 0;
                        for (const auto& e : simBus.journal().entries())
                            pages += e.kind == sim::JournalEntry::Kind::Request && e.request.size() > 2
                                && e.request[1] == 'D' && quint8(e.request[2]) == 0x01;
                        return pages >= 2;
                    };
                form->TimerMain.start();
                return;
            }
            if (wait == QLatin1String("database job")) {
                // A statement that would run for hours, on a worker the window waits for.
                underWay = [&] { return jobStarted.load() && ui::pasekPostepu().isVisible(); };
                vyx::DatabaseWorker worker(dm1->config());
                const vyx::DatabaseWorker::Outcome o = worker.runAndWait(
                    [&](Tdm1& w, const vyx::JobControl&) {
                        jobStarted = true;
                        db::Query count(
                            w.IBTransactionGet,
                            {"select count(*) from rdb$fields a, rdb$fields b,", "rdb$fields c, rdb$fields d"});
                        count.open();
                    },
                    QStringLiteral("counting"));
                if (!o.cancelled)
                    problems << QStringLiteral("the job's wait was not cancelled");
                return;
            }
            if (wait == QLatin1String("tool")) {
                underWay = [] { return ui::pasekPostepu().isVisible(); };
                const int code = vyx::uruchomICzekajNaProgram(helpers::program("sleep"), {QStringLiteral("600")},
                                                              QStringLiteral("sleep"));
                if (code != vyx::kProgramPrzerwany)
                    problems << QStringLiteral("the tool's wait gave %1").arg(code);
                return;
            }

            // The controller's settings window, from the controller list as a user opens it.
            bool editing = false;
            bool started = false;
            QTimer windows;
            windows.setInterval(10);
            QObject::connect(&windows, &QTimer::timeout, [&] {
                if (vyx::ControllerSettingsWindow* settings = openSettingsWindow()) {
                    if (started)
                        return;
                    started = true;
                    if (wait == QLatin1String("clock")) {
                        // The page reads the controller's clock every second: the end comes
                        // while the next read is on the line.
                        settings->strony()->setCurrentWidget(settings->strona(vyx::Strona::DT));
                        QPointer<QLabel> clock = settings->stronaZegara()->zegarSterownika();
                        const int before = simBus.journal().count();
                        underWay = [&simBus, clock, before] {
                            return clock && !clock->text().isEmpty() && simBus.journal().count() > before + 1;
                        };
                        return;
                    }
                    settings->strony()->setCurrentWidget(settings->strona(vyx::Strona::PN));
                    QPointer<vyx::NamesPage> names = settings->stronaNazw();
                    simBus.journal().clear();
                    if (answering)
                        underWay = [names] {
                            return names && names->wskaznik()->isVisible() && names->wskaznik()->value() >= 2;
                        };
                    else
                        underWay = [&simBus] { return simBus.journal().count() > 0; };
                    QTimer::singleShot(0, names, [names] { names->przyciskCzytaj()->click(); });
                } else if (auto* list = qobject_cast<vyx::ControllerListWindow*>(controltest::modalWindow(form))) {
                    if (!editing) {
                        editing = true;
                        QTimer::singleShot(0, list, [list] { list->EdytujBiezacy(); });
                    }
                }
            });
            windows.start();
            QAction* item = form->menuAction(QStringLiteral("Listasterownikw1"));
            if (!item || !item->isEnabled())
                problems << QStringLiteral("the controller list's menu item is not there for the administrator");
            else
                item->trigger();
            if (!started)
                problems << QStringLiteral("no settings window");
        };
        // Should the wait never come under way, the run still ends (and the test fails below).
        QTimer::singleShot(helpers::testLimitMs() / 2, &watch, requestEnd);
        QCOMPARE(body.run(), 0);
        const qint64 took = sinceRequest.elapsed();
        watch.stop();
        qInfo("the program ended %lld ms after it was asked", took);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QVERIFY2(caughtUnderWay, "the wait never came under way");
        QVERIFY2(took <= kEndWithinMs,
                 qPrintable(QStringLiteral("the program ended %1 ms after it was asked").arg(took)));
        // A measurement or log read the end broke off says nothing of the controller's link.
        if (polled)
            QVERIFY2(!runLog(dir.path()).contains(QStringLiteral("controller link lost")),
                     qPrintable(runLog(dir.path())));
    }
};

QTEST_MAIN(ProgramEndTest)
#include "tst_programend.moc"
