/*
 * Checks the two steps behind the samples grid: wyliczProbke, which turns one raw row into a map
 * with calculated fields, and UstawKolumnyProbek, which shows, titles and binds a fixed list of
 * columns for a device type. The table-driven tests come in pairs: a slot ending in _data fills
 * rows, and Qt Test runs the slot of the same name once for each. The look-ups are lambdas whose
 * answers carry their own mark, so an expected text also proves which look-up was used. Columns
 * are addressed by their index in the list, so a change in the order of domyslneKolumnyProbek
 * moves the numbers expected here.
 */
#include <QtTest>

#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/core/history/SampleRowValues.h"
#include "vyx/history/SampleColumnSet.h"

using namespace vyx;

// The calculated columns of a sample and the column sets of the samples grid, without a
// database: the look-ups are stand-ins that show which were asked.
class TestSampleValues : public QObject {
    Q_OBJECT

    static ZrodlaProbki zrodla()
    {
        // The letters E, A and K keep the three text look-ups apart: "K258" can only have come
        // from the controller code look-up.
        ZrodlaProbki z;
        // Code 0 gives a null string, meaning no event text; rows with ALARM 0 use this to reach
        // the alarm look-ups.
        z.tekstZdarzenia = [](int kod) { return kod == 0 ? QString() : QStringLiteral("E%1").arg(kod); };
        // The type goes into the answer because it may differ from the device's own, as the kon-vq
        // row below shows.
        z.tekstAlarmu = [](int kod, int, const QString& typ) { return QStringLiteral("A%1/%2").arg(kod).arg(typ); };
        z.tekstKoduAlarmuSterownika = [](int kod) { return QStringLiteral("K%1").arg(kod); };
        // Just the step number and the washing flag shape the answer, so the other arguments are
        // not checked by these tests.
        z.nazwaKroku = [](int, int krok, const QString&, int, bool mycie, int) {
            return mycie ? QStringLiteral("МОЙКА") : QStringLiteral("Krok %1").arg(krok);
        };
        z.dodatkiKroku = [](int, int, const QString&, int, bool, int) { return QStringLiteral("D1: 12.5"); };
        return z;
    }

    // Joins the indexes of the visible columns into one text, so a failed comparison prints both
    // whole sets instead of the first difference.
    static QString kolumny(const QList<KolumnaProbek>& k)
    {
        QStringList widoczne;
        for (int i = 0; i < k.size(); ++i)
            if (k[i].widoczna)
                widoczne << QString::number(i);
        return widoczne.join(QLatin1Char(','));
    }

    // Expands closed ranges: {{0, 1}, {3, 4}} gives "0,1,3,4". Nothing is sorted here, so ranges
    // must be listed in rising order without overlap to match what kolumny() produces.
    static QString zakres(std::initializer_list<std::pair<int, int>> zakresy)
    {
        QStringList r;
        for (auto [od, doo] : zakresy)
            for (int i = od; i <= doo; ++i)
                r << QString::number(i);
        return r.join(QLatin1Char(','));
    }

private slots:
    // Texts formatted through the default locale then do not depend on the machine, for instance
    // the decimal point of "-1.0".
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void calculatedColumns_data()
    {
        // Names and types must match the QFETCH calls in calculatedColumns. The expected value is
        // a QVariant so that one table can hold numbers, texts and null.
        QTest::addColumn<QString>("typ");
        QTest::addColumn<bool>("opisy");
        QTest::addColumn<QVariantMap>("wiersz");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QVariant>("oczekiwane");

        // Builds a row holding just the named fields; other fields are absent from the map, not
        // present with null.
        const auto w = [](std::initializer_list<std::pair<const char*, QVariant>> pola) {
            QVariantMap m;
            for (auto& [k, v] : pola)
                m.insert(QString::fromLatin1(k), v);
            return m;
        };
        QTest::newRow("temperature tenths")
            << "hls-500" << true << w({{"TEMPERATURE", 653}}) << "TemperatureF" << QVariant(65.3);
        // A missing reading stays null and must not turn into 0.0.
        QTest::newRow("temperature null")
            << "hls-500" << true << w({{"TEMPERATURE", QVariant()}}) << "TemperatureF" << QVariant();
        // This type's value is not divided by ten: 72 stays 72.0, where tenths would give 7.2.
        QTest::newRow("tkr023 core as stored")
            << "tkr023" << true << w({{"TEMP_BAR", 72}}) << "TEMP_BARF" << QVariant(72.0);
        // The bare number is expected; had the step look-up been used, the text would be "Krok 3".
        QTest::newRow("tkr023 phase as step") << "tkr023" << true << w({{"PHASE", 3}, {"ALARM", 75}, {"ALARM_HLS", 5}})
                                              << "_nazwa_kroku" << QVariant(QStringLiteral("3"));
        // ALARM_HLS is filled in, yet adds nothing for this type; compare "alarm 75 details"
        // below.
        QTest::newRow("tkr023 no alarm details")
            << "tkr023" << true << w({{"PHASE", 3}, {"ALARM", 75}, {"ALARM_HLS", 5}}) << "ALARM_STR"
            << QVariant(QStringLiteral("E75"));
        // K7 of 120 is 120.0 here but 12.0 in the "other K7 tenths" row. The next row shows that
        // the exception does not extend to this type's temperature.
        QTest::newRow("vrl-500 K7 as stored") << "vrl-500" << true << w({{"K7", 120}}) << "_k7" << QVariant(120.0);
        QTest::newRow("vrl-500 temperature tenths")
            << "vrl-500" << true << w({{"TEMPERATURE", 653}}) << "TemperatureF" << QVariant(65.3);
        QTest::newRow("other K7 tenths") << "hls-500" << true << w({{"K7", 120}}) << "_k7" << QVariant(12.0);
        // 999 is a decoy: 45.5 comes from HUMIDITY 455, while reading the plate field in tenths
        // would give 99.9.
        QTest::newRow("rav120 plate is humidity")
            << "rav120" << true << w({{"HUMIDITY", 455}, {"TEMP_PLYTY", 999}}) << "_temp_plyty" << QVariant(45.5);
        // With humidity null the result is null too; it does not fall back to the plate field.
        QTest::newRow("rav120 plate null humidity")
            << "rav120" << true << w({{"HUMIDITY", QVariant()}, {"TEMP_PLYTY", 999}}) << "_temp_plyty" << QVariant();
        // 75 minutes are 1 x 60 + 15.
        QTest::newRow("cycle minutes") << "tks026" << true << w({{"CYCL_MIN", 75}}) << "CycleHM"
                                       << QVariant(QStringLiteral("01:15"));
        // 6001 is 100 x 60 + 1. Hours neither wrap at 24 nor get cut to two digits.
        QTest::newRow("cycle of 100 hours")
            << "tks026" << true << w({{"CYCL_MIN", 6001}}) << "CycleHM" << QVariant(QStringLiteral("100:01"));
        // 5999 is 99 x 60 + 59, the last value whose hours fit in two digits.
        QTest::newRow("cycle of 99 hours")
            << "tks026" << true << w({{"CYCL_MIN", 5999}}) << "CycleHM" << QVariant(QStringLiteral("99:59"));
        QTest::newRow("cycle null") << "tks026" << true << w({{"CYCL_MIN", QVariant()}}) << "CycleHM" << QVariant();
        // Unlike CYCL_MIN in the row above, a null set time reads as zero minutes.
        QTest::newRow("set cycle null is 0") << "tks026" << true << w({{"SET_CYCL_MIN", QVariant()}}) << "SET_CYCL_HM"
                                             << QVariant(QStringLiteral("00:00"));
        // The field must still exist in the result, holding null, since calculatedColumns checks
        // for its presence first.
        QTest::newRow("no descriptions: no step")
            << "hls-500" << false << w({{"PHASE", 2}}) << "_nazwa_kroku" << QVariant();
        // The same packed number as in "alarm 75 details", to show that the details go away and
        // the event text stays.
        QTest::newRow("no descriptions: event text only")
            << "hls-500" << false << w({{"ALARM", 75}, {"ALARM_HLS", int(0xFFF60005)}}) << "ALARM_STR"
            << QVariant(QStringLiteral("E75"));
        QTest::newRow("no descriptions: no extras")
            << "qvex700" << false << w({{"PHASE", 2}}) << "Dodatki" << QVariant();
        // The number holds two 16-bit halves. The low one, 0x0005, gives D5; the high one, 0xFFF6,
        // is -10 as a signed value and gives -1.0 in tenths. The cast is needed because the
        // literal does not fit a signed int.
        QTest::newRow("alarm 75 details") << "hls-500" << true << w({{"ALARM", 75}, {"ALARM_HLS", int(0xFFF60005)}})
                                          << "ALARM_STR" << QVariant(QStringLiteral("E75 D5  -1.0"));
        // ALARM 0 has no event text, so the alarm look-up answers, and it is asked with type
        // hls2000 instead of kon-vq.
        QTest::newRow("controller alarm as hls2000") << "kon-vq" << true << w({{"ALARM", 0}, {"ALARM_HLS", 17}})
                                                     << "ALARM_STR" << QVariant(QStringLiteral("A17/hls2000"));
        QTest::newRow("qvex700 alarm code") << "qvex700" << true << w({{"ALARM", 0}, {"ALARM_HLS", 258}}) << "ALARM_STR"
                                            << QVariant(QStringLiteral("K258"));
        // Both codes have a text here; the event's is taken and the alarm look-up's "A17/hls-500"
        // must not appear.
        QTest::newRow("event text wins") << "hls-500" << true << w({{"ALARM", 7}, {"ALARM_HLS", 17}}) << "ALARM_STR"
                                         << QVariant(QStringLiteral("E7"));
        QTest::newRow("step name") << "hls-500" << true << w({{"PHASE", 4}}) << "_nazwa_kroku"
                                   << QVariant(QStringLiteral("Krok 4"));
        QTest::newRow("qvex700 extras") << "qvex700" << true << w({{"PHASE", 4}}) << "Dodatki"
                                        << QVariant(QStringLiteral("D1: 12.5"));
        // The look-up would return a text for any type, so null proves that its answer is not used
        // here.
        QTest::newRow("extras only on qvex700") << "hls-500" << true << w({{"PHASE", 4}}) << "Dodatki" << QVariant();
    }

    void calculatedColumns()
    {
        QFETCH(QString, typ);
        QFETCH(bool, opisy);
        QFETCH(QVariantMap, wiersz);
        QFETCH(QString, pole);
        QFETCH(QVariant, oczekiwane);
        // The last number, 3, is not a washing program; washingProgramNamesTheStep passes 101 in
        // its place.
        const QVariantMap r = wyliczProbke(wiersz, ProcesProbek{typ, 1, 2, 3}, zrodla(), opisy);
        // A missing key also reads as a null QVariant, so without this check the null rows would
        // pass when the field was never calculated.
        QVERIFY2(r.contains(pole), qPrintable(pole));
        const QVariant v = r.value(pole);
        // Null has to be sorted out first, because an empty QVariant would otherwise be compared
        // as text and match an empty string.
        if (oczekiwane.isNull()) {
            QVERIFY2(v.isNull(), qPrintable(v.toString()));
        } else if (oczekiwane.typeId() == QMetaType::Double) {
            // QCOMPARE on doubles allows a tiny relative difference, so 653 divided by ten may be
            // compared with 65.3.
            QCOMPARE(v.toDouble(), oczekiwane.toDouble());
        } else {
            QCOMPARE(v.toString(), oczekiwane.toString());
        }
    }

    void washingProgramNamesTheStep()
    {
        // Differs from the table's process in its last number, and that alone makes the step
        // look-up receive the washing flag.
        const QVariantMap r
            = wyliczProbke({{"PHASE", 2}}, ProcesProbek{QStringLiteral("hls-500"), 1, 2, 101}, zrodla(), true);
        QCOMPARE(r.value("_nazwa_kroku").toString(), QStringLiteral("МОЙКА"));
    }

    void columnSets_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("eraseBuffer");
        QTest::addColumn<QString>("widoczne");
        // Column 28 (F0/P0) with the pasteurisation option off.
        QTest::newRow("qvex700") << "qvex700" << 0 << zakres({{0, 9}, {12, 24}, {29, 29}});
        QTest::newRow("hls-500") << "hls-500" << 0 << zakres({{0, 9}, {12, 24}, {26, 27}});
        for (const char* t : {"qvx1000", "hls2000", "hlsmas", "ziz-500"})
            QTest::newRow(t) << t << 0 << zakres({{0, 9}, {12, 24}});
        QTest::newRow("belora") << "belora" << 0 << zakres({{0, 9}, {12, 23}});
        QTest::newRow("vrl-500") << "vrl-500" << 0 << zakres({{0, 9}, {13, 18}});
        for (const char* t : {"tks026", "vq-026"})
            QTest::newRow(t) << t << 0 << zakres({{0, 3}, {5, 7}, {9, 11}, {13, 13}});
        QTest::newRow("tks150") << "tks150" << 0 << zakres({{0, 9}, {13, 13}});
        // For this type ERASEBUFFER picks the set: 0 adds column 12 to the set of 1, and 2 leaves
        // the same four columns as an unknown type.
        QTest::newRow("kon-vq erase 1") << "kon-vq" << 1 << zakres({{0, 9}, {13, 13}});
        QTest::newRow("kon-vq erase 0") << "kon-vq" << 0 << zakres({{0, 9}, {12, 13}});
        QTest::newRow("kon-vq erase 2") << "kon-vq" << 2 << zakres({{0, 0}, {3, 3}, {5, 5}, {13, 13}});
        for (const char* t : {"tks2100", "kon-vq-q500"})
            QTest::newRow(t) << t << 0 << zakres({{0, 9}, {12, 13}});
        QTest::newRow("tks051n") << "tks051n" << 0 << zakres({{0, 0}, {2, 4}, {6, 8}, {13, 13}});
        QTest::newRow("tks050n") << "tks050n" << 0 << zakres({{0, 4}, {6, 8}, {13, 13}});
        QTest::newRow("tks106n") << "tks106n" << 0 << zakres({{0, 4}, {6, 9}, {13, 13}});
        QTest::newRow("tkr023") << "tkr023" << 0 << zakres({{0, 1}, {3, 4}, {6, 13}});
        for (const char* t : {"prek-50", "fyn120"})
            QTest::newRow(t) << t << 0 << zakres({{0, 0}, {2, 4}, {15, 15}});
        QTest::newRow("kev120") << "kev120" << 0 << zakres({{0, 0}, {3, 5}, {13, 13}});
        QTest::newRow("rav120") << "rav120" << 0 << zakres({{0, 0}, {3, 4}, {13, 13}, {15, 16}, {25, 25}});
        QTest::newRow("unknown") << "xyz" << 0 << zakres({{0, 0}, {3, 3}, {5, 5}, {13, 13}});
    }

    void columnSets()
    {
        QFETCH(QString, typ);
        QFETCH(int, eraseBuffer);
        QFETCH(QString, widoczne);
        UstawieniaKolumnProbek u;
        TSterownikUstawienia sterownik;
        // The kon-vq sets need ERASEBUFFER, so the profile is made from the whole settings record
        // here and not from the type name alone.
        sterownik.DEVICETYPE = typ;
        sterownik.ERASEBUFFER = eraseBuffer;
        // Each set is the same whatever type came before it.
        for (const QString& poprzedni :
             {QStringLiteral("tkr023"), QStringLiteral("hls-500"), QStringLiteral("qvex700")}) {
            // The list is set up twice on purpose: the first call leaves another type's columns
            // behind, which the second must also hide. After hls-500, for example, belora has to
            // switch off 24, 26 and 27.
            QList<KolumnaProbek> k = domyslneKolumnyProbek();
            UstawKolumnyProbek(k, deviceProfile(poprzedni), u);
            UstawKolumnyProbek(k, deviceProfile(sterownik), u);
            QCOMPARE(kolumny(k), widoczne);
        }
    }

    void pasteurisationColumn()
    {
        UstawieniaKolumnProbek u;
        u.jestPaster = true;
        QList<KolumnaProbek> k = domyslneKolumnyProbek();
        UstawKolumnyProbek(k, deviceProfile(u"hls-500"), u);
        QVERIFY(k[28].widoczna);
        // The option is still on; the type alone now hides the column that the previous call
        // showed.
        UstawKolumnyProbek(k, deviceProfile(u"tkr023"), u);
        QVERIFY(!k[28].widoczna);
    }

    void captionsFollowChannels()
    {
        UstawieniaKolumnProbek u;
        // Entry i is named K(i + 1), so an expected title tells its channel: K13 is kanaly[12].
        for (int i = 0; i < 13; ++i)
            u.kanaly[i] = QStringLiteral("K%1").arg(i + 1);
        QList<KolumnaProbek> k = domyslneKolumnyProbek();
        UstawKolumnyProbek(k, deviceProfile(u"tkr023"), u);
        // This type changes both title and width of column 12; the checks after rav120 prove that
        // both are put back.
        QCOMPARE(k[12].tytul, QStringLiteral("Фаза №"));
        QCOMPARE(k[12].szerokosc, 90);
        UstawKolumnyProbek(k, deviceProfile(u"rav120"), u);
        QCOMPARE(k[3].tytul, QStringLiteral("K1"));
        QCOMPARE(k[8].tytul, QStringLiteral("Заданное K2"));
        QCOMPARE(k[15].tytul, QStringLiteral("K3"));
        QCOMPARE(k[16].tytul, QStringLiteral("K4"));
        QCOMPARE(k[23].tytul, QStringLiteral("K13"));
        QCOMPARE(k[12].tytul, QStringLiteral("Шаг"));
        QCOMPARE(k[12].szerokosc, 97);
    }

    void qvex700Swap_data()
    {
        QTest::addColumn<bool>("zamiana");
        QTest::addColumn<QString>("pole14");
        QTest::addColumn<QString>("pole16");
        // The flag is the inverse of the setting in the row name: NOTSWAP 1 means no exchange.
        QTest::newRow("NOTSWAP 1") << false << "_temp_dymu"
                                   << "_temp_mokry";
        QTest::newRow("NOTSWAP 0 or null") << true << "_temp_mokry"
                                           << "_temp_dymu";
    }

    void qvex700Swap()
    {
        QFETCH(bool, zamiana);
        QFETCH(QString, pole14);
        QFETCH(QString, pole16);
        UstawieniaKolumnProbek u;
        u.zamiana = zamiana;
        u.kanaly[3] = QStringLiteral("K4");
        QList<KolumnaProbek> k = domyslneKolumnyProbek();
        UstawKolumnyProbek(k, deviceProfile(u"qvex700"), u);
        QCOMPARE(k[14].pole, pole14);
        // Holds in both rows: the exchange moves the bound field, while the title stays with the
        // column's position.
        QCOMPARE(k[14].tytul, QStringLiteral("K4"));
        QCOMPARE(k[16].pole, pole16);
        // Another type binds them back.
        UstawKolumnyProbek(k, deviceProfile(u"hls-500"), u);
        // The swap flag is still set in u, so in the second row this shows that the exchange is
        // limited to the type.
        QCOMPARE(k[14].pole, QStringLiteral("_temp_dymu"));
    }
};

QTEST_GUILESS_MAIN(TestSampleValues)
#include "tst_samplevalues.moc"
