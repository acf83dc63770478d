#include <QtTest>

#include "common/ui/AlarmBeeper.h"
#include "vyx/core/chores/AlarmSignals.h"
#include "vyx/ui/MainWindowState.h"
#include "vyx/ui/ModalPattern.h"
#include "vyx/ui/TMainForm.h"
#include "tests/common/platform/HelperPrograms.h"

using namespace vyx;

namespace {

// Counts tones; a tone can be held until the test lets it go.
class CountingSink : public ui::SoundSink {
public:
    void beep(int, int) override
    {
        ++tones;
        while (hold.load())
            QThread::msleep(5);
    }
    std::atomic<int> tones{0};
    std::atomic<bool> hold{false};
};

}  // namespace

// The main window's alarm-mail check and sound alarm, on the window's real timers.
class TestAlarmSignals : public QObject {
    Q_OBJECT

    CountingSink sink_;

private slots:
    void init()
    {
        sink_.tones = 0;
        sink_.hold = false;
        ui::setSoundSink(&sink_);
    }
    void cleanup() { ui::setSoundSink(nullptr); }

    void mailCheckConditions_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("archive");
        QTest::addColumn<bool>("network");
        QTest::addColumn<bool>("mailOn");
        QTest::addColumn<bool>("traffic");
        QTest::addColumn<int>("timerChecks");
        QTest::addColumn<int>("passChecks");
        QTest::newRow("all on") << true << false << false << true << true << 1 << 1;
        QTest::newRow("traffic stopped") << true << false << false << true << false << 0 << 1;
        QTest::newRow("mail off") << true << false << false << false << true << 0 << 0;
        QTest::newRow("no database") << false << false << false << true << true << 0 << 0;
        QTest::newRow("archive") << true << true << false << true << true << 0 << 0;
        QTest::newRow("network") << true << false << true << true << true << 0 << 0;
    }
    void mailCheckConditions()
    {
        QFETCH(bool, connected);
        QFETCH(bool, archive);
        QFETCH(bool, network);
        QFETCH(bool, mailOn);
        QFETCH(bool, traffic);
        QFETCH(int, timerChecks);
        QFETCH(int, passChecks);
        int checks = 0;
        QStringList panel;
        WarunkiAlarmow w;
        w.bazaPolaczona = [&] { return connected; };
        w.tylkoPodglad = archive;
        w.trybSieciowy = network;
        w.pocztaWlaczona = [&] { return mailOn; };
        w.ruchWlaczony = [&] { return traffic; };
        w.panelStatusu = [&](const QString& t) { panel << t; };
        w.wyslijAlarmyEmail = [&] {
            ++checks;
            QCOMPARE(panel.value(panel.size() - 1), TekstSprawdzaniaPoczty());
        };
        AlarmSignals s(w);
        s.TimerAlarmSend1Timer();
        QCOMPARE(checks, timerChecks);
        checks = 0;
        s.poPrzejsciuListy();
        QCOMPARE(checks, passChecks);
        if (checks > 0)
            QCOMPARE(panel.back(), QString());  // cleared afterwards
        QCOMPARE(TekstSprawdzaniaPoczty(), QStringLiteral("ПРОВЕРКА СООБЩЕНИЯ ДЛЯ ОТПРАВЛЕНИЯ .... "));
    }

    // A check that lets pending events run never starts a second one meanwhile.
    void mailCheckNotNested()
    {
        int checks = 0;
        AlarmSignals* self = nullptr;
        WarunkiAlarmow w;
        w.bazaPolaczona = [] { return true; };
        w.pocztaWlaczona = [] { return true; };
        w.ruchWlaczony = [] { return true; };
        w.przetworzZdarzenia = [&] {
            self->TimerAlarmSend1Timer();
            self->poPrzejsciuListy();
        };
        w.wyslijAlarmyEmail = [&] { ++checks; };
        AlarmSignals s(w);
        self = &s;
        s.TimerAlarmSend1Timer();
        QCOMPARE(checks, 1);
        s.poPrzejsciuListy();
        QCOMPARE(checks, 2);
    }

    // On the window's TimerAlarm, with the alarm beeper and a counting sink.
    void beepOnlyWithAnAlarmAndNeverTwiceAtOnce()
    {
        MainWindowState state;
        TMainForm form(state);
        ui::AlarmBeeper beeper;
        bool alarm = false;
        bool soundOn = true;
        int started = 0;
        WarunkiAlarmow w;
        w.bazaPolaczona = [] { return true; };
        w.ruchWlaczony = [&] { return form.TimerMain.isActive(); };
        w.dzwiekWlaczony = [&] { return soundOn; };
        w.alarmNaKafelku = [&] { return alarm; };
        w.uruchomSygnal = [&] {
            const bool ok = beeper.start();
            started += ok ? 1 : 0;
            return ok;
        };
        AlarmSignals s(w);
        connect(&form.TimerAlarm, &QTimer::timeout, [&] { s.TimerAlarmTimer(); });
        form.TimerAlarm.setInterval(20);
        form.TimerMain.setInterval(100000);
        SterowanieTransmisja st = form.sterowanieTransmisja();
        ZatrzymajTransmisje(st, false);  // traffic runs: both timers on
        QVERIFY(form.TimerAlarm.isActive());

        // No alarm on any tile: no beep, even with the sound on.
        QTest::qWait(150);
        QCOMPARE(started, 0);

        // An alarm, with the first tone held: one signal however often the timer fires.
        alarm = true;
        sink_.hold = true;
        QTRY_COMPARE_WITH_TIMEOUT(started, 1, helpers::testLimitMs());
        QTest::qWait(150);
        QCOMPARE(started, 1);
        QVERIFY(beeper.isRunning());
        sink_.hold = false;
        QTRY_VERIFY_WITH_TIMEOUT(started >= 2, helpers::testLimitMs());  // the next one once the first has ended

        // A pattern-A window: traffic and the alarm timer stop, no beep meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(!beeper.isRunning(), helpers::testLimitMs());
        wOknieModalnym(st, WzorOkna::A, [&] {
            QVERIFY(!form.TimerAlarm.isActive());
            const int before = started;
            for (int i = 0; i < 5; ++i)
                s.TimerAlarmTimer();  // even if it fired
            QTest::qWait(100);
            QCOMPARE(started, before);
        });
        QVERIFY(form.TimerAlarm.isActive());

        // The check mark off: silence.
        QTRY_VERIFY_WITH_TIMEOUT(!beeper.isRunning(), helpers::testLimitMs());
        soundOn = false;
        const int before = started;
        QTest::qWait(150);
        QCOMPARE(started, before);
        form.TimerAlarm.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!beeper.isRunning(), helpers::testLimitMs());
    }
};

QTEST_MAIN(TestAlarmSignals)
#include "tst_alarm_signals.moc"
