/*
 * Feeds made-up rows to obliczWiersz, wartosciK and wygladKomorki and checks the texts, numbers,
 * alarm codes and colours that come out. Raw data goes in as DaneWiersza and lookups as lambdas in
 * ZrodlaWiersza, so no database takes part. The resulting WierszWyliczony is then given to
 * wygladKomorki, which picks the text and background colour of one column. Limits and samples are
 * also tried on wartosciK directly, without a row.
 */
#include <QtTest>

#include "vyx/core/history/ProcessRowValues.h"

using namespace vyx;

// Test data columns go through the meta-type system, which has to know this enum.
Q_DECLARE_METATYPE(KolorKomorki)

// The calculated columns of the process list and their cell colours.
class TestProcessRowValues : public QObject {
    Q_OBJECT

    // A controller row of `minuty` minutes (0: still running) whose program has the
    // estimated duration and tolerance given.
    static WierszWyliczony kontroler(int minuty, int szac, int odchylka)
    {
        DaneWiersza d;
        d.typ = QStringLiteral("hls-500");
        d.start = QDateTime(QDate(2026, 3, 1), QTime(8, 0));
        // An end time left invalid is what marks a process as still running.
        if (minuty > 0)
            d.koniec = d.start.addSecs(60 * minuty);
        d.operatorNr = 3;
        ZrodlaWiersza z;
        // Answers the program lookup: it ignores its six numbers and hands back the name, the
        // estimate and the tolerance through its reference arguments.
        z.nazwaProgramu = [=](int, int, int, int, int, int, QString& nazwa, double& s, double& o) {
            nazwa = QStringLiteral("Szynka");
            s = szac;
            o = odchylka;
        };
        return obliczWiersz(d, z);
    }

private slots:
    void durations_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("estimate");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("estimated");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<KolorKomorki>("colour");
        // The difference is shown without a sign: 90 - 60 and 120 - 90 both give 0:30, and the
        // colour tells the direction. With the tolerance of 20 that the test passes, a difference
        // of 30 is coloured and one of 10 is not.
        QTest::newRow("too long") << 90 << 60 << "1:30"
                                  << "1:00"
                                  << "0:30" << KolorKomorki::Czerwony;
        QTest::newRow("within the tolerance") << 90 << 100 << "1:30"
                                              << "1:40"
                                              << "0:10" << KolorKomorki::Brak;
        QTest::newRow("shorter") << 90 << 120 << "1:30"
                                 << "2:00"
                                 << "0:30" << KolorKomorki::Limonkowy;
        // Without an end the duration is blank and its number 0, so the difference is the whole
        // estimate and no colour applies.
        QTest::newRow("running") << 0 << 60 << ""
                                 << "1:00"
                                 << "1:00" << KolorKomorki::Brak;
    }
    void durations()
    {
        QFETCH(int, minutes);
        QFETCH(int, estimate);
        const WierszWyliczony w = kontroler(minutes, estimate, 20);
        QFETCH(QString, duration);
        QFETCH(QString, estimated);
        QFETCH(QString, difference);
        QFETCH(KolorKomorki, colour);
        QCOMPARE(w.czasProcesu, duration);
        QCOMPARE(w.czasprocint, minutes);
        QCOMPARE(w.szacCzasProcesu, estimated);
        QCOMPARE(w.czasroznica, difference);
        QCOMPARE(w.PRODUKT_NAME, QString("Szynka"));
        for (const char* pole : {"_czasProcesu", "_czasroznica"})
            QCOMPARE(wygladKomorki(pole, w, "hls-500", 0).tekst, colour);
        QCOMPARE(wygladKomorki("_szacCzasProcesu", w, "hls-500", 0).tekst, KolorKomorki::Brak);
    }

    void halfMinuteGoesToEven()
    {
        DaneWiersza d;
        d.typ = QStringLiteral("tks026");
        d.start = QDateTime(QDate(2026, 3, 1), QTime(8, 0));
        d.koniec = d.start.addSecs(90);  // 1.5 minutes
        // Halves round to the even number, so 1.5 and 2.5 both give 2; rounding halves up would
        // give 3 for the second. The empty sources show that a row can be calculated with no
        // lookup set.
        QCOMPARE(obliczWiersz(d, {}).czasprocint, 2);
        d.koniec = d.start.addSecs(150);  // 2.5 minutes
        QCOMPARE(obliczWiersz(d, {}).czasprocint, 2);
    }

    void limits_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<LimityK>("limits");
        QTest::addColumn<AgregatyProbek>("samples");
        QTest::addColumn<double>("k1");
        QTest::addColumn<double>("k3");
        QTest::addColumn<QList<int>>("alarms");
        LimityK maxk1;
        maxk1.MAXK1 = 800;
        AgregatyProbek hot;
        hot.p1 = 812;
        hot.p11 = 650;
        hot.p3 = 70;
        hot.p31 = 60;
        // K1 samples and limits are in tenths: 812 shows as 81.2 and exceeds the maximum of 800,
        // giving alarm 1. K3 of this type is in whole units, so 70 stays 70.0.
        QTest::newRow("MAXK1 800, 812") << "hls-500" << maxk1 << hot << 81.2 << 70.0 << QList<int>{1, 0, 0};
        LimityK noMin;  // MINK1 0: no minimum
        AgregatyProbek cold;
        cold.p1 = -50;
        cold.p11 = -300;
        // The sample of -300 is below 0, yet gives no alarm, because a minimum of 0 switches the
        // check off.
        QTest::newRow("MINK1 0") << "hls-500" << noMin << cold << -5.0 << 0.0 << QList<int>{0, 0, 0};
        LimityK min1;
        min1.MINK1 = 100;
        min1.MAXK1 = 800;
        min1.TYP_WARTOSCI1 = 1;  // K1 is the minimum
        // With the minimum chosen, K1 is 50 / 10 = 5.0 and lies below MINK1 100, giving alarm 2.
        // The highest sample, 900, is over MAXK1 800 but does not decide the alarm.
        QTest::newRow("minimum replaces maximum")
            << "hls-500" << min1 << AgregatyProbek{900, 50} << 5.0 << 0.0 << QList<int>{2, 0, 0};
        LimityK h855;
        // The limit is in tenths but humidity is whole, so the limit is rounded, half to even,
        // before the comparison. 86 is not above 86 and passes; 87 raises the alarm.
        h855.MAXK3 = 855;  // 85.5 goes to 86
        AgregatyProbek h86;
        h86.p3 = 86;
        QTest::newRow("MAXK3 855, humidity 86") << "hls-500" << h855 << h86 << 0.0 << 86.0 << QList<int>{0, 0, 0};
        h86.p3 = 87;
        QTest::newRow("MAXK3 855, humidity 87") << "hls-500" << h855 << h86 << 0.0 << 87.0 << QList<int>{0, 0, 1};
        LimityK h845;
        // Rounding halves up would make this 85 and let humidity 85 pass; half to even gives 84,
        // so 85 raises the alarm.
        h845.MAXK3 = 845;  // 84.5 goes to 84
        AgregatyProbek h85;
        h85.p3 = 85;
        QTest::newRow("MAXK3 845, humidity 85") << "hls-500" << h845 << h85 << 0.0 << 85.0 << QList<int>{0, 0, 1};
        AgregatyProbek plate;
        plate.p3 = 500;
        plate.p4 = 723;
        // fyn120 takes K3 from p4, 723 / 10 = 72.3; rav120 takes it from p3, 500 / 10 = 50.0.
        QTest::newRow("fyn120 K3 is the plate") << "fyn120" << LimityK{} << plate << 0.0 << 72.3 << QList<int>{0, 0, 0};
        QTest::newRow("rav120 K3 in tenths") << "rav120" << LimityK{} << plate << 0.0 << 50.0 << QList<int>{0, 0, 0};
    }
    void limits()
    {
        QFETCH(QString, type);
        QFETCH(LimityK, limits);
        QFETCH(AgregatyProbek, samples);
        QFETCH(QList<int>, alarms);
        const TWartosciK k = wartosciK(limits, samples, type);
        QFETCH(double, k1);
        QFETCH(double, k3);
        QCOMPARE(k.k1, k1);
        QCOMPARE(k.k3, k3);
        QCOMPARE((QList<int>{k.alarm1, k.alarm2, k.alarm3}), alarms);
    }

    void limitStateColours()
    {
        WierszWyliczony w;
        // Alarm 1, above the maximum, paints the background red and alarm 2, below the minimum,
        // blue; alarm2 keeps its default and its cell stays plain.
        w.alarm1 = 1;
        w.alarm3 = 2;
        QCOMPARE(wygladKomorki("_k1value", w, "hls-500", 0).tlo, KolorKomorki::Czerwony);
        QCOMPARE(wygladKomorki("_k2value", w, "hls-500", 0).tlo, KolorKomorki::Brak);
        QCOMPARE(wygladKomorki("_k3value", w, "hls-500", 0).tlo, KolorKomorki::Niebieski);
        // A terminal row with fault 8 is red all over; a controller's is not.
        QCOMPARE(wygladKomorki("ID_PROCES", w, "kev120", 8).tekst, KolorKomorki::Czerwony);
        QCOMPARE(wygladKomorki("ID_PROCES", w, "hls-500", 8).tekst, KolorKomorki::Brak);
    }

    void waterCounter_data()
    {
        QTest::addColumn<int>("alarmStat");
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("counter");
        // A non-zero ALARM_STAT is itself the counter; with 0 the counter comes from the sample's
        // mphase, here 37.
        QTest::newRow("ALARM_STAT 0") << 0 << 37 << 37;
        QTest::newRow("ALARM_STAT 5") << 5 << 37 << 5;
    }
    void waterCounter()
    {
        QFETCH(int, alarmStat);
        QFETCH(int, phase);
        DaneWiersza d;
        d.typ = QStringLiteral("rav120");
        d.alarmStat = alarmStat;
        ZrodlaWiersza z;
        z.wartosciK = [&](int, int, const QString& typ) {
            AgregatyProbek a;
            a.mphase = phase;
            return wartosciK({}, a, typ);
        };
        QFETCH(int, counter);
        QCOMPARE(obliczWiersz(d, z).licznikWody.toInt(), counter);
    }

    void terminalRow_data()
    {
        QTest::addColumn<QVariant>("operatorNr");
        QTest::addColumn<QString>("expected");
        // The lookup below would answer "name of 120", so the blank shows that number 120 gets no
        // name.
        QTest::newRow("OPERATOR 120") << QVariant(120) << "";
        QTest::newRow("OPERATOR 7") << QVariant(7) << "name of 7";
        QTest::newRow("no operator") << QVariant() << "";
    }
    void terminalRow()
    {
        QFETCH(QVariant, operatorNr);
        QFETCH(QString, expected);
        DaneWiersza d;
        d.typ = QStringLiteral("kev120");
        d.operatorNr = operatorNr;
        // Parts 1, 3 and 8 name products; part 2 is zeros.
        d.id1 = QStringLiteral("A000000000000000") + QString(16, '0') + QStringLiteral("B000000000000000")
            + QString(16 * 4, '0') + QStringLiteral("C000000000000000");
        ZrodlaWiersza z;
        z.nazwaOperatoraKev = [](const QString& t) { return QStringLiteral("name of ") + t; };
        // An unknown code comes back unchanged, so a part of zeros that was looked up and not
        // skipped would show in the product name. Each part is 16 characters: the 16 zeros after
        // A's part fill part 2 and the 64 after B's fill parts 4 to 7, which puts C in part 8.
        z.nazwaIdKev = [](int lista, const QString& kod) {
            return lista == 1 && kod.startsWith('A') ? QStringLiteral("Szynka")
                : lista == 1 && kod.startsWith('B')  ? QStringLiteral("Boczek")
                : lista == 1 && kod.startsWith('C')  ? QStringLiteral("Kurczak")
                                                     : kod;
        };
        const WierszWyliczony w = obliczWiersz(d, z);
        QCOMPARE(w.OperatorStr, expected);
        QCOMPARE(w.PRODUKT_NAME, QString("Szynka, Boczek, Kurczak"));
        QCOMPARE(w.szacCzasProcesu, QString());
    }
};

QTEST_APPLESS_MAIN(TestProcessRowValues)
#include "tst_processrowvalues.moc"
