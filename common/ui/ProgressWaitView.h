#pragma once

// The programs' view of a main-thread wait (platform::MainThreadWait): the one-bar progress
// window, modal while it shows, with the text of what is waited for, the progress when the
// work tells it (a moving bar until then) and its cancel button.
namespace ui {

// From now on every main-thread wait shows the progress window (called once at start).
void useProgressWindowForWaits();

}  // namespace ui
