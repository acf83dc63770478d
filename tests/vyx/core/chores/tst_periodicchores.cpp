#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "common/ini/IniFile.h"
#include "tests/common/platform/HelperPrograms.h"
#include "vyx/core/MainWindowSettings.h"
#include "vyx/core/backup/TKopiaBezpieczenstwa.h"
#include "vyx/core/backup/ToolProcesses.h"
#include "vyx/core/chores/PeriodicChores.h"

using namespace vyx;

namespace {

// A program folder, a clock the test moves and a record of what the chores did.
struct Swiat {
    QTemporaryDir dir;
    QDateTime czas;
    QStringList starty;                     // file names of the programs started, with their arguments
    QList<std::function<void(int)>> konce;  // the end calls of the programs started in the background
    bool startujeWTle = true;
    int optymalizacje = 0;
    bool narzedzieStartuje = true;
    int zamkniecia = 0;
    int kopie = 0;
    QStringList dziennik;
    bool trybSieciowy = false;
    bool pomin = false;

    std::unique_ptr<PeriodicChores> obowiazki()
    {
        UslugiObowiazkow u;
        u.folderProgramu = dir.path();
        u.trybSieciowy = trybSieciowy;
        u.pominAutomatyczneOpty = pomin;
        u.teraz = [this] { return czas; };
        u.uruchom = [this](const QString& p, const QStringList& a) {
            starty << (QStringList{QFileInfo(p).fileName()} + a).join(QLatin1Char(' '));
            return true;
        };
        u.uruchomWTle = [this](const QString& p, const QStringList& a, std::function<void(int)> koniec) {
            starty << (QStringList{QFileInfo(p).fileName()} + a).join(QLatin1Char(' '));
            konce << koniec;
            return startujeWTle;
        };
        u.optymalizuj = [this] {
            ++optymalizacje;
            return narzedzieStartuje;
        };
        u.zamknijOkno = [this] { ++zamkniecia; };
        u.kopiaOkresowa = [this] { ++kopie; };
        u.dziennik = [this](const QString& l) { dziennik << l; };
        return std::make_unique<PeriodicChores>(std::move(u));
    }
    void plik(const QString& nazwa, const QByteArray& tresc = "x")
    {
        QDir().mkpath(QFileInfo(dir.filePath(nazwa)).absolutePath());
        QFile f(dir.filePath(nazwa));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    int naprawa(const char* klucz) const
    {
        return ini::IniFile(dir.filePath(QLatin1String(kRepairIniFile))).ReadInteger("Opcje", klucz, -1);
    }
};

QStringList zipList(const QString& archiwum)
{
    const helpers::HelperRun unzip = helpers::run(helpers::program("unzip"), {QStringLiteral("-Z1"), archiwum});
    if (!unzip.ok)
        qWarning("%s", qPrintable(unzip.failure));
    return QString::fromUtf8(unzip.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

const QDate kD(2026, 5, 6);

}  // namespace

class PeriodicChoresTest : public QObject {
    Q_OBJECT

private slots:
    // Zip on day D: every data file in "data/2026_5_6.zip", the originals gone, LastZip = D;
    // none on D+1 and D+2, one on D+3.
    void dataLogZipEveryThreeDays()
    {
        Swiat s;
        s.czas = QDateTime(kD, QTime(10, 0));
        auto o = s.obowiazki();
        s.czas = s.czas.addSecs(3600);
        for (const char* n : {"data/a.log", "data/b.log", "data/c.txt"})
            s.plik(QLatin1String(n), n);
        s.plik("data/keep.dat");
        o->sprawdzZipDanych();
        const QString archiwum = s.dir.filePath("data/2026_5_6.zip");
        QCOMPARE(zipList(archiwum), (QStringList{"a.log", "b.log", "c.txt"}));
        QCOMPARE(QDir(s.dir.filePath("data")).entryList(QDir::Files, QDir::Name),
                 (QStringList{"2026_5_6.zip", "keep.dat"}));
        QCOMPARE(s.naprawa("LastZip"), numerDnia(kD));

        for (int dzien = 1; dzien <= 3; ++dzien) {
            s.plik("data/d.log");
            s.czas = QDateTime(kD.addDays(dzien), QTime(11, 0));
            o->sprawdzZipDanych();
            const QString nastepne = s.dir.filePath(QStringLiteral("data/2026_5_%1.zip").arg(6 + dzien));
            QCOMPARE(QFile::exists(nastepne), dzien == 3);
        }
        QCOMPARE(s.naprawa("LastZip"), numerDnia(kD.addDays(3)));
        QCOMPARE(zipList(s.dir.filePath("data/2026_5_9.zip")), QStringList{"d.log"});
    }

    // A second zip on the same day adds to the day's archive.
    void secondZipOfTheDayAddsToIt()
    {
        Swiat s;
        s.czas = QDateTime(kD, QTime(10, 0));
        auto o = s.obowiazki();
        s.plik("data/a.log", "first");
        QVERIFY(o->SpakujDaneLogow());
        s.plik("data/a.log", "second");
        s.plik("data/b.txt");
        QVERIFY(o->SpakujDaneLogow());
        QCOMPARE(zipList(s.dir.filePath("data/2026_5_6.zip")), (QStringList{"a.log", "a_2.log", "b.txt"}));
        QVERIFY(QDir(s.dir.filePath("data")).entryList({"*.log", "*.txt"}).isEmpty());
    }

    // Nothing is deleted when the archive could not be written whole; LastZip goes back to 0.
    void failedZipKeepsEveryOriginal_data()
    {
        QTest::addColumn<bool>("nieczytelnyPlik");
        QTest::newRow("day archive damaged") << false;
        QTest::newRow("unreadable file") << true;
    }
    void failedZipKeepsEveryOriginal()
    {
        QFETCH(bool, nieczytelnyPlik);
        Swiat s;
        s.czas = QDateTime(kD, QTime(10, 0));
        auto o = s.obowiazki();
        s.czas = s.czas.addSecs(3600);
        s.plik("data/a.log");
        if (nieczytelnyPlik) {
            // A file nobody may read, root included (the tests run as root in CI, which reads a
            // file of any mode): the kernel's write-only switch, under the name of a data file.
            QVERIFY(QFile::link(QStringLiteral("/proc/sys/vm/drop_caches"), s.dir.filePath("data/b.txt")));
            QVERIFY(!QFile(s.dir.filePath("data/b.txt")).open(QIODevice::ReadOnly));
        } else {
            s.plik("data/b.txt");
            s.plik("data/2026_5_6.zip", "not a zip archive");
        }
        o->sprawdzZipDanych();
        QCOMPARE(s.naprawa("LastZip"), 0);
        QVERIFY(QFile::exists(s.dir.filePath("data/a.log")));
        QVERIFY(QFile::exists(s.dir.filePath("data/b.txt")));
        QVERIFY(!QFile::exists(s.dir.filePath("data/2026_5_6.zip.part")));
    }

    // LastArchive in November, three months, day 15: due on 15 February, not earlier.
    void archiveToolWhenDue_data()
    {
        QTest::addColumn<QDateTime>("czas");
        QTest::addColumn<bool>("start");
        QTest::newRow("14 January") << QDateTime(QDate(2027, 1, 20), QTime(12, 0)) << false;
        QTest::newRow("14 February") << QDateTime(QDate(2027, 2, 14), QTime(23, 59)) << false;
        QTest::newRow("15 February") << QDateTime(QDate(2027, 2, 15), QTime(0, 0)) << true;
        QTest::newRow("3 March") << QDateTime(QDate(2027, 3, 3), QTime(9, 0)) << false;
        QTest::newRow("20 March") << QDateTime(QDate(2027, 3, 20), QTime(9, 0)) << true;
    }
    void archiveToolWhenDue()
    {
        QFETCH(QDateTime, czas);
        QFETCH(bool, start);
        Swiat s;
        s.czas = czas;
        ini::IniFile z(s.dir.filePath(QLatin1String(kAutoArchiveIniFile)));
        z.WriteInteger("opcje", "AutomaticArchiveActive", 1);
        z.WriteInteger("opcje", "LastArchive", numerDnia(QDate(2026, 11, 20)));
        z.WriteInteger("opcje", "monthArchive", 3);
        z.WriteInteger("opcje", "ArchiveDay", 15);
        auto o = s.obowiazki();
        QVERIFY(!o->SprawdzCzyUruchomicArchiwum());  // the tool is missing
        s.plik("Zalmoro.exe");
        QCOMPARE(o->SprawdzCzyUruchomicArchiwum(), start);
        QCOMPARE(s.starty, start ? QStringList{"Zalmoro.exe"} : QStringList());
    }

    // The night optimisation: hours 3 to 7, once a day; then the window closes.
    void nightOptimisation_data()
    {
        QTest::addColumn<QTime>("godzina");
        QTest::addColumn<bool>("start");
        QTest::newRow("02:59") << QTime(2, 59) << false;
        QTest::newRow("03:00") << QTime(3, 0) << true;
        QTest::newRow("07:59") << QTime(7, 59) << true;
        QTest::newRow("08:00") << QTime(8, 0) << false;
    }
    void nightOptimisation()
    {
        QFETCH(QTime, godzina);
        QFETCH(bool, start);
        Swiat s;
        s.czas = QDateTime(kD, godzina).addSecs(-7200);
        auto o = s.obowiazki();
        s.czas = QDateTime(kD, godzina);
        QCOMPARE(o->obowiazkiGodzinowe(), start);
        QCOMPARE(s.optymalizacje, start ? 1 : 0);
        QCOMPARE(s.zamkniecia, start ? 1 : 0);
        QCOMPARE(s.kopie, start ? 0 : 1);  // the periodic backup when the pass goes on
        if (!start)
            return;
        QCOMPARE(s.naprawa("lastOptyVYX3"), numerDnia(kD));
        // The hourly block due again the same night: no second optimisation.
        for (int i = 0; i < 6; ++i)
            o->cofnijCzasGodzinowy();
        QVERIFY(!o->obowiazkiGodzinowe());
        QCOMPARE(s.kopie, 1);
        QCOMPARE(s.optymalizacje, 1);
    }

    // The hourly block runs once the reference is an hour old; the reference moves back
    // ten minutes per visiting pass.
    void hourlyReference()
    {
        Swiat s;
        s.czas = QDateTime(kD, QTime(12, 0));
        auto o = s.obowiazki();
        QCOMPARE(o->czasGodzinowy(), s.czas.addSecs(-15 * 60));
        QVERIFY(!o->obowiazkiGodzinowe());
        QCOMPARE(s.kopie, 0);
        for (int i = 0; i < 4; ++i)
            o->cofnijCzasGodzinowy();
        s.czas = s.czas.addSecs(5 * 60);  // 15 + 40 + 5 minutes
        o->obowiazkiGodzinowe();
        QCOMPARE(s.kopie, 1);
        QCOMPARE(o->czasGodzinowy(), s.czas);
    }

    void nightOptimisationSkipped_data()
    {
        QTest::addColumn<bool>("pomin");
        QTest::addColumn<int>("lastRestore");
        QTest::newRow("PominAutomatyczneOpty") << true << 0;
        QTest::newRow("restored today") << false << numerDnia(kD);
    }
    void nightOptimisationSkipped()
    {
        QFETCH(bool, pomin);
        QFETCH(int, lastRestore);
        Swiat s;
        s.pomin = pomin;
        ini::IniFile(s.dir.filePath(QLatin1String(kRepairIniFile))).WriteInteger("Opcje", "LastRestore", lastRestore);
        s.czas = QDateTime(kD, QTime(1, 0));
        auto o = s.obowiazki();
        s.czas = QDateTime(kD, QTime(4, 0));
        QVERIFY(!o->obowiazkiGodzinowe());
        QCOMPARE(s.optymalizacje, 0);
    }

    // A database tool that does not start leaves the program running (a run-log line), and
    // the night is not tried again.
    void missingToolKeepsTheProgramUp()
    {
        Swiat s;
        s.narzedzieStartuje = false;
        s.czas = QDateTime(kD, QTime(1, 0));
        auto o = s.obowiazki();
        s.czas = QDateTime(kD, QTime(4, 0));
        QVERIFY(!o->obowiazkiGodzinowe());
        QCOMPARE(s.optymalizacje, 1);
        QCOMPARE(s.zamkniecia, 0);
        QCOMPARE(s.kopie, 1);
        QCOMPARE(s.dziennik.size(), 1);
        QVERIFY(s.dziennik.first().contains(QLatin1String("did not start")));
        s.czas = s.czas.addSecs(3600);
        o->obowiazkiGodzinowe();
        QCOMPARE(s.optymalizacje, 1);
    }

    // The cloud connector: once a minute while present, over three minutes three starts
    // when each run has ended before the next minute.
    void cloudConnectorOncePerMinute()
    {
        Swiat s;
        s.czas = QDateTime(kD, QTime(12, 0));
        auto o = s.obowiazki();
        s.czas = s.czas.addSecs(61);
        o->chmuraCoMinute();
        QVERIFY(s.starty.isEmpty());  // missing: not started, but the minute starts again
        s.plik(QLatin1String(kCloudConnectorProgram));
        for (int krok = 0; krok < 9; ++krok) {  // 20-second passes over three minutes
            s.czas = s.czas.addSecs(20);
            o->chmuraCoMinute();
            for (const auto& koniec : std::exchange(s.konce, {}))
                koniec(0);
        }
        QCOMPARE(s.starty, (QStringList{"Nubrelo.exe", "Nubrelo.exe", "Nubrelo.exe"}));
    }

    // A connector still running is not joined by another: the next start waits for its
    // end; a start that failed does not hold the next one back.
    void cloudConnectorOneAtATime()
    {
        Swiat s;
        s.plik(QLatin1String(kCloudConnectorProgram));
        s.czas = QDateTime(kD, QTime(12, 0));
        auto o = s.obowiazki();
        for (int minuta = 1; minuta <= 3; ++minuta) {
            s.czas = s.czas.addSecs(61);
            o->chmuraCoMinute();
        }
        QCOMPARE(s.starty.size(), 1);
        QVERIFY(o->chmuraDziala());
        s.konce.takeFirst()(0);
        QVERIFY(!o->chmuraDziala());
        s.czas = s.czas.addSecs(61);
        o->chmuraCoMinute();
        QCOMPARE(s.starty.size(), 2);

        s.konce.takeFirst()(-1);  // a crash ends it too
        s.startujeWTle = false;
        s.czas = s.czas.addSecs(61);
        o->chmuraCoMinute();
        QVERIFY(!o->chmuraDziala());
        s.startujeWTle = true;
        s.czas = s.czas.addSecs(61);
        o->chmuraCoMinute();
        QCOMPARE(s.starty.size(), 4);
        // The end of a run may come after the chores are gone.
        const auto koniec = s.konce.takeFirst();
        o.reset();
        koniec(0);
    }

    // The real starter: a connector that runs for a while is started once, the next start
    // comes after its end.
    void cloudConnectorWithTheRealStarter()
    {
        Swiat s;
        const QString runs = s.dir.filePath(QStringLiteral("runs.txt"));
        s.plik(QLatin1String(kCloudConnectorProgram), "#!/bin/sh\necho run >> '" + runs.toUtf8() + "'\nsleep 1\n");
        QFile(s.dir.filePath(QLatin1String(kCloudConnectorProgram)))
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        s.czas = QDateTime(kD, QTime(12, 0));
        UslugiObowiazkow u;
        u.folderProgramu = s.dir.path();
        u.teraz = [&s] { return s.czas; };
        u.uruchomWTle = uruchomProgramWTle;
        PeriodicChores o(std::move(u));
        s.czas = s.czas.addSecs(61);
        o.chmuraCoMinute();
        QVERIFY(o.chmuraDziala());
        s.czas = s.czas.addSecs(61);
        o.chmuraCoMinute();  // still running: not started again
        QTRY_VERIFY_WITH_TIMEOUT(!o.chmuraDziala(), helpers::testLimitMs());
        s.czas = s.czas.addSecs(61);
        o.chmuraCoMinute();
        QTRY_VERIFY_WITH_TIMEOUT(!o.chmuraDziala(), helpers::testLimitMs());
        QFile f(runs);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("run\nrun\n"));
    }

    // The watchdog: the optimisation and the window's close while connected and traffic
    // runs; nothing while traffic is stopped, never in network mode.
    void watchdog_data()
    {
        QTest::addColumn<bool>("sieciowy");
        QTest::addColumn<bool>("polaczona");
        QTest::addColumn<bool>("przerwa");
        QTest::addColumn<bool>("dziala");
        QTest::newRow("running") << false << true << false << true;
        QTest::newRow("traffic stopped") << false << true << true << false;
        QTest::newRow("not connected") << false << false << false << false;
        QTest::newRow("network mode") << true << true << false << false;
    }
    void watchdog()
    {
        QFETCH(bool, sieciowy);
        QFETCH(bool, polaczona);
        QFETCH(bool, przerwa);
        QFETCH(bool, dziala);
        Swiat s;
        s.trybSieciowy = sieciowy;
        auto o = s.obowiazki();
        o->TimerDeadlockTimer(polaczona, przerwa);
        QCOMPARE(s.optymalizacje, dziala ? 1 : 0);
        QCOMPARE(s.zamkniecia, dziala ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(PeriodicChoresTest)
#include "tst_periodicchores.moc"
