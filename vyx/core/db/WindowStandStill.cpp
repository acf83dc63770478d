#include "vyx/core/db/WindowStandStill.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Error.h"

namespace db {

static_assert(WindowStandStill::kBoundMs == CallBound::kWindowLimitMs);

namespace {

// Stand-stills open on the window thread, and when the outermost one counts from. The window
// thread alone reads and writes these and the carry below.
int depth = 0;
qint64 since = 0;

// The last stand-still's length as counted, while the window thread has not yet served what
// waited when it ended (-1: it has), and the dispatcher's hooks seen since it ended.
qint64 carried = -1;
int hooksSinceEnd = 0;
// The third hook after the end: the turn begun after the end is through.
constexpr int kHooksOfATurn = 3;

// The dispatcher whose hooks are counted (the window thread's; made again with a new one).
QPointer<QAbstractEventDispatcher> hooked;

void hookDispatcher()
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || dispatcher == hooked)
        return;
    hooked = dispatcher;
    const auto turn = [] {
        if (carried >= 0 && ++hooksSinceEnd >= kHooksOfATurn)
            carried = -1;
    };
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, turn, Qt::DirectConnection);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher, turn, Qt::DirectConnection);
}

std::mutex recordMutex;
WindowStandStill::Record windowRecord;

// The window thread outside a start-up scope: where the stand-still counts.
bool counts()
{
    return CallBound::onWindowThread() && !CallBound::inStartUp();
}

}  // namespace

WindowStandStill::WindowStandStill()
    : counted_(counts())
{
    if (!counted_ || depth++ != 0)
        return;
    since = CallBound::nowMs();
    if (carried >= 0) {
        // Back to back with the last one: it goes on from the last one's time (what held the
        // window between them was not the database).
        since -= std::min<qint64>(carried, kBoundMs);
        std::lock_guard lock(recordMutex);
        ++windowRecord.carried;
    } else {
        std::lock_guard lock(recordMutex);
        ++windowRecord.count;
    }
}

WindowStandStill::~WindowStandStill()
{
    if (!counted_ || --depth != 0)
        return;
    const qint64 length = CallBound::nowMs() - since;
    carried = length;
    hooksSinceEnd = 0;
    hookDispatcher();
    std::lock_guard lock(recordMutex);
    windowRecord.longestMs = std::max(windowRecord.longestMs, length);
}

bool WindowStandStill::active()
{
    return depth > 0 && counts();
}

bool WindowStandStill::carrying()
{
    return counts() && carried >= 0;
}

int WindowStandStill::boundLeftMs()
{
    if (!active())
        return kBoundMs;
    return int(std::clamp<qint64>(since + kBoundMs - CallBound::nowMs(), 0, kBoundMs));
}

int WindowStandStill::leftMs()
{
    return std::max(boundLeftMs() - kCleanUpReserveMs, 0);
}

void WindowStandStill::check()
{
    if (active() && used())
        throw Error(CallBound::windowCutText(), isc_cancelled);
}

WindowStandStill::Record WindowStandStill::record()
{
    std::lock_guard lock(recordMutex);
    return windowRecord;
}

void WindowStandStill::resetRecord()
{
    std::lock_guard lock(recordMutex);
    windowRecord = Record{};
}

}  // namespace db
