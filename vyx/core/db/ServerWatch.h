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
    ConnectionParams params;
    std::mutex mutex;                          // held while the attachment is aborted or let go of
    isc_db_handle handle = 0;                  // 0 once let go of
    std::atomic<qint64> waitingSince{0};       // ms of the steady clock; 0: no call waits
    std::atomic<bool> waitingOnWindow{false};  // the waiting call runs on the window thread
    std::atomic<qint64> triedAt{0};            // when the server last answered a try for it
    std::atomic<bool> aborted{false};
};

// Bounds the wait for a Firebird server that no longer answers (its machine frozen, a network
// that drops packets): the client library itself waits for such a server without end.
//
// Every attachment to a server is known to the watch, and every call on it tells the watch
// while it waits (ServerWatch::Wait). A call that waits longer than half the limit makes the
// watch try the server with a new attachment of its own (bounded by the client's connect
// time-out): a server that answers it is only slow, and the call goes on waiting; so is one
// whose attach is still under way while its process answers a connect request at its port
// (serverAtWork: a machine under heavy load). A server that does not answer within the other
// half is taken as silent: every attachment to it is
// aborted at once (fb_cancel_abort), so each call waiting on one, now or later, fails with a
// network error about the limit after it began, and each attach to it fails at once until a
// try in the background finds it answering again. An attach waits at most the limit too
// (Connection::attach runs it on a helper thread; one that gets no answer is given up, the
// server taken as silent, and its attachment, should the server make it later, let go of),
// or a few rounds of it while the server's process answers at its port.
// A server that is down (the connection refused or broken) fails the calls by itself, as
// before. Attachments of the embedded engine are not watched.
//
// A call made on the window thread has a limit of its own, kWindowLimitMs (or the limit, if
// shorter): the window must go on answering the user, so the server is tried after half of it
// and given up after the other half. A slow server still answers the try, and the call waits on.
class ServerWatch {
public:
    static ServerWatch& instance();

    // The limit in milliseconds (0: calls wait as long as the client library does).
    void setLimitMs(int ms);
    int limitMs() const { return limitMs_.load(); }
    // The limit of a call on the window thread.
    static constexpr int kWindowLimitMs = 2000;

    // The server part of a database name ("host" or "host/port"), empty for a plain path.
    static QString serverOf(const QString& databaseName);

    // A call on an attachment: while it lasts, the watch knows that the attachment waits.
    class Wait {
    public:
        explicit Wait(const std::shared_ptr<WatchedAttachment>& a) noexcept;
        ~Wait();
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;

    private:
        std::shared_ptr<WatchedAttachment> attachment_;
    };

    // The attachment's bookkeeping (Connection): known from attach to detach.
    std::shared_ptr<WatchedAttachment> enter(const ConnectionParams& params, isc_db_handle handle);
    void leave(const std::shared_ptr<WatchedAttachment>& a);

    // True while the server is taken as silent; a try runs in the background meanwhile.
    bool silent(const QString& server);
    // An attach to the server gave no answer within the limit: it is taken as silent.
    void markSilent(const QString& server, const ConnectionParams& params);

    // The status vector says that the server gave no answer (as against a refusal from it).
    static bool noAnswer(const ISC_STATUS* status);

    // The parameter block's connect time-out in seconds (0: none).
    int connectTimeoutSec() const;

    // Tries of silent servers still under way (each ends within its connect time-out).
    int triesRunning() const { return triesRunning_.load(); }

    // Attaches on helper threads (Connection::attach) not yet ended, including those their
    // caller gave up: each ends when the server answers or the connection breaks.
    int attachesRunning() const { return attachesRunning_.load(); }
    void attachHelperStarted() { attachesRunning_.fetch_add(1); }
    void attachHelperEnded() { attachesRunning_.fetch_sub(1); }

    // Ends the watch's thread (at the program's end); waits for a running try within the limit.
    void stop();

    ~ServerWatch();

private:
    ServerWatch() = default;
    void ensureThread();
    void run();
    // One try of the server: true when it answered (an attachment made, or a refusal that
    // came from the server itself) within `budgetMs`, or its attach was still under way then
    // while the server's process answered at its port.
    bool tryServer(const ConnectionParams& params, int budgetMs);
    static bool onWindowThread();
    void abortAll(const QString& server);
    static qint64 nowMs();

    std::atomic<int> limitMs_{10000};
    std::atomic<int> triesRunning_{0};
    std::atomic<int> attachesRunning_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread thread_;
    bool stopping_ = false;
    std::multimap<QString, std::shared_ptr<WatchedAttachment>> attachments_;
    std::map<QString, ConnectionParams> silent_;  // silent servers and what to try them with
    std::set<QString> tryWanted_;                 // silent servers an attach asked about
};

}  // namespace db
