/*
 * Builds the narrow pane at the window's side whose buttons trigger main menu actions.
 * sidePaneButtons supplies the table, and the constructor turns its rows into pages and buttons,
 * looks up two actions for each button and keeps them in bound_. From then on a change of either
 * action leads through follow to the button's enabled state, while update refreshes the whole set
 * on request. Visibility is settled once, from the context given at construction. The actions must
 * outlive the pane, since bound_ keeps plain pointers to them.
 */
#include "vyx/ui/SidePane.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace vyx {

namespace {

// A page of the pane: its component name and caption.
struct Page {
    const char* name;
    const char* caption;
};

// QT_TRANSLATE_NOOP marks a caption for the translation tools without translating it; def does the
// lookup at run time.
constexpr Page kControllers{"JvNavPanelPage1", QT_TRANSLATE_NOOP("vyx::TMainForm", "Установка устройст управления")};
constexpr Page kKev{"JvNavPanelPage2", QT_TRANSLATE_NOOP("vyx::TMainForm", "KEV 120")};
constexpr Page kService{"JvNavPanelPage3", QT_TRANSLATE_NOOP("vyx::TMainForm", "Сервис")};
constexpr Page kDictionaries{"JvNavPanelPage4", QT_TRANSLATE_NOOP("vyx::TMainForm", "Словари")};
constexpr Page kOptions{"JvNavPanelPage6", QT_TRANSLATE_NOOP("vyx::TMainForm", "Опции")};

SidePaneButtonDef def(const Page& page, const char* name, const char* caption, const char* command,
                      const char* enabledAs, MenuShown shown = MenuShown::Always)
{
    return {QString::fromUtf8(page.name),
            QCoreApplication::translate("vyx::TMainForm", page.caption),
            QString::fromUtf8(name),
            QCoreApplication::translate("vyx::TMainForm", caption),
            QString::fromUtf8(command),
            QString::fromUtf8(enabledAs),
            shown};
}

}  // namespace

const QList<SidePaneButtonDef>& sidePaneButtons()
{
    // Filled at the first call and kept: the captions stay in the language in force then, so a
    // translator has to be installed earlier. Row order sets the order of the pages and of the
    // buttons within a page.
    static const QList<SidePaneButtonDef> buttons = {
        def(kControllers, "AOLButton1", QT_TRANSLATE_NOOP("vyx::TMainForm", "Установка пульта"), "Listasterownikw1",
            "Listasterownikw1", MenuShown::NotInArchive),
        def(kKev, "AOLButton2", QT_TRANSLATE_NOOP("vyx::TMainForm", "Конфигурация KEV"), "Konfiguracja2",
            "ListaoperatorwKEV1201"),
        def(kService, "AOLButton3", QT_TRANSLATE_NOOP("vyx::TMainForm", "Перечень потребители"), "Listauytkownikw1",
            "Serwis1"),
        def(kService, "AOLButton4", QT_TRANSLATE_NOOP("vyx::TMainForm", "Рапорт случаи"), "Listazdarze1", "Serwis1"),
        def(kService, "AOLButton5", QT_TRANSLATE_NOOP("vyx::TMainForm", "Установка копии безопасности"),
            "Kopiabezpieczestwa1", "Serwis1", MenuShown::NotInNetwork),
        def(kService, "AOLButton6", QT_TRANSLATE_NOOP("vyx::TMainForm", "Oптимизация базы данных"),
            "Optymalizacjabazy1", "Serwis1", MenuShown::NotInNetwork),
        def(kService, "AOLButton7", QT_TRANSLATE_NOOP("vyx::TMainForm", "Установки автоматического архива"),
            "Ustawieniaautomatycznegoarchiwum1", "Serwis1", MenuShown::NotInNetworkAutoArchive),
        def(kService, "AOLButton8", QT_TRANSLATE_NOOP("vyx::TMainForm", "Kонфигурация программы"),
            "Ustawieniaprogramu2", "Serwis1"),
        def(kDictionaries, "AOLButton9", QT_TRANSLATE_NOOP("vyx::TMainForm", "Виды идентификаторов"),
            "Rodzajeidentyfikatorw1", "Serwis1"),
        def(kDictionaries, "AOLButton10", QT_TRANSLATE_NOOP("vyx::TMainForm", "Группы идентификаторов"),
            "Grupyidentyfikatorw1", "Serwis1"),
        def(kDictionaries, "AOLButton11", QT_TRANSLATE_NOOP("vyx::TMainForm", "Группы программ"), "Grupyprogramw1",
            "Serwis1"),
        def(kDictionaries, "AOLButton12", QT_TRANSLATE_NOOP("vyx::TMainForm", "Группы операторов"), "Grupyoperatorw1",
            "Serwis1"),
        def(kOptions, "AOLButton13", QT_TRANSLATE_NOOP("vyx::TMainForm", "Установка распечатки"), "Nagwek1", "Nagwek1"),
    };
    return buttons;
}

// action is called during construction only and not kept; it may give null, which leaves the
// button disabled.
SidePane::SidePane(const MenuContext& context, const std::function<QAction*(const QString&)>& action, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel3"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    panel7_ = new QLabel(this);
    panel7_->setObjectName(QStringLiteral("Panel7"));
    panel7_->setVisible(false);
    top->addWidget(panel7_, 1);
    arrow_ = new QToolButton(this);
    arrow_->setObjectName(QStringLiteral("Image2"));
    arrow_->setArrowType(Qt::RightArrow);
    arrow_->setAutoRaise(true);
    // 18 by 18 pixels, to fit the collapsed width of 20.
    arrow_->setFixedSize(kCollapsedWidth - 2, kCollapsedWidth - 2);
    top->addWidget(arrow_, 0, Qt::AlignRight | Qt::AlignTop);
    layout->addLayout(top);

    pane_ = new QToolBox(this);
    pane_->setObjectName(QStringLiteral("JvNavigationPane1"));
    // Set on pane_, so it reaches the command buttons but not arrow_, which belongs to the frame
    // itself.
    pane_->setStyleSheet(QStringLiteral("QToolButton { color: white; background: #3a5f8f; border: none;"
                                        " padding: 4px; text-align: left; }"
                                        "QToolButton:disabled { color: grey; background: #2c3e55; }"));
    QHash<QString, QVBoxLayout*> pages;
    for (const SidePaneButtonDef& d : sidePaneButtons()) {
        // A page hidden as a whole (the controller page in archive mode) is not added.
        if (d.page == QLatin1String("JvNavPanelPage1") && context.archiveMode)
            continue;
        QVBoxLayout* pageLayout = pages.value(d.page);
        // The first row of a page creates it; later rows find it in pages and just add their
        // button.
        if (!pageLayout) {
            auto* page = new QWidget(pane_);
            page->setObjectName(d.page);
            pageLayout = new QVBoxLayout(page);
            // The stretch stays last and pushes the buttons to the top.
            pageLayout->addStretch(1);
            pane_->addItem(page, d.pageCaption);
            pages.insert(d.page, pageLayout);
        }
        // A throw-away item that carries just the display rule, so the pane and the menu can share
        // menuItemShown.
        MenuItemDef rule;
        rule.shown = d.shown;
        auto* b = new QToolButton(pane_);
        b->setObjectName(d.name);
        b->setText(d.caption);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setVisible(menuItemShown(rule, context));
        // Inserted before the stretch: with the stretch alone count() is 1 and the button goes to
        // 0; the next one sees 2 and goes to 1, below the first.
        pageLayout->insertWidget(pageLayout->count() - 1, b);
        QAction* command = action(d.command);
        QAction* enabledAs = action(d.enabledAs);
        if (command)
            connect(b, &QToolButton::clicked, command, &QAction::trigger);
        const Bound bound{b, enabledAs, command};
        // Either action may change on its own. Where both names match, as for AOLButton13, the
        // action is connected twice and follow runs twice with the same result.
        for (QAction* a : {enabledAs, command})
            if (a)
                connect(a, &QAction::changed, this, [this, bound] { follow(bound); });
        bound_ << bound;
        // Sets the first state now, as changed is emitted just for later changes.
        follow(bound);
    }
    pane_->setVisible(false);
    layout->addWidget(pane_, 1);
    layout->addStretch(0);
    setFixedWidth(kCollapsedWidth);
    connect(arrow_, &QToolButton::clicked, this, &SidePane::toggle);
}

void SidePane::follow(const Bound& b)
{
    // A button whose command is disabled (not built yet) stays disabled too.
    b.button->setEnabled(b.enabledAs && b.enabledAs->isEnabled() && b.command && b.command->isEnabled());
}

void SidePane::update()
{
    for (const Bound& b : bound_)
        follow(b);
}

// Searches the buttons that were built, so AOLButton1 gives null in archive mode, when its page is
// left out; a hidden button is still found.
QToolButton* SidePane::button(const QString& name) const
{
    for (const Bound& b : bound_)
        if (b.button->objectName() == name)
            return b.button;
    return nullptr;
}

void SidePane::toggle()
{
    // From arrowTag_ 0 the first click gives 300 pixels, a left arrow and tag 1; the next returns
    // to 20, a right arrow and 0.
    const bool expand = arrowTag_ != 1;
    setFixedWidth(expand ? kExpandedWidth : kCollapsedWidth);
    arrow_->setArrowType(expand ? Qt::LeftArrow : Qt::RightArrow);
    pane_->setVisible(expand);
    panel7_->setVisible(expand);
    arrowTag_ = expand ? 1 : 0;
}

}  // namespace vyx
