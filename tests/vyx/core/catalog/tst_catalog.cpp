/*
 * Checks the controller catalogue, its text helpers, the settings record with its database
 * columns, and the column values built from live readings. Expected results are written out here
 * as literals, so a change to a catalogue row or a conversion rule shows up as a failing row. Most
 * checks are table driven: a slot ending in _data fills a table, and Qt Test then runs the slot of
 * the same name once per row. The class has no fields and the tests build the records they need,
 * so no test depends on another having run first.
 */
#include <QtTest>

#include <cmath>

#include "vyx/core/catalog/ControllerColumns.h"
#include "vyx/core/catalog/ControllerListColumns.h"
#include "vyx/core/catalog/ControllerRecordIo.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/LiveValues.h"
#include "vyx/core/catalog/TDaneBiezace.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"
#include "vyx/core/catalog/TextRoutines.h"

using namespace vyx;

// Qt Test finds tests through the meta-object: a private slot runs as a test, and one whose name
// ends in _data supplies rows for its partner. A plain helper placed among these slots would
// therefore run as a test too, which is why the lookup helpers further down are free functions.
class TestCatalog : public QObject {
    Q_OBJECT

private slots:
    // Device catalogue
    void rowsInOrder_data();
    void rowsInOrder();
    void setupNameCounts_data();
    void setupNameCounts();
    void setupNamesKeepBlanksAndQuotes();
    void sharedNameListsAreEqual();
    void indexOfCode_data();
    void indexOfCode();
    void displayName_data();
    void displayName();
    void workingStates();
    void substituteBehindConverter();
    void setupGridRows_data();
    void setupGridRows();
    void rowOutsideTableIsZeroed();
    void families_data();
    void families();

    // Text routines
    void monthName_data();
    void monthName();
    void splitAtCharacter();
    void baudCodeOfText_data();
    void baudCodeOfText();
    void nextPageToRead_data();
    void nextPageToRead();

    // Settings record
    void clearedRecord();
    void thresholdsToColumn_data();
    void thresholdsToColumn();
    void relayIconDefaults();
    void channelDefaults_data();
    void channelDefaults();
    void newControllerRecord();

    // Live values
    void liveTemperatures_data();
    void liveTemperatures();
    void liveColumnsKeepPointersOnFailedPoll();
    void liveColumnsCutAndNull();

    // Controller list columns
    void listColumns_data();
    void listColumns();

    // Settings record and its LOGGERS columns
    void columnRanges();
    void recordColumnsRoundTrip();
    void recordColumnConversions();
    void unknownColumnsRefused_data();
    void unknownColumnsRefused();
};

// ---------------------------------------------------------------- catalogue

void TestCatalog::rowsInOrder_data()
{
    // The column types must match exactly what the test slot fetches, since Qt Test checks them at
    // run time. Plain string literals are accepted for QString columns.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("setupCount");
    QTest::addColumn<int>("lastLogIndex");
    QTest::newRow("0") << 0 << "TKS - 100"
                       << "tks150" << 60 << 0;
    QTest::newRow("9") << 9 << "QVEX 500 VOD"
                       << "tkr023" << 0 << 0;
    QTest::newRow("14") << 14 << "VQ-01"
                        << "belora" << 60 << 0;
    QTest::newRow("16") << 16 << "KEV - 120 Uniwersalny"
                        << "fyn120" << 0 << 0;
    QTest::newRow("20") << 20 << "PREK-50"
                        << "prek-50" << 87 << 0;
    QTest::newRow("22") << 22 << "LICZ"
                        << "licz--" << 60 << 0;
    // Of the rows listed here this is the one with a non-zero last log index, 131071, which is
    // 0x1FFFF. The page-stepping test uses the same number as the last page of its ring.
    QTest::newRow("24") << 24 << "Qvex 700"
                        << "qvex700" << 97 << 131071;
    QTest::newRow("25") << 25 << "VQ-02/qVex500"
                        << "kon-vq-q500" << 100 << 0;
    QTest::newRow("26") << 26 << "VQ-02/TKS 026"
                        << "vq-026" << 22 << 0;
}

// QTEST compares a value with the named column of the current row. The name list is checked
// against the fixed capacity instead, because its length does not depend on how many parameters
// the model has.
void TestCatalog::rowsInOrder()
{
    QFETCH(int, row);
    const WierszKatalogu& w = WierszUrzadzenia(row);
    QTEST(w.nazwa, "name");
    QTEST(w.kod, "code");
    QTEST(w.liczbaSetup, "setupCount");
    QTEST(w.ostatniIndeksLogu, "lastLogIndex");
    QCOMPARE(w.nazwySetup.size(), kLiczbaParametrowSetup);
}

void TestCatalog::setupNameCounts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    // Indexed by catalogue row, so inserting or moving a device shifts the entries here. A zero
    // means no names are stored, not that the model has no SETUP: row 24 has 97 parameters and no
    // names.
    const int counts[kLiczbaUrzadzen]
        = {47, 33, 0, 0, 0, 37, 34, 0, 39, 0, 21, 0, 71, 70, 0, 0, 0, 77, 86, 86, 0, 0, 0, 71, 0, 0, 21};
    for (int r = 0; r < kLiczbaUrzadzen; ++r)
        QTest::addRow("row %d", r) << r << counts[r];
}

// Counts the non-empty names independently and compares both LiczbaNazwSetup and that count with
// the table. Empty names may lie between filled ones, so the count is not the index of the last
// name plus one: row 12 has 71 names, yet index 62 is empty and index 71 is filled.
void TestCatalog::setupNameCounts()
{
    QFETCH(int, row);
    QFETCH(int, count);
    QCOMPARE(LiczbaNazwSetup(row), count);
    int nonEmpty = 0;
    for (const QString& n : WierszUrzadzenia(row).nazwySetup)
        nonEmpty += n.isEmpty() ? 0 : 1;
    QCOMPARE(nonEmpty, count);
    // Every name lies within the model's SETUP count.
    for (int i = WierszUrzadzenia(row).liczbaSetup; i < kLiczbaParametrowSetup; ++i)
        QVERIFY2(NazwaParametruSetup(row, i).isEmpty(), qPrintable(QString::number(i)));
}

// Names have to come back character for character, including leading, trailing and doubled blanks
// and embedded quotes. Tidying the table, for example trimming "F1 " to "F1", breaks this test.
void TestCatalog::setupNamesKeepBlanksAndQuotes()
{
    QCOMPARE(NazwaParametruSetup(0, 0), QStringLiteral("Aдрес RS-485"));
    // The Latin and Cyrillic capital A look the same on screen but are different characters, so
    // the first one is checked separately. Retyping the name on a Russian keyboard would change it
    // unnoticed.
    QCOMPARE(NazwaParametruSetup(0, 0).at(0), QLatin1Char('A'));  // a Latin letter
    QCOMPARE(NazwaParametruSetup(0, 8), QStringLiteral(" Код безопасности SET-UP ч. 2"));
    QCOMPARE(NazwaParametruSetup(0, 23), QStringLiteral("Пределы действия алгоритма \"подтаскивания\""));
    QCOMPARE(NazwaParametruSetup(0, 30), QString());
    QCOMPARE(NazwaParametruSetup(5, 31),
             QStringLiteral("\"Расстояние\" регулировки темп. кожуха от заданной темп. котла"));
    QCOMPARE(NazwaParametruSetup(10, 14),
             QStringLiteral("Способ высвечивания времени цикла и фазы 0 - \"ВПЕРЕД\" 1 - \"НАЗАД \""));
    QCOMPARE(NazwaParametruSetup(10, 7), QStringLiteral("Гистерезис для регулятора увлажнения [%] "));
    QCOMPARE(NazwaParametruSetup(17, 91), QStringLiteral("F1 "));
    QCOMPARE(NazwaParametruSetup(17, 86), QStringLiteral("p  min"));
    QCOMPARE(NazwaParametruSetup(17, 99), QStringLiteral("редактирование шага в цикле"));
    QCOMPARE(NazwaParametruSetup(13, 22), QStringLiteral("МАКС.  КАНАЛ 4"));
    // An unnamed parameter inside the list gives an empty string, and so do the indexes just
    // outside 0 to 99 below. A caller cannot tell these cases apart by the result.
    QCOMPARE(NazwaParametruSetup(12, 62), QString());
    QCOMPARE(NazwaParametruSetup(12, 71), QStringLiteral("ФИЛЬТР RH 2"));
    QCOMPARE(NazwaParametruSetup(12, -1), QString());
    QCOMPARE(NazwaParametruSetup(12, 100), QString());
}

// These pairs of rows carry equal name lists, so an edit to one must reach the other. The last
// check keeps rows 17 and 18 distinct, although both belong to the HLS family.
void TestCatalog::sharedNameListsAreEqual()
{
    QCOMPARE(WierszUrzadzenia(26).nazwySetup, WierszUrzadzenia(10).nazwySetup);
    QCOMPARE(WierszUrzadzenia(23).nazwySetup, WierszUrzadzenia(12).nazwySetup);
    QCOMPARE(WierszUrzadzenia(19).nazwySetup, WierszUrzadzenia(18).nazwySetup);
    QVERIFY(WierszUrzadzenia(17).nazwySetup != WierszUrzadzenia(18).nazwySetup);
}

// Codes match without regard to case but as a whole: "kon-vq" gives 21 and is not confused with
// "kon-vq-q500" at 25. Blanks are not trimmed, so "tks026 " finds nothing, and a failed search
// gives -1.
void TestCatalog::indexOfCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("index");
    QTest::newRow("capitals") << "QVEX700" << 24;
    QTest::newRow("as stored") << "qvex700" << 24;
    QTest::newRow("first row") << "tks150" << 0;
    QTest::newRow("last row") << "vq-026" << 26;
    QTest::newRow("converter") << "kon-vq" << 21;
    QTest::newRow("longer converter code") << "kon-vq-q500" << 25;
    QTest::newRow("trailing blank") << "tks026 " << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("unknown") << "abc" << -1;
}

void TestCatalog::indexOfCode()
{
    QFETCH(QString, code);
    QTEST(IndeksUrzadzenia(code), "index");
}

// The code is cut at the first capital X before the lookup, and the lookup itself ignores case. So
// "kon-vq-q500XXX" becomes "kon-vq-q500" and is found, while "QVEX700" becomes "QVE" and gives an
// empty name even though the device exists in lower case.
void TestCatalog::displayName_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("converter");
    QTest::addColumn<QString>("name");
    QTest::newRow("qvex700") << "qvex700" << false << "Qvex 700";
    QTest::newRow("capitals") << "HLS-500" << false << "HLS 500";
    QTest::newRow("behind converter") << "hls2000" << true << "HLS 2000 (VQ-02)";
    QTest::newRow("suffix cut at X") << "kon-vq-q500XXX" << false << "VQ-02/qVex500";
    QTest::newRow("suffix cut, converter") << "kon-vq-q500XXX" << true << "VQ-02/qVex500 (VQ-02)";
    QTest::newRow("lower-case x not cut") << "hls2000x" << false << "";
    // The converter suffix is added to a found name and not to an empty one, so an unknown code
    // stays empty even with the flag set.
    QTest::newRow("unknown") << "abc" << true << "";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("converter code") << "kon-vq" << false << "VQ-02";
    QTest::newRow("capital X inside code") << "QVEX700" << false << "";
}

void TestCatalog::displayName()
{
    QFETCH(QString, code);
    QFETCH(bool, converter);
    QTEST(NazwaTypuSterownika(code, converter), "name");
}

// Tries every value a status byte can hold, so a newly accepted state is caught as well as a lost
// one. State 7 is not a working state although 6 and 8 are.
void TestCatalog::workingStates()
{
    QList<int> working;
    // The counter is an int because a quint8 would wrap from 255 to 0 and the loop would never
    // end.
    for (int s = 0; s <= 255; ++s) {
        if (JestStanemPracy(quint8(s)))
            working << s;
    }
    QCOMPARE(working, (QList<int>{3, 4, 5, 6, 8}));
}

// For the two converter codes the second argument, the type behind the converter, is returned;
// another code comes back unchanged. The comparison is case sensitive, unlike the catalogue
// lookup, so "KON-VQ" is not replaced.
void TestCatalog::substituteBehindConverter()
{
    QCOMPARE(TypZastepczyVQ(QStringLiteral("kon-vq"), QStringLiteral("hls-500")), QStringLiteral("hls-500"));
    QCOMPARE(TypZastepczyVQ(QStringLiteral("kon-vq-q500"), QStringLiteral("hls-500")), QStringLiteral("hls-500"));
    QCOMPARE(TypZastepczyVQ(QStringLiteral("KON-VQ"), QStringLiteral("hls-500")), QStringLiteral("KON-VQ"));
    QCOMPARE(TypZastepczyVQ(QStringLiteral("qvex700"), QStringLiteral("hls-500")), QStringLiteral("qvex700"));
}

// A known type without SETUP parameters gives no rows, whereas an unknown type still gives one.
// For "kon-vq" the expected 100 rows are those of the HLS 500 shown in its place.
void TestCatalog::setupGridRows_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("rows");
    QTest::newRow("no SETUP in table") << "tks3021" << 0;
    QTest::newRow("unknown type") << "abc" << 1;
    QTest::newRow("tks026") << "tks026" << 22;
    QTest::newRow("converter shows HLS 500") << "kon-vq" << 100;
    QTest::newRow("qvex700") << "qvex700" << 97;
}

void TestCatalog::setupGridRows()
{
    QFETCH(QString, code);
    QTEST(LiczbaWierszySiatkiSetup(code), "rows");
}

// Looking up a row or code that does not exist yields an empty row rather than an error. Its name
// list still has full length, so code that indexes it by parameter number stays within bounds.
void TestCatalog::rowOutsideTableIsZeroed()
{
    // Covers the index just below the table, the one just past its last row 26, and an unknown
    // code. Taking the addresses works because the lookup returns a reference to a row, not a
    // temporary copy.
    for (const WierszKatalogu* w :
         {&WierszUrzadzenia(-1), &WierszUrzadzenia(27), &WierszUrzadzenia(QStringLiteral("xyz"))}) {
        QVERIFY(w->isEmpty());
        QVERIFY(w->nazwa.isEmpty());
        QCOMPARE(w->liczbaSetup, 0);
        QCOMPARE(w->ostatniIndeksLogu, 0);
        QCOMPARE(w->nazwySetup.size(), kLiczbaParametrowSetup);
    }
    // The lookup by code ignores case like IndeksUrzadzenia, so the capitals reach row 24.
    QCOMPARE(WierszUrzadzenia(QStringLiteral("QVEX700")).ostatniIndeksLogu, 131071);
    QCOMPARE(LiczbaNazwSetup(27), 0);
}

// Every catalogue code (by row) against every family; the families compare exactly.
void TestCatalog::families_data()
{
    // A row of -1 marks a code that is tested against the families without being tied to a
    // catalogue row. That is how the upper-case spellings and the empty code are covered.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<bool>("hls");
    QTest::addColumn<bool>("hlsDirect");
    QTest::addColumn<bool>("behindVq02");
    QTest::addColumn<bool>("hlsLogPages");
    QTest::addColumn<bool>("tks026");
    QTest::addColumn<bool>("tks2100");
    QTest::addColumn<bool>("tks050");
    QTest::newRow("tks150") << 0 << "tks150" << false << false << false << false << false << false << true << false;
    QTest::newRow("tks2100") << 1 << "tks2100" << false << false << false << false << false << false << true << false;
    QTest::newRow("tks3021") << 2 << "tks3021" << false << false << false << false << false << false << false << false;
    QTest::newRow("zel401") << 3 << "zel401" << false << false << false << false << false << false << false << false;
    QTest::newRow("vuv2348") << 4 << "vuv2348" << false << false << false << false << false << false << false << false;
    QTest::newRow("tks051n") << 5 << "tks051n" << false << false << false << false << false << false << false << true;
    QTest::newRow("tks106n") << 6 << "tks106n" << false << false << false << false << false << false << true << false;
    QTest::newRow("tk700sab") << 7 << "tk700sab" << false << false << false << false << false << false << false
                              << false;
    QTest::newRow("tks050n") << 8 << "tks050n" << false << false << false << false << false << false << false << true;
    QTest::newRow("tkr023") << 9 << "tkr023" << false << false << false << false << false << false << false << false;
    QTest::newRow("tks026") << 10 << "tks026" << false << false << false << false << false << true << false << false;
    QTest::newRow("kev120") << 11 << "kev120" << true << false << false << false << false << false << false << false;
    QTest::newRow("hls2000") << 12 << "hls2000" << false << true << true << false << true << false << false << false;
    QTest::newRow("hlsmas") << 13 << "hlsmas" << false << true << true << false << true << false << false << false;
    QTest::newRow("belora") << 14 << "belora" << false << true << true << false << true << false << false << false;
    QTest::newRow("rav120") << 15 << "rav120" << true << false << false << false << false << false << false << false;
    QTest::newRow("fyn120") << 16 << "fyn120" << true << false << false << false << false << false << false << false;
    QTest::newRow("hls-500") << 17 << "hls-500" << false << true << true << false << true << false << false << false;
    QTest::newRow("ziz-500") << 18 << "ziz-500" << false << true << true << false << true << false << false << false;
    QTest::newRow("vrl-500") << 19 << "vrl-500" << false << true << true << false << true << false << false << false;
    QTest::newRow("prek-50") << 20 << "prek-50" << false << false << false << false << false << false << false << false;
    // A converter belongs to the HLS family without being a direct HLS device. In this table the
    // HLS log pages are read exactly where hlsDirect or behindVq02 is true.
    QTest::newRow("kon-vq") << 21 << "kon-vq" << false << true << false << true << true << false << false << false;
    QTest::newRow("licz--") << 22 << "licz--" << false << false << false << false << false << false << false << false;
    QTest::newRow("qvx1000") << 23 << "qvx1000" << false << true << true << false << true << false << false << false;
    QTest::newRow("qvex700") << 24 << "qvex700" << false << false << false << false << false << false << false << false;
    QTest::newRow("kon-vq-q500") << 25 << "kon-vq-q500" << false << true << false << true << true << false << false
                                 << false;
    // Overlaps two groups: it sits behind the converter and reads HLS log pages, yet counts as
    // TKS026 and not as HLS. Code that branches on these families must allow for more than one
    // being true, and the order of its checks matters.
    QTest::newRow("vq-026") << 26 << "vq-026" << false << false << false << true << true << true << false << false;
    QTest::newRow("upper case") << -1 << "KEV120" << false << false << false << false << false << false << false
                                << false;
    QTest::newRow("HLS upper case") << -1 << "HLS2000" << false << false << false << false << false << false << false
                                    << false;
    QTest::newRow("empty") << -1 << "" << false << false << false << false << false << false << false << false;
}

// First ties the code to its row, so that reordering the catalogue fails here, and then asks each
// family function about the same code. The upper-case rows expect false throughout, although
// IndeksUrzadzenia would find such codes, so callers need the code in its stored spelling.
void TestCatalog::families()
{
    QFETCH(int, row);
    QFETCH(QString, code);
    if (row >= 0)
        QCOMPARE(WierszUrzadzenia(row).kod, code);
    QTEST(isTerminal(code), "terminal");
    QTEST(isHlsFamily(code), "hls");
    QTEST(isHlsDirect(code), "hlsDirect");
    QTEST(isBehindVq02(code), "behindVq02");
    QTEST(readsHlsLogPages(code), "hlsLogPages");
    QTEST(isTks026(code), "tks026");
    QTEST(isTks2100Family(code), "tks2100");
    QTEST(isTks050Family(code), "tks050");
}

// ---------------------------------------------------------------- text routines

void TestCatalog::monthName_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("name");
    QTest::newRow("January") << 1 << 0 << "Январь";
    QTest::newRow("December") << 12 << 0 << "Декабрь";
    QTest::newRow("September cut") << 9 << 3 << "Сен";
    QTest::newRow("count beyond length") << 5 << 10 << "Май";
    QTest::newRow("13") << 13 << 0 << "(13)";
    QTest::newRow("0") << 0 << 0 << "(0)";
    QTest::newRow("negative cut") << -4 << 2 << "(-";
}

void TestCatalog::monthName()
{
    QFETCH(int, number);
    QFETCH(int, count);
    QTEST(MonthName(number, count), "name");
}

// Both helpers split at the first occurrence of the character. They differ when it is absent: the
// part before is then the whole text, while the part after is empty, so an empty result can mean
// either a missing separator or nothing behind it.
void TestCatalog::splitAtCharacter()
{
    const QChar dot = QLatin1Char('.');
    QCOMPARE(TekstPrzedZnakiem(QStringLiteral("hls-500.abc.d"), dot), QStringLiteral("hls-500"));
    QCOMPARE(TekstPrzedZnakiem(QStringLiteral("qvex700"), dot), QStringLiteral("qvex700"));
    QCOMPARE(TekstPrzedZnakiem(QStringLiteral(".x"), dot), QString());
    QCOMPARE(TekstPoZnaku(QStringLiteral("TYP:hls2000"), QLatin1Char(':')), QStringLiteral("hls2000"));
    QCOMPARE(TekstPoZnaku(QStringLiteral("a.b.c"), dot), QStringLiteral("b.c"));
    QCOMPARE(TekstPoZnaku(QStringLiteral("abc."), dot), QString());
    QCOMPARE(TekstPoZnaku(QStringLiteral("abc"), dot), QString());
}

void TestCatalog::baudCodeOfText_data()
{
    // The second argument of WezIndeksBaudRate is what comes back for a text without a code. The
    // test passes -7, which no listed rate uses, so a fallback cannot be mistaken for a real code.
    // Valid speeds such as 4800 and 14400 also take the fallback.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::newRow("9600") << "9600" << 6;
    QTest::newRow("19200") << "19200" << 8;
    QTest::newRow("38400") << "38400" << 9;
    QTest::newRow("56000") << "56000" << 10;
    QTest::newRow("57600") << "57600" << 11;
    QTest::newRow("115200") << "115200" << 12;
    QTest::newRow("4800") << "4800" << -7;
    QTest::newRow("14400") << "14400" << -7;
    QTest::newRow("abc") << "abc" << -7;
    QTest::newRow("empty") << "" << -7;
    // 2^32 + 9600: a number that would read as 9600 if cut to 32 bits.
    QTest::newRow("past int range") << "4294976896" << -7;
}

void TestCatalog::baudCodeOfText()
{
    QFETCH(QString, text);
    QTEST(WezIndeksBaudRate(text, -7), "code");
}

// Pages form a ring from 0 to last. With the write page ahead the step is capped there: 90 + 32 =
// 122 becomes 100. With the write page behind, reading runs on to the end of the ring, and a step
// past it restarts at 0.
void TestCatalog::nextPageToRead_data()
{
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("write");
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("next");
    // The << signs insert values into the row from left to right and do not shift bits, so 0x1FFFF
    // and 32 are separate columns.
    QTest::newRow("ahead, capped at write") << 0x1FFFF << 32 << 100 << 90 << 100;
    QTest::newRow("ahead, full step") << 0x1FFFF << 32 << 100 << 10 << 42;
    // 0x1FFF0 + 32 is 0x20010, beyond the last page 0x1FFFF, so reading restarts at page 0 instead
    // of carrying the remainder of 16 pages over.
    QTest::newRow("wrapped, passes end") << 0x1FFFF << 32 << 10 << 0x1FFF0 << 0;
    QTest::newRow("wrapped, within ring") << 0x1FFFF << 32 << 10 << 0x1FF00 << 0x1FF20;
    // 0x1FFDF + 32 is exactly 0x1FFFF. The last page belongs to the ring, so landing on it does
    // not wrap.
    QTest::newRow("wrapped, lands on last page") << 0x1FFFF << 32 << 10 << 0x1FFDF << 0x1FFFF;
    QTest::newRow("caught up") << 0x1FFFF << 32 << 10 << 10 << 10;
}

void TestCatalog::nextPageToRead()
{
    QFETCH(int, last);
    QFETCH(int, step);
    QFETCH(int, write);
    QFETCH(int, read);
    QTEST(NastepnaStronaOdczytu(last, step, write, read), "next");
}

// ---------------------------------------------------------------- settings record

void TestCatalog::clearedRecord()
{
    TSterownikUstawienia r;
    r.ID_LOGGER = 5;
    r.CAPTION_LOGGER = QStringLiteral("Komora 1");
    r.SETUP[99] = 7;
    r.KANAL_JEDN[12] = QStringLiteral("°C");
    r.MAXK[2] = 1.5;
    r.TKS026 = true;
    r.Wyczysc();
    QCOMPARE(r, TSterownikUstawienia{});
    // Repeats some fields by value, so that the result does not rest on the record's own equality
    // operator alone.
    QCOMPARE(r.ID_LOGGER, 0);
    QVERIFY(r.CAPTION_LOGGER.isEmpty());
    QCOMPARE(r.SETUP[99], 0);
    QVERIFY(r.KANAL_JEDN[12].isEmpty());
}

// Thresholds are stored as whole tenths, and an exact half goes to the even neighbour: 12.25 gives
// 122.5 and then 122, while 12.75 gives 127.5 and then 128. Values too large for the column stop
// at the 32-bit maximum, and a NaN becomes the minimum.
void TestCatalog::thresholdsToColumn_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("column");
    QTest::newRow("12.25 half to even down") << 12.25 << 122;
    QTest::newRow("12.75 half to even up") << 12.75 << 128;
    QTest::newRow("12.4") << 12.4 << 124;
    QTest::newRow("negative half") << -0.25 << -2;
    QTest::newRow("huge") << 1e12 << std::numeric_limits<qint32>::max();
    QTest::newRow("not a number") << std::nan("") << std::numeric_limits<qint32>::min();
}

void TestCatalog::thresholdsToColumn()
{
    QFETCH(double, value);
    QTEST(ProgDoKolumny(value), "column");
}

// A stored icon of 0 means none was chosen, and the relay then uses its own number, counted from
// 1. ProgZKolumny is the way back for thresholds, dividing the stored tenths by ten.
void TestCatalog::relayIconDefaults()
{
    QCOMPARE(IkonaPrzekaznika(1, 0), 1);
    QCOMPARE(IkonaPrzekaznika(32, 0), 32);
    QCOMPARE(IkonaPrzekaznika(5, 9), 9);
    QCOMPARE(ProgZKolumny(124), 12.4);
    QCOMPARE(ProgZKolumny(-5), -0.5);
}

// The type picks one of three sets of 13 names, and anything that is not exactly "hlsmas" or
// "belora" gets the third. Case counts here, so "BELORA" falls into the general set.
void TestCatalog::channelDefaults_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("names");
    // Index 2 is deliberately an empty name in this set. The numbers in the generic names are the
    // array indexes counted from 0, so "Channel 3" is the fourth entry.
    QTest::newRow("hlsmas") << "hlsmas"
                            << QStringList{"Температура", "ОБОРОТЫ",    "",          "Channel 3", "Channel 4",
                                           "Channel 5",   "Channel 6",  "Channel 7", "Channel 8", "Channel 9",
                                           "Channel 10",  "Channel 11", "Channel 12"};
    QTest::newRow("belora") << "belora"
                            << QStringList{"Температура в камере",
                                           "Температура батона",
                                           "Влажность",
                                           "K 3",
                                           "K 4",
                                           "K 5",
                                           "K 6",
                                           "K 7",
                                           "K 8",
                                           "K 9",
                                           "K 10",
                                           "K 11",
                                           "K 12"};
    const QStringList other{"Температура в камере",
                            "Температура батона",
                            "Влажность",
                            "T. дыма",
                            "T. плиты",
                            "T. мокрый",
                            "Channel 6",
                            "Channel 7",
                            "Channel 8",
                            "Channel 9",
                            "Channel 10",
                            "Channel 11",
                            "Channel 12"};
    QTest::newRow("other") << "qvex700" << other;
    QTest::newRow("empty type") << "" << other;
    QTest::newRow("case matters") << "BELORA" << other;
}

void TestCatalog::channelDefaults()
{
    QFETCH(QString, type);
    QFETCH(QStringList, names);
    // The result is a fixed-size container, so it is copied into a QStringList to be compared with
    // the fetched column in one step.
    const auto got = DomyslneNazwyKanalow(type);
    QCOMPARE(QStringList(got.begin(), got.end()), names);
    // The letters K and T have Cyrillic twins that look identical. Checking the character itself
    // shows that the Latin ones are stored.
    if (type == QLatin1String("belora"))
        QCOMPARE(got[3].at(0), QLatin1Char('K'));
    if (type == QLatin1String("qvex700"))
        QCOMPARE(got[3].at(0), QLatin1Char('T'));
}

// A new controller starts with ID 0, time synchronisation on and the channel names of a "qvex700".
// The units stay empty.
void TestCatalog::newControllerRecord()
{
    const TSterownikUstawienia r = NowySterownik();
    QCOMPARE(r.ID_LOGGER, 0);
    QVERIFY(r.AUTO_SYNCHR_TIME);
    QCOMPARE(r.KANAL_NAZWA, DomyslneNazwyKanalow(QStringLiteral("qvex700")));
    QVERIFY(r.KANAL_JEDN[0].isEmpty());
}

// ---------------------------------------------------------------- live values

namespace {
// Returns a marker text for a column that is not in the list, because an invalid QVariant would
// look the same as a column that is present but null. Names match exactly, and the first match
// wins.
QVariant column(const QList<KolumnaStanu>& k, const QString& name)
{
    for (const KolumnaStanu& c : k) {
        if (c.nazwa == name)
            return c.wartosc;
    }
    return QVariant(QStringLiteral("<missing>"));
}
// Tells a column left out of the list from one that is present with a null value, a difference the
// tests below rely on.
bool has(const QList<KolumnaStanu>& k, const QString& name)
{
    for (const KolumnaStanu& c : k) {
        if (c.nazwa == name)
            return true;
    }
    return false;
}
}  // namespace

// Temperatures become tenths with the rest cut off toward zero, not rounded: 21.97 gives 219 and
// -3.45 gives -34. The reading -200000 stands for no value and is stored as 0.
void TestCatalog::liveTemperatures_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("21.97") << 21.97f << QVariant(219);
    QTest::newRow("-3.45") << -3.45f << QVariant(-34);
    // Floats just below their decimal keep the decimal's tenths.
    QTest::newRow("81.2") << 81.2f << QVariant(812);
    QTest::newRow("-81.2") << -81.2f << QVariant(-812);
    QTest::newRow("0.3") << 0.3f << QVariant(3);
    QTest::newRow("no value") << -200000.0f << QVariant(0);
    QTest::newRow("zero") << 0.0f << QVariant(0);
    // 5000 degrees is 50000 tenths, above the SMALLINT limit of 32767. The invalid QVariant means
    // the narrow columns get null instead of a wrapped number.
    QTest::newRow("out of smallint") << 5000.0f << QVariant();
}

// One value is put into both channels and both set points, so each row is checked against the wide
// and the narrow columns. For 5000 the wide ones expect int(5000 * 10) = 50000 while the narrow
// ones expect null.
void TestCatalog::liveTemperatures()
{
    QFETCH(float, value);
    QFETCH(QVariant, stored);
    TDaneBiezace d;
    d.Kanaly[0] = value;
    d.Kanaly[1] = value;
    d.TempZadanaBatonu = value;
    d.TempZadanaKomory = value;
    const auto k = KolumnyStanuBiezacego(d, QDateTime::currentDateTime());
    // The INTEGER columns take what a SMALLINT column cannot.
    const QVariant wide = stored.isNull() ? QVariant(int(value * 10)) : stored;
    QCOMPARE(column(k, "READ_TEMPCHAMBER"), wide);
    QCOMPARE(column(k, "READ_SETTEMPCHAMBER"), wide);
    QCOMPARE(column(k, "READ_TEMPBAR"), stored);
    QCOMPARE(column(k, "READ_SETTEMPBAR"), stored);
}

// After a poll with a non-zero transmission status the two page pointers are left out of the list
// altogether, not sent as 0 or null, so an update built from it does not touch the stored ones.
// The status itself is still reported.
void TestCatalog::liveColumnsKeepPointersOnFailedPoll()
{
    TDaneBiezace d;
    d.AdresPoprzedniejStrony = 11;
    d.AdresOstatniejStrony = 22;
    d.StatusTransmisji = 0;
    auto k = KolumnyStanuBiezacego(d, QDateTime::currentDateTime());
    QCOMPARE(column(k, "READ_ADDRESSPREVREG"), QVariant(11));
    QCOMPARE(column(k, "READ_ADDRESSLASTREG"), QVariant(22));
    d.StatusTransmisji = 4;
    k = KolumnyStanuBiezacego(d, QDateTime::currentDateTime());
    QVERIFY(!has(k, "READ_ADDRESSPREVREG"));
    QVERIFY(!has(k, "READ_ADDRESSLASTREG"));
    QCOMPARE(column(k, "READ_STATUSTRANSMISJI"), QVariant(4));
}

// Texts are cut to their column width: 10 characters for the version, 16 for the operator and 128
// for an identifier. Identyfikatory[11] goes to READ_KEV_ID12, so the array counts from 0 and the
// columns from 1.
void TestCatalog::liveColumnsCutAndNull()
{
    TDaneBiezace d;
    d.WersjaOprogramowania = QStringLiteral("V1.23 build 2024-05-01 rev 77");
    d.Operator = QStringLiteral("12345678901234567890");
    d.Identyfikatory[11] = QString(200, QLatin1Char('9'));
    d.Wilgotnosc = 55.27f;
    d.WilgotnoscZadana = 60;
    d.Alarm = true;
    d.NumerAlarmu = 40000;
    d.Przekazniki = 0x80000001u;
    d.WybraneId = 0x85;
    // A fixed time rather than the current one, so that READ_LASTREADED can be compared exactly.
    const QDateTime now(QDate(2026, 12, 13), QTime(9, 30, 0));
    const auto k = KolumnyStanuBiezacego(d, now);
    QCOMPARE(column(k, "READ_SOFTVER"), QVariant(QStringLiteral("V1.23 buil")));
    QCOMPARE(column(k, "READ_OPERATOR_KEV"), QVariant(QStringLiteral("1234567890123456")));
    QCOMPARE(column(k, "READ_KEV_ID12").toString().size(), 128);
    QCOMPARE(column(k, "READ_HUMIDITY"), QVariant(552));
    QCOMPARE(column(k, "READ_SETHUMIDITY"), QVariant(600));
    QCOMPARE(column(k, "READ_ALARM"), QVariant(1));
    // 40000 does not fit a SMALLINT; cast, it would become -25536. The column gets null instead.
    QVERIFY(column(k, "READ_ALARM_NUMBER").isNull());
    // The 32 relay bits go into a signed column bit for bit, so a set top bit makes the number
    // negative: 0x80000001 is stored as -2147483647.
    QCOMPARE(column(k, "READ_RELAYS32"), QVariant(int(0x80000001u)));
    QCOMPARE(column(k, "READ_ID_SELECTED"), QVariant(0x85));
    QCOMPARE(column(k, "READ_LASTREADED"), QVariant(now));
    // These columns must be in the list and hold null, which is not the same as being left out.
    // READ_ID9 marks the end of the numbered run and must be absent.
    QVERIFY(has(k, "READ_OPERATOR_LOGGED"));
    QVERIFY(column(k, "READ_OPERATOR_LOGGED").isNull());
    for (int i = 1; i <= 8; ++i)
        QVERIFY(has(k, QStringLiteral("READ_ID%1").arg(i)) && column(k, QStringLiteral("READ_ID%1").arg(i)).isNull());
    QVERIFY(!has(k, "READ_ID9"));
}

// ---------------------------------------------------------------- controller list columns

void TestCatalog::listColumns_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("com");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("lan");
    QTest::addColumn<QStringList>("columns");
    QTest::newRow("serial") << "qvex700"
                            << "" << 19200 << 3 << 7 << 0 << QStringList{"Qvex 700", "19200", "3", "7"};
    QTest::newRow("behind converter") << "hls2000"
                                      << "VQ" << 9600 << 1 << 0 << 0
                                      << QStringList{"HLS 2000 (VQ-02)", "9600", "1", "0"};
    // The full name "VQ-02/qVex500 (VQ-02)" has 21 characters and the column takes 20, so the
    // closing bracket is lost.
    QTest::newRow("converter suffix cut to 20")
        << "kon-vq-q500"
        << "VQ" << 0 << 0 << 5 << 0 << QStringList{"VQ-02/qVex500 (VQ-02", "", "", "5"};
    QTest::newRow("LAN") << "qvex700"
                         << "" << 19200 << 3 << 7 << 1 << QStringList{"Qvex 700", "", "", ""};
    QTest::newRow("unknown type, code vq") << "xyz"
                                           << "vq" << 0 << 2 << 1 << -1 << QStringList{"", "", "2", "1"};
}

void TestCatalog::listColumns()
{
    QFETCH(QString, type);
    QFETCH(QString, code);
    QFETCH(int, baud);
    QFETCH(int, com);
    QFETCH(int, address);
    QFETCH(int, lan);
    QFETCH(QStringList, columns);
    const KolumnyWyliczoneSterownika k = KolumnyWyliczone(type, code, baud, com, address, lan);
    QCOMPARE((QStringList{k.DEVICETYPE_STR, k.baudRateStr, k.comStr, k.ADDRESS485str}), columns);
}

// ---------------------------------------------------------------- settings record columns

void TestCatalog::columnRanges()
{
    const QStringList full = KolumnySterownika(ZakresKolumn::Pelny);
    const QStringList shortRead = KolumnySterownika(ZakresKolumn::Krotki);
    const QStringList thread = KolumnySterownika(ZakresKolumn::Watek);
    const QStringList insert = KolumnySterownika(ZakresKolumn::Wstawienie);
    const QStringList update = KolumnySterownika(ZakresKolumn::Zmiana);
    // 1 key + 24 common + 3 + 18 identifier + 9 thresholds + 26 channels + 32 icons + 3 + 3 LAN
    // + the code page and the page a user chose
    QCOMPARE(full.size(), 121);
    // Turning the list into a set drops duplicates, so equal sizes prove that no column is named
    // twice.
    QCOMPARE(QSet<QString>(full.begin(), full.end()).size(), full.size());
    for (const QStringList* part : {&shortRead, &thread, &insert, &update}) {
        for (const QString& c : *part)
            QVERIFY2(full.contains(c), qPrintable(c));
    }
    QVERIFY(shortRead.contains("DLUGOSC_PODZIAL_8") && shortRead.contains("ID_NAGLOWEK12"));
    QVERIFY(!shortRead.contains("AUTO_SYNCHR_TIME") && !shortRead.contains("READ_ADDRESSPREVREG"));
    QVERIFY(!shortRead.contains("MAXK1") && !shortRead.contains("LAN_IP") && !shortRead.contains("KANAL1_NAZWA"));
    QVERIFY(thread.contains("READ_ADDRESSPREVREG") && !thread.contains("READ_ADDRESSLASTREG"));
    QVERIFY(thread.contains("LAN_IP") && thread.contains("TYP_WARTOSCI3") && !thread.contains("IKONAP1"));
    QVERIFY(!thread.contains("KANAL1_NAZWA") && !thread.contains("FTP_ID"));
    QVERIFY(insert.contains("KANAL13_JEDN") && insert.contains("AUTO_SYNCHR_TIME"));
    // An insert leaves these columns out, among them the key, the LAN settings and the read
    // pointer.
    for (const char* c : {"ID_LOGGER", "NUMER_SERYJNY", "LAN_ACTIVE", "LAN_IP", "ID_NAGLOWEK1", "LD_CONTROL", "MAXK1",
                          "IKONAP1", "FTP_DIR", "READ_ADDRESSPREVREG"})
        QVERIFY2(!insert.contains(c), c);
    // A new controller keeps the page its window learned; an update writes the page the
    // window knows to be the controller's (none after a change of the connection).
    QVERIFY(insert.contains("STRONA_KODOWA") && update.contains("STRONA_KODOWA"));
    QVERIFY(insert.contains("STRONA_WYBRANA") && update.contains("STRONA_WYBRANA"));
    for (const char* c : {"ID_LOGGER", "READ_ADDRESSPREVREG", "READ_ADDRESSLASTREG"})
        QVERIFY2(!update.contains(c), c);
    // The three columns refused just above are exactly the difference: 121 - 3 = 118, so an update
    // covers the remaining columns of the full range.
    QCOMPARE(update.size(), full.size() - 3);
    // The SETUP values have their own column list, apart from the ranges above. Its numbers are
    // padded to two digits, so index 7 is "F07" and not "F7".
    QCOMPARE(KolumnySetup().size(), 100);
    QCOMPARE(KolumnySetup().first(), QStringLiteral("F00"));
    QCOMPARE(KolumnySetup().at(7), QStringLiteral("F07"));
    QCOMPARE(KolumnySetup().last(), QStringLiteral("F99"));
}

// Fills a record through UstawZKolumny as if read from the database, then carries every column
// singly into an empty record and compares what comes back. A column that is written but not read,
// or the reverse, fails here.
void TestCatalog::recordColumnsRoundTrip()
{
    TSterownikUstawienia r;
    int n = 1;
    // Every column gets a value of its own through the reader's path.
    for (const QString& c : KolumnySterownika(ZakresKolumn::Pelny)) {
        // Chooses a value the column's type can hold: text, flag or number. DEVICETYPEINT and
        // HLS_IDENT_PREFIX_DL begin like a text and a flag column but hold numbers, hence the
        // exceptions. A new text or flag column has to be added here, or it receives a plain
        // number.
        if (c == "FORMAT_TEMPERATURE" || c.endsWith("_NAZWA") || c.endsWith("_JEDN") || c == "CAPTION_LOGGER"
            || (c.startsWith("DEVICE") && c != "DEVICETYPEINT") || c == "FTP_DIR" || c == "LAN_IP")
            UstawZKolumny(r, c, QStringLiteral("t%1").arg(n));
        else if (c == "PODZIEL_ID_WYROBU" || (c.startsWith("HLS_IDENT_PREFIX") && c != "HLS_IDENT_PREFIX_DL")
                 || c == "HLS_IDENT_STARY" || c == "AUTO_SYNCHR_TIME" || c == "LD_CONTROL" || c == "TKS026")
            UstawZKolumny(r, c, 1);
        else
            UstawZKolumny(r, c, n);
        // The counter moves on for every column, whichever branch ran, and ends at 121 for the
        // last one, so the numbers still fit a one-byte field such as COM.
        ++n;
    }
    for (const QString& c : KolumnySterownika(ZakresKolumn::Pelny)) {
        TSterownikUstawienia copy;
        UstawZKolumny(copy, c, WartoscDoKolumny(r, c));
        QCOMPARE(WartoscDoKolumny(copy, c), WartoscDoKolumny(r, c));
    }
    QVERIFY(r.TKS026 && r.HLS_IDENT_PREFIX && r.LD_CONTROL);
    QCOMPARE(WartoscDoKolumny(r, "TKS026"), QVariant(1));
    // Ties the highest numbered columns to the last array elements, which shows the shift by one
    // between the two: KANAL13_JEDN is KANAL_JEDN[12] and IKONAP32 is IKONAP[31].
    QCOMPARE(r.KANAL_JEDN[12], WartoscDoKolumny(r, "KANAL13_JEDN").toString());
    QCOMPARE(r.ID_NAGLOWEK[11], WartoscDoKolumny(r, "ID_NAGLOWEK12").toInt());
    QCOMPARE(r.IKONAP[31], WartoscDoKolumny(r, "IKONAP32").toInt());
    QCOMPARE(r.DLUGOSC_PODZIAL[0], WartoscDoKolumny(r, "DLUGOSC_PODZIAL_1").toInt());
}

// Covers the values that change on their way between column and record: flags, tenths, texts that
// are too long, narrow integers and null.
void TestCatalog::recordColumnConversions()
{
    TSterownikUstawienia r;
    // For this flag 1 alone means true; 2 and null both read as false.
    UstawZKolumny(r, "LD_CONTROL", 2);
    QVERIFY(!r.LD_CONTROL);
    UstawZKolumny(r, "LD_CONTROL", 1);
    QVERIFY(r.LD_CONTROL);
    UstawZKolumny(r, "LD_CONTROL", QVariant());
    QVERIFY(!r.LD_CONTROL);
    UstawZKolumny(r, "MAXK1", 124);
    QCOMPARE(r.MAXK[0], 12.4);
    // Writing uses the same rounding as ProgDoKolumny: 12.25 gives 122.5 tenths and goes to the
    // even 122. MAXK2 is the second element, MAXK[1].
    r.MAXK[1] = 12.25;
    QCOMPARE(WartoscDoKolumny(r, "MAXK2"), QVariant(122));
    UstawZKolumny(r, "FTP_DIR", QString(60, QLatin1Char('d')));
    QCOMPARE(r.FTP_DIR.size(), 50);
    // The text has 16 characters and the field takes 15, the length of the longest dotted IPv4
    // address, so the last digit is dropped.
    UstawZKolumny(r, "LAN_IP", QStringLiteral("192.168.100.2001"));
    QCOMPARE(r.LAN_IP, QStringLiteral("192.168.100.200"));
    // COM is one byte wide and the number is reduced to fit rather than limited: 257 - 256 = 1.
    UstawZKolumny(r, "COM", 257);
    QCOMPARE(r.COM, quint8(1));
    UstawZKolumny(r, "READ_MAX_PAGE_NUM_KEV120", 3920);
    QCOMPARE(r.READ_MAX_PAGE_NUM_KEV120, qint16(3920));
    // A null number becomes 0 and a null text becomes empty, so the record does not keep the
    // difference between null and zero.
    UstawZKolumny(r, "BAUDRATE", QVariant());
    QCOMPARE(r.BAUDRATE, 0);
    UstawZKolumny(r, "CAPTION_LOGGER", QVariant());
    QVERIFY(r.CAPTION_LOGGER.isEmpty());
}

// Numbered columns are checked against their range, so 0, 14 for a channel and 33 for an icon are
// refused, as is the padded "ID_NAGLOWEK01". Names are case sensitive, and the bare array name
// SETUP is not a column.
void TestCatalog::unknownColumnsRefused_data()
{
    QTest::addColumn<QString>("column");
    for (const char* c : {"KANAL0_NAZWA", "KANAL14_JEDN", "IKONAP33", "ID_NAGLOWEK01", "MAXK4", "SETUP", "id_logger",
                          "LiczbaProb", "DLUGOSC_PODZIAL_9", ""})
        QTest::newRow(c) << QString::fromLatin1(c);
}

// Both directions must throw std::invalid_argument instead of ignoring the name, so a misspelt
// column is noticed at once and not silently lost.
void TestCatalog::unknownColumnsRefused()
{
    QFETCH(QString, column);
    TSterownikUstawienia r;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, WartoscDoKolumny(r, column));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, UstawZKolumny(r, column, 1));
}

// Runs the tests with a core application and no GUI, so no display is needed. The moc output is
// included after this line because a class with Q_OBJECT declared in a .cpp file needs its
// meta-object code compiled in the same unit.
QTEST_GUILESS_MAIN(TestCatalog)
#include "tst_catalog.moc"
