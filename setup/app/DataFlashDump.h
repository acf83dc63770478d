#pragma once

#include <functional>

#include <QString>

#include "setup/app/ControllerLink.h"

// The data-flash dump of the main window: every page of the controller's
// data flash, in order, appended to one file.
namespace setup {

inline constexpr int FlashPageSize = 264;
inline constexpr int FlashPageCount = 4096;

enum class DumpResult {
    Complete,
    Cancelled,          // stopped after the page being read
    CommunicationLost,  // a page could not be read; the pages before it are in the file
    FileError,          // the file could not be created or written
};

struct DumpObserver {
    std::function<void(int page)> pageDone;  // 1 .. 4096, after the page is in the file
    // Also asked when a page fails: a page stopped by a cancel is no lost communication.
    std::function<bool()> cancelled;
};

// Reads pages 1 .. 4096 at byte address (page - 1) x 264 and appends each to
// `path` (created anew). Whatever ends the dump, the file keeps the pages read.
// `failureCode`, when given, gets the result code of the page that failed.
DumpResult dumpDataFlash(ControllerLink& link, const QString& path, const ConnectionSettings& connection,
                         bool moduleLink, const DumpObserver& observer, int* failureCode = nullptr);

}  // namespace setup
