#include <QtTest>

#include <QMutex>
#include <QSemaphore>

#include "common/ui/AlarmBeeper.h"

using namespace ui;

namespace {

// Records the tones; the first tone of a signal waits until the test lets it go.
class RecordingSink : public SoundSink {
public:
    void beep(int frequencyHz, int durationMs) override
    {
        {
            QMutexLocker lock(&mutex);
            tones.append({frequencyHz, durationMs});
        }
        entered.release();
        gate.acquire();
    }
    QList<Tone> recorded()
    {
        QMutexLocker lock(&mutex);
        return tones;
    }
    QMutex mutex;
    QList<Tone> tones;
    QSemaphore entered;
    QSemaphore gate;
};

}  // namespace

class TestBeeper : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setSoundSink(nullptr); }

    void signalIsFiveDoubleTonesAndOneMore()
    {
        const QList<Tone> expected{{900, 100}, {1200, 200}, {900, 100}, {1200, 200}, {900, 100}, {1200, 200},
                                   {900, 100}, {1200, 200}, {900, 100}, {1200, 200}, {900, 100}};
        QCOMPARE(alarmSignal(), expected);

        RecordingSink sink;
        sink.gate.release(100);
        setSoundSink(&sink);
        AlarmBeeper beeper;
        QSignalSpy done(&beeper, &AlarmBeeper::finished);
        QVERIFY(beeper.start());
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(sink.recorded(), expected);
        int total = 0;
        for (const Tone& t : sink.recorded())
            total += t.durationMs;
        QCOMPARE(total, 1600);
    }

    void secondStartIsRefusedWhileOneSounds()
    {
        RecordingSink sink;
        setSoundSink(&sink);
        AlarmBeeper beeper;
        QSignalSpy done(&beeper, &AlarmBeeper::finished);

        QVERIFY(beeper.start());
        QVERIFY(sink.entered.tryAcquire(1, 5000));  // the first tone sounds
        QVERIFY(beeper.isRunning());
        QVERIFY(!beeper.start());
        QVERIFY(!beeper.start());

        sink.gate.release(11);
        QTRY_COMPARE(done.count(), 1);
        QVERIFY(!beeper.isRunning());
        QCOMPARE(sink.recorded().size(), 11);  // one signal only

        // Once it has ended, the next alarm may sound again.
        sink.gate.release(11);
        QVERIFY(beeper.start());
        QTRY_COMPARE(done.count(), 2);
        QCOMPARE(sink.recorded().size(), 22);
    }
};

QTEST_GUILESS_MAIN(TestBeeper)
#include "tst_beeper.moc"
