/*
 * Prints process tables, charts and grids from hand-made data and checks what reaches the paper:
 * words, positions, page counts and wrapped titles. Two helper functions supply a process record
 * and a source of samples; the report builders turn these into a report, which is printed to a PDF
 * and read back as text or word boxes. Some tests stop earlier and look at the column layout, the
 * bands or the wrapped lines directly, and one reads the painted preview page. The slots share a
 * temporary folder, where a PDF printed under the same name replaces the earlier one. The start-up
 * slot has to succeed first, because it sets the locale the expected numbers and dates rely on.
 */
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include "common/report/GridPrintout.h"
#include "common/report/Report.h"
#include "common/report/RichTextBlob.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/report/PdfText.h"
#include "tests/common/report/PreviewPage.h"
#include "vyx/core/history/ProcessListColumns.h"
#include "vyx/history/ChartPrintout.h"
#include "vyx/history/ProcessPrintBands.h"
#include "vyx/history/TablePrintout.h"
#include "vyx/history/TablePrintoutLayout.h"
#include "vyx/history/Tfwybortrybuwydruku.h"

using namespace vyx;

namespace {

// Only what the tests have in common is filled in. The chart channel, product, operator, remarks
// and letterhead keep their defaults, so a test that needs one of them sets it on the returned
// copy.
DaneWydrukuProcesu dane(const QString& typ)
{
    DaneWydrukuProcesu d;
    d.typ = typ;
    d.idProces = QStringLiteral("4711");
    d.sterownik = QStringLiteral("Komora 1");
    d.start = QStringLiteral("01.03.2026 08:00:00");
    d.koniec = QStringLiteral("01.03.2026 11:00:00");
    d.program = QStringLiteral("3");
    d.formatTemperatury = QStringLiteral("%3.1f °C");
    // The order matters: index 0 is "Камера" and index 1 "Батон", and the chart test expects the
    // first on paper and the second not.
    const QStringList k{"Камера", "Батон", "Влажность", "Дым", "Плита", "Мокрый"};
    // Thirteen channels, six of them named: index 5 gets "Мокрый", index 6 falls back to "Channel
    // 6", index 12 to "Channel 12". No channel is left without a name.
    for (int i = 0; i < 13; ++i)
        d.kanaly[size_t(i)] = i < k.size() ? k[i] : QStringLiteral("Channel %1").arg(i);
    // Identifiers 0 and 2 get names and 1 stays unnamed, which fits mask 5 (binary 101) in the
    // identifier column test.
    d.nazwyId[0] = QStringLiteral("Partia");
    d.nazwyId[2] = QStringLiteral("Produkt");
    d.tytulProgramu = QStringLiteral("vyx");
    d.wersja = QStringLiteral("3.05");
    // A fixed day keeps the printed date independent of the day of the run; the Russian date test
    // looks for it as 13.12.2026.
    d.dzis = QDate(2026, 12, 13);
    return d;
}

// Samples a minute apart from 08:00; the step time "00:00" at the given minutes, else "01:00".
ProbkiWydruku probki(int liczba, QList<int> zera = {})
{
    // Nothing is stored per sample: the record carries a count and a function that computes a
    // field's value from the sample index, so 181 samples cost no more to set up than two.
    ProbkiWydruku p;
    p.liczba = liczba;
    // The list is captured by value because the function is called after this helper has returned;
    // a reference to the parameter would dangle by then.
    p.wartosc = [zera](int w, const QString& pole) -> QVariant {
        const QDateTime t0(QDate(2026, 3, 1), QTime(8, 0));
        // Sample 2 is 120 seconds after the start, so its time is 08:02:00.
        if (pole == QLatin1String("SAMPLE_DT"))
            return t0.addSecs(60 * w);
        // A step time of "00:00" is what the print-mode test uses to mark the start of a new step.
        if (pole == QLatin1String("CycleHM"))
            return zera.contains(w) ? QStringLiteral("00:00") : QStringLiteral("01:00");
        // Sample 1 gets -300, a value the table test expects to be printed as an empty cell. The
        // others rise by a tenth: sample 0 gives 70.0, sample 2 gives 70.2.
        if (pole == QLatin1String("TemperatureF"))
            return w == 1 ? -300.0 : 70.0 + w / 10.0;
        if (pole == QLatin1String("HUMIDITY"))
            return 55;
        // Any other field a column asks for reads 1, so no column depends on being listed here.
        return 1;
    };
    return p;
}

}  // namespace

// The table and chart printouts of a process, built from plain data and read back from
// their PDFs with poppler's tools.
class TestProcessPrintouts : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Prints the report into the temporary folder and returns the path, so a call can be passed
    // straight to the readers of text or boxes. The page count is handed out only to callers that
    // give a pointer.
    QString pdf(const QString& nazwa, const report::Raport& r, int* stron = nullptr)
    {
        const QString plik = dir_.filePath(nazwa + QStringLiteral(".pdf"));
        const int n = report::DrukujDoPdf(plik, r);
        if (stron)
            *stron = n;
        pdftest::obrazStrony(plik, nazwa);
        return plik;
    }

private slots:
    // Qt Test runs this once before the other slots and skips them if it fails, so a missing tool
    // is reported once instead of as a row of unrelated failures.
    void initTestCase()
    {
        // With the C locale numbers have a decimal point, as in the expected "70.2", whatever the
        // machine's language.
        QLocale::setDefault(QLocale::c());
        QVERIFY(dir_.isValid());
        QVERIFY2(QFileInfo(helpers::program("pdftotext")).isExecutable(), "poppler-utils missing");
    }

    // Each row pairs a device type and chart channel with the layout they must give: wide or
    // narrow, step column on or off, and which field and unit the humidity column carries.
    void columnLayout_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("k");
        QTest::addColumn<bool>("szeroki");
        QTest::addColumn<bool>("krok");
        QTest::addColumn<QString>("wilgotnosc");
        QTest::addColumn<QString>("jednostkaWilg");
        QTest::newRow("K 0 narrow") << "hls2000"
                                    << "0" << false << true << "HUMIDITY"
                                    << "[ % ]";
        QTest::newRow("K 5 wide") << "hls2000"
                                  << "5" << true << true << "HUMIDITY"
                                  << "[ % ]";
        // For this type an empty channel gives the wide layout, just as "5" does for hls2000.
        QTest::newRow("K empty wide") << "qvex700"
                                      << "" << true << true << "HUMIDITY"
                                      << "[ % ]";
        // The narrow layout has the core column switched off, so with channel "1" the humidity
        // column carries TEMP_BARF instead and takes the temperature unit with it.
        QTest::newRow("K 1 core in humidity") << "hls2000"
                                              << "1" << false << true << "TEMP_BARF"
                                              << "[ °C]";
        // Same channel as the row before, but here the device type decides and the column stays
        // with HUMIDITY.
        QTest::newRow("K 1 tks026 keeps humidity") << "tks026"
                                                   << "1" << false << true << "HUMIDITY"
                                                   << "[ % ]";
        // The type outweighs the channel: "5" makes hls2000 wide, yet this one stays narrow and
        // also loses its step column.
        QTest::newRow("tks051n narrow, no step") << "tks051n"
                                                 << "5" << false << false << "TEMP_BARF"
                                                 << "[ °C]";
        QTest::newRow("tks050n step") << "tks050n"
                                      << "2" << false << true << "TEMP_BARF"
                                      << "[ °C]";
        // The field is still HUMIDITY; only the unit line is empty, so field and unit have to be
        // checked separately.
        QTest::newRow("hlsmas no humidity unit") << "hlsmas"
                                                 << "0" << false << true << "HUMIDITY"
                                                 << "";
        // A third source for the same column: the plate field, with no unit, and the step column
        // off.
        QTest::newRow("rav120 plate") << "rav120"
                                      << "0" << false << false << "_temp_plyty"
                                      << "";
    }
    void columnLayout()
    {
        QFETCH(QString, typ);
        QFETCH(QString, k);
        QFETCH(bool, szeroki);
        QFETCH(bool, krok);
        QFETCH(QString, wilgotnosc);
        QFETCH(QString, jednostkaWilg);
        // Only the type, the channel and the temperature format are given; the mask and the names
        // are left at their defaults, as nothing compared below is a title or an identifier.
        WejscieUkladuTabeli we;
        we.typ = typ;
        we.kanalWykres = k;
        we.formatTemperatury = QStringLiteral("%3.1f °C");
        const UkladWydrukuTabeli u = UstawKolumnyWydruku(we);
        QCOMPARE(u.szeroki, szeroki);
        // The core column and its set value go together: both are on in the wide layout and both
        // off in the narrow one.
        QCOMPARE(u.kolumna("core")->wlaczona, szeroki);
        QCOMPARE(u.kolumna("setCore")->wlaczona, szeroki);
        QCOMPARE(u.kolumna("step")->wlaczona, krok);
        QCOMPARE(u.kolumna("humidity")->pole, wilgotnosc);
        QCOMPARE(u.kolumna("humidity")->jednostka, jednostkaWilg);
        // Holds for every row, since the temperature unit comes from the format string and not
        // from the type or channel.
        QCOMPARE(u.kolumna("temperature")->jednostka, QStringLiteral("[ °C]"));
    }

    // The unit line is derived from the format string. A Fahrenheit format loses its degree sign,
    // "%3.1f °F" giving "[ F]", while Celsius keeps it; an empty format falls back to "[ °C]".
    void temperatureUnit_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("linia");
        QTest::newRow("°C") << "%3.1f °C"
                            << "[ °C]";
        QTest::newRow("°F") << "%3.1f °F"
                            << "[ F]";
        QTest::newRow("no degree sign") << "%3.0f F"
                                        << "[ F]";
        QTest::newRow("empty") << ""
                               << "[ °C]";
    }
    void temperatureUnit()
    {
        QFETCH(QString, format);
        QFETCH(QString, linia);
        DaneWydrukuProcesu d = dane(QStringLiteral("hls2000"));
        d.formatTemperatury = format;
        d.kanalWykres = QStringLiteral("0");
        // Each row prints to the same unit.pdf; the text is read in the same statement, before the
        // next row replaces the file.
        const QString t = pdftest::tekst(pdf(QStringLiteral("unit"), raportTabeliProcesu(d, probki(2), {}, 0)));
        QVERIFY2(t.contains(linia), qPrintable(t));
    }

    // Print mode 1 every 30 minutes on 181 one-minute samples; with a step starting at 45.
    void printMode_data()
    {
        QTest::addColumn<int>("tryb");
        QTest::addColumn<QList<int>>("zera");
        QTest::addColumn<QList<int>>("wiersze");
        // With no step start the interval runs from sample 0: 0, 30, 60 and so on up to 180, the
        // last index of 181 samples, which makes seven rows.
        QTest::newRow("every 30") << 1 << QList<int>{} << QList<int>{0, 30, 60, 90, 120, 150, 180};
        // The step start at 45 is printed itself and restarts the interval: 45 + 30 = 75, then
        // 105, 135 and 165. Sample 60 is no longer due, and 195 would lie past the last index,
        // 180.
        QTest::newRow("step at 45") << 1 << QList<int>{45} << QList<int>{0, 30, 45, 75, 105, 135, 165};
        QList<int> wszystkie;
        for (int i = 0; i < 181; ++i)
            wszystkie << i;
        // Mode 0 prints every sample once; the step start at 45 must not add a second row for it.
        QTest::newRow("mode 0") << 0 << QList<int>{45} << wszystkie;
    }
    void printMode()
    {
        QFETCH(int, tryb);
        QFETCH(QList<int>, zera);
        QFETCH(QList<int>, wiersze);
        // The result is a list of sample indexes, so the selection is checked without printing
        // anything. The interval of 30 is passed in mode 0 too, where it must have no effect.
        QCOMPARE(drukowaneProbki(probki(181, zera), TrybWydruku{tryb, 30}, true), wiersze);
    }

    // Prints the table twice, first bare and then with every optional block filled, so that the
    // captions of optional blocks are seen to come and go with their data.
    void tablePrintout()
    {
        DaneWydrukuProcesu d = dane(QStringLiteral("hls2000"));
        d.kanalWykres = QStringLiteral("0");
        // Without samples and remarks: the blocks, the column header and the footer.
        QString t = pdftest::tekst(pdf(QStringLiteral("table-empty"), raportTabeliProcesu(d, probki(0), {}, 0)));
        // The words are plain UTF-8 literals, hence the conversion; the second argument puts the
        // missing word into the failure message.
        for (const char* s : {"ПРОЦЕСС", "УСТРОЙСТВО УПРАВЛЕНИЯ:", "Komora 1", "Время шага", "Камера",
                              "Дата:", "vyx ver. 3.05", "Страница 1/ 1"})
            QVERIFY2(t.contains(QString::fromUtf8(s)), s);
        // An optional block without data must drop its caption as well, so the remark, product and
        // operator captions are looked for and must be absent.
        QVERIFY(!t.contains(QStringLiteral("Заметка")));
        QVERIFY(!t.contains(QStringLiteral("ПРОДУКТ")));
        QVERIFY(!t.contains(QStringLiteral("ОПЕРАТОР")));
        // Remarks, letterhead and footer block; the -300 temperature cell empty.
        d.uwagi = QByteArrayLiteral("Партия проверена");
        // The letterhead is HTML while the remark and footer block are plain text, so one printout
        // takes both kinds of blob.
        d.naglowek = QStringLiteral("<p><b>Мясокомбинат</b></p>").toUtf8();
        d.stopka = QByteArrayLiteral("Подпись технолога");
        d.operatorStr = QStringLiteral("Иванов");
        // Three samples are the fewest that have a good value on either side of the -300: 70.0,
        // -300 and 70.2. Both neighbours are expected, which shows that only the cell is blank and
        // not the rows around it.
        const QString plik = pdf(QStringLiteral("table"), raportTabeliProcesu(d, probki(3), {}, 0));
        t = pdftest::tekst(plik);
        for (const char* s : {"Заметка", "Партия проверена", "Мясокомбинат", "Подпись технолога", "ОПЕРАТОР:", "Иванов",
                              "70.0", "70.2"})
            QVERIFY2(t.contains(QString::fromUtf8(s)), s);
        QVERIFY(!t.contains(QStringLiteral("-300")));
        const QString i = pdftest::info(plik);
        // The document title is expected in capitals although the record holds "vyx". The pattern
        // allows any run of spaces because pdfinfo pads its labels.
        QVERIFY2(i.contains(QRegularExpression(QStringLiteral("Title:\\s+VYX"))), qPrintable(i));
    }

    // The process lines' values stand a gap clear of the widest caption ("УСТРОЙСТВО
    // УПРАВЛЕНИЯ:"), all in one column.
    void processLinesClearOfCaptions_data()
    {
        QTest::addColumn<QString>("produkt");
        QTest::addColumn<bool>("operatorWidoczny");
        // An empty product and a false flag leave the five lines that are always there.
        QTest::newRow("bare") << QString() << false;
        QTest::newRow("product and operator") << QStringLiteral("Szynka wiejska") << true;
    }
    void processLinesClearOfCaptions()
    {
        QFETCH(QString, produkt);
        QFETCH(bool, operatorWidoczny);
        DaneWydrukuProcesu d = dane(QStringLiteral("hls2000"));
        d.produkt = produkt;
        // The operator is set in both rows, so it is the flag, not an empty name, that keeps the
        // line out.
        d.operatorStr = QStringLiteral("Иванов");
        // The band is filled directly and its texts are inspected as data; no PDF is involved.
        report::Pasmo p;
        linieProcesu(p, 4, d, operatorWidoczny);
        // Texts are added in pairs, caption then value. The bare case gives 2 * 5 = 10 texts,
        // product and operator together 2 * 7 = 14. The loop below relies on this pairing when it
        // steps by two.
        QCOMPARE(p.teksty.size(), 2 * (5 + (produkt.isEmpty() ? 0 : 1) + (operatorWidoczny ? 1 : 0)));
        // Index 1 is the first value; its position is the column all the other values are compared
        // with.
        const double kolumna = p.teksty[1].x;
        for (qsizetype i = 0; i < p.teksty.size(); i += 2) {
            const report::Tekst& podpis = p.teksty[i];
            QCOMPARE(p.teksty[i + 1].x, kolumna);
            // The end of a caption is its left edge plus its width on one line, measured in the
            // caption's own font. At least 12 must remain between that and the value column.
            const double koniec = podpis.x + report::szerokoscWJednejLinii(podpis.tekst, podpis.czcionka);
            QVERIFY2(kolumna - koniec >= 12, qPrintable(podpis.tekst + QStringLiteral(" %1").arg(kolumna - koniec)));
        }
    }

    // In the Russian display the printout's dates (samples, footer) take the Russian short
    // format, not the system's English month names; numbers keep the system's point.
    void russianDisplayDates()
    {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        // A failed check returns from the slot at once, so the locale is put back by a guard;
        // otherwise the later slots would run with Russian dates and decimal commas.
        const auto restore = qScopeGuard([&] { QLocale::setDefault(saved); });
        DaneWydrukuProcesu d = dane(QStringLiteral("hls2000"));
        d.kanalWykres = QStringLiteral("0");
        const QString t = pdftest::tekst(pdf(QStringLiteral("table-ru"), raportTabeliProcesu(d, probki(3), {}, 0)));
        // Sample 2 supplies both the 08:02:00 and the 70.2, so one row shows the Russian date
        // beside a number that keeps its point.
        for (const char* s : {"01.03.2026 08:00:00", "01.03.2026 08:02:00", "13.12.2026", "70.2"})
            QVERIFY2(t.contains(QString::fromUtf8(s)), s);
        for (const char* s : {"Mar", "Dec"})
            QVERIFY2(!t.contains(QString::fromUtf8(s)), s);
    }

    void pageNumbers()
    {
        DaneWydrukuProcesu d = dane(QStringLiteral("hls2000"));
        int stron = 0;
        const QString t
            = pdftest::tekst(pdf(QStringLiteral("table-3"), raportTabeliProcesu(d, probki(150), {}, 0), &stron));
        // The number of pages comes from the printing itself, the loop below reads it from the
        // paper; the two have to agree on 3 for 150 samples.
        QCOMPARE(stron, 3);
        for (int s = 1; s <= 3; ++s)
            QVERIFY2(t.contains(QStringLiteral("Страница %1/ 3").arg(s)), qPrintable(t.right(300)));
    }

    // kev120: the identifier columns of the mask, each the band width divided by their count.
    void identifierColumns_data()
    {
        QTest::addColumn<int>("maska");
        QTest::addColumn<int>("kolumn");
        // The mask is read as bits: 5 is 101 in binary, so identifiers 0 and 2 are printed, the
        // two that have names in the common record.
        QTest::newRow("mask 5") << 5 << 2;
        QTest::newRow("mask 0") << 0 << 0;
    }
    void identifierColumns()
    {
        QFETCH(int, maska);
        QFETCH(int, kolumn);
        DaneWydrukuProcesu d = dane(QStringLiteral("kev120"));
        d.kanalWykres = QStringLiteral("0");
        // The third identifier has two parts. The first must stand under the identifier's title,
        // the second must at least appear.
        d.czesci[0][0] = QStringLiteral("P-17");
        d.czesci[2][0] = QStringLiteral("Kiełbasa");
        d.czesci[2][1] = QStringLiteral("Sucha");
        const QString plik = pdf(QStringLiteral("kev-%1").arg(maska), raportTabeliProcesu(d, probki(2), {}, maska));
        const QString b = pdftest::ramki(plik);
        // A word that isn't on the page gives -1, which the mask 0 case compares with exactly.
        const double x1 = pdftest::xSlowa(b, QStringLiteral("Partia"));
        const double x3 = pdftest::xSlowa(b, QStringLiteral("Produkt"));
        // With no identifier columns neither the titles nor the values may be printed. The case
        // ends here because there are no positions to measure.
        if (kolumn == 0) {
            QCOMPARE(x1, -1.0);
            QCOMPARE(x3, -1.0);
            QCOMPARE(pdftest::xSlowa(b, QStringLiteral("P-17")), -1.0);
            return;
        }
        // A4 less 2 x 10 mm: 718 report pixels, 359 each: 269.25 pt.
        QVERIFY(x1 >= 0);
        // At 96 report pixels to the inch, 190 mm is 190 / 25.4 * 96 = 718 pixels; half of that is
        // 359, and 359 * 72 / 96 = 269.25 points. One point of tolerance leaves room for rounding.
        QVERIFY2(qAbs((x3 - x1) - 269.25) <= 1.0, qPrintable(QString::number(x3 - x1)));
        QVERIFY(qAbs(pdftest::xSlowa(b, QStringLiteral("Kiełbasa")) - x3) <= 1.0);
        QVERIFY(pdftest::xSlowa(b, QStringLiteral("Sucha")) >= 0);
    }

    // The last column is how many legend entries are visible for the type. For hls2000 the paster
    // flag adds one: 13 without it, 14 with it.
    void chartLegend_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<bool>("paster");
        QTest::addColumn<int>("widocznych");
        QTest::newRow("hls2000 with F0") << "hls2000" << true << 14;
        QTest::newRow("hls2000") << "hls2000" << false << 13;
        QTest::newRow("tks026") << "tks026" << false << 2;
        QTest::newRow("tks051n") << "tks051n" << false << 2;
        QTest::newRow("rav120") << "rav120" << false << 4;
        QTest::newRow("tkr023") << "tkr023" << false << 2;
    }
    void chartLegend()
    {
        QFETCH(QString, typ);
        QFETCH(bool, paster);
        QFETCH(int, widocznych);
        const auto l = UstawLegendeWykresu(typ, dane(typ).kanaly, paster, 0x0000FF);
        // The legend has 14 entries for every type tried here. Entries that don't apply stay in
        // the list with their visible flag off, so an index means the same entry whatever is
        // shown.
        QCOMPARE(l.size(), 14);
        int n = 0;
        for (const WpisLegendy& w : l)
            n += w.widoczny ? 1 : 0;
        QCOMPARE(n, widocznych);
        // The chamber square takes the chart's chamber colour.
        if (typ == QLatin1String("hls2000"))
            QCOMPARE(l.at(1).kolor, quint32(0x0000FF));
    }

    void chartPrintout()
    {
        DaneWydrukuProcesu d = dane(QStringLiteral("tks026"));
        // The footer is RTF with its letters as single-byte escapes; they must come out as the
        // Cyrillic word looked for below.
        d.stopkaWykresu
            = QByteArrayLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 \\'cf\\'ee\\'e4\\'ef\\'e8\\'f1\\'fc\\par}");
        const auto legenda = UstawLegendeWykresu(d.typ, d.kanaly, false, 0xFF0000);
        // The chart is drawn by a callback that gets the painter, so a single line can stand in
        // for a real chart. It adds no words, and the text read back belongs to the report.
        const QString plik = pdf(QStringLiteral("chart"),
                                 raportWykresuProcesu(
                                     d,
                                     [](QPainter& p) {
                                         p.setPen(Qt::black);
                                         p.drawLine(0, 400, 700, 100);
                                     },
                                     legenda, 0));
        const QString t = pdftest::tekst(plik);
        QVERIFY2(t.contains(QStringLiteral("Подпись")), qPrintable(t));
        // A leftover "rtf" would mean the footer was printed as its source instead of being
        // converted.
        QVERIFY(!t.contains(QStringLiteral("rtf")));
        QVERIFY(t.contains(QStringLiteral("Камера")));  // the core entry carries channel 1
        QVERIFY(!t.contains(QStringLiteral("Батон")));
        // Unlike the table, the chart printout carries no page number line.
        QVERIFY(!t.contains(QStringLiteral("Страница")));
        const QString i = pdftest::info(plik);
        // pdfinfo adds "(A4)" after the page size when the dimensions match that format.
        QVERIFY2(i.contains(QStringLiteral("(A4)")), qPrintable(i));
        QVERIFY(i.contains(QRegularExpression(QStringLiteral("Title:\\s+VYX"))));
    }

    // The print-mode dialog: the minutes only in mode 1; the choice written however it closes.
    void printModeDialog()
    {
        const QString ini = dir_.filePath(QStringLiteral("ustawienia.ini"));
        // Without a settings file the reader must give its defaults, mode 0 and 30 minutes; a
        // leftover file would hide them.
        QFile::remove(ini);
        QCOMPARE(CzytajTrybWydruku(ini).PrintMode, 0);
        QCOMPARE(CzytajTrybWydruku(ini).PrintFrequency, 30);
        bool widziany = false;
        // The dialog is modal and blocks the call below, so the clicks are queued beforehand and
        // run inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<Tfwybortrybuwydruku*>(QApplication::activeModalWidget());
            if (!d)
                return;
            // Checks inside the callback return only from the callback. This flag lets the slot
            // itself find out whether the dialog was reached at all.
            widziany = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Print"));
            QVERIFY(d->wszystkie()->isChecked());
            QVERIFY(!d->minuty()->isEnabled());
            // Choosing the interval mode is what enables the minutes; they were disabled a moment
            // before, while "all" was checked.
            d->zakres()->setChecked(true);
            QVERIFY(d->minuty()->isEnabled());
            d->minuty()->setValue(15);
            d->reject();  // closed without OK
        });
        // Returns only after the callback has closed the dialog, so everything below sees the
        // finished choice.
        const TrybWydruku t = WybierzTrybWydruku(nullptr, ini);
        QVERIFY(widziany);
        QCOMPARE(t.PrintMode, 1);
        QCOMPARE(t.PrintFrequency, 15);
        // Read from the file again, since the returned value alone would not show that the choice
        // was stored.
        QCOMPARE(CzytajTrybWydruku(ini).PrintMode, 1);
        QCOMPARE(CzytajTrybWydruku(ini).PrintFrequency, 15);
    }

    // A text kept at a width: whole words where they fit, a longer word broken, the last
    // allowed line cut short; no line wider than the width.
    void linesWithinWidth_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<double>("szerokosc");
        QTest::addColumn<int>("maks");
        QTest::addColumn<QString>("oczekiwane");  // the lines joined by '|'; empty: only checked
        QTest::addColumn<bool>("skrocony");
        // The one row with exact lines, as a short word on a wide line doesn't depend on the font.
        // Where the others break varies with the fonts installed, so they are held to the rules
        // only.
        QTest::newRow("fits") << "Шаг" << 80.0 << 3 << "Шаг" << false;
        QTest::newRow("wraps at spaces") << "Заданная температура в камере" << 90.0 << 3 << "" << false;
        // The sentence of the row above with one line allowed: what doesn't fit can't wrap and
        // must end in an ellipsis.
        QTest::newRow("one line cut short") << "Заданная температура в камере" << 60.0 << 1 << "" << true;
        // The width is too small for the word, but three lines are enough for its pieces, so it is
        // broken without losing a letter.
        QTest::newRow("long word broken") << "Температура" << 45.0 << 3 << "" << false;
        QTest::newRow("too many lines") << "abc def ghi jkl mno pqr stu vwx yz" << 20.0 << 3 << "" << true;
    }

    void linesWithinWidth()
    {
        QFETCH(QString, tekst);
        QFETCH(double, szerokosc);
        QFETCH(int, maks);
        QFETCH(QString, oczekiwane);
        QFETCH(bool, skrocony);
        const QFont f = report::czcionka(8, true);
        const QStringList linie = report::linieWSzerokosci(tekst, f, szerokosc, maks);
        // At least one line is demanded too, because an empty list would pass the width loop below
        // without a single check.
        QVERIFY(!linie.isEmpty() && linie.size() <= maks);
        QBuffer bufor;
        // The widths are measured on a PDF device because screen metrics can differ slightly,
        // enough to push a line past its width.
        QPdfWriter pdf(&bufor);  // the printouts' device
        const QFontMetricsF fm(f, &pdf);
        for (const QString& l : linie)
            QVERIFY2(fm.horizontalAdvance(l) <= szerokosc, qPrintable(l));
        if (!oczekiwane.isEmpty())
            QCOMPARE(linie.join(QLatin1Char('|')), oczekiwane);
        const QString razem = linie.join(QString());
        // The ellipsis character must be there exactly when the text was cut: missing from a cut
        // text is as wrong as present in a whole one.
        QCOMPARE(razem.contains(QChar(0x2026)), skrocony);
        // Spaces are removed from both sides because a wrap swallows them. A hyphen added where a
        // long word is broken would fail this comparison, so pieces have to be cut without one.
        if (!skrocony) {  // nothing lost: the letters in order
            QString bez = tekst;
            bez.remove(QLatin1Char(' '));
            QString got = razem;
            got.remove(QLatin1Char(' '));
            QCOMPARE(got, bez);
        }
    }

    // The column titles of the printouts stay inside their columns: pdftotext reads no word
    // made of two titles. Long channel names as the users give them.
    void columnTitlesInsideColumns_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("k");
        QTest::newRow("hls2000 narrow") << "hls2000"
                                        << "0";
        QTest::newRow("hls2000 wide") << "hls2000"
                                      << "5";
        QTest::newRow("tks051n") << "tks051n"
                                 << "5";
        QTest::newRow("tks050n") << "tks050n"
                                 << "2";
        QTest::newRow("rav120") << "rav120"
                                << "0";
        QTest::newRow("kev120") << "kev120"
                                << "0";
    }

    void columnTitlesInsideColumns()
    {
        QFETCH(QString, typ);
        QFETCH(QString, k);
        DaneWydrukuProcesu d = dane(typ);
        d.kanalWykres = k;
        // The first three channels and two identifiers get long names; the remaining channels keep
        // the short ones of the common record.
        d.kanaly[0] = QStringLiteral("Температура в камере");
        d.kanaly[1] = QStringLiteral("Температура батона");
        d.kanaly[2] = QStringLiteral("Влажность в камере");
        d.nazwyId[0] = QStringLiteral("Номер партии продукта");
        d.nazwyId[1] = QStringLiteral("Наименование продукта");
        // The expected titles come from the layout function itself, so its input has to match what
        // the report is given below: same type, channel, names and mask. If they drift apart, the
        // comparison is made against the wrong titles.
        WejscieUkladuTabeli we;
        we.typ = d.typ;
        we.kanalWykres = d.kanalWykres;
        we.formatTemperatury = d.formatTemperatury;
        // Mask 3 is 11 in binary: identifiers 0 and 1, the two given long names above.
        we.maska = 3;
        we.kanaly = d.kanaly;
        we.jednostki = d.jednostki;
        we.nazwyId = d.nazwyId;
        const UkladWydrukuTabeli u = UstawKolumnyWydruku(we);
        QStringList tytuly = u.naglowkiId;
        QStringList inne;
        // Columns that are switched off are not printed, so their titles must not count as
        // expected words. Units are kept apart from titles because they are a separate line in the
        // header.
        for (const KolumnaWydruku& c : u.kolumny)
            if (c.wlaczona) {
                tytuly << c.podpis;
                inne << c.jednostka;
            }
        // The row's tag goes into the file name with its spaces replaced, for example
        // titles-hls2000-narrow.pdf, so each row keeps its own PDF.
        const QString plik
            = pdf(QStringLiteral("titles-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'),
                  raportTabeliProcesu(d, probki(2), {}, 3));
        // Two titles running into each other would be read as one word that belongs to neither,
        // and that is what this list would contain.
        const QStringList obce = pdftest::obceSlowa(pdftest::tekst(plik), tytuly, inne);
        QVERIFY2(obce.isEmpty(), qPrintable(obce.join(QStringLiteral(" / "))));
        // Measured and printed with one font: the one the machine gives for the printouts'.
        // (The family without the foundry Qt adds in brackets when two foundries have it.)
        QString rodzina = QFontInfo(report::czcionka(8, true)).family().section(QLatin1Char('['), 0, 0);
        // Font names inside a PDF have no spaces, so they are removed from the family before it is
        // looked up in the pdffonts listing.
        rodzina.remove(QLatin1Char(' '));
        const QString fonty = pdftest::narzedzie("pdffonts", {plik});
        QVERIFY2(fonty.contains(rodzina), qPrintable(rodzina + QLatin1Char('\n') + fonty));
        // No title, unit or cell over another or past the margin, whatever the fonts.
        const QStringList nakladki = pdftest::nakladajaceSie(pdftest::ramki(plik), 10 / 25.4 * 72);
        QVERIFY2(nakladki.isEmpty(), qPrintable(nakladki.join(QStringLiteral(", "))));
    }

    // The page of the table printout as the preview shows it at 200 %: every title line ends
    // between words (or after the point, slash or dash joining two abbreviated ones), with the
    // users' long channel names; a column too narrow for a word of its title moves the next
    // ones over, the page has room. The lines are read from the painting of the page.
    void titlesBreakBetweenWords_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("k");
        QTest::newRow("hls2000 narrow") << "hls2000"
                                        << "0";
        QTest::newRow("hls2000 wide") << "hls2000"
                                      << "5";
        QTest::newRow("qvex700 wide") << "qvex700"
                                      << "";
        QTest::newRow("tks051n") << "tks051n"
                                 << "5";
        QTest::newRow("kev120") << "kev120"
                                << "0";
        QTest::newRow("prek-50") << "prek-50"
                                 << "0";
    }
    void titlesBreakBetweenWords()
    {
        QFETCH(QString, typ);
        QFETCH(QString, k);
        DaneWydrukuProcesu d = dane(typ);
        d.kanalWykres = k;
        d.kanaly[0] = QStringLiteral("Температура в камере");
        d.kanaly[1] = QStringLiteral("Температура батона");
        d.kanaly[2] = QStringLiteral("Влажность в камере");
        d.nazwyId[0] = QStringLiteral("Номер партии продукта");
        d.nazwyId[1] = QStringLiteral("Наименование продукта");
        WejscieUkladuTabeli we;
        we.typ = d.typ;
        we.kanalWykres = d.kanalWykres;
        we.formatTemperatury = d.formatTemperatury;
        we.maska = 3;
        we.kanaly = d.kanaly;
        we.nazwyId = d.nazwyId;
        // Only the titles of enabled columns are collected, cut into words; identifier titles are
        // left out of this check.
        QStringList slowa;
        for (const KolumnaWydruku& c : UstawKolumnyWydruku(we).kolumny)
            if (c.wlaczona)
                slowa << c.podpis.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const previewtest::PreviewPage strona = previewtest::firstPage(raportTabeliProcesu(d, probki(2), {}, 3), 2.0);
        QVERIFY(strona.painted);
        // A4 is about 794 pixels wide at 96 per inch, so about 1588 at double scale. The bound of
        // 1400 lies well above the single-scale width and shows that the scale was applied.
        QVERIFY(strona.image.width() > 1400);  // A4 at 200 %
        // With PRINTOUT_SHOTS set to a folder the painted page is also saved there as a picture to
        // look at; without it nothing is written.
        const QString folder = qEnvironmentVariable("PRINTOUT_SHOTS");
        if (!folder.isEmpty())
            QVERIFY(strona.image.save(folder + QStringLiteral("/titles-200-")
                                      + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')
                                      + QStringLiteral(".png")));
        // The words of the lines as drawn.
        QStringList linie;
        // Drawn lines are split into words as well, so both lists can be compared word by word.
        for (const previewtest::DrawnLine& l : strona.lines)
            linie << l.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY(!linie.isEmpty());
        QStringList urwane;
        // A drawn piece counts as torn when it is a true beginning of a title word and doesn't end
        // in a joining mark: "Темпера" drawn for "Температура" is reported as "Темпера
        // (Температура)". A single letter is passed over, since it can be a word of its own.
        for (const QString& s : std::as_const(slowa))
            for (const QString& l : std::as_const(linie))
                if (l.size() >= 2 && l.size() < s.size() && s.startsWith(l) && !QStringView(u"./-").contains(l.back()))
                    urwane << l + QStringLiteral(" (") + s + QLatin1Char(')');
        QVERIFY2(urwane.isEmpty(), qPrintable(urwane.join(QStringLiteral(", "))));
        // Each word whole on its line, or in pieces parted after its joining marks.
        std::function<bool(const QString&)> narysowane = [&](const QString& s) {
            if (linie.contains(s))
                return true;
            // Tries each cut after a joining mark: for "a/b" the piece "a/" must have been drawn,
            // then "b" is looked up the same way. The cut starts at 1 and stops before the end, so
            // the rest is shorter each time but not empty, and the recursion ends.
            for (int i = 1; i < s.size(); ++i)
                if (QStringView(u"./-").contains(s.at(i - 1)) && linie.contains(s.left(i)) && narysowane(s.mid(i)))
                    return true;
            return false;
        };
        // The counterpart of the torn-word check: that one finds pieces that shouldn't be there,
        // this one finds words that are missing altogether.
        for (const QString& s : std::as_const(slowa))
            QVERIFY2(narysowane(s), qPrintable(s));
        // Every title line within the page.
        for (const previewtest::DrawnLine& l : strona.lines)
            QVERIFY2(l.at.x() >= 0 && l.at.x() + l.width <= strona.image.width(), qPrintable(l.text));
    }

    // The grid printouts (process list, the setup tool's listings) and the chart legend.
    void gridAndLegendTitlesInsideColumns()
    {
        report::SiatkaDoDruku s;
        s.tytul = QStringLiteral("Lista programów");
        s.kolumny = QStringList{QStringLiteral("Nr"), QStringLiteral("Temperatura komory wędzarniczej"),
                                QStringLiteral("Czas"), QStringLiteral("Wilgotność")};
        // The longest title gets 20 against 60 for the last column, so it can't stay on one line
        // without pressing on "Czas" beside it.
        s.szerokosci = {10, 20, 10, 60};
        s.wiersze << QStringList{QStringLiteral("1"), QStringLiteral("70"), QStringLiteral("10"), QStringLiteral("55")};
        report::Raport r;
        // Laying out the grid needs the width of the band, which the printing supplies as w. The
        // report therefore starts empty and is built in this callback, which holds its own copy of
        // the grid.
        r.przygotuj = [s](report::Raport& r, double w) { r = report::raportSiatki(s, w); };
        QStringList obce = pdftest::obceSlowa(pdftest::tekst(pdf(QStringLiteral("grid-titles"), r)), s.kolumny);
        QVERIFY2(obce.isEmpty(), qPrintable(obce.join(QStringLiteral(" / "))));

        DaneWydrukuProcesu d = dane(QStringLiteral("tks026"));
        // All thirteen channels get long names, so whichever entries this type makes visible have
        // a title that needs wrapping.
        for (int i = 0; i < 13; ++i)
            d.kanaly[size_t(i)] = QStringLiteral("Температура в камере %1").arg(i + 1);
        const auto legenda = UstawLegendeWykresu(d.typ, d.kanaly, false, 0xFF0000);
        QStringList podpisy;
        // Hidden entries aren't printed and would only widen the set of accepted words.
        for (const WpisLegendy& w : legenda)
            if (w.widoczny)
                podpisy << w.podpis;
        const QString t = pdftest::tekst(pdf(QStringLiteral("chart-titles"),
                                             raportWykresuProcesu(
                                                 d, [](QPainter&) {}, legenda, 0)));
        obce = pdftest::obceSlowa(t, podpisy);
        QVERIFY2(obce.isEmpty(), qPrintable(obce.join(QStringLiteral(" / "))));
    }

    // The process list's printout with many columns and long cells: every column within the
    // page, no cell into its neighbour.
    void listPrintoutKeepsColumnsInside()
    {
        report::SiatkaDoDruku s;
        s.tytul = QStringLiteral("Перечень процессов");
        QStringList wiersz;
        for (int i = 0; i < 14; ++i) {
            s.kolumny << QStringLiteral("Начало процесса %1").arg(i + 1);
            // Columns 0, 3, 6, 9 and 12 get 120 and the other nine 60, which makes 1140 in all for
            // the fourteen.
            s.szerokosci << (i % 3 == 0 ? 120 : 60);
            wiersz << (i % 2 ? QStringLiteral("01.03.2026 08:00:00") : QStringLiteral("Колбаса докторская %1").arg(i));
        }
        // The same row twice gives every cell a neighbour below it as well as beside it.
        s.wiersze << wiersz << wiersz;
        report::Raport r;
        r.marginesyMm = QMarginsF(12.7, 12.7, 12.7, 12.7);
        r.przygotuj = [s](report::Raport& r, double w) { r = report::raportSiatki(s, w); };
        const QString plik = pdf(QStringLiteral("list-wide"), r);
        // 12.7 mm is 36 points, the same margin as set on the report above; change the two
        // together.
        const QStringList nakladki = pdftest::nakladajaceSie(pdftest::ramki(plik), 12.7 / 25.4 * 72);
        QVERIFY2(nakladki.isEmpty(), qPrintable(nakladki.join(QStringLiteral(", "))));
        // A page without any text would have no overlaps either, so one cell is looked for to show
        // that the rows were printed.
        QVERIFY(pdftest::tekst(plik).contains(QStringLiteral("Колбаса")));
    }

    // The process list's printout of its design columns, the operator and product columns
    // empty: a narrow column takes the room it lacks for its title from the wide empty ones,
    // so every title shows whole, broken between words; the titles keep their size where the
    // page has room for them (with every column of the list they get smaller, whole still).
    void listPrintoutWidensNarrowTitles_data()
    {
        QTest::addColumn<QStringList>("fields");  // empty: every design column
        QTest::addColumn<bool>("fullSize");
        // Seven of the design columns: the number, product and operator, three values and the
        // estimated time. There is room enough here, so the titles must keep their full size.
        QTest::newRow("narrow columns beside wide empty ones")
            << QStringList{"ID_PROCES", "PRODUKT_NAME", "OperatorStr",     "_k1value",
                           "_k2value",  "_k3value",     "_szacCzasProcesu"}
            << true;
        QTest::newRow("every design column") << QStringList{} << false;
    }
    void listPrintoutWidensNarrowTitles()
    {
        QFETCH(QStringList, fields);
        QFETCH(bool, fullSize);
        report::SiatkaDoDruku s;
        s.tytul = QStringLiteral("Перечень процессов");
        // Columns with a design width of zero are left out, also when every column is asked for.
        // The order is that of the design list, not of the names in the test row.
        for (const vyx::KolumnaListy& k : vyx::domyslneKolumnyListy())
            if (k.szerokosc > 0 && (fields.isEmpty() || fields.contains(k.pole))) {
                s.kolumny << k.tytul;
                s.szerokosci << k.szerokosc;
            }
        for (int i = 0; i < 3; ++i) {
            QStringList wiersz;
            // Only the value columns and the number get text: "72.5" in the first, 1200 to 1202 in
            // the second. The rest stay empty, which is what leaves width to be given away.
            for (const QString& tytul : std::as_const(s.kolumny))
                wiersz << (tytul.startsWith(QStringLiteral("Значение")) ? QStringLiteral("72.5")
                               : tytul == QStringLiteral("№")           ? QString::number(1200 + i)
                                                                        : QString());
            s.wiersze << wiersz;
        }
        report::Raport wydruk;
        wydruk.marginesyMm = QMarginsF(12.7, 12.7, 12.7, 12.7);
        wydruk.przygotuj = [s](report::Raport& r, double w) { r = report::raportSiatki(s, w); };
        // The column count in the name keeps the PDFs of the two rows apart.
        pdf(QStringLiteral("list-design-") + QString::number(s.kolumny.size()), wydruk);
        QPdfWriter pdfWriter(dir_.filePath(QStringLiteral("list-design-width.pdf")));
        // The grid is built a second time outside the printing, with the band width worked out
        // from the same margins, so that the titles can be examined as data with their font, width
        // and line limit.
        const report::Raport r = report::raportSiatki(s, report::szerokoscPasma(pdfWriter, wydruk));
        const report::Pasmo& tytuly = r.naglowekKolumn.first();
        // One title per column, in a single band; a dropped title would otherwise go unnoticed in
        // the loop.
        QCOMPARE(tytuly.teksty.size(), s.kolumny.size());
        for (const report::Tekst& t : tytuly.teksty) {
            if (fullSize)
                QCOMPARE(t.czcionka.pixelSize(), report::czcionka(9, true).pixelSize());
            // Wraps the title again with exactly the font, width and line limit the report chose.
            // The shortened flag tells whether any of it was cut, which must not happen even where
            // the font was made smaller.
            const report::ColumnTitle shown = report::tytulWSzerokosci(t.tekst, t.czcionka, t.szerokosc, t.maksLinii);
            QVERIFY2(!shown.shortened, qPrintable(shown.lines.join(QLatin1Char('|'))));
        }
    }

    // The grid printout (the process list's printout): title, column titles on every page,
    // the rows, "n / m".
    void gridPrintout()
    {
        report::SiatkaDoDruku s;
        s.tytul = QStringLiteral("Перечень процессов");
        s.kolumny = QStringList{QStringLiteral("Процесс"), QStringLiteral("Старт"), QStringLiteral("Продукт")};
        s.szerokosci = {60, 120, 200};
        for (int i = 0; i < 80; ++i)
            s.wiersze << QStringList{QString::number(1000 + i), QStringLiteral("01.03.2026"), QStringLiteral("Szynka")};
        report::Raport r;
        r.przygotuj = [s](report::Raport& r, double w) { r = report::raportSiatki(s, w); };
        int stron = 0;
        const QString t = pdftest::tekst(pdf(QStringLiteral("grid"), r, &stron));
        QCOMPARE(stron, 2);
        QCOMPARE(t.count(QStringLiteral("Перечень процессов")), 1);
        // Once for each page's header: the cells of that column say "Szynka", so they can't add to
        // the count.
        QCOMPARE(t.count(QStringLiteral("Продукт")), 2);
        // Spaces around the slash are optional because pdftotext may put them in according to the
        // gaps between the pieces.
        QVERIFY2(t.contains(QRegularExpression(QStringLiteral("1\\s*/\\s*2")))
                     && t.contains(QRegularExpression(QStringLiteral("2\\s*/\\s*2"))),
                 qPrintable(t.right(200)));
        // The last of the 80 rows is 1000 + 79, so the rows run to the end of the second page
        // without losing the tail.
        QVERIFY(t.contains(QStringLiteral("1079")));
    }

    // The kind of blob has to be recognised from its content, as nothing else is passed along with
    // the bytes.
    void richTextBlobs_data()
    {
        QTest::addColumn<QByteArray>("blob");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("html") << QByteArray("<html><body><p>Zakład <b>A</b></p></body></html>") << "Zakład A";
        // Angle brackets in plain text must survive as characters; unescaped, "<2>" would be taken
        // for markup. The line break has to survive too.
        QTest::newRow("plain") << QByteArray("Linia 1\nLinia <2>") << "Linia 1\nLinia <2>";
        // The font table and the generator group must leave no text behind, while the escaped
        // braces around the 1 must come out as real ones.
        QTest::newRow("rtf") << QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}{\\*\\generator x;}"
                                           "\\viewkind4\\pard\\f0\\fs20 \\'cf\\'f0\\'e8\\'ec\\'e5\\'f0 \\{1\\}\\par}")
                             << "Пример {1}";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void richTextBlobs()
    {
        QFETCH(QByteArray, blob);
        QFETCH(QString, tekst);
        QTextDocument doc;
        // Whatever went in, HTML comes out. It is loaded into a document and compared as plain
        // text, so the test doesn't depend on the exact markup, and trimming drops blank space at
        // the ends.
        doc.setHtml(report::htmlZBloba(blob));
        QCOMPARE(doc.toPlainText().trimmed(), tekst);
    }
};

// Provides main() with an application object, which the dialog, the fonts and the painting need.
// The class is declared in a source file, so the generated meta-object code has to be included
// after it.
QTEST_MAIN(TestProcessPrintouts)
#include "tst_processprintouts.moc"
