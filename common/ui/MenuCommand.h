#pragma once

#include <functional>

class QAbstractButton;
class QAction;
class QObject;

namespace ui {

// Wires a menu item or a button to its command, one run at a time: a trigger that comes
// while the command still runs (it waits for its work with the window's events going on,
// and a shortcut, a timer or another control reaches it meanwhile) is dropped, so the
// command never runs inside itself (no second list of one window, no second transfer).
// The control counts as built (markBuilt).
void connectCommand(QAction* item, QObject* context, std::function<void()> command);
void connectCommand(QAbstractButton* button, QObject* context, std::function<void()> command);

}  // namespace ui
