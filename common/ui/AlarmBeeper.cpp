/*
 * Sounds the alarm on a worker thread so that the main thread never waits for a tone. AlarmBeeper
 * picks the sink, prepares it on its own thread and starts TThreadBeep, which plays the tone list
 * and polls a stop condition. The thread pointer doubles as the running mark and is cleared only
 * through the queued finished signal.
 */
#include "common/ui/AlarmBeeper.h"

#include <QApplication>
#include <QMetaObject>

#include "common/platform/ProgramEnd.h"
#include "common/ui/AudioToneSink.h"

namespace ui {

QList<Tone> alarmSignal()
{
    QList<Tone> tones;
    for (int i = 0; i < 5; ++i) {
        tones.append({900, 100});
        tones.append({1200, 200});
    }
    tones.append({900, 100});
    return tones;
}

void ApplicationBeepSink::beep(int, int durationMs)
{
    // The bell belongs to the GUI thread, so the call is queued to the application object; the
    // sleep below then paces the caller.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] { QApplication::beep(); }, Qt::QueuedConnection);
    QThread::msleep(static_cast<unsigned long>(qMax(0, durationMs)));
}

void SoundSink::play(const QList<Tone>& tones, const SoundStop& stop)
{
    for (const Tone& tone : tones) {
        // Asked between tones only, so a tone already begun is played out.
        if (stop && stop())
            return;
        beep(tone.frequencyHz, tone.durationMs);
    }
}

namespace {

SoundSink* installedSink = nullptr;

AudioToneSink& defaultSink()
{
    // The bell is built first because the tune keeps a reference to it; statics are destroyed in
    // reverse order.
    static ApplicationBeepSink bell;
    static AudioToneSink tune(bell);
    return tune;
}

}  // namespace

SoundSink& soundSink()
{
    if (installedSink)
        return *installedSink;
    return defaultSink();
}

void setSoundLog(std::function<void(const QString& line)> log)
{
    defaultSink().setLog(std::move(log));
}

void setSoundSink(SoundSink* sink)
{
    installedSink = sink;
}

TThreadBeep::TThreadBeep(SoundSink& sink, QObject* parent)
    : QThread(parent)
    , sink_(sink)
{
}

void TThreadBeep::run()
{
    sink_.play(alarmSignal(), [this] { return stop_.load() || platform::programEnding(); });
}

AlarmBeeper::AlarmBeeper(QObject* parent)
    : QObject(parent)
{
}

AlarmBeeper::~AlarmBeeper()
{
    if (!thread_)
        return;
    // Keeps the finished handler from also deleting the thread, which this destructor now deals
    // with itself.
    thread_->disconnect(this);
    thread_->stop();
    if (thread_->wait(kStopWaitMs)) {
        delete thread_;
        return;
    }
    // A sound output that does not let go in time: the thread ends by itself (its sink is
    // never freed) and frees itself should a loop still run on this thread.
    connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
}

bool AlarmBeeper::start()
{
    if (thread_)
        return false;
    // Chosen once per signal: a sink installed later serves the next one, and this one must
    // outlive the thread.
    SoundSink& sink = soundSink();
    sink.prepare();
    // Created without a parent, since a parent's destruction would delete a thread that may still
    // be running.
    thread_ = new TThreadBeep(sink);
    connect(thread_, &QThread::finished, this, [this] {
        thread_->deleteLater();
        // Cleared before the signal goes out, so a slot may call start() again at once.
        thread_ = nullptr;
        emit finished();
    });
    thread_->start(QThread::LowestPriority);
    return true;
}

}  // namespace ui
