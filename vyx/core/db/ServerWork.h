#pragma once

#include <functional>

#include <QtGlobal>

#include "vyx/core/db/Connection.h"

namespace db {

// What a Firebird server does for one of its attachments, as its monitoring tables show it.
enum class ServerWork {
    Working,  // a statement of the attachment is under way there, or it did page work meanwhile
    Nothing,  // the server holds no such attachment, or does nothing for it
    Unknown,  // the server could not be asked (or the look was called off)
};

// Looks twice at the attachment `attachmentId` (MON$ATTACHMENT_ID) through an attachment of its
// own made with `params`, `pauseMs` apart: Nothing when the server holds no such attachment.
// For a `statement` (the attachment's waiting call runs a statement or fetches its rows) also
// when the server did nothing for it: Working when a statement of it runs on the server at either
// look (a long statement, a lock it waits for) or its page counts moved between them. Any other
// call (a commit waiting for the disk, a prepare, a blob) may be under way on the server without
// a trace there (an attachment inside one call does not refresh its counts for later looks): it
// is Working while the attachment is there. `stop` is asked before each look: true calls it off
// (Unknown).
ServerWork serverWorkFor(const ConnectionParams& params, qint64 attachmentId, bool statement, int pauseMs,
                         const std::function<bool()>& stop);

}  // namespace db
