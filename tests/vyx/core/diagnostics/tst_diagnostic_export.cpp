/*
 * Checks that a database and its data files are packed into a zip, and that the zip then goes
 * either to an upload program with a mail task file, or into a pack copied to another folder. Each
 * test gets its own folder with a dummy database, and eksport() builds the object under test on it
 * with a fixed clock, so file names can be compared exactly. The folders must be prepared first,
 * then the zip made, and its path is what the upload or the pack takes. Results are read back from
 * disk with small helpers and command-line tools; the last test uses a real database instead of
 * the dummy.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "../db/DbTestSupport.h"
#include "../events/TestDatabase.h"
#include "vyx/core/diagnostics/DiagnosticExport.h"
#include "vyx/core/mail/MailPassword.h"
#include "vyx/core/mail/MailTaskWriter.h"
#include "tests/common/platform/HelperPrograms.h"

using namespace vyx;

namespace {

// Every part from month to second is a different single digit, so a swapped part or an added
// leading zero shows up in the names built from it.
const QDateTime kTeraz(QDate(2026, 3, 4), QTime(5, 6, 7));

// Replaces a file's content, making its folder first. QVERIFY leaves only this helper: on a failed
// open the test is marked failed, but the caller goes on.
void zapisz(const QString& sciezka, const QByteArray& tresc)
{
    QDir().mkpath(QFileInfo(sciezka).path());
    QFile f(sciezka);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(tresc);
}

// The entries as Info-ZIP's unzip lists them.
QStringList wpisy(const QString& zip)
{
    // -Z1 prints bare names, one a line, in archive order, so comparing with this list checks the
    // order of the entries too.
    const auto r = dbtest::runTool(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip});
    // The tool's message goes into the list, so a failed comparison prints why the zip could not
    // be read.
    if (r.exitCode != 0)
        return {QStringLiteral("<unreadable>"), r.output};
    return r.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList linie(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList l = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // Text ending in a newline splits into one empty piece too many: "a\nb\n" gives "a", "b" and
    // "". Only that one is dropped, so a real blank last line still counts.
    if (!l.isEmpty() && l.back().isEmpty())
        l.removeLast();
    return l;
}

// The upload tool's stand-in: logs its arguments, one a line, beside itself.
void stubWysylki(const QString& folder)
{
    const QString p = QDir(folder).filePath(QStringLiteral("Trabelin.exe"));
    // The arguments go to argv.part, which is renamed only when complete; a test waiting for
    // argv.log therefore can't read a half-written list.
    zapisz(p,
           "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/argv.part\"\n"
           "mv \"$(dirname \"$0\")/argv.part\" \"$(dirname \"$0\")/argv.log\"\n");
    // A newly written file isn't executable, and the script must be startable as a program.
    QFile::setPermissions(p, QFile::permissions(p) | QFile::ExeOwner);
}

// Plain files only, sorted by name, so expected lists must be in that order. A missing folder
// gives an empty list, just as an empty one does.
QStringList pliki(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

}  // namespace

// The diagnostic export on a real database: the zip, the upload with its notice, and the
// pack for another computer.
class TestDiagnosticExport : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Changed by init() before every test function and every data row.
    QString folder_;

    // The settings are read from the folder at this call, so an ini file has to be written before
    // it. The result is the test's own copy, whose settings and clock it may still change.
    DiagnosticExport eksport() const
    {
        DiagnosticExport e(folder_, QStringLiteral("vyx3.gdb"), QStringLiteral("3.66"));
        e.ustawienia = CzytajUstawieniaDiagnostyki(folder_);
        e.zegar = [] { return kTeraz; };
        return e;
    }

    void nowyFolder()
    {
        // The counter runs on across tests (p1, p2, ...), so files left by one test can't reach
        // the next.
        static int n = 0;
        folder_ = dir_.filePath(QStringLiteral("p%1").arg(++n));
        QDir().mkpath(folder_);
        // Not a real database: the tests that keep it only need bytes to pack.
        zapisz(QDir(folder_).filePath(QStringLiteral("vyx3.gdb")), QByteArray(5000, 'g'));
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }
    void init() { nowyFolder(); }

    // Read first without an ini file, then with one that sets two keys: those change, while the
    // upload user keeps its default, so defaults apply key by key.
    void settingsDefaultToTheMakersValues()
    {
        const UstawieniaDiagnostyki u = CzytajUstawieniaDiagnostyki(folder_);
        QCOMPARE(u.hasloKonta, QStringLiteral("kot5819"));
        QCOMPARE(u.uzytkownikWysylki, QStringLiteral("bramkaz"));
        QCOMPARE(u.hasloWysylki, QStringLiteral("bramkaz"));
        QVERIFY(u.serwer.isEmpty() && u.konto.isEmpty() && u.adresKonta.isEmpty() && u.adresSerwisu.isEmpty());
        zapisz(QDir(folder_).filePath(QStringLiteral("vyx3.ini")),
               "[Diagnostyka]\nSerwer=smtp.maker\nHasloWysylki=inne\n");
        const UstawieniaDiagnostyki v = CzytajUstawieniaDiagnostyki(folder_);
        QCOMPARE(v.serwer, QStringLiteral("smtp.maker"));
        QCOMPARE(v.hasloWysylki, QStringLiteral("inne"));
        QCOMPARE(v.uzytkownikWysylki, QStringLiteral("bramkaz"));
    }

    // The zip's name has its numbers unpadded (2026_3_4), while the target folder pads month and
    // day (2026_03_04); the second row has two digits everywhere, where both forms agree.
    void namesAndTargetFolder_data()
    {
        QTest::addColumn<QDateTime>("czas");
        QTest::addColumn<QString>("zip");
        QTest::addColumn<QString>("cel");
        QTest::newRow("single digits") << kTeraz << "2026_3_4_5_6_7VER3.66.zip"
                                       << "2026_03_04";
        QTest::newRow("two digits") << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58))
                                    << "2026_12_31_23_59_58VER3.66.zip"
                                    << "2026_12_31";
    }
    void namesAndTargetFolder()
    {
        QFETCH(QDateTime, czas);
        QFETCH(QString, zip);
        QFETCH(QString, cel);
        DiagnosticExport e = eksport();
        e.zegar = [czas] { return czas; };
        QString blad;
        QVERIFY(e.przygotujFoldery(blad));
        QString sciezka;
        QVERIFY2(e.SpakujDaneDiagnostyczne(sciezka, blad), qPrintable(blad));
        QCOMPARE(QFileInfo(sciezka).fileName(), zip);
        QCOMPARE(QFileInfo(sciezka).path(), QDir(folder_).filePath(QStringLiteral("WORKDIR/TMPFILES")));
        QCOMPARE(FolderDocelowyDiagnostyki(QStringLiteral("/x"), czas.date()), QStringLiteral("/x/") + cel);
    }

    void zipHoldsTheDatabaseThenTheDataFiles_data()
    {
        QTest::addColumn<QStringList>("dane");
        QTest::newRow("empty data") << QStringList{};
        QTest::newRow("two dumps") << QStringList{"a.log", "b.bin"};
    }
    void zipHoldsTheDatabaseThenTheDataFiles()
    {
        QFETCH(QStringList, dane);
        QDir().mkpath(QDir(folder_).filePath(QStringLiteral("data")));
        for (const QString& n : dane)
            zapisz(QDir(folder_).filePath(QStringLiteral("data/") + n), n.toUtf8());
        DiagnosticExport e = eksport();
        QString blad, zip;
        QVERIFY(e.przygotujFoldery(blad));
        QVERIFY2(e.SpakujDaneDiagnostyczne(zip, blad), qPrintable(blad));
        // The database comes first, then the data files under their bare names, without the
        // "data/" folder. With no data files the database is the only entry.
        QCOMPARE(wpisy(zip), QStringList{QStringLiteral("vyx3.gdb")} + dane);
        // Nothing but the zip may remain in the working folder.
        QCOMPARE(pliki(QFileInfo(zip).path()), QStringList{QFileInfo(zip).fileName()});
    }

    void unreadableDatabaseStopsWithNothingLeft()
    {
        // With the source gone, packing must fail with an error text, an empty path and no partial
        // zip left behind.
        QFile::remove(QDir(folder_).filePath(QStringLiteral("vyx3.gdb")));
        DiagnosticExport e = eksport();
        QString blad, zip;
        QVERIFY(e.przygotujFoldery(blad));
        QVERIFY(!e.SpakujDaneDiagnostyczne(zip, blad));
        QVERIFY(!blad.isEmpty());
        QVERIFY(zip.isEmpty());
        QVERIFY(pliki(QDir(folder_).filePath(QStringLiteral("WORKDIR/TMPFILES"))).isEmpty());
    }

    void unwritableWorkdirGivesAnError()
    {
        // A plain file under that name stops the folder from being made, even for a user whom
        // permissions wouldn't stop.
        zapisz(QDir(folder_).filePath(QStringLiteral("WORKDIR")), "a file where the folder goes");
        DiagnosticExport e = eksport();
        QString blad;
        QVERIFY(!e.przygotujFoldery(blad));
        QVERIFY(blad.contains(QStringLiteral("WORKDIR")));
    }

    void uploadMovesTheZipStartsTheToolAndWritesTheNotice()
    {
        stubWysylki(folder_);
        DiagnosticExport e = eksport();
        e.ustawienia.serwer = QStringLiteral("smtp.maker");
        e.ustawienia.adresSerwisu = QStringLiteral("service@maker");
        QString blad, zip;
        QVERIFY(e.przygotujFoldery(blad));
        QVERIFY(e.SpakujDaneDiagnostyczne(zip, blad));
        QVERIFY2(e.WyslijPrzezInternet(zip, QStringLiteral("Firma X"), blad), qPrintable(blad));

        const QDir p(folder_);
        const QString nazwa = QFileInfo(zip).fileName();
        // The zip is moved, not copied: gone from TMPFILES and alone in SEND.
        QVERIFY(pliki(p.filePath(QStringLiteral("WORKDIR/TMPFILES"))).isEmpty());
        QCOMPARE(pliki(p.filePath(QStringLiteral("TRANSMIT/SEND"))), QStringList{nazwa});

        QCOMPARE(linie(p.filePath(QStringLiteral("trans2.txt"))),
                 (QStringList{"[WYSYLKA]", p.filePath(QStringLiteral("TRANSMIT/SEND")) + "/*.zip", "/VYXDiagn/"}));

        // The tool is a separate process that may still be running when the call returns, so its
        // log is waited for.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(p.filePath(QStringLiteral("argv.log"))), helpers::testLimitMs());
        QCOMPARE(linie(p.filePath(QStringLiteral("argv.log"))),
                 (QStringList{"/M", "/i", "konfig.ini", "/t", "trans2.txt", "/u", "bramkaz", "/p", "bramkaz"}));

        // The task file is named by the time alone, unpadded: 05:06:07 gives 5_6_7.emt.
        const QString emt = p.filePath(QStringLiteral("EMAIL_SENDER/5_6_7.emt"));
        QCOMPARE(e.ostatniPlikZadania(), emt);
        const QStringList l = linie(emt);
        QCOMPARE(l.size(), 11);
        QCOMPARE(l.mid(0, 4), (QStringList{"[task]", "host=smtp.maker", "username=", "usermail="}));
        QVERIFY(l[4].startsWith(QStringLiteral("password=")));
        QVERIFY(!l[4].contains(QStringLiteral("kot5819")));
        // mid(9) skips "password=". The stored text must differ from the plain password, yet
        // decode back to it.
        QCOMPARE(OdkodujHaslo(l[4].mid(9)), std::optional<QString>(QStringLiteral("kot5819")));
        // The space after "repeatcount=2" is part of the expected line, as linie() strips nothing
        // but the newlines.
        QCOMPARE(l.mid(5),
                 (QStringList{"subject=VYX4 plik: " + nazwa + " Firma: Firma X", "to=service@maker", "SSL=1",
                              "port=465", "repeatcount=2 ", "[body]"}));
        // The mail sender reads it: SSL on port 465, no body.
        QFile f(emt);
        QVERIFY(f.open(QIODevice::ReadOnly));
        ZadanieEmail z;
        QVERIFY2(CzytajZadanieEmail(f.readAll(), z, blad), qPrintable(blad));
        QCOMPARE(z.port, 465);
        QVERIFY(z.ssl);
        QVERIFY(z.body.isEmpty());
        // The file carries a decodable password, so group and others must not be able to read it.
        QVERIFY(!(QFile::permissions(emt) & (QFile::ReadOther | QFile::ReadGroup)));
    }

    // No stub is made here, so starting the tool fails after the zip has already moved to SEND; it
    // stays there, and no mail task is written.
    void uploadToolMissingGivesErrorNoNoticeZipKept()
    {
        DiagnosticExport e = eksport();
        QString blad, zip;
        QVERIFY(e.przygotujFoldery(blad));
        QVERIFY(e.SpakujDaneDiagnostyczne(zip, blad));
        QVERIFY(!e.WyslijPrzezInternet(zip, QStringLiteral("F"), blad));
        QVERIFY(blad.contains(QStringLiteral("Trabelin.exe")));
        const QDir p(folder_);
        QCOMPARE(pliki(p.filePath(QStringLiteral("TRANSMIT/SEND"))), QStringList{QFileInfo(zip).fileName()});
        QVERIFY(!p.exists(QStringLiteral("EMAIL_SENDER"))
                || pliki(p.filePath(QStringLiteral("EMAIL_SENDER"))).isEmpty());
    }

    void folderPathBuildsThePackAndTheTarget_data()
    {
        QTest::addColumn<bool>("narzedziaProducenta");
        QTest::newRow("maker's files present") << true;
        QTest::newRow("maker's files missing") << false;
    }
    void folderPathBuildsThePackAndTheTarget()
    {
        QFETCH(bool, narzedziaProducenta);
        const QDir p(folder_);
        if (narzedziaProducenta)
            for (const char* n : {"Trabelin.exe", "konfig.ini", "Dorvino.exe", "ZipDll.dll", "UnzDll.dll"})
                zapisz(p.filePath(QString::fromLatin1(n)), QByteArray("stub ") + n);
        // An earlier pack, read-only, and a leftover.
        const QString stara = p.filePath(QStringLiteral("WORKDIR/TRANSFER/2020_1_1_1_1_1PACK.zip"));
        zapisz(stara, "old");
        // Made read-only only after writing, since zapisz() couldn't open it otherwise. The export
        // must clear this file and the leftover before the new pack stands alone in TRANSFER.
        QFile::setPermissions(stara, QFile::ReadOwner);
        zapisz(p.filePath(QStringLiteral("WORKDIR/TRANSFER/left.txt")), "x");

        DiagnosticExport e = eksport();
        QString blad, zip;
        QVERIFY(e.przygotujFoldery(blad));
        QVERIFY(e.SpakujDaneDiagnostyczne(zip, blad));
        // The last two characters of the folder's path keep the target apart for each row: p9
        // gives "stickp9", p12 gives "stick12". The dated folder 2026_03_04 goes below it.
        const QString cel
            = FolderDocelowyDiagnostyki(dir_.filePath(QStringLiteral("stick") + folder_.right(2)), kTeraz.date());
        QVERIFY2(e.ZapiszDiagnostykeDoFolderu(zip, QStringLiteral("Firma Y"), cel, blad), qPrintable(blad));

        const QString paczka = QStringLiteral("2026_3_4_5_6_7PACK.zip");
        QCOMPARE(pliki(p.filePath(QStringLiteral("WORKDIR/TRANSFER"))), QStringList{paczka});
        QVERIFY(pliki(p.filePath(QStringLiteral("WORKDIR/TMPFILES"))).isEmpty());
        const QStringList wPaczce = wpisy(p.filePath(QStringLiteral("WORKDIR/TRANSFER/") + paczka));
        if (narzedziaProducenta) {
            // The upload tool and its configuration travel inside the pack, ahead of company.txt
            // and the zip; the other three programs' files lie beside the pack in the target.
            QCOMPARE(wPaczce, (QStringList{"Trabelin.exe", "konfig.ini", "company.txt", QFileInfo(zip).fileName()}));
            QCOMPARE(pliki(cel), (QStringList{paczka, "Dorvino.exe", "UnzDll.dll", "ZipDll.dll"}));
        } else {
            // Absent tools are left out without an error, and the pack is still made.
            QCOMPARE(wPaczce, (QStringList{"company.txt", QFileInfo(zip).fileName()}));
            QCOMPARE(pliki(cel), QStringList{paczka});
        }
    }

    // The real database: the zipped copy is sound and holds the same rows.
    void zippedDatabasePassesGfixWithTheSameRows()
    {
        // The dummy must go first, because the real database is created under the same name.
        QFile::remove(QDir(folder_).filePath(QStringLiteral("vyx3.gdb")));
        {
            std::unique_ptr<Tdm1> dm = nowaBazaTestowa(folder_);
            QVERIFY(dm);
            // The module is shut down and released before isql and the export open the file.
            dm->DataModuleDestroy();
        }
        const QString baza = QDir(folder_).filePath(QStringLiteral("vyx3.gdb"));
        // RDB$DATABASE has a single row, so the three counts come out as one "N=a,b,c" value that
        // is easy to find in isql's output.
        const QString zliczenie
            = QStringLiteral("select 'N=' || (select count(*) from RDB$RELATIONS) || ',' || (select count(*) from "
                             "RDB$FIELDS) || ',' || (select count(*) from MYEVENTS) "
                             "from RDB$DATABASE;\n");
        const auto przed = dbtest::isql(baza, zliczenie);
        QVERIFY2(przed.exitCode == 0, qPrintable(przed.output));

        DiagnosticExport e = eksport();
        QString blad, zip;
        QVERIFY(e.przygotujFoldery(blad));
        QVERIFY2(e.SpakujDaneDiagnostyczne(zip, blad), qPrintable(blad));
        // Unpacked outside the source folder, so the copy can't overwrite the database it is
        // compared with.
        const QString rozpakowane = dir_.filePath(QStringLiteral("unzipped"));
        QDir().mkpath(rozpakowane);
        const auto unzip
            = dbtest::runTool(QStringLiteral("unzip"), {QStringLiteral("-o"), zip, QStringLiteral("-d"), rozpakowane});
        QVERIFY2(unzip.exitCode == 0, qPrintable(unzip.output));
        const QString kopia = QDir(rozpakowane).filePath(QStringLiteral("vyx3.gdb"));
        const auto gfix = dbtest::runTool(
            QStringLiteral("gfix"),
            {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), kopia});
        // gfix reports damage as text and prints nothing for a sound file, so the output must be
        // empty as well as the exit code zero.
        QVERIFY2(gfix.exitCode == 0 && gfix.output.trimmed().isEmpty(), qPrintable(gfix.output));
        const auto po = dbtest::isql(kopia, zliczenie);
        QVERIFY2(po.exitCode == 0, qPrintable(po.output));
        const QRegularExpression n(QStringLiteral("N=\\S+"));
        QCOMPARE(n.match(po.output).captured(), n.match(przed.output).captured());
        // Without a match both captures would be empty strings and compare equal, so the match
        // itself is checked too.
        QVERIFY(n.match(po.output).hasMatch());
    }
};

QTEST_GUILESS_MAIN(TestDiagnosticExport)
#include "tst_diagnostic_export.moc"
