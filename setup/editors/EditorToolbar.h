#pragma once

#include <QString>

class QHBoxLayout;
class QToolButton;
class QWidget;

// The toolbar of the editor windows: flat 34 x 34 buttons SpeedButton1..7 with hints.
namespace setup {

enum class ToolbarButton { Read = 1, Send, Load, Save, Fifth, Accept, Print };

QToolButton* addToolbarButton(QHBoxLayout* bar, ToolbarButton which, const QString& hint);

}  // namespace setup
