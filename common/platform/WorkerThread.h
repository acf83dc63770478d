#pragma once

#include <functional>

namespace platform {

// True on the application's main thread (the one that owns the windows), and when no
// application object exists.
bool onGuiThread();

// Runs `work` on a worker thread of its own and returns when it is done. Called on the
// main thread, the main thread's events keep running meanwhile (windows repaint, timers
// fire, clicks arrive), so the caller must refuse a second command of its own while the
// first runs. Called elsewhere, or without an application object, `work` runs in place.
void runOnWorker(const std::function<void()>& work);

// Runs `call` on the main thread and waits for it (a question asked by work that runs on
// a worker). On the main thread it runs in place.
void runOnGuiThread(const std::function<void()>& call);

// Hands `call` to the main thread without waiting (progress of work on a worker). On the
// main thread it runs in place.
void postToGuiThread(std::function<void()> call);

}  // namespace platform
