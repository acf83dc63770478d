/*
 * Copies the data flash page by page through the controller link into a newly truncated file,
 * reporting progress and stopping at the first failure or cancel.
 */
#include "setup/app/DataFlashDump.h"

#include <QFile>

namespace setup {

DumpResult dumpDataFlash(ControllerLink& link, const QString& path, const ConnectionSettings& connection,
                         bool moduleLink, const DumpObserver& observer, int* failureCode)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return DumpResult::FileError;
    for (int page = 1; page <= FlashPageCount; ++page) {
        // Page 1 is at address 0, page 2 at 264 and page 4096 at 1081080.
        const auto address = std::uint32_t(page - 1) * FlashPageSize;
        QByteArray bytes;
        const int result = link.readFlashPage(address, bytes, connection, moduleLink, observer.cancelled);
        // A short or long page counts as lost communication too; failureCode may then be 0.
        if (result != 0 || bytes.size() != FlashPageSize) {
            if (observer.cancelled && observer.cancelled())
                return DumpResult::Cancelled;
            if (failureCode)
                *failureCode = result;
            return DumpResult::CommunicationLost;
        }
        // Flushing before pageDone means a reported page has already left QFile's buffer.
        if (file.write(bytes) != bytes.size() || !file.flush())
            return DumpResult::FileError;
        if (observer.pageDone)
            observer.pageDone(page);
        if (observer.cancelled && observer.cancelled())
            return DumpResult::Cancelled;
    }
    return DumpResult::Complete;
}

}  // namespace setup
