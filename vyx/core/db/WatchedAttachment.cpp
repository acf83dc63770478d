#include "vyx/core/db/WatchedAttachment.h"

#include <thread>

namespace db {

void WatchedAttachment::abort(quint64 callToEnd)
{
    std::lock_guard lock(mutex);
    // A call given up at its bound: only while it still waits.
    if (!handle || (callToEnd != 0 && call.load() != callToEnd) || aborted.exchange(true))
        return;
    ISC_STATUS_ARRAY status;
    isc_db_handle h = handle;
    fb_cancel_operation(status, &h, fb_cancel_abort);
}

void WatchedAttachment::cancel(const std::shared_ptr<WatchedAttachment>& a, quint64 call)
{
    // The request goes out over the attachment's own connection: the watch does not wait on it.
    std::thread([a, call] {
        // No later call starts on the attachment meanwhile (it registers under `cancelling`).
        const std::lock_guard noCall(a->cancelling);
        isc_db_handle h = 0;
        {
            const std::lock_guard lock(a->mutex);
            if (!a->handle || a->aborted.load() || a->call.load() != call)
                return;
            h = a->handle;
        }
        // The server ends the call with isc_cancelled (its statement undone) or, when it does not
        // answer, the call is aborted at its bound. A call that ended meanwhile is not touched:
        // the server has nothing to cancel.
        ISC_STATUS_ARRAY status;
        fb_cancel_operation(status, &h, fb_cancel_raise);
    }).detach();
}

}  // namespace db
