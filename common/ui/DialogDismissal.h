#pragma once

namespace ui {

// For a program that is ending (a stop signal): every modal dialog open now, message
// boxes and the program's own dialogs included, is rejected as Esc would, and so is every
// one shown from then on, so that no box holds the end. Its caller gets the answer of a
// cancelled box (No, no file). Main thread; for the rest of the process.
void dismissDialogs();

}  // namespace ui
