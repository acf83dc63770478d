#pragma once

#include <functional>

#include <QFrame>
#include <QList>

#include "vyx/ui/MainMenuTable.h"

class QAction;
class QToolBox;
class QToolButton;

namespace vyx {

// One button of the side pane: the menu item whose command it runs and the item whose
// enabled state it follows.
struct SidePaneButtonDef {
    QString page;  // page component name
    QString pageCaption;
    QString name;  // button component name
    QString caption;
    QString command;    // menu item run on a click
    QString enabledAs;  // menu item whose enabled state it takes
    MenuShown shown = MenuShown::Always;
};

const QList<SidePaneButtonDef>& sidePaneButtons();

// The collapsible side pane of the main window (Panel3 with the navigation pane): 20 pixels
// wide and the pane hidden at first; the arrow (Image2) expands it to 300 pixels and
// collapses it again. Each button runs its menu item's action and is enabled exactly when
// the item it follows and its own item are; an enabled button's caption is white, a
// disabled one grey.
class SidePane : public QFrame {
    Q_OBJECT
public:
    static constexpr int kCollapsedWidth = 20;
    static constexpr int kExpandedWidth = 300;

    // `action` gives the main menu's action of an item name.
    SidePane(const MenuContext& context, const std::function<QAction*(const QString&)>& action,
             QWidget* parent = nullptr);

    bool isExpanded() const { return arrowTag_ == 1; }
    // Image2Click.
    void toggle();
    // Follows the menu again (called by UstawUprawnienia; the buttons also follow by
    // themselves when an action changes).
    void update();
    QToolButton* button(const QString& name) const;
    QToolButton* arrow() const { return arrow_; }

private:
    struct Bound {
        QToolButton* button;
        QAction* enabledAs;
        QAction* command;
    };
    void follow(const Bound& b);

    QToolButton* arrow_ = nullptr;
    QToolBox* pane_ = nullptr;
    QWidget* panel7_ = nullptr;
    int arrowTag_ = 0;
    QList<Bound> bound_;
};

}  // namespace vyx
