#include "vyx/core/db/AttachmentCancel.h"

#include "vyx/core/db/Connection.h"
#include "vyx/core/db/ServerWatch.h"

namespace db {

void AttachmentCancel::arm(Connection& connection)
{
    // In the order disarm() takes them.
    std::lock_guard noCancel(cancelling_);
    std::lock_guard noAbort(aborting_);
    handle_ = *connection.handle();
    remote_ = !ServerWatch::serverOf(connection.databaseName()).isEmpty();
}

void AttachmentCancel::disarm()
{
    // A cancel still going out first (an abort meanwhile may be what lets it return).
    std::lock_guard noCancel(cancelling_);
    std::lock_guard noAbort(aborting_);
    handle_ = 0;
}

void AttachmentCancel::cancel()
{
    std::lock_guard lock(cancelling_);
    if (!handle_)
        return;
    ISC_STATUS_ARRAY status;
    isc_db_handle h = handle_;
    fb_cancel_operation(status, &h, fb_cancel_raise);
}

void AttachmentCancel::abort()
{
    std::lock_guard lock(aborting_);
    if (!handle_ || !remote_)
        return;
    ISC_STATUS_ARRAY status;
    isc_db_handle h = handle_;
    fb_cancel_operation(status, &h, fb_cancel_abort);
}

}  // namespace db
