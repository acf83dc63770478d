#pragma once

#include <QList>
#include <QObject>
#include <QThread>

namespace ui {

struct Tone {
    int frequencyHz;
    int durationMs;
    bool operator==(const Tone&) const = default;
};

// The alarm signal: five times 900 Hz for 100 ms and 1200 Hz for 200 ms, then
// 900 Hz for 100 ms once more (1.6 s in all).
QList<Tone> alarmSignal();

// Where tones go. beep() returns when the tone has ended; it is called on the
// beeper's own thread. Tests install a sink that records.
class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual void beep(int frequencyHz, int durationMs) = 0;
};

// The default sink: the desktop's bell (QApplication::beep, which has no pitch),
// rung on the main thread, then a pause of the tone's duration.
class ApplicationBeepSink : public SoundSink {
public:
    void beep(int frequencyHz, int durationMs) override;
};

// The sink in use; ApplicationBeepSink unless another one is installed.
SoundSink& soundSink();
void setSoundSink(SoundSink* sink);  // nullptr: back to the default; caller keeps ownership

// One alarm signal on a thread of its own.
class TThreadBeep : public QThread {
    Q_OBJECT
public:
    explicit TThreadBeep(SoundSink& sink, QObject* parent = nullptr);

protected:
    void run() override;

private:
    SoundSink& sink_;
};

// Starts the alarm signal when none sounds: at most one signal at a time.
// Lives on the main thread; the running mark is cleared there when the
// signal's thread has ended.
class AlarmBeeper : public QObject {
    Q_OBJECT
public:
    explicit AlarmBeeper(QObject* parent = nullptr);
    ~AlarmBeeper() override;

    // False (and nothing started) while a signal still sounds.
    bool start();
    bool isRunning() const { return thread_ != nullptr; }

signals:
    void finished();

private:
    TThreadBeep* thread_ = nullptr;
};

}  // namespace ui
