#pragma once

#include <mutex>

#include <ibase.h>

namespace db {

class Connection;

// Cancels, from another thread, the work of one attachment (Firebird's fb_cancel_operation).
// The thread that owns the connection arms it once attached and disarms it before it
// detaches; cancel() and abort() may come from any thread at any time and find the handle
// valid or nothing. Both may wait on the client library (a server that does not answer):
// call them off the window thread.
class AttachmentCancel {
public:
    void arm(Connection& connection);
    void disarm();

    // The call under way on the attachment fails with "operation was cancelled" (its statement
    // undone); when none runs, the server refuses it. One the server takes as the call ends,
    // after its last look at the cancel, stays and fails the next call: the caller lets the
    // attachment go after a cancelled call. Nothing when not armed.
    void cancel();
    // Closes the attachment's socket (fb_cancel_abort): the call under way fails at once with a
    // network error, and so does every later call on it; for a server that does not answer the
    // cancel. Nothing for the embedded engine or when not armed.
    void abort();

private:
    // A cancel and an abort each hold their own, so an abort never waits for a cancel that
    // waits on the server; arming and disarming hold both. The handle and `remote_` change
    // only under both.
    std::mutex cancelling_;
    std::mutex aborting_;
    isc_db_handle handle_ = 0;
    bool remote_ = false;
};

}  // namespace db
