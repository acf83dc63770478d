/*
 * Runs loadProcessSettings() on a temporary folder, with or without vyx3.ini and archivstatus.ini
 * in it, and checks the fields it leaves in the shared settings. init() gives each test, and each
 * row of a data-driven test, a new empty folder and default settings; cleanup() removes the folder
 * and resets the settings again. A test therefore has to write its files before it loads, and
 * nothing written for one row is seen by the next.
 */
#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include "vyx/core/DatabaseName.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/ProcessSettingsFiles.h"

using namespace vyx;

class TestSettingsFiles : public QObject {
    Q_OBJECT

    QTemporaryDir* dir_ = nullptr;

    // QVERIFY returns from this helper only: when the file cannot be opened the test is marked as
    // failed, but its caller runs on. The content reaches the disk when `file` is destroyed, so it
    // is complete before the caller loads it.
    void writeFile(const char* name, const QByteArray& content)
    {
        QFile file(dir_->path() + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private slots:
    void init()
    {
        dir_ = new QTemporaryDir;
        processSettings().resetToDefaults();
    }
    void cleanup()
    {
        // Deleting the object also removes the folder and the ini files in it.
        delete dir_;
        processSettings().resetToDefaults();
    }

    void noFilesGiveTheDefaults()
    {
        ProcessSettings& s = processSettings();
        s.TrybSieciowy = true;  // left over from before: reading sets every field
        s.EraseBuffer = true;
        loadProcessSettings(s, dir_->path());
        // The temporary path has no final slash, but the settings store the program folder with
        // one.
        const QString folder = dir_->path() + QLatin1Char('/');
        QCOMPARE(s.programFolder(), folder);
        QVERIFY(!s.TylkoPodglad);
        QVERIFY(!s.debugMode());
        QVERIFY(!s.TrybSieciowy);
        QCOMPARE(s.databaseCharset, QStringLiteral("UNICODE_FSS"));
        QCOMPARE(s.pasteurisation.PASTER_TEMP, 72);
        QVERIFY(!s.pasteurisation.JESTPASTER);
        QVERIFY(!s.EraseBuffer);
        // The address must be filled in even though no file gives one.
        QVERIFY(!s.localIp.isEmpty());
        // No database folder: the database is a plain path in the program folder.
        QCOMPARE(s.databaseFolder, folder);
        const QString name = SciezkaBazy(s.databaseFolder, s.programFolder(), QStringLiteral("vyx3.gdb"));
        QCOMPARE(name, folder + QStringLiteral("vyx3.gdb"));
        QVERIFY(!isServerDatabaseName(name));
    }

    void valuesFromTheFiles()
    {
        writeFile("archivstatus.ini", "[opcje]\r\nIsArchive=1\r\n");
        // The spelling here is varied on purpose of the check: "[MAIN]" and "[opcje]" must be read
        // just like "[main]" and "[Opcje]" in the other tests, and "Network= true " must count
        // despite its blanks and small letters.
        writeFile("vyx3.ini",
                  "[MAIN]\r\nDebugMode=1\r\nDataBasePath=localhost:/srv/vyx/\r\nNetwork= true \r\n"
                  "DataBaseCharset=WIN1251\r\nAlarmSendShort=True\r\nLastPing=45000.5\r\n"
                  "PASTER_MIN_TEMP=50\r\nJESTPASTER=1\r\nEraseBuffer=1\r\nDontCheckHeader=1\r\n");
        ProcessSettings& s = processSettings();
        loadProcessSettings(s, dir_->path());
        QVERIFY(s.TylkoPodglad);
        QVERIFY(s.debugMode());
        QVERIFY(s.TrybSieciowy);
        QCOMPARE(s.databaseFolder, QStringLiteral("localhost:/srv/vyx/"));
        // The server folder is kept as written, so the name becomes "localhost:/srv/vyx/vyx3.gdb",
        // which counts as a server name.
        QVERIFY(isServerDatabaseName(SciezkaBazy(s.databaseFolder, s.programFolder(), QStringLiteral("vyx3.gdb"))));
        QCOMPARE(s.databaseCharset, QStringLiteral("WIN1251"));
        QVERIFY(s.alarmSendShort);
        QCOMPARE(s.lastPing, 45000.5);
        QCOMPARE(s.pasteurisation.PASTER_MIN_TEMP, 50);
        QVERIFY(s.pasteurisation.JESTPASTER);
        QVERIFY(s.EraseBuffer);
        QCOMPARE(s.DontCheckHeader, 1);
    }

    void flagsCountOnlyForOne_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("on");
        QTest::newRow("1") << QByteArray("1") << true;
        // A number other than 0 is not enough: only 1 switches a flag on.
        QTest::newRow("2") << QByteArray("2") << false;
        QTest::newRow("text") << QByteArray("tak") << false;
    }
    void flagsCountOnlyForOne()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, on);
        // The same value goes into several flags at once, so one row shows that they follow the
        // same rule and that Network does not: even "1" leaves it off.
        writeFile("vyx3.ini",
                  "[main]\r\nDebugMode=" + value + "\r\nNetwork=" + value + "\r\nJESTPASTER=" + value
                      + "\r\nEraseBuffer=" + value + "\r\n");
        writeFile("archivstatus.ini", "[Opcje]\r\nIsArchive=" + value + "\r\n");
        ProcessSettings& s = processSettings();
        loadProcessSettings(s, dir_->path());
        QCOMPARE(s.debugMode(), on);
        QCOMPARE(s.pasteurisation.JESTPASTER, on);
        // The flag is read out with load() so that QCOMPARE gets two plain bools; as a template it
        // needs both sides to be of one type.
        QCOMPARE(s.EraseBuffer.load(), on);
        QCOMPARE(s.TylkoPodglad, on);
        QVERIFY(!s.TrybSieciowy);  // only the text TRUE
    }

    // The archive's first and last day as the archive tool may write them.
    void archiveDates_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QDate>("expected");
        QTest::addColumn<bool>("russian");  // the program's display language as the default locale
        QTest::newRow("iso") << QByteArray("2025-03-14") << QDate(2025, 3, 14) << false;
        QTest::newRow("iso, Russian display") << QByteArray("2025-03-14") << QDate(2025, 3, 14) << true;
        // Written in the system's short format (by an earlier version): still read in a
        // Russian display.
        QTest::newRow("system short format, Russian display")
            << QLocale::system().toString(QDate(2025, 3, 14), QLocale::ShortFormat).toUtf8() << QDate(2025, 3, 14)
            << true;
        QTest::newRow("day.month.year") << QByteArray("14.03.2025") << QDate(2025, 3, 14) << false;
        // A serial counts days from 30 December 1899: 45000 is 15 March 2023, and 730 days later,
        // at 45730, it is 14 March 2025.
        QTest::newRow("day serial") << QByteArray("45730") << QDate(2025, 3, 14) << false;
        // An empty value makes the test leave the StartDate line out, so this row covers a missing
        // key and not a key without text.
        QTest::newRow("missing") << QByteArray() << QDate() << false;
        QTest::newRow("not a date") << QByteArray("soon") << QDate() << true;
    }
    void archiveDates()
    {
        QFETCH(QByteArray, start);
        QFETCH(QDate, expected);
        QFETCH(bool, russian);
        // A default-constructed QLocale is a copy of the current default locale, which is kept
        // here to be put back later.
        const QLocale saved;
        if (russian)
            QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        // The guard also runs when a failing check returns early. Without it the Russian locale
        // would stay set for the following rows, because neither init() nor cleanup() touches the
        // locale.
        const auto restore = qScopeGuard([&] { QLocale::setDefault(saved); });
        // EndDate is the same good date in every row, which shows that a missing or unreadable
        // StartDate does not spoil the other values.
        QByteArray ini = "[Opcje]\r\nIsArchive=1\r\nEndDate=2025-04-01\r\n";
        if (!start.isEmpty())
            ini += "StartDate=" + start + "\r\n";
        writeFile("archivstatus.ini", ini);
        ProcessSettings& s = processSettings();
        loadProcessSettings(s, dir_->path());
        QVERIFY(s.TylkoPodglad);
        QCOMPARE(s.archiveStart, expected);
        QCOMPARE(s.archiveEnd, QDate(2025, 4, 1));
    }

    void unreadableLastPingIsZero()
    {
        // Text that is no number must give 0.0 and not stop the loading.
        writeFile("vyx3.ini", "[main]\r\nLastPing=wczoraj\r\n");
        loadProcessSettings(processSettings(), dir_->path());
        QCOMPARE(processSettings().lastPing, 0.0);
    }
};

QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
