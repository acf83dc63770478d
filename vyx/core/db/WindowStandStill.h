#pragma once

#include <QtGlobal>

namespace db {

// The window's stand-still on the database. While one lives on the window thread (an event of
// the polling cycle), the window's calls and attaches share one bound counted from its start
// (the outermost one's, when they nest): the window's stand-still is bounded, not only each
// call. Off the window thread, and within a CallBound::StartUp scope, it does nothing.
//
// Of the bound, work (a statement, a fetch, a commit) gets all but the last kCleanUpReserveMs:
// what a call cut at its end leaves to let go of (a cursor, a statement, a rollback, a detach)
// still ends within the bound. A call of work that would start with less than kMinCallMs left
// fails at once.
//
// Stand-stills back to back are one: one that begins before the window thread has served the
// input that waited since the last one ended goes on from the last one's time, however the
// event that begins it was posted (a worker's end of a measurement posted while the last one
// ran, or while the event loop still sent posted events). The thread has served that input
// once its event loop has gone through a whole turn begun after the last one ended; the event
// dispatcher's hooks mark the turns (aboutToBlock and awake, each once a turn: the third of
// them after a stand-still's end comes at the earliest once the next turn is through).
//
// The window's own record: the stand-stills counted (those back to back as one), the longest
// of them and how many went on from the one before.
class WindowStandStill {
public:
    WindowStandStill();
    ~WindowStandStill();
    WindowStandStill(const WindowStandStill&) = delete;
    WindowStandStill& operator=(const WindowStandStill&) = delete;

    // The bound of a stand-still, its clean-up included (the window's bound).
    static constexpr int kBoundMs = 2000;
    // The end of the bound kept for letting go of what a cut call of work leaves.
    static constexpr int kCleanUpReserveMs = 300;
    // Work's share of the bound.
    static constexpr int kWorkMs = kBoundMs - kCleanUpReserveMs;
    // The least of work's share a call of work starts with.
    static constexpr int kMinCallMs = 400;

    // What is left of work's share of the present stand-still in ms: kWorkMs outside one and
    // off the window thread, 0 once it is used.
    static int leftMs();
    // What is left of the whole bound, clean-up's reserve included: kBoundMs outside one.
    static int boundLeftMs();
    // The present stand-still has too little time left to start another step of work.
    static bool used() { return leftMs() < kMinCallMs; }
    // Throws db::Error (CallBound::windowCutText(), isc_cancelled) when a window attach or call
    // of work would start once the present stand-still has used work's share.
    static void check();
    // A stand-still lives on the window thread (the calling one).
    static bool active();
    // One begun now on the window thread would go on from the last one's time.
    static bool carrying();

    struct Record {
        int count = 0;         // stand-stills, those back to back counted as one
        int carried = 0;       // of the stand-stills, those that went on from the one before
        qint64 longestMs = 0;  // the longest counted
    };
    // Safe from any thread.
    static Record record();
    static void resetRecord();

private:
    bool counted_ = false;  // made on the window thread, outside a start-up scope
};

}  // namespace db
