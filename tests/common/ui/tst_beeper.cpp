/*
 * Tests the alarm signal in three stages: the list of tones, the samples rendered from it, and its
 * playing on a sink. For the playing, a test installs a sink with setSoundSink and starts a
 * beeper, which plays off the test's thread; two semaphores in the recording sink tell the test
 * that a tone has begun and hold it there. The end is awaited through a signal spy while the event
 * loop runs. The installed sink and the program's end state outlast a test, so both are reset
 * after each one.
 */
#include <QtTest>

#include <QMutex>
#include <QSemaphore>

#include "common/platform/ProgramEnd.h"
#include "common/ui/AlarmBeeper.h"
#include "common/ui/AudioToneSink.h"
#include "common/ui/ToneSequence.h"
#include "tests/common/platform/HelperPrograms.h"

using namespace ui;

namespace {

// Records the tones; the first tone of a signal waits until the test lets it go.
class RecordingSink : public SoundSink {
public:
    // Notes the tone, reports that it has begun, then blocks the playing thread. Each tone uses up
    // one permit of the gate: 11 permits let a whole signal through, none holds it in its first
    // tone.
    void beep(int frequencyHz, int durationMs) override
    {
        {
            // The lock ends before the wait at the gate; held longer, it would block recorded() in
            // the test for as long as the tone is held.
            QMutexLocker lock(&mutex);
            tones.append({frequencyHz, durationMs});
        }
        // Released after the append, so a test that has acquired it finds the tone already in the
        // list.
        entered.release();
        gate.acquire();
    }
    // Leaves the tones and the stop to the base class. The count goes up once that returns, for a
    // signal cut short as for a whole one.
    void play(const QList<Tone>& tones, const SoundStop& stop) override
    {
        SoundSink::play(tones, stop);
        ++ended;
    }
    QList<Tone> recorded()
    {
        // The copy is made under the lock, as the playing thread may be appending at the same
        // time.
        QMutexLocker lock(&mutex);
        return tones;
    }
    QMutex mutex;
    QList<Tone> tones;
    QSemaphore entered;
    QSemaphore gate;
    std::atomic<int> ended{0};  // signals ended
};

// Sign changes between neighbouring non-zero samples.
int zeroCrossings(const qint16* samples, int count)
{
    // The samples 5, 0, -3, -1, 2 give 2 crossings: the zero is skipped, 5 to -3 is the first and
    // -1 to 2 the second. Fewer than two non-zero samples give 0.
    int crossings = 0;
    int last = 0;
    for (int i = 0; i < count; ++i) {
        const int sign = samples[i] > 0 ? 1 : samples[i] < 0 ? -1 : 0;
        if (sign == 0)
            continue;
        if (last != 0 && sign != last)
            ++crossings;
        last = sign;
    }
    return crossings;
}

}  // namespace

class TestBeeper : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        // The sinks are locals of the test functions, so none may stay installed for the next
        // test.
        setSoundSink(nullptr);
        // Undoes beginProgramEnd(), without which the signals of later tests would be stopped too.
        platform::newProgramRun();
    }

    void signalIsFiveDoubleTonesAndOneMore()
    {
        // Six tones of 100 ms and five of 200 ms: 600 + 1000 = 1600 ms, the total checked below.
        const QList<Tone> expected{{900, 100}, {1200, 200}, {900, 100}, {1200, 200}, {900, 100}, {1200, 200},
                                   {900, 100}, {1200, 200}, {900, 100}, {1200, 200}, {900, 100}};
        QCOMPARE(alarmSignal(), expected);

        RecordingSink sink;
        // More permits than the 11 tones need, so no tone waits.
        sink.gate.release(100);
        setSoundSink(&sink);
        AlarmBeeper beeper;
        QSignalSpy done(&beeper, &AlarmBeeper::finished);
        QVERIFY(beeper.start());
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, helpers::testLimitMs());
        QCOMPARE(sink.recorded(), expected);
        int total = 0;
        for (const Tone& t : sink.recorded())
            total += t.durationMs;
        QCOMPARE(total, 1600);
    }

    // The alarm tune as PCM: every tone lasts its length to the sample and sounds at its
    // pitch (a sine of f Hz crosses zero 2 f times a second).
    void tuneHasEachToneAtItsPitchAndLength_data()
    {
        QTest::addColumn<int>("rate");
        QTest::newRow("48 kHz") << 48000;
        QTest::newRow("44.1 kHz") << 44100;
        QTest::newRow("22.05 kHz") << 22050;
    }
    void tuneHasEachToneAtItsPitchAndLength()
    {
        QFETCH(int, rate);
        const QList<Tone> tune = alarmSignal();
        const std::vector<qint16> pcm = renderTones(tune, rate);
        // At 44100 Hz the 1600 ms make 70560 samples; a tone rounded wrongly would shift this sum.
        QCOMPARE(qint64(pcm.size()), qint64(rate) * 1600 / 1000);
        qsizetype at = 0;
        for (const Tone& tone : tune) {
            const int n = toneSampleCount(tone, rate);
            QCOMPARE(n, int(qint64(rate) * tone.durationMs / 1000));
            const int crossings = zeroCrossings(pcm.data() + at, n);
            // 900 Hz for 100 ms gives 180 crossings, 1200 Hz for 200 ms gives 480. One that falls
            // on either end of the tone has no sample beyond it to change sign with, hence the
            // margin of 2.
            const double expected = 2.0 * tone.frequencyHz * tone.durationMs / 1000.0;
            QVERIFY2(qAbs(crossings - expected) <= 2.0,
                     qPrintable(QStringLiteral("%1 Hz: %2 zero crossings in %3 ms, %4 expected")
                                    .arg(tone.frequencyHz)
                                    .arg(crossings)
                                    .arg(tone.durationMs)
                                    .arg(expected)));
            // The crossings say nothing of loudness: a barely audible tone would pass them, so its
            // peak is checked as well.
            int loudest = 0;
            for (int i = 0; i < n; ++i)
                loudest = qMax(loudest, qAbs(int(pcm[size_t(at + i)])));
            QVERIFY(loudest > 10000);
            at += n;
        }
        // A pause is silence of its length.
        const std::vector<qint16> pause = renderTones({{0, 50}}, rate);
        // 50 ms is a twentieth of a second; at 22050 Hz the half sample is dropped, leaving 1102.
        QCOMPARE(qint64(pause.size()), qint64(rate) / 20);
        QVERIFY(std::all_of(pause.begin(), pause.end(), [](qint16 v) { return v == 0; }));
    }

    // The samples in the output's format: every channel carries the same signal.
    void samplesInTheOutputsFormat_data()
    {
        QTest::addColumn<int>("sampleFormat");
        QTest::addColumn<int>("channels");
        QTest::newRow("unsigned 8-bit mono") << int(QAudioFormat::UInt8) << 1;
        QTest::newRow("16-bit mono") << int(QAudioFormat::Int16) << 1;
        QTest::newRow("16-bit stereo") << int(QAudioFormat::Int16) << 2;
        QTest::newRow("32-bit mono") << int(QAudioFormat::Int32) << 1;
        QTest::newRow("float stereo") << int(QAudioFormat::Float) << 2;
    }
    void samplesInTheOutputsFormat()
    {
        QFETCH(int, sampleFormat);
        QFETCH(int, channels);
        QAudioFormat format;
        format.setSampleRate(48000);
        format.setChannelCount(channels);
        format.setSampleFormat(QAudioFormat::SampleFormat(sampleFormat));
        const std::vector<qint16> pcm = renderTones({{900, 100}}, 48000);
        const QByteArray bytes = pcmForFormat(pcm, format);
        QCOMPARE(bytes.size(), qsizetype(pcm.size()) * channels * format.bytesPerSample());
        // Reads one sample back as a value from -1 to 1. The channels lie interleaved: frame 3,
        // channel 1 of 16-bit stereo starts at byte (3 * 2 + 1) * 2 = 14. Unsigned 8-bit has its
        // silence at 128, so that is taken off first.
        const auto valueAt = [&](qsizetype frame, int channel) -> double {
            const char* p = bytes.constData() + (frame * channels + channel) * format.bytesPerSample();
            switch (format.sampleFormat()) {
            case QAudioFormat::UInt8:
                return (int(quint8(*p)) - 128) / 128.0;
            case QAudioFormat::Int16:
                return qFromUnaligned<qint16>(p) / 32768.0;
            case QAudioFormat::Int32:
                return qFromUnaligned<qint32>(p) / 2147483648.0;
            default:
                return qFromUnaligned<float>(p);
            }
        };
        for (qsizetype i = 0; i < qsizetype(pcm.size()); ++i) {
            const double expected = pcm[size_t(i)] / 32768.0;
            // The margin is one step of the 8-bit format, the coarsest of the rows.
            for (int c = 0; c < channels; ++c)
                QVERIFY2(qAbs(valueAt(i, c) - expected) <= 1.0 / 128,
                         qPrintable(QStringLiteral("sample %1 channel %2").arg(i).arg(c)));
        }
    }

    // Without an audio output the signal sounds on the bell, and the log says so once.
    void noAudioOutputRingsTheBellAndSaysSoOnce()
    {
        RecordingSink bell;
        bell.gate.release(100);
        AudioToneSink tune(bell);
        // A default-constructed device is a null one, which stands for a machine without an audio
        // output.
        tune.setOutput([] { return QAudioDevice(); });
        QStringList log;
        tune.setLog([&log](const QString& line) { log << line; });
        setSoundSink(&tune);
        AlarmBeeper beeper;
        QSignalSpy done(&beeper, &AlarmBeeper::finished);
        QVERIFY(beeper.start());
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, helpers::testLimitMs());
        QVERIFY(beeper.start());
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, helpers::testLimitMs());
        // Both signals reach the bell whole and in order, though the log below holds a single
        // line.
        QCOMPARE(bell.recorded(), alarmSignal() + alarmSignal());
        QCOMPARE(log, QStringList{AudioToneSink::fallbackLine()});
    }

    void secondStartIsRefusedWhileOneSounds()
    {
        RecordingSink sink;
        setSoundSink(&sink);
        AlarmBeeper beeper;
        QSignalSpy done(&beeper, &AlarmBeeper::finished);

        QVERIFY(beeper.start());
        // Waiting for the tone to begin makes sure that the refusals below happen in the middle of
        // a signal.
        QVERIFY(sink.entered.tryAcquire(1, 5000));  // the first tone sounds
        QVERIFY(beeper.isRunning());
        QVERIFY(!beeper.start());
        QVERIFY(!beeper.start());

        // Just enough for one signal. A refused start that played later all the same would add
        // tones to the list.
        sink.gate.release(11);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, helpers::testLimitMs());
        QVERIFY(!beeper.isRunning());
        QCOMPARE(sink.recorded().size(), 11);  // one signal only

        // Once it has ended, the next alarm may sound again.
        sink.gate.release(11);
        QVERIFY(beeper.start());
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, helpers::testLimitMs());
        QCOMPARE(sink.recorded().size(), 22);
    }

    // The signal under way stops after its tone once the program ends, and when its beeper
    // goes (the main window's end), which does not wait for a tone that does not end.
    void signalStopsAtTheEnd_data()
    {
        QTest::addColumn<bool>("programEnds");
        QTest::newRow("the program ends") << true;
        QTest::newRow("the beeper goes") << false;
    }
    void signalStopsAtTheEnd()
    {
        QFETCH(bool, programEnds);
        RecordingSink sink;
        setSoundSink(&sink);
        auto beeper = std::make_unique<AlarmBeeper>();
        QSignalSpy done(beeper.get(), &AlarmBeeper::finished);
        QVERIFY(beeper->start());
        // The gate has no permits yet, so the signal is held in its first tone while the end
        // comes.
        QVERIFY(sink.entered.tryAcquire(1, helpers::testLimitMs()));  // the first tone sounds
        if (programEnds) {
            platform::beginProgramEnd();
            // Enough permits for the whole signal: if a single tone is recorded, the stop ended it
            // and not the gate.
            sink.gate.release(11);
            QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, helpers::testLimitMs());
        } else {
            // The gate is still shut here, so a destructor that waited for the tone without a
            // limit would hang the test.
            beeper.reset();  // the tone still sounds: its thread is left to end by itself
            sink.gate.release(11);
        }
        // Polls the sink, as a beeper that is gone can send no finished. The wait also keeps the
        // sink, a local, alive until the playing thread has left play().
        QTRY_COMPARE_WITH_TIMEOUT(sink.ended.load(), 1, helpers::testLimitMs());
        QCOMPARE(sink.recorded().size(), 1);
    }
};

// No window is shown, so a core application with its event loop is enough.
QTEST_GUILESS_MAIN(TestBeeper)
#include "tst_beeper.moc"
