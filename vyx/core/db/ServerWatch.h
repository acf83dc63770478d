#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include <QString>

#include <ibase.h>

#include "vyx/core/db/Connection.h"

namespace db {

// What the watch keeps of one attachment to a server.
struct WatchedAttachment {
    QString server;
    std::mutex mutex;                          // held while the attachment is aborted or let go of, and
                                               // while a call registers or ends (the fields below)
    isc_db_handle handle = 0;                  // 0 once let go of
    std::atomic<qint64> waitingSince{0};       // ms of the steady clock; 0: no call waits
    std::atomic<bool> waitingOnWindow{false};  // the waiting call runs on the window thread
    // A window call's end: it is cancelled on the server a little before and, when it has not
    // ended by then, its attachment is aborted (ms of the steady clock; 0: a worker's call,
    // whose bound counts from the server's last answer).
    std::atomic<qint64> deadline{0};
    std::atomic<quint64> call{0};       // the number of the call waiting (0: none)
    std::atomic<quint64> cancelled{0};  // the call the watch cancelled on the server
    // Held while a cancel goes out and while a call registers or ends: a cancel never meets a
    // later call (nor the detach) on the attachment, and the end of the call it was sent for
    // takes back one the server kept. An abort does not wait for it.
    std::mutex cancelling;
    std::atomic<bool> aborted{false};
};

// Bounds the wait for a Firebird server that no longer answers (its machine frozen, a network
// that drops packets, a connection a firewall lost while the server still takes new ones): the
// client library itself waits for such a server without end.
//
// Every attachment to a server is known to the watch, and every call on it tells the watch
// while it waits (ServerWatch::Wait).
//
// A call made on the window thread ends within the window's bound (kWindowLimitMs, or the
// limit if shorter), counted from its own start whatever the server's port answers: shortly
// before the bound it is cancelled on the server (fb_cancel_raise: the server undoes its
// statement and the call fails, the attachment stays); a call still waiting at the bound has
// its attachment aborted (fb_cancel_abort), so the call fails with a network error, and so does
// every later call on that attachment. Either way the call fails with windowCutText(). At half
// its bound the watch tries the server (it sends the wire protocol's connect request to the
// server's port, serverAtWork): when that gets no answer either, the server counts as silent for
// the window, and every later window call on an attachment to it fails at once, and so does a
// window attach, until a try finds it answering again. A server that answered lost only that
// connection: the window attaches again.
//
// While a StandStill lives on the window thread (a pass of the polling cycle), its calls share
// one bound counted from its start: the window's stand-still is bounded, not only each call. One
// that begins before the window's event loop has come back from the last one (an event posted
// while the last one ran, handled right after it) goes on from the last one's time: the window
// takes no input between them. A call of work that would start with less than kMinCallMs of it
// left fails at once (the attachment kept); one that lets go of something (a cursor, a
// statement, a rollback, a detach) still runs, with a short bound of its own (kCleanUpMinMs).
//
// The calls of the workers (measurements, log reads) keep the whole limit, counted again from
// each answer of the server to a try (a server at work is only slow to them): only when one of
// them is given up is the server taken as silent for everybody, every attachment to it aborted
// and every attach to it failed at once until a try finds it answering. A server that is down
// (the connection refused or broken) fails the calls by itself, as before. Attachments of the
// embedded engine are not watched.
//
// Attaches (Connection::attach) run on a helper thread, bounded the same way: one made on the
// window thread waits the window's bound at most (the program's start-up attach, under a
// StartUp scope, the whole limit); see Connection.
//
// Once the program ends (beginEnding()), every call and attach waits 1 s at most for a server
// that does not answer, so the end is not held by it.
class ServerWatch {
public:
    static ServerWatch& instance();

    // The limit in milliseconds (0: the workers' calls wait as long as the client library does;
    // the window's keep their bound).
    void setLimitMs(int ms);
    int limitMs() const { return limitMs_.load(); }
    // The limit of a call on the window thread.
    static constexpr int kWindowLimitMs = 2000;
    // The bound of every call and attach once the program ends.
    static constexpr int kEndingLimitMs = 1000;
    // How long before its bound a window call is cancelled on the server (a quarter of its
    // bound at most): a server at work answers the cancel within that.
    static constexpr int kCancelAheadMs = 300;
    // The least of the window's stand-still a window call of work starts with (it fails at once
    // with less left), and the bound of letting go of something once the stand-still is used.
    static constexpr int kMinCallMs = 400;
    static constexpr int kCleanUpMinMs = 300;

    // The server part of a database name ("host" or "host/port"), empty for a plain path.
    static QString serverOf(const QString& databaseName);

    // What a call does: work (a statement, a fetch, a commit), or letting go of something (closing
    // a cursor, freeing a statement, a rollback, a detach), which runs also once the window's
    // stand-still has used its time.
    enum class Call { Work, CleanUp };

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
        // when its attachment was aborted), otherwise the client library's own.
        void check(const ISC_STATUS* status) const;

    private:
        std::shared_ptr<WatchedAttachment> attachment_;
        quint64 call_ = 0;
        bool onWindow_ = false;
        bool registered_ = false;  // this Wait made the record (not a call inside another)
    };

    // While one lives on the window thread, the window's calls and attaches share one bound
    // counted from its start (the outermost one's, when they nest): one event of the polling
    // cycle, or events handled back to back. Elsewhere it does nothing.
    class StandStill {
    public:
        StandStill();
        ~StandStill();
        StandStill(const StandStill&) = delete;
        StandStill& operator=(const StandStill&) = delete;
    };
    // What is left of the window's present stand-still in ms: kWindowLimitMs outside one and
    // off the window thread, 0 once it is used.
    static int standStillLeftMs();
    // The present stand-still has too little time left to start another step of work.
    static bool standStillUsed() { return standStillLeftMs() < kMinCallMs; }

    // The text of a window call the watch cut: "the database did not answer within 2 s", in
    // the program's language.
    static QString windowCutText();

    // An attach under way: while it lasts, the watch tries the server after half of `boundMs`
    // and again after each answer, so the one waiting for the attach can ask answeredAt().
    class AttachWait {
    public:
        AttachWait(const QString& server, int boundMs);
        ~AttachWait();
        AttachWait(const AttachWait&) = delete;
        AttachWait& operator=(const AttachWait&) = delete;

    private:
        int id_ = 0;
    };

    // While one lives on a thread, a window-thread attach on it has the whole limit: the
    // program's start-up attach, before the window runs.
    class StartUp {
    public:
        StartUp();
        ~StartUp();
        StartUp(const StartUp&) = delete;
        StartUp& operator=(const StartUp&) = delete;
    };

    // The attachment's bookkeeping (Connection): known from attach to detach.
    std::shared_ptr<WatchedAttachment> enter(const ConnectionParams& params, isc_db_handle handle);
    void leave(const std::shared_ptr<WatchedAttachment>& a);

    // True while the server counts as silent for an attach of this thread (a window attach:
    // also while it is silent for the window); a try runs in the background meanwhile.
    bool refuses(const QString& server);
    // The server gave no answer within the limit of a worker's call or attach: it is taken as
    // silent for everybody, every attachment to it aborted.
    void markSilent(const QString& server);
    // The server gave no answer within the window's bound: silent for the window.
    void markWindowSilent(const QString& server);
    // When a try last found the server answering (ms of the steady clock, 0: never).
    qint64 answeredAt(const QString& server);

    // The status vector says that the server gave no answer (as against a refusal from it).
    static bool noAnswer(const ISC_STATUS* status);

    // The parameter block's connect time-out in seconds (0: none).
    int connectTimeoutSec() const;

    // The bound of a call or attach made now on this thread: the limit, the window's bound on
    // the window thread (outside a StartUp scope; within a StandStill, what is left of it),
    // 1 s once the program ends; 0: none.
    int boundMs() const;
    // Throws db::Error (windowCutText(), isc_cancelled) when a window attach or call of work
    // would start once the window's stand-still has used its time.
    static void checkStandStill();
    static bool onWindowThread();
    // A call or attach made now on this thread has the window's bound (the window thread
    // outside a StartUp scope).
    static bool boundByWindow();
    static qint64 nowMs();

    // Tries of servers still under way (each ends within its budget; no client call).
    int triesRunning() const { return triesRunning_.load(); }

    // Attaches on helper threads (Connection::attach) not yet ended, including those their
    // caller gave up: each ends when the server answers or the connection breaks.
    int attachesRunning() const { return attachesRunning_.load(); }
    void attachHelperStarted() { attachesRunning_.fetch_add(1); }
    void attachHelperEnded() { attachesRunning_.fetch_sub(1); }

    // The program ends: from now on no call or attach waits more than kEndingLimitMs for a
    // server that does not answer. Safe from any thread (a stop signal's).
    void beginEnding();
    bool ending() const { return ending_.load(); }
    // A new run of the program in the same process (tests): the ordinary bounds again.
    void endEnding();

    // Ends the watch's thread (at the program's end).
    void stop();

    ~ServerWatch();

private:
    // What the watch knows of one server.
    struct ServerState {
        qint64 answeredAt = 0;  // when a try last found it answering
        qint64 triedAt = 0;     // when the last try began
        bool tryRunning = false;
        bool silent = false;        // for everybody: a worker's call or attach got no answer
        bool windowSilent = false;  // for the window: a window call or attach got no answer
    };
    struct PendingAttach {
        QString server;
        qint64 since = 0;
        int boundMs = 0;
    };

    ServerWatch() = default;
    void ensureThread();
    void run();
    // Starts a try of the server unless one runs (mutex_ held).
    void startTry(const QString& server, int budgetMs);
    // Whether a call on the window thread (or not) is failed at once (mutex_ held).
    bool refusedLocked(const QString& server, bool onWindow) const;
    // Aborts the attachment (with `call` given: only while that call still waits on it).
    static void abort(WatchedAttachment& a, quint64 call = 0);
    // Cancels the attachment's waiting call `call` on the server, when it still waits (on a
    // thread of its own: the request goes over the attachment's connection).
    static void cancel(const std::shared_ptr<WatchedAttachment>& a, quint64 call);
    void abortAll(const QString& server);
    void updateTroubled();

    std::atomic<int> limitMs_{10000};
    std::atomic<int> triesRunning_{0};
    std::atomic<int> attachesRunning_{0};
    std::atomic<bool> ending_{false};
    std::atomic<int> troubled_{0};  // servers silent for someone: calls look them up
    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread thread_;
    bool stopping_ = false;
    std::multimap<QString, std::shared_ptr<WatchedAttachment>> attachments_;
    std::map<QString, ServerState> servers_;
    std::map<int, PendingAttach> attaches_;
    int nextAttachId_ = 1;
    std::atomic<quint64> nextCall_{1};
    std::set<QString> tryWanted_;  // silent servers an attach asked about
};

}  // namespace db
