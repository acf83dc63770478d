/*
 * Runs the event log, level, alarm and name lookup classes against one real database and checks
 * the stored rows with plain SQL. initTestCase creates the database once and builds both objects
 * under test on it; the cases then share it in the order they are declared, with nothing rolled
 * back between them. They stay apart by using their own controller keys or numbers, or by clearing
 * a table first, so a new case must not reuse a key whose rows another case counts on.
 */
#include <QtTest>

#include "tests/vyx/core/events/TestDatabase.h"

#include "tests/vyx/core/db/QueryBinding.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/ProcessAlarmSettingsDb.h"
#include "vyx/core/events/Tdm1Nazwy.h"
#include "vyx/core/events/Tdm1Zdarzenia.h"
#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

using namespace vyx;

// The event log, notification levels, open alarms, alarm names and the name dictionaries
// on an embedded database brought to the current schema.
class TestEventsDb : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Members are destroyed in reverse order: first the two objects built on *dm_, then the
    // database, and only then the temporary folder that holds its file.
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<Tdm1Zdarzenia> ev_;
    std::unique_ptr<Tdm1Nazwy> nazwy_;

    // A failed statement marks the running case as failed, but QVERIFY2 returns only from this
    // helper, so the case goes on.
    void exec(const QString& sql, const QVariantList& values = {})
    {
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        dbtest::bindInOrder(q, values);
        QVERIFY2(dm_->WykonajZapis(q), qPrintable(sql));
    }
    // Collects only the first column of each row; an empty result gives an empty list.
    QVariantList rows(const QString& sql, const QVariantList& values = {})
    {
        db::Query q(dm_->IBTransactionGet, QStringList{sql});
        dbtest::bindInOrder(q, values);
        q.open();
        QVariantList r;
        for (q.first(); !q.eof(); q.next())
            r << q.field(0);
        return r;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = nowaBazaTestowa(dir_.path());
        QVERIFY(dm_);
        ev_ = std::make_unique<Tdm1Zdarzenia>(*dm_);
        nazwy_ = std::make_unique<Tdm1Nazwy>(*dm_);
    }

    void eventLogRow()
    {
        const QDateTime t(QDate(2026, 3, 4), QTime(5, 6, 7));
        ev_->DodajZdarzenie(50, 3, 34340871, t);
        ev_->DodajZdarzenie(36, 3, 0, t);
        QCOMPARE(rows("select ID_STATUS from MYEVENTS where EVENT1 = 50"), QVariantList{34340871});
        QCOMPARE(rows("select DT from MYEVENTS where EVENT1 = 36").value(0).toDateTime(), t);
        QCOMPARE(rows("select count(*) from MYEVENTS where ID_EV is null").value(0).toInt(), 0);
    }

    void levelNumbers()
    {
        exec("delete from ALARM_LEVELS");
        // The 99 is ignored: a new level gets its number from the table, so the three become 1, 2
        // and 3.
        ev_->DodajPoziom({99, "Pierwszy", 5, "a@b"});
        ev_->DodajPoziom({0, "Drugi", 10, "c@d"});
        ev_->DodajPoziom({0, "Trzeci", 15, "e@f"});
        QCOMPARE(rows("select LEVEL_NUMBER from ALARM_LEVELS order by 1"), (QVariantList{1, 2, 3}));
        exec("delete from ALARM_LEVELS where LEVEL_NUMBER = 3");
        // With level 3 deleted, its number is given out again.
        ev_->DodajPoziom({0, "Znowu", 20, "g@h"});
        TPoziom p;
        ev_->CzytajPoziom(3, p);
        QCOMPARE(p.LEVEL_NAME, QStringLiteral("Znowu"));
        QCOMPARE(p.LEVEL_TIME, 20);
        p.LEVEL_EMAIL = "x@y";
        ev_->ZmienPoziom(p);
        ev_->CzytajPoziom(3, p);
        QCOMPARE(p.LEVEL_EMAIL, QStringLiteral("x@y"));
        // p still holds level 3 here, so the zero and the empty address prove that a missing level
        // clears the record.
        ev_->CzytajPoziom(42, p);
        QCOMPARE(p.LEVEL_NUMBER, 0);
        QVERIFY(p.LEVEL_EMAIL.isEmpty());
        ev_->OtworzPoziomy();
        QCOMPARE(ev_->IBQueryPoziomy.recordCount(), 3);
        ev_->DodajPoziomSterownika(7, 2);
        QCOMPARE(rows("select count(*) from ALARM_SET where ID_LOGGER = 7").value(0).toInt(), 1);
        ev_->UsunPoziomSterownika(7, 2);
        QCOMPARE(rows("select count(*) from ALARM_SET where ID_LOGGER = 7").value(0).toInt(), 0);
    }

    void openAlarms()
    {
        const QDateTime first(QDate(2026, 1, 1), QTime(8, 0));
        ev_->DodajAlarm(9, 12, first);
        // An alarm that is already open keeps its first time: 8:00 stays, 8:10 is dropped.
        ev_->DodajAlarm(9, 12, first.addSecs(600));
        QCOMPARE(rows("select MY_DT from ALARM_EVENTS where ID_LOGGER = 9 and ALARM_NUMBER = 12").value(0).toDateTime(),
                 first);
        ev_->UstawPoziomEmailAlarmu(9, 12, 2);
        QCOMPARE(rows("select EMAIL from ALARM_EVENTS where ID_LOGGER = 9").value(0).toInt(), 2);
        ev_->DodajAlarm(9, 200, first);
        ev_->DodajAlarm(9, 199, first);
        QVERIFY(!ev_->BrakAlarmu(9, 200));
        // Both ends of the range count: 12 and 199 go, 200 stays.
        ev_->UsunAlarmy(9, 1, 199);
        QCOMPARE(rows("select ALARM_NUMBER from ALARM_EVENTS where ID_LOGGER = 9"), QVariantList{200});
        ev_->UsunAlarmy(9, 200, 200);
        QVERIFY(ev_->BrakAlarmu(9, 200));
    }

    void alarmLine()
    {
        exec("insert into NAZWY_ALARMOW (ID_LOGGER, NR_ALARMU, NAZWA_AL) values (4, 11, 'Przegrzanie')");
        // The name is stored under 11 but found for alarm 12, the same shift by one that
        // KodNazwyAlarmu makes. Alarm 13 has no row, so a blank takes the place of its name.
        QCOMPARE(ev_->TekstAlarmu(12, 4, "hls2000"), QStringLiteral("ERROR-12 Przegrzanie"));
        QCOMPARE(ev_->TekstAlarmu(13, 4, "hls2000"), QStringLiteral("ERROR-13  "));
        QCOMPARE(ev_->TekstAlarmu(199, 4, "hls2000"), QStringLiteral("допустимое отклонение темп. от заданной:"));
    }

    void programAndStepNames()
    {
        exec(
            "insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) values (4, 101, 'Mycie?', 0)");
        exec(
            "insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) values (4, 3, 'Kiełbasa', 0)");
        // Program 101 has a fixed name that wins over the stored row; program 3 has none and shows
        // its row.
        QCOMPARE(nazwy_->NazwaProgramuKrotko(4, 101), QStringLiteral("МОЙКА"));
        QCOMPARE(nazwy_->NazwaProgramuKrotko(4, 3), QStringLiteral("Kiełbasa"));
        QCOMPARE(nazwy_->NazwaProgramuKrotko(4, 5), QString());
        // The default names must be checked before the insert below, because a stored name for
        // step 2 would win over them.
        QCOMPARE(nazwy_->NazwaKroku(4, 2, "tks2100", 0, false, 0), QStringLiteral("СУШКА 1"));
        QCOMPARE(nazwy_->NazwaKroku(4, 13, "tks2100", 0, false, 0), QStringLiteral(" "));
        QCOMPARE(nazwy_->NazwaKroku(4, 2, "tks026", 0, false, 0), QStringLiteral(" "));
        QCOMPARE(nazwy_->NazwaKroku(4, 2, "hls2000", 0, true, 0), QStringLiteral("МОЙКА"));
        exec("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES, ID_DATA) values (4, 2, ' "
             "Wędzenie ', 0, 0)");
        // The stored name comes back without its outer blanks, and on tks2100 it also replaces the
        // default of step 2.
        QCOMPARE(nazwy_->NazwaKroku(4, 2, "hls2000", 0, false, 0), QStringLiteral("Wędzenie"));
        QCOMPARE(nazwy_->NazwaKroku(4, 2, "tks2100", 0, false, 0), QStringLiteral("Wędzenie"));
    }

    void processAlarmSettingsRows()
    {
        QVERIFY(!CzytajAlarmProcesu(*dm_).aktywny);  // no rows: off
        schema::Tdm1SchemaSession session(*dm_);
        schema::SettingsRows wiersze(session);
        QVERIFY(wiersze.ZapiszUstawienie("ALARM_PROCES_ACTIVE", "TRUE"));
        QVERIFY(wiersze.ZapiszUstawienie("ALARM_PROCES_TIME", "00:15:00"));
        QVERIFY(wiersze.ZapiszUstawienie("ALARM_PROCES_TEMP_DIFF", "4"));
        QVERIFY(wiersze.ZapiszUstawienie("ALARM_PROCES_TIME_HUM", "00:30:00"));
        QVERIFY(wiersze.ZapiszUstawienie("ALARM_PROCES_HUM_DIFF", "8"));
        const UstawieniaAlarmuProcesu u = CzytajAlarmProcesu(*dm_);
        QVERIFY(u.aktywny);
        QCOMPARE(u.czasTemp, 15.0 / 1440.0);
        QCOMPARE(u.roznicaTemp, 4);
        QCOMPARE(u.roznicaWilg, 8);
        // One emptied row is enough to turn the alarm off, though the flag still says TRUE.
        QVERIFY(wiersze.ZapiszUstawienie("ALARM_PROCES_TIME", ""));
        QVERIFY(!CzytajAlarmProcesu(*dm_).aktywny);
    }

    void identifierAndOperatorNames()
    {
        QCOMPARE(nazwy_->NazwaIdentyfikatoraRodzaju(4, 1, "12345"), QStringLiteral("12345"));
        exec("insert into IDENTYFIKATORY2 (ID_LOGGER, IDENTYFIKATOR, ID_RODZAJ, NAZWA) values (4, '12345', 0, "
             "'Szynka')");
        // Asked for kind 1, the lookup still finds the row stored under kind 0. Before the insert
        // the identifier itself came back.
        QCOMPARE(nazwy_->NazwaIdentyfikatoraRodzaju(4, 1, "12345"), QStringLiteral("Szynka"));
        QCOMPARE(nazwy_->NazwaOperatoraKEV("ab"), QStringLiteral("0"));
        // The first two characters are the operator number, so 07XYZ means operator 7. Text
        // without a number gives 0, and 9999 means operator 99, which without its row gives the
        // whole text back.
        QCOMPARE(nazwy_->NazwaOperatoraKEV("07XYZ"), QStringLiteral("Оператор 7"));
        exec("delete from KEV120_OPERATORS where ID_OPERATOR = 99");
        QCOMPARE(nazwy_->NazwaOperatoraKEV("9999"), QStringLiteral("9999"));
    }
};

QTEST_GUILESS_MAIN(TestEventsDb)
#include "tst_events_db.moc"
