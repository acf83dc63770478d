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
    std::mutex mutex;                          // held while the attachment is aborted or let go of
    isc_db_handle handle = 0;                  // 0 once let go of
    std::atomic<qint64> waitingSince{0};       // ms of the steady clock; 0: no call waits
    std::atomic<bool> waitingOnWindow{false};  // the waiting call runs on the window thread
    std::atomic<bool> aborted{false};
};

// Bounds the wait for a Firebird server that no longer answers (its machine frozen, a network
// that drops packets): the client library itself waits for such a server without end.
//
// Every attachment to a server is known to the watch, and every call on it tells the watch
// while it waits (ServerWatch::Wait). A call that waits longer than half its bound makes the
// watch try the server: it sends the wire protocol's connect request to the server's port
// (serverAtWork). A server whose process answers is only slow: the call goes on waiting, and
// its bound counts again from that answer. A call whose server gave no answer within its
// bound is given up: its attachment is aborted (fb_cancel_abort), so the call fails with a
// network error, and so does every later call on that attachment.
//
// The bound of a call made on the window thread is kWindowLimitMs (or the limit, if shorter):
// the window must go on answering the user. Giving such a call up aborts its own attachment
// only, and the server counts as silent for the window: every later window call on an
// attachment to it fails at once, and so does a window attach, until a try finds the server
// answering again. The calls of the workers (measurements, log reads) keep the whole limit:
// only when one of them is given up is the server taken as silent for everybody, every
// attachment to it aborted and every attach to it failed at once until a try finds it
// answering. A server that is down (the connection refused or broken) fails the calls by
// itself, as before. Attachments of the embedded engine are not watched.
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

    // The server part of a database name ("host" or "host/port"), empty for a plain path.
    static QString serverOf(const QString& databaseName);

    // A call on an attachment: while it lasts, the watch knows that the attachment waits. A call
    // on an attachment whose server counts as silent for it is failed at once (its attachment
    // aborted before the call).
    class Wait {
    public:
        explicit Wait(const std::shared_ptr<WatchedAttachment>& a) noexcept;
        ~Wait();
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;

    private:
        std::shared_ptr<WatchedAttachment> attachment_;
    };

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
    // the window thread (outside a StartUp scope), 1 s once the program ends; 0: none.
    int boundMs() const;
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
    static void abort(WatchedAttachment& a);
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
    std::set<QString> tryWanted_;  // silent servers an attach asked about
};

}  // namespace db
