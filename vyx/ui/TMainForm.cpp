#include "vyx/ui/TMainForm.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "vyx/ui/MainMenuTable.h"

using vyx::MenuItemDef;

TMainForm::TMainForm(vyx::MainWindowState& state, QWidget* parent)
    : QMainWindow(parent)
    , state_(state)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(state_.title);
    resize(1024, 700);

    TimerMain.setInterval(1000);
    TimerLog.setInterval(3000);
    TimerAlarmSend1.setInterval(2500);
    TimerDeadlock.setInterval(state_.timerDeadlockMs);

    buildMenu();
    buildTopPanel();
    buildSidePane();
    buildBoard();
    userPanel_ = new QLabel(this);
    userPanel_->setMinimumWidth(200);
    statusBar()->addWidget(userPanel_);

    if (state_.timerLogEnabled)
        TimerLog.start();
    UstawUprawnienia();
}

void TMainForm::buildMenu()
{
    const vyx::MenuContext& context = state_.menuContext;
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
                if (!parentAction)
                    continue;
                parentMenu = new QMenu(parentAction->text(), this);
                parentAction->setMenu(parentMenu);
                menus_.insert(item.parent, parentMenu);
            }
            action = parentMenu->addAction(item.caption);
            action->setCheckable(item.checkable);
        }
        action->setObjectName(item.name);
        action->setVisible(vyx::menuItemShown(item, context));
        actions_.insert(item.name, action);
    }
    if (QAction* ftp = actions_.value(QStringLiteral("ftpLista1")))
        ftp->setEnabled(false);
    if (QAction* sound = actions_.value(QStringLiteral("AlarmDzwiek"))) {
        sound->setChecked(state_.settings.main.AlarmDzwiek);
        connect(sound, &QAction::toggled, this, [this](bool on) { state_.settings.main.AlarmDzwiek = on; });
    }
    if (QAction* close = actions_.value(QStringLiteral("Zamknijprogram1")))
        connect(close, &QAction::triggered, this, &QWidget::close);
}

void TMainForm::buildTopPanel()
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("TopPanel"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 2, 4, 2);

    auto* processes = new QToolButton(panel);
    processes->setObjectName(QStringLiteral("sb_procesy"));
    processes->setText(QStringLiteral("Процесы"));
    layout->addWidget(processes);

    readOutButton_ = new QToolButton(panel);
    readOutButton_->setObjectName(QStringLiteral("SpeedButton2"));
    readOutButton_->setText(QStringLiteral("Отсчёт"));
    readOutButton_->setVisible(!state_.menuContext.archiveMode && !state_.menuContext.networkMode);
    layout->addWidget(readOutButton_);
    layout->addStretch(1);

    debugLabel_ = new QLabel(QStringLiteral("Debug Mode !!!"), panel);
    debugLabel_->setObjectName(QStringLiteral("L_debug"));
    debugLabel_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    debugLabel_->setVisible(state_.debugLabelVisible);
    layout->addWidget(debugLabel_);

    clockLabel_ = new QLabel(panel);
    clockLabel_->setObjectName(QStringLiteral("Label3"));
    layout->addWidget(clockLabel_);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("Panel1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->addWidget(panel);
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addToolBar(Qt::TopToolBarArea, bar);
}

void TMainForm::buildSidePane()
{
    // The side pane starts collapsed: a narrow strip with the arrow that opens it.
    auto* strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("Panel3"));
    strip->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* arrow = new QToolButton(strip);
    arrow->setObjectName(QStringLiteral("Image2"));
    arrow->setArrowType(Qt::RightArrow);
    arrow->setAutoRaise(true);
    layout->addWidget(arrow, 0, Qt::AlignTop | Qt::AlignHCenter);

    auto* pane = new QToolBox(strip);
    pane->setObjectName(QStringLiteral("JvNavigationPane1"));
    const auto addPage = [pane](const QString& page, const QStringList& buttons, bool visible) {
        auto* w = new QWidget(pane);
        auto* l = new QVBoxLayout(w);
        for (const QString& b : buttons) {
            auto* button = new QToolButton(w);
            button->setText(b);
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            l->addWidget(button);
        }
        l->addStretch(1);
        const int index = pane->addItem(w, page);
        pane->setItemEnabled(index, visible);
    };
    const vyx::MenuContext& c = state_.menuContext;
    addPage(QStringLiteral("Установка устройст управления"), {QStringLiteral("Установка пульта")}, !c.archiveMode);
    addPage(QStringLiteral("KEV 120"), {QStringLiteral("Конфигурация KEV")}, true);
    addPage(QStringLiteral("Сервис"),
            {QStringLiteral("Перечень потребители"), QStringLiteral("Рапорт случаи"),
             QStringLiteral("Установка копии безопасности"), QStringLiteral("Oптимизация базы данных"),
             QStringLiteral("Kонфигурация программы")},
            true);
    addPage(QStringLiteral("Словари"),
            {QStringLiteral("Виды идентификаторов"), QStringLiteral("Группы идентификаторов"),
             QStringLiteral("Группы программ"), QStringLiteral("Группы операторов")},
            true);
    addPage(QStringLiteral("Опции"), {QStringLiteral("Установка распечатки")}, true);
    pane->setVisible(false);
    layout->addWidget(pane, 1);
    layout->addStretch(0);
    strip->setFixedWidth(20);
    sidePane_ = pane;

    connect(arrow, &QToolButton::clicked, this, [this, strip, arrow] {
        const bool expand = !sidePane_->isVisible();
        sidePane_->setVisible(expand);
        strip->setFixedWidth(expand ? 220 : 20);
        arrow->setArrowType(expand ? Qt::LeftArrow : Qt::RightArrow);
    });

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(strip);
    setCentralWidget(central);
}

void TMainForm::buildBoard()
{
    // The tile board: the controller tiles are placed here by the polling cycle.
    auto* board = new QScrollArea(centralWidget());
    board->setObjectName(QStringLiteral("TileBoard"));
    board->setWidgetResizable(true);
    auto* tiles = new QWidget(board);
    tiles->setObjectName(QStringLiteral("Tiles"));
    board->setWidget(tiles);
    static_cast<QHBoxLayout*>(centralWidget()->layout())->addWidget(board, 1);
}

void TMainForm::UstawUprawnienia()
{
    userPanel_->setText(state_.rightsLevel > 0 ? state_.userName : QString());
    for (const MenuItemDef& item : vyx::mainMenuItems()) {
        if (QAction* a = actions_.value(item.name); a && item.name != QLatin1String("ftpLista1"))
            a->setEnabled(vyx::menuItemEnabledByRights(item, state_.rightsLevel));
    }
    if (QAction* login = actions_.value(QStringLiteral("Logowanie1")))
        login->setText(vyx::loginItemCaption(state_.rightsLevel));
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    if (onFirstShow)
        onFirstShow();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!closing_) {
        closing_ = true;
        if (onCloseQuery)
            onCloseQuery();
        if (onClose)
            onClose();
    }
    event->accept();
}
