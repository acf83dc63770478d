/*
 * Follows samples from database-like rows to what the chart shows. Rows made in memory go through
 * KopiujProbki into two tables: one takes every row, the other, meant for the chart, leaves out
 * event rows and may have the smoke and wet bulb columns swapped. Alarm, phase and cycle marks are
 * collected from the full table, while the cursor snaps to a time in the chart table and is then
 * looked up in the full one. Sample times come from the fixed start t0_, one minute apart, so
 * expected values can be worked out from the row number.
 */
#include <QtTest>

#include <ctime>

#include "vyx/history/ChartCursor.h"
#include "vyx/history/ChartIdentifiers.h"
#include "vyx/history/ChartMarks.h"
#include "vyx/history/ChartSampleTable.h"

using namespace vyx;

// The chart's sample tables, event rows, marks, cursor snap and identifier panel.
class TestChartSamples : public QObject {
    Q_OBJECT

    const QDateTime t0_{QDate(2026, 3, 1), QTime(8, 0)};

    // Builds sample i with values that reveal its number: i = 2 has ID_DATA 102, the time 08:02
    // and a chamber temperature of 62. The CycleHM text keeps its two-digit minutes only up to i =
    // 9.
    QVariantMap probka(int i, const QVariantMap& extra = {}) const
    {
        QVariantMap w{{"ID_DATA", 100 + i},
                      {"ID_PROCES", 1},
                      {"SAMPLE_DT", t0_.addSecs(60 * i)},
                      {"CYCL_MIN", i},
                      {"ALARM", 0},
                      {"ALARM_HLS", 0},
                      {"TemperatureF", 60.0 + i},
                      {"_temp_dymu", 30.0},
                      {"_temp_mokry", 40.0},
                      {"CYCLE", 1},
                      {"PHASE", 1},
                      {"CycleHM", QStringLiteral("00:0%1").arg(i)},
                      {"SET_CYCL_HM", "00:30"},
                      {"ALARM_STR", QString()}};
        // Inserting replaces the default under the same key, so a test can change one field, or
        // make it NULL with an empty QVariant.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            w.insert(it.key(), it.value());
        return w;
    }

    void kopiuj(const QList<QVariantMap>& wiersze, ChartSampleTable& all, ChartSampleTable& wyk, bool zamiana = false)
    {
        // The copy asks for its rows by index through a callback. Empty progress callbacks are
        // passed, so the copy must run without them.
        KopiujProbki(int(wiersze.size()), [&](int r) { return wiersze[r]; }, all, wyk, zamiana, {});
    }

private slots:
    // A row with a cycle minute is a sample whatever its alarms are. Without one it is an event as
    // soon as either alarm is NULL or non-zero, negative values included; two plain zeros still
    // make it a sample.
    void eventRow_data()
    {
        QTest::addColumn<QVariant>("cyklMin");
        QTest::addColumn<QVariant>("alarm");
        QTest::addColumn<QVariant>("alarmHls");
        QTest::addColumn<bool>("zdarzenie");
        QTest::newRow("sample") << QVariant(5) << QVariant(3) << QVariant(7) << false;
        QTest::newRow("NULL min, 0, NULL hls") << QVariant() << QVariant(0) << QVariant() << true;
        QTest::newRow("NULL min, 0, 0") << QVariant() << QVariant(0) << QVariant(0) << false;
        QTest::newRow("NULL min, alarm 10") << QVariant() << QVariant(10) << QVariant(0) << true;
        QTest::newRow("NULL min, hls -3") << QVariant() << QVariant(0) << QVariant(-3) << true;
        QTest::newRow("NULL min, NULL alarm") << QVariant() << QVariant() << QVariant(0) << true;
    }
    void eventRow()
    {
        QFETCH(QVariant, cyklMin);
        QFETCH(QVariant, alarm);
        QFETCH(QVariant, alarmHls);
        QTEST(wierszZdarzenia(cyklMin, alarm, alarmHls), "zdarzenie");
        ChartSampleTable all, wyk;
        // The same rule seen from the copy: an event row reaches the full table but not the chart
        // table, so the counts are 2 and 1.
        kopiuj({probka(0), probka(1, {{"CYCL_MIN", cyklMin}, {"ALARM", alarm}, {"ALARM_HLS", alarmHls}})}, all, wyk);
        QFETCH(bool, zdarzenie);
        QCOMPARE(all.liczba(), 2);
        QCOMPARE(wyk.liczba(), zdarzenie ? 1 : 2);
    }

    // The time axis in a zone with summer time: every ten minutes through both changes of
    // 2026, the same instants as QDateTime gives them.
    void sampleTimesAcrossOffsetChanges()
    {
        // The time zone belongs to the whole process, so the old value is kept for restoring at
        // the end. The C library takes up a changed TZ at tzset, which is why it follows each
        // change.
        const QByteArray tz = qgetenv("TZ");
        qputenv("TZ", "Europe/Warsaw");
        tzset();
        for (const QDate dzien : {QDate(2026, 3, 29), QDate(2026, 10, 25)}) {
            QVariantList czasy;
            // addSecs steps through real elapsed time, so the walk covers nine hours in March and
            // eleven in October, when the hour from 02:00 to 03:00 comes twice.
            for (QDateTime t(dzien.addDays(-1), QTime(20, 0)); t < QDateTime(dzien, QTime(6, 0)); t = t.addSecs(600))
                czasy << t;
            // Two awkward times, appended so that the sequence also runs backwards. 02:30 does not
            // exist on the March day and occurs twice on the October day; 01:59:59.999 checks that
            // milliseconds survive as a fraction of a second.
            czasy << QDateTime(dzien, QTime(2, 30)) << QDateTime(dzien, QTime(1, 59, 59, 999));
            ChartSampleTable all;
            for (const QVariant& t : czasy)
                all.dodaj(probka(0, {{"SAMPLE_DT", t}}));
            for (int i = 0; i < czasy.size(); ++i)
                QCOMPARE(all.czas(i), double(czasy[i].toDateTime().toMSecsSinceEpoch()) / 1000.0);
        }
        // A null value means that TZ was not set, so it is removed again and not left behind as an
        // empty variable.
        if (tz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", tz);
        tzset();
    }

    // Columns as arrays: NULL stays NULL, the swap reaches the chart table only.
    void copyAndSwap()
    {
        ChartSampleTable all, wyk;
        kopiuj({probka(0), probka(1, {{"_temp_dymu", QVariant()}})}, all, wyk, true);
        QCOMPARE(all.liczba(P_temp_dymu, 0), 30.0);
        QCOMPARE(all.liczba(P_temp_mokry, 0), 40.0);
        // Row 0 has smoke 30 and wet bulb 40, so the chart table must give 40 under smoke and 30
        // under wet bulb.
        QCOMPARE(wyk.liczba(P_temp_dymu, 0), 40.0);
        QCOMPARE(wyk.liczba(P_temp_mokry, 0), 30.0);
        // The NULL travels with the swap: it was the smoke value of row 1 and turns up under wet
        // bulb in the chart table, while the full table keeps it under smoke.
        QVERIFY(wyk.pusta(P_temp_mokry, 1));
        QVERIFY(all.pusta(P_temp_dymu, 1));
        QCOMPARE(all.wartosc(P_SAMPLE_DT, 1).toDateTime(), t0_.addSecs(60));
        QCOMPARE(all.wartosc(P_ID_DATA, 1).toInt(), 101);
        QCOMPARE(all.tekst(P_CycleHM, 1), QStringLiteral("00:01"));
        QCOMPARE(all.czas(1), double(t0_.addSecs(60).toMSecsSinceEpoch()) / 1000.0);
    }

    void progressAndCancel()
    {
        QList<QVariantMap> w;
        for (int i = 0; i < 10; ++i)
            w << probka(i);
        ChartSampleTable all, wyk;
        QList<int> pozycje;
        int ile = 0;
        // Cancelling is polled, and the fifth poll is the first to answer true.
        PostepWykresu p{[&](int pos, int max) {
                            QCOMPARE(max, 200);
                            pozycje << pos;
                        },
                        [&] { return ++ile > 4; }};
        KopiujProbki(
            int(w.size()), [&](int r) { return w[r]; }, all, wyk, false, p);
        // Rows 0 to 3 stay in the table after the cancel. Position 40 has already been reported
        // for row 4, but that row is not stored, hence five positions and four rows.
        QCOMPARE(all.liczba(), 4);
        QCOMPARE(pozycje, (QList<int>{0, 10, 20, 30, 40}));
        // One third is 33.3 and rounds down; a count beyond the total is capped at 100. With 1 of
        // 8 the exact value is 12.5, with 3 of 8 it is 37.5.
        QCOMPARE(Procent(1, 3), 33);
        QCOMPARE(Procent(5, 3), 100);
        QCOMPARE(Procent(1, 8), 12);  // halves to even
        QCOMPARE(Procent(3, 8), 38);
    }

    // The chart table taken column by column: row r is source row wiersze[r], each run of
    // consecutive rows whole, the smoke and wet bulb swapped or not.
    void chartRowsTakenTogether_data()
    {
        QTest::addColumn<QList<int>>("wiersze");
        QTest::addColumn<bool>("zamiana");
        for (bool zamiana : {false, true}) {
            QTest::addRow("all%s", zamiana ? ", swapped" : "") << QList<int>{0, 1, 2, 3} << zamiana;
            QTest::addRow("first two%s", zamiana ? ", swapped" : "") << QList<int>{0, 1} << zamiana;
            QTest::addRow("gaps%s", zamiana ? ", swapped" : "") << QList<int>{1, 3} << zamiana;
            QTest::addRow("none%s", zamiana ? ", swapped" : "") << QList<int>{} << zamiana;
        }
    }
    void chartRowsTakenTogether()
    {
        QFETCH(QList<int>, wiersze);
        QFETCH(bool, zamiana);
        ChartSampleTable all;
        // Smoke and alarm text differ from row to row, so a value taken from the wrong source row
        // can't pass unnoticed.
        for (int i = 0; i < 4; ++i)
            all.dodaj(probka(i, {{"_temp_dymu", 30.0 + i}, {"ALARM_STR", QStringLiteral("A%1").arg(i)}}));
        ChartSampleTable razem;
        // An empty list of rows is valid and must leave the table empty.
        razem.dodajWiersze(all, std::vector<int>(wiersze.begin(), wiersze.end()), zamiana);
        QCOMPARE(razem.liczba(), int(wiersze.size()));
        for (int r = 0; r < razem.liczba(); ++r) {
            const int z = wiersze[r];
            for (int pole = 0; pole < kLiczbaPolProbkiWykresu; ++pole) {
                // Works out which source column the field should hold: itself, or its partner when
                // the two bulbs are swapped.
                int zrodlo = pole;
                if (zamiana && pole == P_temp_dymu)
                    zrodlo = P_temp_mokry;
                else if (zamiana && pole == P_temp_mokry)
                    zrodlo = P_temp_dymu;
                QCOMPARE(razem.wartosc(pole, r), all.wartosc(zrodlo, z));
            }
            // A second check against plain numbers, independent of the field mapping above. With
            // rows 1 and 3 chosen, r = 1 means z = 3, so smoke is 33 and the text is A3, with
            // smoke found under wet bulb when swapped.
            QCOMPARE(razem.liczba(zamiana ? P_temp_mokry : P_temp_dymu, r), 30.0 + z);
            QCOMPARE(razem.tekst(P_ALARM_STR, r), QStringLiteral("A%1").arg(z));
        }
    }

    // A non-zero or NULL HLS alarm gives an icon even without a text, but alarm 75 suppresses it.
    // Without an HLS alarm, code 9 with its text gives one, while process start, step change and
    // process end, codes 1 to 3, do not.
    void alarmIcons_data()
    {
        QTest::addColumn<QVariant>("alarm");
        QTest::addColumn<QVariant>("alarmHls");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("ikona");
        QTest::newRow("75 with hls") << QVariant(75) << QVariant(12) << "x" << false;
        QTest::newRow("hls set") << QVariant(0) << QVariant(12) << "" << true;
        QTest::newRow("hls NULL") << QVariant(0) << QVariant() << "" << true;
        QTest::newRow("event alarm") << QVariant(9) << QVariant(0) << "Дверь" << true;
        QTest::newRow("process start") << QVariant(1) << QVariant(0) << "Начало процесса" << false;
        QTest::newRow("step change") << QVariant(2) << QVariant(0) << "Изменение шага" << false;
        QTest::newRow("process end") << QVariant(3) << QVariant(0) << "Конец процесса" << false;
        QTest::newRow("nothing") << QVariant(0) << QVariant(0) << "" << false;
    }
    void alarmIcons()
    {
        QFETCH(QVariant, alarm);
        QFETCH(QVariant, alarmHls);
        QFETCH(QString, tekst);
        QTEST(wierszZIkonaAlarmu(alarm, alarmHls, tekst), "ikona");
    }

    void hundredIconsAtMost()
    {
        QList<QVariantMap> w;
        // All 150 rows are events, with no cycle minute and alarm 9, so the chart table stays
        // empty and the marks can come from the full table alone. The sign of the HLS alarm
        // alternates: 5 in even rows, -5 in odd ones.
        for (int i = 0; i < 150; ++i)
            w << probka(i, {{"CYCL_MIN", QVariant()}, {"ALARM", 9}, {"ALARM_HLS", i % 2 ? -5 : 5}, {"ALARM_STR", "A"}});
        ChartSampleTable all, wyk;
        kopiuj(w, all, wyk);
        QCOMPARE(wyk.liczba(), 0);
        ZrodlaZnacznikow z;
        z.typ = "hls2000";
        z.tekstAlarmu = [](int kod, int, const QString& typ) { return QStringLiteral("%1/%2").arg(typ).arg(kod); };
        ZnacznikiWykresu m;
        ZbierzZnaczniki(all, z, m);
        QCOMPARE(m.alarmy.size(), kMaksIkonAlarmow);
        QCOMPARE(m.alarmy.last().ix, 100);
        QCOMPARE(m.alarmy[0].podpowiedz, QStringLiteral("hls2000/5"));
        // A negative HLS code marks an alarm that has ended. Icon 0, with code 5, is still open
        // and its tooltip is the looked-up text alone; icon 1, with -5, is ended and its tooltip
        // closes with the row's own alarm text.
        QVERIFY(!m.alarmy[0].zakonczony);
        QVERIFY(m.alarmy[1].zakonczony);
        QVERIFY(m.alarmy[1].podpowiedz.endsWith(QStringLiteral(" : A")));
    }

    // Both samples are in phase 4, so an unchanged phase gives one mark. For qvex700 a step name
    // stored for the second sample starts a new mark although the phase number is the same;
    // hls2000 ignores such a name.
    void phaseMarks_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<bool>("zapisanaNazwa");
        QTest::addColumn<int>("znaczniki");
        QTest::newRow("hls2000, same phase") << "hls2000" << false << 1;
        QTest::newRow("hls2000, a stored name is no matter") << "hls2000" << true << 1;
        QTest::newRow("qvex700, same phase") << "qvex700" << false << 1;
        QTest::newRow("qvex700, stored name at the second") << "qvex700" << true << 2;
    }
    void phaseMarks()
    {
        QFETCH(QString, typ);
        QFETCH(bool, zapisanaNazwa);
        ChartSampleTable all, wyk;
        kopiuj({probka(0, {{"PHASE", 4}}), probka(1, {{"PHASE", 4}})}, all, wyk);
        ZrodlaZnacznikow z;
        z.typ = typ;
        z.idLogger = 2;
        // Differs on purpose from the ID_PROCES of 1 in the rows: the lookup below answers only
        // for 20, so the second mark needs the process number of the sources.
        z.idProces = 20;
        // Says yes for a single combination, logger 2, step 4, process 20 and data 101, which is
        // the second sample.
        z.jestNazwaKroku = [&](int l, int k, int p, int d) {
            return zapisanaNazwa && l == 2 && k == 4 && p == 20 && d == 101 ? 1 : 0;
        };
        z.nazwaKroku = [](int, int krok, const QString&, int, bool, int idData) {
            return QStringLiteral("Krok %1 @%2").arg(krok).arg(idData);
        };
        ZnacznikiWykresu m;
        ZbierzZnaczniki(all, z, m);
        QTEST(int(m.fazy.size()), "znaczniki");
        // The data number in the name shows that the mark was made at the first sample of the
        // phase, 100, and not at the second.
        QCOMPARE(m.fazy[0].nazwa, QStringLiteral("Krok 4 @100"));
    }

    void cycleMarks()
    {
        ChartSampleTable all, wyk;
        // Cycle 1 covers rows 0 and 1, cycle 2 rows 2 and 3. Row 0 has a set time of 00:20 while
        // row 1 keeps the default 00:30, so the result tells which row the set time was taken
        // from.
        kopiuj({probka(0, {{"SET_CYCL_HM", "00:20"}}), probka(1), probka(2, {{"CYCLE", 2}}), probka(3, {{"CYCLE", 2}})},
               all, wyk);
        ZnacznikiWykresu m;
        ZbierzZnaczniki(all, {}, m);
        QCOMPARE(m.cykle.size(), 2);
        // The set time comes from the first row of a cycle, the actual time from its last: 00:01
        // from row 1 and 00:03 from row 3.
        QCOMPARE(m.cykle[0].zadanyCzas, QStringLiteral("00:20"));
        QCOMPARE(m.cykle[0].rzeczywistyCzas, QStringLiteral("00:01"));
        QCOMPARE(m.cykle[1].nrCyklu, 2);
        QCOMPARE(m.cykle[1].rzeczywistyCzas, QStringLiteral("00:03"));
    }

    // The cursor goes to the first sample at or after the mouse, so 90 gives 120 and 60 stays at
    // 60. If there is none within the visible range, it takes the last one inside it: a mouse at
    // 200 with the range ending at 150 gives 120. A range without samples gives no time.
    void cursorSnap_data()
    {
        QTest::addColumn<int>("mysz");  // seconds after t0
        QTest::addColumn<int>("od");
        QTest::addColumn<int>("doo");
        QTest::addColumn<int>("czas");  // -1: none
        QTest::newRow("between samples") << 90 << 0 << 600 << 120;
        QTest::newRow("on a sample") << 60 << 0 << 600 << 60;
        QTest::newRow("after all") << 1000 << 0 << 600 << 240;
        QTest::newRow("range ends first") << 200 << 0 << 150 << 120;
        QTest::newRow("nothing visible") << 10 << 1000 << 2000 << -1;
    }
    void cursorSnap()
    {
        ChartSampleTable all, wyk;
        // A sample without a chamber value is no point of the chamber series.
        kopiuj({probka(0), probka(1), probka(2), probka(3, {{"TemperatureF", QVariant()}}), probka(4)}, all, wyk);
        // Chart times are seconds since the epoch as doubles, so the offsets of the data rows are
        // added to the first sample's time.
        const double b = all.czas(0);
        QFETCH(int, mysz);
        QFETCH(int, od);
        QFETCH(int, doo);
        QFETCH(int, czas);
        const auto t = przyciagnijCzas(wyk, b + mysz, b + od, b + doo);
        QCOMPARE(t.has_value(), czas >= 0);
        if (t) {
            QCOMPARE(*t, b + czas);
            // The row number is the offset in minutes, since the full table also keeps row 3: 240
            // seconds is row 4.
            QCOMPARE(wierszCzasu(all, *t), czas / 60);
        }
        QCOMPARE(wierszCzasu(all, b + 7), 0);  // no row: the first
    }

    void identifierPanel()
    {
        // A name that is empty or blank is an unused slot.
        const QStringList nazwy{"Partia", "", "Produkt", " ", "", "", "", ""};
        // Gives a text for parts 1 and 2 of identifiers 1 to 3 and nothing beyond, which limits
        // the panel to two rows.
        const auto czesc
            = [](int id, int cz) { return cz <= 2 && id <= 3 ? QStringLiteral("%1.%2").arg(id).arg(cz) : QString(); };
        const PanelIdentyfikatorow p = panelIdentyfikatorow("kev120", nazwy, czesc, {});
        // Bit n stands for name n: Partia sets bit 0 and Produkt bit 2, together 1 + 4 = 5.
        // Identifiers and parts count from 1 but the panel from 0, so wiersze[1][2] holds part 2
        // of identifier 3.
        QCOMPARE(p.maska.value_or(0), quint8(5));
        QCOMPARE(p.podpisy[2], QStringLiteral("Produkt"));
        QCOMPARE(p.wiersze.size(), 2);
        QCOMPARE(p.wiersze[1][0], QStringLiteral("1.2"));
        QCOMPARE(p.wiersze[1][2], QStringLiteral("3.2"));

        // Here the panel is built from stored records, without names or a part lookup, and has no
        // mask. The two records share the number 1 and so fall into one row, each in its own
        // column with its own caption; columns beyond them keep an empty caption.
        const PanelIdentyfikatorow h = panelIdentyfikatorow(
            "hls2000", {}, {}, {WierszIdentyfikatora{1, "Partia", "L-1"}, WierszIdentyfikatora{1, "Produkt", "P7"}});
        QVERIFY(!h.maska);
        QCOMPARE(h.wiersze.size(), 1);
        QCOMPARE(h.podpisy[1], QStringLiteral("Produkt"));
        QCOMPARE(h.wiersze[0][1], QStringLiteral("P7"));
        QVERIFY(h.podpisy[2].isEmpty());
    }
};

// Runs without an application object, so no test here may rely on an event loop.
QTEST_APPLESS_MAIN(TestChartSamples)
#include "tst_chartsamples.moc"
