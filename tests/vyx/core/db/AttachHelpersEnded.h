#pragma once

#include <QDeadlineTimer>
#include <QThread>

#include "vyx/core/db/ServerLiveness.h"

namespace dbtest {

// True once no attach of this process runs on its helper thread any more (waited for within
// ms). An attach given up on a server that was held ends on its own later, closing what it got;
// a test program that ends meanwhile meets that helper in the client library's clean-up at exit,
// which walks the very connections the helper closes (the program itself leaves at once then).
// A test that gives attaches up waits for them after stopping its server.
inline bool attachHelpersEnded(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (db::ServerLiveness::instance().attachesRunning() > 0 && !deadline.hasExpired())
        QThread::msleep(20);
    return db::ServerLiveness::instance().attachesRunning() == 0;
}

}  // namespace dbtest
