#include "common/bus/BusTransaction.h"

#include <QElapsedTimer>

#include "common/bus/Frame.h"
#include "common/platform/ProgramEnd.h"

namespace bus {

namespace {

constexpr int kVariableHead = 7;
constexpr std::uint8_t kNoSecondReadLetter = 0xC6;  // 'F' with its top bit set
constexpr int kSecondPartWaitMs = 300;
// How often the wait for a reply's first byte asks whether it is given up.
constexpr int kAbandonCheckMs = 20;

bool readyLine(Port& port, LineCheck check)
{
    if (check == LineCheck::Untouched)
        return true;
    LineSettings s = port.settings();
    if (check == LineCheck::SettingsAndPurge) {
        s.parity = Parity::None;
        if (port.setSettings(s) && port.purge())
            return true;
        // A port that fails here (a device unplugged) is closed, so the next
        // transaction opens it again instead of failing on a dead descriptor.
        port.close();
        return false;
    }
    if (s.parity != Parity::None) {
        s.parity = Parity::None;
        port.setSettings(s);
    }
    return port.purge() || check == LineCheck::None;
}

int writeRequest(Port& port, platform::Timing& timing, const TransactionOptions& o, const QByteArray& request)
{
    if (o.wholeFrame) {
        if (o.drainBeforeWrite) {
            const int waiting = port.bytesAvailable();
            if (waiting > 0)
                port.read(waiting);
        }
        return port.write(request);
    }
    if (o.byteSettleMs > 0)
        timing.sleepMs(o.byteSettleMs);
    port.setRts(true);  // refused by a pseudo-terminal: harmless
    int written = 0;
    for (char byte : request) {
        bool sent = false;
        for (int attempt = 0; !sent && attempt < o.byteAttempts; ++attempt)
            sent = port.writeChar(byte);
        if (!sent)
            break;
        ++written;
    }
    if (o.byteSettleMs > 0)
        timing.waitExactMs(o.byteSettleMs);
    port.setRts(false);
    return written;
}

// Reads the reply; gives the count received (and, for a variable length, sets `expected`).
int readReply(Port& port, platform::Timing& timing, const TransactionOptions& o, QByteArray& reply, int& expected)
{
    if (o.leadingZero) {
        const int n = expected + 1;
        reply = port.read(n);
        if (n > 0 && reply.size() == n && reply.at(0) == '\0')
            reply.remove(0, 1);
        return static_cast<int>(reply.size());
    }
    if (o.variableLength && expected == -1) {
        reply = port.read(kVariableHead);
        if (reply.size() == kVariableHead && static_cast<std::uint8_t>(reply.at(1)) != kNoSecondReadLetter
            && lengthField(reply) < kMaxFrameLength) {
            timing.waitMs(kSecondPartWaitMs);
            const QByteArray rest = port.read(lengthField(reply));
            reply.append(rest);
            // The count is the second read plus 5, so the CRC test lies two bytes
            // before the end of a well-formed reply; the callers allow for it.
            expected = static_cast<int>(rest.size()) + 5;
            return expected;
        }
        return static_cast<int>(reply.size());
    }
    reply = port.read(expected);
    return static_cast<int>(reply.size());
}

void traceFrames(const TransactionOptions& o, const QByteArray& request, const QByteArray& reply, int code)
{
    if (o.trace)
        o.trace->writeFrames(request, reply, code);
}

}  // namespace

bool awaitReply(Port& port, platform::Timing& timing, const std::function<bool()>& abandoned)
{
    const auto givenUp = [&] { return platform::programEnding() || (abandoned && abandoned()); };
    const ReadTimeouts timeouts = port.readTimeouts();
    const int budgetMs = timeouts.constantMs;
    const bool waits = port.canWaitForInput();
    // A port whose reads do not wait has nothing to cut short, unless the caller's own check is
    // asked between the steps of `timing`.
    if (budgetMs <= 0 || (!waits && !abandoned))
        return !givenUp();
    // A port that waits counts its time-outs on the real clock; the steps of one that does not
    // are the waits of `timing` (a test's clock moves with them).
    QElapsedTimer realClock;
    realClock.start();
    const qint64 start = timing.nowMs();
    const auto waited = [&] { return waits ? realClock.elapsed() : timing.nowMs() - start; };
    for (;;) {
        if (givenUp())
            return false;
        const qint64 soFar = waited();
        if (soFar >= budgetMs)
            break;
        const int step = static_cast<int>(qMin<qint64>(kAbandonCheckMs, budgetMs - soFar));
        if (waits ? port.waitForInput(step) : port.bytesAvailable() > 0)
            break;
        if (!waits)
            timing.sleepMs(step);
    }
    // The reads that follow get what is left (at least 1 ms: they must not wait without end).
    ReadTimeouts rest = timeouts;
    rest.constantMs = static_cast<int>(qMax<qint64>(1, budgetMs - waited()));
    port.setReadTimeouts(rest);
    return true;
}

int runTransaction(Port& port, platform::Timing& timing, const TransactionOptions& o, const QByteArray& request,
                   QByteArray& reply, int expected, int& received, bool noReply)
{
    reply.clear();
    received = 0;
    if (o.workEnding || platform::programEnding())
        return ResultWorkEnding;
    if (o.settleMs > 0)
        timing.sleepMs(o.settleMs);
    if (!noReply && !o.readReply && expected < 4 && !(o.variableLength && expected == -1))
        return ResultInvalidRequest;

    std::unique_lock<std::recursive_mutex> held;
    if (o.lock)
        held = std::unique_lock(*o.lock);
    const auto openLine
        = [&] { return o.openLine ? o.openLine() : (port.isOpen() || port.open() ? ResultOk : ResultPortError); };
    // A port kept open from an earlier transaction may hold the descriptor of a device
    // that went away since (unplugged, or a pseudo-terminal made anew). When it fails,
    // it is closed and opened once more, so a line that came back works at once; a
    // port that still fails stays closed and the next transaction tries again.
    bool mayReopen = port.isOpen();
    const auto reopened = [&] {
        port.close();
        if (!mayReopen)
            return false;
        mayReopen = false;
        return openLine() == ResultOk && readyLine(port, o.lineCheck);
    };
    const int opened = openLine();
    if (opened != ResultOk)
        return opened;
    if (o.framesSent)
        ++*o.framesSent;
    if (o.framesLost)
        ++*o.framesLost;

    if (!readyLine(port, o.lineCheck) && !reopened()) {
        traceFrames(o, request, reply, ResultPortError);
        return ResultPortError;
    }
    if (writeRequest(port, timing, o, request) != request.size()) {
        if (!o.reopenOnWriteFailure)
            return ResultShortWrite;
        if (!reopened() || writeRequest(port, timing, o, request) != request.size()) {
            port.close();
            return ResultShortWrite;
        }
    }
    if (noReply) {
        if (o.traceSendOnly)
            traceFrames(o, request, reply, ResultOk);
        return ResultOk;
    }
    if (o.readReply) {
        const int code = o.readReply(reply);
        received = static_cast<int>(reply.size());
        return code;
    }
    const ReadTimeouts timeouts = port.readTimeouts();
    if (!awaitReply(port, timing, o.abandoned))
        return ResultWorkEnding;
    received = readReply(port, timing, o, reply, expected);
    port.setReadTimeouts(timeouts);
    if (o.emptyRequestInvalid && request.isEmpty())
        return ResultInvalidRequest;
    const auto address = request.isEmpty() ? std::uint8_t(0) : static_cast<std::uint8_t>(request.at(0));
    const int code = checkReply(reply, received, expected, address);
    if (code == ResultOk && o.framesLost)
        --*o.framesLost;
    traceFrames(o, request, reply, code);
    return code;
}

int retry(platform::Timing& timing, const RetryPlan& plan, const std::function<int()>& attempt)
{
    int result = ResultOk;
    for (int i = 0; i < plan.tries; ++i) {
        result = attempt();
        // The end-of-work flag ends the tries too: a further try would only give it again.
        if (result == ResultOk || result == ResultWorkEnding || plan.stopOn.contains(result))
            break;
        if (plan.pauseAfterLastTry || i + 1 < plan.tries) {
            if (plan.pauseWithEvents)
                timing.waitMs(plan.pauseMs);
            else
                timing.waitExactMs(plan.pauseMs);
        }
    }
    return result;
}

}  // namespace bus
