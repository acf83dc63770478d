/*
 * Plays a tone list through the audio output and hands it to the fallback sink when that fails.
 * play() takes the device found by prepare(), or looks one up, and playOn() renders the tones,
 * converts them to the device's format and runs a local event loop until the data is used up. A
 * requested stop ends the sound without waking the fallback. The log is guarded by a mutex because
 * it is set and used on different threads.
 */
#include "common/ui/AudioToneSink.h"

#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <QtEndian>

namespace ui {

QByteArray pcmForFormat(const std::vector<qint16>& samples, const QAudioFormat& format)
{
    const int channels = qMax(1, format.channelCount());
    const int bytes = format.bytesPerSample();
    QByteArray out;
    if (bytes <= 0)
        return out;
    out.resize(qsizetype(samples.size()) * channels * bytes);
    char* p = out.data();
    for (const qint16 s : samples) {
        for (int c = 0; c < channels; ++c) {
            switch (format.sampleFormat()) {
            // Unsigned samples rest at 128: -32768 becomes 0, 0 becomes 128 and 32767 becomes 255.
            case QAudioFormat::UInt8:
                *reinterpret_cast<quint8*>(p) = quint8((s >> 8) + 128);
                break;
            case QAudioFormat::Int16:
                qToUnaligned<qint16>(s, p);
                break;
            case QAudioFormat::Int32:
                // Scales to the full 32-bit range without overflow, as -32768 * 65536 is exactly
                // the lowest qint32.
                qToUnaligned<qint32>(qint32(s) * 65536, p);
                break;
            case QAudioFormat::Float:
                qToUnaligned<float>(float(s) / 32768.0f, p);
                break;
            default:
                // An empty result makes playOn() report failure, which leads to the fallback.
                return {};
            }
            p += bytes;
        }
    }
    return out;
}

AudioToneSink::AudioToneSink(SoundSink& fallback)
    : fallback_(fallback)
    , output_([] { return QMediaDevices::defaultAudioOutput(); })
{
}

void AudioToneSink::setLog(std::function<void(const QString& line)> log)
{
    QMutexLocker lock(&logMutex_);
    log_ = std::move(log);
}

QString AudioToneSink::fallbackLine()
{
    return QStringLiteral("No audio output: the alarm signal sounds on the system bell");
}

void AudioToneSink::beep(int frequencyHz, int durationMs)
{
    play({{frequencyHz, durationMs}}, {});
}

void AudioToneSink::prepare()
{
    prepared_ = output_ ? output_() : QAudioDevice();
}

void AudioToneSink::play(const QList<Tone>& tones, const SoundStop& stop)
{
    const QAudioDevice device = prepared_ ? *prepared_ : output_ ? output_() : QAudioDevice();
    // A prepared device serves one signal only, so a changed default output is noticed by the
    // next.
    prepared_.reset();
    // playOn() also returns false when stopped midway; asking stop again tells that apart from a
    // device failure.
    if (device.isNull() || (!playOn(device, tones, stop) && !(stop && stop())))
        fallBack(tones, stop);
}

// True only when the device took all the data without an error other than an underrun.
bool AudioToneSink::playOn(const QAudioDevice& device, const QList<Tone>& tones, const SoundStop& stop)
{
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // The tones are rendered at whatever sample rate is settled here, so pitch and length stay
    // right on a device that refuses 48000 Hz.
    if (!device.isFormatSupported(format))
        format = device.preferredFormat();
    QByteArray pcm = pcmForFormat(renderTones(tones, format.sampleRate()), format);
    if (pcm.isEmpty())
        return false;
    // The buffer refers to pcm and the sink reads from the buffer, so they are declared in this
    // order and destroyed in reverse.
    QBuffer source(&pcm);
    source.open(QIODevice::ReadOnly);
    int totalMs = 0;
    for (const Tone& t : tones)
        totalMs += qMax(0, t.durationMs);

    // The sink plays from the buffer on this thread's own event loop until the buffer has
    // run dry; a sink that stalls is given up after the tune's length and two seconds more.
    QAudioSink sink(device, format);
    QEventLoop loop;
    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&loop](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState)
            loop.quit();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A signal asked to stop stops within a few hundredths of a second.
    QTimer stopLook;
    QObject::connect(&stopLook, &QTimer::timeout, &loop, [&loop, &stop] {
        if (stop && stop())
            loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    sink.start(&source);
    // A quit() before exec() is lost, so a sink that failed at once must be caught here or the
    // loop would run until the guard fires.
    if (sink.error() != QAudio::NoError || sink.state() == QAudio::StoppedState)
        return false;
    guard.start(totalMs + 2000);
    stopLook.start(20);
    loop.exec();
    // Running out of data at the end of the tune may be reported as an underrun, which is no
    // failure.
    const bool played = sink.error() == QAudio::NoError || sink.error() == QAudio::UnderrunError;
    // The sink runs dry once it has taken the last bytes; its own buffer still holds up to
    // its size of sound, which stopping now would cut off.
    if (played && source.atEnd()) {
        const qint64 buffered = format.durationForBytes(qint32(sink.bufferSize())) / 1000;
        QElapsedTimer rest;
        rest.start();
        // For a 1600 ms tune with a 200 ms buffer that ran dry after 1400 ms, this waits 1600 +
        // 200 + 50 - 1400 = 450 ms.
        const qint64 restMs = qMin<qint64>(totalMs + buffered + 50 - clock.elapsed(), 2000);
        while (rest.elapsed() < restMs && !(stop && stop()))
            QThread::msleep(static_cast<unsigned long>(qMin<qint64>(20, restMs - rest.elapsed()) + 1));
    }
    sink.stop();
    return played && source.atEnd();
}

void AudioToneSink::fallBack(const QList<Tone>& tones, const SoundStop& stop)
{
    // exchange() returns the former value, so one caller alone logs. The flag is set even without
    // a log, so the log has to be installed before the first fallback.
    if (!fallbackLogged_.exchange(true)) {
        QMutexLocker lock(&logMutex_);
        // Called with the mutex held, so the log function must not call setLog().
        if (log_)
            log_(fallbackLine());
    }
    fallback_.play(tones, stop);
}

}  // namespace ui
