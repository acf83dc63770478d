#pragma once

namespace ui {

// For a program that is ending (a stop signal): begins the program's end (platform::
// beginProgramEnd(), so every wait under way gives up), and every modal dialog that runs its
// loop now, message boxes, file and colour pickers and the program's own dialogs included, is
// rejected as Esc would, and so is every one shown from then on, so that no box holds the end;
// a dialog that refuses the reject (busy for a moment) is rejected again every tenth of a
// second until it has closed, and an open pop-up menu is closed the same way. Its caller gets
// the answer of a cancelled box (No, no file). A dialog still in its own show (its show's own
// work may run a box of its own) is rejected once its show is over, from its own loop; one
// that was hidden before its loop began is ended as watchDialogLoops() says. Main thread; for
// as long as the end lasts (platform::programEnding(): the rest of the process, unless a test
// starts another program run).
void dismissDialogs();

// From now on (main thread, once; dismissDialogs() begins it too) a modal dialog hidden while
// it was being shown, before its loop began (its own show closed it, or the end rejected it
// meanwhile), is not left running an invisible loop that nobody can end: it is shown off the
// screen and closed again at once, from that loop, which then returns. The programs call it at
// their start.
void watchDialogLoops();

}  // namespace ui
