#pragma once

#include <functional>
#include <mutex>

#include <QByteArray>
#include <QList>

#include "common/bus/FrameTrace.h"
#include "common/bus/Port.h"
#include "common/platform/Timing.h"

namespace bus {

// How a transaction readies the open line before it sends.
enum class LineCheck {
    None,              // no parity set when another is on; a failed purge goes unnoticed
    Purge,             // no parity set when another is on; a failed purge gives ResultPortError
    SettingsAndPurge,  // no parity set every time; a refusal of it or of the purge closes the
                       // port (the next transaction opens it again) and gives ResultPortError
    Untouched,         // the line as openLine left it: nothing between the opening and the send
};

// What the programs' bus masters do differently in one transaction.
struct TransactionOptions {
    // Set: the transaction gives ResultWorkEnding at once. So it does once the program's end
    // has begun (platform::programEnding()), whatever the options.
    bool workEnding = false;
    // Set: asked every 20 ms while the reply's first byte is awaited (awaitReply); true ends
    // the wait with ResultWorkEnding, so a user's cancel does not wait out the time-out of a
    // device that does not answer. The program's end ends the wait so in any case.
    std::function<bool()> abandoned;
    // Sleep before the transaction.
    int settleMs = 0;
    // An expected length of -1 asks for a reply of variable length: a head of 7 bytes,
    // then (after a 300 ms wait that lets events run) as many bytes as its length field
    // says, unless the head's letter is 0xC6. The count received is the second read
    // plus 5.
    bool variableLength = false;
    // Held from the opening of the port to the end of the transaction.
    std::recursive_mutex* lock = nullptr;
    // Opens the line as the program wants it (name, speed, what follows the opening);
    // gives ResultOk or the code the transaction returns.
    std::function<int()> openLine;
    LineCheck lineCheck = LineCheck::None;
    // Whole frame in one write (RTS left to the driver), or byte by byte with RTS
    // raised by the transaction, `byteSettleMs` slept before and waited exactly
    // after, each byte tried up to `byteAttempts` times.
    bool wholeFrame = true;
    int byteSettleMs = 0;
    int byteAttempts = 1000;
    // Whole-frame writes first read away what waits in the input.
    bool drainBeforeWrite = false;
    // Set: a failed write closes the port and, when it was open before the transaction,
    // opens it once more and sends again; a port that still fails stays closed.
    // Cleared: a failed write gives ResultShortWrite at once and leaves the port as it is.
    bool reopenOnWriteFailure = true;
    // The reply begins with one extra 0x00 byte on this port: read one byte more and
    // drop it when it is 0x00.
    bool leadingZero = false;
    // An empty request gives ResultInvalidRequest once the reply is read.
    bool emptyRequestInvalid = false;
    // The protocol's own reply (its own head, length and check rules): reads it from the
    // port into its argument once the request is written and gives the transaction's
    // code. Set, it takes the place of the reads above and of checkReply: `expected` is
    // not looked at, `received` is the size of the reply, and the trace and the frame
    // counters are left to it.
    std::function<int(QByteArray& reply)> readReply;
    // The frame trace: every checked reply and a failed line check; with
    // `traceSendOnly` also a request that awaits no reply.
    const FrameTrace* trace = nullptr;
    bool traceSendOnly = false;
    // Counted once the port is open: every frame, and every frame not answered well
    // (a good reply takes it back).
    qint32* framesSent = nullptr;
    qint32* framesLost = nullptr;
};

// Waits for a reply's first byte within the port's read time-out constant, in steps of 20 ms
// at most (on a port that can wait for input, or with `abandoned` given), asking between them
// whether the program's end has begun or `abandoned` (may be empty) answers true: false then,
// the time-outs untouched. Otherwise the port's constant is cut to what is left of it for the
// reads that follow: the caller puts the time-outs back.
bool awaitReply(Port& port, platform::Timing& timing, const std::function<bool()>& abandoned);

// One request/reply transaction on `port`: sends `request` (CRC included), reads a
// reply of `expected` bytes (4 or more) unless `noReply` or `readReply`, checks length,
// CRC and address (checkReply). `reply` gets the reply as received, `received` the count.
// Gives a ResultCode: 1 when the line fails, 2 when not all was written, 5 for an
// expected length below 4, the check's code otherwise, or what openLine gives;
// ResultWorkEnding when the program's end (or `abandoned`) ended it.
int runTransaction(Port& port, platform::Timing& timing, const TransactionOptions& options, const QByteArray& request,
                   QByteArray& reply, int expected, int& received, bool noReply);

// A command tried again after a failure.
struct RetryPlan {
    int tries = 3;
    int pauseMs = 100;               // the wait between the tries (exact unless pauseWithEvents)
    bool pauseAfterLastTry = false;  // the pause follows every failed try, the last one too
    bool pauseWithEvents = false;    // the pause lets window events run (Timing::waitMs) instead
    QList<int> stopOn;               // codes besides ResultOk that end the tries at once
};

// Makes up to `plan.tries` tries of `attempt` until one gives ResultOk, ResultWorkEnding or
// a code of `stopOn`; gives the last try's code (ResultOk when there is no try).
int retry(platform::Timing& timing, const RetryPlan& plan, const std::function<int()>& attempt);

}  // namespace bus
