#pragma once

class QWidget;

namespace ui {

// Moves a window (sized already) to the centre of its screen.
void centreOnScreen(QWidget* window);

// The window a box or file dialog of the prompt is shown over: the active window, or the
// top modal window when there is no active one. A window that is hidden or frees itself
// when closed (a progress window closed just before the message) gives way to the window
// it belongs to: a box must never be the child of a window a queued close or deletion
// takes away while the box is open.
QWidget* dialogOwner();

}  // namespace ui
