#pragma once

#include <atomic>
#include <functional>

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include "common/ui/ToneSequence.h"

namespace ui {

// The alarm signal: five times 900 Hz for 100 ms and 1200 Hz for 200 ms, then
// 900 Hz for 100 ms once more (1.6 s in all).
QList<Tone> alarmSignal();

// Whether a signal under way is to stop now (its beeper goes, the program ends).
using SoundStop = std::function<bool()>;

// Where tones go. beep() and play() return when the sound has ended; they are called on
// the beeper's own thread. Tests install a sink that records.
class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual void beep(int frequencyHz, int durationMs) = 0;
    // A whole signal; by default tone by tone through beep(). It ends within a tone once
    // `stop` says so.
    virtual void play(const QList<Tone>& tones, const SoundStop& stop);
    // Called on the main thread before a signal's thread starts; nothing by default.
    virtual void prepare() { }
};

// The default sink: the desktop's bell (QApplication::beep, which has no pitch),
// rung on the main thread, then a pause of the tone's duration.
class ApplicationBeepSink : public SoundSink {
public:
    void beep(int frequencyHz, int durationMs) override;
};

// The sink in use; unless another one is installed, the tune on the sound output
// (AudioToneSink), the desktop's bell where there is none.
SoundSink& soundSink();
void setSoundSink(SoundSink* sink);  // nullptr: back to the default; caller keeps ownership
// Where the default sink writes its one line when it falls back to the bell (the
// program's run log). Set once at start-up.
void setSoundLog(std::function<void(const QString& line)> log);

// One alarm signal on a thread of its own; it stops once asked to (stop()) or once the
// program ends.
class TThreadBeep : public QThread {
    Q_OBJECT
public:
    explicit TThreadBeep(SoundSink& sink, QObject* parent = nullptr);

    // Any thread.
    void stop() { stop_.store(true); }

protected:
    void run() override;

private:
    SoundSink& sink_;
    std::atomic<bool> stop_{false};
};

// Starts the alarm signal when none sounds: at most one signal at a time.
// Lives on the main thread; the running mark is cleared there when the
// signal's thread has ended. The beeper's end stops the signal under way: it waits
// kStopWaitMs at most for its thread, which is otherwise left to end by itself.
class AlarmBeeper : public QObject {
    Q_OBJECT
public:
    explicit AlarmBeeper(QObject* parent = nullptr);
    ~AlarmBeeper() override;

    static constexpr int kStopWaitMs = 300;

    // False (and nothing started) while a signal still sounds.
    bool start();
    bool isRunning() const { return thread_ != nullptr; }

signals:
    void finished();

private:
    TThreadBeep* thread_ = nullptr;
};

}  // namespace ui
