/*
 * Runs the program's body, Firebird parts and wiring in a temporary program folder and works the
 * live windows with timers, key presses, simulated controllers, scripted prompts and shell-script
 * tools. A test attaches the wiring, keeps the onRunning hook it installed, and puts its own in
 * its place, which calls the wired one first and then acts while body.run() is under way. A modal
 * window holds up the code that opened it, so whatever handles it is queued or put on a timer
 * before the opening click. Findings go into locals and a list of problems, judged after run() has
 * returned. Static tables give the expected effect of the controls and the hooks that must be set;
 * the traffic state is shared by the whole process and is reset before each test.
 */
#include <functional>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimeEdit>
#include <QTimer>
#include <QTranslator>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <qcustomplot.h>

#include "common/ui/PagesInRows.h"
#include "../core/db/DbTestSupport.h"
#include "NightChores.h"
#include "StartingDatabases.h"
#include "common/bus/SerialLine.h"
#include "common/ini/IniFile.h"
#include "common/platform/ProgramFolder.h"
#include "common/prompt/ScriptedPrompt.h"
#include "common/ui/AlarmBeeper.h"
#include "common/ui/TForm_ProcesInfo2.h"
#include "common/ui/UnbuiltControls.h"
#include "sim/FaultPlan.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/PtyEndpoint.h"
#include "sim/SimBus.h"
#include "sim/TerminalPersonality.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/ui/ControlWalk.h"
#include "tests/common/ui/Screenshot.h"
#include "tests/common/ui/WindowFitWatch.h"
#include "tests/vyx/standins/SmtpPeer.h"
#include "vyx/acquisition/CycleAssembly.h"
#include "vyx/acquisition/PollingCycle.h"
#include "vyx/app/FirebirdDatabaseParts.h"
#include "vyx/app/MainProgramOptions.h"
#include "vyx/app/ProgramBody.h"
#include "vyx/app/ProgramTranslations.h"
#include "vyx/app/ProgramWiring.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/config/controllers/pages/AlarmLevelsPage.h"
#include "vyx/config/controllers/pages/ClockPage.h"
#include "vyx/config/controllers/list/ControllerListWindow.h"
#include "vyx/config/controllers/pages/ControllerSettingsWindow.h"
#include "vyx/config/controllers/pages/IdentifiersPage.h"
#include "vyx/config/controllers/pages/NamesPage.h"
#include "vyx/config/controllers/pages/OperatorsPage.h"
#include "vyx/config/controllers/programs/TFormProgramQvex700.h"
#include "vyx/config/controllers/pages/SetupPage.h"
#include "vyx/config/controllers/programs/TFProgramMycia.h"
#include "vyx/config/dictionaries/DictionaryGrid.h"
#include "vyx/config/dictionaries/Tfeditprog.h"
#include "vyx/config/kev/TFormKev.h"
#include "vyx/config/kev/TFormOperatorEdit.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/ProcessSettingsFiles.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Tdm2.h"
#include "vyx/core/events/ProcessAlarmSettingsDb.h"
#include "vyx/core/events/Tdm1Zdarzenia.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/core/mail/MailSettingsDb.h"
#include "vyx/core/mail/MailTaskWriter.h"
#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/core/store/PrintoutTexts.h"
#include "vyx/history/TfMiesiac.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/history/TfMiesiac.h"
#include "vyx/history/TFormFiltrProcesow.h"
#include "vyx/history/TFormProcesyLista.h"
#include "vyx/history/TFormWykres.h"
#include "vyx/history/TfprocesBrowser.h"
#include "vyx/ui/SidePane.h"
#include "vyx/ui/TFKonfiguracja.h"
#include "vyx/ui/TMainForm.h"
#include "vyx/ui/TfOczekiwanieopty.h"
#include "vyx/ui/TileBoardPanel.h"
#include "vyx/ui/alarms/TFormUstawMail.h"
#include "vyx/ui/alarms/TForm2.h"
#include "vyx/ui/details/DetailWindow.h"
#include "vyx/ui/details/TFDzialaniaOperatora.h"
#include "vyx/ui/details/TfHistoriaqvex700.h"
#include "vyx/ui/diagnostics/TFdanediag.h"
#include "vyx/ui/grids/TFWybor.h"
#include "vyx/ui/header/TForm1.h"
#include "vyx/ui/service/TfProgramySerwisowe.h"
#include "vyx/ui/tiles/TVYXSimple2.h"
#include "vyx/ui/tiles/TileWidgetFactory.h"
#include "vyx/ui/users/TFormUser.h"
#include "vyx/ui/users/TFormUserList.h"

using namespace vyxapp;

namespace {

// What a control of the running program does: the class of the modal window it opens, or
// another observed effect; "not built" controls must be disabled.
const QString kNotBuilt = QStringLiteral("not built");

// The main window's controls. Extend a row when its command gets built.
const QMap<QString, QString>& mainWindowControls()
{
    // The key is the name tileControlName() gives, the value is compared as text with what the
    // walk saw. Values the walk does not know as a phrase of its own are taken as the class of the
    // modal window opened, for a detail window followed by a space and its object name. A control
    // without a row gives an empty value, which the walk reports as not in the table. Rows other
    // than kNotBuilt must also be met in the running window, so a row left behind after its
    // control is removed fails the test too.
    static const QMap<QString, QString> rows = {
        {"Logowanie1", "logged out"},
        {"Procesy1", "vyx::TFormFiltrProcesow"},  // the filter first; the list after its OK
        {"sb_procesy", "vyx::TfprocesBrowser"},   // the calendar process browser
        {"Listauytkownikw1", "vyx::TFormUserList"},
        {"AOLButton3", "vyx::TFormUserList"},
        {"Listasterownikw1", "vyx::ControllerListWindow"},
        {"AOLButton1", "vyx::ControllerListWindow"},
        {"AlarmDzwiek", "alarm sound switched"},
        {"Image2", "side pane expanded"},
        {"tile view icon", "tile shows values"},
        {"tile chart icon", "tile shows chart"},
        {"Zamknijprogram1", "window closed"},
        {"SpeedButton2", "vyx::TFormTransmisja"},  // manual read-out
        {"tile chart", "vyx::TFormWykres"},        // the chart of the controller's newest process
        // The details button by the tile's device type.
        {"tile details hls2000", "vyx::DetailWindow TFszczegolyHls"},
        {"tile details qvex700", "vyx::DetailWindow Tfszczegolyqvex700"},
        {"tile details hls-500", "vyx::DetailWindow Tfszczegolyhls500"},
        {"tile details kon-vq-q500", "vyx::DetailWindow Tfszczegolyhls500"},
        {"tile details ziz-500", "vyx::DetailWindow Tfszczegolyhls500"},
        {"tile details hlsmas", "vyx::DetailWindow TFszczegolyHlsmas"},
        {"tile details vrl-500", "vyx::DetailWindow Tfszczegolymiesiarka"},
        {"tile details belora", "vyx::DetailWindow TFszczegolyBelora"},
        {"Wystawdanediagnostyczne1", "vyx::TFdanediag"},
        {"Rodzajeidentyfikatorw1", "vyx::TFRodzajeIdent"},
        {"Grupyidentyfikatorw1", "vyx::TFGrupyIdent"},
        {"Grupyoperatorw1", "vyx::TFGrupyOperatorow"},
        {"Grupyprogramw1", "vyx::TFGrupyProgramow"},
        {"Weryfikacjarejestracji1", "vyx::TFormWeryfikacja"},
        {"Listazdarze1", "vyx::TFormZdarzenia"},
        {"AOLButton4", "vyx::TFormZdarzenia"},
        {"Kopiabezpieczestwa1", "vyx::TFormUstawKopia"},
        // Without the database tool in the folder the program stays up (the item itself is
        // driven with a stand-in tool below).
        {"Optymalizacjabazy1", "optimisation tried, window stays"},
        {"Ustawieniaautomatycznegoarchiwum1", "archive tool started with /K"},
        {"Ustawieniaprogramu2", "vyx::TFKonfiguracja"},  // cancelled: the program stays
        {"KasowabuforsterownikwTKS1", "erase buffer switched"},
        {"Narzdziakonfiguracyjne1", "vyx::TfProgramySerwisowe"},
        {"ftpLista1", kNotBuilt},
        {"Konfiguracja2", "vyx::TFormKev"},
        {"Programy1", "vyx::TFormProgram"},  // hidden; shown for the moment below
        {"Nagwek1", "vyx::TForm1"},
        {"Ustawieniapocztyelektronicznej1", "vyx::TFormUstawMail"},
        {"Poziomypowiadamianiaoalarmach1", "vyx::TForm5"},
        {"Bdyrealizacjiprocesu1", "vyx::TForm2"},  // shown with BledyProgram_Visible
        {"Oprogramie1", kNotBuilt},
        // The side pane's buttons.
        {"AOLButton2", "vyx::TFormKev"},
        {"AOLButton5", "vyx::TFormUstawKopia"},
        {"AOLButton6", "optimisation tried, window stays"},
        {"AOLButton7", "archive tool started with /K"},
        {"AOLButton8", "vyx::TFKonfiguracja"},
        {"AOLButton9", "vyx::TFRodzajeIdent"},
        {"AOLButton10", "vyx::TFGrupyIdent"},
        {"AOLButton11", "vyx::TFGrupyProgramow"},
        {"AOLButton12", "vyx::TFGrupyOperatorow"},
        {"AOLButton13", "vyx::TForm1"},
    };
    return rows;
}

// The process list window's buttons.
const QMap<QString, QString>& processListControls()
{
    // Read by walkProcessList() in the same way: a class name means the modal window opened, the
    // phrases select a check of their own. For "current row moved" and "print toggle" the walk
    // just uses the control; the moves of the navigator are followed row by row in
    // listKeysInTheRunningProgram(). SB_Zamknij is picked out by its name and not by its value,
    // because it has to be used last.
    static const QMap<QString, QString> rows = {
        {"sb_refresh", "list read again"},
        {"nbFirst", "current row moved"},  // the navigator (checked with the list's keys)
        {"nbPrior", "current row moved"},
        {"nbNext", "current row moved"},
        {"nbLast", "current row moved"},
        {"SB_Zamknij", "window closed"},
        {"sb_wykres", "vyx::TFormWykres"},  // the process chart
        {"sb_filtr", "vyx::TFormFiltrProcesow"},
        {"sb_pokaz", "vyx::TFormProbki"},
        {"sb_drukuj", "vyx::Tfwybortrybuwydruku"},  // the print mode, then the table printout
        {"RxSpeedButton1", "QPrintPreviewDialog"},  // the list printout
        {"PrzyciskDruku1", "print toggle"},         // identifier 1 left out of the printouts
        {"PrzyciskDruku2", "print toggle"},
        {"PrzyciskDruku3", "print toggle"},
        {"PrzyciskDruku4", "print toggle"},
        {"PrzyciskDruku5", "print toggle"},
        {"PrzyciskDruku6", "print toggle"},
        {"PrzyciskDruku7", "print toggle"},
        {"PrzyciskDruku8", "print toggle"},
        {"Ustawwaciwociokna1", "vyx::TFormListaProcesowUstaw"},
        {"Wykres1", "vyx::TFormWykres"},
        {"Prbki1", "vyx::TFormProbki"},
        {"Drukuj1", "vyx::Tfwybortrybuwydruku"},
        {"Uwagi1", "vyx::TFormUwagi"},
        {"sb_uwaga", "vyx::TFormUwagi"},
        {"editIdentyfication", "vyx::TFormEditId"},
        {"Weryfikacjakompletnociprocesu1", "list read again"},
        {"Weryfikacjakompletnociwszystkichproceswnalicie1", "list read again"},
        {"Weryfikacjakocaprocesu1", "message OK"},  // nothing to read: the process has no number
        {"Button1", "message OK"},                  // the forced F0/P0
        {"Bit_Usun", "asks before deleting"},       // answered No
        {"RxSpeedButton2", "file written"},         // the text export
        {"RxSpeedButton3", "file written"},         // the detailed report
    };
    return rows;
}

// Counts the alarm signal's tones instead of sounding them.
class CountingSink : public ui::SoundSink {
public:
    // Both arguments are ignored: the tests ask whether the signal rang, not how it sounded. The
    // counter is atomic, so the count stays right even when the sink is called from another thread
    // than the one that reads it.
    void beep(int, int) override { ++tones; }
    std::atomic<int> tones{0};
};

// A shell-script stand-in of a helper program that appends its arguments, one a line, to
// "<name>.args" in its folder and ends with 0.
bool writeRecordingTool(const QString& folder, const QString& name)
{
    // The script writes to "$0.args", that is beside itself under the name it was started by, so
    // the folder of the test is all recordedArguments() needs. It appends, so a second start adds
    // to the first; callers that expect several starts remember the count before theirs. A start
    // without arguments leaves no file at all. The return value is false when the file cannot be
    // written or not be made executable, without which the program could not start it.
    QFile f(folder + QLatin1Char('/') + name);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$0.args\"; done\nexit 0\n");
    f.close();
    return f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// Gives an empty list while the tool has not yet written anything, which is why callers poll it:
// the tool is a process of its own and may still be starting when the click that started it has
// returned. Skipping empty parts drops the piece after the last newline; an empty argument would
// be dropped with it.
QStringList recordedArguments(const QString& folder, const QString& name)
{
    QFile f(folder + QLatin1Char('/') + name + QStringLiteral(".args"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Reads the whole log afresh at each call, so two calls can be compared to see what was added in
// between. A log that does not exist yet reads as empty text, and a count of a phrase in it is
// then 0.
QString runLog(const QString& folder)
{
    QFile f(folder + QStringLiteral("/raport_vyx.txt"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The tiles' buttons have no names of their own.
QString tileControlName(const QObject* control)
{
    // The tile's own buttons are told apart by comparing pointers with the tile's members; a
    // control whose parent is no tile keeps its ordinary name. The details button also carries the
    // device type, as in "tile details qvex700", since the window it opens depends on it. A tile
    // control not known here gets an empty name, for which the table has no row, so the walk
    // reports it. Two tiles of one type share their names, and a search by name finds the first.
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

// The program folder's databases as after the program's first start (made once per test program).
bool copyStartingDatabases(const QString& programFolder)
{
    // The callers are QVERIFY lines and early returns that only see true or false, so the reason
    // for a failure is written as a warning here, before it is lost.
    QString failure;
    if (startingdatabases::copyInto(programFolder, &failure))
        return true;
    qWarning("starting databases: %s", qPrintable(failure));
    return false;
}

// The options of a program run in a test folder: the lock in its own folder, short waits.
ProgramOptions testOptions(const QString& programFolder, const QString& lockFolder)
{
    // Whatever is not set here keeps the default of ProgramOptions, so a test that judges the
    // options of main() itself must start from mainProgramOptions() instead. Two tries 10 ms apart
    // mean that a wait governed by these two numbers is over after about 20 ms.
    ProgramOptions options;
    options.arguments = {QStringLiteral("vyx")};
    options.programFolder = programFolder;
    options.lockFolder = lockFolder;
    options.waitTries = 2;
    options.waitIntervalMs = 10;
    return options;
}

// What the running program's wiring put in place, seen once while it runs: the polling
// cycle's service structs and options, and the hooks of the program body and its window.
struct HookSnapshot {
    // Set as the last step of taking the snapshot. It stays false when the folder could not be
    // prepared or the run made no main window or polling cycle, and the rows then fail with that
    // reason instead of reporting the hooks one after another as not set.
    bool taken = false;
    // Copies, as the cycle they come from is gone by the time the rows are judged. They may be
    // asked whether they hold a function, but must not be called: the program they belong to has
    // ended.
    vyx::BazaCyklu baza;
    vyx::ObowiazkiCyklu obowiazki;
    vyx::OknoCyklu okno;
    vyx::OpcjeCyklu opcje;
    vyx::KafelekUslugi kafelki;  // the tiles' services the cycle gives them
    bool wykresKafelka = false;
    bool szczegolyKafelka = false;
    bool szczegolyDostepne = false;
    bool onRunning = false;
    bool onUnwound = false;
    bool onFirstShow = false;
    bool onCloseQuery = false;
    bool onClose = false;
    bool login = false;
    bool busPortGiven = false;
    bool serialLine = false;  // the bus master's port is the serial line of the COMn map
};

// One hook of the table: whether it is in place, and the option that gates it (none: it
// always runs).
struct HookRow {
    // Serves as the name of the test's data row and, up to the "::", says which struct the hook
    // belongs to. rowsOf() counts by that prefix, so a misspelt struct name upsets
    // hookTableCoversEveryHook() as well.
    const char* name;
    // Looks only into the snapshot it is given, so one table serves both the run with the defaults
    // and the run with the gates on.
    std::function<bool(const HookSnapshot&)> set;
    std::function<bool(const HookSnapshot&)> gate;
};

// Waits for `done` while the polling cycle goes on: at most `visits` further visits (a
// loaded machine only makes them slower), and the test's limit should the cycle stand still.
bool waitWhileVisiting(vyx::PollingCycle& cycle, const std::function<bool()>& done, int visits)
{
    // The limit is counted from the visits already made: with the cycle at 7 and 20 allowed, the
    // wait gives up at visit 27. Counting visits instead of seconds keeps the wait fair on a slow
    // machine, where the same work just takes longer.
    const int last = cycle.liczbaWizyt() + visits;
    QElapsedTimer still;
    still.start();
    // The waiting runs the event loop, without which the timers of the cycle would not fire and no
    // visit would be made. The time limit runs from the call and is not set back by a visit.
    while (!done() && cycle.liczbaWizyt() < last && still.elapsed() < helpers::testLimitMs())
        QTest::qWait(50);
    // Asked once more after the loop, so that a condition met during the last visit counts as
    // success and is not taken for a wait that ran out.
    return done();
}

// The end-to-end runs answer no box: every prompt the program opens is answered as a user
// who closes it, and any other modal window is closed, both noted, so that a box nobody
// expected ends the run with its text instead of holding the test until it is killed.
class StrayBoxes {
public:
    // The prompt is put in use for the life of this object, so it has to be made before the
    // program opens its first window and must outlive body.run(). The handler holds a pointer to
    // this object, and the timer is a member, so the two end together.
    StrayBoxes()
        : inUse_(prompt_)
    {
        // The timer also fires inside the loop of a modal window, which is what lets it close one
        // that holds up the test. One window is taken each 200 ms; of several stacked on each
        // other the topmost goes first and the next one follows on a later tick.
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                QString text = w->windowTitle();
                if (auto* box = qobject_cast<QMessageBox*>(w))
                    text += QStringLiteral(": ") + box->text();
                closed_ << text;
                // Closed as by its title bar button, so the code that opened it goes on as after a
                // cancelled window. A window that refuses to close stays, and is noted again on
                // the next tick.
                w->close();
            }
        });
        watch_.start(200);
    }
    // What was shown, for a failure message.
    QString seen() const
    {
        // The closed windows come first and the prompts after them, each group in its own order;
        // the text is no record of the order between the two groups.
        QStringList all = closed_;
        for (const auto& c : prompt_.calls())
            all << c.caption + QStringLiteral(": ") + c.text;
        return all.isEmpty() ? QStringLiteral("no box") : QStringLiteral("boxes: ") + all.join(QStringLiteral(" | "));
    }

private:
    // The order of the members matters: inUse_ refers to prompt_, so prompt_ must be made before
    // it and destroyed after it. The same order keeps closed_ out of use until the constructor
    // body starts the timer.
    ui::ScriptedPrompt prompt_;
    ui::ScopedPrompt inUse_;
    QTimer watch_;
    QStringList closed_;
};

// The tail of a failure message. The number of visits tells a cycle that stood still from one that
// went on without the expected result, and the boxes tell whether a window held it up.
QString visitsSeen(vyx::PollingCycle& cycle, const StrayBoxes& boxes)
{
    return QStringLiteral(" (%1 visits; %2)").arg(cycle.liczbaWizyt()).arg(boxes.seen());
}

// std::function turns into bool only when asked explicitly, so the cast is needed to return it.
// Being a template, it takes hooks of any signature.
template <typename F>
bool has(const F& f)
{
    return static_cast<bool>(f);
}

const std::vector<HookRow>& hookRows()
{
    using S = HookSnapshot;
    // One row for each hook, as the rows with a struct's prefix are counted against the size of
    // that struct. Three of them have a gate: the debug log, the network break and the sending of
    // current values, whose settings runAndSnapshot() turns on together. A gate does not excuse a
    // missing hook: the hook must be set with the gate off too. The last row is the other way
    // round: it passes when no port was given and the bus master has opened a serial line.
    static const std::vector<HookRow> rows = {
        {"BazaCyklu::polaczona", [](const S& s) { return has(s.baza.polaczona); }, {}},
        {"BazaCyklu::polaczenieZerwane", [](const S& s) { return has(s.baza.polaczenieZerwane); }, {}},
        {"BazaCyklu::polaczPonownie", [](const S& s) { return has(s.baza.polaczPonownie); }, {}},
        {"BazaCyklu::ponowDatalog", [](const S& s) { return has(s.baza.ponowDatalog); }, {}},
        {"BazaCyklu::zapiszStanBiezacy", [](const S& s) { return has(s.baza.zapiszStanBiezacy); }, {}},
        {"BazaCyklu::zapiszCzasOdczytu", [](const S& s) { return has(s.baza.zapiszCzasOdczytu); }, {}},
        {"BazaCyklu::czytajSterownik", [](const S& s) { return has(s.baza.czytajSterownik); }, {}},
        {"BazaCyklu::utraconoPolaczenie", [](const S& s) { return has(s.baza.utraconoPolaczenie); }, {}},
        {"BazaCyklu::postojOkna", [](const S& s) { return has(s.baza.postojOkna); }, {}},
        {"BazaCyklu::czasOknaMinal", [](const S& s) { return has(s.baza.czasOknaMinal); }, {}},
        {"ObowiazkiCyklu::obslugaZegaraSerwera", [](const S& s) { return has(s.obowiazki.obslugaZegaraSerwera); }, {}},
        {"ObowiazkiCyklu::restartWatchdoga", [](const S& s) { return has(s.obowiazki.restartWatchdoga); }, {}},
        {"ObowiazkiCyklu::cofnijCzasGodzinowy", [](const S& s) { return has(s.obowiazki.cofnijCzasGodzinowy); }, {}},
        {"ObowiazkiCyklu::sprawdzZipDanych", [](const S& s) { return has(s.obowiazki.sprawdzZipDanych); }, {}},
        {"ObowiazkiCyklu::chmuraCoMinute", [](const S& s) { return has(s.obowiazki.chmuraCoMinute); }, {}},
        {"ObowiazkiCyklu::obowiazkiGodzinowe", [](const S& s) { return has(s.obowiazki.obowiazkiGodzinowe); }, {}},
        {"ObowiazkiCyklu::sprawdzAlarmyEmail", [](const S& s) { return has(s.obowiazki.sprawdzAlarmyEmail); }, {}},
        {"ObowiazkiCyklu::zegarBezBazy", [](const S& s) { return has(s.obowiazki.zegarBezBazy); }, {}},
        {"OknoCyklu::panelStatusu", [](const S& s) { return has(s.okno.panelStatusu); }, {}},
        {"OknoCyklu::zapiszLogStart", [](const S& s) { return has(s.okno.zapiszLogStart); },
         [](const S& s) { return s.opcje.trybDebug; }},
        {"OknoCyklu::jestOpty", [](const S& s) { return has(s.okno.jestOpty); }, {}},
        {"OknoCyklu::moznaZamknacBaze", [](const S& s) { return has(s.okno.moznaZamknacBaze); }, {}},
        {"OknoCyklu::przerwaSieciowa", [](const S& s) { return has(s.okno.przerwaSieciowa); },
         [](const S& s) { return s.opcje.trybSieciowy; }},
        {"PrzekazywanieBiezacych::wyslij", [](const S& s) { return has(s.opcje.przekazywanie.wyslij); },
         [](const S& s) { return s.opcje.przekazywanie.wlaczone; }},
        {"KafelekUslugi::teraz", [](const S& s) { return has(s.kafelki.teraz); }, {}},
        {"KafelekUslugi::czytajSterownik", [](const S& s) { return has(s.kafelki.czytajSterownik); }, {}},
        {"KafelekUslugi::opisBleduTransmisji", [](const S& s) { return has(s.kafelki.opisBleduTransmisji); }, {}},
        {"KafelekUslugi::tekstAlarmu", [](const S& s) { return has(s.kafelki.tekstAlarmu); }, {}},
        {"KafelekUslugi::nazwaProgramuKrotko", [](const S& s) { return has(s.kafelki.nazwaProgramuKrotko); }, {}},
        {"KafelekUslugi::nazwaIdentyfikatoraRodzaju",
         [](const S& s) { return has(s.kafelki.nazwaIdentyfikatoraRodzaju); },
         {}},
        {"KafelekUslugi::nazwaKroku", [](const S& s) { return has(s.kafelki.nazwaKroku); }, {}},
        {"KafelekUslugi::nazwaOperatoraKEV", [](const S& s) { return has(s.kafelki.nazwaOperatoraKEV); }, {}},
        {"KafelekUslugi::dodajAlarm", [](const S& s) { return has(s.kafelki.dodajAlarm); }, {}},
        {"KafelekUslugi::usunAlarmy", [](const S& s) { return has(s.kafelki.usunAlarmy); }, {}},
        {"TileWidgetFactory::pokazWykresKafelka", [](const S& s) { return s.wykresKafelka; }, {}},
        {"TileWidgetFactory::pokazSzczegolyKafelka", [](const S& s) { return s.szczegolyKafelka; }, {}},
        {"TileWidgetFactory::szczegolyDostepne", [](const S& s) { return s.szczegolyDostepne; }, {}},
        {"ProgramBody::onRunning", [](const S& s) { return s.onRunning; }, {}},
        {"ProgramBody::onUnwound", [](const S& s) { return s.onUnwound; }, {}},
        {"TMainForm::onFirstShow", [](const S& s) { return s.onFirstShow; }, {}},
        {"TMainForm::onCloseQuery", [](const S& s) { return s.onCloseQuery; }, {}},
        {"TMainForm::onClose", [](const S& s) { return s.onClose; }, {}},
        {"ProgramOptions::login", [](const S& s) { return s.login; }, {}},
        // None given: the bus master opens the serial line of the COMn map.
        {"ProgramOptions::busPort", [](const S& s) { return !s.busPortGiven && s.serialLine; }, {}},
    };
    return rows;
}

// The prefix is given with its "::", so that the name of a struct is matched as a whole and not as
// the start of a longer one.
int rowsOf(const char* prefix)
{
    int n = 0;
    for (const HookRow& r : hookRows())
        n += QString::fromLatin1(r.name).startsWith(QLatin1String(prefix)) ? 1 : 0;
    return n;
}

// Runs the program as main() does, in a fresh folder with the given "vyx3.ini" [main]
// lines, and takes the snapshot once the wiring is made.
HookSnapshot runAndSnapshot(const QByteArray& mainSection)
{
    // Each early return hands back the snapshot with taken still false; nothing is reported here,
    // as the function cannot fail a test by itself. The caller has to look at taken before it
    // trusts the other fields.
    HookSnapshot snap;
    QTemporaryDir dir;
    QTemporaryDir lockFolder;
    if (!copyStartingDatabases(dir.path()))
        return snap;
    {
        QFile ini(dir.filePath(QStringLiteral("vyx3.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            return snap;
        // The path of the temporary folder is known only here, so the caller writes "$DIR" where
        // it belongs. Without it in the text the replacement does nothing, as with the empty
        // section of the default run.
        QByteArray text = mainSection;
        text.replace("$DIR", dir.path().toLocal8Bit());
        ini.write("[main]\r\n" + text);
    }
    if (!turnOffNightOptimisation(dir.path()))
        return snap;
    // The options of main() and not testOptions(), because the login and the bus port are judged
    // by rows of the table. Both are noted at once; afterwards only the folders and the waits are
    // changed, which no row looks at.
    ProgramOptions options = mainProgramOptions({QStringLiteral("vyx")});
    snap.login = static_cast<bool>(options.login);
    snap.busPortGiven = static_cast<bool>(options.busPort);
    options.programFolder = dir.path();
    options.lockFolder = lockFolder.path();
    options.waitTries = 2;
    options.waitIntervalMs = 10;
    FirebirdDatabaseParts database;
    ProgramBody body(options, database);
    ProgramWiring wiring(database);
    wiring.attach(body);
    // Noted after attach() and before the hook is wrapped below. Once body.onRunning holds the
    // lambda of this function it would count as set even if the wiring had installed nothing.
    snap.onRunning = static_cast<bool>(body.onRunning);
    snap.onUnwound = static_cast<bool>(body.onUnwound);
    const auto wire = body.onRunning;
    // The wired hook is called only when there is one, since calling an empty std::function throws
    // and the row of the missing hook would then never be judged. It comes first because the main
    // window's hooks and the polling cycle read below are its work.
    body.onRunning = [&](ProgramBody& b) {
        if (wire)
            wire(b);
        TMainForm* form = b.mainForm();
        if (form && wiring.polling()) {
            // Read through the running cycle and not from the wiring, so what is noted is what the
            // cycle would really call.
            const vyx::PollingCycle& c = wiring.polling()->cykl();
            snap.baza = c.baza();
            snap.obowiazki = c.obowiazki();
            snap.okno = c.okno();
            snap.opcje = c.opcje();
            if (vyx::TileWidgetFactory* tiles = wiring.tileFactory()) {
                snap.kafelki = tiles->ustawienia.uslugi;
                snap.wykresKafelka = static_cast<bool>(tiles->pokazWykresKafelka);
                snap.szczegolyKafelka = static_cast<bool>(tiles->pokazSzczegolyKafelka);
                snap.szczegolyDostepne = static_cast<bool>(tiles->szczegolyDostepne);
            }
            snap.onFirstShow = static_cast<bool>(form->onFirstShow);
            snap.onCloseQuery = static_cast<bool>(form->onCloseQuery);
            snap.onClose = static_cast<bool>(form->onClose);
            // The port is reached through the bus master, which is checked first as there may be
            // none. The dynamic_cast gives null for another kind of port, so the flag says that
            // the port is the serial line and not just that a port exists.
            snap.serialLine = b.busMaster() && dynamic_cast<bus::SerialLine*>(&b.busMaster()->ComPort1());
            snap.taken = true;
        }
        // Outside the condition: the close must be asked for even when there was nothing to note,
        // or run() would not come back.
        b.requestClose();
    };
    body.run();
    return snap;
}

// The snapshots of the program with every gate of the table off (the defaults) and on.
const HookSnapshot& hookSnapshot(bool gatesOn)
{
    // Each snapshot costs a whole run of the program, so the two are kept for the life of the
    // process and all rows of the table share them. A run that failed is kept as well and is not
    // tried again for the next row.
    static std::map<bool, HookSnapshot> taken;
    const auto it = taken.find(gatesOn);
    if (it != taken.end())
        return it->second;
    // The three gating settings are turned on together, so one run serves the gated rows. Network
    // mode also needs a database folder, and it is given the program's own, where the copied
    // databases lie.
    const QByteArray mainSection = gatesOn
        ? QByteArrayLiteral("AutSendCurrent=1\r\nDebugMode=1\r\nNetwork=True\r\nDataBasePath=$DIR\r\n")
        : QByteArray();
    // The run is over before its result goes into the map, so no half-filled snapshot is ever
    // found there. The reference stays good when the other snapshot is added, as a std::map does
    // not move its elements.
    return taken.emplace(gatesOn, runAndSnapshot(mainSection)).first->second;
}
}  // namespace

// The program as main() puts it together: body, Firebird parts and wiring, run
// against a fresh program folder with the embedded engine.
class ProgramWiringTest : public QObject {
    Q_OBJECT

private slots:
    // Each run stands for a program started afresh. The traffic state is process-wide: a
    // run that closed while a measurement was still in an exchange leaves its count raised
    // (the completion that lowers it went with the closed window), and the next run's
    // cycle would wait for that measurement for ever.
    void init()
    {
        // Zero here means that no measurement is counted as running. The reset is right only
        // because the tests run one after another and the previous program has ended by now.
        vyx::TX_ThreadsRunning = 0;
        // Also shared by the process: windows that stop the traffic raise it while they are open.
        // Lowered here, it cannot carry a stop from one test over into the next.
        vyx::BreakTransmit = false;
    }

    void wiringMadeWhileRunningAndReleasedOnceTheLoopReturns()
    {
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        QVERIFY(copyStartingDatabases(dir.path()));
        QVERIFY(turnOffNightOptimisation(dir.path()));
        ProgramOptions options = testOptions(dir.path(), lockFolder.path());

        FirebirdDatabaseParts database;
        ProgramBody body(options, database);
        ProgramWiring wiring(database);
        wiring.attach(body);

        // These flags are filled at four different moments: after the wiring, at the close, at the
        // release and after run(). They start as false, so a hook that is never called fails the
        // test as surely as one that finds the wrong state.
        bool menuMade = false;
        bool transmissionHooksSet = false;
        bool pollingMade = false;
        bool timerRunning = false;
        bool keptAtClose = false;
        bool releasedOnceUnwound = false;
        bool databaseOpenAtRelease = false;
        // Turns null by itself when the object is destroyed, which the last check relies on; a
        // plain pointer would still hold the old address then.
        QPointer<vyx::MainMenuCommands> commands;
        // Copies of the wired hooks, taken before the members are overwritten. The replacements
        // call them, so the program is wired and released as usual and the test only looks on
        // before or after.
        const auto wire = body.onRunning;
        const auto unwound = body.onUnwound;
        // Checked before the run because both are called without a further look below, and an
        // empty std::function throws when called.
        QVERIFY(wire);
        QVERIFY(unwound);
        body.onRunning = [&](ProgramBody& b) {
            wire(b);
            TMainForm* form = b.mainForm();
            if (!form) {
                b.requestClose();
                return;
            }
            // The commands object is owned by the program; here it is just watched. The
            // transmission hooks on it are looked at only if it exists, so a missing menu ends in
            // a failed check and not in a null pointer.
            commands = wiring.menu().polecenia;
            menuMade = !commands.isNull();
            transmissionHooksSet = commands && commands->sterowanie().zbudujKafelki
                && commands->sterowanie().usunKafelki && commands->sterowanie().listaAktywnychPusta;
            pollingMade = wiring.polling() != nullptr;
            timerRunning = form->TimerMain.isActive();
            // The close may come from inside a window's loop: nothing is released yet, the
            // timers are quiet.
            form->onClose = [&, previous = form->onClose] {
                // The wired close handler, copied into the lambda before the member was
                // overwritten. It runs first, so the flags below describe the state it leaves: the
                // polling and the menu's commands still there, both timers off.
                previous();
                keptAtClose = wiring.polling() && !wiring.menu().polecenia.isNull() && !form->TimerAlarm.isActive()
                    && !form->TimerMain.isActive();
            };
            b.requestClose();
        };
        body.onUnwound = [&](ProgramBody& b) {
            // The wired release comes first, then the state is read. The order is what the test is
            // about: the polling and the commands are gone now, while dm1 must still be connected,
            // so that the parts being released still had a database.
            unwound(b);
            releasedOnceUnwound = !wiring.polling() && wiring.menu().polecenia.isNull();
            databaseOpenAtRelease = dm1 && dm1->isConnected();
        };
        QCOMPARE(body.run(), 0);

        QVERIFY(menuMade);
        QVERIFY(transmissionHooksSet);
        QVERIFY(pollingMade);
        QVERIFY(timerRunning);
        QVERIFY(keptAtClose);
        QVERIFY(releasedOnceUnwound);
        QVERIFY(databaseOpenAtRelease);
        QVERIFY(commands.isNull());  // the menu's commands went with the window
    }

    // Every enabled control of the running program's main window (and of the process list
    // it opens) does what its row says; every control not built is disabled, also for the
    // administrator; TimerLog stays off in the server copy, the alarm-mail timer runs and
    // the sound alarm's timer follows the polling timer.
    void everyEnabledControlIsWired()
    {
        // Every window the walk opens fits the screen (1024 x 700) in the program's Russian
        // texts, as main() loads them.
        controltest::WindowFitWatch fit;
        QVERIFY(loadProgramTranslations(*QCoreApplication::instance()));
        // An installed translator changes the texts of the whole process. The guard takes the
        // translators out again however the test ends, also when a QVERIFY returns early, so later
        // tests start with the texts they expect.
        const auto dropTranslations = qScopeGuard([] {
            for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
                QCoreApplication::removeTranslator(t);
        });
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        QVERIFY(copyStartingDatabases(dir.path()));
        {
            // The setting shows the menu item Bdyrealizacjiprocesu1, which has a row in the table
            // and so has to be met. The braces close the file and so write it out before the
            // program reads it.
            QFile ini(dir.filePath(QStringLiteral("vyx3.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[main]\r\nBledyProgram_Visible=TRUE\r\n");
        }
        CountingSink sink;
        // The sink is a local variable known to the process by its address. The guard is declared
        // after it and therefore runs before it is destroyed, so the address is withdrawn while it
        // is still good.
        ui::setSoundSink(&sink);
        auto restoreSink = qScopeGuard([] { ui::setSoundSink(nullptr); });
        QVERIFY(turnOffNightOptimisation(dir.path()));
        ProgramOptions options = testOptions(dir.path(), lockFolder.path());
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt promptInUse(prompt);
        // The archive tool gets a script in its place; the database tool gets none. That is why
        // the optimisation items are expected to log a failed start and leave the window open,
        // while the archive items leave recorded arguments.
        QVERIFY(writeRecordingTool(dir.path(), QStringLiteral("Zalmoro.exe")));

        FirebirdDatabaseParts database;
        ProgramBody body(options, database);
        ProgramWiring wiring(database);
        wiring.attach(body);

        // Gathered instead of checked on the spot: a QVERIFY in the lambda would leave just the
        // lambda, and the close at its end would be skipped. Gathering also shows all the controls
        // that misbehave in one run.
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
            // One tile for each type that has a "tile details" row in the table. Number and
            // address are both i + 1, so hls2000 is controller 1 and belora is controller 8; later
            // steps ask for controller 1 by its number.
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
            // Gives controller 1 a process that started just now. The chart button, the process
            // list and the calendar browser need one to open, and the browser step below reads its
            // date back by this number.
            db::Query p(dm1->IBTransactionSet,
                        {"insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, PROGRAM_NR)",
                         "values (1, 1, current_timestamp, 1)"});
            if (!dm1->WykonajZapis(p))
                problems << QStringLiteral("process not stored");
            // The rows were written behind the back of the running program, so the list is read
            // again first; then the old tiles are taken down and new ones built from it. In
            // another order the board would be built from the list as it was before the inserts.
            // The other tests repeat these three steps after their own inserts.
            wiring.polling()->odswiezListe();
            wiring.polling()->usunKafelki();
            wiring.polling()->zbudujKafelki();
            // Raises the rights directly and lets the window apply them to its menus and buttons;
            // the level alone changes nothing on the screen. It is called again after each
            // control, since one of them logs out and the controls after it would then be found
            // disabled.
            const auto logIn = [&] {
                form->state().rightsLevel = 100;
                form->UstawUprawnienia();
            };
            logIn();
            form->resize(1024, 700);
            testshots::save(*form, QStringLiteral("vyx-main"));

            const auto check = [&](const QString& name, bool enabled, const QString& expected) {
                // Returns true only for a control that should be used now. A control marked as not
                // built is passed over in silence when disabled and reported when enabled. One
                // that should work but is disabled is not reported here either: it is missing from
                // the list of used controls and fails the comparison with the table at the end.
                if (expected.isEmpty())
                    problems << name + QStringLiteral(": not in the table");
                else if (expected == kNotBuilt && enabled)
                    problems << name + QStringLiteral(": enabled but not built");
                return !expected.isEmpty() && expected != kNotBuilt && enabled;
            };
            // The process list's buttons, while the list is open.
            const auto walkProcessList = [&](QWidget* window) {
                // Kept aside when the walk meets it and used after the loop, as closing the list
                // would take the remaining buttons away.
                QObject* closeButton = nullptr;
                // F10 shows the delete button to the administrator.
                if (auto* usun = window->findChild<QToolButton*>(QStringLiteral("Bit_Usun"))) {
                    // Pressed before the controls are collected, so the delete button is already
                    // on show when the loop looks for what it can use. The key goes to the grid,
                    // which is where a user's focus would be.
                    QTest::keyClick(static_cast<vyx::TFormProcesyLista*>(window)->grid(), Qt::Key_F10);
                    if (usun->isHidden())
                        problems << QStringLiteral("Bit_Usun: F10 does not show it");
                }
                for (QObject* c : controltest::commandControls(window)) {
                    const QString name = controltest::controlName(c);
                    const QString expected = processListControls().value(name);
                    if (!check(name, controltest::isEnabled(c), expected))
                        continue;
                    // Noted before the control is tried, so the list says what was met and
                    // enabled; whether it worked is told by the problems.
                    processListUsed << name;
                    if (name == QLatin1String("SB_Zamknij")) {
                        closeButton = c;
                        continue;
                    }
                    if (expected.startsWith(QLatin1String("vyx::"))
                        || expected == QLatin1String("QPrintPreviewDialog")) {
                        // The click runs inside modalOpenedBy(), which gives back the class name
                        // of the window that came up. The list is passed as the parent here, not
                        // the main window, as these windows open over the list.
                        const QString seen = controltest::modalOpenedBy([c] { controltest::use(c); }, window);
                        if (seen != expected)
                            problems << QStringLiteral("%1: expected \"%2\", seen \"%3\"").arg(name, expected, seen);
                        continue;
                    }
                    if (expected == QLatin1String("message OK") || expected == QLatin1String("asks before deleting")
                        || expected == QLatin1String("file written")) {
                        // Cleared for each control, so the calls counted below belong to this one
                        // alone. Each export gets a file named after its button, so a file written
                        // by one button cannot make the other look right.
                        prompt.clear();
                        const QString file = dir.filePath(name + QStringLiteral(".csv"));
                        if (expected == QLatin1String("file written"))
                            prompt.answerPicker(file);
                        controltest::use(c);
                        const auto& calls = prompt.calls();
                        // Three proofs for three kinds of rows: the file exists, exactly one
                        // message says OK, or exactly one question was asked with the confirmation
                        // caption. Asking for exactly one call also catches a button that shows a
                        // further box.
                        bool done = false;
                        if (expected == QLatin1String("file written"))
                            done = QFile::exists(file);
                        else if (expected == QLatin1String("message OK"))
                            done = calls.size() == 1 && calls[0].text == QLatin1String("OK");
                        else
                            done = calls.size() == 1 && calls[0].kind == ui::ScriptedPrompt::Kind::Question
                                && calls[0].caption == QStringLiteral("Подтверждение");
                        if (!done)
                            problems << QStringLiteral("%1: not \"%2\" (%3)")
                                            .arg(name, expected, calls.isEmpty() ? QString() : calls.last().text);
                        continue;
                    }
                    // Set on the model before the click, as a spy counts only what is emitted
                    // after it was made. A reset of the model is taken as the sign that the list
                    // was read again, even when the rows come out the same.
                    QSignalSpy reread(static_cast<vyx::TFormProcesyLista*>(window)->grid()->model(),
                                      &QAbstractItemModel::modelReset);
                    controltest::use(c);
                    if (expected == QLatin1String("list read again") && reread.isEmpty())
                        problems << name + QStringLiteral(": the list was not read again");
                }
                // When no close button was met, nothing is done here; the caller rejects the list
                // if it is still visible, and the missing button is reported by the table check at
                // the end.
                if (closeButton) {
                    controltest::use(closeButton);
                    if (window->isVisible())
                        problems << QStringLiteral("SB_Zamknij: the list stays open");
                }
            };

            // The watchdog runs once the polling visits.
            const auto timersOff = [&](const char* when) {
                // The watch of DATALOG.gdb runs only in network mode.
                if (form->TimerLog.isActive())
                    problems << QStringLiteral("TimerLog runs in the server copy ") + QLatin1String(when);
                // Looked at twice, at the start and after the whole walk, because many of the
                // windows stop timers while they are open. The second look shows that what they
                // stopped was put back; "when" says in the message which look failed.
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
            // Names are taken once each: the chart and icon buttons of the eight tiles have the
            // same names, and the walk uses the first of each. A tile control without a known name
            // is kept under the empty name and reported by check().
            for (QObject* c : controltest::commandControls(form))
                if (const QString name = tileControlName(c); !names.contains(name))
                    names << name;
            // Searches the window anew each time and returns null when there is no such control
            // now. A pointer kept from the first round could belong to a tile that has since been
            // replaced.
            const auto find = [&](const QString& name) -> QObject* {
                for (QObject* c : controltest::commandControls(form))
                    if (tileControlName(c) == name)
                        return c;
                return nullptr;
            };
            // A pointer may be kept here, as the item belongs to the main menu and not to a tile.
            // It waits until the steps after the loop are done, because using it ends the program.
            QObject* closeItem = nullptr;
            for (const QString& name : std::as_const(names)) {
                QObject* c = find(name);
                // A control that has vanished since the names were collected is passed over; if
                // the table has a row for it, the check at the end reports it as not used.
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
                // Each branch below sets it to the expected text when the effect was observed and
                // leaves it empty otherwise, or sets it to what a window really was. One
                // comparison at the end then serves all branches, and the message shows both
                // texts.
                QString seen;
                if (expected == QLatin1String("logged out")) {
                    controltest::use(c);
                    seen = form->state().rightsLevel == 0 ? expected : QString();
                } else if (expected == QLatin1String("alarm sound switched")) {
                    // Compared with the value before the click and not with a fixed one, since the
                    // switch may stand either way when the walk gets here.
                    const bool before = form->state().settings.main.AlarmDzwiek;
                    controltest::use(c);
                    seen = form->state().settings.main.AlarmDzwiek != before ? expected : QString();
                } else if (expected == QLatin1String("erase buffer switched")) {
                    // The readers' flag and its "vyx3.ini" key follow the check mark.
                    const bool before = vyx::processSettings().EraseBuffer.load();
                    // Three things must agree: the flag has changed, the file has been written,
                    // and the file says the same as the flag. The file is read into a separate
                    // settings object so that reading it does not overwrite the flag in use.
                    controltest::use(c);
                    vyx::ProcessSettings onFile;
                    vyx::loadProcessSettings(onFile, dir.path());
                    const bool after = vyx::processSettings().EraseBuffer.load();
                    seen = after != before && onFile.EraseBuffer.load() == after ? expected : QString();
                } else if (expected == QLatin1String("optimisation tried, window stays")) {
                    // The log keeps the lines of earlier attempts, and both a menu item and a side
                    // pane button lead here. Counting from the number before the click, the second
                    // one must take the count from 1 to 2 and cannot pass on the first one's line.
                    const qsizetype before = runLog(dir.path()).count(QLatin1String("the database tool did not start"));
                    controltest::use(c);
                    // Gives events queued by the click their turn before the log is read and the
                    // window's state is judged.
                    QCoreApplication::processEvents();
                    const bool logged
                        = runLog(dir.path()).count(QLatin1String("the database tool did not start")) == before + 1;
                    // The failed start must leave the program as it was: still on the screen, and
                    // the database release allowed again and not left held off.
                    seen = logged && form->isVisible() && form->state().moznaZamknacBaze ? expected : QString();
                } else if (expected == QLatin1String("archive tool started with /K")) {
                    // The number of arguments recorded so far is also the place of the next one.
                    // On the second control before is 1, the list grows to two, and value(1) is
                    // the argument of this start and not of the first.
                    const qsizetype before = recordedArguments(dir.path(), QStringLiteral("Zalmoro.exe")).size();
                    controltest::use(c);
                    QTRY_COMPARE_WITH_TIMEOUT(recordedArguments(dir.path(), QStringLiteral("Zalmoro.exe")).size(),
                                              before + 1, helpers::testLimitMs());
                    seen = recordedArguments(dir.path(), QStringLiteral("Zalmoro.exe")).value(before)
                            == QLatin1String("/K")
                        ? expected
                        : QString();
                } else if (expected == QLatin1String("side pane expanded")) {
                    controltest::use(c);
                    seen = form->sidePane()->isExpanded() ? expected : QString();
                    // Closed again, so the controls after this one meet the window laid out as
                    // before.
                    form->sidePane()->toggle();
                } else if (expected.startsWith(QLatin1String("tile shows"))) {
                    // From the other view.
                    auto* tile = static_cast<vyx::TVYXSimple2*>(c->parent());
                    const bool values = expected.endsWith(QLatin1String("values"));
                    // The tile is first put into the other view through its model, as a click on
                    // the icon of the view already shown would change nothing and prove nothing.
                    // After the click the model's Widok must be 1 for the values and 4 for the
                    // chart.
                    tile->model().IkonaClick(values ? vyx::TileModel::Ikona::Wykresu : vyx::TileModel::Ikona::Wartosci);
                    controltest::use(c);
                    seen = tile->model().Widok == (values ? 1 : 4) ? expected : QString();
                } else {
                    // The detail window is named by the view it shows.
                    QString view;
                    // The callback sees the window while it is still open, which is the time to
                    // read its object name. All detail views are of the one class
                    // vyx::DetailWindow, so the class alone could not tell which of them came up;
                    // the two are joined with a space as the table writes them.
                    seen = controltest::modalOpenedBy([c] { controltest::use(c); }, form,
                                                      [&](QWidget* w) {
                                                          if (qobject_cast<vyx::DetailWindow*>(w))
                                                              view = w->objectName();
                                                      });
                    if (!view.isEmpty())
                        seen += QLatin1Char(' ') + view;
                }
                if (seen != expected)
                    problems << QStringLiteral("%1: expected \"%2\", seen \"%3\"").arg(name, expected, seen);
                // Done after each control and not just after the logout, so the next one is judged
                // with the administrator's rights whatever this one did to them.
                logIn();
            }
            // The process list: the filter confirmed with OK opens it.
            if (QObject* c = find(QStringLiteral("Procesy1"))) {
                // The click at the end of this block returns only when the filter and the list
                // have both been closed, so the timer does the work inside their event loops. It
                // has to be started before the click for that.
                bool listShown = false;
                QTimer watch;
                watch.setInterval(10);
                QObject::connect(&watch, &QTimer::timeout, [&] {
                    QWidget* w = controltest::modalWindow(form);
                    // Between the closing of the filter and the opening of the list there may be
                    // no modal window for a moment; the next tick looks again.
                    if (!w)
                        return;
                    if (qobject_cast<vyx::TFormFiltrProcesow*>(w)) {
                        if (auto* ok = w->findChild<QAbstractButton*>(QStringLiteral("BitBtn2")))
                            ok->click();
                    } else if (qobject_cast<vyx::TFormProcesyLista*>(w)) {
                        // Set as soon as the list is seen. The walk's own findings go into
                        // problems, so the flag only tells a list that opened from one that did
                        // not.
                        listShown = true;
                        watch.stop();  // the walk meets its own modal windows
                        testshots::save(*w, QStringLiteral("vyx-process-list"));
                        walkProcessList(w);
                        // In case the close button did not do its work: a list left open would
                        // keep the click below from returning.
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
                // Filled with the class of the window the card opened and also used as the sign
                // that the job is done: the browser is met twice, first to choose the day and,
                // once chart is filled, to be closed.
                QString chart;
                bool dayShown = false;
                QTimer watch;
                watch.setInterval(10);
                QObject::connect(&watch, &QTimer::timeout, [&] {
                    // The window over the main form is asked for first and replaced only by a
                    // chart window found as the active modal one. Other windows without a parent
                    // are left alone by this rule.
                    QWidget* w = controltest::modalWindow(form);
                    // The chart window is the list's own, without a parent.
                    if (QWidget* m = QApplication::activeModalWidget();
                        m && m != w && qobject_cast<vyx::TFormWykres*>(m))
                        w = m;
                    if (auto* b = qobject_cast<vyx::TfprocesBrowser*>(w)) {
                        if (!chart.isEmpty()) {
                            // The second meeting with the browser: its card has opened a window,
                            // which has been noted and closed, so the browser can go and the click
                            // below returns.
                            b->reject();
                        } else if (!dayShown && b->TreeView1()->topLevelItemCount() > 0 && !b->zajety()) {
                            // Reached once the tree has entries and the browser is no longer busy;
                            // until then each tick just passes. The flag keeps the day from being
                            // chosen again on the ticks that follow while the card is opening its
                            // chart.
                            dayShown = true;
                            // The process's own day (the test may have run over midnight since).
                            db::Query started(dm1->IBTransactionGet,
                                              {"select START_DT from PROCES_MAIN where ID_PROCES = 1"});
                            started.open();
                            const QDate day = started.field(0).toDateTime().date();
                            started.close();
                            // Calls the handler of a chosen day directly, with the date split as
                            // it wants it. The page must then hold at least one frame; without one
                            // the browser is closed and the empty chart name is reported.
                            b->WybranoDzien(nullptr, day.year(), day.month(), day.day());
                            if (b->biezacaStrona() && !b->biezacaStrona()->ramki.isEmpty()) {
                                QWidget* card = b->biezacaStrona()->ramki.first()->wykres();
                                // Queued and not clicked here: the click opens a modal window and
                                // would not return, and while this slot is held up the timer
                                // cannot enter it again to close that window.
                                QTimer::singleShot(0, b, [card] { QTest::mouseClick(card, Qt::LeftButton); });
                            } else {
                                b->reject();
                            }
                        }
                    } else if (w) {
                        // A window other than the browser is noted under its class and closed.
                        // Should a wrong window open, its name ends up in the message below.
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
                // Put to true first, so that both halves can be seen: false while the actions are
                // open, true again afterwards. Starting from false the test could not tell a
                // release held off from one that was never allowed.
                form->state().moznaZamknacBaze = true;
                QString actions;
                // The starting values are the failing ones. If the window of the operator actions
                // never appears, the release counts as not held off and the delete as not offered,
                // and the messages say so.
                bool releaseDuring = true;
                bool viewSeen = false;
                bool deleteOffered = false;
                // The actions are read on a worker before their window shows: watched for.
                QTimer watch;
                watch.setInterval(20);
                QObject::connect(&watch, &QTimer::timeout, [&] {
                    // Looked for among the top-level windows and not by asking for the main
                    // window's modal one, since this window opens over the detail view.
                    for (QWidget* w : QApplication::topLevelWidgets())
                        if (auto* d = qobject_cast<vyx::TFDzialaniaOperatora*>(w); d && d->isVisible()) {
                            actions = QString::fromLatin1(d->metaObject()->className());
                            releaseDuring = form->state().moznaZamknacBaze;
                            deleteOffered = d->Button2->isEnabled();
                            d->reject();
                        }
                });
                // Set before the click that opens the view, so it fires inside the view's event
                // loop. A view with another name makes it return without closing anything.
                QTimer::singleShot(100, form, [&] {
                    auto* view = qobject_cast<vyx::DetailWindow*>(controltest::modalWindow(form));
                    if (!view || view->objectName() != QLatin1String("TFszczegolyHls"))
                        return;
                    viewSeen = true;
                    watch.start();
                    // Returns only when the window opened by F11 has been closed again, which the
                    // timer started on the line above does from inside that window's loop. Without
                    // it the key press would hold the test.
                    QTest::keyClick(view, Qt::Key_F11);
                    watch.stop();
                    view->reject();
                });
                controltest::use(c);
                if (!viewSeen)
                    problems << QStringLiteral("tile details: no view");
                if (!deleteOffered)
                    problems << QStringLiteral("F11: the administrator is not offered the delete");
                if (actions != QLatin1String("vyx::TFDzialaniaOperatora"))
                    problems << QStringLiteral("F11: expected the operator actions, seen \"%1\"").arg(actions);
                if (releaseDuring)
                    problems << QStringLiteral("F11: the database release not held off");
                if (!form->state().moznaZamknacBaze)
                    problems << QStringLiteral("F11: the database release not restored");
                // While a detail view is open its controller may be served first; after the view
                // is closed the cycle must be back to 0, no controller preferred, or the others
                // would go on waiting behind it.
                if (wiring.polling()->cykl().sterownikPriorytetowy() != 0)
                    problems << QStringLiteral("tile details: the priority controller stays set");
            }
            // The controller list's edit opens the settings window with its device test wired
            // and the pages of the controller's type.
            if (QObject* c = find(QStringLiteral("Listasterownikw1"))) {
                // The two flags lead the timer through its steps: editing makes sure the edit is
                // started once, settingsShown tells the controller list, when it is met again,
                // that the work is done and it can close.
                bool editing = false;
                bool settingsShown = false;
                QTimer watch;
                watch.setInterval(10);
                QObject::connect(&watch, &QTimer::timeout, [&] {
                    // The settings window opens over the list; a timer's slot is not entered
                    // again while it runs, so the edit starts from a slot of its own.
                    vyx::ControllerSettingsWindow* settings = nullptr;
                    // The settings window is searched first, and the list is taken up only when
                    // there is none: while the settings are open the list lies under them and is a
                    // visible window too.
                    for (QWidget* t : QApplication::topLevelWidgets())
                        if (auto* s = qobject_cast<vyx::ControllerSettingsWindow*>(t); s && s->isVisible())
                            settings = s;
                    QWidget* w = controltest::modalWindow(form);
                    if (settings) {
                        // From here to the reject() at the end everything happens in one call of
                        // the slot. That is possible because the page checks do not need the
                        // timer; dialogs opened on the way get single shots of their own.
                        settingsShown = true;
                        if (!settings->przyciskTestRs()->isEnabled())
                            problems << QStringLiteral("settings window: the device test is not wired");
                        // Checks both directions: a page an hls2000 has must be on view, and one
                        // that belongs to another type must not be.
                        if (!settings->stronaWidoczna(vyx::Strona::Se) || settings->stronaWidoczna(vyx::Strona::R7))
                            problems << QStringLiteral("settings window: not the pages of an hls2000");
                        // The clock, buffer and SETUP pages work: their device buttons on the
                        // program's bus, the clock timer running, the SETUP grid of the type.
                        QList<QPushButton*> device = settings->stronaSetup()->przyciski();
                        // The two buttons of the buffer page join those of the SETUP page, so one
                        // loop asks both questions of each: is it enabled, and does it count as
                        // built.
                        device << settings->przyciskKasowania() << settings->przyciskZerowania();
                        for (QPushButton* b : device)
                            if (!b->isEnabled() || !ui::isBuilt(b))
                                problems << QStringLiteral("settings window: \"%1\" not wired").arg(b->text());
                        if (!settings->stronaZegara()->timer().isActive())
                            problems << QStringLiteral("settings window: the clock timer does not run");
                        // The program-transmission lock comes with the window, its device
                        // callbacks on the program's bus.
                        const vyx::TLockedTransmissionPrg& lock = settings->blokada();
                        // The three callbacks are only looked at, not called: it is enough here
                        // that each holds a function.
                        if (!lock.OnReadStatus || !lock.OnAskPassword || !lock.OnSendPassword)
                            problems << QStringLiteral("settings window: the transmission lock has no callbacks");
                        // The names page: loaded from the database, its buttons wired, a
                        // program row edited through the program dialog, stored on leaving.
                        settings->strony()->setCurrentWidget(settings->strona(vyx::Strona::PN));
                        vyx::NamesPage* names = settings->stronaNazw();
                        // 100 rows is the full set of program names of the controller. Loading
                        // happens on arrival at the page, so this is also the proof that the
                        // change of page set it off.
                        if (!names->zaladowana() || names->siatkaProgramow()->rowCount() != 100)
                            problems << QStringLiteral("names page: not loaded");
                        for (QPushButton* b :
                             {names->przyciskCzytaj(), names->przyciskEdycji(), names->przyciskGrupy()})
                            if (!b->isEnabled() || !ui::isBuilt(b))
                                problems << QStringLiteral("names page: \"%1\" not wired").arg(b->text());
                        // The folder lies in the program folder and is expected once the names
                        // page has been opened.
                        if (!QFileInfo(platform::programFile(QStringLiteral("TechProg"))).isDir())
                            problems << QStringLiteral("names page: no technology file loaded");
                        // Row 0 is program 1: the name typed in the dialog below is looked for in
                        // the database under NR_PROGRAMU = 1.
                        names->siatkaProgramow()->setCurrentCell(0, 1);
                        bool dialogSeen = false;
                        // Queued before the click, as the click does not return while the dialog
                        // is open; the shot then fires in the dialog's own loop, fills in the name
                        // and stores it, which closes the dialog.
                        QTimer::singleShot(0, [&] {
                            if (auto* d = qobject_cast<vyx::Tfeditprog*>(QApplication::activeModalWidget())) {
                                dialogSeen = true;
                                d->poleNazwy()->setText(QStringLiteral("Wiring"));
                                d->zapisz();
                            }
                        });
                        names->przyciskEdycji()->click();
                        if (!dialogSeen)
                            problems << QStringLiteral("names page: no program dialog");
                        // Its program-edit button opens the program in the washing-program editor.
                        bool editorSeen = false;
                        QTimer::singleShot(0, [&] {
                            if (auto* e = qobject_cast<vyx::TFProgramMycia*>(QApplication::activeModalWidget())) {
                                // Whether the read button is enabled is the thing to learn: it
                                // needs the program's bus. Cancel follows, so the editor changes
                                // nothing of the program whose name has just been edited.
                                editorSeen = e->przyciskCzytaj()->isEnabled();
                                e->przyciskAnuluj()->click();
                            }
                        });
                        if (!names->przyciskProgramu()->isEnabled() || !ui::isBuilt(names->przyciskProgramu()))
                            problems << QStringLiteral("names page: the program-edit button not wired");
                        names->przyciskProgramu()->click();
                        if (!editorSeen)
                            problems << QStringLiteral("names page: no washing-program editor on the program's bus");
                        // Leaving the names page is what writes the names, so this change of page
                        // must come before the query below that looks for "Wiring". The page it
                        // goes to is checked in passing: 97 rows in the SETUP grid of an hls2000.
                        settings->strony()->setCurrentWidget(settings->strona(vyx::Strona::Se));
                        if (settings->stronaSetup()->siatka()->rowCount() != 97)
                            problems << QStringLiteral("settings window: the SETUP grid is not that of an hls2000");
                        {
                            // Read from the table and not from the grid, as the grid would show
                            // the new name whether or not it was stored.
                            db::Query n(dm1->IBTransactionGet,
                                        {"select NAZWA_PROG from NAZWY_PROGRAMOW where "
                                         "ID_LOGGER = 1 and NR_PROGRAMU = 1"});
                            n.open();
                            if (n.isEmpty() || n.field(0).toString() != QLatin1String("Wiring"))
                                problems << QStringLiteral("names page: the names not stored on leaving");
                        }
                        // The tick of the page's clock is called by hand so that the test need not
                        // wait for the timer. No controller answers on this bus, so the page is
                        // expected to show the six asterisks; another text would mean that no read
                        // was tried.
                        settings->strony()->setCurrentWidget(settings->strona(vyx::Strona::DT));
                        settings->stronaZegara()->tik();
                        if (settings->stronaZegara()->zegarSterownika()->text() != QLatin1String("******"))
                            problems << QStringLiteral("settings window: no clock read on the program's bus");
                        // The registration commands: the file's records go through a process
                        // store of their own ("Конец"); the counter reads the stored row and
                        // the controller's address on the program's bus (nothing answers: the
                        // warning); the verification asks, then reads the status (its box).
                        auto* file = qobject_cast<QPushButton*>(settings->kontrolka(vyx::Kontrolka::DaneZPliku));
                        auto* counter = qobject_cast<QPushButton*>(settings->kontrolka(vyx::Kontrolka::Licznik));
                        for (QPushButton* b : {file, counter, settings->przyciskWeryfikacji()})
                            if (!b || !ui::isBuilt(b))
                                problems << QStringLiteral("settings window: a registration button not wired");
                        // Counts the prompts of one kind whose text or caption is the given one.
                        // With an empty text all prompts of the kind would count. Comparing the
                        // result with 1 also catches a box shown twice.
                        const auto boxes = [&prompt](ui::ScriptedPrompt::Kind kind, const QString& text) {
                            int n = 0;
                            for (const auto& call : prompt.calls())
                                n += call.kind == kind && (text.isEmpty() || call.text == text || call.caption == text);
                            return n;
                        };
                        if (file && counter) {
                            // The file is made on the spot and handed to the file picker through
                            // the scripted prompt. What counts is that the command goes through it
                            // to its closing message, shown once.
                            const QString records = dir.filePath(QStringLiteral("records.bin"));
                            QFile f(records);
                            if (f.open(QIODevice::WriteOnly))
                                f.write(QByteArray(32, '\xFF'));
                            f.close();
                            prompt.clear();
                            prompt.answerPicker(records);
                            file->click();
                            if (boxes(ui::ScriptedPrompt::Kind::OwnMessage, QStringLiteral("Конец")) != 1)
                                problems << QStringLiteral("settings window: the registrations file not read");
                            // Cleared before each of the two presses that follow, so the count of
                            // boxes starts from nothing and the boxes of the file command are not
                            // counted for the counter.
                            prompt.clear();
                            counter->click();
                            // Without a port of the bus the connection check answers instead.
                            int emptyField = 0;  // the message names the empty selector
                            for (const auto& call : prompt.calls())
                                emptyField += call.kind == ui::ScriptedPrompt::Kind::OwnMessage
                                    && call.text.startsWith(QStringLiteral("Поля не могут быть пустыми: "));
                            // Exactly one of two outcomes: the warning that nothing answered, or
                            // the message about an empty field. The sum is 1 in both cases; 0
                            // means the button did nothing, 2 that both came.
                            if (boxes(ui::ScriptedPrompt::Kind::Message, QStringLiteral("Предупреждение")) + emptyField
                                != 1)
                                problems << QStringLiteral("settings window: the counter button does nothing");
                            prompt.clear();
                            // The verification asks before it reads. With Yes scripted it goes on
                            // to the controller, which does not answer, so one question and one
                            // warning are expected in that press.
                            prompt.answerQuestion(true);
                            settings->przyciskWeryfikacji()->click();
                            if (boxes(ui::ScriptedPrompt::Kind::Question, QStringLiteral("Отсчитать из установки")) != 1
                                || boxes(ui::ScriptedPrompt::Kind::Message, QStringLiteral("Предупреждение")) != 1)
                                problems << QStringLiteral("settings window: the verification read no status");
                            prompt.clear();
                        }
                        // The database pages: alarm levels and names, operators, identifiers,
                        // loaded on arrival from the program's database; the operator send
                        // on the program's bus.
                        auto* alarmNames = settings->findChild<vyx::AlarmNamesPage*>();
                        auto* levels = settings->findChild<vyx::AlarmLevelsPage*>();
                        auto* operators = settings->findChild<vyx::OperatorsPage*>();
                        auto* identifiers = settings->findChild<vyx::IdentifiersPage*>();
                        // The four pages are looked up by their class, so a page that was never
                        // made is null. They are checked together before any is used, as the steps
                        // below work on them without asking again.
                        if (!alarmNames || !levels || !operators || !identifiers) {
                            problems << QStringLiteral("settings window: the database pages are not built");
                        } else {
                            // The first name is wiped before the page is entered. Text in the cell
                            // afterwards can only come from the loading on arrival, not from an
                            // earlier fill.
                            alarmNames->siatka()->item(0, 1)->setText(QString());
                            settings->strony()->setCurrentWidget(settings->strona(vyx::Strona::AN));
                            if (alarmNames->siatka()->item(0, 1)->text().isEmpty()
                                || !alarmNames->przyciskCzytaj()->isEnabled())
                                problems << QStringLiteral("settings window: the alarm names are not loaded");
                            settings->strony()->setCurrentWidget(settings->strona(vyx::Strona::AL));
                            if (levels->siatka()->model()->columnCount() != 3)
                                problems << QStringLiteral("settings window: no alarm levels grid");
                            settings->strony()->setCurrentWidget(settings->strona(vyx::Strona::Op));
                            QWidget* send = settings->kontrolka(vyx::Kontrolka::WyslijOperatorow);
                            if (!send || !ui::isBuilt(send) || !send->isEnabled() || send->isHidden())
                                problems << QStringLiteral("settings window: the operator send is not wired");
                            settings->strony()->setCurrentWidget(settings->strona(vyx::Strona::Id));
                            if (!identifiers->siatka()->isVisible())
                                problems << QStringLiteral("settings window: no identifiers grid");
                        }
                        // Closes the settings and so lets the queued edit of the list return; the
                        // next tick finds the list alone and, with settingsShown set, closes it
                        // too.
                        settings->reject();
                    } else if (auto* list = qobject_cast<vyx::ControllerListWindow*>(w)) {
                        // Comes into play twice: before the settings to start the edit, and after
                        // them to close the list so that the click that opened it can return.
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
                // Pairs a device type with the object name of its view. Several types share a
                // view, such as kev120, rav120 and fyn120, so each type is tried by itself and not
                // each view.
                const std::pair<const char*, const char*> rodziny[]
                    = {{"tks050n", "TFSzczegoly50"},    {"tks051n", "TForm8"},          {"tks106n", "TfSzczegoly106"},
                       {"tks150", "Tfszczegtks100"},    {"tks2100", "Tfszczegoly2100"}, {"belora", "TFszczegolyBelora"},
                       {"tkr023", "Tfszczegolytkr023"}, {"tks026", "TForm0026"},        {"vq-026", "TForm0026"},
                       {"kev120", "TFormKev120"},       {"rav120", "TFormKev120"},      {"fyn120", "TFormKev120"},
                       {"prek-50", "Tfszczegolyprek50"}};
                // The numbers start at 100 to keep clear of the eight controllers above, and so
                // that one delete can remove them all later. The address is the number less 98, so
                // the thirteen rows get the addresses 2 to 14.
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
                // Set back to 100 so that the second pass goes through the numbers in the order of
                // the inserts and meets each type with the tile of its own controller.
                id = 100;
                for (const auto& [typ, klasa] : rodziny) {
                    // The number is raised as part of the call, so it moves on also when one of
                    // the continues below skips the rest of the round. Otherwise a single missing
                    // tile would shift all the types after it.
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
                    // Filled by the callback while the window is open. It stays empty when no
                    // window opens, and the message then shows an empty name beside the expected
                    // one.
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
                // Takes the added controllers away again and rebuilds the board, so that the steps
                // below find the eight tiles they were written for.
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
                // The windows in the order they came up. The whole list is compared at the end, so
                // a missing window, a second one of the same kind and a wrong order all fail.
                QStringList seen;
                // One entry for each window opened by F11. All of them must be false; that both
                // windows were there at all is assured by the comparison of seen.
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
                            // Confirms the range with the picker's button, after which the history
                            // is expected. The history is closed by its own button in a later
                            // tick, and the key press further down then returns.
                            picker->Button3->click();
                        } else if (auto* history = qobject_cast<vyx::TfHistoriaqvex700*>(w)) {
                            seen << QStringLiteral("history");
                            releaseDuring << form->state().moznaZamknacBaze;
                            history->Button1->click();
                        }
                    }
                });
                QTimer::singleShot(100, form, [&] {
                    auto* view = qobject_cast<vyx::DetailWindow*>(controltest::modalWindow(form));
                    if (!view || view->objectName() != QLatin1String("Tfszczegolyqvex700"))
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
                // The opposite expectation to the hls2000 view: here the release must stay allowed
                // while the actions are open. releaseDuring therefore starts as false, so that a
                // window that never shows is again the failing case.
                form->state().moznaZamknacBaze = true;
                QString actions;
                bool releaseDuring = false;
                QTimer watch;
                watch.setInterval(20);
                QObject::connect(&watch, &QTimer::timeout, [&] {
                    for (QWidget* w : QApplication::topLevelWidgets())
                        if (auto* d = qobject_cast<vyx::TFDzialaniaOperatora*>(w); d && d->isVisible()) {
                            actions = QString::fromLatin1(d->metaObject()->className());
                            releaseDuring = form->state().moznaZamknacBaze;
                            d->reject();
                        }
                });
                QTimer::singleShot(100, form, [&] {
                    auto* view = qobject_cast<vyx::DetailWindow*>(controltest::modalWindow(form));
                    if (!view || view->objectName() != QLatin1String("Tfszczegolyhls500"))
                        return;
                    watch.start();
                    QTest::keyClick(view, Qt::Key_F11);
                    watch.stop();
                    view->reject();
                });
                controltest::use(c);
                if (actions != QLatin1String("vyx::TFDzialaniaOperatora"))
                    problems << QStringLiteral("hls-500 F11: expected the operator actions, seen \"%1\"").arg(actions);
                if (!releaseDuring)
                    problems << QStringLiteral("hls-500 F11: the database release was held off");
            }
            // The hidden product list: shown for the moment and triggered.
            if (QAction* a = form->menuAction(QStringLiteral("Programy1")); a && !a->isVisible()) {
                // Qt treats an action that is not visible as disabled, and triggering it would do
                // nothing; so it is shown for the one call. Afterwards it is hidden again, and the
                // item is added to the used ones by hand, as the walk passes over it.
                a->setVisible(true);
                const QString seen = controltest::modalOpenedBy([a] { a->trigger(); }, form);
                a->setVisible(false);
                if (seen == mainWindowControls().value(QStringLiteral("Programy1")))
                    used << QStringLiteral("Programy1");
                else
                    problems << QStringLiteral("Programy1: seen \"%1\"").arg(seen);
            }
            timersOff("after the commands");
            if (!closeItem)
                problems << QStringLiteral("no close item");
            else
                controltest::use(closeItem);  // ends the run
            // The program must have closed by the item alone; this is looked at before the request
            // below, which would close it in any case and is there so that the run ends even if
            // the item is missing.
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
        // Asked after the whole run, as the watch has been collecting the windows since the start
        // of the test. The two lists are separate faults: a window too large for the screen, and
        // one that would fit but stands partly outside it.
        fit.list();
        QVERIFY2(fit.tooLarge().isEmpty(), qPrintable(fit.tooLarge().join(QLatin1Char('\n'))));
        QVERIFY2(fit.offScreen().isEmpty(), qPrintable(fit.offScreen().join(QLatin1Char('\n'))));
    }

    // A network copy on the same embedded database: TimerLog registers it in PROCESY;
    // the database tool's request shows the wait window (which refuses to close), lets go
    // of vyx3.gdb and acknowledges with 2; withdrawing it closes the window and the copy
    // polls again. With a short longest wait the copy writes 0 itself and reconnects.
    void networkCopyWaitsForTheOptimisation_data()
    {
        // One flag tells the two endings apart. The steps are the same up to the acknowledgement;
        // after it the request is either taken back by the test or left standing until the copy
        // itself has had enough.
        QTest::addColumn<bool>("givesUp");
        QTest::newRow("request withdrawn") << false;
        QTest::newRow("waited too long") << true;
    }
    void networkCopyWaitsForTheOptimisation()
    {
        QFETCH(bool, givesUp);
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        // The table PROCESY lies in this second database and not in vyx3.gdb. So the test can stay
        // attached to it during the wait, while the program has to let go of the other one.
        const QString datalog = dir.filePath(datalogFileName());
        QVERIFY(copyStartingDatabases(dir.path()));
        {
            QFile ini(dir.filePath(QStringLiteral("vyx3.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            // Network mode with the path of its own folder: the copy behaves as one on another
            // computer, but both sides work on the same files of this test.
            ini.write("[main]\r\nNetwork=True\r\nDataBasePath=" + dir.path().toLocal8Bit() + "\r\n");
        }
        QVERIFY(turnOffNightOptimisation(dir.path()));
        ProgramOptions options = testOptions(dir.path(), lockFolder.path());

        // Plays the part of the database tool: it reads the row of this copy and changes the
        // request in it. It stays attached during the whole run and beyond, so the row can be
        // looked for once more after the program has ended.
        db::Connection tool(db::ConnectionParams{datalog, QStringLiteral("SYSDBA"), QStringLiteral("pondicrew")},
                            db::AttachmentRole::Window);
        tool.attach();
        // The row of this copy: ZAMYKANIE and POSTEP, or {-1, -1} when missing.
        const auto row = [&] {
            // A transaction of its own for each look, so it sees what the program has committed
            // since the last one, and committed at once, so that it does not stay open between the
            // ticks.
            db::Transaction t(tool, db::TransactionKind::Default);
            t.start();
            db::Query q(t, {"select ZAMYKANIE, POSTEP from PROCESY where IPPROCESU = :IP"});
            q.setParam("IP", vyx::processSettings().localIp);
            q.open();
            const QPair<int, int> r
                = q.isEmpty() ? qMakePair(-1, -1) : qMakePair(q.field(0).toInt(), q.field(1).toInt());
            q.close();
            t.commit();
            return r;
        };
        const auto request = [&](int value) {
            // Sets the request in all rows of the table; here that is the row of this copy. The
            // test writes 1 to ask for the optimisation and 0 to take the request back; the 2 of
            // the acknowledgement comes from the program.
            db::Transaction t(tool, db::TransactionKind::Default);
            t.start();
            db::Query q(t, {"update PROCESY set ZAMYKANIE = :Z"});
            q.setParam("Z", value);
            q.execSql();
            t.commit();
        };

        FirebirdDatabaseParts database;
        ProgramBody body(options, database);
        ProgramWiring wiring(database);
        // Has to be set before attach(), which hands the wiring over to the program. The other row
        // leaves it alone, and step 1 then expects the ordinary 600000 ms, ten minutes.
        if (givesUp)
            wiring.timerMaxCzekanieMs = 3000;
        wiring.attach(body);

        QStringList problems;
        // The state of a small sequence driven by a timer: 0 waits for the registration, 1 for the
        // wait window and its acknowledgement, 2 for the return to normal. A step is left only
        // when its condition holds, so a slow machine only adds ticks.
        int step = 0;
        bool refused = false;
        bool detached = false;
        // Declared outside the hook, as it must go on ticking after the hook has returned; the
        // wait window and its end come later in the run.
        QTimer driver;
        QElapsedTimer sinceRunning;  // since the window runs
        const auto wire = body.onRunning;
        body.onRunning = [&](ProgramBody& b) {
            wire(b);
            TMainForm* form = b.mainForm();
            if (!form) {
                problems << "no main window";
                b.requestClose();
                return;
            }
            if (!vyx::processSettings().TrybSieciowy)
                problems << "not in network mode";
            if (!form->TimerLog.isActive())
                problems << "TimerLog is off in the network copy";
            sinceRunning.start();
            QObject::connect(&driver, &QTimer::timeout, form, [&, form, &b = b] {
                // Ends the run well before the test would be killed for taking too long, and names
                // the step it stood at.
                if (sinceRunning.elapsed() > helpers::testLimitMs() / 2) {
                    problems << QStringLiteral("stuck at step %1").arg(step);
                    driver.stop();
                    b.requestClose();
                    return;
                }
                // Looked up at each tick, as the window belongs to the program and may be gone by
                // the next one. The timer goes on firing inside the window's own loop, which makes
                // step 1 possible.
                auto* wait = qobject_cast<vyx::TfOczekiwanieopty*>(QApplication::activeModalWidget());
                switch (step) {
                case 0:  // registered by TimerLog, every 3 s
                    // Both values 0 mean registered and not asked for anything. Before the first
                    // pass of TimerLog the row is missing and reads as -1, -1, so the step waits.
                    if (row() == qMakePair(0, 0)) {
                        if (form->TimerLog.interval() != 3000)
                            problems << QStringLiteral("TimerLog every %1 ms").arg(form->TimerLog.interval());
                        request(1);
                        step = 1;
                    }
                    break;
                case 1:  // the wait window, the acknowledgement, vyx3.gdb let go of
                    // Window and acknowledgement are waited for together, because either may be
                    // seen first. Only then is it fair to ask whether the database was let go of.
                    if (wait && row().first == 2) {
                        // It looks for the request's end every 2 s and gives up after its longest wait.
                        if (wait->Timersprawdz.interval() != 2000)
                            problems << QStringLiteral("the wait looks every %1 ms").arg(wait->Timersprawdz.interval());
                        if (wait->TimerMaxCzekanie.interval() != (givesUp ? 3000 : 600000))
                            problems << QStringLiteral("the wait gives up after %1 ms")
                                            .arg(wait->TimerMaxCzekanie.interval());
                        detached = !dm1->isConnected();
                        // close() returns false when the window refuses, and it must still be on
                        // view after that. Without this refusal a user could bring the polling
                        // back while the tool has the database.
                        refused = !wait->close() && wait->isVisible();
                        if (form->TimerMain.isActive() || form->TimerAlarm.isActive())
                            problems << "the polling runs during the wait";
                        // In the other row the 1 is not taken back by the test; the copy's longest
                        // wait of 3000 ms has to end it, and step 2 then finds the 0 written by
                        // the copy itself.
                        if (!givesUp)
                            request(0);
                        step = 2;
                    }
                    break;
                case 2:  // the window closed, connected again, polling again
                    // Three signs together: the window is gone, the database is attached again and
                    // the polling timer runs. Tested one by one at different ticks they could be
                    // true of different moments.
                    if (!wait && dm1->isConnected() && form->TimerMain.isActive()) {
                        if (givesUp && row().first != 0)
                            problems << "the copy did not clear its request";
                        if (!form->TimerLog.isActive() || !form->TimerAlarm.isActive())
                            problems << "the timers were not restored";
                        driver.stop();
                        b.requestClose();
                    }
                    break;
                }
            });
            driver.start(100);
        };
        QCOMPARE(body.run(), 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // With no problem noted, step 2 means that the sequence ran to its end, as the driver
        // reports a run that stuck on the way.
        QCOMPARE(step, 2);
        QVERIFY(refused);
        QVERIFY(detached);
        // The row went with the program.
        QCOMPARE(row(), qMakePair(-1, -1));
        tool.detach();
    }

    // The program settings of the menu: OK writes the working mode into vyx3.ini by the
    // menu's rule (a server copy that keeps its mode leaves the mode keys alone), shows
    // the closing box, closes the program and stores the Qvex 700 offline switch.
    void programSettingsFromTheMenu_data()
    {
        // The rows differ in the mode chosen, the path typed and the offline switch. The third one
        // types a path but stays in direct mode: the path must then not reach the file, while the
        // offline switch is stored all the same.
        QTest::addColumn<bool>("network");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("offline");
        QTest::newRow("direct to network") << true << QStringLiteral("server1:/srv/vyx/") << true;
        QTest::newRow("no change") << false << QString() << false;
        QTest::newRow("direct, path typed only") << false << QStringLiteral("server1:/srv/vyx/") << true;
    }
    void programSettingsFromTheMenu()
    {
        QFETCH(bool, network);
        QFETCH(QString, path);
        QFETCH(bool, offline);
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        QVERIFY(copyStartingDatabases(dir.path()));
        const QString iniPath = dir.filePath(QStringLiteral("vyx3.ini"));
        {
            // A key that has nothing to do with the mode is put in first; the network row checks
            // that it survives the writing and the others that the file still begins with it.
            QFile ini(iniPath);
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[main]\r\nDebugMode=0\r\n");
        }
        QVERIFY(turnOffNightOptimisation(dir.path()));
        // The file as raw bytes and not through the ini reader, so that a change of order, spacing
        // or line ends would show as well.
        const auto bytes = [&] {
            QFile f(iniPath);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray before = bytes();
        ProgramOptions options = testOptions(dir.path(), lockFolder.path());
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt promptInUse(prompt);

        FirebirdDatabaseParts database;
        ProgramBody body(options, database);
        ProgramWiring wiring(database);
        wiring.attach(body);
        QString stored;
        bool pathFollows = false;
        bool closed = false;
        const auto wire = body.onRunning;
        body.onRunning = [&](ProgramBody& b) {
            wire(b);
            TMainForm* form = b.mainForm();
            if (!form) {
                b.requestClose();
                return;
            }
            // The stored switch is read at the close, after the OK of the window has written it
            // and before the wired close handler runs, while dm1 is still at hand. After run() it
            // would be too late for that.
            form->onClose = [&, previous = form->onClose] {
                schema::Tdm1SchemaSession session(*dm1);
                stored = schema::SettingsRows(session).CzytajUstawienie("QVEX700_USTER_PRG_OFFLLINE");
                previous();
            };
            QTimer::singleShot(100, form, [&] {
                auto* w = qobject_cast<vyx::TFKonfiguracja*>(QApplication::activeModalWidget());
                if (!w)
                    return;
                // Follows the path field through three states: shut in direct mode, open after the
                // change to network, shut again after the change back. One wrong state makes the
                // flag false and the later ones cannot repair it.
                pathFollows = !w->sciezka->isEnabled();
                w->sieciowyRadio->setChecked(true);
                pathFollows = pathFollows && w->sciezka->isEnabled();
                w->prostyRadio->setChecked(true);
                pathFollows = pathFollows && !w->sciezka->isEnabled();
                (network ? w->sieciowyRadio : w->prostyRadio)->setChecked(true);
                // Set from the code, which works on a disabled field too; that is how the third
                // row gets a path typed with the direct mode chosen.
                w->sciezka->setText(path);
                w->offline->setChecked(offline);
                if (network)
                    QVERIFY(testshots::save(*w, QStringLiteral("program-settings")));
                w->accept();
            });
            form->menuAction(QStringLiteral("Ustawieniaprogramu2"))->trigger();
            // No close is asked for by the test: the window has to go by itself because of the
            // settings. If it did not, this wait would end at the limit and closed would stay
            // false.
            QTRY_VERIFY_WITH_TIMEOUT(!form->isVisible(), helpers::testLimitMs());
            closed = true;
        };
        QCOMPARE(body.run(), 0);
        QVERIFY(closed);
        QVERIFY(pathFollows);
        bool boxShown = false;
        // One prompt with this text among all that were shown is enough; the order and the number
        // of the others do not matter here.
        for (const auto& c : prompt.calls())
            boxShown = boxShown || c.text == QStringLiteral("Программа закроется  чтобы изменения вступили в силу ");
        QVERIFY(boxShown);
        QCOMPARE(stored, offline ? QStringLiteral("1") : QStringLiteral("0"));
        if (network) {
            const ini::IniFile ini(iniPath);
            QCOMPARE(ini.ReadString("main", "Network"), QStringLiteral("True"));
            QCOMPARE(ini.ReadString("main", "DataBasePath"), path);
            QCOMPARE(ini.ReadString("main", "DebugMode"), QStringLiteral("0"));
        } else {
            // The mode keys stay unwritten (the program's own closing keys LastPing and
            // AlarmDzwiek.Checked are written at every end).
            const ini::IniFile ini(iniPath);
            QVERIFY(!ini.ValueExists("main", "Network"));
            QVERIFY(!ini.ValueExists("main", "DataBasePath"));
            QVERIFY(bytes().startsWith(before));
        }
    }

    // The optimisation item and the deadlock watchdog (a worker that never ends, a short
    // interval) start the database tool with "O" and this program's path and close the
    // window; the watchdog does nothing while the traffic is stopped.
    void optimisationClosesTheProgram_data()
    {
        // Two ways into the same optimisation: by the menu item, and by the watchdog that finds a
        // worker running without end. What follows after the start of the tool is checked the same
        // way for both.
        QTest::addColumn<bool>("watchdog");
        QTest::newRow("menu item") << false;
        QTest::newRow("watchdog") << true;
    }
    void optimisationClosesTheProgram()
    {
        QFETCH(bool, watchdog);
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        QVERIFY(copyStartingDatabases(dir.path()));
        // This time the database tool has a script in its place, so the start succeeds and the
        // window is expected to close, in contrast to the walk over the controls, where it is
        // absent.
        QVERIFY(writeRecordingTool(dir.path(), QStringLiteral("Mendwell.exe")));
        QVERIFY(turnOffNightOptimisation(dir.path()));
        ProgramOptions options = testOptions(dir.path(), lockFolder.path());
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt promptInUse(prompt);

        FirebirdDatabaseParts database;
        ProgramBody body(options, database);
        ProgramWiring wiring(database);
        wiring.attach(body);
        bool quietWhileStopped = false;
        bool closedByIt = false;
        const auto wire = body.onRunning;
        body.onRunning = [&](ProgramBody& b) {
            wire(b);
            TMainForm* form = b.mainForm();
            if (!form || !wiring.maintenance()) {
                b.requestClose();
                return;
            }
            // The worker counted in the other row does not exist and would never finish. The count
            // is put back to 0 before the wired close runs, so that neither the end of this
            // program nor the next one reckons with it.
            form->onClose = [previous = form->onClose] {
                vyx::TX_ThreadsRunning.store(0);
                previous();
            };
            if (!watchdog) {
                form->menuAction(QStringLiteral("Optymalizacjabazy1"))->trigger();
            } else {
                // One running transmission that nobody will ever lower again, which is how a hung
                // worker looks to the watchdog.
                vyx::TX_ThreadsRunning.store(1);  // a worker that never ends
                form->TimerDeadlock.setInterval(50);
                form->TimerDeadlock.start();
                // Raised after the timer was started, yet in time: the timer can fire only when
                // the event loop runs, and that is first in the wait below.
                vyx::BreakTransmit.store(true);  // traffic stopped, as by a pattern-A window
                // About six intervals of 50 ms. In all of them the watchdog must see the stopped
                // traffic and do nothing: the window stays and the tool has recorded no arguments.
                QTest::qWait(300);
                quietWhileStopped
                    = form->isVisible() && recordedArguments(dir.path(), QStringLiteral("Mendwell.exe")).isEmpty();
                // Only this changes between the quiet and the closing, so the close that follows
                // is the watchdog's answer to the count standing still with the traffic allowed.
                vyx::BreakTransmit.store(false);
            }
            QTRY_VERIFY_WITH_TIMEOUT(!form->isVisible(), helpers::testLimitMs());
            closedByIt = true;
        };
        QCOMPARE(body.run(), 0);
        QVERIFY(closedByIt);
        // The quiet phase exists in the watchdog row only, so the menu row passes this line by its
        // first half.
        QVERIFY(!watchdog || quietWhileStopped);
        // Waited for even though the program has ended: the tool is a separate process and may
        // write its arguments later. The whole list is compared, so it must have been started
        // once, with exactly these two arguments.
        QTRY_COMPARE_WITH_TIMEOUT(recordedArguments(dir.path(), QStringLiteral("Mendwell.exe")),
                                  (QStringList{"O", QCoreApplication::applicationFilePath()}), helpers::testLimitMs());
        QVERIFY(runLog(dir.path()).contains(QLatin1String("ENDING")));
    }

    // The diagnostics export from the menu: both database connections closed and the
    // traffic stopped while its window is open (no attachment of this process), then the
    // upload through a stand-in tool, and everything reopened afterwards.
    void diagnosticsExportRunsWithTheDatabasesClosed()
    {
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        QVERIFY(copyStartingDatabases(dir.path()));
        QVERIFY(writeRecordingTool(dir.path(), QStringLiteral("Trabelin.exe")));
        {
            // The maker's mail server and service address, without which the upload is refused.
            ini::IniFile ini(dir.filePath(QStringLiteral("vyx3.ini")));
            // Written through the ini class, unlike the main sections of the other tests, and
            // before the program is made, so that the settings are there when it starts.
            ini.WriteString(QStringLiteral("Diagnostyka"), QStringLiteral("Serwer"), QStringLiteral("smtp.maker.test"));
            ini.WriteString(QStringLiteral("Diagnostyka"), QStringLiteral("AdresSerwisu"),
                            QStringLiteral("service@maker.test"));
        }
        QVERIFY(turnOffNightOptimisation(dir.path()));
        ProgramOptions options = testOptions(dir.path(), lockFolder.path());
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt promptInUse(prompt);

        FirebirdDatabaseParts database;
        ProgramBody body(options, database);
        ProgramWiring wiring(database);
        wiring.attach(body);
        bool seen = false, closedWhileOpen = false, stoppedWhileOpen = false, reopened = false, resumed = false;
        bool refusedBelowAdministrator = false;
        QString attachments, attachedAfter;
        const auto wire = body.onRunning;
        body.onRunning = [&](ProgramBody& b) {
            wire(b);
            TMainForm* form = b.mainForm();
            if (!form) {
                b.requestClose();
                return;
            }
            // A local of the hook: it is alive as long as the two menu calls below, which do not
            // return before their windows are closed, and is stopped right after them.
            QTimer poll;
            poll.setInterval(20);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                auto* w = qobject_cast<vyx::TFdanediag*>(QApplication::activeModalWidget());
                if (!w || seen)
                    return;
                // Set before anything else, so that the ticks during the upload, while the window
                // is still open, do not start a second one.
                seen = true;
                // The module of the second database may not exist at all, and then counts as
                // closed. When it exists it has to be disconnected like dm1.
                closedWhileOpen
                    = !dm1->isConnected() && (!database.datalogModule() || !database.datalogModule()->isConnected());
                stoppedWhileOpen = vyx::BreakTransmit.load();
                // Asked by a separate program that opens the same database file, so the answer
                // does not rest on what this process says of itself. Its own connection and the
                // engine's system attachments are left out of the count; the "N=" makes the number
                // easy to find in its output.
                attachments
                    = dbtest::isql(dir.filePath(QStringLiteral("vyx3.gdb")),
                                   QStringLiteral("select 'N=' || count(*) from MON$ATTACHMENTS where "
                                                  "MON$ATTACHMENT_ID <> CURRENT_CONNECTION and MON$SYSTEM_FLAG = 0;\n"))
                          .output;
                w->EditFirma->setText(QStringLiteral("Firma"));
                // The upload runs on from here within the open window; its results, the archive,
                // the tool's arguments and the mail task, are looked for after the run.
                w->ButtonWyslij->click();
            });
            poll.start();
            // Below the administrator the item stays shut; the administrator gets the window.
            form->state().rightsLevel = 99;
            form->UstawUprawnienia();
            form->menuAction(QStringLiteral("Wystawdanediagnostyczne1"))->trigger();
            // Must be read before the second call, which sets seen. The poll is already running
            // here, so a window opened at this level would have been noticed.
            refusedBelowAdministrator = !seen;
            form->state().rightsLevel = 100;
            form->UstawUprawnienia();
            form->menuAction(QStringLiteral("Wystawdanediagnostyczne1"))->trigger();
            poll.stop();
            // Judged right after the window has closed and before the close of the program is
            // asked for; later the connections would be closed for good.
            reopened = dm1->isConnected() && (!database.datalogModule() || database.datalogModule()->isConnected());
            // The same query sees the program once it is attached again.
            attachedAfter
                = dbtest::isql(dir.filePath(QStringLiteral("vyx3.gdb")),
                               QStringLiteral("select 'N=' || count(*) from MON$ATTACHMENTS where "
                                              "MON$ATTACHMENT_ID <> CURRENT_CONNECTION and MON$SYSTEM_FLAG = 0;\n"))
                      .output;
            resumed = !vyx::BreakTransmit.load();
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);
        QVERIFY(refusedBelowAdministrator);
        QVERIFY(seen);
        QVERIFY(closedWhileOpen);
        QVERIFY(stoppedWhileOpen);
        QVERIFY2(attachments.contains(QLatin1String("N=0")), qPrintable(attachments));
        QVERIFY(reopened);
        QVERIFY(resumed);
        // Two conditions, as a missing zero alone would also hold for an empty output or an error
        // text: there must be a count, and it must not be 0.
        QVERIFY2(!attachedAfter.contains(QLatin1String("N=0")) && attachedAfter.contains(QLatin1String("N=")),
                 qPrintable(attachedAfter));
        // One archive in the outgoing folder and one task for the mail sender belong to a single
        // export, so the first, refused call has left nothing behind.
        const QStringList sent = QDir(dir.filePath(QStringLiteral("TRANSMIT/SEND"))).entryList({"*.zip"}, QDir::Files);
        QCOMPARE(sent.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(
            recordedArguments(dir.path(), QStringLiteral("Trabelin.exe")),
            (QStringList{"/M", "/i", "konfig.ini", "/t", "trans2.txt", "/u", "bramkaz", "/p", "bramkaz"}),
            helpers::testLimitMs());
        QCOMPARE(QDir(dir.filePath(QStringLiteral("EMAIL_SENDER"))).entryList({"*.emt"}, QDir::Files).size(), 1);
    }

    // A tile's chart button opens the chart of its controller's newest process, through
    // the process list, which then runs its filter before it is shown again.
    void tileChartButtonOpensNewestProcess()
    {
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        QVERIFY(copyStartingDatabases(dir.path()));
        QVERIFY(turnOffNightOptimisation(dir.path()));
        ProgramOptions options = testOptions(dir.path(), lockFolder.path());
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
            // Chosen so that a wrong rule shows: process 11 is the newest of all but belongs to
            // controller 2, process 8 is stored after 9 but started earlier. Controller 1 has 7, 8
            // and 9, and 9 with its start on 2 March is the one expected.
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
                    // The chart takes its process from the list's query, so the query's current
                    // record tells which process is shown. It is read while the chart is open, as
                    // the list may run its query again later.
                    const vyx::ProcessListQuery& q = wiring.menu().procesy->IBQueryMain;
                    if (q.isOpen() && !q.eof())
                        shownProcess = q.field(QStringLiteral("ID_PROCES"));
                    // Closes the window from inside its own loop, so the click on the button
                    // returns. If a further window followed it would be noted and closed in the
                    // same way, and the class compared below would be the last one.
                    static_cast<QDialog*>(w)->reject();
                });
                watch.start();
                controltest::use(button);
                watch.stop();
                // Read after the windows are closed. The flag says that the list holds a query
                // made for the chart and must run its own filter before it is shown again.
                listStale = wiring.menu().procesy->ListaNieaktualna;
            }
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);
        QCOMPARE(shownWindow, QStringLiteral("vyx::TFormWykres"));
        QCOMPARE(shownProcess.toInt(), 9);
        QVERIFY(listStale);
    }
    // A window that stops the polling, opened and closed from the main window: the tile
    // keeps its layout and last values until the controller's next visit, instead of a
    // blank tile.
    void tileKeepsItsValuesAcrossAModalWindow_data()
    {
        // The two openers are different kinds of control. The second name is no menu action but a
        // mark of this test, which is replaced by a click on the window's processes button further
        // down.
        QTest::addColumn<QString>("opener");
        QTest::newRow("controller list (menu)") << QStringLiteral("Listasterownikw1");
        QTest::newRow("process browser (button)") << QStringLiteral("processes button");
    }
    void tileKeepsItsValuesAcrossAModalWindow()
    {
        QFETCH(QString, opener);
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        QVERIFY(copyStartingDatabases(dir.path()));
        QVERIFY(turnOffNightOptimisation(dir.path()));
        ProgramOptions options = testOptions(dir.path(), lockFolder.path());
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt promptInUse(prompt);

        FirebirdDatabaseParts database;
        ProgramBody body(options, database);
        ProgramWiring wiring(database);
        wiring.attach(body);

        QStringList problems;
        QString shownWindow;
        const auto wire = body.onRunning;
        body.onRunning = [&](ProgramBody& b) {
            wire(b);
            TMainForm* form = b.mainForm();
            if (!form || !wiring.polling()) {
                problems << QStringLiteral("no wiring");
                b.requestClose();
                return;
            }
            db::Query q(dm1->IBTransactionSet,
                        {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, DEVICETYPE, "
                         "ACTIVE_STATUS) values (1, 'Komora 1', 1, 1, 'hls2000', 1)"});
            dm1->WykonajZapis(q);
            wiring.polling()->odswiezListe();
            wiring.polling()->usunKafelki();
            wiring.polling()->zbudujKafelki();
            // Looks the tile of controller 1 up at each call, so that before and after can be
            // compared by address: the same address means that the board kept its tile.
            const auto tile
                = [&] { return dynamic_cast<vyx::KafelekWidzetu*>(wiring.polling()->kafelki().kafelekSterownika(1)); };
            vyx::KafelekWidzetu* before = tile();
            if (!before) {
                problems << QStringLiteral("no tile");
                b.requestClose();
                return;
            }
            // No visit while the window is open, however slowly it opens on a loaded machine:
            // only the window may not touch the tile.
            form->TimerMain.stop();
            // Size and rights are settled before the picture is taken, because a change of either
            // could alter the tile or its place and would be blamed on the window.
            form->resize(1024, 700);
            form->state().rightsLevel = 100;
            form->UstawUprawnienia();
            before->setOnline(true);
            // Values given to the tile by hand instead of by a visit, so that the content is
            // known. The last read of 46000.5 can be represented exactly as a floating-point
            // number and may therefore be compared with != below.
            vyx::TDaneBiezace dane;
            dane.IdLoggera = 1;
            dane.TypUrzadzenia = QStringLiteral("hls2000");
            dane.StatusTransmisji = 200;
            dane.OstatniOdczyt = 46000.5;
            before->odswiez(dane);
            // The error glyph blinks on its own clock (red and yellow, a frame every half
            // second): a window that opens slowly shows the other frame, which is no new
            // drawing of the tile. Everything else of the tile must be as it was.
            const auto still = [](QWidget* w) {
                // The tile is drawn into an image, and the area of the glyph, moved into the
                // tile's coordinates, is painted black in it. The screen is not touched. A hidden
                // glyph is left alone, so its appearing or going would still make a difference.
                QImage image = w->grab().toImage();
                if (const auto* glyph = w->findChild<QWidget*>(QStringLiteral("ObrazekBledu"));
                    glyph && glyph->isVisible()) {
                    QPainter painter(&image);
                    painter.fillRect(QRect(glyph->mapTo(w, QPoint(0, 0)), glyph->size()), Qt::black);
                }
                return image;
            };
            // Taken after the values are set and before the window opens: picture and place are
            // the state that the tile must still have afterwards.
            const QImage image = still(before->widzet());
            const QPoint place = before->widzet()->pos();

            QTimer watch;
            watch.setInterval(10);
            QObject::connect(&watch, &QTimer::timeout, [&] {
                // The main window is asked for its modal window, whatever its class; the name is
                // kept so that the end can tell that a window opened at all. Otherwise the tile
                // would be unchanged for the wrong reason.
                QWidget* w = controltest::modalWindow(form);
                if (!w)
                    return;
                shownWindow = QString::fromLatin1(w->metaObject()->className());
                static_cast<QDialog*>(w)->reject();
            });
            watch.start();
            if (opener == QLatin1String("processes button"))
                form->processesButton()->click();
            else
                form->menuAction(opener)->trigger();
            watch.stop();

            vyx::KafelekWidzetu* after = tile();
            if (!after)
                problems << QStringLiteral("no tile after the window");
            else {
                // Only the addresses are compared here. The last read and the picture are then
                // looked at one after the other, so a changed value is reported as such and not as
                // a changed drawing.
                if (after != before)
                    problems << QStringLiteral("the tile was built anew");
                if (after->widzet()->pos() != place)
                    problems << QStringLiteral("the tile moved");
                if (after->ostatniOdczyt() != 46000.5)
                    problems << QStringLiteral("the tile's last read changed to %1").arg(after->ostatniOdczyt());
                else if (still(after->widzet()) != image)
                    problems << QStringLiteral("the tile was drawn anew with its values");
            }
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        QVERIFY(!shownWindow.isEmpty());
    }

    // The tile board of the running program with 12 and then 32 active controllers, at
    // 1024 x 700, at 1920 x 1080 and maximised, with the side pane closed and open: every
    // tile lies inside the panel the board scrolls and can be scrolled into view, no two
    // overlap, and a row holds as many tiles as the board's width takes.
    void tileBoardReachesEveryTile()
    {
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        QVERIFY(copyStartingDatabases(dir.path()));
        QVERIFY(turnOffNightOptimisation(dir.path()));
        ProgramOptions options = testOptions(dir.path(), lockFolder.path());
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt promptInUse(prompt);
        // Pictures of the board for a person to look at, when a folder is named.
        const QString grabs = qEnvironmentVariable("VYX_TEST_GRABS");

        FirebirdDatabaseParts database;
        ProgramBody body(options, database);
        ProgramWiring wiring(database);
        wiring.attach(body);

        QStringList problems;
        // Counts the calls of check(), so that a hook that left early is noticed: 2 numbers of
        // tiles, 3 window sizes and 3 states of the side pane make the 18 expected at the end.
        int checks = 0;
        const auto wire = body.onRunning;
        body.onRunning = [&](ProgramBody& b) {
            wire(b);
            TMainForm* form = b.mainForm();
            if (!form || !wiring.polling() || !form->tilePanel()) {
                problems << QStringLiteral("no board");
                b.requestClose();
                return;
            }
            // The scroll area is the outer part, the panel the one that is moved within it and
            // holds the tiles. The checks need both: the place on the panel, and what can be seen
            // through the area.
            auto* area = form->findChild<QScrollArea*>(QStringLiteral("TileBoard"));
            QWidget* panel = form->tilePanel();
            const auto settle = [] {
                // Several rounds, as the handling of one layout event can post the next: window,
                // side pane, scroll area, panel, tiles. After a single round the geometry could
                // still be that of the old size.
                for (int i = 0; i < 5; ++i) {
                    QCoreApplication::sendPostedEvents();
                    QCoreApplication::processEvents();
                }
            };
            const auto check = [&](int count, const QString& when) {
                settle();
                ++checks;
                const auto tiles = panel->findChildren<vyx::TVYXSimple2*>(Qt::FindDirectChildrenOnly);
                // With a wrong number the rest is not judged: the expected columns are worked out
                // from the count and would only add further messages.
                if (tiles.size() != count) {
                    problems << QStringLiteral("%1: %2 tiles").arg(when).arg(tiles.size());
                    return;
                }
                // Named after the state being checked, such as "12 tiles 1024x700 pane open".
                // Without a folder in the environment the text is empty and nothing is saved.
                if (!grabs.isEmpty())
                    form->grab().save(QDir(grabs).filePath(when + QStringLiteral(".png")));
                const int width = area->viewport()->width();
                // The panel must be as wide as the visible part of the board. A wider one would
                // put tiles beyond the edge, a narrower one would leave room unused.
                if (panel->width() != width)
                    problems << QStringLiteral("%1: panel %2 wide in a board %3 wide")
                                    .arg(when)
                                    .arg(panel->width())
                                    .arg(width);
                // A tile 248 wide and 5 apart from the next, 5 from the left edge.
                const int columns = qBound(1, width / (248 + 5), count);
                // Collects the left edges, each once, so its size is the number of columns really
                // used. For a visible width of 1000 the expected number is 1000 / 253 = 3, as four
                // would need 1012; at 1920 it is 7. The bounds keep it at one at least and at the
                // number of tiles at most.
                QSet<int> lefts;
                QList<QRect> taken;
                for (vyx::TVYXSimple2* tile : tiles) {
                    // In the panel's coordinates, since the tiles are its direct children; so it
                    // may be compared with the panel's own rectangle and with the other tiles
                    // without a conversion.
                    const QRect g = tile->geometry();
                    lefts.insert(g.left());
                    if (!panel->rect().contains(g))
                        problems << QStringLiteral("%1: tile %2 at %3,%4 outside the panel %5x%6")
                                        .arg(when)
                                        .arg(tile->tag())
                                        .arg(g.left())
                                        .arg(g.top())
                                        .arg(panel->width())
                                        .arg(panel->height());
                    // Each tile is compared with those before it, which covers each pair once.
                    // Rectangles that merely touch do not count as intersecting.
                    for (const QRect& other : std::as_const(taken))
                        if (other.intersects(g))
                            problems << QStringLiteral("%1: tile %2 overlaps another").arg(when).arg(tile->tag());
                    taken << g;
                    // Scrolls as far as needed with no margin, then the tile's place is measured
                    // anew, as the scrolling has moved the panel. The whole tile must be inside
                    // the visible part, not just a corner.
                    area->ensureWidgetVisible(tile, 0, 0);
                    const QRect seen(tile->mapTo(area->viewport(), QPoint(0, 0)), tile->size());
                    if (!area->viewport()->rect().contains(seen))
                        problems
                            << QStringLiteral("%1: tile %2 cannot be scrolled into view").arg(when).arg(tile->tag());
                }
                if (lefts.size() != columns)
                    problems << QStringLiteral("%1: %2 columns in a board %3 wide, %4 fit")
                                    .arg(when)
                                    .arg(lefts.size())
                                    .arg(width)
                                    .arg(columns);
                // Back to the top left corner, so that the next check and its picture start from
                // the same place.
                area->ensureVisible(0, 0);
            };
            const auto addControllers = [&](int from, int to) {
                for (int id = from; id <= to; ++id) {
                    db::Query q(
                        dm1->IBTransactionSet,
                        {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, DEVICETYPE, ACTIVE_STATUS)",
                         "values (:ID, :CAPTION, 1, :ID, 'hls2000', 1)"});
                    q.setParam(QStringLiteral("ID"), id);
                    q.setParam(QStringLiteral("CAPTION"), QStringLiteral("Komora %1").arg(id));
                    if (!dm1->WykonajZapis(q))
                        problems << QStringLiteral("controller %1 not stored").arg(id);
                }
                // The earlier controllers stay in the table: the first call stores 1 to 12, the
                // second adds 13 to 32, and the board built here then shows 32.
                wiring.polling()->odswiezListe();
                wiring.polling()->usunKafelki();
                wiring.polling()->zbudujKafelki();
            };
            form->showNormal();
            for (const auto& [from, to] : {std::pair{1, 12}, std::pair{13, 32}}) {
                addControllers(from, to);
                // The empty size is not valid and stands for the maximised window, whose size
                // depends on the screen and cannot be named beforehand.
                const auto sizes = {QSize(1024, 700), QSize(1920, 1080), QSize()};
                for (const QSize& size : sizes) {
                    QString name;
                    if (size.isValid()) {
                        // A maximised window is brought back first, so that the size set next is
                        // the one it really takes.
                        form->showNormal();
                        form->resize(size);
                        name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
                    } else {
                        form->showMaximized();
                        name = QStringLiteral("maximised");
                    }
                    const QString when = QStringLiteral("%1 tiles %2").arg(to).arg(name);
                    check(to, when + QStringLiteral(" pane closed"));
                    // A click on the arrow opens the pane and a second one further down closes it.
                    // The check after the second shows that the tiles go back to the full width
                    // and do not keep the narrower arrangement.
                    form->sidePane()->arrow()->click();
                    if (!form->sidePane()->isExpanded())
                        problems << when + QStringLiteral(": the side pane did not open");
                    check(to, when + QStringLiteral(" pane open"));
                    form->sidePane()->arrow()->click();
                    check(to, when + QStringLiteral(" pane closed again"));
                }
                form->showNormal();
            }
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QCOMPARE(checks, 18);
    }

    // The keys of the lists in the running program, each list opened through its menu item.
    // The process list opens maximised with the bottom panel at the height stored in
    // "column.ini", stores the height it is left with, and in its grid Enter shows the chart
    // and Ctrl+F the filter; the navigator moves the current row. In the user list Insert
    // adds a user and Enter edits the current one; neither closes the list.
    void listKeysInTheRunningProgram()
    {
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        QVERIFY(copyStartingDatabases(dir.path()));
        {
            // The stored height differs from the 250 set later in the test, so that reading the
            // old value and writing the new one can be told apart.
            QFile ini(dir.filePath(QStringLiteral("column.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[FormProcesyLista]\r\nPanelBottom.Height=260\r\n");
        }
        QVERIFY(turnOffNightOptimisation(dir.path()));
        ProgramOptions options = testOptions(dir.path(), lockFolder.path());
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt promptInUse(prompt);

        FirebirdDatabaseParts database;
        ProgramBody body(options, database);
        ProgramWiring wiring(database);
        wiring.attach(body);

        QStringList problems;
        bool processListShown = false;
        bool userListShown = false;
        const auto wire = body.onRunning;
        body.onRunning = [&](ProgramBody& b) {
            wire(b);
            TMainForm* form = b.mainForm();
            if (!form || !wiring.menu().procesy) {
                problems << QStringLiteral("no wiring");
                b.requestClose();
                return;
            }
            // Yesterday's processes: inside the filter's first range at any hour.
            for (const char* sql :
                 {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, DEVICETYPE, ACTIVE_STATUS) "
                  "values (1, 'Komora 1', 1, 1, 'hls2000', 0)",
                  "insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, PROGRAM_NR) "
                  "values (7, 1, dateadd(8 hour to cast(current_date - 1 as timestamp)), 1)",
                  "insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, PROGRAM_NR) "
                  "values (8, 1, dateadd(9 hour to cast(current_date - 1 as timestamp)), 1)",
                  "insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, PROGRAM_NR) "
                  "values (9, 1, dateadd(10 hour to cast(current_date - 1 as timestamp)), 1)",
                  "insert into USER_VYX (LOGIN_VYX, USER_NAME, USER_RIGHTS, USER_PASSWD) "
                  "values ('jan', 'Jan Kowalski', 50, 'tajne')"}) {
                // The inserts give three processes, 7, 8 and 9, at 8, 9 and 10 o'clock, which is
                // why three rows are expected in the list. The controller comes first in the list
                // of statements, the processes refer to it.
                db::Query q(dm1->IBTransactionSet, {QString::fromLatin1(sql)});
                if (!dm1->WykonajZapis(q))
                    problems << QStringLiteral("not stored: ") + QLatin1String(sql);
            }
            form->state().rightsLevel = 100;
            form->UstawUprawnienia();
            // A reference to the query behind the list, so its current record can be compared with
            // the current row of the grid while the navigator is used.
            const vyx::ProcessListQuery& processes = wiring.menu().procesy->IBQueryMain;

            // The process list, after the filter's OK.
            {
                QTimer watch;
                watch.setInterval(10);
                QObject::connect(&watch, &QTimer::timeout, [&] {
                    QWidget* w = controltest::modalWindow(form);
                    if (auto* filter = qobject_cast<vyx::TFormFiltrProcesow*>(w)) {
                        if (auto* ok = filter->findChild<QAbstractButton*>(QStringLiteral("BitBtn2")))
                            ok->click();
                        // The OK is pressed and the tick is over; the list is met on a later one,
                        // when the filter has closed and the list has opened.
                        return;
                    }
                    auto* list = qobject_cast<vyx::TFormProcesyLista*>(w);
                    if (!list)
                        return;
                    // Stopped before the keys are tried: those open windows over the list that are
                    // handled by modalOpenedBy(), and this timer has no more to do.
                    watch.stop();
                    processListShown = true;
                    if (!list->isMaximized())
                        problems << QStringLiteral("process list: not maximised");
                    if (list->wysokoscPaneluDolnego() != 260)
                        problems << QStringLiteral("process list: bottom panel %1 high, 260 stored")
                                        .arg(list->wysokoscPaneluDolnego());
                    // With another number of rows the moves below would expect the wrong places,
                    // so they are left out and only the number is reported.
                    if (list->grid()->model()->rowCount() != 3) {
                        problems << QStringLiteral("process list: %1 rows").arg(list->grid()->model()->rowCount());
                    } else {
                        // The button and the row it must lead to, counted from 0 in a list of
                        // three. The series starts with the last row, so it does not matter where
                        // the list opened. The last press is made at the end of the list and must
                        // stay on row 2.
                        const std::pair<const char*, int> moves[] = {{"nbLast", 2}, {"nbPrior", 1}, {"nbFirst", 0},
                                                                     {"nbNext", 1}, {"nbNext", 2},  {"nbNext", 2}};
                        for (const auto& [button, row] : moves) {
                            auto* b = list->findChild<QToolButton*>(QLatin1String(button));
                            if (!b || !b->isEnabled()) {
                                problems << QStringLiteral("process list: no %1").arg(QLatin1String(button));
                                continue;
                            }
                            b->click();
                            // Both the grid and the query are compared: the commands of the list
                            // work on the query's record, so a row marked in the grid alone would
                            // let them act on another process.
                            if (list->grid()->currentIndex().row() != row || processes.recNo() != row)
                                problems << QStringLiteral("process list: %1 leaves row %2, query at %3, not %4")
                                                .arg(QLatin1String(button))
                                                .arg(list->grid()->currentIndex().row())
                                                .arg(processes.recNo())
                                                .arg(row);
                        }
                    }
                    // Enter is tried twice because the key of the number pad is a key of its own
                    // in Qt and arrives with the keypad modifier.
                    const std::pair<QKeyCombination, const char*> keys[]
                        = {{QKeyCombination(Qt::Key_Return), "vyx::TFormWykres"},
                           {QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter), "vyx::TFormWykres"},
                           {QKeyCombination(Qt::ControlModifier, Qt::Key_F), "vyx::TFormFiltrProcesow"}};
                    for (const auto& [key, expected] : keys) {
                        const QString seen = controltest::modalOpenedBy(
                            [&] { QTest::keyClick(list->grid(), key.key(), key.keyboardModifiers()); }, list);
                        if (seen != QLatin1String(expected))
                            problems << QStringLiteral("process list: %1 opened \"%2\", not %3")
                                            .arg(QKeySequence(key).toString(), seen, QLatin1String(expected));
                        // In a dialog the Enter key would ordinarily press the default button. The
                        // list has to keep the key for the chart and must still be open after each
                        // of the windows.
                        if (!list->isVisible())
                            problems << QStringLiteral("process list: closed by %1").arg(QKeySequence(key).toString());
                    }
                    // The panel dragged to 250 pixels, then the list closed.
                    if (auto* splitter = list->findChild<QSplitter*>()) {
                        // The new sizes keep the sum, as a splitter shares out its whole length:
                        // 440 and 260 become 450 and 250. The lower part is the panel whose height
                        // is stored on closing.
                        const QList<int> sizes = splitter->sizes();
                        splitter->setSizes({sizes.value(0) + sizes.value(1) - 250, 250});
                    }
                    if (auto* close = list->findChild<QToolButton*>(QStringLiteral("SB_Zamknij")))
                        close->click();
                    // Reported and then closed from here; otherwise the menu call below would not
                    // return.
                    if (list->isVisible()) {
                        problems << QStringLiteral("process list: stays open");
                        list->reject();
                    }
                });
                watch.start();
                form->menuAction(QStringLiteral("Procesy1"))->trigger();
                watch.stop();
                // Read after the list has closed, as that is when the height is written. The value
                // is compared as text, in the form in which it lies in the file.
                const ini::IniFile columns(dir.filePath(QStringLiteral("column.ini")));
                const QString stored
                    = columns.ReadString(QStringLiteral("FormProcesyLista"), QStringLiteral("PanelBottom.Height"));
                if (stored != QLatin1String("250"))
                    problems << QStringLiteral("process list: panel height stored as \"%1\"").arg(stored);
            }

            // The user list.
            {
                QTimer watch;
                watch.setInterval(10);
                QObject::connect(&watch, &QTimer::timeout, [&] {
                    auto* list = qobject_cast<vyx::TFormUserList*>(controltest::modalWindow(form));
                    if (!list)
                        return;
                    watch.stop();
                    userListShown = true;
                    // Starts as a dash, not empty, since an empty login is what a new user must
                    // show: a window that never opened could otherwise pass for a new one.
                    QString newLogin = QStringLiteral("-");
                    bool loginEditable = false;
                    QString seen
                        = controltest::modalOpenedBy([&] { QTest::keyClick(list->grid(), Qt::Key_Insert); }, list,
                                                     [&](QWidget* editor) {
                                                         if (auto* e = qobject_cast<vyx::TFormUser*>(editor)) {
                                                             newLogin = e->ed_login->text();
                                                             loginEditable = e->ed_login->isEnabled();
                                                         }
                                                     });
                    if (seen != QLatin1String("vyx::TFormUser") || !newLogin.isEmpty() || !loginEditable)
                        problems << QStringLiteral("user list: Insert opened \"%1\" with the login \"%2\"")
                                        .arg(seen, newLogin);
                    // The first login as the list shows it, to be compared with what the editor
                    // opens with. An empty list gives an empty text, which counts as a failure
                    // below and not as a match of two empty texts.
                    const QString current
                        = list->model()->rowCount() > 0 ? list->model()->item(0, 0)->text() : QString();
                    // Selected after the window for the new user has been closed, so the Enter
                    // that follows acts on a known row.
                    list->grid()->selectRow(0);
                    QString editedLogin;
                    seen = controltest::modalOpenedBy([&] { QTest::keyClick(list->grid(), Qt::Key_Return); }, list,
                                                      [&](QWidget* editor) {
                                                          if (auto* e = qobject_cast<vyx::TFormUser*>(editor))
                                                              editedLogin = e->ed_login->text();
                                                      });
                    if (seen != QLatin1String("vyx::TFormUser") || current.isEmpty() || editedLogin != current)
                        problems << QStringLiteral("user list: Enter opened \"%1\" for \"%2\", current \"%3\"")
                                        .arg(seen, editedLogin, current);
                    if (!list->isVisible())
                        problems << QStringLiteral("user list: closed by Enter");
                    list->reject();
                });
                watch.start();
                form->menuAction(QStringLiteral("Listauytkownikw1"))->trigger();
                watch.stop();
            }
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QVERIFY(processListShown);
        QVERIFY(userListShown);
    }

    // The alarm settings of the menu in the running program: the mail settings' OK stores
    // the record, writes the switch and event 35 and the program's flag follows; the
    // process deviation alarm's OK stores its five settings.
    void alarmSettingsStoredFromTheMenu()
    {
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        QVERIFY(copyStartingDatabases(dir.path()));
        {
            QFile ini(dir.filePath(QStringLiteral("vyx3.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[main]\r\nBledyProgram_Visible=TRUE\r\n");
        }
        QVERIFY(turnOffNightOptimisation(dir.path()));
        ProgramOptions options = testOptions(dir.path(), lockFolder.path());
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
            // A number to recognise: event 35 must carry this operator and not just exist.
            form->state().operatorId = 7;
            form->UstawUprawnienia();
            // Noted before the window opens. The flag must be off here and on afterwards, so a
            // flag that was on all the time cannot pass for one that followed the switch.
            const bool flagBefore = form->state().settings.main.TimerAlarmSend_Enabled;
            QTimer::singleShot(100, form, [&] {
                auto* w = qobject_cast<vyx::TFormUstawMail*>(controltest::modalWindow(form));
                if (!w) {
                    problems << QStringLiteral("no mail settings window");
                    return;
                }
                // The switch, server, sender and SSL are set as a user would and then confirmed.
                // No port is typed, yet 465 is expected in the stored record with SSL ticked.
                w->przelacznik()->setChecked(true);
                w->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("smtp.example"));
                w->findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(QStringLiteral("vyx@example"));
                w->ssl()->setChecked(true);
                w->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
            });
            form->menuAction(QStringLiteral("Ustawieniapocztyelektronicznej1"))->trigger();
            // Read into a fresh record from the database, after the window has closed, so nothing
            // that only stayed in the window can satisfy the check.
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
                // A text that is no number, on purpose: 10 is expected to be stored for it, while
                // the 3 of the next field goes through as typed.
                w->roznicaTemp()->setText(QStringLiteral("abc"));
                w->roznicaWilg()->setText(QStringLiteral("3"));
                w->czasTemp()->setTime(QTime(0, 20));
                w->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
            });
            form->menuAction(QStringLiteral("Bdyrealizacjiprocesu1"))->trigger();
            const vyx::UstawieniaAlarmuProcesu a = vyx::CzytajAlarmProcesu(*dm1);
            // The time is stored as a fraction of a day: 20 minutes are 20 / 1440, about 0.0139.
            // Multiplied by 1440 and rounded it gives 20 again without depending on the last digit
            // of the fraction.
            if (!a.aktywny || a.roznicaTemp != 10 || a.roznicaWilg != 3 || qRound(a.czasTemp * 1440) != 20)
                problems << QStringLiteral("process alarm not stored");
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // Opened after the program has ended, so it shows what is left on disk: the switch must be
        // there for the next start as well.
        ini::IniFile ini(dir.filePath(QStringLiteral("vyx3.ini")));
        QCOMPARE(ini.ReadString(QStringLiteral("main"), QStringLiteral("TimerAlarmSend_Enabled")),
                 QStringLiteral("True"));
    }

    // The printout header from the menu: the stored position shown and stored back as the
    // window has it, event 38 after a write, none when a blob write is refused; and the
    // service programs: traffic stopped while open, a present tool started.
    void headerAndServiceProgramsFromTheMenu()
    {
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        QVERIFY(copyStartingDatabases(dir.path()));
        const QString log = dir.filePath(QStringLiteral("tool.log"));
        {
            // The script stands where the service window looks for this tool. It writes its name
            // and the number of its arguments to a log given by its full path, so the folder it is
            // started in does not matter.
            QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Qvex500")));
            QFile stub(dir.filePath(QStringLiteral("Qvex500/SetupQvex500.exe")));
            QVERIFY(stub.open(QIODevice::WriteOnly));
            stub.write(QStringLiteral("#!/bin/sh\necho \"qvex500 $#\" >> '%1'\n").arg(log).toUtf8());
            stub.close();
            stub.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        QVERIFY(turnOffNightOptimisation(dir.path()));
        ProgramOptions options = testOptions(dir.path(), lockFolder.path());
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt promptInUse(prompt);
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
            // Counts the events in the database at each call. It is used twice: 1 after the
            // successful write, and still 1 after the refused one.
            const auto events38 = [] {
                db::Query ev(dm1->IBTransactionGet, {"select count(*) from MYEVENTS where EVENT1 = 38"});
                ev.open();
                return ev.field(0).toInt();
            };
            const auto setting = [] {
                db::Query q(dm1->IBTransactionGet,
                            {"select VALUE_STR from MY_STRINGS where VALUE_NAME = 'KANAL_WYKRES'"});
                q.open();
                return q.isEmpty() ? QString() : q.field(0).toString();
            };
            // Works whether or not the setting is already there, so the test does not depend on
            // what the starting databases contain.
            db::Query set(dm1->IBTransactionSet,
                          {"update or insert into MY_STRINGS (VALUE_NAME, VALUE_STR) values "
                           "('KANAL_WYKRES', '3') matching (VALUE_NAME)"});
            if (!dm1->WykonajZapis(set))
                problems << QStringLiteral("KANAL_WYKRES not set");
            // Neither a button's number nor the -1 that a button group gives when nothing is
            // checked, so a header window that never opened can be told from one that shows no
            // position.
            int checked = -2;
            // Arranged before the menu item is triggered, since the call that opens the window
            // returns only after it has closed. The position is read first, before the OK writes
            // it back.
            controltest::whenModalOpens(form, form, [&](QWidget* modal) {
                auto* w = qobject_cast<vyx::TForm1*>(modal);
                if (!w) {
                    problems << QStringLiteral("no header window");
                    return;
                }
                checked = w->kanal()->checkedId();
                w->naglowek()->setPlainText(QStringLiteral("Zakład Mięsny"));
                w->ok()->click();
            });
            form->menuAction(QStringLiteral("Nagwek1"))->trigger();
            // With '3' stored the window shows its button 2, and its OK stores '2'. So the shown
            // and the stored value are compared, and the original '3' must be gone.
            if (checked != 2 || setting() != QLatin1String("2"))
                problems << QStringLiteral("position %1 shown, %2 stored").arg(checked).arg(setting());
            if (!vyx::HtmlTekstuWydruku(vyx::CzytajNaglowekStopke(*dm1).naglowek.value()).contains("Zakład Mięsny"))
                problems << QStringLiteral("header not stored");
            if (events38() != 1)
                problems << QStringLiteral("no event 38");

            // A blob write refused by the database: reported, no event 38.
            db::Query exception(dm1->IBTransactionSet, {"create exception E_NO_FOOTER 'no footer'"});
            db::Query trigger(dm1->IBTransactionSet,
                              {"create trigger NO_FOOTER for MY_BLOB before update as begin",
                               "if (new.ID_BLOB = 'FOOTER') then exception E_NO_FOOTER; end"});
            // The body of the trigger is code for the database and holds no parameter for this
            // program to fill in, so the search for parameters is turned off.
            trigger.setParamCheck(false);
            if (!dm1->WykonajZapis(exception) || !dm1->WykonajZapis(trigger))
                problems << QStringLiteral("trigger not made");
            prompt.clear();
            controltest::whenModalOpens(form, form, [&](QWidget* modal) {
                if (auto* w = qobject_cast<vyx::TForm1*>(modal))
                    w->ok()->click();
            });
            form->menuAction(QStringLiteral("Nagwek1"))->trigger();
            if (events38() != 1)
                problems << QStringLiteral("event 38 after a failed write");
            // One box of the plain message kind: a failure that is passed over in silence and one
            // that is reported twice are both caught.
            if (prompt.calls().size() != 1 || prompt.calls().first().kind != ui::ScriptedPrompt::Kind::Message)
                problems << QStringLiteral("the failed write was not reported");

            // The service programs: the traffic stopped while open; a missing tool is named
            // with the file looked for, a present one starts.
            bool stoppedWhileOpen = false;
            prompt.clear();
            controltest::whenModalOpens(form, form, [&](QWidget* modal) {
                auto* w = qobject_cast<vyx::TfProgramySerwisowe*>(modal);
                if (!w) {
                    problems << QStringLiteral("no service programs window");
                    return;
                }
                // Noted from inside the open window. Together with the look after the menu call
                // has returned it shows the traffic stopped for just that time.
                stoppedWhileOpen = vyx::BreakTransmit.load();
                // One of the two presses leads to the script made above, the other to a file that
                // is not there. So one prompt is expected, ending in the path that was looked for,
                // and one line in the tool's log.
                w->przycisk(QStringLiteral("BitBtn2"))->click();
                w->przycisk(QStringLiteral("BitBtn4"))->click();
                w->zamknij()->click();
            });
            form->menuAction(QStringLiteral("Narzdziakonfiguracyjne1"))->trigger();
            if (!stoppedWhileOpen || vyx::BreakTransmit.load())
                problems << QStringLiteral("traffic not stopped exactly while open");
            const QString missing = QDir(dir.path()).filePath(QStringLiteral("hls2000/SetupHLS2.exe"));
            if (prompt.calls().size() != 1 || !prompt.calls().first().text.endsWith(QLatin1Char('\n') + missing))
                problems << QStringLiteral("the missing tool is not named once: ")
                        + (prompt.calls().isEmpty() ? QString() : prompt.calls().first().text);
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // The tool runs on its own and may write after the program has ended, so its file is
        // waited for.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log), helpers::testLimitMs());
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // One line and the number 0: the tool was started once and without arguments.
        QCOMPARE(f.readAll(), QByteArray("qvex500 0\n"));
    }

    // Every hook of the polling cycle (its tiles' services and buttons too) and of the
    // program body is set in the program as main() builds it, with the defaults and with
    // every gating setting on; the setting that gates a hook ("vyx3.ini" AutSendCurrent=1,
    // DebugMode=1, Network=True) turns it on, and it is off by default.
    void everyHookOfTheCycleAndTheBodyIsSet_data()
    {
        QTest::addColumn<int>("row");
        // The position in the table is handed over instead of the row itself, since the row holds
        // functions and is not a type the test data can carry. The name shows in the results which
        // hook is missing.
        for (size_t i = 0; i < hookRows().size(); ++i)
            QTest::newRow(hookRows()[i].name) << int(i);
    }
    void everyHookOfTheCycleAndTheBodyIsSet()
    {
        QFETCH(int, row);
        const HookRow& r = hookRows()[size_t(row)];
        // The first data row pays for both runs of the program; the others find the snapshots
        // ready.
        for (bool gatesOn : {false, true}) {
            const HookSnapshot& s = hookSnapshot(gatesOn);
            QVERIFY2(s.taken,
                     gatesOn ? "the program with the gates on made no polling cycle"
                             : "the program made no polling cycle");
            QVERIFY2(r.set(s), gatesOn ? "not set with the gates on" : "not set with the defaults");
            // The gate must be off with the defaults and on with the settings, so a setting that
            // is ignored fails and so does one that is on without being asked for. Rows without a
            // gate are judged by the hook alone.
            if (r.gate)
                QCOMPARE(r.gate(s), gatesOn);
        }
    }

    // The table above names every hook of the cycle's service structs and of the tiles'
    // services: a hook added to one of them needs its row.
    void hookTableCoversEveryHook()
    {
        // The structs hold nothing but std::function members, which are all of one size, so the
        // size of a struct tells how many it has. At 32 bytes each the ten rows of BazaCyklu make
        // 320; an eleventh hook makes it 352 and the comparison fails until its row is added.
        const size_t hook = sizeof(std::function<void()>);
        QCOMPARE(size_t(rowsOf("BazaCyklu::")) * hook, sizeof(vyx::BazaCyklu));
        QCOMPARE(size_t(rowsOf("ObowiazkiCyklu::")) * hook, sizeof(vyx::ObowiazkiCyklu));
        QCOMPARE(size_t(rowsOf("OknoCyklu::")) * hook, sizeof(vyx::OknoCyklu));
        QCOMPARE(size_t(rowsOf("KafelekUslugi::")) * hook, sizeof(vyx::KafelekUslugi));
    }

    // End to end, as main() builds the program, on two serial lines of the COMn map
    // (pseudo-terminals with simulated devices): with AutSendCurrent=1 the values a RAV-120
    // on COM1 reports are pushed to address 250 through port AutSendPort - 1 (COM3) at
    // 9600 bit/s, the tenfold of each cut; once the RAV-120 stops answering, all four go
    // out as -3000. With DebugMode=1 the cycle writes its lines into "LogStart.txt"; "/D"
    // traces the push in "trans.txt".
    void rav120ValuesForwardedAndDebugLinesWritten()
    {
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        QVERIFY(copyStartingDatabases(dir.path()));
        // At close the program may leave its bus master to a measuring thread still in an
        // exchange, so the simulated lines outlive this test: they are never freed.
        sim::SimBus& polled = *new sim::SimBus;
        sim::SimBus& receiving = *new sim::SimBus;
        polled.addDevice(1, sim::createPersonality(QStringLiteral("rav120")));
        QVERIFY(polled.withDevice<sim::TerminalPersonality>(1, [](sim::TerminalPersonality& t) {
            // Raw values in tenths. They are picked for their edges: one that a careless cut would
            // lower by one, a negative one, a zero and a large one, and they are expected
            // unchanged at the receiver.
            t.state().channel1 = 727;  // 72.7: a float a tenth short of it must not lose the tenth
            t.state().channel2 = -55;
            t.state().channel3 = 0;
            t.state().humidity = 800;
        }));
        // A simulated device of the same kind serves as the receiver because it keeps what is
        // pushed to it; its address is the one in AutSendAddr.
        receiving.addDevice(250, sim::createPersonality(QStringLiteral("rav120")));
        auto& line1 = *new sim::PtyEndpoint(polled);
        auto& line3 = *new sim::PtyEndpoint(receiving);
        QVERIFY2(line1.start(), qPrintable(line1.errorString()));
        QVERIFY2(line3.start(), qPrintable(line3.errorString()));
        {
            QFile ini(dir.filePath(QStringLiteral("ustawienia.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            // COM2 is left out of the map on purpose: with AutSendPort=4 the values must go to
            // COM3, and a wrong count would reach a port that has no line here.
            ini.write("[Porty]\r\nCOM1=" + line1.slavePath().toLocal8Bit()
                      + "\r\nCOM3=" + line3.slavePath().toLocal8Bit() + "\r\n");
        }
        {
            QFile ini(dir.filePath(QStringLiteral("vyx3.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[main]\r\nAutSendCurrent=1\r\nAutSendPort=4\r\nAutSendAddr=250\r\nAutSendBaud=9600\r\n"
                      "DebugMode=1\r\n");
        }
        // The serial line reads the COMn map of the program folder by the common rule.
        const QByteArray folderBefore = qgetenv("PROGRAM_FOLDER");
        // The variable belongs to the whole process, so the guard puts it back however the test
        // ends. It has to be set before the program opens its lines, as the map is read from the
        // folder named in it.
        const auto restoreFolder = qScopeGuard([&] { qputenv("PROGRAM_FOLDER", folderBefore); });
        qputenv("PROGRAM_FOLDER", dir.path().toLocal8Bit());
        // The place of the type in the device catalogue. It is stored with the controller and its
        // low byte is expected at the head of each push, so it must be found before the run.
        const int typeRow = vyx::IndeksUrzadzenia(QString(vyx::kTypeRav120));
        QVERIFY(typeRow > 0);

        QVERIFY(turnOffNightOptimisation(dir.path()));
        // The options of main(), because "/D" is to be understood the way the program does it. No
        // busPort is given, so the bus master opens the real serial lines of the map.
        ProgramOptions options = mainProgramOptions({QStringLiteral("vyx"), QStringLiteral("/D")});
        options.programFolder = dir.path();
        options.lockFolder = lockFolder.path();
        options.waitTries = 2;
        options.waitIntervalMs = 10;
        StrayBoxes boxes;
        FirebirdDatabaseParts database;
        ProgramBody body(options, database);
        ProgramWiring wiring(database);
        wiring.attach(body);
        const auto wire = body.onRunning;
        QStringList problems;
        // Copies the list while the device is held by withDevice(), and returns the copy: the
        // simulated device is served beside the window thread, and its list may grow at any time.
        const auto pushed = [&] {
            std::vector<sim::TerminalPersonality::State::Pushed> r;
            receiving.withDevice<sim::TerminalPersonality>(
                250, [&](sim::TerminalPersonality& t) { r = t.state().received; });
            return r;
        };
        bus::LineSettings line3Settings;
        body.onRunning = [&](ProgramBody& b) {
            wire(b);
            TMainForm* form = b.mainForm();
            if (!form || !wiring.polling()) {
                problems << QStringLiteral("no wiring");
                b.requestClose();
                return;
            }
            db::Query q(dm1->IBTransactionSet,
                        {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL,",
                         " DEVICETYPE, DEVICETYPEINT, ACTIVE_STATUS) values (1, 'Autoklaw 1', 1, 1, 9600, 1,",
                         " 'rav120', :TYP, 1)"});
            q.setParam("TYP", typeRow);
            if (!dm1->WykonajZapis(q))
                problems << QStringLiteral("controller not stored");
            wiring.polling()->odswiezListe();
            wiring.polling()->usunKafelki();
            wiring.polling()->zbudujKafelki();
            // Started by hand after the tiles are there, so the first visits already find the new
            // controller.
            form->TimerMain.start();
            vyx::PollingCycle& cycle = wiring.polling()->cykl();
            // The first push must come within 20 further visits. The text added on failure tells
            // whether the cycle made them and whether a window stood in its way.
            if (!waitWhileVisiting(
                    cycle, [&] { return !pushed().empty(); }, 20))
                problems << QStringLiteral("nothing pushed while the RAV-120 answered") + visitsSeen(cycle, boxes);
            // Read while the program still has the port open and has just sent on it, so the
            // settings are those of the push.
            line3.lineSettings(line3Settings);
            // Then silent: the next push carries "no value" four times.
            polled.addFault(1, sim::FaultRule{});
            const auto silentPush = [&] {
                // Any push with four times -3000 will do, as a push with the last good values may
                // still come first after the device has fallen silent.
                for (const auto& p : pushed())
                    if (p.values == std::array<int, 4>{-3000, -3000, -3000, -3000})
                        return true;
                return false;
            };
            if (!waitWhileVisiting(cycle, silentPush, 20))
                problems << QStringLiteral("no \"no value\" push once the RAV-120 fell silent")
                        + visitsSeen(cycle, boxes);
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

        const auto received = pushed();
        // Two at least: the first with the measured values, the last without any. The pushes
        // between them are not judged one by one.
        QVERIFY(received.size() >= 2);
        // Only the low byte of the catalogue place fits into the frame's leading byte, so the
        // expected value is cut in the same way.
        QCOMPARE(received.front().leading, typeRow & 0xFF);
        QCOMPARE(received.front().values, (std::array<int, 4>{727, -55, 0, 800}));
        QCOMPARE(received.back().leading, typeRow & 0xFF);
        QCOMPARE(received.back().values, (std::array<int, 4>{-3000, -3000, -3000, -3000}));
        QCOMPARE(line3Settings.baudRate, 9600);
        // The pushes are in the receiving line's journal, one 16-byte frame each; nothing
        // was pushed on the polled line.
        int frames = 0;
        for (const sim::JournalEntry& e : receiving.journal().entries()) {
            // Each frame on the line is checked, not just the two ends of the list: the address,
            // the length of 16 bytes and the four bytes after the address. The receiver gives no
            // reply to a push, so the reply has to be empty.
            QCOMPARE(e.address, std::uint8_t(250));
            QCOMPARE(e.request.size(), 16);
            QCOMPARE(e.request.mid(1, 4), QByteArray::fromHex("500a0010"));
            QVERIFY(e.reply.isEmpty());
            ++frames;
        }
        // The journal of the line and the list of the device count the same pushes in two places;
        // a difference would mean a frame that the device did not take for a push.
        QCOMPARE(frames, int(received.size()));
        // The first byte after the address is 0x50, the letter 'P', in the pushes seen on the
        // other line; no request to the polled device may have it.
        for (const sim::JournalEntry& e : polled.journal().entries())
            QVERIFY(e.request.at(1) != 'P');

        QFile logStart(dir.filePath(QStringLiteral("LogStart.txt")));
        QVERIFY(logStart.open(QIODevice::ReadOnly));
        const QString lines = QString::fromUtf8(logStart.readAll());
        for (const char* expected : {": TimerMain wchodze 0", ": ObslugaZegaraSerwera wchodze", ":  InitMeasure;",
                                     " : przed nowym watkiem rav120", " : pocztatek mesuredone rav120",
                                     " : koniec mesuredone rav120", ": TimerMain wychodze"})
            QVERIFY2(lines.contains(QLatin1String(expected)), expected);
        QFile trace(dir.filePath(QStringLiteral("trans.txt")));
        QVERIFY(trace.open(QIODevice::ReadOnly));
        // The trace shows the start of the push as hexadecimal text: fa is the address 250, and
        // the four bytes after it are those checked in the journal above.
        QVERIFY(QString::fromUtf8(trace.readAll()).contains(QStringLiteral("  M: fa 50 0a 00 10 ")));
    }

    // End to end: a simulated controller answers, then stops answering: alarm 200; its
    // level 1 (0 minutes) gets one mail: the running program writes the task file, the mail
    // sender it started sends it to a local SMTP server that requires AUTH, and ends with
    // the program. The sound alarm rings once the controller is silent.
    void alarmMailFromAControllerThatStopsAnswering()
    {
        // A small mail server of this test, started first because its port, known only once it
        // runs, goes into the mail settings stored below.
        SmtpPeer peer(QStringLiteral("alarmy"), QStringLiteral("Hasło-1"), false);
        QVERIFY2(peer.started(), qPrintable(peer.log()));
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        QVERIFY(copyStartingDatabases(dir.path()));
        {
            QFile ini(dir.filePath(QStringLiteral("vyx3.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            // Both switches are on before the start: the first lets the program start the mail
            // sender, the second lets the signal sound.
            ini.write("[main]\r\nTimerAlarmSend_Enabled=True\r\nAlarmDzwiek.Checked=1\r\n");
        }
        // At close the program leaves its bus master to a measuring thread still in an
        // exchange (it does not wait long for it), so the simulated bus must outlive this
        // test: it is never freed.
        sim::SimBus& simBus = *new sim::SimBus;
        simBus.addDevice(1, sim::createPersonality(QStringLiteral("hls2000")));
        // The mail sender is a program of its own and is started from the program folder, so a
        // copy has to be there before the run.
        QVERIFY(!installSenderCopy(dir.path()).isEmpty());
        CountingSink sink;
        ui::setSoundSink(&sink);
        auto restoreSink = qScopeGuard([] { ui::setSoundSink(nullptr); });

        QVERIFY(turnOffNightOptimisation(dir.path()));
        ProgramOptions options = testOptions(dir.path(), lockFolder.path());
        // Hands the program a port in memory in place of a serial line. The lambda refers to the
        // bus, which outlives the test for the reason given above.
        options.busPort = [&simBus] { return std::make_unique<sim::MemoryPort>(simBus); };
        StrayBoxes boxes;
        FirebirdDatabaseParts database;
        ProgramBody body(options, database);
        ProgramWiring wiring(database);
        wiring.attach(body);
        const auto wire = body.onRunning;
        QStringList problems;
        // Keeps the first matching text of the status panel, as a later message would replace it
        // there long before the run is over.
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
            // The level with its address is stored first and then assigned to controller 1. Its
            // delay of 0 minutes makes the mail due as soon as the alarm exists.
            events.DodajPoziom({0, QStringLiteral("Dyżur"), 0, QStringLiteral("level1@example.test")});
            events.DodajPoziomSterownika(1, 1);
            // The settings lead to the local server through the port it reported. They are stored
            // while the program runs, so they must be taken up without a new start.
            vyx::ZapiszUstawieniaPoczty(
                *dm1,
                vyx::TMailUstaw{"127.0.0.1", peer.port(), "vyx@example.test", "Hasło-1", "alarmy", 0, 0, 0, false});
            wiring.polling()->odswiezListe();
            wiring.polling()->usunKafelki();
            wiring.polling()->zbudujKafelki();
            form->TimerMain.start();
            // Both timers are started by hand: one for the visits, one for the sound alarm, which
            // must stay quiet as long as the controller answers.
            form->TimerAlarm.start();
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (statusSeen.isEmpty() && !form->statusPanel()->text().isEmpty()
                    && form->statusPanel()->text().startsWith(QStringLiteral("ПРОВЕРКА")))
                    statusSeen = form->statusPanel()->text();
            });
            // Looks every millisecond, because the text about the check of the messages may be on
            // the panel for just a moment. It goes on during the waits below, which run the event
            // loop.
            watch.start(1);
            // Answering first: visits without an alarm and without a beep.
            vyx::PollingCycle& cycle = wiring.polling()->cykl();
            // Until three visits have been made in all; if some were made before, fewer are
            // needed. A cycle that stands still is caught by the count in the check below.
            waitWhileVisiting(
                cycle, [&] { return cycle.liczbaWizyt() >= 3; }, 3);
            // More than three seconds for the timers of the alarms and the mail to come round, so
            // that the silence checked next means something.
            QTest::qWait(3500);
            const auto alarmsStored = [] {
                db::Query open(dm1->IBTransactionGet, {"select count(*) from ALARM_EVENTS"});
                open.open();
                return open.field(0).toInt();
            };
            // Four things must be quiet and the visits must really have been made; without the
            // visits no alarm would only mean that nobody had asked the controller.
            if (cycle.liczbaWizyt() < 3 || alarmsStored() != 0 || sink.tones.load() != 0 || !peer.mails().isEmpty())
                problems << QStringLiteral("the answering controller raised an alarm") + visitsSeen(cycle, boxes);
            // Then silent.
            simBus.addFault(1, sim::FaultRule{});
            // The alarm comes with the visits; the mail then takes the sender's own pace.
            if (!waitWhileVisiting(
                    cycle, [&] { return alarmsStored() > 0; }, 30))
                problems << QStringLiteral("no alarm once the controller fell silent") + visitsSeen(cycle, boxes);
            QElapsedTimer t;
            // The mail is waited for by time and not by visits, as the program writes the task and
            // the sender, a separate process, picks it up when it next looks.
            t.start();
            while (peer.mails().isEmpty() && t.elapsed() < helpers::testLimitMs())
                QTest::qWait(100);
            // An alarm that stays on is met again at each pass. The extra time gives a second mail
            // the chance to be sent, and the count of exactly one after the run then has a
            // meaning.
            QTest::qWait(3000);  // more passes: still one mail
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);
        // The mail sender ends with the program (its own lock goes with it).
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(dir.filePath(QStringLiteral("EMAIL_SENDER/ms.lock"))),
                                 helpers::testLimitMs());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // Copied after the run; the server object lives until the end of the test and still has
        // them.
        const QList<QJsonObject> mails = peer.mails();
        QCOMPARE(mails.size(), 1);
        QCOMPARE(mails[0].value("to").toArray(), QJsonArray{"level1@example.test"});
        const QString subject = mails[0].value("subject").toString();
        QVERIFY2(subject.startsWith(QStringLiteral("Vyx - ALARM 200: ")) && subject.contains(", Komora 1, "),
                 qPrintable(subject));
        // The body is cut at its line ends after the blank ones around it are taken off. Three
        // lines are expected; only the first, which names the controller, is fixed, as the others
        // are not checked here.
        const QStringList body3 = mails[0].value("body").toString().trimmed().split(QStringLiteral("\r\n"));
        QCOMPARE(body3.size(), 3);
        QCOMPARE(body3.at(0), QStringLiteral("Vyx - ALARM: Komora 1"));
        // The task file was the way from the program to the sender and has to be gone once the
        // mail is sent, or it would be sent again at the next start.
        QVERIFY(QDir(dir.filePath(QStringLiteral("EMAIL_SENDER"))).entryList({"*.emt"}, QDir::Files).isEmpty());
        QVERIFY(sink.tones.load() > 0);
        QCOMPARE(statusSeen, QStringLiteral("ПРОВЕРКА СООБЩЕНИЯ ДЛЯ ОТПРАВЛЕНИЯ .... "));
    }

    // The road every device action starts from, in the running program: the administrator
    // opens "Установка устройст управления" -> "Установка пульта" and double-clicks a
    // controller's row; its settings window opens on that controller. With
    // VYX_SCREENSHOT_DIR set the list and the window are saved for the guide.
    void controllerSettingsWindowFromTheList()
    {
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        QVERIFY(copyStartingDatabases(dir.path()));
        QVERIFY(turnOffNightOptimisation(dir.path()));
        QVERIFY(loadProgramTranslations(*QCoreApplication::instance()));
        const auto dropTranslations = qScopeGuard([] {
            for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
                QCoreApplication::removeTranslator(t);
        });
        ProgramOptions options = testOptions(dir.path(), lockFolder.path());
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt promptInUse(prompt);
        FirebirdDatabaseParts database;
        ProgramBody body(options, database);
        ProgramWiring wiring(database);
        wiring.attach(body);
        const auto wire = body.onRunning;
        QStringList problems;
        // What the settings window showed on opening; the caption read back from the database goes
        // into the next one. Between the two lies the change made by the test, so each proves its
        // own half of the road.
        QString opened;
        QString storedCaption;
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
            // Controllers as the demonstration registers them.
            const struct {
                // The same address may occur on different ports, as 1 does on ports 1, 3 and 6,
                // since a controller is known by port and address together. The fields follow the
                // order of the values below.
                int id, com, address;
                const char *caption, *type;
            } controllers[]
                = {{1, 1, 1, "Komora 1 (HLS 2000)", "hls2000"},  {2, 1, 3, "Komora 3 (HLS 500)", "hls-500"},
                   {3, 2, 5, "Komora 5 (Qvex 700)", "qvex700"},  {4, 3, 1, "Komora 6 (Qvex 500)", "kon-vq-q500"},
                   {5, 3, 2, "Komora 7 (Qvex 1000)", "qvx1000"}, {6, 6, 1, "Komora 8 (TKS 2100)", "tks2100"}};
            for (const auto& c : controllers) {
                db::Query q(dm1->IBTransactionSet,
                            {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, DEVICETYPE,",
                             "ACTIVE_STATUS) values (:ID, :CAPTION, :COM, :ADDRESS, 19200, :TYP, 1)"});
                q.setParam(QStringLiteral("ID"), c.id);
                q.setParam(QStringLiteral("CAPTION"), QString::fromUtf8(c.caption));
                q.setParam(QStringLiteral("COM"), c.com);
                q.setParam(QStringLiteral("ADDRESS"), c.address);
                q.setParam(QStringLiteral("TYP"), QString::fromUtf8(c.type));
                if (!dm1->WykonajZapis(q))
                    problems << QStringLiteral("%1 not stored").arg(c.caption);
            }
            // Only the list is read again here. The tiles are not needed, as the way to the
            // settings leads through the controller list.
            wiring.polling()->odswiezListe();
            const QString wanted = QStringLiteral("Komora 1 (HLS 2000)");
            // clicked keeps the double click from being sent again while the settings are opening;
            // settingsSeen does the same for the OK and later tells the list to close.
            bool clicked = false;
            bool settingsSeen = false;
            QTimer watch;
            watch.setInterval(10);
            QObject::connect(&watch, &QTimer::timeout, [&] {
                vyx::ControllerSettingsWindow* settings = nullptr;
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (auto* s = qobject_cast<vyx::ControllerSettingsWindow*>(t); s && s->isVisible())
                        settings = s;
                QWidget* w = controltest::modalWindow(form);
                if (settings) {
                    // The OK has been queued on an earlier tick; until it has done its work the
                    // window is still there and must be left alone.
                    if (settingsSeen)
                        return;
                    settingsSeen = true;
                    opened = settings->kopia().CAPTION_LOGGER;
                    testshots::save(*settings, QStringLiteral("vyx-controller-settings"));
                    // OK stores the row through the list's wiring.
                    QTimer::singleShot(0, settings, [settings] {
                        settings->nazwa()->setText(QStringLiteral("Komora 1 (HLS 2000) OK"));
                        settings->przyciskOk()->click();
                    });
                } else if (auto* list = qobject_cast<vyx::ControllerListWindow*>(w)) {
                    if (settingsSeen) {
                        list->reject();
                        return;
                    }
                    if (clicked)
                        return;
                    QTableView* grid = list->siatka();
                    // The row is searched by its caption, as the order of the list is not
                    // promised. While the rows are still being read it stays -1, and the next tick
                    // tries again.
                    int row = -1;
                    for (int r = 0; r < grid->model()->rowCount(); ++r)
                        if (grid->model()->index(r, 0).data().toString() == wanted)
                            row = r;
                    if (row < 0)
                        return;  // the rows are still being read
                    clicked = true;
                    grid->selectRow(row);
                    testshots::save(*list, QStringLiteral("vyx-controller-list"));
                    // The middle of the first cell, in the coordinates of the viewport. The clicks
                    // must go to the viewport and not to the table itself, as that is the widget
                    // that receives the mouse in a Qt item view.
                    const QPoint at = grid->visualRect(grid->model()->index(row, 0)).center();
                    // Queued, as the double click opens the settings and does not return before
                    // they are closed; this slot has to be free by then to serve them.
                    QTimer::singleShot(0, grid, [grid, at] {
                        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
                        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
                    });
                } else if (w) {
                    // There is no other window on this road, so one that turns up is a finding. It
                    // is closed, as the menu call could not return otherwise.
                    problems << QStringLiteral("unexpected window %1").arg(w->metaObject()->className());
                    w->close();
                }
            });
            watch.start();
            QAction* item = form->menuAction(QStringLiteral("Listasterownikw1"));
            if (!item || !item->isEnabled())
                problems << QStringLiteral("the controller list's menu item is not there for the administrator");
            else
                item->trigger();
            watch.stop();
            if (!settingsSeen)
                problems << QStringLiteral("no settings window");
            // Asked after the windows have closed and before the program is told to close, while
            // the database is still open.
            db::Query stored(dm1->IBTransactionGet, {"select CAPTION_LOGGER from LOGGERS where ID_LOGGER = 1"});
            stored.open();
            storedCaption = stored.field(0).toString();
            stored.close();
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QCOMPARE(opened, QStringLiteral("Komora 1 (HLS 2000)"));
        QCOMPARE(storedCaption, QStringLiteral("Komora 1 (HLS 2000) OK"));
    }

    // A Qvex 700 in the running program: the names page's program-edit button opens the
    // program in the Qvex 700 editor; offline, its OK writes the program to the database.
    void qvex700ProgramFromTheNamesPage()
    {
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        QVERIFY(copyStartingDatabases(dir.path()));
        QVERIFY(turnOffNightOptimisation(dir.path()));
        ProgramOptions options = testOptions(dir.path(), lockFolder.path());
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt promptInUse(prompt);
        FirebirdDatabaseParts database;
        ProgramBody body(options, database);
        ProgramWiring wiring(database);
        wiring.attach(body);
        const auto wire = body.onRunning;
        QStringList problems;
        bool editorSeen = false;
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
                        {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, DEVICETYPE, ACTIVE_STATUS)",
                         "values (1, 'Komora 1', 1, 1, 'qvex700', 1)"});
            if (!dm1->WykonajZapis(q))
                problems << QStringLiteral("controller not stored");
            {
                // Put straight into the settings table, as the OK of the program settings window
                // would do. The braces end the session before the windows are opened. With the
                // switch on, the editor's OK has no need of an answer from the controller.
                schema::Tdm1SchemaSession session(*dm1);
                schema::SettingsRows(session).ZapiszUstawienie(QStringLiteral("QVEX700_USTER_PRG_OFFLLINE"),
                                                               QStringLiteral("1"));
            }
            wiring.polling()->odswiezListe();
            // The menu item is found among the window's controls by its name, so it is used in the
            // same way as in the walk over the controls.
            QObject* listItem = nullptr;
            for (QObject* c : controltest::commandControls(form))
                if (tileControlName(c) == QLatin1String("Listasterownikw1"))
                    listItem = c;
            if (!listItem) {
                problems << QStringLiteral("no controller list item");
                b.requestClose();
                return;
            }
            // Two steps again: editing starts the edit once, settingsDone tells the list to close
            // when the settings are gone.
            bool editing = false;
            bool settingsDone = false;
            QTimer watch;
            watch.setInterval(10);
            QObject::connect(&watch, &QTimer::timeout, [&] {
                vyx::ControllerSettingsWindow* settings = nullptr;
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (auto* s = qobject_cast<vyx::ControllerSettingsWindow*>(t); s && s->isVisible())
                        settings = s;
                QWidget* w = controltest::modalWindow(form);
                if (settings) {
                    // Set at the start of the slot. The whole work on the names page is done in
                    // this one call, and the window is rejected at its end.
                    settingsDone = true;
                    settings->strony()->setCurrentWidget(settings->strona(vyx::Strona::PN));
                    vyx::NamesPage* names = settings->stronaNazw();
                    QPushButton* edit = names->przyciskProgramu();
                    if (!edit->isEnabled() || !ui::isBuilt(edit) || edit->isHidden())
                        problems << QStringLiteral("names page: the program-edit button is not wired");
                    // Row 3 is program 4, the number asked for in the query after the run of the
                    // windows.
                    names->siatkaProgramow()->setCurrentCell(3, 1);
                    // The opening pumps events before the editor shows: looked for until it does.
                    QTimer editor;
                    // A timer that keeps looking, where a single shot sufficed for the dialogs of
                    // the other controller type: a single shot could fire in the events handled
                    // before the editor is there and would find nothing.
                    editor.setInterval(10);
                    QObject::connect(&editor, &QTimer::timeout, [&] {
                        auto* e = qobject_cast<vyx::TFormProgramQvex700*>(QApplication::activeModalWidget());
                        if (!e || editorSeen)
                            return;
                        editorSeen = true;
                        // The name is cleared and then typed key by key, as a user would do it, so
                        // the field's own handling of input takes part.
                        e->poleNazwy()->clear();
                        QTest::keyClicks(e->poleNazwy(), QStringLiteral("Wiring 700"));
                        e->przyciskOk()->click();
                    });
                    editor.start();
                    // Returns when the editor has been closed by its OK. The inner timer is
                    // stopped directly after it, before its references to this slot's variables go
                    // out of use.
                    edit->click();
                    editor.stop();
                    settings->reject();
                } else if (auto* list = qobject_cast<vyx::ControllerListWindow*>(w)) {
                    if (settingsDone) {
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
            controltest::use(listItem);
            watch.stop();
            // The name alone would not prove much, as the names page stores names as well. The
            // condition on PRG_BLB asks for the program itself to be in the row.
            db::Query n(dm1->IBTransactionGet,
                        {"select NAZWA_PROG from NAZWY_PROGRAMOW where ID_LOGGER = 1 and "
                         "NR_PROGRAMU = 4 and PRG_BLB is not null"});
            n.open();
            if (n.isEmpty() || n.field(0).toString() != QLatin1String("Wiring 700"))
                problems << QStringLiteral("the edited program is not in the database");
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QVERIFY(editorSeen);
        // All texts are gathered, so that a failure shows what was said instead of the offline
        // message.
        QStringList texts;
        for (const auto& c : prompt.calls())
            texts << c.text;
        QVERIFY2(texts.contains(QStringLiteral("Офлайн режим  Сохранение в базу данных без проверки ")),
                 qPrintable(texts.join(QLatin1Char('|'))));
    }

    // The terminals' configuration window in the running program: a firm name with letters
    // the terminals' page lacks is named in the letters question before anything goes on
    // the line; No sends nothing, Yes sends those letters as '?'.
    void kevLettersQuestionInTheRunningProgram_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void kevLettersQuestionInTheRunningProgram()
    {
        QFETCH(bool, yes);
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        QVERIFY(copyStartingDatabases(dir.path()));
        QVERIFY(turnOffNightOptimisation(dir.path()));
        // The bus outlives the test, as a measurement still in an exchange at close may use it.
        sim::SimBus& simBus = *new sim::SimBus;
        // The terminal sits at address 4, the same that the row in the database gets. The requests
        // written to it are recognised by this address in the journal after the run.
        simBus.addDevice(4, sim::createPersonality(QStringLiteral("kev120")));
        ProgramOptions options = testOptions(dir.path(), lockFolder.path());
        options.busPort = [&simBus] { return std::make_unique<sim::MemoryPort>(simBus); };
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt promptInUse(prompt);
        prompt.answerOwnYesNo(ui::kOwnYes);  // "Отправить установки до Всех установок ?"
        // The only answer in which the two rows differ, so whatever else differs after the run is
        // the work of this question.
        prompt.answerQuestion(yes);          // the letters
        FirebirdDatabaseParts database;
        ProgramBody body(options, database);
        ProgramWiring wiring(database);
        wiring.attach(body);
        const auto wire = body.onRunning;
        QStringList problems;
        bool chooserSeen = false;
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
                        {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL,",
                         "DEVICETYPE, ACTIVE_STATUS) values (1, 'Terminal 1', 1, 4, 19200, 1, 'kev120', 1)"});
            if (!dm1->WykonajZapis(q))
                problems << QStringLiteral("terminal not stored");
            wiring.polling()->odswiezListe();
            // clicked makes sure the button is pressed once; sent is set when the press has come
            // back, and only then may the configuration window be closed.
            bool clicked = false;
            bool sent = false;
            QTimer watch;
            watch.setInterval(10);
            QObject::connect(&watch, &QTimer::timeout, [&] {
                // The active modal window and not the one over the main form, since several lie on
                // top of each other here: the configuration, the chooser, the progress of the
                // transfer. The topmost is the one to serve.
                QWidget* w = QApplication::activeModalWidget();
                if (auto* chooser = qobject_cast<vyx::TFormKev120Wysylanie*>(w)) {
                    chooserSeen = true;
                    // Chooses the parameters and confirms. The questions that follow are answered
                    // by the scripted prompt and need no window of their own.
                    chooser->ustaw(vyx::kWyborParametry);
                    chooser->accept();
                } else if (auto* kev = qobject_cast<vyx::TFormKev*>(w)) {
                    // Reached on a tick after the transfer or the refusal is over. Without this
                    // the window would stay open and hold the menu call.
                    if (sent)
                        kev->reject();
                    if (clicked)
                        return;
                    clicked = true;
                    kev->EditFirma->setText(QStringLiteral("Zakład Łódź"));
                    // Queued, as the button opens further windows which this timer has to serve.
                    // The flag is captured by reference and set when the click returns, that is
                    // after the chooser, the questions and, with Yes, the transfer.
                    QTimer::singleShot(0, kev, [kev, &sent] {
                        kev->BtnZapisz->click();
                        sent = true;
                    });
                } else if (w && !qobject_cast<ui::TForm_ProcesInfo2*>(w)) {
                    // The progress window is let through by the condition above; it closes by
                    // itself with the transfer. Closing it from here would interfere with the
                    // sending.
                    problems << QStringLiteral("unexpected window %1").arg(w->metaObject()->className());
                    w->close();
                }
            });
            watch.start();
            QAction* item = form->menuAction(QStringLiteral("Konfiguracja2"));
            if (!item || !item->isEnabled())
                problems << QStringLiteral("the terminals' configuration item is not there for the administrator");
            else
                item->trigger();
            watch.stop();
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QVERIFY(chooserSeen);
        QStringList texts;
        for (const auto& c : prompt.calls())
            texts << c.caption + QStringLiteral(": ") + c.text;
        // The letters question must be the second prompt, after the one about all terminals. It
        // names the firm and the letters in the order in which they first occur, capital and small
        // apart: ł, Ł, ó, ź.
        QVERIFY2(prompt.calls().size() >= 2 && prompt.calls()[1].kind == ui::ScriptedPrompt::Kind::Question
                     && prompt.calls()[1].text.contains(QStringLiteral("«Zakład Łódź»: ł Ł ó ź")),
                 qPrintable(texts.join(QLatin1Char('|'))));
        // Stays empty unless the journal holds a matching request: to address 4, with the command
        // letter 'G' and then 1. The last one found is kept. The length is checked first, as
        // shorter requests have no third byte to look at.
        QByteArray setupWritten;
        for (const auto& e : simBus.journal().entries())
            if (e.request.size() > 2 && quint8(e.request[0]) == 4 && e.request[1] == 'G' && e.request[2] == 1)
                setupWritten = e.request;
        if (!yes) {
            // After No there is no such request and no third prompt either, so the refusal stops
            // the job without a message of a result. The test ends here for this row, as the rest
            // concerns what was sent.
            QVERIFY2(setupWritten.isEmpty(), setupWritten.toHex(' ').constData());
            QCOMPARE(prompt.calls().size(), 2);
            return;
        }
        // The name begins at byte 13 of the request, written as 5 + 8. Its 11 bytes match the 11
        // letters of the firm: each letter the page lacks has become one '?', so nothing after it
        // has moved.
        QCOMPARE(setupWritten.mid(5 + 8, 11), QByteArray("Zak?ad ??d?"));
        QVERIFY2(texts.contains(QStringLiteral("Сообщение: Результат трансмисси OK")),
                 qPrintable(texts.join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(ProgramWiringTest)
#include "tst_programwiring.moc"
