// The technology records and their files: sizes, what a round trip changes, the older
// file's conversion (written and read back by a Python script from the offset tables), an
// unreadable file kept, and the names page's time texts.

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include "common/bus/ByteToolkit.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/TestFolders.h"
#include "vyx/config/technology/OutOfLimitsMessage.h"
#include "vyx/config/technology/ProgramNames.h"
#include "vyx/config/technology/TechnologyConversion.h"
#include "vyx/config/technology/TechnologyFiles.h"

using namespace vyx;

namespace {

// Run with "read" it reports a file's fields, with "write-unmarked" it makes a file without the
// page mark. Expected values thus come from outside the C++ record code, so a mistake in an offset
// there cannot cancel itself out between writing and reading.
const QString kSkrypt = helpers::testSourceDir() + QStringLiteral("/fixtures/techfile.py");

// An unopenable file and an empty one both give an empty array. Callers compare the size or the
// content with something not empty, so a missing file still shows up as a mismatch.
QByteArray plik(const QString& sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the folder first, since QFile creates the file but not the folders above it. The result of
// mkpath is not looked at: without the folder the open fails and the function returns false.
bool zapisz(const QString& sciezka, const QByteArray& b)
{
    QDir().mkpath(QFileInfo(sciezka).path());
    QFile f(sciezka);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

// The fixed seed gives the same bytes on each run, so a byte number reported by a failing round
// trip can be looked up again.
QByteArray losowe(int rozmiar)
{
    QByteArray b(rozmiar, '\0');
    QRandomGenerator g(58);
    for (char& c : b)
        c = char(g.bounded(256));
    return b;
}

// Converts with the external iconv, so the expected Windows-1251 bytes do not depend on the
// conversion under test. A failed run only warns; the caller's comparison with the output is what
// fails.
QByteArray iconv1251(const QString& tekst)
{
    const helpers::HelperRun iconv
        = helpers::run(helpers::program("iconv"),
                       {QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"), QStringLiteral("CP1251")},
                       tekst.toUtf8());
    if (!iconv.ok)
        qWarning("%s", qPrintable(iconv.failure));
    return iconv.output;
}

// "key value" lines of the Python reader.
QMap<QString, QString> czytajPythonem(const QString& sciezka, int program)
{
    const helpers::HelperRun python
        = helpers::runPython({kSkrypt, QStringLiteral("read"), sciezka, QString::number(program)});
    if (!python.ok)
        qWarning("%s", qPrintable(python.failure));
    QMap<QString, QString> m;
    for (const QString& linia : QString::fromUtf8(python.output).split(QLatin1Char('\n'))) {
        // Splits at the first space only, so a value may hold spaces: "name Программа 1" gives the
        // key "name" and the value "Программа 1". The empty piece after the last newline has no
        // space and is skipped.
        const qsizetype spacja = linia.indexOf(QLatin1Char(' '));
        if (spacja > 0)
            m.insert(linia.left(spacja), linia.mid(spacja + 1));
    }
    return m;
}

}  // namespace

// Qt Test runs a slot once for each row of the slot with the same name and "_data". Each test that
// touches files has its own temporary folder, so the controller numbers only pick file names, such
// as TechProg/12.prg2 for 12. Where a test makes a second TechnologyFiles on the same folder, what
// it reads must come from disk, not from the record the first one holds.
class TestTechnologyFiles : public QObject {
    Q_OBJECT

private slots:
    // The ending and the size depend on the controller type: hls2000 and qvex700 share both, while
    // the size of a qvx1000 file differs from theirs by 1920 bytes.
    void newControllerWritesAZeroRecordOfTheSize_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("koncowka");
        QTest::addColumn<int>("rozmiar");
        QTest::newRow("hls2000") << "hls2000"
                                 << ".prg2" << 1796856;
        QTest::newRow("qvex700") << "qvex700"
                                 << ".prg2" << 1796856;
        QTest::newRow("hls-500") << "hls-500"
                                 << ".prg" << 1799544;
        QTest::newRow("kon-vq-q500") << "kon-vq-q500"
                                     << ".prg" << 1799544;
        QTest::newRow("qvx1000") << "qvx1000"
                                 << ".prg3" << 1798776;
        QTest::newRow("tks2100") << "tks2100"
                                 << "_2100.prg" << 44935;
    }
    void newControllerWritesAZeroRecordOfTheSize()
    {
        QFETCH(QString, typ);
        QFETCH(QString, koncowka);
        QFETCH(int, rozmiar);
        QTemporaryDir dir;
        TechnologyFiles p(dir.path());
        const bool tks = typ == QLatin1String("tks2100");
        // The tks2100 file has its own pair of methods and takes no type. Reading with no file
        // present must succeed, as that is how a new controller starts.
        const WynikPlikuTechnologii r = tks ? p.CzytajPlik2100(7) : p.CzytajPlikTechnologiczny(typ, 7);
        QVERIFY2(r.ok, qPrintable(r.blad));
        // Checked before anything is written: the read alone already has to leave the folder in
        // place.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("TechProg"))).isDir());
        const WynikPlikuTechnologii w = tks ? p.ZapiszPlik2100(7) : p.ZapiszPlikTechnologiczny(typ, 7);
        QVERIFY2(w.ok, qPrintable(w.blad));
        const QByteArray b = plik(dir.filePath(QStringLiteral("TechProg/7") + koncowka));
        QCOMPARE(b.size(), rozmiar);
        // Zeros; a technology record says the page of its names after its title.
        QByteArray zera(rozmiar, '\0');
        // Bytes 101 to 103 follow the title. The rest must stay zero, so the state names and
        // program numbers imposed on an existing file are not expected in a new one.
        if (!tks)
            zera.replace(101, 3, "W51");
        QCOMPARE(b, zera);
    }

    // Reading and writing an existing file changes only the imposed state names and program
    // numbers, the names the page writes and the page's mark after the title.
    void roundTripChangesOnlyTheImposedFields_data()
    {
        // "stany" and "procesy" are byte offsets of the state and process tables, while "programy"
        // is how many programs get their number imposed: 100, or 30 for hls-500. The state table's
        // offset differs by type, the process table's does not.
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("koncowka");
        QTest::addColumn<int>("rozmiar");
        QTest::addColumn<int>("stany");
        QTest::addColumn<int>("programy");
        QTest::addColumn<int>("procesy");
        QTest::newRow("hls2000") << "hls2000"
                                 << ".prg2" << 1796856 << 1791760 << 100 << 1784976;
        QTest::newRow("hls-500") << "hls-500"
                                 << ".prg" << 1799544 << 1794160 << 30 << 1784976;
        QTest::newRow("qvx1000") << "qvx1000"
                                 << ".prg3" << 1798776 << 1793680 << 100 << 1784976;
    }
    void roundTripChangesOnlyTheImposedFields()
    {
        QFETCH(QString, typ);
        QFETCH(QString, koncowka);
        QFETCH(int, rozmiar);
        QFETCH(int, stany);
        QFETCH(int, programy);
        QFETCH(int, procesy);
        QTemporaryDir dir;
        const QString sciezka = dir.filePath(QStringLiteral("TechProg/12") + koncowka);
        // Random content makes nearly any stray write visible; in a file of zeros, a zero written
        // to the wrong place would go unnoticed.
        const QByteArray przed = losowe(rozmiar);
        QVERIFY(zapisz(sciezka, przed));
        TechnologyFiles p(dir.path());
        QVERIFY(p.CzytajPlikTechnologiczny(typ, 12).ok);
        TechnologyRecord& r = p.rekordTypu(typ);
        // The file held random bytes here, so these names can only have been imposed by the read,
        // before any write.
        QCOMPARE(r.nazwaStanu(1), QStringLiteral("состояние Stop"));
        QCOMPARE(r.nazwaStanu(6), QStringLiteral("F4"));
        r.ustawNazweProcesu(3, QStringLiteral("Сушка"));
        QVERIFY(p.ZapiszPlikTechnologiczny(typ, 12).ok);
        const QByteArray po = plik(sciezka);
        QCOMPARE(po.size(), rozmiar);
        // Tells whether byte i of the file may differ after the round trip. A new imposed field
        // needs its range added here, or the comparison below stops at its first changed byte.
        const auto dozwolony = [&](int i) {
            if (i >= 101 && i < 104)
                return true;
            // Six state records of 144 bytes, each with its name in bytes 4 to 54: a length byte
            // and 50 characters. For hls2000 the first name takes bytes 1791764 to 1791814.
            if (i >= stany + 4 && i < stany + 144 * 6 && (i - stany) % 144 >= 4 && (i - stany) % 144 < 55)
                return true;
            // The programs start at byte 104, 17672 bytes each, with a four-byte number at 17652.
            // For program 1 that is bytes 17756 to 17759. The remainder is negative below 104,
            // hence the test of i in the condition.
            const int wProgramie = (i - 104) % 17672;
            if (i >= 104 && i < 104 + 17672 * programy && wProgramie >= 17652 && wProgramie < 17656)
                return true;
            // Process 3, renamed above, starts 240 bytes into its table. Its name is a length byte
            // and 30 characters from byte 4 on, which gives bytes 1785220 to 1785250.
            return i >= procesy + 240 + 4 && i < procesy + 240 + 35;
        };
        int zmiany = 0;
        for (int i = 0; i < rozmiar; ++i)
            if (przed[i] != po[i]) {
                QVERIFY2(dozwolony(i), qPrintable(QStringLiteral("byte %1 changed").arg(i)));
                ++zmiany;
            }
        // Without this the test would also pass if the write had left the file untouched.
        QVERIFY(zmiany > 0);
        // The name is stored as a length byte, 14, followed by 14 bytes of Windows-1251 text.
        QCOMPARE(po.mid(stany + 4, 15), QByteArray(1, char(14)) + iconv1251(QStringLiteral("состояние Stop")));
        QCOMPARE(po.mid(101, 3), QByteArray("W51"));
        // The last imposed number, where an error in the record size would add up most: with 100
        // programs it lies at byte 1767284 and must read 100.
        QCOMPARE(bus::getI32Le(po, 104 + 17672 * (programy - 1) + 17652), programy);
    }

    // With only 5.prg in the folder, the hls2000 read falls back to it and converts it in memory;
    // the write then goes to 5.prg2, and the older file stays beside it.
    void olderFileConvertsIntoTheHlsRecord()
    {
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(QStringLiteral("TechProg")));
        const QString stary = dir.filePath(QStringLiteral("TechProg/5.prg"));
        // The fixture's "write-old", made at build time.
        QVERIFY(QFile::copy(helpers::testBinaryDir() + QStringLiteral("/fixtures/older-hls.prg"), stary));
        // QFile::copy carries the permissions over, so a read-only fixture would give a read-only
        // copy. With a writable one, the older file's staying unchanged is not owed to its mode.
        QVERIFY(QFile::setPermissions(stary, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(QFileInfo(stary).size(), qint64(kRozmiarStaregoPlikuHls));
        TechnologyFiles p(dir.path());
        QVERIFY(p.CzytajPlikTechnologiczny(u"hls2000", 5).ok);
        QVERIFY(p.ZapiszPlikTechnologiczny(u"hls2000", 5).ok);
        const QString nowy = dir.filePath(QStringLiteral("TechProg/5.prg2"));
        // The first and the last program, so a wrong record size in either layout shows at the far
        // end.
        for (int program : {1, 100}) {
            const QMap<QString, QString> m = czytajPythonem(nowy, program);
            QCOMPARE(m.value("size"), QStringLiteral("1796856"));
            QCOMPARE(m.value("name"), QStringLiteral("Программа %1").arg(program));
            QCOMPARE(m.value("number"), QString::number(program));
            QCOMPARE(m.value("stepcount"), QStringLiteral("50"));
            QCOMPARE(m.value("steps1to30"), QStringLiteral("copied"));
            QCOMPARE(m.value("steps31to200"), QStringLiteral("zero"));
            QCOMPARE(m.value("process1"), QStringLiteral("Процесс 1"));
            QCOMPARE(m.value("process16"), QStringLiteral("Процесс 16"));
            // State names are compared as hex of their raw bytes, which checks the encoding as
            // well as the text.
            QCOMPARE(m.value("state1"), QString::fromLatin1(iconv1251(QStringLiteral("состояние Stop")).toHex()));
            QCOMPARE(m.value("state2"), QString::fromLatin1(iconv1251(QStringLiteral("состояние Pause")).toHex()));
            QCOMPARE(m.value("state3"), QStringLiteral("4631"));
            QCOMPARE(m.value("setup100"), QStringLiteral("250"));
            QCOMPARE(m.value("title"), QStringLiteral("Старый проект"));
        }
        // The older file itself is left as it was.
        QCOMPARE(QFileInfo(stary).size(), qint64(kRozmiarStaregoPlikuHls));
    }

    // The lookup order for qvx1000: its own .prg3 if there is one, otherwise the .prg2 of the same
    // controller number, converted.
    void qvex1000TakesItsOwnFileElseTheHlsOne()
    {
        QTemporaryDir dir;
        TechnologyFiles hls(dir.path());
        QVERIFY(hls.CzytajPlikTechnologiczny(u"hls2000", 3).ok);
        hls.rekordTypu(u"hls2000").ustawNazweProgramu(2, QStringLiteral("Ветчина"));
        hls.rekordTypu(u"hls2000").ustawNazweProcesu(16, QStringLiteral("Копчение"));
        QVERIFY(hls.ZapiszPlikTechnologiczny(u"hls2000", 3).ok);
        TechnologyFiles q(dir.path());
        QVERIFY(q.CzytajPlikTechnologiczny(u"qvx1000", 3).ok);
        const TechnologyRecord& r = q.rekordTypu(u"qvx1000");
        // The converted record has its own type's size already in memory, before the first write.
        QCOMPARE(r.obrazDoPliku().size(), 1798776);
        QCOMPARE(r.nazwaProgramu(2), QStringLiteral("Ветчина"));
        QCOMPARE(r.nazwaProcesu(16), QStringLiteral("Копчение"));
        QVERIFY(q.ZapiszPlikTechnologiczny(u"qvx1000", 3).ok);
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("TechProg/3.prg3"))).size(), qint64(1798776));
        // Its own file wins from then on.
        q.rekordTypu(u"qvx1000").ustawNazweProgramu(2, QStringLiteral("Окорок"));
        QVERIFY(q.ZapiszPlikTechnologiczny(u"qvx1000", 3).ok);
        // The .prg2 still holds the earlier name of program 2, so finding the new one after this
        // read shows that the .prg3 was taken.
        QVERIFY(q.CzytajPlikTechnologiczny(u"qvx1000", 3).ok);
        QCOMPARE(q.rekordTypu(u"qvx1000").nazwaProgramu(2), QStringLiteral("Окорок"));
    }

    // A file written before files marked their page (names in Windows-1251, no mark) and one
    // the program writes now open with the same names. Names Windows-1251 cannot hold are
    // written in Windows-1250 and the file says so; a reader of the offset tables (Python)
    // finds the same names by the mark.
    void filesBeforeAndAfterTheMarkKeepTheNames_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("process");
        QTest::addColumn<QString>("washing");
        QTest::addColumn<bool>("writtenBefore");  // a file of before can hold them
        QTest::addColumn<QByteArray>("mark");
        QTest::newRow("Cyrillic") << "Ветчина варёная"
                                  << "Копчение"
                                  << "МОЙКА №1" << true << QByteArray("W51");
        // An unmarked file is read as Windows-1251, which lacks letters such as Ś and Ł, so this
        // row has no file of the earlier kind. Plain letters fit both pages, and the row below
        // shows that Windows-1251 is then the one chosen.
        QTest::newRow("Polish") << "PARÓWKI ŚLĄSKIE"
                                << "Wędzenie"
                                << "Mycie łaźni" << false << QByteArray("W50");
        QTest::newRow("plain letters") << "HAM 5"
                                       << "SMOKE"
                                       << "WASH" << true << QByteArray("W51");
    }
    void filesBeforeAndAfterTheMarkKeepTheNames()
    {
        QFETCH(QString, program);
        QFETCH(QString, process);
        QFETCH(QString, washing);
        QFETCH(bool, writtenBefore);
        QFETCH(QByteArray, mark);
        // A failing QCOMPARE returns from this lambda only. The test is marked as failed but runs
        // on after the call, so later messages may be consequences of the first.
        const auto sameNames = [&](const TechnologyRecord& r) {
            QCOMPARE(r.nazwaProgramu(2), program);
            QCOMPARE(r.nazwaProcesu(3), process);
            QCOMPARE(r.nazwaProcesuMycia(1), washing);
        };
        if (writtenBefore) {
            QTemporaryDir dir;
            QDir().mkpath(dir.filePath(QStringLiteral("TechProg")));
            const QString before = dir.filePath(QStringLiteral("TechProg/8.prg2"));
            const helpers::HelperRun python
                = helpers::runPython({kSkrypt, QStringLiteral("write-unmarked"), before, program, process, washing});
            QVERIFY2(python.ok, qPrintable(python.failure));
            TechnologyFiles p(dir.path());
            QVERIFY(p.CzytajPlikTechnologiczny(u"hls2000", 8).ok);
            sameNames(p.rekordTypu(u"hls2000"));
        }
        QTemporaryDir dir;
        TechnologyFiles w(dir.path());
        QVERIFY(w.CzytajPlikTechnologiczny(u"hls2000", 8).ok);
        w.rekordTypu(u"hls2000").ustawNazweProgramu(2, program);
        w.rekordTypu(u"hls2000").ustawNazweProcesu(3, process);
        w.rekordTypu(u"hls2000").ustawNazweProcesuMycia(1, washing);
        QVERIFY(w.ZapiszPlikTechnologiczny(u"hls2000", 8).ok);
        const QString after = dir.filePath(QStringLiteral("TechProg/8.prg2"));
        // Program 2 is asked for because it is the one renamed above; "process3" and "washing1"
        // match the other two setters.
        const QMap<QString, QString> m = czytajPythonem(after, 2);
        QCOMPARE(QByteArray::fromHex(m.value("mark").toLatin1()), mark);
        QCOMPARE(m.value("name"), program);
        QCOMPARE(m.value("process3"), process);
        QCOMPARE(m.value("washing1"), washing);
        TechnologyFiles r(dir.path());
        QVERIFY(r.CzytajPlikTechnologiczny(u"hls2000", 8).ok);
        sameNames(r.rekordTypu(u"hls2000"));
        // The Qvex 1000 record taken from that file keeps them too.
        QVERIFY(r.CzytajPlikTechnologiczny(u"qvx1000", 8).ok);
        sameNames(r.rekordTypu(u"qvx1000"));
    }

    // The size decides whether a file is accepted. Two rows miss it by a single byte: 1799545
    // against 1799544, and 44934 against 44935.
    void unreadableFileIsReportedAndKept_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("koncowka");
        QTest::addColumn<int>("rozmiar");
        QTest::newRow("short .prg2") << "hls2000"
                                     << ".prg2" << 1000;
        QTest::newRow("long .prg") << "ziz-500"
                                   << ".prg" << 1799545;
        QTest::newRow("short older .prg") << "hlsmas"
                                          << ".prg" << 300000;
        QTest::newRow("short _2100.prg") << "tks2100"
                                         << "_2100.prg" << 44934;
    }
    void unreadableFileIsReportedAndKept()
    {
        QFETCH(QString, typ);
        QFETCH(QString, koncowka);
        QFETCH(int, rozmiar);
        QTemporaryDir dir;
        const QString sciezka = dir.filePath(QStringLiteral("TechProg/9") + koncowka);
        const QByteArray przed = losowe(rozmiar);
        QVERIFY(zapisz(sciezka, przed));
        TechnologyFiles p(dir.path());
        const bool tks = typ == QLatin1String("tks2100");
        const WynikPlikuTechnologii r = tks ? p.CzytajPlik2100(9) : p.CzytajPlikTechnologiczny(typ, 9);
        QVERIFY(!r.ok);
        // The message must name the file actually found. For hlsmas that is the older .prg.
        QVERIFY2(r.blad.contains(QDir::toNativeSeparators(sciezka)), qPrintable(r.blad));
        // After a failed read the object must refuse to write this controller's file; otherwise a
        // record that never held the file's content would replace it.
        const WynikPlikuTechnologii w = tks ? p.ZapiszPlik2100(9) : p.ZapiszPlikTechnologiczny(typ, 9);
        QVERIFY(!w.ok);
        QVERIFY(!w.blad.isEmpty());
        QCOMPARE(plik(sciezka), przed);
        // A file that is readable again is written as usual.
        QFile::remove(sciezka);
        // The same object is used on purpose: a later successful read, here of a missing file, has
        // to lift the refusal left by the failed one.
        QVERIFY(tks ? p.CzytajPlik2100(9).ok : p.CzytajPlikTechnologiczny(typ, 9).ok);
        QVERIFY(tks ? p.ZapiszPlik2100(9).ok : p.ZapiszPlikTechnologiczny(typ, 9).ok);
    }

    void failedWriteIsReported()
    {
        QTemporaryDir dir;
        TechnologyFiles p(dir.path());
        QVERIFY(p.CzytajPlikTechnologiczny(u"hls2000", 4).ok);
        // A folder in the file's place.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("TechProg/4.prg2"))));
        const WynikPlikuTechnologii w = p.ZapiszPlikTechnologiczny(u"hls2000", 4);
        QVERIFY(!w.ok);
        QVERIFY(!w.blad.isEmpty());
    }

    // Text without a colon gives 0, so "90" is not taken as minutes. Unreadable minutes count as 0
    // and keep the hours, so "2:xx" is 120, but unreadable hours make the whole time 0, even in
    // "x:30".
    void timeTexts_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("minuty");
        QTest::newRow("1:05") << "1:05" << 65;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("no colon") << "90" << 0;
        QTest::newRow("bad minutes") << "2:xx" << 120;
        QTest::newRow("bad hours") << "x:30" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void timeTexts()
    {
        QFETCH(QString, tekst);
        QFETCH(int, minuty);
        QCOMPARE(CzasZTekstu(tekst), minuty);
        // Minutes are padded to two digits, hours are not. These checks do not depend on the row
        // and simply repeat for each.
        QCOMPARE(CzasJakoTekst(65), QStringLiteral("1:05"));
        QCOMPARE(CzasJakoTekst(600), QStringLiteral("10:00"));
        QCOMPARE(OdchylkaZTekstu(QStringLiteral("x")), 0);
        // Text ends at the first null character, and what follows it is dropped.
        QCOMPARE(TekstPrzedZerem(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")), QStringLiteral("ab"));
    }

    void stepAndProgramNamesGoIntoTheRecord()
    {
        TechnologyRecord r(RodzajTechnologii::Hls500);
        // List positions count from 0 and processes from 1, so the third entry becomes process 3.
        NazwyKrokowDoTechnologii(r, {QStringLiteral("Нагрев"), QString(), QStringLiteral("Варка")});
        QCOMPARE(r.nazwaProcesu(1), QStringLiteral("Нагрев"));
        QCOMPARE(r.nazwaProcesu(3), QStringLiteral("Варка"));
        // Byte 1785220 is the length byte of process 3's name: five Cyrillic letters take five
        // bytes in Windows-1251, where UTF-8 would need ten.
        QCOMPARE(bus::getU8(r.obrazDoPliku(), 1784976 + 240 + 4), quint8(5));
        DaneStronyNazw d;
        // Ten characters more than the field holds. The name must be cut to 50, and the length
        // byte, the first byte of the program's record, must say 50 and not 60.
        d.programy[99].nazwa = QString(60, QLatin1Char('x'));
        NazwyProgramowDoTechnologii(r, d);
        QCOMPARE(r.nazwaProgramu(100), QString(50, QLatin1Char('x')));
        QCOMPARE(bus::getU8(r.obrazDoPliku(), 104 + 17672 * 99), quint8(50));
    }

    // The program editors' out-of-limits message lists ten lines and counts the rest.
    void outOfLimitsMessageShowsTenLinesAndCountsTheRest()
    {
        QCOMPARE(LiniaPozaGranicami(3, QStringLiteral("Дельта"), QStringLiteral("1200.0"), QStringLiteral("0.0"),
                                    QStringLiteral("999.9")),
                 QStringLiteral("Шаг 3, Дельта: 1200.0 (допустимо 0.0 .. 999.9)"));
        QStringList linie;
        for (int n = 1; n <= 10; ++n)
            linie << QStringLiteral("L%1").arg(n);
        const QString naglowek = QStringLiteral("N:");
        // With no lines the heading stands alone, without a newline after it.
        QCOMPARE(TekstPozaGranicami(naglowek, {}), naglowek);
        QCOMPARE(TekstPozaGranicami(naglowek, linie), naglowek + QLatin1Char('\n') + linie.join(QLatin1Char('\n')));
        // Ten lines still fit without a count, as checked above. With twelve, the first ten are
        // shown and the last line counts the other 2.
        QCOMPARE(TekstPozaGranicami(naglowek, linie + QStringList{QStringLiteral("L11"), QStringLiteral("L12")}),
                 naglowek + QLatin1Char('\n') + linie.join(QLatin1Char('\n')) + QStringLiteral("\n... и ещё 2"));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because a Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestTechnologyFiles)
#include "tst_technology_files.moc"
