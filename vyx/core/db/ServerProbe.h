#pragma once

#include <QString>

namespace db {

// Whether the Firebird server `server` ("host" or "host/port", as ServerLiveness::serverOf gives
// it) is at work behind its port: a connect request sent to it gets the wire protocol's reply
// within `budgetMs`. A server whose process is held or frozen gets the connection from the
// system but never reads it; a server that is down or out of reach refuses the connection or
// leaves it unanswered; a listener that is no Firebird server (one that takes the connection
// and closes it) gives no such reply. An attach to a server at work may still take long, on a
// machine under heavy load. No call of the client library: it never holds the program's end.
bool serverAtWork(const QString& server, int budgetMs);

}  // namespace db
