#include "vyx/core/db/AttachmentCancel.h"

#include "vyx/core/db/Connection.h"
#include "vyx/core/db/ServerLiveness.h"

namespace db {

void AttachmentCancel::arm(Connection& connection)
{
    // In the order disarm() takes them.
    std::lock_guard noCancel(cancelling_);
    std::lock_guard noAbort(aborting_);
    handle_ = *connection.handle();
    armedAs_.fetch_add(1);
    remote_ = !ServerLiveness::serverOf(connection.databaseName()).isEmpty();
}

void AttachmentCancel::disarm()
{
    // A cancel still going out first (an abort meanwhile may be what lets it return).
    std::lock_guard noCancel(cancelling_);
    std::lock_guard noAbort(aborting_);
    handle_ = 0;
}

void AttachmentCancel::cancel(quint64 armedAs)
{
    std::lock_guard lock(cancelling_);
    if (!handle_ || (armedAs != 0 && armedAs != armedAs_.load()))
        return;
    ISC_STATUS_ARRAY status;
    isc_db_handle h = handle_;
    fb_cancel_operation(status, &h, fb_cancel_raise);
}

void AttachmentCancel::abort(quint64 armedAs)
{
    std::lock_guard lock(aborting_);
    if (!handle_ || !remote_ || (armedAs != 0 && armedAs != armedAs_.load()))
        return;
    ISC_STATUS_ARRAY status;
    isc_db_handle h = handle_;
    fb_cancel_operation(status, &h, fb_cancel_abort);
}

}  // namespace db
