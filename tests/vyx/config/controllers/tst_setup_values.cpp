/*
 * Exercises the code behind a controller's SETUP values, with no controller or bus involved. Most
 * slots are table driven: Qt Test runs a slot once for each row that its "_data" partner adds, and
 * the fetched names must match the columns declared there. Blocks of values are usually filled so
 * that a number tells the position it came from, which makes a shift by one position visible.
 * Files are written by one side and read by the other, the second side being a Python script, and
 * dialogs are driven through a callback instead of a user. The file tests share one temporary
 * folder, so their order matters.
 */
#include <QtTest>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>

#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/TestFolders.h"
#include "vyx/config/controllers/pages/ControllerClockLink.h"
#include "vyx/config/controllers/pages/RegistrationBufferLink.h"
#include "vyx/config/controllers/pages/TForm_Setup_Porownanie.h"
#include "vyx/config/controllers/settings/SetupFile.h"
#include "vyx/config/controllers/settings/SetupGrid.h"
#include "vyx/config/controllers/pages/TFormSetupEdit.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "tests/common/ui/Screenshot.h"

using namespace vyx;

namespace {

// Initialised before main() runs, so the folder lookup must not depend on a QApplication object.
const QString kVxs = helpers::testSourceDir() + QStringLiteral("/fixtures/vxs.py");

// The fixture's own writer and reader of SETUP files.
bool pythonWrite(const QString& path, const QStringList& lines)
{
    const helpers::HelperRun python = helpers::runPython(QStringList{kVxs, QStringLiteral("write"), path} + lines);
    if (!python.ok)
        qWarning("%s", qPrintable(python.failure));
    // The reason has gone to the log by now, because the caller's QVERIFY would show only that the
    // result was false.
    return python.ok;
}
QStringList pythonRead(const QString& path)
{
    // A failed run comes back as a one-element list starting with "error: ", so the caller's
    // comparison fails and shows the reason. Callers need no separate check.
    const helpers::HelperRun python = helpers::runPython({kVxs, QStringLiteral("read"), path});
    if (!python.ok)
        return {QStringLiteral("error: ") + python.failure};
    // Skipping empty parts drops the piece after the last newline. It would drop blank lines
    // within the output as well, so a comparison with this list cannot reveal them.
    return QString::fromUtf8(python.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Position i gets base + i. With base 0 a value equals its position; other bases keep untouched
// values apart from the ones a test writes.
WartosciSetup numbered(int base)
{
    WartosciSetup w{};
    for (int i = 0; i < int(w.size()); ++i)
        w[size_t(i)] = base + i;
    return w;
}

}  // namespace

// The SETUP grid's rows, formats and taking of values, the SETUP file against a writer and
// reader of its own, the value editor and the difference list, the buffer pointer and the
// clock tolerance.
class TestSetupValues : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // Row F(k) of the types the setup tool also configures holds position k with table
    // function k - 1; the others keep position k - 1 under their numbering.
    void gridRows_data()
    {
        // Row count, labels and first position are independent of each other. For example, hls2000
        // and qvex700 both show F01 to F97, but the first row reads position 1 in one and position
        // 0 in the other. A type the catalogue does not know still gets a single row, F00.
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("position");  // of the first row
        QTest::newRow("hls2000") << "hls2000" << 97 << " F01"
                                 << " F97" << 1;
        QTest::newRow("tks150") << "tks150" << 60 << " F00"
                                << " F59" << 0;
        QTest::newRow("kon-vq-q500 as hls-500") << "kon-vq-q500" << 99 << " F01"
                                                << " F99" << 1;
        QTest::newRow("kon-vq keeps F00") << "kon-vq" << 100 << " F00"
                                          << " F99" << 0;
        QTest::newRow("hls-500") << "hls-500" << 99 << " F01"
                                 << " F99" << 1;
        QTest::newRow("vrl-500") << "vrl-500" << 99 << " F01"
                                 << " F99" << 1;
        QTest::newRow("qvex700 keeps position 0 in F01") << "qvex700" << 97 << " F01"
                                                         << " F97" << 0;
        QTest::newRow("vq-026") << "vq-026" << 22 << " F01"
                                << " F22" << 0;
        QTest::newRow("unknown") << "xyz99" << 1 << " F00"
                                 << " F00" << 0;
    }
    void gridRows()
    {
        QFETCH(QString, type);
        QFETCH(int, rows);
        QFETCH(int, position);
        // Since each value equals its position, the cell text shows which position a row reads.
        // For hls2000 the first row must show 1 and the last 1 + 97 - 1 = 97.
        const QList<WierszSiatkiSetup> w = WierszeSiatkiSetup(type, numbered(0));
        QCOMPARE(int(w.size()), rows);
        QTEST(w.first().etykieta, "first");
        QTEST(w.last().etykieta, "last");
        // Row r holds the value at its position in "%7.1d ", and function r - 1's name.
        QCOMPARE(w.first().wartosc, QString::asprintf("%7d ", position));
        QCOMPARE(w.last().wartosc, QString::asprintf("%7d ", position + rows - 1));
        // A negative index means the type is not in the catalogue, and the row's name must then be
        // empty. It must not be passed on to the name lookup.
        const int row = IndeksUrzadzenia(TypSetup(type));
        QCOMPARE(w.first().nazwa, row < 0 ? QString() : NazwaParametruSetup(row, 0));
        // For qvex700 only agreement with the catalogue is checked, so an empty name in its first
        // row would pass.
        if (row >= 0 && type != QLatin1String("qvex700"))
            QVERIFY(!w.first().nazwa.isEmpty());
        // Taking the grid back writes the same positions, and no other.
        QStringList cells;
        // Row i is given -1 - i. These negative numbers cannot be mistaken for the 1000 + p that
        // fills the block before the grid is taken.
        for (int i = 0; i < rows; ++i)
            cells << QString::number(-1 - i);
        WartosciSetup back = numbered(1000);
        QCOMPARE(WezWartosciZSiatki(type, cells, back), std::nullopt);
        // Position p belongs to row p - position, so it must hold -1 - (p - position), which is
        // position - 1 - p. For hls2000, position 1 becomes -1 and position 97 becomes -97, while
        // position 0 keeps 1000 and position 98 keeps 1098.
        for (int p = 0; p < int(back.size()); ++p)
            QCOMPARE(back[size_t(p)], p >= position && p < position + rows ? position - 1 - p : 1000 + p);
    }

    // The number is right-aligned to seven characters and followed by one space. Seven digits fill
    // the field exactly; a longer number widens the text and is not cut.
    void valueTexts()
    {
        QCOMPARE(TekstWartosciSetup(-5), QStringLiteral("     -5 "));
        QCOMPARE(TekstWartosciSetup(1234567), QStringLiteral("1234567 "));
        QCOMPARE(TekstWartosciSetup(-12345678), QStringLiteral("-12345678 "));
    }

    // Empty cells are skipped; a cell that is not a number changes nothing and is named.
    void takingTheGrid()
    {
        // tks150 starts at position 0, so cell index and position coincide here. Only three cells
        // are passed for its 60 rows, and position 3 must keep 103: a short list leaves the
        // remaining positions alone.
        WartosciSetup w = numbered(100);
        const QString tks = QStringLiteral("tks150");
        QCOMPARE(WezWartosciZSiatki(tks, {QStringLiteral("   7 "), QString(), QStringLiteral("-3")}, w), std::nullopt);
        QCOMPARE(w[0], 7);
        QCOMPARE(w[1], 101);
        QCOMPARE(w[2], -3);
        QCOMPARE(w[3], 103);
        const WartosciSetup before = w;
        // The result is the zero-based index of the bad cell. The cells before it are valid, yet
        // position 0 must still be 7 and not 1, so the whole list has to be checked before
        // anything is stored.
        QCOMPARE(WezWartosciZSiatki(tks, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("12a")}, w),
                 std::optional<int>(2));
        QCOMPARE(w, before);
    }

    // Differences are compared at each row's position and named by the row's number.
    void differences()
    {
        // Names are indexed by row, values by position. Position 5 is the fifth row of hls-500,
        // hence names[4] = "e", but the sixth row of tks150, hence names[5] = "f". Both rows are
        // numbered 5, so the number alone would not reveal a mix-up.
        WartosciSetup pc = numbered(0);
        WartosciSetup device = pc;
        device[5] = 77;
        const QStringList names{"a", "b", "c", "d", "e", "f", "g"};
        const QList<RoznicaSetup> d = RozniceSetup(QStringLiteral("hls-500"), names, pc, device);
        QCOMPARE(d.size(), 1);
        QCOMPARE(d[0].nazwa, QStringLiteral("e"));  // row F05 holds position 5
        QCOMPARE(d[0].numer, 5);
        QCOMPARE(d[0].sterownik, 77);
        QCOMPARE(d[0].pc, 5);
        QCOMPARE(RozniceSetup(QStringLiteral("tks150"), names, pc, device).value(0).numer, 5);
        QCOMPARE(RozniceSetup(QStringLiteral("tks150"), names, pc, device).value(0).nazwa, QStringLiteral("f"));
        // Position 0 is no row of the hls-500; rows the grid does not have are not compared.
        device[0] = 9;
        // Position 50 is within both types' grids, but only seven names are passed, and the list
        // of names bounds the comparison. So tks150 gains just the difference at position 0, and
        // hls-500 gains none.
        device[50] = 1;
        QCOMPARE(RozniceSetup(QStringLiteral("hls-500"), names, pc, device).size(), 1);
        QCOMPARE(RozniceSetup(QStringLiteral("tks150"), names, pc, device).size(), 2);
    }

    // The check before a send, on a SETUP that is otherwise within its limits (the address
    // 5 at its position): one value changed; "read" when the controller gave that value.
    void checkBeforeSend_data()
    {
        // Limits depend on the type as well as the position: a baud value of 2 is refused for
        // hls2000, while 4 passes for hls-500. Position 0 is exempt for hls2000 and kon-vq but
        // holds the address of tks150, where 0 is refused. The two 5000 rows differ only in
        // whether the controller gave the value.
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("refused");  // "F07: 2 (1 .. 3)", empty when it passes
        QTest::newRow("hls2000 as the setup tool sets it") << "hls2000" << 4 << 99 << false << "";
        QTest::newRow("hls2000 alarm beep 4") << "hls2000" << 6 << 4 << false << "";
        QTest::newRow("hls2000 address 0") << "hls2000" << 1 << 0 << false << "F01: 0 (1 .. 32)";
        QTest::newRow("hls2000 baud 2") << "hls2000" << 2 << 2 << false << "F02: 2 (0 .. 1)";
        QTest::newRow("hls-500 baud 4") << "hls-500" << 2 << 4 << false << "";
        QTest::newRow("qvx1000 unit 2") << "qvx1000" << 7 << 2 << false << "F07: 2 (0 .. 1)";
        QTest::newRow("position 0 never") << "hls2000" << 0 << 999 << false << "";
        QTest::newRow("kon-vq position 0 never") << "kon-vq" << 0 << 999 << false << "";
        QTest::newRow("tks150 F00 is its address") << "tks150" << 0 << 0 << false << "F00: 0 (1 .. 32)";
        QTest::newRow("typed 5000") << "hls2000" << 9 << 5000 << false << "F09: 5000 (-99 .. 999)";
        QTest::newRow("read 5000") << "hls2000" << 9 << 5000 << true << "";
        QTest::newRow("hls-500 F98") << "hls-500" << 98 << 30000 << false << "F98: 30000 (0 .. 999)";
        QTest::newRow("hls-500 firmware") << "hls-500" << 99 << 30000 << false << "";
    }
    void checkBeforeSend()
    {
        QFETCH(QString, type);
        QFETCH(int, position);
        QFETCH(int, value);
        QFETCH(bool, read);
        QFETCH(QString, refused);
        // An all-zero block would be refused for its address, which must be 1 to 32. The address
        // is therefore set before the tested position is overwritten, so that a case testing the
        // address itself still takes effect.
        WartosciSetup w{};
        w[PierwszaPozycjaSetup(type)] = 5;
        WartosciSetup asRead = w;
        w[size_t(position)] = value;
        if (read)
            asRead[size_t(position)] = value;
        else
            asRead[size_t(position)] = value == 1 ? 2 : 1;
        QStringList got;
        for (const WartoscSetupPozaZakresem& p : WartosciSetupPozaZakresem(type, w, &asRead))
            got << QStringLiteral("%1: %2 (%3 .. %4)")
                       .arg(p.etykieta.trimmed())
                       .arg(p.wartosc)
                       .arg(p.minimum)
                       .arg(p.maksimum);
        // Refusals are joined into one string, so an unexpected second one fails the comparison
        // too, including in the rows that expect none.
        QCOMPARE(got.join(QLatin1Char('|')), refused);
        // Without the values as read, the same check.
        if (!read)
            QCOMPARE(WartosciSetupPozaZakresem(type, w).size(), got.size());
    }

    // Starting at -50 gives values from -50 to 49, so negative numbers, zero and positive numbers
    // are all written. The result is read by the Python script, so a mistake shared by the
    // program's own writer and reader cannot hide.
    void fileSavedHasHundredLines()
    {
        const QString path = dir_.filePath(QStringLiteral("a.vxs"));
        WartosciSetup w = numbered(-50);
        QVERIFY(ZapiszPlikSetup(path, w).ok);
        QStringList expected;
        for (qint32 v : w)
            expected << QString::number(v);
        QCOMPARE(pythonRead(path), expected);
        QVERIFY(!QFile::exists(path + QStringLiteral(".tmp")));
        // Expects a.vxs to be the only file in the shared folder. This holds because the slots run
        // in the order of declaration and no earlier one writes there; a new file test placed
        // above this one would break it.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.vxs")});
    }

    void fileRead_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("badLine");
        QTest::addColumn<QList<int>>("first4");
        QTest::newRow("three lines") << QStringList{"5", "-6", "+7"} << true << 0 << QList<int>{5, -6, 7, 3};
        QTest::newRow("12a on line 2") << QStringList{"5", "12a", "7"} << false << 2 << QList<int>{0, 1, 2, 3};
        QTest::newRow("empty line 3") << QStringList{"5", "6", ""} << false << 3 << QList<int>{0, 1, 2, 3};
        QStringList many;
        for (int i = 0; i < 105; ++i)
            many << QString::number(i * 2);
        QTest::newRow("lines after the 100th") << many << true << 0 << QList<int>{0, 2, 4, 6};
        many[102] = QStringLiteral("x");
        QTest::newRow("bad line after the 100th") << many << true << 0 << QList<int>{0, 2, 4, 6};
    }
    void fileRead()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, ok);
        QFETCH(int, badLine);
        QFETCH(QList<int>, first4);
        const QString path = dir_.filePath(QStringLiteral("r.vxs"));
        QVERIFY(pythonWrite(path, lines));
        WartosciSetup w = numbered(0);
        const WynikPlikuSetup r = CzytajPlikSetup(path, w);
        QCOMPARE(r.ok, ok);
        QCOMPARE(r.zlaLinia, badLine);
        if (!ok)
            QVERIFY2(r.blad.contains(QString::number(badLine)), qPrintable(r.blad));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(w[size_t(i)], first4[i]);
        // The 105-line files hold twice the index, so the hundredth line gives 2 * 99 = 198. The
        // shorter files never reach position 99, which keeps its starting 99.
        QCOMPARE(w[99], lines.size() > 100 ? 198 : 99);
    }

    // A damaged file changes nothing and its message names the file and the line.
    void damagedFileRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("badLine");
        QTest::newRow("empty") << QByteArray() << 1;
        QTest::newRow("cut inside line 3") << QByteArray("5\r\n6\r\n1") << 3;
        QTest::newRow("cut after CR") << QByteArray("5\r\n6\r") << 2;
        QTest::newRow("NUL in line 2") << QByteArray("5\r\n6\0\r\n7\r\n", 10) << 2;
        QTest::newRow("NUL line") << QByteArray("5\r\n\0\0\0\0\r\n", 9) << 2;
    }
    void damagedFileRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, badLine);
        const QString path = dir_.filePath(QStringLiteral("damaged.vxs"));
        QFile f(path);
        // The bytes are written directly because a NUL or a missing line ending cannot be
        // expressed as a list of lines for the Python script. Truncating matters as well: every
        // row reuses the same file name.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(content), content.size());
        f.close();
        WartosciSetup w = numbered(0);
        const WynikPlikuSetup r = CzytajPlikSetup(path, w);
        QVERIFY(!r.ok);
        QCOMPARE(r.zlaLinia, badLine);
        QVERIFY2(r.blad.startsWith(QStringLiteral("damaged.vxs, строка %1:").arg(badLine)), qPrintable(r.blad));
        // The whole block is compared, so the valid lines ahead of the damage must not have been
        // stored either.
        QCOMPARE(w, numbered(0));
    }

    // Save, load and save again must give the same bytes. The second block starts at zero, so its
    // contents can come only from the first file, and the lowest 32-bit value checks the extreme
    // of the range. The comparison runs the external program cmp, which the machine must have.
    void fileRoundTripIsIdentical()
    {
        const QString first = dir_.filePath(QStringLiteral("one.vxs"));
        const QString second = dir_.filePath(QStringLiteral("two.vxs"));
        WartosciSetup w = numbered(-3);
        w[40] = std::numeric_limits<qint32>::min();
        QVERIFY(ZapiszPlikSetup(first, w).ok);
        WartosciSetup back{};
        QVERIFY(CzytajPlikSetup(first, back).ok);
        QVERIFY(ZapiszPlikSetup(second, back).ok);
        const helpers::HelperRun cmp = helpers::run(helpers::program("cmp"), {first, second});
        QVERIFY2(cmp.ok, qPrintable(cmp.failure));
        // The extension is added only to a name that has none; one chosen by the user is kept.
        QCOMPARE(ZRozszerzeniemSetup(QStringLiteral("/x/a")), QStringLiteral("/x/a.vxs"));
        QCOMPARE(ZRozszerzeniemSetup(QStringLiteral("/x/a.txt")), QStringLiteral("/x/a.txt"));
        // A folder that cannot be written: a failure, nothing left behind.
        QVERIFY(!ZapiszPlikSetup(dir_.filePath(QStringLiteral("none/a.vxs")), w).ok);
    }

    // Kind selects the control: 0 a whole number, 1 a list whose value is the index of the text, 2
    // a decimal number. With one decimal place a stored 125 is shown as 12.5, and an entered 7.3
    // is stored as 73. Limits of 0 and 0 give kind 0 the range 0 to 255. For kind 3 the page is
    // not checked, hence -1, and saving must keep the value.
    void valueEditor_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("entered");  // typed into the page's control; empty: unchanged
        QTest::addColumn<int>("stored");
        QTest::newRow("kind 0, 0/0") << 0 << 0 << 0 << 17 << 0 << "0 do 255"
                                     << "" << 17;
        QTest::newRow("kind 0, typed 200") << 0 << 0 << 0 << 17 << 0 << "0 do 255"
                                           << "200" << 200;
        QTest::newRow("kind 0, -99/999") << 0 << -99 << 999 << -5 << 0 << "-99 do 999"
                                         << "" << -5;
        QTest::newRow("kind 2, unchanged") << 2 << 0 << 999 << 125 << 2 << "   0.0 do   99.9"
                                           << "" << 125;
        QTest::newRow("kind 2, 7.3") << 2 << 0 << 999 << 125 << 2 << "   0.0 do   99.9"
                                     << "7.3" << 73;
        QTest::newRow("kind 1, third text") << 1 << 0 << 0 << 2 << 1 << ""
                                            << "" << 2;
        QTest::newRow("kind 1, first chosen") << 1 << 0 << 0 << 2 << 1 << ""
                                              << "0" << 0;
        QTest::newRow("kind 3 keeps") << 3 << 0 << 10 << 9 << -1 << ""
                                      << "" << 9;
    }
    void valueEditor()
    {
        QFETCH(int, kind);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(int, page);
        QFETCH(QString, range);
        QFETCH(QString, entered);
        QFETCH(int, stored);
        const QStringList options{"0 - a", "1 - b", "2 - c", "3 - d"};
        int v = value;
        QString caption;
        // The callback takes the place of showing the dialog modally: it fills in the controls,
        // clicks, and returns the dialog's result code. The cast inside relies on the dialog being
        // a TFormSetupEdit.
        EdytujWartoscSetup(7, QStringLiteral("Opis"), options, kind, minimum, maximum, 1, v, nullptr, [&](QDialog& d) {
            auto& e = static_cast<TFormSetupEdit&>(d);
            caption = e.windowTitle();
            // QCOMPARE returns without a value when it fails, which a lambda returning int cannot
            // do. Each check therefore sits in a small void lambda. A failure is still recorded,
            // but the callback goes on to the click.
            if (page >= 0)
                [&] { QCOMPARE(e.strony()->currentIndex(), page); }();
            if (kind == 0 || kind == 2) {
                [&] { QCOMPARE(e.zakres(0)->text(), range); }();
                [&] { QCOMPARE(e.zakres(2)->text(), range); }();
            }
            if (kind == 0)
                [&] { QCOMPARE(e.liczba()->value(), value); }();
            if (kind == 2)
                [&] { QCOMPARE(e.dziesietna()->text(), QStringLiteral("12.5")); }();
            if (kind == 1)
                [&] { QCOMPARE(e.lista()->currentText(), options[value]); }();
            if (!entered.isEmpty()) {
                if (kind == 0)
                    e.liczba()->setValue(entered.toInt());
                else if (kind == 2)
                    e.dziesietna()->setValue(entered.toDouble());
                else
                    e.lista()->setCurrentIndex(entered.toInt());
            }
            e.zapisz()->click();
            return e.result();
        });
        QCOMPARE(v, stored);
        QCOMPARE(caption, QStringLiteral("Редактирование Значения Функции F07"));
        // "аннулируй" stores nothing.
        int w = value;
        // Both controls are changed whatever the kind, so a cancel that stored either of them
        // would show in w.
        EdytujWartoscSetup(7, QString(), options, kind, minimum, maximum, 1, w, nullptr, [](QDialog& d) {
            auto& e = static_cast<TFormSetupEdit&>(d);
            e.liczba()->setValue(1);
            e.lista()->setCurrentIndex(0);
            e.anuluj()->click();
            return e.result();
        });
        QCOMPARE(w, value);
    }

    // A list value no text stands for stays as it was.
    void listValueOutsideTheTexts()
    {
        // Only indices 0 and 1 have a text. Saving without choosing one must not replace 9 with
        // the list's current index.
        int v = 9;
        EdytujWartoscSetup(1, QString(), {"a", "b"}, 1, 0, 0, 1, v, nullptr, [](QDialog& d) {
            static_cast<TFormSetupEdit&>(d).zapisz()->click();
            return d.result();
        });
        QCOMPARE(v, 9);
    }

    // The divisor is ten to the power of the places for 0 to 4. Five places fall outside that
    // range and give 1.
    void divisors_data()
    {
        QTest::addColumn<int>("places");
        QTest::addColumn<int>("divisor");
        for (auto [p, d] : {std::pair{0, 1}, {1, 10}, {2, 100}, {3, 1000}, {4, 10000}, {5, 1}})
            QTest::addRow("%d", p) << p << d;
    }
    // The rounding check uses 0.25 with one place: 0.25 * 10 = 2.5 is an exact half in binary, so
    // it must become 2, where rounding halves up would give 3.
    void divisors()
    {
        QFETCH(int, places);
        QTEST(EdycjaWartosciSetup(2, 0, 100, places).dzielnik, "divisor");
        // Halves go to even, as the controller's tools round.
        QCOMPARE(EdycjaWartosciSetup(2, 0, 100, 1).zapisana(0.25), 2);
    }

    // The emptied grid keeps one blank row. The first difference fills that row, so the count
    // stays 1, and only the second adds a row. The first value passed goes under the controller's
    // heading and the second under VYX, so swapping the arguments would swap the columns.
    void differenceList()
    {
        TForm_Setup_Porownanie l;
        QCOMPARE(l.windowTitle(), QStringLiteral("Разница"));
        l.WyczyscRozniceSetup();
        QCOMPARE(l.siatka()->rowCount(), 1);
        l.DodajRozniceSetup(QStringLiteral("Adres"), 6, 12, -4);
        QCOMPARE(l.siatka()->rowCount(), 1);
        l.DodajRozniceSetup(QStringLiteral("Druga"), 12, 0, 1);
        QCOMPARE(l.siatka()->rowCount(), 2);
        QStringList row;
        for (int c = 0; c < 4; ++c)
            row << l.siatka()->item(0, c)->text();
        QCOMPARE(row, (QStringList{"   F06", "Adres", "        12", "        -4"}));
        QCOMPARE(l.siatka()->item(1, 0)->text(), QStringLiteral("   F12"));
        QStringList titles;
        for (int c = 0; c < 4; ++c)
            titles << l.siatka()->horizontalHeaderItem(c)->text();
        QCOMPARE(titles, (QStringList{"", "Наименование", "устройство управления", " VYX  "}));
        QCOMPARE(l.siatka()->columnWidth(1), 316);
        l.WyczyscRozniceSetup();
        // Clearing must remove the cell items themselves, not just their texts, and leave the
        // single blank row for the next first difference.
        QCOMPARE(l.siatka()->rowCount(), 1);
        QVERIFY(!l.siatka()->item(0, 0));
    }

    // Pictures of the value editor and the difference list, offscreen.
    void screenshots()
    {
        // Nothing is compared with a stored picture here; the slot requires only that each window
        // appears and that saving reports success. The wait for exposure comes before each save so
        // that the window has been shown by then.
        TFormSetupEdit e(7, QStringLiteral("Температура"), {}, EdycjaWartosciSetup(2, 0, 999, 1), 125);
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        QVERIFY(testshots::save(e, QStringLiteral("setup-value-editor")));
        TForm_Setup_Porownanie l;
        l.WyczyscRozniceSetup();
        l.DodajRozniceSetup(QStringLiteral("Адрес RS-485"), 1, 12, 4);
        l.DodajRozniceSetup(QStringLiteral("Температура"), 7, 850, 900);
        l.show();
        QVERIFY(QTest::qWaitForWindowExposed(&l));
        QVERIFY(testshots::save(l, QStringLiteral("setup-differences")));
    }

    // Without keep the pointer is last - 1 and the page count is ignored: 100 gives 99. With keep
    // the pages are subtracted too: 100 - 1 - 30 = 69, and 99 pages give exactly 0. Keeping 120
    // would give -21 and is held at 0, as is a last page of 0.
    void bufferPointer_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("pointer");
        QTest::newRow("0") << 0 << false << 0 << 0;
        QTest::newRow("0, keep 5") << 0 << true << 5 << 0;
        QTest::newRow("100") << 100 << false << 30 << 99;
        QTest::newRow("100, keep 120") << 100 << true << 120 << 0;
        QTest::newRow("100, keep 30") << 100 << true << 30 << 69;
        QTest::newRow("100, keep 99") << 100 << true << 99 << 0;
    }
    void bufferPointer()
    {
        QFETCH(int, last);
        QFETCH(bool, keep);
        QFETCH(int, pages);
        QTEST(WskaznikPoKasowaniu(last, keep, pages), "pointer");
    }

    // The tick matters only for some types: kev120 changes from clearing the buffer to moving the
    // pointer, while tks2100 clears it even when ticked. The enum values are stored as int so that
    // the table needs no registered type for them.
    void bufferPaths_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<int>("path");
        const int page = int(SposobKasowania::StronaOdczytu);
        const int pointer = int(SposobKasowania::WskaznikTerminala);
        const int clear = int(SposobKasowania::KasujBufor);
        for (const char* t : {"vrl-500", "ziz-500", "hls-500", "hls2000", "qvx1000", "hlsmas", "belora", "vq-026"})
            QTest::newRow(t) << t << false << page;
        QTest::newRow("kon-vq") << "kon-vq" << false << page;
        QTest::newRow("kon-vq-q500") << "kon-vq-q500" << false << page;
        QTest::newRow("kev120 ticked") << "kev120" << true << pointer;
        QTest::newRow("fyn120 ticked") << "fyn120" << true << pointer;
        QTest::newRow("kev120") << "kev120" << false << clear;
        QTest::newRow("tks2100") << "tks2100" << true << clear;
        QTest::newRow("qvex700") << "qvex700" << false << clear;
    }
    void bufferPaths()
    {
        QFETCH(QString, type);
        QFETCH(bool, refresh);
        QTEST(int(SposobKasowaniaBufora(TypSetup(type), refresh)), "path");
    }

    // The tolerance is the same in both directions, and its edge lies between 299 and 301 seconds.
    // Exactly 300 is not tested, so these rows do not settle which side it falls on.
    void clockTolerance_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("black");
        QTest::newRow("299 behind") << -299 << true;
        QTest::newRow("301 behind") << -301 << false;
        QTest::newRow("299 ahead") << 299 << true;
        QTest::newRow("301 ahead") << 301 << false;
        QTest::newRow("same") << 0 << true;
    }
    void clockTolerance()
    {
        QFETCH(int, seconds);
        // Two minutes past midnight on the first of a month is chosen so that 299 seconds earlier
        // is 23:57:01 on 28 February. A comparison of the time of day alone, or of dates alone,
        // would fail that row.
        const QDateTime pc(QDate(2026, 3, 1), QTime(0, 2));
        QTEST(ZegarWTolerancji(pc.addSecs(seconds), pc), "black");
    }
};

// The slots create widgets, so the main function generated here has to set up a QApplication
// before the tests run. The .moc include below is needed because the Q_OBJECT class is defined in
// a .cpp file.
QTEST_MAIN(TestSetupValues)
#include "tst_setup_values.moc"
