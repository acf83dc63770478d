/*
 * Runs AlarmMail passes against an embedded database and checks which mails, events and table
 * values they leave. A test sets up levels, raises an alarm through Tdm1Zdarzenia, moves now_ and
 * calls WyslijAlarmyEmail; the lambdas from pass() supply that clock and collect the mails in
 * mails_. Escalation keeps its progress in ALARM_EVENTS.EMAIL and the monitoring mail in
 * lastPing_, so a second call on the same data shows whether something is sent twice. init()
 * resets the tables and shared members in between.
 */
#include <QtTest>

#include "common/text/DelphiTime.h"
#include "tests/vyx/core/db/QueryBinding.h"
#include "tests/vyx/core/events/TestDatabase.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/EventTexts.h"
#include "vyx/core/events/Tdm1Zdarzenia.h"
#include "vyx/core/mail/AlarmMail.h"
#include "vyx/core/mail/MailSettingsDb.h"

using namespace vyx;

namespace {

// One call of the task writer as the test saw it; the body is empty when none was passed.
struct Mail {
    QString to;
    QString subject;
    QStringList body;
};

QDateTime at(int h, int m, int s = 0, int day = 4)
{
    return QDateTime(QDate(2026, 3, day), QTime(h, m, s));
}

}  // namespace

// The alarm escalation and the monitoring mail of one pass, with a clock the test moves,
// on an embedded database brought to the current schema.
class TestAlarmMail : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // ev_ works on *dm_, and dm_ on a database in dir_, so the order of these members matters:
    // they are destroyed from the last to the first.
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<Tdm1Zdarzenia> ev_;
    // The clock lambda reads this at each call, so a test can move the time under an AlarmMail it
    // already holds.
    QDateTime now_;
    QList<Mail> mails_;
    // False makes the task writer return without setting ok, as a failed write does.
    bool writable_ = true;
    // Time of the last monitoring mail as a Delphi day number, 0 for none yet; AlarmMail updates
    // it through a pointer.
    double lastPing_ = 0;
    TMailUstaw settings_;

    void exec(const QString& sql, const QVariantList& values = {})
    {
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        dbtest::bindInOrder(q, values);
        QVERIFY2(dm_->WykonajZapis(q), qPrintable(sql));
    }
    QVariantList column(const QString& sql)
    {
        db::Query q(dm_->IBTransactionGet, QStringList{sql});
        q.open();
        QVariantList r;
        for (q.first(); !q.eof(); q.next())
            r << q.field(0);
        return r;
    }
    AlarmMail pass()
    {
        UslugiAlarmowEmail u;
        u.zegar = [this] { return now_; };
        u.zapiszZadanie = [this](const QString& to, const QString& subject, bool& ok, const QStringList* body) {
            if (!writable_)
                return;
            mails_ << Mail{to, subject, body ? *body : QStringList()};
            ok = true;
        };
        u.opisBleduTransmisji = [](int kod, const QString&) {
            return kod == 0 ? QStringLiteral("OK") : QStringLiteral("ERR %1").arg(kod);
        };
        u.czytajUstawienia = [this](TMailUstaw& m) { m = settings_; };
        u.ostatniMonitoring = &lastPing_;
        return AlarmMail(*dm_, *ev_, u);
    }
    // Creates the level and assigns it to controller 1. The monitoring tests insert the
    // ALARM_LEVELS row alone, since the address of level 1 is all they need.
    void level(int number, int minutes, const QString& email)
    {
        exec("insert into ALARM_LEVELS (LEVEL_NUMBER, LEVEL_NAME, LEVEL_TIME, LEVEL_EMAIL) values (?, ?, ?, ?)",
             {number, QStringLiteral("L%1").arg(number), minutes, email});
        exec("insert into ALARM_SET (ID_LOGGER, LEVEL_NUMBER) values (1, ?)", {number});
    }
    QVariantList events(int code)
    {
        return column(QStringLiteral("select ID_STATUS from MYEVENTS where EVENT1 = %1 order by ID_EV").arg(code));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = nowaBazaTestowa(dir_.path());
        QVERIFY(dm_);
        ev_ = std::make_unique<Tdm1Zdarzenia>(*dm_);
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }

    // Qt calls this before each test and each data row. ALARM_SET names levels and controllers, so
    // it is emptied before them.
    void init()
    {
        exec("delete from ALARM_EVENTS");
        exec("delete from ALARM_SET");
        exec("delete from ALARM_LEVELS");
        exec("delete from MYEVENTS");
        exec("delete from LOGGERS");
        exec("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, DEVICETYPE, ACTIVE_STATUS, "
             "READ_STATUSTRANSMISJI, READ_ALARM, READ_ALARM_NUMBER) values (1, 'Komora 1', 1, 1, 'hls2000', 1, 0, 0, "
             "0)");
        mails_.clear();
        writable_ = true;
        lastPing_ = 0;
        // The three zeros are ping, pingCzas and pingStart: monitoring is off unless a test turns
        // it on, so the escalation tests count alarm mails alone.
        settings_ = TMailUstaw{"smtp.example", 25, "vyx@example", "x", "vyx", 0, 0, 0, false};
    }

    void levelMailedOnceAfterItsDelay()
    {
        // Level 2 is the quicker one: it falls due after 5 minutes, at 10:05, while level 1 waits
        // until 11:00.
        level(1, 60, "first@example");
        level(2, 5, "second@example");
        ev_->DodajAlarm(1, 200, at(10, 0, 0));
        AlarmMail a = pass();
        now_ = at(10, 5, 0);  // not later than 10:05:00
        a.WyslijAlarmyEmail();
        QCOMPARE(mails_.size(), 0);
        now_ = at(10, 5, 2);
        a.WyslijAlarmyEmail();
        QCOMPARE(mails_.size(), 1);
        QCOMPARE(mails_[0].to, QStringLiteral("second@example"));
        QCOMPARE(mails_[0].subject, QStringLiteral("Vyx - ALARM 200: Нет связи, Komora 1, 10:00:00"));
        QCOMPARE(mails_[0].body, (QStringList{"Vyx - ALARM: Komora 1", "10:00:00", "Нет связи"}));
        QCOMPARE(column("select EMAIL from ALARM_EVENTS"), QVariantList{2});
        // The status packs controller, alarm code and level into one number: 1 + 200 * 65536 + 2 *
        // 16777216 = 46661633.
        QCOMPARE(events(kod_zdarzenia::AlarmEmail), QVariantList{StatusAlarmuEmail(1, 200, 2)});
        // Level 2 is still past its delay here; its number in EMAIL is what stops a second mail.
        now_ = at(10, 6, 0);
        a.WyslijAlarmyEmail();
        // Level 1 is below the EMAIL reached: never mailed; level 2 once.
        now_ = at(11, 30, 0);
        a.WyslijAlarmyEmail();
        QCOMPARE(mails_.size(), 1);
    }

    void delayCappedAt1000Minutes()
    {
        // 2000 minutes would fall due at 09:20 the next day; the cap brings that forward to 16
        // hours 40 minutes after the alarm.
        level(1, 2000, "first@example");
        ev_->DodajAlarm(1, 200, at(0, 0, 0));
        AlarmMail a = pass();
        now_ = at(16, 39, 59);
        a.WyslijAlarmyEmail();
        QCOMPARE(mails_.size(), 0);
        now_ = at(16, 40, 1);
        a.WyslijAlarmyEmail();
        QCOMPARE(mails_.size(), 1);
    }

    void levelsDueTogetherMailedInOnePass()
    {
        // With no delay both levels are overdue one second after the alarm. They go out in rising
        // order and EMAIL ends at the higher number, while each level still gets its own event.
        level(1, 0, "first@example");
        level(2, 0, "second@example");
        ev_->DodajAlarm(1, 200, at(10, 0, 0));
        AlarmMail a = pass();
        now_ = at(10, 0, 1);
        a.WyslijAlarmyEmail();
        QCOMPARE(mails_.size(), 2);
        QCOMPARE(mails_[0].to, QStringLiteral("first@example"));
        QCOMPARE(mails_[1].to, QStringLiteral("second@example"));
        QCOMPARE(column("select EMAIL from ALARM_EVENTS"), QVariantList{2});
        QCOMPARE(events(kod_zdarzenia::AlarmEmail),
                 (QVariantList{1 + 200 * 65536 + 1 * 16777216, 1 + 200 * 65536 + 2 * 16777216}));
    }

    void unwrittenFileLeavesTheLevelOpen()
    {
        level(1, 0, "first@example");
        ev_->DodajAlarm(1, 200, at(10, 0, 0));
        AlarmMail a = pass();
        now_ = at(10, 1, 0);
        // A failed write must leave EMAIL at 0 and log nothing; a level recorded as reached would
        // not be tried again by the next pass.
        writable_ = false;
        a.WyslijAlarmyEmail();
        QCOMPARE(column("select EMAIL from ALARM_EVENTS"), QVariantList{0});
        QCOMPARE(events(kod_zdarzenia::AlarmEmail), QVariantList());
        writable_ = true;
        a.WyslijAlarmyEmail();
        QCOMPARE(mails_.size(), 1);
        QCOMPARE(column("select EMAIL from ALARM_EVENTS"), QVariantList{1});
    }

    void controllerAlarmTextByType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("named alarms") << "hls-500"
                                      << "Перегрев";
        QTest::newRow("other type") << "tkr023"
                                    << "ERROR-7";
    }
    void controllerAlarmTextByType()
    {
        QFETCH(QString, type);
        QFETCH(QString, text);
        exec("update LOGGERS set DEVICETYPE = ?", {type});
        // init() does not clear this table, so the name from the previous data row has to go
        // first.
        exec("delete from NAZWY_ALARMOW");
        exec("insert into NAZWY_ALARMOW (ID_LOGGER, NR_ALARMU, NAZWA_AL) values (1, 100, 'Перегрев')");
        level(1, 0, "first@example");
        // For tkr023 the text is built from the number, ERROR-7; for the other type alarm 100 is
        // looked up in NAZWY_ALARMOW.
        ev_->DodajAlarm(1, type == "tkr023" ? 7 : 100, at(10, 0, 0));
        AlarmMail a = pass();
        now_ = at(10, 1, 0);
        a.WyslijAlarmyEmail();
        QCOMPARE(mails_.size(), 1);
        QCOMPARE(mails_[0].body.value(2), text);
    }

    void monitoringSlots_data()
    {
        // Start hour and interval in hours: 6 every 8 gives 6, 14 and 22, and the next, 30, lies
        // beyond the day.
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QStringList>("expected");
        // Passes every 2.5 minutes over a day from 00:00.
        QTest::newRow("6 every 8") << 6 << 8 << QStringList{"06:02", "14:02", "22:02"};
        QTest::newRow("24 counts as 0") << 6 << 24 << QStringList{"06:02"};
        QTest::newRow("0 once a day") << 13 << 0 << QStringList{"13:02"};
        // Hours before the start are not due, although last is still 0 then, and the series ends
        // with the day.
        QTest::newRow("every hour from 21") << 21 << 1 << QStringList{"21:02", "22:02", "23:02"};
    }
    void monitoringSlots()
    {
        QFETCH(int, start);
        QFETCH(int, interval);
        QFETCH(QStringList, expected);
        QStringList seen;
        double last = 0;
        // A pass falls on 06:00:00 sharp too, but a slot is due only after its full hour; 06:02:30
        // is the first pass that counts, shown as 06:02.
        for (QDateTime t = at(0, 0, 0); t < at(0, 0, 0, 5); t = t.addSecs(150)) {
            if (MonitoringNalezny(t, start, interval, last)) {
                seen << t.toString("HH:mm");
                // Without this the next pass in the same slot would be due again.
                last = text::toDelphiDate(t);
            }
        }
        QCOMPARE(seen, expected);
    }

    void monitoringMail()
    {
        settings_.ping = 1;
        settings_.pingStart = 6;
        settings_.pingCzas = 8;
        // Controller 1 is the only row so far, so the alarm and transmission code 3 go to it
        // alone; the update has to stay ahead of the inserts.
        exec("update LOGGERS set READ_ALARM = 1, READ_ALARM_NUMBER = 12, READ_STATUSTRANSMISJI = 3");
        exec("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, DEVICETYPE, ACTIVE_STATUS) "
             "values (2, 'Alfa', 1, 2, 'hls2000', 1)");
        // Inactive, so it must not appear in the mail body.
        exec("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, DEVICETYPE, ACTIVE_STATUS) "
             "values (3, 'Off', 1, 3, 'hls2000', 0)");
        AlarmMail a = pass();
        // No level 1 address: nothing written, nothing logged, the time unchanged.
        now_ = at(6, 1, 0);
        a.WyslijAlarmyEmail();
        QCOMPARE(mails_.size(), 0);
        QCOMPARE(events(kod_zdarzenia::MonitoringEmail), QVariantList());
        QCOMPARE(lastPing_, 0.0);

        exec("insert into ALARM_LEVELS (LEVEL_NUMBER, LEVEL_NAME, LEVEL_TIME, LEVEL_EMAIL) values (1, 'L1', 0, "
             "'boss@example')");
        now_ = at(5, 59, 0);
        a.WyslijAlarmyEmail();
        QCOMPARE(mails_.size(), 0);
        now_ = at(6, 1, 0);
        a.WyslijAlarmyEmail();
        QCOMPARE(mails_.size(), 1);
        QCOMPARE(mails_[0].to, QStringLiteral("boss@example"));
        QVERIFY2(mails_[0].subject.startsWith("Monitoring Vyx - Включенное, Дата высылки "),
                 qPrintable(mails_[0].subject));
        // Sorted by caption, not by id, since Alfa is controller 2. OK and ERR 3 come from the
        // lambda in pass(), and the active alarm adds its number.
        QCOMPARE(mails_[0].body, (QStringList{"пульт упр. Alfa, OK", "пульт упр. Komora 1, ERR 3, Тревога 12"}));
        QCOMPARE(events(kod_zdarzenia::MonitoringEmail), QVariantList{0});
        QCOMPARE(lastPing_, text::toDelphiDate(now_));
        now_ = at(6, 3, 0);
        a.WyslijAlarmyEmail();
        QCOMPARE(mails_.size(), 1);

        // A file that could not be written: the time moves on, no event (not retried).
        writable_ = false;
        // The next slot is 6 + 8 = 14. Unlike an alarm level, which stays open after a failed
        // write, this slot is used up, so the pass at 14:03 sends nothing.
        now_ = at(14, 1, 0);
        a.WyslijAlarmyEmail();
        QCOMPARE(events(kod_zdarzenia::MonitoringEmail), QVariantList{0});
        QCOMPARE(lastPing_, text::toDelphiDate(now_));
        writable_ = true;
        now_ = at(14, 3, 0);
        a.WyslijAlarmyEmail();
        QCOMPARE(mails_.size(), 1);
    }

    void shortMonitoringSubject()
    {
        settings_.ping = 1;
        // pingCzas stays 0, which means once a day from this hour.
        settings_.pingStart = 6;
        exec("insert into ALARM_LEVELS (LEVEL_NUMBER, LEVEL_NAME, LEVEL_TIME, LEVEL_EMAIL) values (1, 'L1', 0, "
             "'boss@example')");
        // Built here because pass() does not set krotkiTemat.
        UslugiAlarmowEmail u;
        u.zegar = [this] { return now_; };
        u.zapiszZadanie = [this](const QString& to, const QString& subject, bool& ok, const QStringList*) {
            mails_ << Mail{to, subject, {}};
            ok = true;
        };
        u.czytajUstawienia = [this](TMailUstaw& m) { m = settings_; };
        u.krotkiTemat = true;
        u.ostatniMonitoring = &lastPing_;
        AlarmMail a(*dm_, *ev_, u);
        now_ = at(6, 2, 0);
        a.WyslijAlarmyEmail();
        QCOMPARE(mails_.size(), 1);
        QCOMPARE(mails_[0].subject, QStringLiteral("Vyx-") + text::DataCzasTekst(now_));
    }

    void settingsOnTheModule()
    {
        TMailUstaw u{"smtp.example", 465, "vyx@example", "Haslo 1", "vyx", 1, 8, 6, true};
        ZapiszUstawieniaPoczty(*dm_, u);
        TMailUstaw back;
        // The values go through the table and back, so scrambling on writing and its reverse on
        // reading both take part.
        CzytajUstawieniaPoczty(*dm_, back);
        QCOMPARE(back.serwer, u.serwer);
        QCOMPARE(back.port, 465);
        QCOMPARE(back.haslo, QStringLiteral("Haslo 1"));
        const QString stored
            = column("select VALUE_STR from MY_STRINGS where VALUE_NAME = 'SMTP_PASSWD'").value(0).toString();
        QCOMPARE(stored.size(), 82);  // scrambled, not as typed
        QVERIFY(!stored.contains(QStringLiteral("Haslo")));
        QCOMPARE(back.pingStart, 6);
        QVERIFY(back.ssl);
        QCOMPARE(column("select VALUE_STR from MY_STRINGS where VALUE_NAME = 'SMTP_SSL'").value(0).toString(),
                 QStringLiteral("1"));
    }
};

QTEST_GUILESS_MAIN(TestAlarmMail)
#include "tst_alarm_mail.moc"
