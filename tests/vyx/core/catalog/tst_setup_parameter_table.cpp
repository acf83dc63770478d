/*
 * Checks the static table of SETUP parameters row by row and through its two look-ups. The table
 * is walked directly to count rows per catalogue index and to check what each kind of row may
 * hold, while ZakresParametruSetup and OpcjeParametruSetup are called with an index and a function
 * number and compared with literal expectations. The data functions fill the QtTest tables that
 * the test function of the same name then fetches. No test changes shared state, so they can run
 * in any order.
 */
#include <QtTest>

#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/SetupParameterTable.h"

// Lets the struct travel in a QVariant, which the "oczekiwany" column and QTEST need. It has to
// stand at namespace scope, before addColumn uses the type.
Q_DECLARE_METATYPE(vyx::ParametrSetup)

// The SETUP parameter table: its rows per catalogue row, a few rows spot-checked against
// the controllers' menus, and the two look-ups.
class TestSetupParameterTable : public QObject {
    Q_OBJECT

    static vyx::ParametrSetup wiersz(int indeks, int funkcja, int minimum, int maksimum, int rodzaj,
                                     const QString& tekst = {})
    {
        // The values go in by position, so the argument order here must follow the order of the
        // struct's members.
        return {indeks, funkcja, minimum, maksimum, rodzaj, tekst};
    }

private slots:
    // Rows per catalogue row, as the menus have them; every other row has none.
    void wierszeNaUrzadzenie_data()
    {
        QTest::addColumn<int>("indeks");
        QTest::addColumn<int>("wiersze");
        // The counts add up to the 641 rows checked in wszystkieWiersze: 3 * 99 + 2 * 65 + 46 + 51
        // + 12 + 105. A row added to the table changes both places.
        const QList<std::pair<int, int>> liczby{{23, 99}, {12, 99}, {13, 99}, {0, 65},  {6, 65},
                                                {1, 46},  {5, 51},  {10, 12}, {17, 105}};
        // Goes over the whole catalogue and not just the list above, so a device missing from the
        // list is tested too, with 0 expected rows.
        for (int i = 0; i < vyx::kLiczbaUrzadzen; ++i) {
            int ile = 0;
            for (const auto& [indeks, n] : liczby)
                ile = indeks == i ? n : ile;
            QTest::addRow("row %d %s", i, qPrintable(vyx::WierszUrzadzenia(i).kod)) << i << ile;
        }
    }
    void wierszeNaUrzadzenie()
    {
        QFETCH(int, indeks);
        int ile = 0;
        for (const vyx::ParametrSetup& w : vyx::WierszeParametrowSetup())
            ile += w.indeksUrzadzenia == indeks ? 1 : 0;
        // QTEST compares with the named column of the current data row, which is why "wiersze" is
        // not fetched.
        QTEST(ile, "wiersze");
    }

    void wszystkieWiersze()
    {
        const auto& tabela = vyx::WierszeParametrowSetup();
        // The total also catches a row whose device index lies outside the catalogue, which the
        // counts per device would not visit.
        QCOMPARE(tabela.size(), std::size_t(641));
        for (const vyx::ParametrSetup& w : tabela) {
            QVERIFY(w.funkcja >= 0 && w.funkcja <= 99);
            QVERIFY(w.rodzaj == 0 || w.rodzaj == 1 || w.rodzaj == 2 || w.rodzaj == 4);
            // Range rows carry limits and no text; option rows a text and no limits.
            const bool opcja = w.rodzaj == vyx::kOpcja || w.rodzaj == vyx::kOpcjaUkryta;
            // Works both ways: an option row without a text fails, and so does a range row that
            // has one.
            QCOMPARE(w.tekst.isEmpty(), !opcja);
            if (opcja)
                QVERIFY(w.minimum == 0 && w.maksimum == 0);
            else
                QVERIFY(w.minimum < w.maksimum);
        }
    }

    // The first row of a function: its range, or its first option.
    void zakres_data()
    {
        QTest::addColumn<int>("indeks");
        QTest::addColumn<int>("funkcja");
        QTest::addColumn<vyx::ParametrSetup>("oczekiwany");
        using vyx::kDziesietny, vyx::kOpcja, vyx::kOpcjaUkryta, vyx::kZakres;
        QTest::newRow("qvx1000 F15 one decimal") << 23 << 15 << wiersz(23, 15, 0, 999, kDziesietny);
        QTest::newRow("hls2000 F15 as qvx1000") << 12 << 15 << wiersz(12, 15, 0, 999, kDziesietny);
        QTest::newRow("hlsmas F38") << 13 << 38 << wiersz(13, 38, -999, 3000, kZakres);
        QTest::newRow("qvx1000 F96, the last") << 23 << 96 << wiersz(23, 96, 0, 999, kZakres);
        // The space at the end belongs to the stored text; the comparison is exact.
        QTest::newRow("qvx1000 F01 first option") << 23 << 1 << wiersz(23, 1, 0, 0, kOpcja, "0 - 9600 ");
        // This look-up does return a row of kind kOpcjaUkryta, while OpcjeParametruSetup leaves
        // that kind out for the same function.
        QTest::newRow("hls-500 F01 hidden options") << 17 << 1 << wiersz(17, 1, 0, 0, kOpcjaUkryta, "0 - 9600 ");
        QTest::newRow("hls-500 F99") << 17 << 99 << wiersz(17, 99, 0, 999, kZakres);
        QTest::newRow("tks150 F03 first option")
            << 0 << 3 << wiersz(0, 3, 0, 0, kOpcja, QString::fromUtf8("0 – Отсутствие блокировки"));
        QTest::newRow("tks106n F25") << 6 << 25 << wiersz(6, 25, 0, 50, kDziesietny);
        QTest::newRow("tks2100 F00 from 0") << 1 << 0 << wiersz(1, 0, 0, 31, kZakres);
        QTest::newRow("tks2100 F15") << 1 << 15 << wiersz(1, 15, 0, 512, kZakres);
        QTest::newRow("tks051n F58") << 5 << 58 << wiersz(5, 58, 0, 255, kZakres);
        QTest::newRow("tks026 F01") << 10 << 1 << wiersz(10, 1, 0, 99, kZakres);
        // When nothing matches, the look-up is expected to hand back a default record.
        QTest::newRow("a function without rows") << 0 << 32 << vyx::ParametrSetup{};
        QTest::newRow("hls2000 F97") << 12 << 97 << vyx::ParametrSetup{};
        QTest::newRow("qvex700") << vyx::IndeksUrzadzenia("qvex700") << 0 << vyx::ParametrSetup{};
        QTest::newRow("belora") << vyx::IndeksUrzadzenia("belora") << 1 << vyx::ParametrSetup{};
        QTest::newRow("kon-vq") << vyx::IndeksUrzadzenia("kon-vq") << 15 << vyx::ParametrSetup{};
        QTest::newRow("outside the catalogue") << 99 << 0 << vyx::ParametrSetup{};
    }
    void zakres()
    {
        QFETCH(int, indeks);
        QFETCH(int, funkcja);
        // Starts from a record full of stale values, so a look-up that leaves its output untouched
        // when it finds nothing fails against the default record.
        vyx::ParametrSetup w = wiersz(7, 7, 7, 7, 7, "stale");
        vyx::ZakresParametruSetup(indeks, funkcja, w);
        QTEST(w, "oczekiwany");
    }

    void opcje_data()
    {
        QTest::addColumn<int>("indeks");
        QTest::addColumn<int>("funkcja");
        QTest::addColumn<QStringList>("oczekiwane");
        const auto u = [](const char* s) { return QString::fromUtf8(s); };
        QTest::newRow("qvx1000 F06") << 23 << 6 << QStringList{u("0 - Цельсия"), u("1 - Фаренгейта")};
        QTest::newRow("hls-500 F06") << 17 << 6 << QStringList{u("0 - Цельсия"), u("1 - Фаренгейта")};
        // Device 17 has five rows for F01, as ukryteOpcjeHls500 shows, yet the list is empty
        // because they are hidden options.
        QTest::newRow("hls-500 F01: kind 4 only") << 17 << 1 << QStringList{};
        QTest::newRow("a range function") << 23 << 15 << QStringList{};
        // The texts must match character by character: the first two use a long dash, the other
        // three a plain hyphen.
        QTest::newRow("tks150 F44") << 0 << 44
                                    << QStringList{u("0 – распечатка выключена"),
                                                   u("1 – Распечатка через каждую 1 минуту"),
                                                   u("2 - Распечатка через каждые 30 секунд"),
                                                   u("3 - Распечатка через каждые 15 секунд"),
                                                   u("4 - Распечатка через каждые 10 секунд")};
        QTest::newRow("tks106n F48") << 6 << 48 << QStringList{"0 - 9600 ", "1 - 19200 [b/s]"};
        QTest::newRow("tks2100 F51") << 1 << 51 << QStringList{"0 - Channel 1", "1 - Channel 6"};
        QTest::newRow("tks051n F57") << 5 << 57 << QStringList{u("0 - Выключено"), u("1 - Включено")};
        QTest::newRow("tks026 F14") << 10 << 14 << QStringList{u("0 - ВПЕРЕД"), u("0 -  НАЗАД")};
        QTest::newRow("tks026 F16") << 10 << 16 << QStringList{"0 -  9600  ", "1 - 19200  "};
        QTest::newRow("qvex700") << vyx::IndeksUrzadzenia("qvex700") << 1 << QStringList{};
        QTest::newRow("belora") << vyx::IndeksUrzadzenia("belora") << 6 << QStringList{};
        QTest::newRow("kon-vq") << vyx::IndeksUrzadzenia("kon-vq") << 1 << QStringList{};
    }
    void opcje()
    {
        QFETCH(int, indeks);
        QFETCH(int, funkcja);
        QTEST(vyx::OpcjeParametruSetup(indeks, funkcja), "oczekiwane");
    }

    // The five baud-rate texts of the HLS 500 are in the table, as kind 4.
    void ukryteOpcjeHls500()
    {
        // Gathered in table order, so the final comparison checks the order of the options as well
        // as their texts.
        QStringList teksty;
        for (const vyx::ParametrSetup& w : vyx::WierszeParametrowSetup())
            if (w.indeksUrzadzenia == 17 && w.funkcja == 1) {
                // QCOMPARE wants both sides of one type, hence the cast of the enumerator to int.
                QCOMPARE(w.rodzaj, int(vyx::kOpcjaUkryta));
                teksty << w.tekst;
            }
        // The extra parentheses keep the preprocessor from taking the commas in the braces for
        // macro arguments.
        QCOMPARE(teksty, (QStringList{"0 - 9600 ", "1 - 19200 ", "2 - 38600 ", "3 - 58600 ", "4 - 115200 "}));
    }
};

QTEST_GUILESS_MAIN(TestSetupParameterTable)
#include "tst_setup_parameter_table.moc"
