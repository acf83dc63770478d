#pragma once

#include <utility>

#include <QString>

class QBoxLayout;
class QHBoxLayout;
class QToolButton;
class QWidget;

// The toolbar of the editor windows: flat 34 x 34 buttons SpeedButton1..7 with hints.
namespace setup {

enum class ToolbarButton { Read = 1, Send, Load, Save, Fifth, Accept, Print };

QToolButton* addToolbarButton(QHBoxLayout* bar, ToolbarButton which, const QString& hint);

// The bar of the windows that only take or drop their record, added to `column`:
// "Wyjście z zatwierdzeniem" (SpeedButton6) and "Anuluj" (SpeedButton4, the cancel
// icon), with the window's hints. Gives the two buttons in that order.
std::pair<QToolButton*, QToolButton*> addAcceptCancelBar(QBoxLayout* column, const QString& acceptHint,
                                                         const QString& cancelHint);

}  // namespace setup
