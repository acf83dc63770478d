#pragma once

class QWidget;

namespace ui {

// Moves a window (sized already) to the centre of its screen.
void centreOnScreen(QWidget* window);

}  // namespace ui
