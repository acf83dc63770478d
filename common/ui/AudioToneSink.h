#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QMutex>

#include "common/ui/AlarmBeeper.h"

namespace ui {

// The samples of renderTones in an output format: every channel the same, the sample
// format the output's (unsigned 8-bit, signed 16-bit or 32-bit, or float).
QByteArray pcmForFormat(const std::vector<qint16>& samples, const QAudioFormat& format);

// The alarm signal as a tune on the system's sound output: the tones rendered at their
// pitches and lengths and played through a QAudioSink. Where there is no audio output (or
// it refuses to play), the fallback sink sounds instead (the desktop's bell), and the log
// gets one line saying so, the first time only.
class AudioToneSink : public SoundSink {
public:
    explicit AudioToneSink(SoundSink& fallback);

    void beep(int frequencyHz, int durationMs) override;
    void play(const QList<Tone>& tones, const SoundStop& stop) override;
    // Looks the output up on the main thread, where the multimedia back end lives; the
    // next play() uses it (a play() without it looks the output up itself).
    void prepare() override;

    void setLog(std::function<void(const QString& line)> log);
    // The output looked up for each signal (default: the system's default audio output);
    // a null device means there is none.
    void setOutput(std::function<QAudioDevice()> output) { output_ = std::move(output); }

    // The line the log gets when the bell sounds instead.
    static QString fallbackLine();

private:
    bool playOn(const QAudioDevice& device, const QList<Tone>& tones, const SoundStop& stop);
    void fallBack(const QList<Tone>& tones, const SoundStop& stop);

    SoundSink& fallback_;
    std::function<QAudioDevice()> output_;
    std::optional<QAudioDevice> prepared_;
    QMutex logMutex_;
    std::function<void(const QString&)> log_;
    std::atomic<bool> fallbackLogged_{false};
};

}  // namespace ui
