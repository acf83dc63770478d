#include "common/bus/BusTransaction.h"

#include "common/bus/Frame.h"

namespace bus {

namespace {

constexpr int kVariableHead = 7;
constexpr std::uint8_t kNoSecondReadLetter = 0xC6;  // 'F' with its top bit set
constexpr int kSecondPartWaitMs = 300;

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

constexpr int kAbandonCheckMs = 20;

// Waits for the reply's first byte in short steps, asking `abandoned` between them; false
// when the work was abandoned. Otherwise `leftMs` is what is left of the time-out's
// constant part for the reads that follow (at least 1 ms: they must not wait without end).
bool firstByteAwaited(Port& port, platform::Timing& timing, const std::function<bool()>& abandoned, int budgetMs,
                      int& leftMs)
{
    const qint64 start = timing.nowMs();
    for (;;) {
        if (abandoned())
            return false;
        const qint64 waited = timing.nowMs() - start;
        if (port.bytesAvailable() > 0 || waited >= budgetMs) {
            leftMs = static_cast<int>(qMax<qint64>(1, budgetMs - waited));
            return true;
        }
        timing.sleepMs(static_cast<int>(qMin<qint64>(kAbandonCheckMs, budgetMs - waited)));
    }
}

void traceFrames(const TransactionOptions& o, const QByteArray& request, const QByteArray& reply, int code)
{
    if (o.trace)
        o.trace->writeFrames(request, reply, code);
}

}  // namespace

int runTransaction(Port& port, platform::Timing& timing, const TransactionOptions& o, const QByteArray& request,
                   QByteArray& reply, int expected, int& received, bool noReply)
{
    reply.clear();
    received = 0;
    if (o.workEnding)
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
    if (o.abandoned && timeouts.constantMs > 0) {
        int leftMs = 0;
        if (!firstByteAwaited(port, timing, o.abandoned, timeouts.constantMs, leftMs))
            return ResultWorkEnding;
        ReadTimeouts rest = timeouts;
        rest.constantMs = leftMs;
        port.setReadTimeouts(rest);
    }
    received = readReply(port, timing, o, reply, expected);
    if (o.abandoned && timeouts.constantMs > 0)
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
