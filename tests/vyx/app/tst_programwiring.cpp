#include <QCheckBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <qcustomplot.h>

#include "common/ini/IniFile.h"
#include "common/prompt/ScriptedPrompt.h"
#include "common/ui/AlarmBeeper.h"
#include "common/ui/UnbuiltControls.h"
#include "sim/FaultPlan.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/SimBus.h"
#include "tests/common/ui/ControlWalk.h"
#include "tests/vyx/standins/SmtpPeer.h"
#include "vyx/acquisition/CycleAssembly.h"
#include "vyx/app/FirebirdDatabaseParts.h"
#include "vyx/app/ProgramBody.h"
#include "vyx/app/ProgramWiring.h"
#include "vyx/config/controllers/ClockPage.h"
#include "vyx/config/controllers/ControllerListWindow.h"
#include "vyx/config/controllers/ControllerSettingsWindow.h"
#include "vyx/config/controllers/SetupPage.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/ProcessSettingsFiles.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Tdm2.h"
#include "vyx/core/events/ProcessAlarmSettingsDb.h"
#include "vyx/core/events/Tdm1Zdarzenia.h"
#include "vyx/core/mail/MailSettingsDb.h"
#include "vyx/core/mail/MailTaskFile.h"
#include "vyx/history/CalendarFrames.h"
#include "vyx/history/ProcessList.h"
#include "vyx/history/TFormFiltrProcesow.h"
#include "vyx/history/TFormProcesyLista.h"
#include "vyx/history/TFormWykres.h"
#include "vyx/history/TfprocesBrowser.h"
#include "vyx/ui/SidePane.h"
#include "vyx/ui/TMainForm.h"
#include "vyx/ui/alarms/MailSettingsWindow.h"
#include "vyx/ui/alarms/ProcessAlarmWindow.h"
#include "vyx/ui/details/Hls500DetailWindows.h"
#include "vyx/ui/details/TFDzialaniaOperatora.h"
#include "vyx/ui/details/TFszczegolyHls.h"
#include "vyx/ui/details/TfHistoriaqvex700.h"
#include "vyx/ui/details/Tfszczegolyqvex700.h"
#include "vyx/ui/grids/TFWybor.h"
#include "vyx/ui/tiles/TVYXSimple2.h"
#include "vyx/ui/tiles/TileWidgetFactory.h"

using namespace vyxapp;

namespace {

// What a control of the running program does: the class of the modal window it opens, or
// another observed effect; "not built" controls must be disabled.
const QString kNotBuilt = QStringLiteral("not built");

// The main window's controls. Extend a row when its command gets built.
const QMap<QString, QString>& mainWindowControls()
{
    static const QMap<QString, QString> rows = {
        {"Logowanie1", "logged out"},
        {"Procesy1", "vyx::TFormFiltrProcesow"},  // the filter first; the list after its OK
        {"sb_procesy", "vyx::TfprocesBrowser"},   // the calendar process browser
        {"Listauytkownikw1", "vyx::TFormUserList"},
        {"AOLButton3", "vyx::TFormUserList"},
        {"Listasterownikw1", "vyx::OknoListySterownikow"},
        {"AOLButton1", "vyx::OknoListySterownikow"},
        {"AlarmDzwiek", "alarm sound switched"},
        {"Image2", "side pane expanded"},
        {"tile view icon", "tile shows values"},
        {"tile chart icon", "tile shows chart"},
        {"Zamknijprogram1", "window closed"},
        {"SpeedButton2", kNotBuilt},         // manual read-out
        {"tile chart", "vyx::TFormWykres"},  // the chart of the controller's newest process
        // The details button by the tile's device type.
        {"tile details hls2000", "vyx::TFszczegolyHls"},
        {"tile details qvex700", "vyx::Tfszczegolyqvex700"},
        {"tile details hls-500", "vyx::Tfszczegolyhls500"},
        {"tile details kon-vq-q500", "vyx::Tfszczegolyhls500"},
        {"tile details ziz-500", "vyx::Tfszczegolyhls500"},
        {"tile details hlsmas", "vyx::TFszczegolyHlsmas"},
        {"tile details vrl-500", "vyx::Tfszczegolymiesiarka"},
        {"tile details belora", "vyx::OknoSzczegolowTks"},
        {"Wystawdanediagnostyczne1", kNotBuilt},
        {"Rodzajeidentyfikatorw1", kNotBuilt},
        {"Grupyidentyfikatorw1", kNotBuilt},
        {"Grupyoperatorw1", kNotBuilt},
        {"Grupyprogramw1", kNotBuilt},
        {"Weryfikacjarejestracji1", "vyx::TFormWeryfikacja"},
        {"Listazdarze1", kNotBuilt},
        {"Kopiabezpieczestwa1", kNotBuilt},
        {"Optymalizacjabazy1", kNotBuilt},
        {"Ustawieniaautomatycznegoarchiwum1", kNotBuilt},
        {"Ustawieniaprogramu2", kNotBuilt},
        {"KasowabuforsterownikwTKS1", "erase buffer switched"},
        {"Narzdziakonfiguracyjne1", kNotBuilt},
        {"ftpLista1", kNotBuilt},
        {"Konfiguracja2", kNotBuilt},
        {"Programy1", kNotBuilt},
        {"Nagwek1", kNotBuilt},
        {"Ustawieniapocztyelektronicznej1", "vyx::TFormUstawMail"},
        {"Poziomypowiadamianiaoalarmach1", "vyx::TForm5"},
        {"Bdyrealizacjiprocesu1", "vyx::TForm2"},  // shown with BledyProgram_Visible
        {"Oprogramie1", kNotBuilt},
        // The side pane's buttons of items not built.
        {"AOLButton2", kNotBuilt},
        {"AOLButton4", kNotBuilt},
        {"AOLButton5", kNotBuilt},
        {"AOLButton6", kNotBuilt},
        {"AOLButton7", kNotBuilt},
        {"AOLButton8", kNotBuilt},
        {"AOLButton9", kNotBuilt},
        {"AOLButton10", kNotBuilt},
        {"AOLButton11", kNotBuilt},
        {"AOLButton12", kNotBuilt},
        {"AOLButton13", kNotBuilt},
    };
    return rows;
}

// The process list window's buttons.
const QMap<QString, QString>& processListControls()
{
    static const QMap<QString, QString> rows = {
        {"sb_refresh", "list read again"},
        {"SB_Zamknij", "window closed"},
        {"sb_wykres", "vyx::TFormWykres"},  // the process chart
        {"sb_filtr", "vyx::TFormFiltrProcesow"},
        {"sb_pokaz", "vyx::TFormProbki"},
        {"Ustawwaciwociokna1", "vyx::TFormListaProcesowUstaw"},
    };
    return rows;
}

// Counts the alarm signal's tones instead of sounding them.
class CountingSink : public ui::SoundSink {
public:
    void beep(int, int) override { ++tones; }
    std::atomic<int> tones{0};
};

// The tiles' buttons have no names of their own.
QString tileControlName(const QObject* control)
{
    auto* tile = qobject_cast<vyx::TVYXSimple2*>(control->parent());
    if (!tile)
        return controltest::controlName(control);
    if (control == tile->PrzyciskWykres)
        return QStringLiteral("tile chart");
    if (control == tile->PrzyciskSzczegoly)
        return QStringLiteral("tile details ") + tile->model().typSterownika();
    if (control == tile->IkonaWartosci)
        return QStringLiteral("tile view icon");
    if (control == tile->IkonaWykresu)
        return QStringLiteral("tile chart icon");
    return QString();
}

}  // namespace

// The program as main() puts it together: body, Firebird parts and wiring, run
// against a fresh program folder with the embedded engine.
class ProgramWiringTest : public QObject {
    Q_OBJECT

private slots:
    void wiringMadeWhileRunningAndReleasedAsTheWindowCloses()
    {
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        createDatalogDatabase(dir.filePath(datalogFileName()), QStringLiteral("SYSDBA"), QStringLiteral("pondicrew"));
        ProgramOptions options;
        options.arguments = {QStringLiteral("vyx")};
        options.programFolder = dir.path();
        options.lockFolder = lockFolder.path();
        options.waitTries = 2;
        options.waitIntervalMs = 10;

        FirebirdDatabaseParts database;
        ProgramBody body(options, database);
        ProgramWiring wiring(database);
        wiring.attach(body);

        bool menuMade = false;
        bool transmissionHooksSet = false;
        bool pollingMade = false;
        bool timerRunning = false;
        bool releasedAtClose = false;
        bool databaseOpenAtRelease = false;
        QPointer<vyx::MainMenuCommands> commands;
        const auto wire = body.onRunning;
        QVERIFY(wire);
        body.onRunning = [&](ProgramBody& b) {
            wire(b);
            TMainForm* form = b.mainForm();
            if (!form) {
                b.requestClose();
                return;
            }
            commands = wiring.menu().polecenia;
            menuMade = !commands.isNull();
            transmissionHooksSet = commands && commands->sterowanie().zbudujKafelki
                && commands->sterowanie().usunKafelki && commands->sterowanie().listaAktywnychPusta;
            pollingMade = wiring.polling() != nullptr;
            timerRunning = form->TimerMain.isActive();
            // Seen right after the wiring's own close step, while the window closes.
            form->onClose = [&, previous = form->onClose] {
                previous();
                releasedAtClose = !wiring.polling() && wiring.menu().polecenia.isNull();
                databaseOpenAtRelease = dm1 && dm1->isConnected();
            };
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);

        QVERIFY(menuMade);
        QVERIFY(transmissionHooksSet);
        QVERIFY(pollingMade);
        QVERIFY(timerRunning);
        QVERIFY(releasedAtClose);
        QVERIFY(databaseOpenAtRelease);
        QVERIFY(commands.isNull());  // the menu's commands went with the window
    }

    // Every enabled control of the running program's main window (and of the process list
    // it opens) does what its row says; every control not built is disabled, also for the
    // administrator; the timers without a handler stay off, the alarm-mail timer runs and
    // the sound alarm's timer follows the polling timer.
    void everyEnabledControlIsWired()
    {
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        createDatalogDatabase(dir.filePath(datalogFileName()), QStringLiteral("SYSDBA"), QStringLiteral("pondicrew"));
        {
            QFile ini(dir.filePath(QStringLiteral("vyx3.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[main]\r\nBledyProgram_Visible=TRUE\r\n");
        }
        CountingSink sink;
        ui::setSoundSink(&sink);
        auto restoreSink = qScopeGuard([] { ui::setSoundSink(nullptr); });
        ProgramOptions options;
        options.arguments = {QStringLiteral("vyx")};
        options.programFolder = dir.path();
        options.lockFolder = lockFolder.path();
        options.waitTries = 2;
        options.waitIntervalMs = 10;
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt promptInUse(prompt);

        FirebirdDatabaseParts database;
        ProgramBody body(options, database);
        ProgramWiring wiring(database);
        wiring.attach(body);

        QStringList problems;
        QStringList used;
        QStringList processListUsed;
        const auto wire = body.onRunning;
        body.onRunning = [&](ProgramBody& b) {
            wire(b);
            TMainForm* form = b.mainForm();
            if (!form || !wiring.polling()) {
                problems << QStringLiteral("no wiring");
                b.requestClose();
                return;
            }
            // A controller of each family with a view on the board, and the administrator
            // logged in.
            const QStringList types
                = {"hls2000", "qvex700", "hls-500", "kon-vq-q500", "ziz-500", "hlsmas", "vrl-500", "belora"};
            for (int i = 0; i < types.size(); ++i) {
                db::Query q(
                    dm1->IBTransactionSet,
                    {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, DEVICETYPE, ACTIVE_STATUS)",
                     "values (:ID, :CAPTION, 1, :ID, :TYP, 1)"});
                q.setParam(QStringLiteral("ID"), i + 1);
                q.setParam(QStringLiteral("CAPTION"), QStringLiteral("Komora %1").arg(i + 1));
                q.setParam(QStringLiteral("TYP"), types[i]);
                if (!dm1->WykonajZapis(q))
                    problems << QStringLiteral("controller %1 not stored").arg(types[i]);
            }
            db::Query p(dm1->IBTransactionSet,
                        {"insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, PROGRAM_NR)",
                         "values (1, 1, current_timestamp, 1)"});
            if (!dm1->WykonajZapis(p))
                problems << QStringLiteral("process not stored");
            wiring.polling()->odswiezListe();
            wiring.polling()->usunKafelki();
            wiring.polling()->zbudujKafelki();
            const auto logIn = [&] {
                form->state().rightsLevel = 100;
                form->UstawUprawnienia();
            };
            logIn();

            const auto check = [&](const QString& name, bool enabled, const QString& expected) {
                if (expected.isEmpty())
                    problems << name + QStringLiteral(": not in the table");
                else if (expected == kNotBuilt && enabled)
                    problems << name + QStringLiteral(": enabled but not built");
                return !expected.isEmpty() && expected != kNotBuilt && enabled;
            };
            // The process list's buttons, while the list is open.
            const auto walkProcessList = [&](QWidget* window) {
                QObject* closeButton = nullptr;
                for (QObject* c : controltest::commandControls(window)) {
                    const QString name = controltest::controlName(c);
                    const QString expected = processListControls().value(name);
                    if (!check(name, controltest::isEnabled(c), expected))
                        continue;
                    processListUsed << name;
                    if (name == QLatin1String("SB_Zamknij")) {
                        closeButton = c;
                        continue;
                    }
                    if (expected.startsWith(QLatin1String("vyx::"))) {
                        const QString seen = controltest::modalOpenedBy([c] { controltest::use(c); }, window);
                        if (seen != expected)
                            problems << QStringLiteral("%1: expected \"%2\", seen \"%3\"").arg(name, expected, seen);
                        continue;
                    }
                    QSignalSpy reread(static_cast<vyx::TFormProcesyLista*>(window)->grid()->model(),
                                      &QAbstractItemModel::modelReset);
                    controltest::use(c);
                    if (expected == QLatin1String("list read again") && reread.isEmpty())
                        problems << name + QStringLiteral(": the list was not read again");
                }
                if (closeButton) {
                    controltest::use(closeButton);
                    if (window->isVisible())
                        problems << QStringLiteral("SB_Zamknij: the list stays open");
                }
            };

            const auto timersOff = [&](const char* when) {
                for (QTimer* t : {&form->TimerLog, &form->TimerDeadlock})
                    if (t->isActive())
                        problems << QStringLiteral("a timer without handler runs ") + QLatin1String(when);
                if (!form->TimerAlarmSend1.isActive())
                    problems << QStringLiteral("TimerAlarmSend1 is off ") + QLatin1String(when);
                if (form->TimerAlarm.isActive() != form->TimerMain.isActive())
                    problems << QStringLiteral("TimerAlarm does not follow TimerMain ") + QLatin1String(when);
            };
            if (!form->TimerMain.isActive())
                problems << QStringLiteral("TimerMain: the polling timer is off");
            timersOff("at start");

            // By name, found again each time: a modal window of pattern A rebuilds the tiles.
            QStringList names;
            for (QObject* c : controltest::commandControls(form))
                if (const QString name = tileControlName(c); !names.contains(name))
                    names << name;
            const auto find = [&](const QString& name) -> QObject* {
                for (QObject* c : controltest::commandControls(form))
                    if (tileControlName(c) == name)
                        return c;
                return nullptr;
            };
            QObject* closeItem = nullptr;
            for (const QString& name : std::as_const(names)) {
                QObject* c = find(name);
                if (!c)
                    continue;
                const QString expected = mainWindowControls().value(name);
                if (!check(name, controltest::isEnabled(c), expected))
                    continue;
                used << name;
                if (expected == QLatin1String("window closed")) {
                    closeItem = c;  // last
                    continue;
                }
                QString seen;
                if (expected == QLatin1String("logged out")) {
                    controltest::use(c);
                    seen = form->state().rightsLevel == 0 ? expected : QString();
                } else if (expected == QLatin1String("alarm sound switched")) {
                    const bool before = form->state().settings.main.AlarmDzwiek;
                    controltest::use(c);
                    seen = form->state().settings.main.AlarmDzwiek != before ? expected : QString();
                } else if (expected == QLatin1String("erase buffer switched")) {
                    // The readers' flag and its "vyx3.ini" key follow the check mark.
                    const bool before = vyx::processSettings().EraseBuffer.load();
                    controltest::use(c);
                    vyx::ProcessSettings onFile;
                    vyx::loadProcessSettings(onFile, dir.path());
                    const bool after = vyx::processSettings().EraseBuffer.load();
                    seen = after != before && onFile.EraseBuffer.load() == after ? expected : QString();
                } else if (expected == QLatin1String("side pane expanded")) {
                    controltest::use(c);
                    seen = form->sidePane()->isExpanded() ? expected : QString();
                    form->sidePane()->toggle();
                } else if (expected.startsWith(QLatin1String("tile shows"))) {
                    // From the other view.
                    auto* tile = static_cast<vyx::TVYXSimple2*>(c->parent());
                    const bool values = expected.endsWith(QLatin1String("values"));
                    tile->model().IkonaClick(values ? vyx::KafelekModel::Ikona::Wykresu
                                                    : vyx::KafelekModel::Ikona::Wartosci);
                    controltest::use(c);
                    seen = tile->model().Widok == (values ? 1 : 4) ? expected : QString();
                } else {
                    seen = controltest::modalOpenedBy([c] { controltest::use(c); }, form);
                }
                if (seen != expected)
                    problems << QStringLiteral("%1: expected \"%2\", seen \"%3\"").arg(name, expected, seen);
                logIn();
            }
            // The process list: the filter confirmed with OK opens it.
            if (QObject* c = find(QStringLiteral("Procesy1"))) {
                bool listShown = false;
                QTimer watch;
                watch.setInterval(10);
                QObject::connect(&watch, &QTimer::timeout, [&] {
                    QWidget* w = controltest::modalWindow(form);
                    if (!w)
                        return;
                    if (qobject_cast<vyx::TFormFiltrProcesow*>(w)) {
                        if (auto* ok = w->findChild<QAbstractButton*>(QStringLiteral("BitBtn2")))
                            ok->click();
                    } else if (qobject_cast<vyx::TFormProcesyLista*>(w)) {
                        listShown = true;
                        watch.stop();  // the walk meets its own modal windows
                        walkProcessList(w);
                        if (w->isVisible())
                            static_cast<QDialog*>(w)->reject();
                    } else {
                        w->close();
                    }
                });
                watch.start();
                controltest::use(c);
                watch.stop();
                if (!listShown)
                    problems << QStringLiteral("Procesy1: no list after the filter's OK");
                logIn();
            }
            // The calendar browser: today's card opens its process's chart through the list,
            // which then runs its filter before it is shown again.
            if (QObject* c = find(QStringLiteral("sb_procesy"))) {
                QString chart;
                bool dayShown = false;
                QTimer watch;
                watch.setInterval(10);
                QObject::connect(&watch, &QTimer::timeout, [&] {
                    QWidget* w = controltest::modalWindow(form);
                    // The chart window is the list's own, without a parent.
                    if (QWidget* m = QApplication::activeModalWidget();
                        m && m != w && qobject_cast<vyx::TFormWykres*>(m))
                        w = m;
                    if (auto* b = qobject_cast<vyx::TfprocesBrowser*>(w)) {
                        if (!chart.isEmpty()) {
                            b->reject();
                        } else if (!dayShown && b->TreeView1()->topLevelItemCount() > 0 && !b->zajety()) {
                            dayShown = true;
                            const QDate today = QDate::currentDate();
                            b->WybranoDzien(nullptr, today.year(), today.month(), today.day());
                            if (b->biezacaStrona() && !b->biezacaStrona()->ramki.isEmpty()) {
                                QWidget* card = b->biezacaStrona()->ramki.first()->wykres();
                                QTimer::singleShot(0, b, [card] { QTest::mouseClick(card, Qt::LeftButton); });
                            } else {
                                b->reject();
                            }
                        }
                    } else if (w) {
                        chart = QString::fromLatin1(w->metaObject()->className());
                        w->close();
                    }
                });
                watch.start();
                controltest::use(c);
                watch.stop();
                if (chart != QLatin1String("vyx::TFormWykres"))
                    problems << QStringLiteral("sb_procesy: a card opened \"%1\"").arg(chart);
                logIn();
            }
            // The detail view's F11 opens the operator actions, the database release held
            // off meanwhile and restored afterwards.
            if (QObject* c = find(QStringLiteral("tile details hls2000"))) {
                form->state().moznaZamknacBaze = true;
                QString actions;
                bool releaseDuring = true;
                bool viewSeen = false;
                QTimer::singleShot(100, form, [&] {
                    auto* view = qobject_cast<vyx::TFszczegolyHls*>(controltest::modalWindow(form));
                    if (!view)
                        return;
                    viewSeen = true;
                    QTimer::singleShot(100, form, [&] {
                        for (QWidget* w : QApplication::topLevelWidgets())
                            if (auto* d = qobject_cast<vyx::TFDzialaniaOperatora*>(w); d && d->isVisible()) {
                                actions = QString::fromLatin1(d->metaObject()->className());
                                releaseDuring = form->state().moznaZamknacBaze;
                                d->reject();
                            }
                    });
                    QTest::keyClick(view, Qt::Key_F11);
                    view->reject();
                });
                controltest::use(c);
                if (!viewSeen)
                    problems << QStringLiteral("tile details: no view");
                if (actions != QLatin1String("vyx::TFDzialaniaOperatora"))
                    problems << QStringLiteral("F11: expected the operator actions, seen \"%1\"").arg(actions);
                if (releaseDuring)
                    problems << QStringLiteral("F11: the database release not held off");
                if (!form->state().moznaZamknacBaze)
                    problems << QStringLiteral("F11: the database release not restored");
                if (wiring.polling()->cykl().sterownikPriorytetowy() != 0)
                    problems << QStringLiteral("tile details: the priority controller stays set");
            }
            // The controller list's edit opens the settings window with its device test wired
            // and the pages of the controller's type.
            if (QObject* c = find(QStringLiteral("Listasterownikw1"))) {
                bool editing = false;
                bool settingsShown = false;
                QTimer watch;
                watch.setInterval(10);
                QObject::connect(&watch, &QTimer::timeout, [&] {
                    // The settings window opens over the list; a timer's slot is not entered
                    // again while it runs, so the edit starts from a slot of its own.
                    vyx::OknoUstawienSterownika* settings = nullptr;
                    for (QWidget* t : QApplication::topLevelWidgets())
                        if (auto* s = qobject_cast<vyx::OknoUstawienSterownika*>(t); s && s->isVisible())
                            settings = s;
                    QWidget* w = controltest::modalWindow(form);
                    if (settings) {
                        settingsShown = true;
                        if (!settings->przyciskTestRs()->isEnabled())
                            problems << QStringLiteral("settings window: the device test is not wired");
                        if (!settings->stronaWidoczna(vyx::Strona::Se) || settings->stronaWidoczna(vyx::Strona::R7))
                            problems << QStringLiteral("settings window: not the pages of an hls2000");
                        // The clock, buffer and SETUP pages work: their device buttons on the
                        // program's bus, the clock timer running, the SETUP grid of the type.
                        QList<QPushButton*> device = settings->stronaSetup()->przyciski();
                        device << settings->przyciskKasowania() << settings->przyciskZerowania();
                        for (QPushButton* b : device)
                            if (!b->isEnabled() || !ui::isBuilt(b))
                                problems << QStringLiteral("settings window: \"%1\" not wired").arg(b->text());
                        if (!settings->stronaZegara()->timer().isActive())
                            problems << QStringLiteral("settings window: the clock timer does not run");
                        settings->strony()->setCurrentWidget(settings->strona(vyx::Strona::Se));
                        if (settings->stronaSetup()->siatka()->rowCount() != 97)
                            problems << QStringLiteral("settings window: the SETUP grid is not that of an hls2000");
                        settings->strony()->setCurrentWidget(settings->strona(vyx::Strona::DT));
                        settings->stronaZegara()->tik();
                        if (settings->stronaZegara()->zegarSterownika()->text() != QLatin1String("******"))
                            problems << QStringLiteral("settings window: no clock read on the program's bus");
                        settings->reject();
                    } else if (auto* list = qobject_cast<vyx::OknoListySterownikow*>(w)) {
                        if (settingsShown) {
                            list->reject();
                        } else if (!editing) {
                            editing = true;
                            QTimer::singleShot(0, list, [list] { list->EdytujBiezacy(); });
                        }
                    } else if (w) {
                        w->close();
                    }
                });
                watch.start();
                controltest::use(c);
                watch.stop();
                if (!settingsShown)
                    problems << QStringLiteral("Listasterownikw1: no settings window from the list's edit");
                logIn();
            }
            // Every family whose view is built: its tile's details button is enabled and opens
            // that view (its object name is the view's class).
            {
                const std::pair<const char*, const char*> rodziny[]
                    = {{"tks050n", "TFSzczegoly50"},    {"tks051n", "TForm8"},          {"tks106n", "TfSzczegoly106"},
                       {"tks150", "Tfszczegtks100"},    {"tks2100", "Tfszczegoly2100"}, {"belora", "TFszczegolyBelora"},
                       {"tkr023", "Tfszczegolytkr023"}, {"tks026", "TForm0026"},        {"vq-026", "TForm0026"},
                       {"kev120", "TFormKev120"},       {"rav120", "TFormKev120"},      {"fyn120", "TFormKev120"},
                       {"prek-50", "Tfszczegolyprek50"}};
                int id = 100;
                for (const auto& [typ, klasa] : rodziny) {
                    db::Query w(dm1->IBTransactionSet,
                                {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, "
                                 "ADDRESS485, DEVICETYPE, ACTIVE_STATUS) values (:ID, :C, 1, "
                                 ":A, :T, 1)"});
                    w.setParam("ID", id);
                    w.setParam("C", QString::fromLatin1(typ));
                    w.setParam("A", id - 98);
                    w.setParam("T", QString::fromLatin1(typ));
                    if (!dm1->WykonajZapis(w))
                        problems << QStringLiteral("%1: controller not stored").arg(QLatin1String(typ));
                    ++id;
                }
                wiring.polling()->odswiezListe();
                wiring.polling()->usunKafelki();
                wiring.polling()->zbudujKafelki();
                id = 100;
                for (const auto& [typ, klasa] : rodziny) {
                    auto* kafelek
                        = dynamic_cast<vyx::KafelekWidzetu*>(wiring.polling()->kafelki().kafelekSterownika(id++));
                    if (!kafelek) {
                        problems << QStringLiteral("%1: no tile").arg(QLatin1String(typ));
                        continue;
                    }
                    QToolButton* przycisk = kafelek->widzet()->PrzyciskSzczegoly;
                    if (!przycisk->isEnabled()) {
                        problems << QStringLiteral("%1: details button disabled").arg(QLatin1String(typ));
                        continue;
                    }
                    QString widok;
                    controltest::modalOpenedBy([&] { przycisk->click(); }, form,
                                               [&](QWidget* okno) { widok = okno->objectName(); });
                    if (widok != QLatin1String(klasa))
                        problems << QStringLiteral("%1 details: expected %2, seen \"%3\"")
                                        .arg(QLatin1String(typ), QLatin1String(klasa), widok);
                    if (wiring.polling()->cykl().sterownikPriorytetowy() != 0)
                        problems
                            << QStringLiteral("%1 details: the priority controller stays set").arg(QLatin1String(typ));
                }
                db::Query usun(dm1->IBTransactionSet, {"delete from LOGGERS where ID_LOGGER >= 100"});
                if (!dm1->WykonajZapis(usun))
                    problems << QStringLiteral("controllers not removed");
                wiring.polling()->odswiezListe();
                wiring.polling()->usunKafelki();
                wiring.polling()->zbudujKafelki();
            }
            // The Qvex 700 view's F11: the range picker, then the event history, the
            // database release held off while they are open.
            if (QObject* c = find(QStringLiteral("tile details qvex700"))) {
                form->state().moznaZamknacBaze = true;
                QStringList seen;
                QList<bool> releaseDuring;
                QTimer watch;
                watch.setInterval(20);
                QObject::connect(&watch, &QTimer::timeout, [&] {
                    for (QWidget* w : QApplication::topLevelWidgets()) {
                        if (!w->isVisible())
                            continue;
                        if (auto* picker = qobject_cast<vyx::TFWybor*>(w)) {
                            seen << QStringLiteral("picker");
                            releaseDuring << form->state().moznaZamknacBaze;
                            picker->Button3->click();
                        } else if (auto* history = qobject_cast<vyx::TfHistoriaqvex700*>(w)) {
                            seen << QStringLiteral("history");
                            releaseDuring << form->state().moznaZamknacBaze;
                            history->Button1->click();
                        }
                    }
                });
                QTimer::singleShot(100, form, [&] {
                    auto* view = qobject_cast<vyx::Tfszczegolyqvex700*>(controltest::modalWindow(form));
                    if (!view)
                        return;
                    seen << QStringLiteral("view");
                    watch.start();
                    QTest::keyClick(view, Qt::Key_F11);
                    watch.stop();
                    view->reject();
                });
                controltest::use(c);
                if (seen != QStringList({"view", "picker", "history"}))
                    problems << QStringLiteral("qvex700 F11: seen \"%1\"").arg(seen.join(QLatin1Char(',')));
                if (releaseDuring.contains(true))
                    problems << QStringLiteral("qvex700 F11: the database release not held off");
                if (!form->state().moznaZamknacBaze)
                    problems << QStringLiteral("qvex700 F11: the database release not restored");
            }
            // The HLS 500 view's F11: the operator actions, the database release untouched.
            if (QObject* c = find(QStringLiteral("tile details hls-500"))) {
                form->state().moznaZamknacBaze = true;
                QString actions;
                bool releaseDuring = false;
                QTimer::singleShot(100, form, [&] {
                    auto* view = qobject_cast<vyx::Tfszczegolyhls500*>(controltest::modalWindow(form));
                    if (!view)
                        return;
                    QTimer::singleShot(100, form, [&] {
                        for (QWidget* w : QApplication::topLevelWidgets())
                            if (auto* d = qobject_cast<vyx::TFDzialaniaOperatora*>(w); d && d->isVisible()) {
                                actions = QString::fromLatin1(d->metaObject()->className());
                                releaseDuring = form->state().moznaZamknacBaze;
                                d->reject();
                            }
                    });
                    QTest::keyClick(view, Qt::Key_F11);
                    view->reject();
                });
                controltest::use(c);
                if (actions != QLatin1String("vyx::TFDzialaniaOperatora"))
                    problems << QStringLiteral("hls-500 F11: expected the operator actions, seen \"%1\"").arg(actions);
                if (!releaseDuring)
                    problems << QStringLiteral("hls-500 F11: the database release was held off");
            }
            timersOff("after the commands");
            if (!closeItem)
                problems << QStringLiteral("no close item");
            else
                controltest::use(closeItem);  // ends the run
            if (form->isVisible())
                problems << QStringLiteral("Zamknijprogram1: the window stays open");
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);

        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // Every working control of the tables was met in the running program.
        for (auto [table, seen] :
             {std::pair{&mainWindowControls(), &used}, std::pair{&processListControls(), &processListUsed}})
            for (auto it = table->begin(); it != table->end(); ++it)
                if (it.value() != kNotBuilt)
                    QVERIFY2(seen->contains(it.key()), qPrintable(it.key() + QStringLiteral(" was not used")));
    }

    // A tile's chart button opens the chart of its controller's newest process, through
    // the process list, which then runs its filter before it is shown again.
    void tileChartButtonOpensNewestProcess()
    {
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        createDatalogDatabase(dir.filePath(datalogFileName()), QStringLiteral("SYSDBA"), QStringLiteral("pondicrew"));
        ProgramOptions options;
        options.arguments = {QStringLiteral("vyx")};
        options.programFolder = dir.path();
        options.lockFolder = lockFolder.path();
        options.waitTries = 2;
        options.waitIntervalMs = 10;
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt promptInUse(prompt);

        FirebirdDatabaseParts database;
        ProgramBody body(options, database);
        ProgramWiring wiring(database);
        wiring.attach(body);

        QVariant shownProcess;
        QString shownWindow;
        bool listStale = false;
        const auto wire = body.onRunning;
        body.onRunning = [&](ProgramBody& b) {
            wire(b);
            TMainForm* form = b.mainForm();
            if (!form || !wiring.polling()) {
                b.requestClose();
                return;
            }
            for (const char* sql :
                 {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, DEVICETYPE, ACTIVE_STATUS) "
                  "values (1, 'Komora 1', 1, 1, 'hls2000', 1)",
                  "insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, DEVICETYPE, ACTIVE_STATUS) "
                  "values (2, 'Komora 2', 1, 2, 'hls2000', 0)",
                  "insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, PROGRAM_NR) "
                  "values (7, 1, '2026-03-01 08:00:00', 1)",
                  "insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, PROGRAM_NR) "
                  "values (9, 1, '2026-03-02 08:00:00', 1)",
                  "insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, PROGRAM_NR) "
                  "values (8, 1, '2026-03-01 12:00:00', 1)",
                  "insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, PROGRAM_NR) "
                  "values (11, 2, '2026-03-03 08:00:00', 1)"}) {
                db::Query q(dm1->IBTransactionSet, {QString::fromLatin1(sql)});
                dm1->WykonajZapis(q);
            }
            wiring.polling()->odswiezListe();
            wiring.polling()->usunKafelki();
            wiring.polling()->zbudujKafelki();
            QObject* button = nullptr;
            for (QObject* c : controltest::commandControls(form))
                if (tileControlName(c) == QLatin1String("tile chart"))
                    button = c;
            if (button) {
                QTimer watch;
                watch.setInterval(10);
                QObject::connect(&watch, &QTimer::timeout, [&] {
                    QWidget* w = controltest::modalWindow(form);
                    if (!w)
                        return;
                    shownWindow = QString::fromLatin1(w->metaObject()->className());
                    const db::Query& q = wiring.menu().procesy->IBQueryMain;
                    if (q.isOpen() && !q.eof())
                        shownProcess = q.field(QStringLiteral("ID_PROCES"));
                    static_cast<QDialog*>(w)->reject();
                });
                watch.start();
                controltest::use(button);
                watch.stop();
                listStale = wiring.menu().procesy->ListaNieaktualna;
            }
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);
        QCOMPARE(shownWindow, QStringLiteral("vyx::TFormWykres"));
        QCOMPARE(shownProcess.toInt(), 9);
        QVERIFY(listStale);
    }
    // The alarm settings of the menu in the running program: the mail settings' OK stores
    // the record, writes the switch and event 35 and the program's flag follows; the
    // process deviation alarm's OK stores its five settings.
    void alarmSettingsStoredFromTheMenu()
    {
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        createDatalogDatabase(dir.filePath(datalogFileName()), QStringLiteral("SYSDBA"), QStringLiteral("pondicrew"));
        {
            QFile ini(dir.filePath(QStringLiteral("vyx3.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[main]\r\nBledyProgram_Visible=TRUE\r\n");
        }
        ProgramOptions options;
        options.arguments = {QStringLiteral("vyx")};
        options.programFolder = dir.path();
        options.lockFolder = lockFolder.path();
        options.waitTries = 2;
        options.waitIntervalMs = 10;
        FirebirdDatabaseParts database;
        ProgramBody body(options, database);
        ProgramWiring wiring(database);
        wiring.attach(body);
        const auto wire = body.onRunning;
        QStringList problems;
        body.onRunning = [&](ProgramBody& b) {
            wire(b);
            TMainForm* form = b.mainForm();
            if (!form) {
                b.requestClose();
                return;
            }
            form->state().rightsLevel = 100;
            form->state().operatorId = 7;
            form->UstawUprawnienia();
            const bool flagBefore = form->state().settings.main.TimerAlarmSend_Enabled;
            QTimer::singleShot(100, form, [&] {
                auto* w = qobject_cast<vyx::TFormUstawMail*>(controltest::modalWindow(form));
                if (!w) {
                    problems << QStringLiteral("no mail settings window");
                    return;
                }
                w->przelacznik()->setChecked(true);
                w->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("smtp.example"));
                w->ssl()->setChecked(true);
                w->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
            });
            form->menuAction(QStringLiteral("Ustawieniapocztyelektronicznej1"))->trigger();
            vyx::TMailUstaw u;
            vyx::CzytajUstawieniaPoczty(*dm1, u);
            if (u.serwer != QLatin1String("smtp.example") || u.port != 465 || !u.ssl)
                problems << QStringLiteral("mail settings not stored: %1 %2").arg(u.serwer).arg(u.port);
            if (flagBefore || !form->state().settings.main.TimerAlarmSend_Enabled)
                problems << QStringLiteral("the alarm-mail flag did not follow the switch");
            db::Query ev(dm1->IBTransactionGet, {"select ID_OPERATOR from MYEVENTS where EVENT1 = 35"});
            ev.open();
            if (ev.isEmpty() || ev.field(0).toInt() != 7)
                problems << QStringLiteral("no event 35 of the operator");

            QTimer::singleShot(100, form, [&] {
                auto* w = qobject_cast<vyx::TForm2*>(controltest::modalWindow(form));
                if (!w) {
                    problems << QStringLiteral("no process alarm window");
                    return;
                }
                w->aktywny()->setChecked(true);
                w->roznicaTemp()->setText(QStringLiteral("abc"));
                w->roznicaWilg()->setText(QStringLiteral("3"));
                w->czasTemp()->setTime(QTime(0, 20));
                w->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
            });
            form->menuAction(QStringLiteral("Bdyrealizacjiprocesu1"))->trigger();
            const vyx::UstawieniaAlarmuProcesu a = vyx::CzytajAlarmProcesu(*dm1);
            if (!a.aktywny || a.roznicaTemp != 10 || a.roznicaWilg != 3 || qRound(a.czasTemp * 1440) != 20)
                problems << QStringLiteral("process alarm not stored");
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        ini::IniFile ini(dir.filePath(QStringLiteral("vyx3.ini")));
        QCOMPARE(ini.ReadString(QStringLiteral("main"), QStringLiteral("TimerAlarmSend_Enabled")),
                 QStringLiteral("True"));
    }

    // End to end: a simulated controller answers, then stops answering: alarm 200; its
    // level 1 (0 minutes) gets one mail: the running program writes the task file, the mail
    // sender it started sends it to a local SMTP server that requires AUTH, and ends with
    // the program. The sound alarm rings once the controller is silent.
    void alarmMailFromAControllerThatStopsAnswering()
    {
        SmtpPeer peer(QStringLiteral("alarmy"), QStringLiteral("Hasło-1"), false);
        QVERIFY2(peer.started(), qPrintable(peer.log()));
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        createDatalogDatabase(dir.filePath(datalogFileName()), QStringLiteral("SYSDBA"), QStringLiteral("pondicrew"));
        {
            QFile ini(dir.filePath(QStringLiteral("vyx3.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[main]\r\nTimerAlarmSend_Enabled=True\r\nAlarmDzwiek.Checked=1\r\n");
        }
        // At close the program leaves its bus master to a measuring thread still in an
        // exchange (it does not wait long for it), so the simulated bus must outlive this
        // test: it is never freed.
        sim::SimBus& simBus = *new sim::SimBus;
        simBus.addDevice(1, sim::createPersonality(QStringLiteral("hls2000")));
        QVERIFY(!installSenderCopy(dir.path()).isEmpty());
        CountingSink sink;
        ui::setSoundSink(&sink);
        auto restoreSink = qScopeGuard([] { ui::setSoundSink(nullptr); });

        ProgramOptions options;
        options.arguments = {QStringLiteral("vyx")};
        options.programFolder = dir.path();
        options.lockFolder = lockFolder.path();
        options.waitTries = 2;
        options.waitIntervalMs = 10;
        options.busPort = [&simBus] { return std::make_unique<sim::MemoryPort>(simBus); };
        FirebirdDatabaseParts database;
        ProgramBody body(options, database);
        ProgramWiring wiring(database);
        wiring.attach(body);
        const auto wire = body.onRunning;
        QStringList problems;
        QString statusSeen;
        body.onRunning = [&](ProgramBody& b) {
            wire(b);
            TMainForm* form = b.mainForm();
            if (!form || !wiring.polling()) {
                problems << QStringLiteral("no wiring");
                b.requestClose();
                return;
            }
            if (!b.state().mailSenderStarted)
                problems << QStringLiteral("the mail sender was not started");
            db::Query q(dm1->IBTransactionSet,
                        {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, DEVICETYPE, ACTIVE_STATUS)",
                         "values (1, 'Komora 1', 1, 1, 'hls2000', 1)"});
            if (!dm1->WykonajZapis(q))
                problems << QStringLiteral("controller not stored");
            vyx::Tdm1Zdarzenia events(*dm1);
            events.DodajPoziom({0, QStringLiteral("Dyżur"), 0, QStringLiteral("level1@example.test")});
            events.DodajPoziomSterownika(1, 1);
            vyx::ZapiszUstawieniaPoczty(
                *dm1,
                vyx::TMailUstaw{"127.0.0.1", peer.port(), "vyx@example.test", "Hasło-1", "alarmy", 0, 0, 0, false});
            wiring.polling()->odswiezListe();
            wiring.polling()->usunKafelki();
            wiring.polling()->zbudujKafelki();
            form->TimerMain.start();
            form->TimerAlarm.start();
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (statusSeen.isEmpty() && !form->statusPanel()->text().isEmpty()
                    && form->statusPanel()->text().startsWith(QStringLiteral("ПРОВЕРКА")))
                    statusSeen = form->statusPanel()->text();
            });
            watch.start(1);
            // Answering first: visits without an alarm and without a beep.
            QElapsedTimer t;
            t.start();
            while (wiring.polling()->cykl().liczbaWizyt() < 3 && t.elapsed() < 30000)
                QTest::qWait(100);
            QTest::qWait(3500);
            db::Query open(dm1->IBTransactionGet, {"select count(*) from ALARM_EVENTS"});
            open.open();
            if (wiring.polling()->cykl().liczbaWizyt() < 3 || open.field(0).toInt() != 0 || sink.tones.load() != 0
                || !peer.mails().isEmpty())
                problems << QStringLiteral("the answering controller raised an alarm");
            // Then silent.
            simBus.addFault(1, sim::FaultRule{});
            t.restart();
            while (peer.mails().isEmpty() && t.elapsed() < 60000)
                QTest::qWait(100);
            QTest::qWait(3000);  // more passes: still one mail
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);
        // The mail sender ends with the program (its own lock goes with it).
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(dir.filePath(QStringLiteral("EMAIL_SENDER/ms.lock"))), 15000);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        const QList<QJsonObject> mails = peer.mails();
        QCOMPARE(mails.size(), 1);
        QCOMPARE(mails[0].value("to").toArray(), QJsonArray{"level1@example.test"});
        const QString subject = mails[0].value("subject").toString();
        QVERIFY2(subject.startsWith(QStringLiteral("Vyx - ALARM 200: ")) && subject.contains(", Komora 1, "),
                 qPrintable(subject));
        const QStringList body3 = mails[0].value("body").toString().trimmed().split(QStringLiteral("\r\n"));
        QCOMPARE(body3.size(), 3);
        QCOMPARE(body3.at(0), QStringLiteral("Vyx - ALARM: Komora 1"));
        QVERIFY(QDir(dir.filePath(QStringLiteral("EMAIL_SENDER"))).entryList({"*.emt"}, QDir::Files).isEmpty());
        QVERIFY(sink.tones.load() > 0);
        QCOMPARE(statusSeen, QStringLiteral("ПРОВЕРКА СООБЩЕНИЯ ДЛЯ ОТПРАВЛЕНИЯ .... "));
    }
};

QTEST_MAIN(ProgramWiringTest)
#include "tst_programwiring.moc"
