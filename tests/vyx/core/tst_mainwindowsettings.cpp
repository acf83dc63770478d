/*
 * Checks how settings are read from and written to the ini files of one folder, with a temporary
 * folder in place of the real one. Two loaders are covered: loadMainWindowSettings returns a
 * value, while loadProcessSettings fills an object passed in, and both read vyx3.ini. The writers
 * are then checked for what they leave behind: file permissions, untouched neighbouring keys, and
 * a format that another ini parser accepts.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "common/ini/IniFile.h"
#include "tests/common/platform/HelperPrograms.h"
#include "vyx/core/MainWindowSettings.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/ProcessSettingsFiles.h"

using namespace vyx;

class MainWindowSettingsTest : public QObject {
    Q_OBJECT

    static void writeFile(const QString& path, const QByteArray& content)
    {
        // Opening for writing empties an existing file. Without the Text flag the \r\n in the
        // content reaches the disk unchanged. The file is closed when f goes out of scope, so the
        // loaders see the full content.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

private slots:
    // The folder is empty, so each value compared here is the fallback for a missing file.
    // Changing a default in a loader has to be matched here.
    void noIniFilesGiveTheDefaults()
    {
        QTemporaryDir dir;
        const MainWindowSettings s = loadMainWindowSettings(dir.path());
        QCOMPARE(s.main.Login, QString());
        QCOMPARE(s.main.Password, QString());
        QCOMPARE(s.main.TimerDeadlock, 60);
        QCOMPARE(s.main.TimerAlarmSend_Enabled, false);
        QCOMPARE(s.main.PominAutomatyczneOpty, 0);
        QCOMPARE(s.main.AutSendCurrent, 0);
        QCOMPARE(s.main.AutSendPort, 1);
        QCOMPARE(s.main.AutSendAddr, 250);
        QCOMPARE(s.main.AutSendBaud, 9600);
        QCOMPARE(s.main.BledyProgram_Visible, false);
        QCOMPARE(s.main.ReadLogLevel, 200);
        QCOMPARE(s.main.ReadLogPageLevel, 1);
        QCOMPARE(s.main.DataBaseUser, QStringLiteral("XVFLFQ"));
        QCOMPARE(s.main.DataBasePassword, QStringLiteral("pondicrew"));
        QCOMPARE(s.main.LogDataBaseUser, QStringLiteral("SYSDBA"));
        QCOMPARE(s.main.LogDataBasePassword, QStringLiteral("pondicrew"));
        QCOMPARE(s.parametry.CoIleWymusOdczytRej, 300);
        QCOMPARE(s.parametry.PrintMode, 0);
        QCOMPARE(s.parametry.PrintFrequency, 30);
        QCOMPARE(s.naprawa.LastZip, 0);
        QCOMPARE(s.naprawa.lastOptyVYX3, 0);
        QCOMPARE(s.naprawa.LastRestore, 0);
        QCOMPARE(s.naprawa.BackupNAme, QString());
        QCOMPARE(s.zalmoro.AutomaticArchiveActive, 0);
        QCOMPARE(s.zalmoro.LastArchive, 0);
        QCOMPARE(s.zalmoro.monthArchive, 1);
        QCOMPARE(s.zalmoro.ArchiveDay, 15);

        // The keys the process-wide settings hold (the port options' are tested with them).
        ProcessSettings process;
        loadProcessSettings(process, dir.path());
        QCOMPARE(process.TrybSieciowy, false);
        QCOMPARE(process.debugMode(), false);
        QCOMPARE(process.TylkoPodglad, false);
        QCOMPARE(process.databaseFolder, process.programFolder());  // embedded in the program folder
        QCOMPARE(process.lastPing, 0.0);
        QCOMPARE(process.pasteurisation.PASTER_MIN_TEMP, 52);
    }

    void readLogLevel_data()
    {
        // Whole numbers are limited to 1 to 4000: 0 and -5 give 1, 5000 gives 4000. Text that is
        // not a whole number gives 300, which differs from the 200 used when the key is missing.
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("pageLevel");
        QTest::addColumn<int>("expected");
        QTest::newRow("default") << "200"
                                 << "1" << 200;
        QTest::newRow("zero gives 1") << "0"
                                      << "1" << 1;
        QTest::newRow("negative gives 1") << "-5"
                                          << "1" << 1;
        QTest::newRow("above 4000") << "5000"
                                    << "1" << 4000;
        QTest::newRow("4000 stays") << "4000"
                                    << "1" << 4000;
        QTest::newRow("not a number") << "abc"
                                      << "1" << 300;
        // The page level spoils the result although the level itself is a valid 100: both texts
        // must be numbers, or 300 is returned.
        QTest::newRow("page level not a number") << "100"
                                                 << "x" << 300;
        QTest::newRow("fraction") << "12.5"
                                  << "1" << 300;
    }

    void readLogLevel()
    {
        QFETCH(QString, level);
        QFETCH(QString, pageLevel);
        QFETCH(int, expected);
        // The rule is checked twice, first on bare texts and then through the file, so a loader
        // that skips the rule is noticed.
        QCOMPARE(readLogLevelFromTexts(level, pageLevel), expected);

        QTemporaryDir dir;
        // This object is still alive when the settings are loaded below, so the written values
        // must reach the file without waiting for its destructor.
        ini::IniFile ini(dir.filePath(QStringLiteral("vyx3.ini")));
        ini.WriteString(QStringLiteral("main"), QStringLiteral("ReadLogLevel"), level);
        ini.WriteString(QStringLiteral("main"), QStringLiteral("ReadLogPageLevel"), pageLevel);
        QCOMPARE(loadMainSectionSettings(dir.path()).ReadLogLevel, expected);
    }

    void storedValues()
    {
        QTemporaryDir dir;
        // The mixed spellings are deliberate test input: [MAIN] must be found as "main", True and
        // tRuE must both count as true, and the semicolon in x;y belongs to the value and doesn't
        // start a comment.
        writeFile(dir.filePath(QStringLiteral("vyx3.ini")),
                  "[MAIN]\r\nLogin=adam\r\nPassword=x;y\r\nTimerDeadlock=5\r\nTimerAlarmSend_Enabled=True\r\n"
                  "AutSendBaud=19200\r\nBledyProgram_Visible=tRuE\r\nNetwork= true \r\n");
        writeFile(dir.filePath(QStringLiteral("naprawa.ini")), "[opcje]\r\nLastZip=46000\r\nBackupNAme=b.fbk\r\n");
        // IsArchive=1 in this separate file is what switches TylkoPodglad on.
        writeFile(dir.filePath(QStringLiteral("archivstatus.ini")), "[opcje]\r\nIsArchive=1\r\n");
        writeFile(dir.filePath(QStringLiteral("zalmoro.ini")), "[OPCJE]\r\nArchiveDay=3\r\n");
        writeFile(dir.filePath(QStringLiteral("ustawienia.ini")),
                  "[parametry]\r\nIleSleep=10\r\nCoIleWymusOdczytRej=0\r\n");

        const MainWindowSettings s = loadMainWindowSettings(dir.path());
        QCOMPARE(s.main.Login, QStringLiteral("adam"));
        QCOMPARE(s.main.Password, QStringLiteral("x;y"));
        QCOMPARE(s.main.TimerDeadlock, 5);
        QCOMPARE(s.main.TimerAlarmSend_Enabled, true);
        QCOMPARE(s.main.BledyProgram_Visible, true);
        QCOMPARE(s.naprawa.LastZip, 46000);  // "[opcje]" is found as "Opcje"
        QCOMPARE(s.naprawa.BackupNAme, QStringLiteral("b.fbk"));
        QCOMPARE(s.zalmoro.ArchiveDay, 3);
        // A stored 0 is a value of its own and isn't replaced by the default 300.
        QCOMPARE(s.parametry.CoIleWymusOdczytRej, 0);

        ProcessSettings process;
        loadProcessSettings(process, dir.path());
        QCOMPARE(process.TrybSieciowy, true);  // " true " after trimming
        QCOMPARE(process.TylkoPodglad, true);  // "[opcje]" is "[Opcje]"
    }

    // "vyx3.ini" holds the database password and the stored login: every writer leaves it
    // readable by its owner only, a new file and an older one readable by all alike.
    void mainIniIsOwnerOnly_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<bool>("older");
        // The writer number is an index into the list in the test below, so the 5 has to grow with
        // that list, or a new writer goes untested. Five writers with and without an older file
        // make ten rows.
        for (int w = 0; w < 5; ++w) {
            QTest::addRow("writer %d, new file", w) << w << false;
            QTest::addRow("writer %d, older file readable by all", w) << w << true;
        }
    }
    void mainIniIsOwnerOnly()
    {
        QFETCH(int, writer);
        QFETCH(bool, older);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vyx3.ini"));
        if (older) {
            writeFile(path, "[main]\r\nDataBasePassword=masterkey\r\n");
            // Widens the rights explicitly, so the starting point doesn't depend on the umask of
            // the user running the test.
            QVERIFY(QFile::setPermissions(path,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        // The lambdas capture by reference and run within this function, while dir still exists.
        // One of them is called per row, so a writer can't profit from permissions set by another.
        const QList<std::function<bool()>> writers{
            [&] { return writeLastPing(dir.path(), 46001.25); },
            [&] { return writeEraseBuffer(dir.path(), true); },
            [&] { return writeNetworkMode(dir.path(), true, QStringLiteral("host:/db/vyx3.gdb")); },
            [&] { return writeSoundAlarmMark(dir.path(), true); },
            [&] { return writeAlarmMailSwitch(dir.path(), true); },
        };
        QVERIFY(writers[writer]());
        // Qt reports the rights of the current user in addition to those of the owner, so the User
        // bits are masked out first. What remains must be exactly read and write for the owner; a
        // group, other or execute bit fails the comparison.
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        // Tightening the rights must not cost content: a key that was in the older file has to
        // survive the write.
        if (older)
            QCOMPARE(ini::IniFile(path).ReadString(QStringLiteral("main"), QStringLiteral("DataBasePassword")),
                     QStringLiteral("masterkey"));
    }

    void writtenFilesReadWithConfigParser()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("vyx3.ini")), "[main]\r\nDebugMode=0\r\n");
        // This first value must be gone at the end; 46002.5 is the one expected by both readers
        // below.
        QVERIFY(writeLastPing(dir.path(), 46001.25));
        QVERIFY(writeEraseBuffer(dir.path(), true));
        QVERIFY(writeSoundAlarmMark(dir.path(), true));
        QVERIFY(writeLastPing(dir.path(), 46002.5));  // rewritten, not added

        ProcessSettings process;
        loadProcessSettings(process, dir.path());
        QCOMPARE(process.lastPing, 46002.5);
        QCOMPARE(process.EraseBuffer.load(), true);
        // The file key is AlarmDzwiek.Checked, as the script below shows, while the field is named
        // AlarmDzwiek.
        QCOMPARE(loadMainSectionSettings(dir.path()).AlarmDzwiek, true);

        // Python's configparser is strict by default and raises an error on a repeated section or
        // key, so a writer that appended a second LastPing would fail here. optionxform=str keeps
        // the case of the keys, and interpolation is off so that a percent sign has no special
        // meaning.
        const helpers::HelperRun python = helpers::runPython(
            {QStringLiteral("-c"),
             QStringLiteral("import configparser,sys\n"
                            "c=configparser.ConfigParser(interpolation=None)\n"
                            "c.optionxform=str\n"
                            "c.read(sys.argv[1])\n"
                            "m=c['main']\n"
                            "print(m['LastPing'], m['EraseBuffer'], m['AlarmDzwiek.Checked'], m['DebugMode'])"),
             dir.filePath(QStringLiteral("vyx3.ini"))});
        QVERIFY2(python.ok, qPrintable(python.failure));
        // The switches are expected as 1 and not as True, and DebugMode, which no writer touched,
        // still has its 0. trimmed() removes the line end added by print.
        QCOMPARE(QString::fromUtf8(python.output).trimmed(), QStringLiteral("46002.5 1 1 0"));
    }
};

// A QCoreApplication is enough here, since reading and writing settings needs no window system.
QTEST_GUILESS_MAIN(MainWindowSettingsTest)
#include "tst_mainwindowsettings.moc"
