/*
 * Lets one exchange at a time onto the line and reports through callbacks. busy_ marks an exchange
 * under way and running_ says whether the cycle is wanted; resume() looks at running_, so a stop()
 * during an exchange keeps the timer off.
 */
#include "setup/editors/readings/ReadingsPoller.h"

#include "common/bus/Frame.h"
#include "common/platform/WorkerThread.h"

namespace setup {

ReadingsPoller::ReadingsPoller(ReadingsExchange& exchange, Runner runner)
    : exchange_(exchange)
    , runner_(runner ? std::move(runner) : Runner(platform::runOnWorker))
{
    timer_.setInterval(kIntervalMs);
    timer_.setSingleShot(false);
    // The lambda needs no context object, since timer_ is a member and the connection ends with
    // it.
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
}

ReadingsPoller::~ReadingsPoller()
{
    timer_.stop();
}

void ReadingsPoller::start()
{
    running_ = true;
    // During an exchange only the flag is set; resume() starts the timer afterwards.
    if (!busy_)
        timer_.start();
}

void ReadingsPoller::stop()
{
    running_ = false;
    timer_.stop();
}

void ReadingsPoller::resume()
{
    if (running_)
        timer_.start();
}

void ReadingsPoller::exchange(const std::function<void(const setuplink::SetupConnection&)>& work)
{
    busy_ = true;
    timer_.stop();
    // Taken on the calling thread, before the work goes to the runner. The work is captured by
    // reference, so the runner must not return before it has finished.
    const setuplink::SetupConnection c = exchange_.connection();
    runner_([&] { work(c); });
    busy_ = false;
}

void ReadingsPoller::tick()
{
    if (busy_)
        return;
    if (activityChanged)
        activityChanged(true);
    bus::TOdczyty readings;
    int result = -1;
    exchange([&](const setuplink::SetupConnection& c) { result = exchange_.readings(c, readings); });
    if (result == bus::ResultOk && readingsArrived)
        readingsArrived(readings);
    if (activityChanged)
        activityChanged(false);
    if (pendingClock_) {
        const QDateTime when = *pendingClock_;
        // Cleared before sending, so a clock asked for during this send is kept for the next tick.
        pendingClock_.reset();
        sendClock(when);
    }
    resume();
    if (exchangeEnded)
        exchangeEnded();
}

void ReadingsPoller::sendClock(const QDateTime& when)
{
    int result = -1;
    exchange([&](const setuplink::SetupConnection& c) { result = exchange_.setClock(c, when); });
    if (clockSent)
        clockSent(when, result);
}

void ReadingsPoller::setClock(const QDateTime& when)
{
    if (busy_) {
        // A later request replaces one still waiting.
        pendingClock_ = when;
        return;
    }
    sendClock(when);
    resume();
    if (exchangeEnded)
        exchangeEnded();
}

void ReadingsPoller::runExchange(const std::function<void(const setuplink::SetupConnection&)>& work)
{
    // Work asked for while busy is dropped, and exchangeEnded is not called for it.
    if (busy_)
        return;
    exchange(work);
    resume();
    if (exchangeEnded)
        exchangeEnded();
}

}  // namespace setup
