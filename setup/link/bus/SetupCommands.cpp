/*
 * Turns controller commands into frames, sends them over the shared bus master and hands back
 * plain integer result codes. The `...Once` methods build a frame, pass it to `exchange` and check
 * the reply; the procedures wrap them in `retry` or `tryOnceThenPause`, which load the read
 * time-out first. Module-link work runs through `moduleSequence`: hand-over, polling of the
 * readings until the answer flag shows, then the collect. The step reached is kept in
 * `lastModuleStep_`, which each new sequence overwrites.
 */
#include "setup/link/bus/SetupCommands.h"

#include "common/bus/BusTransaction.h"

#include "setup/link/bus/SetupFrames.h"

namespace setuplink {

// Both arguments are held by reference, so they must outlive this object; a changed setting counts
// from the next command on.
SetupCommands::SetupCommands(SetupBusMaster& master, const SetupLinkSettings& settings)
    : master_(master)
    , settings_(settings)
{
}

int SetupCommands::retry(const std::function<int()>& once)
{
    // The master keeps this value until it is set again, so a `...Once` method called directly
    // runs with whatever time-out was set last.
    master_.setReadTimeoutConstant(settings_.timeoutStand);
    bus::RetryPlan plan;
    plan.tries = kTries;
    plan.pauseMs = kRetryPauseMs;
    return bus::retry(master_.timing(), plan, once);
}

// The result is held back until the pause is over, so success costs the 100 ms too.
int SetupCommands::tryOnceThenPause(const std::function<int()>& once)
{
    master_.setReadTimeoutConstant(settings_.timeoutStand);
    const int result = once();
    master_.timing().waitExactMs(kRetryPauseMs);
    return result;
}

// The received byte count is dropped here; callers learn of a short or missing reply only through
// the result code.
int SetupCommands::exchange(const QByteArray& request, int replyLength, QByteArray& reply, const TParamTrans& param)
{
    int received = 0;
    return master_.Transakcja(request, reply, replyLength, received, param, false);
}

// --- single tries ---

int SetupCommands::CzytajBiezaceOnce(bus::TOdczyty& out, std::uint8_t adres, const TParamTrans& param)
{
    // Cleared on every try, so a failed exchange cannot leave readings from an earlier poll, such
    // as an old answer-ready flag.
    out = bus::TOdczyty{};
    QByteArray reply;
    const int result = exchange(readingsFrame(adres), bus::kDlugoscBiezacychHLS, reply, param);
    if (result == bus::ResultOk)
        bus::DekodujBiezaceHLS2000(reply, out, bus::kSetupToolReading);
    return result;
}

int SetupCommands::ZapiszCzasOnce(const QDateTime& when, std::uint8_t adres, const TParamTrans& param)
{
    QByteArray reply;
    const int result = exchange(clockFrame(adres, when), kClockReplyLength, reply, param);
    // The result must be tested first: only a successful exchange guarantees that byte 1 exists
    // for `at`.
    if (result == bus::ResultOk && reply.at(1) != 'G')
        return kWrongLetter;
    return result;
}

int SetupCommands::ModulZapiszCzasOnce(const QDateTime& when, std::uint8_t adres, const TParamTrans& param)
{
    // Passing false leaves the reply's letters unchecked; success means only that the hand-over
    // exchange itself succeeded.
    return moduleHandOverOnce(moduleClockInner(when), false, adres, param);
}

int SetupCommands::ResetujSterownikOnce(std::uint8_t adres, const TParamTrans& param)
{
    QByteArray reply;
    return exchange(restartFrame(adres), kDirectWriteReplyLength, reply, param);
}

int SetupCommands::ModulResetujSterownikOnce(std::uint8_t adres, const TParamTrans& param)
{
    QByteArray reply;
    // Ends with the hand-over reply; unlike the other module commands, no panel wait or collect
    // follows.
    return exchange(moduleRestartFrame(adres), kHandOverReplyLength, reply, param);
}

int SetupCommands::ModulOdbierzOdpowiedzOnce(int answerLength, std::uint8_t adres, const TParamTrans& param)
{
    QByteArray reply;
    // `answerLength` counts the inner block only. The frame adds 7 bytes (address, letter,
    // sub-command, two of length, two of CRC), so 4 becomes 11 and 6 becomes 13.
    const int result = exchange(moduleCollectFrame(adres), answerLength + 7, reply, param);
    if (result == bus::ResultOk && reply.at(1) != 'F')
        return kWrongLetter;
    return result;
}

int SetupCommands::directExchangeOnce(const QByteArray& inner, int replyLength, QByteArray& reply, std::uint8_t adres,
                                      const TParamTrans& param)
{
    return exchange(directCommandFrame(adres, inner), replyLength, reply, param);
}

int SetupCommands::moduleHandOverOnce(const QByteArray& inner, bool isRead, std::uint8_t adres,
                                      const TParamTrans& param)
{
    QByteArray reply;
    const int result = exchange(moduleHandOverFrame(adres, inner), kHandOverReplyLength, reply, param);
    // Only read hand-overs must echo 'G' 0x09; for writes any reply that passes the transaction is
    // accepted.
    if (result == bus::ResultOk && isRead && (reply.at(1) != 'G' || reply.at(2) != kModuleSub))
        return kWrongLetter;
    return result;
}

int SetupCommands::moduleCollectOnce(int replyLength, QByteArray& reply, std::uint8_t adres, const TParamTrans& param)
{
    // Here `replyLength` is the whole frame, with nothing added, and the reply letter is left to
    // the caller.
    return exchange(moduleCollectFrame(adres), replyLength, reply, param);
}

// --- procedures ---

int SetupCommands::CzytajBiezace(bus::TOdczyty& out, std::uint8_t adres, const TParamTrans& param)
{
    return retry([&] { return CzytajBiezaceOnce(out, adres, param); });
}

int SetupCommands::ZapiszCzas(const QDateTime& when, std::uint8_t adres, const TParamTrans& param)
{
    // Every try sends the same `when`; the time is not taken anew between tries.
    return retry([&] { return ZapiszCzasOnce(when, adres, param); });
}

int SetupCommands::ModulZapiszCzas(const QDateTime& when, std::uint8_t adres, const TParamTrans& param)
{
    return retry([&] { return ModulZapiszCzasOnce(when, adres, param); });
}

int SetupCommands::ResetujSterownik(std::uint8_t adres, const TParamTrans& param)
{
    // Sent once only, so a lost reply cannot lead to a second restart command.
    return tryOnceThenPause([&] { return ResetujSterownikOnce(adres, param); });
}

int SetupCommands::ModulResetujSterownik(std::uint8_t adres, const TParamTrans& param)
{
    return tryOnceThenPause([&] { return ModulResetujSterownikOnce(adres, param); });
}

int SetupCommands::ModulOdbierzOdpowiedz(int answerLength, std::uint8_t adres, const TParamTrans& param)
{
    return retry([&] { return ModulOdbierzOdpowiedzOnce(answerLength, adres, param); });
}

int SetupCommands::directRead(const QByteArray& inner, int replyLength, QByteArray& reply, std::uint8_t adres,
                              const TParamTrans& param)
{
    return retry([&] { return directExchangeOnce(inner, replyLength, reply, adres, param); });
}

int SetupCommands::directWrite(const QByteArray& inner, std::uint8_t adres, const TParamTrans& param, int replyLength)
{
    // The reply bytes are discarded; the caller gets just the result code.
    QByteArray reply;
    return retry([&] { return directExchangeOnce(inner, replyLength, reply, adres, param); });
}

int SetupCommands::moduleHandOverRead(const QByteArray& inner, std::uint8_t adres, const TParamTrans& param)
{
    return retry([&] { return moduleHandOverOnce(inner, true, adres, param); });
}

int SetupCommands::moduleHandOverWrite(const QByteArray& inner, std::uint8_t adres, const TParamTrans& param)
{
    return retry([&] { return moduleHandOverOnce(inner, false, adres, param); });
}

int SetupCommands::moduleCollect(int replyLength, QByteArray& reply, std::uint8_t adres, const TParamTrans& param)
{
    return retry([&] { return moduleCollectOnce(replyLength, reply, adres, param); });
}

// --- module-link sequence ---

int SetupCommands::panelWaitMs() const
{
    // An override of 0 counts and makes the wait expire at once; a negative one falls back to the
    // setting, where 5 seconds gives 5000 ms.
    return panelWaitOverrideMs_ >= 0 ? panelWaitOverrideMs_ : settings_.WaitForPanel * 1000;
}

// Polls with full `CzytajBiezace` calls and no sleep of its own between rounds, so the exchanges
// set the pace. Each poll also sets the master's read time-out again.
int SetupCommands::waitForPanel(std::uint8_t adres, const TParamTrans& param, const std::function<bool()>& cancelled)
{
    platform::Timing& timing = master_.timing();
    timing.sleepMs(kModuleSettleMs);
    timing.processEvents();
    // The clock starts after the settle time, so those 100 ms are not taken from the panel's
    // limit.
    const qint64 start = timing.nowMs();
    const int limit = panelWaitMs();
    for (;;) {
        // Tested before a poll starts, not during it: a poll begun just under the limit runs to
        // its end, retries included, and can still return success.
        if (timing.nowMs() - start >= limit)
            return kPanelTimeout;
        timing.processEvents();
        // Looked at once per round, so a cancel takes effect after the running read. An empty
        // function means the wait cannot be cancelled.
        if (cancelled && cancelled())
            return kCancelled;
        bus::TOdczyty readings;
        // A failed read does not end the wait; the loop polls again. A line that stays dead is
        // therefore reported as `kPanelTimeout`, not as the transaction's own code.
        if (CzytajBiezace(readings, adres, param) == bus::ResultOk && readings.JestOdpowiedzPanela)
            return bus::ResultOk;
        timing.processEvents();
    }
}

// The step is recorded before it runs, so after a failure it names the one that stopped the
// sequence. After full success it stays at `Answer`, so read it only together with a failing
// result.
int SetupCommands::moduleSequence(const std::function<int()>& handOver, std::uint8_t adres, const TParamTrans& param,
                                  const std::function<bool()>& cancelled, const std::function<int()>& collect)
{
    lastModuleStep_ = FailedStep::HandOver;
    int result = handOver();
    if (result == bus::ResultOk) {
        lastModuleStep_ = FailedStep::PanelWait;
        result = waitForPanel(adres, param, cancelled);
    }
    if (result == bus::ResultOk) {
        lastModuleStep_ = FailedStep::Answer;
        result = collect();
    }
    return result;
}

int SetupCommands::moduleWrite(const QByteArray& inner, std::uint8_t adres, const TParamTrans& param, int answerLength,
                               const std::function<bool()>& cancelled)
{
    // The lambdas capture by reference, which holds because `moduleSequence` calls them before it
    // returns.
    return moduleSequence([&] { return moduleHandOverWrite(inner, adres, param); }, adres, param, cancelled,
                          [&] { return ModulOdbierzOdpowiedz(answerLength, adres, param); });
}

int SetupCommands::moduleRead(const QByteArray& inner, int replyLength, QByteArray& reply, std::uint8_t adres,
                              const TParamTrans& param, const std::function<bool()>& cancelled)
{
    // Emptied up front, so a failure in the hand-over or the wait does not leave the caller with
    // old data.
    reply.clear();
    return moduleSequence([&] { return moduleHandOverRead(inner, adres, param); }, adres, param, cancelled,
                          [&] { return moduleCollect(replyLength, reply, adres, param); });
}

int SetupCommands::moduleSetClock(const QDateTime& when, std::uint8_t adres, const TParamTrans& param,
                                  const std::function<bool()>& cancelled)
{
    // The clock hand-over is answered like an ordinary write, with the 4-byte inner header and no
    // data.
    return moduleSequence([&] { return ModulZapiszCzas(when, adres, param); }, adres, param, cancelled,
                          [&] { return ModulOdbierzOdpowiedz(kWriteAnswerLength, adres, param); });
}

}  // namespace setuplink
