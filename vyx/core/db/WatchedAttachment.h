#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include <QString>

#include <ibase.h>

#include "vyx/core/db/AttachmentRole.h"
#include "vyx/core/db/Connection.h"

namespace db {

// What the watch keeps of one attachment to a server (ServerLiveness knows it from attach to
// detach; a call on it registers with a CallBound::Wait).
struct WatchedAttachment {
    QString server;
    AttachmentRole role = AttachmentRole::Worker;
    // How the attachment was made (a look at it on the server attaches with them), and the
    // server's number of it (MON$ATTACHMENT_ID; 0: not known, no look).
    ConnectionParams params;
    qint64 serverId = 0;
    std::atomic<bool> looking{false};          // a look at it on the server is under way
    std::atomic<qint64> lookedAt{0};           // when the last look began (ms of the steady clock)
    std::atomic<quint64> lostCall{0};          // the call a look found lost on the way (aborted for it)
    std::mutex mutex;                          // held while the attachment is aborted or let go of, and
                                               // while a call registers or ends (the fields below)
    isc_db_handle handle = 0;                  // 0 once let go of
    std::atomic<qint64> waitingSince{0};       // ms of the steady clock; 0: no call waits
    std::atomic<bool> waitingOnWindow{false};  // the waiting call has the window's bound
    // A window call's end: it is cancelled on the server a little before and, when it has not
    // ended by then, its attachment is aborted (ms of the steady clock; 0: a worker's call,
    // whose bound counts from the server's last answer).
    std::atomic<qint64> deadline{0};
    std::atomic<quint64> call{0};  // the number of the call waiting (0: none)
    // The waiting call runs a statement or fetches its rows (CallBound::Call::Statement): work
    // the server shows as a statement under way. Of any other call only an attachment gone from
    // the server tells that it was lost on the way.
    std::atomic<bool> statementCall{false};
    std::atomic<quint64> cancelled{0};  // the call the watch cancelled on the server
    // Held while a cancel goes out and while a call registers or ends: a cancel never meets a
    // later call (nor the detach) on the attachment, and the end of the call it was sent for
    // takes back one the server kept. An abort does not wait for it.
    std::mutex cancelling;
    std::atomic<bool> aborted{false};

    // Aborts the attachment (with `callToEnd` given: only while that call still waits on it): closes
    // its socket, so a call waiting on it ends with a network error, and so does every later one.
    void abort(quint64 callToEnd = 0);
    // Cancels the attachment's waiting call `call` on the server, when it still waits (on a
    // thread of its own: the request goes over the attachment's connection).
    static void cancel(const std::shared_ptr<WatchedAttachment>& a, quint64 call);
};

}  // namespace db
