#pragma once

namespace ui {

// For a program that is ending (a stop signal): begins the program's end (platform::
// beginProgramEnd(), so every wait under way gives up), and every modal dialog open now,
// message boxes and the program's own dialogs included, is rejected as Esc would, and so is
// every one shown from then on, so that no box holds the end; a dialog that refuses the
// reject (busy for a moment) is rejected again every tenth of a second until it has closed.
// Its caller gets the answer of a cancelled box (No, no file). Main thread; for as long as
// the end lasts (platform::programEnding(): the rest of the process, unless a test starts
// another program run).
void dismissDialogs();

}  // namespace ui
