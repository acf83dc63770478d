/*
 * Checks how a device type string steers the history chart. Each test passes a type, controller
 * settings and a flag or two to ukladWykresu, widocznoscSerii or kolumnyTabeliWykresu and compares
 * the returned value with a table of expectations. Small helpers turn the layout's flag arrays
 * into strings and name lists, so that a failed comparison shows the whole pattern at once. The
 * settings are built anew for each call, so no test depends on another.
 */
#include <QtTest>

#include "vyx/history/ChartLayout.h"
#include "vyx/history/ChartTableColumns.h"

using namespace vyx;

// The chart's rows, colours, axes and titles by device type, the unit of the temperature
// axis, the series switched from the rows and the samples table's columns.
class TestChartLayout : public QObject {
    Q_OBJECT

    static TSterownikUstawienia sterownik()
    {
        // The names run from K1 to K13, one ahead of the index, so the units at indices 1 and 2
        // belong to K2 and K3. The fyn120 title relies on exactly these two pairs.
        TSterownikUstawienia s;
        for (int i = 0; i < 13; ++i)
            s.KANAL_NAZWA[size_t(i)] = QStringLiteral("K%1").arg(i + 1);
        s.KANAL_JEDN[1] = QStringLiteral("°C");
        s.KANAL_JEDN[2] = QStringLiteral("%");
        return s;
    }

    // The shown rows as a string of 0/1 for the thirteen channel rows.
    static QString wiersze(const UkladWykresu& u)
    {
        // One character per row in index order: vrl-500 gives 1010001000000, which is chamber,
        // humidity and K6. The F0/P0 row lies outside these thirteen and has to be checked on its
        // own.
        QString s;
        for (int i = 0; i < 13; ++i)
            s += u.wierszWidoczny[size_t(i)] ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }

    // The series on the right axis by name.
    static QStringList prawa(const UkladWykresu& u)
    {
        // Names come out in series index order, which need not be the order of the expected lists,
        // so the caller sorts both before comparing.
        QStringList s;
        for (int i = 0; i < kLiczbaSerii; ++i)
            if (u.naPrawejOsi[size_t(i)])
                s << QLatin1String(opisySerii()[size_t(i)].nazwa);
        return s;
    }

private slots:
    void rowsAndAxesByType_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("wiersze");  // chamber, core, humidity, smoke, plate, wet, K6..K12
        QTest::addColumn<quint32>("kolor");
        QTest::addColumn<QStringList>("prawa");
        QTest::addColumn<QString>("tytulPrawej");
        QTest::addColumn<QString>("podpisKomory");
        QTest::addColumn<QString>("polSerii2");
        // These three series are on the right axis for every type in the table; some types add
        // further ones to them.
        const QStringList zwykle{"Series2", "Series4", "Series20"};
        const QString wilg = QStringLiteral("Влажность [%]");
        const QString komora = QStringLiteral("Температура в камере");
        for (const char* t :
             {"qvex700", "qvx1000", "hls2000", "hlsmas", "ziz-500", "hls-500", "belora", "kon-vq", "kon-vq-q500"})
            QTest::newRow(t) << t << "1111111111111" << kNiebieski << zwykle << wilg << komora << "HUMIDITY";
        QTest::newRow("vrl-500") << "vrl-500"
                                 << "1010001000000" << kNiebieski << zwykle << "Gęstość [%]" << komora << "HUMIDITY";
        // The leading blank in the title is part of the expected text, as is the trailing blank
        // for fyn120 below.
        QTest::newRow("rav120") << "rav120"
                                << "1100110000000" << kNiebieski << (zwykle + QStringList{"Series6"}) << " F0" << komora
                                << "HUMIDITY";
        // The right title is composed from the settings, name and unit of channels K2 and K3, each
        // followed by a blank. Series2 also reads the plate temperature field here instead of
        // HUMIDITY.
        QTest::newRow("fyn120") << "fyn120"
                                << "1110000000000" << kNiebieski << (zwykle + QStringList{"Series5"})
                                << "K2 [°C] K3 [%] " << komora << "_temp_plyty";
        for (const char* t : {"kev120", "tks2100", "tks150"})
            QTest::newRow(t) << t << "1110000000000" << kNiebieski << zwykle << wilg << komora << "HUMIDITY";
        QTest::newRow("prek-50") << "prek-50"
                                 << "1100100000000" << kNiebieski << zwykle << wilg << komora << "HUMIDITY";
        QTest::newRow("tks050n") << "tks050n"
                                 << "1100000000000" << kNiebieski << zwykle << wilg << komora << "HUMIDITY";
        QTest::newRow("tks106n") << "tks106n"
                                 << "1100000000000" << kNiebieski << zwykle << wilg << komora << "HUMIDITY";
        // The one type in the table with a shorter chamber caption.
        QTest::newRow("tks051n") << "tks051n"
                                 << "1100000000000" << kNiebieski << zwykle << wilg << "Температура"
                                 << "HUMIDITY";
        QTest::newRow("tkr023") << "tkr023"
                                << "1100000000000" << kNiebieski << (zwykle + QStringList{"Series5", "Series8"})
                                << "Próżnia" << komora << "HUMIDITY";
        // Falls to the default layout: chamber and humidity rows and the red chamber colour. The
        // samples table, tested in tableColumns, does have a column set of its own for this type,
        // so being unknown here says nothing about the columns.
        QTest::newRow("unknown tks026") << "tks026"
                                        << "1010000000000" << kCzerwony << zwykle << wilg << komora << "HUMIDITY";
    }
    void rowsAndAxesByType()
    {
        QFETCH(QString, typ);
        const UkladWykresu u = ukladWykresu(typ, sterownik(), false);
        QTEST(wiersze(u), "wiersze");
        QTEST(u.kolorKomory, "kolor");
        QFETCH(QStringList, prawa);
        prawa.sort();
        // The fetched local list hides the static helper of the same name, so the helper has to be
        // called through this.
        QStringList seen = this->prawa(u);
        seen.sort();
        QCOMPARE(seen, prawa);
        QTEST(u.tytulPrawej, "tytulPrawej");
        QTEST(u.podpisKomory, "podpisKomory");
        QTEST(poleSerii(Series2, u), "polSerii2");
        // With the pasteurisation flag false the F0/P0 row stays hidden for every type in the
        // table; pasteurisationSwitch covers the flag set to true.
        QVERIFY(!u.wierszWidoczny[WierszF0P0]);
        QCOMPARE(kolorWiersza(WierszKomory, u.kolorKomory), u.kolorKomory);
        // Three types form a group of their own: no set points drawn, seconds in the time labels
        // and no phase or cycle marks. The three flags flip together, so kev120 gives false, true,
        // false and tks2100 gives true, false, true.
        const bool terminal = typ == "kev120" || typ == "rav120" || typ == "fyn120";
        QCOMPARE(u.zadaneRysowane, !terminal);
        QCOMPARE(u.czasZSekundami, terminal);
        QCOMPARE(u.znacznikiFazICykli, !terminal);
    }

    // Each layout is made afresh: after a tkr023 process the core set point is on the left.
    void tkr023ThenTks2100()
    {
        QVERIFY(ukladWykresu("tkr023", sterownik(), false).naPrawejOsi[Series8]);
        const UkladWykresu u = ukladWykresu("tks2100", sterownik(), false);
        // Series8 and Series5 are the two that tkr023 adds on the right; neither may carry over
        // into the next layout.
        QVERIFY(!u.naPrawejOsi[Series8]);
        QVERIFY(!u.naPrawejOsi[Series5]);
    }

    void pasteurisationSwitch()
    {
        // The same type has the plain humidity title when the flag is false. The flag appends the
        // F0/P0 part and shows the extra row.
        const UkladWykresu u = ukladWykresu("hls2000", sterownik(), true);
        QCOMPARE(u.tytulPrawej, QStringLiteral("Влажность [%] (F0/P0)"));
        QVERIFY(u.wierszWidoczny[WierszF0P0]);
    }

    // The unit is read from the display format. Each non-empty format here contains the lower case
    // f of its printf conversion, so the match must be case sensitive: "%3.0f C" is Celsius.
    // Fahrenheit is written without a degree sign, and an empty format means Celsius.
    void unit_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("jednostka");
        QTest::newRow("%3.1f °C") << "%3.1f °C"
                                  << "°C";
        QTest::newRow("empty") << ""
                               << "°C";
        QTest::newRow("%3.0f °F") << "%3.0f °F"
                                  << "F";
        QTest::newRow("ends in F") << "%3.1f F"
                                   << "F";
        QTest::newRow("ends in C") << "%3.0f C"
                                   << "°C";
    }
    void unit()
    {
        QFETCH(QString, format);
        QTEST(jednostkaTemperatury(format), "jednostka");
        // Only the format is set, so the left title can take its unit from nowhere else.
        TSterownikUstawienia s;
        s.FORMAT_TEMPERATURE = format;
        QFETCH(QString, jednostka);
        QCOMPARE(ukladWykresu("hls2000", s, false).tytulLewej, "Температура [" + jednostka + "]");
    }

    // The swap is a Qvex 700 matter only (HLS headers leave the column NULL).
    void swap_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QVariant>("notSwap");
        QTest::addColumn<bool>("zamiana");
        QTest::newRow("hls2000 NULL") << "hls2000" << QVariant() << false;
        QTest::newRow("hls2000 0") << "hls2000" << QVariant(0) << false;
        // The column is a negative: NULL and 0 both mean that the channels are swapped, and 1
        // turns the swap off.
        QTest::newRow("qvex700 NULL") << "qvex700" << QVariant() << true;
        QTest::newRow("qvex700 0") << "qvex700" << QVariant(0) << true;
        QTest::newRow("qvex700 1") << "qvex700" << QVariant(1) << false;
    }
    void swap()
    {
        QFETCH(QString, typ);
        QFETCH(QVariant, notSwap);
        QFETCH(bool, zamiana);
        QCOMPARE(zamianaKanalow(typ, notSwap), zamiana);
        // The expected flag is passed on, not the result of zamianaKanalow, so the column check
        // stands by itself. A swap exchanges the fields read by columns 14 and 16, while both
        // columns keep their places.
        const auto k = kolumnyTabeliWykresu(typ, sterownik(), zamiana, false);
        QCOMPARE(k[14].pole, zamiana ? QStringLiteral("_temp_mokry") : QStringLiteral("_temp_dymu"));
        QCOMPARE(k[16].pole, zamiana ? QStringLiteral("_temp_dymu") : QStringLiteral("_temp_mokry"));
    }

    void seriesFromRows()
    {
        // Value initialisation leaves all other rows off, so a series that shows up must come from
        // one of the three rows set here.
        std::array<bool, kLiczbaWierszyKanalow> f{};
        f[WierszKomory] = f[WierszBatonu] = f[WierszWilgotnosci] = true;
        auto s = widocznoscSerii(f, "hls2000");
        QVERIFY(s[Series1] && s[Series3] && s[Series5] && s[Series8] && s[Series2] && s[Series4]);
        QVERIFY(!s[Series7] && !s[Series20]);
        // The same three rows bring up fewer series for kev120: Series3, Series4 and Series8 drop
        // out. It is also a type whose layout has zadaneRysowane false.
        s = widocznoscSerii(f, "kev120");
        QVERIFY(s[Series1] && s[Series5] && s[Series2]);
        QVERIFY(!s[Series3] && !s[Series4] && !s[Series8]);
    }

    // The visible columns are written as inclusive ranges of zero-based indices: "0-1,3-4,6-13"
    // hides 2, 5 and everything after 13.
    void tableColumns_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("widoczne");
        QTest::newRow("hls2000") << "hls2000"
                                 << "0-9,12-24";
        QTest::newRow("hls-500") << "hls-500"
                                 << "0-9,12-26";
        QTest::newRow("tkr023") << "tkr023"
                                << "0-1,3-4,6-13";
        QTest::newRow("rav120") << "rav120"
                                << "0,3-4,13,15-16";
        QTest::newRow("fyn120") << "fyn120"
                                << "0,3-4,15";
        QTest::newRow("tks026") << "tks026"
                                << "0-3,5-7,9-11,13";
        QTest::newRow("unknown") << "zel401"
                                 << "0,3,5,13";
    }
    void tableColumns()
    {
        QFETCH(QString, typ);
        const auto k = kolumnyTabeliWykresu(typ, sterownik(), false, false);
        QCOMPARE(k.size(), kLiczbaKolumnTabeliWykresu);
        QStringList zakresy;
        for (int i = 0; i < k.size(); ++i) {
            // Goes on only at the first column of a visible run. For tkr023 index 6 passes because
            // 5 is hidden; j then walks on to 13 and "6-13" is added, and indices 7 to 13 are
            // skipped here. The i > 0 test comes first so that k[-1] is never read.
            if (!k[i].widoczna || (i > 0 && k[i - 1].widoczna))
                continue;
            int j = i;
            while (j + 1 < k.size() && k[j + 1].widoczna)
                ++j;
            zakresy << (i == j ? QString::number(i) : QStringLiteral("%1-%2").arg(i).arg(j));
        }
        QTEST(zakresy.join(','), "widoczne");
        // Column 27 is in none of the expected ranges, which were taken with the last argument
        // false; setting that argument shows it for each type tested.
        QVERIFY(kolumnyTabeliWykresu(typ, sterownik(), false, true)[27].widoczna);
    }
};

QTEST_APPLESS_MAIN(TestChartLayout)
#include "tst_chartlayout.moc"
