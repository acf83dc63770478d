#pragma once

class QSize;
class QWidget;

namespace ui {

// Moves a window (sized already) to the centre of its screen.
void centreOnScreen(QWidget* window);

// Gives a window the size it wants, cut to its screen's free area with room left for the
// frame and the title bar, so that its buttons and title-bar buttons stay on the screen.
void resizeWithinScreen(QWidget* window, const QSize& wanted);

// Moves a window (sized already) so that it lies on its screen's free area with its frame
// and title bar: centred there, or at its top left when it is larger.
void placeWithinScreen(QWidget* window);
// A program's main window: placed within the screen (placeWithinScreen) as it is first
// shown, at the size it then has, rather than wherever the desktop would put it.
void placeWithinScreenWhenFirstShown(QWidget* window);

// Moves a window that is shown back onto its screen's free area, frame and title bar
// included, as little as it takes (a window larger than the area is cut to it first): for a
// window that has grown where it stood.
void keepWithinScreen(QWidget* window);
// A window that grows while it is shown (a part of it shown or hidden, its size adjusted to
// its contents) is kept within the screen (keepWithinScreen) after each change of its size.
void keepWithinScreenAsItGrows(QWidget* window);

// The window a box or file dialog of the prompt is shown over: the active window, or the
// top modal window when there is no active one. A window that is hidden or frees itself
// when closed (a progress window closed just before the message) gives way to the window
// it belongs to: a box must never be the child of a window a queued close or deletion
// takes away while the box is open.
QWidget* dialogOwner();

// While a modal window runs (QDialog::exec), Qt lets the user's clicks reach only that
// window and the windows that belong to it. A window that must take clicks meanwhile (a
// progress window's cancel button) is made to belong to the top modal window when it does
// not already; with no modal window running, a window of no parent belongs to none.
void joinActiveModal(QWidget* window);

}  // namespace ui
