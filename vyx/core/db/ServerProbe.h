#pragma once

#include <QString>

namespace db {

// Whether the Firebird server `server` ("host" or "host/port", as ServerWatch::serverOf gives
// it) is at work behind its port: a connect request sent to it gets a reply, or the server
// closes the connection, within `budgetMs`. A server whose process is held or frozen gets the
// connection from the system but never reads it; a server that is down or out of reach
// refuses the connection or leaves it unanswered. An attach to a server at work may still
// take long, on a machine under heavy load.
bool serverAtWork(const QString& server, int budgetMs);

}  // namespace db
