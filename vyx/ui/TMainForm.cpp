/*
 * Assembles the main window from a menu table, a top panel, a side pane and a scrolling tile
 * board, and connects them to the shared MainWindowState. Actions are kept by name in actions_,
 * which the side pane, the rights update and outside callers use to find them. The window sets
 * timer intervals and offers callbacks for first show, close and the paused clock, while the
 * program supplies what they do. UstawUprawnienia can be called again whenever the user or the
 * rights level in the state changes.
 */
#include "vyx/ui/TMainForm.h"

#include <algorithm>

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ui/UnbuiltControls.h"
#include "vyx/ui/MainMenuTable.h"
#include "vyx/ui/SidePane.h"
#include "vyx/ui/TileBoardPanel.h"

using vyx::MenuItemDef;

TMainForm::TMainForm(vyx::MainWindowState& state, QWidget* parent)
    : QMainWindow(parent)
    , state_(state)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(state_.title);
    fitToScreen();

    // Only the intervals are set here; none of these timers is started by the constructor.
    TimerMain.setInterval(1000);
    TimerLog.setInterval(3000);
    TimerAlarmSend1.setInterval(2500);
    TimerAlarm.setInterval(3000);
    TimerDeadlock.setInterval(state_.timerDeadlockMs);

    // The build order is fixed: buildBoard adds to the central widget that buildSidePane creates,
    // and UstawUprawnienia at the end needs the actions, userPanel_ and sidePane_ to exist.
    buildMenu();
    buildTopPanel();
    buildSidePane();
    buildBoard();
    userPanel_ = new QLabel(this);
    userPanel_->setMinimumWidth(200);
    statusBar()->addWidget(userPanel_);
    statusPanel_ = new QLabel(this);
    statusPanel_->setObjectName(QStringLiteral("StatusPanel2"));
    statusBar()->addWidget(statusPanel_, 1);

    // TimerLog (the network copy's watch, state_.timerLogEnabled), the alarm timers and
    // TimerDeadlock (the watchdog) get their handlers from the program's wiring.
    UstawUprawnienia();
}

void TMainForm::fitToScreen()
{
    // 1024 x 700, or less where the screen has less room: the window's frame and title bar
    // stay on the screen with the status bar.
    constexpr int kWidth = 1024;
    constexpr int kHeight = 700;
    constexpr int kFrameHeight = 40;  // title bar and borders, which the window manager adds
    constexpr int kFrameWidth = 16;   // the side borders
    const QScreen* s = screen();
    // Without a screen the fallback is 1040 x 740, which gives exactly 1024 x 700 once the frame
    // is taken off.
    const QRect room = s ? s->availableGeometry() : QRect(0, 0, kWidth + kFrameWidth, kHeight + kFrameHeight);
    // With 1024 x 768 available, the width is min(1024, 1008) = 1008 and the height min(700, 728)
    // = 700.
    resize(std::min(kWidth, room.width() - kFrameWidth), std::min(kHeight, room.height() - kFrameHeight));
}

void TMainForm::buildMenu()
{
    const vyx::MenuContext& context = state_.menuContext;
    // The table must list a parent before its children, because each parent is looked up among the
    // entries already added.
    for (const MenuItemDef& item : vyx::mainMenuItems()) {
        QAction* action = nullptr;
        if (item.parent.isEmpty()) {
            QMenu* menu = menuBar()->addMenu(item.caption);
            menus_.insert(item.name, menu);
            action = menu->menuAction();
        } else {
            QMenu* parentMenu = menus_.value(item.parent);
            if (!parentMenu) {
                // The parent is an item: it becomes a submenu.
                QAction* parentAction = actions_.value(item.parent);
                // An item whose parent is not known yet is left out of the menu and of actions_,
                // so lookups by its name give null.
                if (!parentAction)
                    continue;
                parentMenu = new QMenu(parentAction->text(), this);
                parentAction->setMenu(parentMenu);
                // Recording the new submenu lets the next children of the same parent join it. It
                // also takes the parent out of the command items that are marked as not built
                // below.
                menus_.insert(item.parent, parentMenu);
            }
            action = parentMenu->addAction(item.caption);
            action->setCheckable(item.checkable);
        }
        action->setObjectName(item.name);
        action->setVisible(vyx::menuItemShown(item, context));
        // Top-level menus are stored too, through their menuAction, so visibility and rights work
        // the same way for menus and items.
        actions_.insert(item.name, action);
    }
    // A command item stays disabled until its command is wired (here or by the menu commands).
    for (const MenuItemDef& item : vyx::mainMenuItems())
        if (!menus_.contains(item.name))
            ui::markNotBuilt(actions_.value(item.name));
    // UstawUprawnienia skips this same name, so a change of rights does not enable the item again.
    if (QAction* ftp = actions_.value(QStringLiteral("ftpLista1")))
        ftp->setEnabled(false);
    if (QAction* sound = actions_.value(QStringLiteral("AlarmDzwiek"))) {
        ui::markBuilt(sound);
        // Set before the connection is made, so loading the saved value does not write it back to
        // the settings.
        sound->setChecked(state_.settings.main.AlarmDzwiek);
        connect(sound, &QAction::toggled, this, [this](bool on) { state_.settings.main.AlarmDzwiek = on; });
    }
    if (QAction* close = actions_.value(QStringLiteral("Zamknijprogram1"))) {
        ui::markBuilt(close);
        // Closing from the menu takes the same route as the title bar button, through closeEvent
        // and its callbacks.
        connect(close, &QAction::triggered, this, &QWidget::close);
    }
}

void TMainForm::buildTopPanel()
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("TopPanel"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 2, 4, 2);

    auto* processes = processesButton_ = new QToolButton(panel);
    processes->setObjectName(QStringLiteral("sb_procesy"));
    processes->setText(tr("Процесы"));
    ui::markNotBuilt(processes);  // until the menu commands wire it
    layout->addWidget(processes);

    readOutButton_ = new QToolButton(panel);
    readOutButton_->setObjectName(QStringLiteral("SpeedButton2"));
    readOutButton_->setText(tr("Отсчёт"));
    // Shown only when the program is in neither archive nor network mode.
    readOutButton_->setVisible(!state_.menuContext.archiveMode && !state_.menuContext.networkMode);
    ui::markNotBuilt(readOutButton_);  // until the menu commands wire it
    layout->addWidget(readOutButton_);
    layout->addStretch(1);

    debugLabel_ = new QLabel(tr("Debug Mode !!!"), panel);
    debugLabel_->setObjectName(QStringLiteral("L_debug"));
    debugLabel_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    debugLabel_->setVisible(state_.debugLabelVisible);
    layout->addWidget(debugLabel_);

    pausedLabel_ = new QLabel(tr("Опрос приостановлен"), panel);
    pausedLabel_->setObjectName(QStringLiteral("L_przerwa"));
    pausedLabel_->setToolTip(tr("Опрос контроллеров остановлен, пока открыто окно; плитки показывают последние "
                                "прочитанные значения."));
    pausedLabel_->setStyleSheet(QStringLiteral("color: #c05000; font-weight: bold;"));
    pausedLabel_->setVisible(false);
    layout->addWidget(pausedLabel_);

    clockLabel_ = new QLabel(panel);
    clockLabel_->setObjectName(QStringLiteral("Label3"));
    layout->addWidget(clockLabel_);
    pausedClock_.setInterval(1000);
    // The callback is tested at each tick, so it can be assigned or replaced after construction.
    connect(&pausedClock_, &QTimer::timeout, this, [this] {
        if (onPausedClockTick)
            onPausedClockTick();
    });

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("Panel1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->addWidget(panel);
    // Lets the panel take the full toolbar width, so the stretch inside it pushes the labels and
    // the clock to the right.
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addToolBar(Qt::TopToolBarArea, bar);
}

void TMainForm::buildSidePane()
{
    // The pane gets a lookup function instead of the actions themselves; an unknown name gives it
    // null.
    sidePane_ = new vyx::SidePane(
        state_.menuContext, [this](const QString& name) { return actions_.value(name); }, this);
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(sidePane_);
    setCentralWidget(central);
}

vyx::SterowanieTransmisja TMainForm::sterowanieTransmisja()
{
    vyx::SterowanieTransmisja s;
    // The structure carries pointers to this window's timers and to a flag in state_, and its
    // functions capture this, so it must not be used after the window is destroyed.
    s.timerMain = &TimerMain;
    s.timerAlarm = &TimerAlarm;
    // The watchdog joins once it has a handler; until then nothing starts it.
    s.ustawOdczytDostepny = [this](bool on) { ui::setEnabledIfBuilt(readOutButton_, on); };
    s.moznaZamknacBaze = &state_.moznaZamknacBaze;
    s.pokazPrzerwe = [this](bool on) { pokazPrzerweOpytu(on); };
    return s;
}

void TMainForm::pokazPrzerweOpytu(bool on)
{
    // The label and pausedClock_ switch together. The first tick comes a full second after the
    // start, and a repeated call with true restarts that second.
    pausedLabel_->setVisible(on);
    if (on)
        pausedClock_.start();
    else
        pausedClock_.stop();
}

void TMainForm::buildBoard()
{
    // The tile board: the controller tiles are placed here by the polling cycle.
    auto* board = new QScrollArea(centralWidget());
    board->setObjectName(QStringLiteral("TileBoard"));
    board->setWidgetResizable(true);
    // It scrolls the tile panel, which follows the width of the scroll area's viewport.
    board->setWidget(new vyx::TileBoardPanel(board));
    // The cast relies on buildSidePane having given the central widget a QHBoxLayout. The stretch
    // of 1 gives the spare width to the board, as the side pane was added with none.
    static_cast<QHBoxLayout*>(centralWidget()->layout())->addWidget(board, 1);
}

vyx::TileBoardPanel* TMainForm::tilePanel() const
{
    // Found by type and object name. buildBoard does not set the name "Tiles", so the panel must
    // carry it itself; without a match the result is null.
    return findChild<vyx::TileBoardPanel*>(QStringLiteral("Tiles"));
}

void TMainForm::pokazStatus(const QString& tekst)
{
    statusPanel_->setText(tekst);
}

void TMainForm::UstawUprawnienia()
{
    // A rights level of 0 means nobody is shown as logged in, even if userName still holds text.
    userPanel_->setText(state_.rightsLevel > 0 ? state_.userName : QString());
    for (const MenuItemDef& item : vyx::mainMenuItems()) {
        if (QAction* a = actions_.value(item.name); a && item.name != QLatin1String("ftpLista1"))
            ui::setEnabledIfBuilt(a, vyx::menuItemEnabledByRights(item, state_.rightsLevel));
    }
    if (QAction* login = actions_.value(QStringLiteral("Logowanie1")))
        login->setText(vyx::loginItemCaption(state_.rightsLevel));
    // Asks for a repaint, since the actions the pane can look up may have changed their state.
    sidePane_->update();
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    // Set before the callback, so a show event that arrives while onFirstShow is running, or after
    // a later hide, does not call it again.
    shown_ = true;
    if (onFirstShow)
        onFirstShow();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!closing_) {
        // Set before the callbacks, so a second close request during or after them does not run
        // them twice. The flag is not reset, so they run once in the life of the window.
        closing_ = true;
        if (onCloseQuery)
            onCloseQuery();
        if (onClose)
            onClose();
    }
    event->accept();
}
