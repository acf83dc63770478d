#pragma once

class QObject;

// Menu items, buttons and other controls whose command is not built yet. Such a
// control is shown disabled, so the user sees it cannot be used, and the window's
// own rules that enable it in some states leave it disabled until its command is
// wired. A control is a QAction or a QWidget (anything with an "enabled" property).
namespace ui {

// Marks the control as having no command yet and disables it.
void markNotBuilt(QObject* control);
// Clears the mark once the control's command is wired; the caller then applies
// its enable rule again.
void markBuilt(QObject* control);
bool isBuilt(const QObject* control);
// The window's enable rule for the control: enabled as asked, unless not built.
void setEnabledIfBuilt(QObject* control, bool enabled);

}  // namespace ui
