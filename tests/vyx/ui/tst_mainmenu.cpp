/*
 * Checks how the rights level and the wiring of commands decide which menu items and side pane
 * buttons work, and how traffic is stopped and resumed around modal windows. The form tests share
 * one path: set up MainWindowState, build TMainForm, change the level, call UstawUprawnienia, then
 * look at the widgets. The modal tests fill a SterowanieTransmisja with timers and callbacks, or
 * take the form's own, and pass a lambda as the window to wOknieModalnym. BreakTransmit is a
 * global shared by the modal tests and must end up false after each of them.
 */
#include <stdexcept>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "common/ui/UnbuiltControls.h"
#include "sim/MemoryPort.h"
#include "sim/SimBus.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/ui/ModalPattern.h"
#include "vyx/ui/SidePane.h"
#include "vyx/ui/TMainForm.h"
#include "tests/common/ui/Screenshot.h"

using namespace vyx;

// The main window's menu and side pane by rights level, the side pane's arrow, and the
// modal-window patterns around windows that return or throw.
class TestMainMenu : public QObject {
    Q_OBJECT

    bool enabled(TMainForm& f, const char* name)
    {
        QAction* a = f.menuAction(QString::fromLatin1(name));
        // QVERIFY cannot be used in a function that returns bool, because on failure it returns
        // without a value. A misspelt item name therefore ends the whole run instead of crashing
        // on a null action.
        if (!a)
            qFatal("no menu item %s", name);
        return a->isEnabled();
    }

    // As once every menu command is wired, so that only the rights decide.
    static void wireAll(TMainForm& f)
    {
        // Call it before UstawUprawnienia, which is where the enabled state is worked out; an
        // unwired command stays disabled at any level.
        for (QAction* a : f.findChildren<QAction*>())
            ui::markBuilt(a);
    }

private slots:
    void rightsMatrix_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("on");
        // The tag is the lowest rights level at which the item is enabled.
        const struct {
            const char* item;
            int tag;
        } items[] = {{"Logowanie1", 0},
                     {"Procesy1", 0},
                     {"Serwis1", 100},
                     {"Wystawdanediagnostyczne1", 100},
                     {"Zamknijprogram1", 0},
                     {"Listasterownikw1", 99},
                     {"ListaoperatorwKEV1201", 100},
                     {"AlarmDzwiek", 0},
                     {"Nagwek1", 1},
                     {"Ustawieniapocztyelektronicznej1", 100},
                     {"Alarmowanie1", 100},
                     {"Oprogramie1", 0}};
        // Three levels times twelve items give 36 rows. Row "99 Serwis1" expects false because 99
        // < 100, row "99 Listasterownikw1" expects true because 99 >= 99, and Nagwek1 with tag 1
        // is off only at level 0.
        for (int level : {0, 99, 100})
            for (const auto& i : items)
                QTest::addRow("%d %s", level, i.item) << level << QString::fromLatin1(i.item) << (level >= i.tag);
    }
    void rightsMatrix()
    {
        QFETCH(int, level);
        QFETCH(QString, item);
        QFETCH(bool, on);
        MainWindowState state;
        TMainForm form(state);
        wireAll(form);
        // Set after the form is built on purpose: the form has to pick up the level from the state
        // when UstawUprawnienia runs, not keep the one it started with.
        state.rightsLevel = level;
        state.userName = QStringLiteral("Kowalski");
        form.UstawUprawnienia();
        QCOMPARE(form.menuAction(item)->isEnabled(), on);
    }

    // The window with its status bar and the opened side pane fits the screen it starts on
    // (1024 x 700 under xvfb-run -s "-screen 0 1024x700x24"; the offscreen screen is 800 x 800).
    // With VYX_SCREENSHOT_DIR set the whole screen is saved as vyx-main-screen.png.
    void fitsTheScreen()
    {
        MainWindowState state;
        TMainForm form(state);
        wireAll(form);
        state.rightsLevel = 100;
        form.UstawUprawnienia();
        form.show();
        // Frame sizes and global positions mean something only once the window system has really
        // shown the window.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.findChild<QToolButton*>(QStringLiteral("Image2"))->click();  // the side pane opens
        // Lets the layout take in the opened pane, so that the sizes below include it.
        QCoreApplication::processEvents();
        const QRect room = form.screen()->availableGeometry();
        // The minimum is checked apart from the actual size: a window whose minimum is higher than
        // the screen could not be made to fit by resizing it.
        QVERIFY2(form.minimumSizeHint().height() <= room.height(),
                 qPrintable(QString::number(form.minimumSizeHint().height())));
        QVERIFY2(form.frameGeometry().height() <= room.height(),
                 qPrintable(QString::number(form.frameGeometry().height())));
        QVERIFY2(form.frameGeometry().width() <= room.width(),
                 qPrintable(QString::number(form.frameGeometry().width())));
        QStatusBar* bar = form.statusBar();
        QVERIFY(bar->isVisible());
        // Moved to the corner of the free area so that the window system's own choice of place
        // does not decide whether the status bar is on the screen.
        form.move(room.topLeft());
        QCoreApplication::processEvents();
        // The bar's position is relative to its parent, so it is mapped to screen coordinates
        // before being compared with the screen's area.
        const QRect placed(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        QVERIFY2(room.contains(placed),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(placed.width())
                                .arg(placed.height())));
        if (const QString folder = qEnvironmentVariable("VYX_SCREENSHOT_DIR"); !folder.isEmpty()) {
            // Gives the window time to be painted, since grabWindow(0) takes what is on the screen
            // at that moment.
            QTest::qWait(200);
            QVERIFY(form.screen()->grabWindow(0).save(QDir(folder).filePath(QStringLiteral("vyx-main-screen.png"))));
        }
    }

    void deeperItemsFollowTheirParent()
    {
        MainWindowState state;
        TMainForm form(state);
        wireAll(form);
        form.UstawUprawnienia();
        // Tagged 100 but below Serwis1: the item itself stays enabled, its menu is not.
        QVERIFY(enabled(form, "Listauytkownikw1"));
        QVERIFY(!enabled(form, "Serwis1"));
        QVERIFY(!enabled(form, "ftpLista1"));  // never enabled
        state.rightsLevel = 100;
        form.UstawUprawnienia();
        QVERIFY(!enabled(form, "ftpLista1"));
    }

    void sidePaneFollowsTheMenu_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("commandsWired");
        QTest::addColumn<QStringList>("enabledButtons");
        QTest::newRow("nobody") << 0 << true << QStringList{};
        QTest::newRow("minimum") << 1 << true << QStringList{"AOLButton13"};
        QTest::newRow("technologist") << 99 << true << QStringList{"AOLButton1", "AOLButton13"};
        // The highest level alone is not enough: with no command wired the expected list is empty.
        QTest::newRow("administrator, no command wired") << 100 << false << QStringList{};
        // AOLButton7's item is hidden (and so disabled) without the archive tool.
        QTest::newRow("administrator") << 100 << true
                                       << QStringList{"AOLButton1",  "AOLButton2",  "AOLButton3",  "AOLButton4",
                                                      "AOLButton5",  "AOLButton6",  "AOLButton8",  "AOLButton9",
                                                      "AOLButton10", "AOLButton11", "AOLButton12", "AOLButton13"};
    }
    void sidePaneFollowsTheMenu()
    {
        QFETCH(int, level);
        QFETCH(bool, commandsWired);
        QFETCH(QStringList, enabledButtons);
        MainWindowState state;
        TMainForm form(state);
        if (commandsWired)
            wireAll(form);
        state.rightsLevel = level;
        form.UstawUprawnienia();
        // Goes through the whole button table and not just the expected names, so a button that is
        // enabled without being listed fails too. At level 1, for example, AOLButton13 must be on
        // and the others off.
        for (const SidePaneButtonDef& d : sidePaneButtons()) {
            QToolButton* b = form.sidePane()->button(d.name);
            QVERIFY2(b, qPrintable(d.name));
            QVERIFY2(b->isEnabled() == enabledButtons.contains(d.name), qPrintable(d.name));
        }
    }

    void loggingOutDisablesAtOnce()
    {
        MainWindowState state;
        TMainForm form(state);
        state.rightsLevel = 100;
        state.userName = QStringLiteral("Kowalski");
        form.UstawUprawnienia();
        QVERIFY(enabled(form, "Serwis1"));
        QCOMPARE(form.userPanel()->text(), QStringLiteral("Kowalski"));
        QCOMPARE(form.menuAction("Logowanie1")->text(), QStringLiteral("Выход из системы"));
        // Only the level changes; userName still holds "Kowalski". The empty user panel and the
        // login text below thus show that both follow the level, not the name.
        state.rightsLevel = 0;
        form.UstawUprawnienia();
        QVERIFY(!enabled(form, "Serwis1"));
        QVERIFY(!form.sidePane()->button("AOLButton3")->isEnabled());
        QVERIFY(form.userPanel()->text().isEmpty());
        QCOMPARE(form.menuAction("Logowanie1")->text(), QStringLiteral("Вход в систему"));
    }

    void sideButtonRunsItsCommand()
    {
        MainWindowState state;
        TMainForm form(state);
        state.rightsLevel = 100;
        int runs = 0;
        connect(form.menuAction("Listauytkownikw1"), &QAction::triggered, this, [&] { ++runs; });
        // A click on a disabled button does nothing, so the command has to be wired and the rights
        // applied before the click can reach the action.
        ui::markBuilt(form.menuAction("Listauytkownikw1"));
        form.UstawUprawnienia();
        form.sidePane()->button("AOLButton3")->click();
        QCOMPARE(runs, 1);
    }

    void hiddenButtonsByMode()
    {
        MainWindowState state;
        // The modes are set before the form is built, because they decide which side pane buttons
        // are created at all.
        state.menuContext.networkMode = true;
        state.menuContext.archiveMode = true;
        TMainForm form(state);
        // button() gives null for a button that was not created. The three below do exist and are
        // only hidden, so callers must be ready for both cases.
        QVERIFY(!form.sidePane()->button("AOLButton1"));  // the controller page is gone in archive mode
        for (const char* name : {"AOLButton5", "AOLButton6", "AOLButton7"})
            QVERIFY(form.sidePane()->button(name)->isHidden());
        QVERIFY(!form.sidePane()->button("AOLButton8")->isHidden());
    }

    void arrowCollapsesAndExpands()
    {
        MainWindowState state;
        state.rightsLevel = 100;
        state.userName = QStringLiteral("Администратор");
        TMainForm form(state);
        form.UstawUprawnienia();
        form.resize(1024, 600);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        SidePane* pane = form.sidePane();
        QVERIFY(!pane->isExpanded());
        QCOMPARE(pane->width(), SidePane::kCollapsedWidth);
        QVERIFY(testshots::save(form, QStringLiteral("main-pane-collapsed")));
        pane->arrow()->click();
        QCoreApplication::processEvents();
        QVERIFY(pane->isExpanded());
        QCOMPARE(pane->width(), SidePane::kExpandedWidth);
        QVERIFY(testshots::save(form, QStringLiteral("main-pane-expanded")));
        pane->arrow()->click();
        // No events are processed this time: the state and the width have to be right as soon as
        // click() returns.
        QVERIFY(!pane->isExpanded());
        QCOMPARE(pane->width(), SidePane::kCollapsedWidth);
    }

    // The modal patterns around a window, with a bus master on the simulator's port.
    void modalPattern_data()
    {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<bool>("throws");
        // Four patterns, each with a window that returns and one that throws, give eight rows such
        // as "C" and "C throws". The number is cast to WzorOkna in the test, so A to D must keep
        // the values 0 to 3.
        for (int p = 0; p < 4; ++p)
            for (bool t : {false, true})
                QTest::addRow("%c%s", "ABCD"[p], t ? " throws" : "") << p << t;
    }
    void modalPattern()
    {
        QFETCH(int, pattern);
        QFETCH(bool, throws);
        const auto wzor = static_cast<WzorOkna>(pattern);
        // Pattern D is the one that leaves the traffic running, so nearly every expectation below
        // turns on this flag.
        const bool stops = wzor != WzorOkna::D;

        sim::SimBus simBus;
        auto port = std::make_unique<sim::MemoryPort>(simBus);
        // The bus takes over ownership of the port on the next line and leaves the unique_ptr
        // null. The raw pointer is kept to look at the port and is valid as long as the bus lives.
        sim::MemoryPort* simPort = port.get();
        TFkomunikacja bus(PortOptions{}, std::move(port));
        {
            // The port is reached under its lock, and the block gives the lock back before the
            // window pattern closes the port.
            auto lock = bus.zablokujPort();
            QVERIFY(bus.ComPort1().open());
        }

        QTimer timerMain, timerAlarm, timerDeadlock;
        timerMain.setInterval(1000);
        timerAlarm.setInterval(2500);
        timerDeadlock.setInterval(60000);
        // The deadlock timer is left stopped, as it should run only while a window holds the
        // traffic. The other two start running, so that stopping them can be seen.
        timerMain.start();
        timerAlarm.start();
        bool moznaZamknacBaze = true;
        bool readOut = true;
        QStringList steps;
        int waits = 0;
        SterowanieTransmisja s;
        s.timerMain = &timerMain;
        s.timerAlarm = &timerAlarm;
        s.timerDeadlock = &timerDeadlock;
        // Active controllers exist here, so the timers may start again after the window; the
        // opposite case has its own test below.
        s.listaAktywnychPusta = [] { return false; };
        s.ustawOdczytDostepny = [&](bool on) { readOut = on; };
        s.czekajNaWatki = [&] { ++waits; };
        s.zamknijPort = [&] { bus.ZamknijPort(); };
        s.odswiezListeAktywnych = [&] { steps << "refresh"; };
        s.usunKafelki = [&] { steps << "remove"; };
        s.zbudujKafelki = [&] { steps << "build"; };
        s.moznaZamknacBaze = &moznaZamknacBaze;
        BreakTransmit = false;

        bool seenInside = false;
        // A failed QCOMPARE only leaves this lambda, and does so before the throw. The checks run
        // while the window is open, when a stopping pattern must already have closed the port,
        // raised BreakTransmit and swapped the timers.
        const auto window = [&] {
            seenInside = true;
            QCOMPARE(moznaZamknacBaze, false);
            QCOMPARE(simPort->isOpen(), !stops);
            QCOMPARE(BreakTransmit.load(), stops);
            QCOMPARE(timerMain.isActive(), !stops);
            QCOMPARE(timerAlarm.isActive(), !stops);
            QCOMPARE(timerDeadlock.isActive(), stops);
            QCOMPARE(readOut, !stops);
            if (throws)
                throw std::runtime_error("window failed");
        };
        bool caught = false;
        try {
            wOknieModalnym(s, wzor, window);
        } catch (const std::runtime_error&) {
            // The pattern must pass the window's exception on to the caller after tidying up, not
            // swallow it.
            caught = true;
        }
        QVERIFY(seenInside);
        QCOMPARE(caught, throws);
        // The same end state is expected whether the window returned or threw.
        QCOMPARE(moznaZamknacBaze, true);
        QCOMPARE(BreakTransmit.load(), false);
        QVERIFY(timerMain.isActive());
        QVERIFY(timerAlarm.isActive());
        QVERIFY(!timerDeadlock.isActive());
        QVERIFY(readOut);
        QCOMPARE(waits, stops ? 1 : 0);
        // Indexed by pattern, A to D: A refreshes the active list and rebuilds the tiles, C only
        // rebuilds them, B and D do neither. The throwing rows expect the same steps, so these run
        // after a failed window as well.
        const QStringList expected[] = {{"refresh", "remove", "build"}, {}, {"remove", "build"}, {}};
        QCOMPARE(steps, expected[pattern]);
    }

    void resumingWithoutActiveControllersKeepsTimersOff()
    {
        QTimer timerMain, timerAlarm;
        timerMain.setInterval(1000);
        timerAlarm.setInterval(1000);
        SterowanieTransmisja s;
        s.timerMain = &timerMain;
        s.timerAlarm = &timerAlarm;
        // With no active controllers, resuming still clears BreakTransmit but must not start the
        // timers.
        s.listaAktywnychPusta = [] { return true; };
        ZatrzymajTransmisje(s, true);
        ZatrzymajTransmisje(s, false);
        QVERIFY(!timerMain.isActive());
        QVERIFY(!timerAlarm.isActive());
        QCOMPARE(BreakTransmit.load(), false);
    }

    void failingTileRebuildStillResumes()
    {
        QTimer timerMain;
        timerMain.setInterval(1000);
        bool moznaZamknacBaze = true;
        SterowanieTransmisja s;
        // The timer is never started here, so finding it active at the end proves that the resume
        // ran. listaAktywnychPusta is left unset, which does not hold the timers back.
        s.timerMain = &timerMain;
        s.moznaZamknacBaze = &moznaZamknacBaze;
        // Pattern C builds the tiles after the window has closed, so this failure comes from the
        // closing steps and not from the window itself.
        s.zbudujKafelki = [] { throw std::runtime_error("tiles"); };
        bool caught = false;
        try {
            wOknieModalnym(s, WzorOkna::C, [] {});
        } catch (const std::runtime_error& e) {
            caught = QByteArray(e.what()) == "tiles";
        }
        QVERIFY(caught);
        QVERIFY(timerMain.isActive());
        QCOMPARE(BreakTransmit.load(), false);
        QVERIFY(moznaZamknacBaze);
    }

    // While a window holds the traffic the top panel says the polling stands and the clock
    // goes on; after the window the note goes.
    void pausedPollingIsShownAndTheClockGoesOn()
    {
        MainWindowState state;
        TMainForm form(state);
        // isVisible() is true only inside a shown window, so without show() the check for the
        // label inside the pattern could not succeed.
        form.show();
        int ticks = 0;
        form.onPausedClockTick = [&ticks] { ++ticks; };
        SterowanieTransmisja s = form.sterowanieTransmisja();
        QVERIFY(!form.pausedLabel()->isVisible());
        wOknieModalnym(s, WzorOkna::A, [&] {
            QVERIFY(form.pausedLabel()->isVisible());
            QVERIFY(form.pausedLabel()->toolTip().contains(QStringLiteral("последние")));
            // Runs the event loop while the window is open, for up to 10 seconds. Two ticks are
            // asked for because a single one would not show that the clock keeps going.
            QTRY_VERIFY_WITH_TIMEOUT(ticks >= 2, 10000);
        });
        QVERIFY(!form.pausedLabel()->isVisible());
        // Pattern D holds only the database release: the polling goes on, no note.
        wOknieModalnym(s, WzorOkna::D, [&] { QVERIFY(!form.pausedLabel()->isVisible()); });
    }

    void windowStateHelper()
    {
        MainWindowState state;
        // Starts as true so that both the drop to false inside the window and the return to true
        // can be seen.
        state.moznaZamknacBaze = true;
        TMainForm form(state);
        SterowanieTransmisja s = form.sterowanieTransmisja();
        // The read-out button and the watchdog are not built yet: they stay off throughout.
        wOknieModalnym(s, WzorOkna::B, [&] {
            QVERIFY(!form.readOutButton()->isEnabled());
            QVERIFY(!state.moznaZamknacBaze);
            QVERIFY(!form.TimerDeadlock.isActive());
        });
        QVERIFY(!form.readOutButton()->isEnabled());
        QVERIFY(state.moznaZamknacBaze);
        QVERIFY(!form.TimerDeadlock.isActive());
        QVERIFY(!form.TimerAlarmSend1.isActive());
        // Once wired, the read-out button follows the traffic.
        ui::markBuilt(form.readOutButton());
        wOknieModalnym(s, WzorOkna::B, [&] { QVERIFY(!form.readOutButton()->isEnabled()); });
        QVERIFY(form.readOutButton()->isEnabled());
    }
};

QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
