#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include <QString>

class QEventLoop;

namespace platform {

// What the user sees while the main thread waits for work that runs elsewhere (a worker, a
// program): the programs' windows give the progress window with its cancel button. Made when
// the wait has lasted a moment, gone when it ends.
class WaitView {
public:
    virtual ~WaitView() = default;
    virtual void setProgress(int position, int maximum) = 0;
    virtual void setText(const QString& text) = 0;
};

// Makes the view of a wait: its text, and what the view's cancel calls.
using WaitViewFactory = std::function<std::unique_ptr<WaitView>(const QString& text, std::function<void()> cancel)>;

// The view every wait shows from now on (none: a wait shows nothing and only its own
// cancel() ends it early).
void setWaitViewFactory(WaitViewFactory factory);

// A wait of the main thread for work that runs elsewhere: the main thread's events keep
// running (windows repaint, timers fire), so the window never stands still while it waits.
// Input the user makes in the first moment is held back until the wait ends; after that the
// view shows (modal, with its cancel), so the other windows take no input meanwhile. The
// program's end (ProgramEnd.h) cancels the wait within a tenth of a second, and a wait begun
// after it is cancelled at once.
//
// Use: make it, start the work with finish() as its completion (from any thread), then run().
class MainThreadWait {
public:
    // How long a wait runs before its view shows.
    static constexpr int kViewAfterMs = 300;

    // `cancel` is called once when the wait is cancelled (the view's cancel, or cancel()); the
    // wait ends at once then, whatever the work does.
    explicit MainThreadWait(QString text, std::function<void()> cancel = {});
    ~MainThreadWait();
    MainThreadWait(const MainThreadWait&) = delete;
    MainThreadWait& operator=(const MainThreadWait&) = delete;

    // The work is done: the wait ends (any thread; also before run()).
    void finish();
    // Cancels: calls the cancel and ends the wait (main thread).
    void cancel();
    // The progress and text the view shows (any thread).
    void progress(int position, int maximum);
    void setText(const QString& text);
    // The same for work that may outlive the wait (a cancelled wait's): calls after the
    // wait went reach nothing.
    std::function<void()> finisher() const;
    std::function<void(int position, int maximum)> progressSink() const;
    std::function<void(const QString& text)> textSink() const;

    // Waits; main thread only. True when the work finished, false when the wait was cancelled.
    bool run();

    bool cancelled() const { return cancelled_; }

    struct Shared;

private:
    QString text_;
    std::function<void()> cancel_;
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<WaitView> view_;
    bool cancelled_ = false;
};

}  // namespace platform
