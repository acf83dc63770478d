#pragma once

#include <atomic>
#include <memory>

#include <QString>

#include <ibase.h>

#include "vyx/core/db/AttachmentRole.h"
#include "vyx/core/db/WatchedAttachment.h"

namespace db {

// How long a call on an attachment to a Firebird server may wait before it is cut: the client
// library itself waits for a server that no longer answers without end. The bound follows the
// attachment's role (AttachmentRole), whichever thread makes the call, but for one guard: a
// call of the window thread has the window's bound on any attachment.
//
// A call on a window attachment ends within the window's bound (kWindowLimitMs, or the limit if
// shorter), counted from its own start whatever the server's port answers: shortly before the
// bound it is cancelled on the server (fb_cancel_raise: the server undoes its statement and the
// call fails, the attachment stays); a call still waiting at the bound has its attachment
// aborted (fb_cancel_abort), so the call fails with a network error, and so does every later
// call on that attachment. Either way the call fails with windowCutText(). At half its bound
// the server is tried (ServerLiveness); when that gets no answer either, the server counts as
// silent for the window.
//
// While a WindowStandStill lives on the window thread (a pass of the polling cycle), its calls
// share one bound counted from its start, and stand-stills back to back count as one; a window
// call of work ends within work's share of it (WindowStandStill::kWorkMs, what is left of it
// within a stand-still), so that what a cut call leaves to let go of ends within the bound
// too. A call of work that would start with less than WindowStandStill::kMinCallMs of it left
// fails at once (the attachment kept); one that lets go of something (a cursor, a statement, a
// rollback, a detach) still runs, with what is left of the whole bound and at least
// kCleanUpMinMs.
//
// The calls on a worker attachment keep the whole limit, counted again from each answer of the
// server to a try (a server at work is only slow to them): only when one of them is given up is
// the server taken as silent for everybody (ServerLiveness). A worker's call that has waited the
// limit from its own start while the server answers its tries is looked at on the server
// (ServerLiveness::lookAtAttachment): when the server holds no such attachment any more, or,
// for a statement's run or fetch, the server is not working for it (no statement of the
// attachment under way there and no page work between two looks a second apart), its
// connection is lost on the way (a firewall or a router that dropped it) and only its own
// attachment is aborted; a call the server may work on (a long statement, a lock it waits for,
// a commit, a prepare) waits on, looked at again after each further limit. Attaches and the
// creation of a database (Connection::attach, createDatabase) have no attachment there to look
// at: they are bounded the same way, by the role of the attachment they make.
//
// Once the program ends (platform::programEnding()), every call and attach waits 1 s at most for
// a server that does not answer, so the end is not held by it.
class CallBound {
public:
    static CallBound& instance();

    // The limit in milliseconds (0: the workers' calls wait as long as the client library does;
    // the window's keep their bound).
    void setLimitMs(int ms);
    int limitMs() const { return limitMs_.load(); }
    // The limit of a call on a window attachment.
    static constexpr int kWindowLimitMs = 2000;
    // The bound of every call and attach once the program ends.
    static constexpr int kEndingLimitMs = 1000;
    // How long before its bound a window call is cancelled on the server (a quarter of its
    // bound at most): a server at work answers the cancel within that.
    static constexpr int kCancelAheadMs = 300;
    // The least bound of letting go of something once the window's stand-still is used.
    static constexpr int kCleanUpMinMs = 300;

    // The parameter block's connect time-out in seconds (0: none).
    int connectTimeoutSec() const;

    // Whether an attachment of `role` serves the window now (a window attachment outside a
    // StartUp scope of this thread): its write transactions give up a held row soon.
    static bool windowAttachment(AttachmentRole role);
    // Whether a call or attach made now on an attachment of `role` has the window's bound (a
    // window attachment, or any call of the window thread, outside a StartUp scope of this
    // thread).
    static bool windowBound(AttachmentRole role);
    // The bound of a call or attach made now on an attachment of `role`: the limit, the
    // window's bound (within a WindowStandStill, what is left of work's share), 1 s once the
    // program ends; 0: none.
    int boundMs(AttachmentRole role) const;
    // The bound of a call with the window's bound or not, the program ending or not (0: none),
    // before a stand-still shortens it.
    static int boundOf(int limit, bool onWindow, bool ending);

    static bool onWindowThread();
    static qint64 nowMs();

    // While one lives on a thread, calls and attaches it makes on window attachments have the
    // whole limit: the program's start-up, before the window runs.
    class StartUp {
    public:
        StartUp();
        ~StartUp();
        StartUp(const StartUp&) = delete;
        StartUp& operator=(const StartUp&) = delete;
    };
    // A StartUp scope lives on this thread.
    static bool inStartUp();

    // While one lives on a thread, its calls with the window's bound end by `deadlineMs` (on
    // the nowMs() clock) at the latest; one begun past it still gets kUntilMinMs: a step of
    // the program's end that has a bound of its own (this computer's row and the detaches).
    class Until {
    public:
        explicit Until(qint64 deadlineMs);
        ~Until();
        Until(const Until&) = delete;
        Until& operator=(const Until&) = delete;

    private:
        qint64 before_;
    };
    static constexpr int kUntilMinMs = 50;

    // What a call does: running a statement or fetching its rows, other work (a prepare, a
    // transaction's start or commit, a blob), or letting go of something (closing a cursor,
    // freeing a statement, a rollback, a detach), which runs also once the window's stand-still
    // has used its time. Only a statement's run shows on the server's monitoring tables while it
    // is under way: a commit writing its pages or waiting for the disk, a prepare, a blob call do
    // not, so a look on the server finds one of those lost only when its attachment is gone there.
    enum class Call { Statement, Work, CleanUp };

    // A call on an attachment: while it lasts, the watch knows that the attachment waits. A call
    // on an attachment whose server counts as silent for it is failed at once (its attachment
    // aborted before the call). A window call of work made once the window's stand-still has used
    // its time throws db::Error (windowCutText(), isc_cancelled) before it starts.
    class Wait {
    public:
        explicit Wait(const std::shared_ptr<WatchedAttachment>& a, Call kind = Call::Work);
        ~Wait();
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;

        // Throws db::Error when the status vector reports an error: windowCutText() when the watch
        // cut this call (isc_cancelled when only its statement was cancelled, isc_network_error
        // when its attachment was aborted), lostOnTheWayText() (isc_network_error) for a worker's
        // call whose connection a look on the server found lost, otherwise the client library's
        // own.
        void check(const ISC_STATUS* status) const;

    private:
        std::shared_ptr<WatchedAttachment> attachment_;
        quint64 call_ = 0;
        bool onWindow_ = false;
        bool registered_ = false;  // this Wait made the record (not a call inside another)
    };

    // The text of a window call that was cut: "the database did not answer within 2 s", in the
    // program's language.
    static QString windowCutText();
    // The text of a worker's call whose connection a look on the server found lost on the way
    // (the server answers, but got nothing of the call or its answer did not come back).
    static QString lostOnTheWayText();

    // What is due for a call waiting on `a` now, the server's last answer to a try and the
    // start of its last try given.
    struct Step {
        enum class Silence { None, ForWindow, ForAll };
        bool cut = false;                 // abort the attachment: the call is given up
        Silence silence = Silence::None;  // what the cut says of the server
        bool cancel = false;              // cancel the call on the server
        int tryBudgetMs = -1;             // 0 or more: try the server, within that
        bool lookOnServer = false;        // look whether the server works for the call
        qint64 dueAt = 0;                 // when the next step is due (0: none known)
    };
    Step stepOf(WatchedAttachment& a, qint64 now, qint64 answeredAt, qint64 triedAt) const;

    // The program ends (platform::programEnding()): no call or attach waits more than
    // kEndingLimitMs for a server that does not answer.
    static bool ending();

private:
    CallBound() = default;

    std::atomic<int> limitMs_{10000};
    std::atomic<quint64> nextCall_{1};
};

}  // namespace db
