#pragma once

#include "common/bus/Port.h"

namespace bus {

// Why a command on the line failed, as the user is told beside the command's own text.
enum class LinkFailure {
    None,          // result 0
    PortMissing,   // the port does not exist
    PortBusy,      // the port exists but cannot be opened (in use, no rights)
    PortUnusable,  // opened, but not a serial line, or the line failed while in use
    NoAnswer,      // nothing came back (8)
    BadAnswer,     // a reply came, but short (3), with a bad CRC (4), from another address (10)
                   // or with another command letter (7)
    Cancelled,     // the end-of-work flag stopped it
    Other,         // a code of the command itself
};

// The cause of result `code`; for a port failure (1, 300) `openFailure` is what the port
// reported when it was last opened.
LinkFailure classifyLinkResult(int code, OpenFailure openFailure);

}  // namespace bus
