#include "vyx/core/db/CallBound.h"

#include <algorithm>
#include <chrono>

#include <QCoreApplication>
#include <QThread>

#include "common/platform/ProgramEnd.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/ServerLiveness.h"
#include "vyx/core/db/WindowStandStill.h"

namespace db {

namespace {

// StartUp scopes open on this thread.
thread_local int startUpDepth = 0;
// The deadline of an Until scope on this thread (0: none).
thread_local qint64 untilMs = 0;

}  // namespace

CallBound& CallBound::instance()
{
    // Never destroyed: connections may detach during the program's exit.
    static CallBound* bound = new CallBound;
    return *bound;
}

// The bound of a call or attach (0: none): the limit, shortened for the window and once the
// program ends; the window's bound holds also without a limit.
int CallBound::boundOf(int limit, bool onWindow, bool ending)
{
    int bound = std::max(limit, 0);
    if (onWindow)
        bound = bound > 0 ? std::min(bound, kWindowLimitMs) : kWindowLimitMs;
    if (ending)
        bound = bound > 0 ? std::min(bound, kEndingLimitMs) : kEndingLimitMs;
    return bound;
}

qint64 CallBound::nowMs()
{
    using namespace std::chrono;
    // Never 0, which means "no call waits".
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() + 1;
}

void CallBound::setLimitMs(int ms)
{
    limitMs_.store(std::max(0, ms));
    ServerLiveness::instance().wake();
}

int CallBound::connectTimeoutSec() const
{
    const int ms = limitMs_.load();
    return ms <= 0 ? 0 : (ms + 999) / 1000;
}

bool CallBound::onWindowThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

bool CallBound::inStartUp()
{
    return startUpDepth != 0;
}

bool CallBound::windowAttachment(AttachmentRole role)
{
    return role == AttachmentRole::Window && !inStartUp();
}

bool CallBound::windowBound(AttachmentRole role)
{
    // The window thread never waits longer on a worker's attachment it writes through (a
    // reader's pooled store the polling cycle fills) than on its own.
    return (role == AttachmentRole::Window || onWindowThread()) && !inStartUp();
}

int CallBound::boundMs(AttachmentRole role) const
{
    const bool onWindow = windowBound(role);
    const int bound = boundOf(limitMs_.load(), onWindow, ending());
    if (!onWindow || !WindowStandStill::active())
        return bound;
    return std::min(bound, std::max(WindowStandStill::leftMs(), int(WindowStandStill::kMinCallMs)));
}

QString CallBound::windowCutText()
{
    return QCoreApplication::translate("db::CallBound", "База данных не ответила в течение %1 с")
        .arg(kWindowLimitMs / 1000);
}

QString CallBound::lostOnTheWayText()
{
    return QCoreApplication::translate("db::CallBound",
                                       "Соединение с сервером базы данных потеряно: сервер отвечает, но не получил "
                                       "запрос или его ответ не дошёл (vyx3.ini, DataBaseWaitSec)");
}

CallBound::StartUp::StartUp()
{
    ++startUpDepth;
}

CallBound::StartUp::~StartUp()
{
    --startUpDepth;
}

CallBound::Until::Until(qint64 deadlineMs)
    : before_(untilMs)
{
    untilMs = before_ > 0 ? std::min(before_, deadlineMs) : deadlineMs;
}

CallBound::Until::~Until()
{
    untilMs = before_;
}

bool CallBound::ending()
{
    return platform::programEnding();
}

CallBound::Wait::Wait(const std::shared_ptr<WatchedAttachment>& a, Call kind)
{
    if (!a)
        return;
    attachment_ = a;
    // A call inside another call on the same attachment is part of it: it keeps the outer one's
    // start and bound.
    call_ = a->call.load();
    onWindow_ = a->waitingOnWindow.load();
    if (call_ != 0)
        return;
    CallBound& bounds = instance();
    onWindow_ = windowBound(a->role);
    const qint64 now = nowMs();
    qint64 deadline = 0;
    if (onWindow_) {
        // Work is not started with less than kMinCallMs of its share left, and ends within it;
        // letting go of something has the rest of the bound, and runs, briefly, once that is used.
        if (kind != Call::CleanUp && WindowStandStill::used()) {
            attachment_.reset();
            throw Error(windowCutText(), isc_cancelled);
        }
        const int bound = boundOf(bounds.limitMs_.load(), true, ending());
        deadline = now
            + std::min(bound,
                       kind != Call::CleanUp ? WindowStandStill::leftMs()
                                             : std::max(WindowStandStill::boundLeftMs(), int(kCleanUpMinMs)));
        if (untilMs > 0)
            deadline = std::min(deadline, std::max(untilMs, now + kUntilMinMs));
    }
    {
        const std::lock_guard noCancel(a->cancelling);
        const std::lock_guard lock(a->mutex);
        call_ = bounds.nextCall_.fetch_add(1);
        a->waitingSince.store(now);
        a->waitingOnWindow.store(onWindow_);
        a->deadline.store(deadline);
        a->statementCall.store(kind == Call::Statement);
        a->call.store(call_);
    }
    registered_ = true;
    ServerLiveness& liveness = ServerLiveness::instance();
    // A bound shorter than the watch's round: the watch learns of it now.
    if (deadline > 0 && deadline - now < kWindowLimitMs)
        liveness.wake();
    if (!liveness.troubled() || a->aborted.load())
        return;
    // The server gave no answer to calls of this role within their bound: the call would wait
    // as long again. It fails at once instead (a try in the background finds the server back).
    if (liveness.refusesCall(a->server, onWindow_))
        a->abort();
}

CallBound::Wait::~Wait()
{
    if (!registered_)
        return;
    // A cancel going out for this call has gone out first.
    const std::lock_guard noCancel(attachment_->cancelling);
    isc_db_handle h = 0;
    {
        std::lock_guard lock(attachment_->mutex);
        attachment_->call.store(0);
        attachment_->deadline.store(0);
        attachment_->waitingOnWindow.store(false);
        attachment_->waitingSince.store(0);
        attachment_->statementCall.store(false);
        if (attachment_->cancelled.load() == call_ && attachment_->handle && !attachment_->aborted.load())
            h = attachment_->handle;
    }
    // The server may have taken the cancel after its last look at the call, as the call ended:
    // it would fail the attachment's next call. Switching cancels off and on again drops it
    // (neither waits for the server).
    if (h) {
        ISC_STATUS_ARRAY status;
        fb_cancel_operation(status, &h, fb_cancel_disable);
        fb_cancel_operation(status, &h, fb_cancel_enable);
    }
}

void CallBound::Wait::check(const ISC_STATUS* status) const
{
    if (!(status[0] == 1 && status[1] != 0))
        return;
    if (attachment_ && onWindow_) {
        // Aborted by the watch: at this call's bound, at an earlier call's, or before the call
        // because the server did not answer the window.
        if (attachment_->aborted.load())
            throw Error(windowCutText(), isc_network_error);
        if (call_ != 0 && attachment_->cancelled.load() == call_)
            throw Error(windowCutText(), isc_cancelled);
    }
    if (attachment_ && call_ != 0 && attachment_->lostCall.load() == call_)
        throw Error(lostOnTheWayText(), isc_network_error);
    throw Error::fromStatus(status);
}

CallBound::Step CallBound::stepOf(WatchedAttachment& a, qint64 now, qint64 answeredAt, qint64 triedAt) const
{
    Step step;
    const auto dueAt = [&step](qint64 at) { step.dueAt = step.dueAt > 0 ? std::min(step.dueAt, at) : at; };
    const quint64 call = a.call.load();
    const qint64 since = a.waitingSince.load();
    const bool endingNow = ending();
    if (const qint64 deadline = a.deadline.load(); deadline > 0) {
        // A window call: bounded from its own start, whatever the server answers.
        const qint64 end = endingNow ? std::min(deadline, since + kEndingLimitMs) : deadline;
        const qint64 span = std::max<qint64>(end - since, 1);
        const qint64 cancelAt = end - std::min<qint64>(kCancelAheadMs, span / 4);
        const qint64 tryAt = since + span / 2;
        if (now >= end) {
            // No end even to the cancel. A server that answered no try since the call began
            // counts as silent for the window; one that answered lost only this connection.
            step.cut = true;
            if (answeredAt < since)
                step.silence = Step::Silence::ForWindow;
            return step;
        }
        if (now >= cancelAt) {
            step.cancel = a.cancelled.exchange(call) != call;
            dueAt(end);
        } else {
            dueAt(cancelAt);
        }
        // One try for the call, unless the server answered one since it began.
        if (now < tryAt)
            dueAt(tryAt);
        else if (answeredAt < since && triedAt < since)
            step.tryBudgetMs = int(end - now);
        return step;
    }
    const int bound = boundOf(limitMs_.load(), a.waitingOnWindow.load(), endingNow);
    if (bound <= 0)
        return step;
    const qint64 from = std::max(since, answeredAt);
    if (now - from >= bound) {
        // No answer within the worker's limit: the server is given up for everybody (once the
        // program ends, the call's own attachment only).
        step.cut = true;
        step.silence = endingNow ? Step::Silence::ForWindow : Step::Silence::ForAll;
        return step;
    }
    if (now - from >= bound / 2) {
        step.tryBudgetMs = int(from + bound - now);
        dueAt(from + bound);
    } else {
        dueAt(from + bound / 2);
    }
    // The server answers its tries, yet the call has waited the limit: is the server working
    // for it, or is its connection lost on the way? A look on the server tells, again after
    // each further limit.
    if (a.serverId > 0 && !a.looking.load()) {
        const qint64 lookAt = std::max(since, a.lookedAt.load()) + bound;
        if (now >= lookAt)
            step.lookOnServer = true;
        else
            dueAt(lookAt);
    }
    return step;
}

}  // namespace db
