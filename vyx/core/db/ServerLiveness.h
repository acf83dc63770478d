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

#include "vyx/core/db/AttachmentRole.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/WatchedAttachment.h"

namespace db {

// Whether a Firebird server still answers (its machine frozen, a network that drops packets, a
// connection a firewall lost while the server still takes new ones): what is known of each
// server, and the watch's thread that ends calls at their bound (CallBound) and tries servers.
//
// Every attachment to a server is known here from attach to detach. A try sends the wire
// protocol's connect request to the server's port (serverAtWork); a window call tries the server
// at half its bound, a worker's call or an attach at half the limit and again after each answer.
//
// A window call or attach given up while the server answered no try since it began makes the
// server silent for the window: every later call on a window attachment to it fails at once,
// and so does a window attach, until a try finds it answering again. A server that answered lost
// only that connection: the window attaches again. A worker's call or attach given up makes the
// server silent for everybody: every attachment to it is aborted and every attach to it failed
// at once until a try finds it answering. A server that is down (the connection refused or
// broken) fails the calls by itself. Attachments of the embedded engine are not watched.
class ServerLiveness {
public:
    static ServerLiveness& instance();

    // The server part of a database name ("host" or "host/port"), empty for a plain path.
    static QString serverOf(const QString& databaseName);
    // The status vector says that the server gave no answer (as against a refusal from it).
    static bool noAnswer(const ISC_STATUS* status);

    // The attachment's bookkeeping (Connection): known from attach to detach.
    // `serverId`: the server's number of the attachment (0: not known; its calls are not looked
    // at on the server).
    std::shared_ptr<WatchedAttachment> enter(const ConnectionParams& params, AttachmentRole role, isc_db_handle handle,
                                             qint64 serverId = 0);
    void leave(const std::shared_ptr<WatchedAttachment>& a);

    // True while the server counts as silent for an attach of `role` (a window attach: also while
    // it is silent for the window); a try runs in the background meanwhile.
    bool refuses(const QString& server, AttachmentRole role);
    // The same for a call, with the window's bound or not.
    bool refusesCall(const QString& server, bool onWindow);
    // The server gave no answer within the limit of a worker's call or attach: it is taken as
    // silent for everybody, every attachment to it aborted.
    void markSilent(const QString& server);
    // The server gave no answer within the window's bound: silent for the window.
    void markWindowSilent(const QString& server);
    // When a try last found the server answering (ms of the steady clock, 0: never).
    qint64 answeredAt(const QString& server);
    // The server counts as silent for someone now (a call or attach got no answer from it).
    bool isSilent(const QString& server);
    // Some server counts as silent for someone: calls look it up.
    bool troubled() const { return troubled_.load() != 0; }

    // An attach under way: while it lasts, the server is tried after half of `boundMs` and again
    // after each answer, so the one waiting for the attach can ask answeredAt().
    class AttachWait {
    public:
        AttachWait(const QString& server, int boundMs);
        ~AttachWait();
        AttachWait(const AttachWait&) = delete;
        AttachWait& operator=(const AttachWait&) = delete;

    private:
        int id_ = 0;
    };

    // Tries of servers still under way (each ends within its budget; no client call).
    int triesRunning() const { return triesRunning_.load(); }

    // Looks on the server whether it works for the call `call` waiting on `a` (a worker's call
    // that has waited the limit while the server answers its tries), on a thread of its own:
    // an attachment of the same parameters reads the server's monitoring tables twice, a
    // second apart (serverWorkFor). No such attachment on the server, or, for a statement's run
    // or fetch, no statement of the attachment under way there and no page work between the
    // two looks: the call's connection is lost on the way, and the attachment is aborted (that
    // call only, should it still wait). The looks count as attaches running.
    void lookAtAttachment(const std::shared_ptr<WatchedAttachment>& a, quint64 call);

    // Attaches on helper threads (Connection::attach) not yet ended, including those their
    // caller gave up: each ends when the server answers or the connection breaks.
    int attachesRunning() const { return attachesRunning_.load(); }
    void attachHelperStarted() { attachesRunning_.fetch_add(1); }
    void attachHelperEnded() { attachesRunning_.fetch_sub(1); }

    // The watch looks at the waiting calls now (a bound changed, or a short one began).
    void wake() { wake_.notify_all(); }
    // Ends the watch's thread (at the program's end).
    void stop();

    ~ServerLiveness();

private:
    // What is known of one server.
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

    ServerLiveness() = default;
    void ensureThread();
    void run();
    // Starts a try of the server unless one runs (mutex_ held).
    void startTry(const QString& server, int budgetMs);
    // Whether a call with the window's bound (or not) is failed at once (mutex_ held).
    bool refusedLocked(const QString& server, bool onWindow) const;
    // Asks for a try of a server refused to someone (mutex_ held).
    void wantTry(const QString& server);
    void abortAll(const QString& server);
    void updateTroubled();

    std::atomic<int> triesRunning_{0};
    std::atomic<int> attachesRunning_{0};
    std::atomic<int> troubled_{0};  // servers silent for someone
    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread thread_;
    bool stopping_ = false;
    std::multimap<QString, std::shared_ptr<WatchedAttachment>> attachments_;
    std::map<QString, ServerState> servers_;
    std::map<int, PendingAttach> attaches_;
    int nextAttachId_ = 1;
    std::set<QString> tryWanted_;  // silent servers an attach or call asked about
};

}  // namespace db
