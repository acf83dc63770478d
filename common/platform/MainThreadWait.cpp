#include "common/platform/MainThreadWait.h"

#include <mutex>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include "common/platform/ProgramEnd.h"

namespace platform {

namespace {

std::mutex& factoryMutex()
{
    static std::mutex m;
    return m;
}

WaitViewFactory& factory()
{
    static WaitViewFactory f;
    return f;
}

}  // namespace

void setWaitViewFactory(WaitViewFactory f)
{
    std::lock_guard lock(factoryMutex());
    factory() = std::move(f);
}

// What the work's thread reaches: the end and the progress, handed to the main thread.
struct MainThreadWait::Shared {
    std::atomic<bool> finished{false};
    std::atomic<int> position{-1};
    std::atomic<int> maximum{0};
    std::mutex mutex;
    QString text;
    bool textChanged = false;
    QPointer<QEventLoop> loop;  // main thread only
};

MainThreadWait::MainThreadWait(QString text, std::function<void()> cancel)
    : text_(std::move(text))
    , cancel_(std::move(cancel))
    , shared_(std::make_shared<Shared>())
{
}

MainThreadWait::~MainThreadWait() = default;

namespace {

void finishShared(const std::shared_ptr<MainThreadWait::Shared>& shared)
{
    shared->finished = true;
    if (QCoreApplication::instance() == nullptr)
        return;
    // The loop is quit on the main thread; a wait that ended meanwhile finds nothing to quit.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [s = shared] {
            if (s->loop)
                s->loop->quit();
        },
        Qt::QueuedConnection);
}

}  // namespace

void MainThreadWait::finish()
{
    finishShared(shared_);
}

std::function<void()> MainThreadWait::finisher() const
{
    return [s = shared_] { finishShared(s); };
}

std::function<void(int, int)> MainThreadWait::progressSink() const
{
    return [s = shared_](int position, int maximum) {
        s->maximum = maximum;
        s->position = position;
    };
}

std::function<void(const QString&)> MainThreadWait::textSink() const
{
    return [s = shared_](const QString& text) {
        std::lock_guard lock(s->mutex);
        s->text = text;
        s->textChanged = true;
    };
}

void MainThreadWait::cancel()
{
    if (cancelled_ || shared_->finished)
        return;
    cancelled_ = true;
    if (cancel_)
        cancel_();
    if (shared_->loop)
        shared_->loop->quit();
}

void MainThreadWait::progress(int position, int maximum)
{
    progressSink()(position, maximum);
}

void MainThreadWait::setText(const QString& text)
{
    textSink()(text);
}

bool MainThreadWait::run()
{
    if (shared_->finished)
        return true;
    // The program's end cancels every wait, those it finds under way and those begun after it.
    if (programEnding()) {
        cancel();
        return false;
    }
    QEventLoop loop;
    shared_->loop = &loop;
    // The view follows the progress a few times a second; the program's end is looked for as
    // often.
    QTimer ticks;
    ticks.setInterval(100);
    QObject::connect(&ticks, &QTimer::timeout, &loop, [this] {
        if (programEnding()) {
            cancel();
            return;
        }
        if (!view_)
            return;
        if (const int p = shared_->position.load(); p >= 0)
            view_->setProgress(p, shared_->maximum.load());
        std::lock_guard lock(shared_->mutex);
        if (shared_->textChanged) {
            shared_->textChanged = false;
            view_->setText(shared_->text);
        }
    });
    ticks.start();

    // The first moment: no view, the user's input held back.
    QTimer moment;
    moment.setSingleShot(true);
    QObject::connect(&moment, &QTimer::timeout, &loop, &QEventLoop::quit);
    moment.start(kViewAfterMs);
    if (!shared_->finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    moment.stop();

    if (!shared_->finished && !cancelled_) {
        WaitViewFactory make;
        {
            std::lock_guard lock(factoryMutex());
            make = factory();
        }
        if (make) {
            {
                std::lock_guard lock(shared_->mutex);
                if (shared_->textChanged) {
                    text_ = shared_->text;
                    shared_->textChanged = false;
                }
            }
            view_ = make(text_, [this] { cancel(); });
            if (view_ && shared_->position.load() >= 0)
                view_->setProgress(shared_->position.load(), shared_->maximum.load());
        }
        if (!shared_->finished && !cancelled_)
            loop.exec();
    }
    shared_->loop = nullptr;
    view_.reset();
    return !cancelled_;
}

}  // namespace platform
