/*
 * Runs the backup and optimisation code against services played by lambdas, so the clock, the
 * settings rows and the tool's result are whatever a test sets. A test fills a Swiat, hands its
 * services to a KopiaBazy, runs that on a TKopiaBezpieczenstwa record, then looks at the record,
 * the rows, the events, the recorded starts and real files in a temporary folder. A forced backup
 * has the tool's exit code at once; a periodic one only leaves a callback, which the test calls to
 * play the tool's end. The remaining tests call the writer of naprawa.ini, the reading and writing
 * of the settings rows, and the day numbers directly.
 */
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include "common/ini/IniFile.h"
#include "vyx/core/backup/TKopiaBezpieczenstwa.h"

using namespace vyx;

namespace {

// A fixed day, so that no result depends on when the tests run. Its day number is 46091.
const QDate kDzienD(2026, 3, 10);

// The settings rows, the events and the tool's starts of one test.
struct Swiat {
    QTemporaryDir dir;
    QMap<QString, QString> wiersze;
    // Event codes in the order they were added: a successful backup adds 36, a failed one 37.
    QList<int> zdarzenia;
    // The present time as the code under test sees it. It is invalid until set, so a test that
    // depends on the time sets it first.
    QDateTime czas;
    int kodNarzedzia = 0;  // exit code of the tool
    bool narzedzieStartuje = true;
    QStringList wywolania;  // "program|args" of every start
    QString plikNarzedzia;  // the file the tool writes into the backup folder (empty: none)
    // The end callback of the last background start, empty until one succeeds. Calling it with an
    // exit code plays the tool's end, which lets a test look at the state while the tool still
    // runs.
    std::function<void(int)> koniecWTle;

    // The lambdas hold this object's address, so the Swiat must stay in place and outlive every
    // KopiaBazy given these services. In return, a later change of the clock, the exit code or the
    // start flag is seen by services already handed out; the two modes are fixed here.
    UslugiKopii uslugi(bool trybSieciowy = false, bool tylkoPodglad = false)
    {
        UslugiKopii u;
        u.folderProgramu = dir.path();
        u.nazwaBazy = QStringLiteral("/srv/db/vyx3.gdb");
        u.trybSieciowy = trybSieciowy;
        u.tylkoPodglad = tylkoPodglad;
        u.teraz = [this] { return czas; };
        // A row never written reads as an empty string and is not added to the map by the look.
        u.czytajUstawienie = [this](const QString& n) { return wiersze.value(n); };
        u.zapiszUstawienie = [this](const QString& n, const QString& w) {
            wiersze[n] = w;
            return true;
        };
        u.dodajZdarzenie = [this](int kod) { zdarzenia << kod; };
        u.uruchomICzekaj = [this](const QString& p, const QStringList& a) {
            // Recorded before the start flag is looked at, so an attempt that fails to start
            // counts as well.
            wywolania << p + QLatin1Char('|') + a.join(QLatin1Char(' '));
            // The folder is read from naprawa.ini only at this moment, so the backup has to write
            // that file before it starts the tool. The exit code plays no part here: a failing
            // tool can leave a file behind too.
            if (narzedzieStartuje && !plikNarzedzia.isEmpty()) {
                // As the tool: into the folder "naprawa.ini" names.
                QFile f(QDir(ini::IniFile(dir.filePath(QStringLiteral("naprawa.ini")))
                                 .ReadString(QStringLiteral("opcje"), QStringLiteral("BackupDirectory")))
                            .filePath(plikNarzedzia));
                // Opening for writing truncates, so a file already there under this name is
                // rewritten in place.
                if (f.open(QIODevice::WriteOnly))
                    f.write("backup of " + plikNarzedzia.toUtf8());
            }
            // The code for a tool that did not start; being other than 0, it counts as a failure
            // like a bad exit code.
            return narzedzieStartuje ? kodNarzedzia : -1;
        };
        u.uruchomWTle = [this](const QString& p, const QStringList& a, std::function<void(int)> koniec) {
            wywolania << p + QLatin1Char('|') + a.join(QLatin1Char(' '));
            // The callback is neither kept nor called when the start fails: the returned false is
            // the only word of it.
            if (!narzedzieStartuje)
                return false;
            koniecWTle = std::move(koniec);
            return true;
        };
        // Tells only whether the tool started; no exit code follows.
        u.uruchom = [this](const QString& p, const QStringList& a) {
            wywolania << p + QLatin1Char('|') + a.join(QLatin1Char(' '));
            return narzedzieStartuje;
        };
        return u;
    }
};

// Reads one key of the section "opcje", with a new IniFile for each call so that a value read
// earlier is not used again.
QString naprawa(const QString& folder, const QString& klucz)
{
    return ini::IniFile(QDir(folder).filePath(QStringLiteral("naprawa.ini")))
        .ReadString(QStringLiteral("opcje"), klucz);
}

}  // namespace

// The class keeps no state: a test that needs a Swiat or a folder makes its own, so the tests do
// not depend on their order.
class BackupTest : public QObject {
    Q_OBJECT

private slots:
    // Text made with the default locale then comes out the same on every machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Frequency 2, last backup on day D, time 22:00.
    void dueRule_data()
    {
        QTest::addColumn<int>("dzien");  // days after D
        QTest::addColumn<QTime>("godzina");
        QTest::addColumn<bool>("blad");
        QTest::addColumn<bool>("nalezna");
        // The day decides first: one day of two has passed, so even the last minute before
        // midnight is too early.
        QTest::newRow("D+1 23:59") << 1 << QTime(23, 59) << false << false;
        QTest::newRow("D+2 21:59") << 2 << QTime(21, 59) << false << false;
        // The set minute itself already counts as due.
        QTest::newRow("D+2 22:00") << 2 << QTime(22, 0) << false << true;
        // Days overdue, the backup still waits for its hour.
        QTest::newRow("D+5 08:00") << 5 << QTime(8, 0) << false << false;
        QTest::newRow("D+5 23:00") << 5 << QTime(23, 0) << false << true;
        // Both the day and the hour are reached here, so only the failure flag can hold the backup
        // back.
        QTest::newRow("after a failure") << 3 << QTime(23, 0) << true << false;
    }
    void dueRule()
    {
        QFETCH(int, dzien);
        QFETCH(QTime, godzina);
        QFETCH(bool, blad);
        QFETCH(bool, nalezna);
        TKopiaBezpieczenstwa k;
        k.Czestotliwosc = 2;
        k.GodzinaKopii = QTime(22, 0);
        // The last backup is kept as a day number: 46091 for D, so with a frequency of 2 the next
        // is due from day 46093 at 22:00.
        k.DataOstatniejKopii = numerDnia(kDzienD);
        k.BladKopii = blad;
        QCOMPARE(kopiaNalezna(k, QDateTime(kDzienD.addDays(dzien), godzina)), nalezna);

        // The same through the backup: a periodic run starts the tool exactly when due.
        Swiat s;
        s.czas = QDateTime(kDzienD.addDays(dzien), godzina);
        KopiaBazy kopia(s.uslugi());
        // True says only that the tool started in the background. Its end is never played here, so
        // the outcome stays open.
        QCOMPARE(kopia.WykonajKopie(k, false), nalezna);
        QCOMPARE(s.wywolania.size(), nalezna ? 1 : 0);
    }

    // After a failure nothing periodic runs until a forced backup succeeds; the periodic
    // outcome is taken when the tool ends, not when it starts.
    void failureBlocksUntilForcedSuccess()
    {
        Swiat s;
        s.czas = QDateTime(kDzienD.addDays(2), QTime(22, 30));
        TKopiaBezpieczenstwa k;
        k.Czestotliwosc = 2;
        k.GodzinaKopii = QTime(22, 0);
        k.DataOstatniejKopii = numerDnia(kDzienD);
        KopiaBazy kopia(s.uslugi());
        QVERIFY(kopia.WykonajKopie(k, false));
        QVERIFY(s.zdarzenia.isEmpty());  // nothing counted while the tool runs
        QCOMPARE(k.DataOstatniejKopii, numerDnia(kDzienD));
        // The record still holds day D and the clock has not moved, so the backup is due as
        // before; it is refused because the first one has not ended.
        QVERIFY(!kopia.WykonajKopie(k, false));  // not twice at once
        // The callback puts the outcome into k, so the record has to live until the background
        // tool ends.
        s.koniecWTle(1);
        QCOMPARE(s.zdarzenia, QList<int>{37});
        QVERIFY(k.BladKopii);
        // The row is written after a failure too, with the day of the last good backup unchanged.
        QCOMPARE(s.wiersze.value("BACKUP_LAST"), QString::number(numerDnia(kDzienD)));

        // Now D+5 at 22:30, due by day and hour: the refusal below comes from the failure alone.
        s.czas = s.czas.addDays(3);
        QVERIFY(!kopia.WykonajKopie(k, false));
        QCOMPARE(s.wywolania.size(), 1);

        s.kodNarzedzia = 0;
        QVERIFY(kopia.WykonajKopie(k, true));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(s.zdarzenia, (QList<int>{37, 36}));
        QVERIFY(!k.BladKopii);
        QCOMPARE(k.DataOstatniejKopii, numerDnia(s.czas.date()));
        QCOMPARE(s.wiersze.value("BACKUP_LAST"), QString::number(numerDnia(s.czas.date())));
        QVERIFY(s.wywolania.last().endsWith(QLatin1String("/Mendwell.exe|A")));
    }

    // A tool ending with 1 (or not starting) is a failed backup, forced or periodic.
    void failedToolGives37_data()
    {
        QTest::addColumn<bool>("wymuszona");
        QTest::addColumn<bool>("startuje");
        QTest::newRow("forced, exit 1") << true << true;
        QTest::newRow("forced, no tool") << true << false;
        QTest::newRow("periodic, exit 1") << false << true;
        QTest::newRow("periodic, no tool") << false << false;
    }
    void failedToolGives37()
    {
        QFETCH(bool, wymuszona);
        QFETCH(bool, startuje);
        Swiat s;
        s.czas = QDateTime(kDzienD, QTime(12, 0));
        s.kodNarzedzia = 1;
        s.narzedzieStartuje = startuje;
        TKopiaBezpieczenstwa k;
        // With no backup so far (last day 0) and a frequency of 1, noon of day D is due, so the
        // periodic rows reach the tool as well.
        k.Czestotliwosc = 1;
        KopiaBazy kopia(s.uslugi());
        kopia.WykonajKopie(k, wymuszona);
        // Set only in the row "periodic, exit 1". The forced rows have their code from the waiting
        // start, and "periodic, no tool" fails at the start itself; each way has to end in exactly
        // one event 37.
        if (s.koniecWTle)
            s.koniecWTle(1);
        QCOMPARE(s.zdarzenia, QList<int>{37});
        QVERIFY(k.BladKopii);
        QCOMPARE(k.DataOstatniejKopii, 0);
        QCOMPARE(s.wiersze.value("BACKUP_LAST"), QStringLiteral("0"));
    }

    // With no folder in the record, the backup makes BACKUP under the program's folder and puts
    // that path in the record, the settings row and naprawa.ini alike.
    void emptyFolderBecomesBackupAndIsStored()
    {
        Swiat s;
        s.czas = QDateTime(kDzienD, QTime(12, 0));
        TKopiaBezpieczenstwa k;
        KopiaBazy kopia(s.uslugi());
        QVERIFY(kopia.WykonajKopie(k, true));
        const QString folder = QDir(s.dir.path()).filePath(QStringLiteral("BACKUP"));
        QCOMPARE(k.KatalogKopii, folder);
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(s.wiersze.value("BACKUP_DIR"), folder);
        QCOMPARE(naprawa(s.dir.path(), "BackupDirectory"), folder);
        QCOMPARE(naprawa(s.dir.path(), "baza"), QStringLiteral("/srv/db/vyx3.gdb"));
    }

    void oldBackupMovedToFreeName()
    {
        Swiat s;
        s.czas = QDateTime(kDzienD, QTime(12, 0));
        const QDir kat(s.dir.filePath(QStringLiteral("kopie")));
        QVERIFY(kat.mkpath(QStringLiteral(".")));
        // The base name comes from naprawa.ini, so it has to be there before the backup runs: "B"
        // gives the file name "Blast.gbk".
        ini::IniFile(s.dir.filePath(QStringLiteral("naprawa.ini"))).WriteString("opcje", "BackupNAme", "B");
        for (const char* n : {"Blast.gbk", "Blastv-1.gbk"}) {
            QFile f(kat.filePath(QLatin1String(n)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Each file holds its own name, so its content later shows which one was moved.
            f.write(n);
        }
        TKopiaBezpieczenstwa k;
        k.KatalogKopii = kat.path();
        KopiaBazy kopia(s.uslugi());
        QVERIFY(kopia.WykonajKopie(k, true));
        QCOMPARE(k.NazwaPlikuKopii, QStringLiteral("Blast.gbk"));
        QVERIFY(!kat.exists("Blast.gbk"));
        // The number goes up until a name is free: "Blastv-1.gbk" is taken, so the old backup
        // becomes "Blastv-2.gbk" and the taken one stays.
        QFile moved(kat.filePath("Blastv-2.gbk"));
        QVERIFY(moved.open(QIODevice::ReadOnly));
        QCOMPARE(moved.readAll(), QByteArray("Blast.gbk"));
        QVERIFY(kat.exists("Blastv-1.gbk"));
    }

    void noBaseNameRenamesNothing()
    {
        Swiat s;
        s.czas = QDateTime(kDzienD, QTime(12, 0));
        const QDir kat(s.dir.path());
        // An empty base name put before "last.gbk" would give just this name, so the file shows
        // that the empty case is left out and not merely unmatched.
        QFile f(kat.filePath("last.gbk"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        TKopiaBezpieczenstwa k;
        k.KatalogKopii = kat.path();
        KopiaBazy kopia(s.uslugi());
        QVERIFY(kopia.WykonajKopie(k, true));
        QVERIFY(k.NazwaPlikuKopii.isEmpty());
        QVERIFY(kat.exists("last.gbk"));
        QVERIFY(!kat.exists("lastv-1.gbk"));
    }

    // The forced backup names the file the tool wrote: a new one beside older backups, the
    // base name's "last" file (its predecessor moved aside), or one rewritten in place;
    // none when the tool failed or wrote nothing the folder shows.
    void backupFileNamed_data()
    {
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("named");
        QTest::newRow("new file") << ""
                                  << "vyx3_20260310_120000.gbk" << 0 << "vyx3_20260310_120000.gbk";
        QTest::newRow("base name") << "B"
                                   << "Blast.gbk" << 0 << "Blast.gbk";
        QTest::newRow("rewritten in place") << ""
                                            << "vyx3_20260101_080000.gbk" << 0 << "vyx3_20260101_080000.gbk";
        // Both old backups are in the folder, yet neither may be named as the new one.
        QTest::newRow("nothing written") << ""
                                         << "" << 0 << "";
        // The tool does write its file here; the exit code alone keeps it from being named.
        QTest::newRow("tool failed") << ""
                                     << "vyx3_20260310_120000.gbk" << 1 << "";
    }
    void backupFileNamed()
    {
        QFETCH(QString, baseName);
        QFETCH(QString, written);
        QFETCH(int, exitCode);
        QFETCH(QString, named);
        Swiat s;
        s.czas = QDateTime(kDzienD, QTime(12, 0));
        s.plikNarzedzia = written;
        s.kodNarzedzia = exitCode;
        const QDir kat(s.dir.filePath(QStringLiteral("kopie")));
        QVERIFY(kat.mkpath(QStringLiteral(".")));
        for (const char* n : {"vyx3_20260101_080000.gbk", "Blast.gbk"}) {
            QFile f(kat.filePath(QLatin1String(n)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Three bytes, where the tool writes 34 into the file it rewrites: the size changes
            // even if both writes fall within the same tick of the file's time.
            f.write("old");
        }
        if (!baseName.isEmpty())
            ini::IniFile(s.dir.filePath(QStringLiteral("naprawa.ini"))).WriteString("opcje", "BackupNAme", baseName);
        TKopiaBezpieczenstwa k;
        k.KatalogKopii = kat.path();
        KopiaBazy kopia(s.uslugi());
        QCOMPARE(kopia.WykonajKopie(k, true), exitCode == 0);
        // The record holds the full path, and an empty one when there is no file to name.
        QCOMPARE(k.PlikKopii, named.isEmpty() ? QString() : kat.filePath(named));
    }

    void repairFileSplit_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("serwer");
        QTest::addColumn<QString>("baza");
        QTest::newRow("host and drive path") << "serwer1:C:\\VYX\\vyx3.gdb"
                                             << "serwer1"
                                             << "C:\\VYX\\vyx3.gdb";
        // Spaces around the host are dropped.
        QTest::newRow("host and unix path") << " db.local :/srv/vyx3.gdb"
                                            << "db.local"
                                            << "/srv/vyx3.gdb";
        // The single letter before the colon is a drive and not a host, so the server becomes
        // localhost.
        QTest::newRow("drive path") << "C:\\VYX\\vyx3.gdb"
                                    << "localhost"
                                    << "C:\\VYX\\vyx3.gdb";
        QTest::newRow("plain path: embedded") << "/home/vyx/vyx3.gdb"
                                              << ""
                                              << "/home/vyx/vyx3.gdb";
    }
    void repairFileSplit()
    {
        QFETCH(QString, nazwa);
        QFETCH(QString, serwer);
        QFETCH(QString, baza);
        QTemporaryDir dir;
        QVERIFY(ZapiszPlikNaprawy(dir.path(), nazwa, false, QStringLiteral("/kopie")));
        QCOMPARE(naprawa(dir.path(), "serwer"), serwer);
        QCOMPARE(naprawa(dir.path(), "baza"), baza);
        QCOMPARE(naprawa(dir.path(), "BackupDirectory"), QStringLiteral("/kopie"));
        // Archive mode writes nothing.
        QTemporaryDir archiwum;
        // Writing nothing is still reported as success, so the caller can go on to start the tool.
        QVERIFY(ZapiszPlikNaprawy(archiwum.path(), nazwa, true, QStringLiteral("/kopie")));
        QVERIFY(!QFile::exists(archiwum.filePath("naprawa.ini")));
    }

    // In archive mode the backup leaves naprawa.ini alone but still starts the tool.
    void archiveModeStillStartsTheTool()
    {
        Swiat s;
        s.czas = QDateTime(kDzienD, QTime(12, 0));
        TKopiaBezpieczenstwa k;
        k.KatalogKopii = s.dir.filePath("k");
        KopiaBazy kopia(s.uslugi(false, true));
        QVERIFY(kopia.WykonajKopie(k, true));
        QVERIFY(!QFile::exists(s.dir.filePath("naprawa.ini")));
        QCOMPARE(s.wywolania.size(), 1);
    }

    // Network mode refuses even a forced backup, and does so before any trace is left: no start,
    // no event, no naprawa.ini.
    void networkModeDoesNothing()
    {
        Swiat s;
        s.czas = QDateTime(kDzienD, QTime(12, 0));
        TKopiaBezpieczenstwa k;
        KopiaBazy kopia(s.uslugi(true));
        QVERIFY(!kopia.WykonajKopie(k, true));
        QVERIFY(!kopia.OptymalizujBaze(k, QStringLiteral("/opt/vyx")));
        QVERIFY(s.wywolania.isEmpty());
        QVERIFY(s.zdarzenia.isEmpty());
        QVERIFY(!QFile::exists(s.dir.filePath("naprawa.ini")));
    }

    void optimisationStartsToolWithProgramPath()
    {
        Swiat s;
        TKopiaBezpieczenstwa k;
        k.KatalogKopii = QStringLiteral("/kopie");
        KopiaBazy kopia(s.uslugi());
        QVERIFY(kopia.OptymalizujBaze(k, QStringLiteral("/opt/my vyx/vyx")));
        QCOMPARE(s.wywolania, QStringList{s.dir.filePath("Mendwell.exe") + "|O /opt/my vyx/vyx"});
        // The optimisation writes naprawa.ini as well, with the folder taken from the record.
        QCOMPARE(naprawa(s.dir.path(), "BackupDirectory"), QStringLiteral("/kopie"));
        // The same KopiaBazy sees the change, as its services read the flag at each start.
        s.narzedzieStartuje = false;
        QVERIFY(!kopia.OptymalizujBaze(k, QStringLiteral("/opt/vyx")));
    }

    void settingsRows_data()
    {
        QTest::addColumn<QString>("czestotliwosc");
        QTest::addColumn<QString>("godzina");
        QTest::addColumn<QString>("ostatnia");
        QTest::addColumn<int>("oczekiwanaCzestotliwosc");
        QTest::addColumn<QTime>("oczekiwanaGodzina");
        QTest::addColumn<int>("oczekiwanaOstatnia");
        QTest::newRow("empty rows") << ""
                                    << ""
                                    << "" << 0 << QTime(0, 0) << 0;
        QTest::newRow("good") << "7"
                              << "22:15:00"
                              << "46000" << 7 << QTime(22, 15) << 46000;
        // An hour of one digit and a time without seconds are accepted.
        QTest::newRow("short time") << "1"
                                    << "3:05"
                                    << "1" << 1 << QTime(3, 5) << 1;
        // Only the unreadable value is lost; the time and the last day are kept.
        QTest::newRow("bad frequency") << "x"
                                       << "22:00:00"
                                       << "46000" << 0 << QTime(22, 0) << 46000;
        // An unreadable time also sets the frequency to 0, though "7" is good; the last day is
        // kept.
        QTest::newRow("bad time") << "7"
                                  << "25:99"
                                  << "46000" << 0 << QTime(0, 0) << 46000;
        // An unreadable last day does the same to the frequency, while the time is kept.
        QTest::newRow("bad last date") << "7"
                                       << "22:00:00"
                                       << "yesterday" << 0 << QTime(22, 0) << 0;
    }
    void settingsRows()
    {
        QFETCH(QString, czestotliwosc);
        QFETCH(QString, godzina);
        QFETCH(QString, ostatnia);
        QMap<QString, QString> w{{"BACKUP_FREQUENCY", czestotliwosc},
                                 {"BACKUP_TIME", godzina},
                                 {"BACKUP_LAST", ostatnia},
                                 {"BACKUP_DIR", "/kopie"}};
        TKopiaBezpieczenstwa k;
        CzytajKopieBezpieczenstwa([&](const QString& n) { return w.value(n); }, k);
        QTEST(int(k.Czestotliwosc), "oczekiwanaCzestotliwosc");
        QTEST(k.GodzinaKopii, "oczekiwanaGodzina");
        QTEST(int(k.DataOstatniejKopii), "oczekiwanaOstatnia");
        QCOMPARE(k.KatalogKopii, QStringLiteral("/kopie"));

        // Written back and read again: the same record.
        QMap<QString, QString> zapis;
        // The records are compared and not the row texts, since a value such as "3:05" or "x" need
        // not be written back as it was read.
        ZapiszKopieBezpieczenstwa(
            [&](const QString& n, const QString& v) {
                zapis[n] = v;
                return true;
            },
            k);
        TKopiaBezpieczenstwa z;
        CzytajKopieBezpieczenstwa([&](const QString& n) { return zapis.value(n); }, z);
        QCOMPARE(z.Czestotliwosc, k.Czestotliwosc);
        QCOMPARE(z.GodzinaKopii, k.GodzinaKopii);
        QCOMPARE(z.DataOstatniejKopii, k.DataOstatniejKopii);
        QCOMPARE(z.KatalogKopii, k.KatalogKopii);
    }

    void dayNumbers()
    {
        // Day 0 is 30 December 1899, so 31 December is 1 and 1 January 1900 is 2.
        QCOMPARE(numerDnia(QDate(1899, 12, 30)), 0);
        QCOMPARE(numerDnia(QDate(1900, 1, 1)), 2);
        // Turning a day into its number and back has to give the same day.
        QCOMPARE(dataDnia(numerDnia(kDzienD)), kDzienD);
    }
};

QTEST_GUILESS_MAIN(BackupTest)
#include "tst_backup.moc"
