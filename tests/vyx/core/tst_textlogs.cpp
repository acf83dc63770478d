/*
 * Writes lines through the log functions into a temporary program folder and compares the files on
 * disk byte for byte. The functions take no folder argument: they find it, and the archive and
 * debug modes, in the shared process settings, so init() points those at a new directory before
 * each test and cleanup() resets them. The tests cover the line format, the modes that hold lines
 * back, missing folders, hex dumps, moving large logs aside and two threads writing at once.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "vyx/core/ProcessSettings.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/VersionText.h"

using namespace vyx;

namespace {

// The file is opened without text translation, so CR LF stays visible in the comparisons. A file
// that cannot be opened gives the same empty result as an empty one, so tests that expect no file
// ask QFile::exists() instead.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

}  // namespace

class TestTextLogs : public QObject {
    Q_OBJECT

    QTemporaryDir* dir_ = nullptr;

    QString path(const QString& name) const { return dir_->path() + QLatin1Char('/') + name; }

private slots:
    void init()
    {
        dir_ = new QTemporaryDir;
        QVERIFY(dir_->isValid());
        // The reset has to come first, because it also clears the program folder set on the next
        // line.
        processSettings().resetToDefaults();
        processSettings().setProgramFolder(dir_->path());
    }
    void cleanup()
    {
        delete dir_;
        dir_ = nullptr;
        processSettings().resetToDefaults();
        // Some tests change the default locale, which belongs to the whole process; without this
        // the next test would format its dates in their language.
        QLocale::setDefault(QLocale::system());
    }

    void runLogLineFormat_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<bool>("withTime");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QLocale polish(QLocale::Polish, QLocale::Poland);
        const QLocale german(QLocale::German, QLocale::Germany);
        const QDateTime noon(QDate(2023, 3, 15), QTime(12, 4, 5));
        const QDateTime midnight(QDate(2023, 3, 15), QTime(0, 0));
        // The version text comes from formatVersionText(), while the expected line spells out
        // "3.66", so the row also checks how the two fit together.
        const QString start = QStringLiteral("START Vyx System ") + formatVersionText(3, 66);
        QTest::newRow("start line, Polish")
            << polish << noon << true << start << QStringLiteral("15.03.2023 12:04:05 -  START Vyx System 3.66");
        // The date follows the locale's short format, which for German has a two-digit year:
        // "15.03.23".
        QTest::newRow("German") << german << noon << true << QStringLiteral("ENDING")
                                << QStringLiteral("15.03.23 12:04:05 -  ENDING");
        // At exactly 00:00:00 the stamp consists of the date alone, but the " -  " before the text
        // remains.
        QTest::newRow("midnight drops the time")
            << polish << midnight << true << QStringLiteral("ENDING...") << QStringLiteral("15.03.2023 -  ENDING...");
        // Without the time flag neither the stamp nor the separator is written, only the text.
        QTest::newRow("without time") << polish << noon << false << QStringLiteral("plain") << QStringLiteral("plain");
    }
    void runLogLineFormat()
    {
        QFETCH(QLocale, locale);
        QFETCH(QDateTime, when);
        QFETCH(bool, withTime);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // composeLogLine() has no locale argument and formats with the default locale, so that has
        // to be set before the call.
        QLocale::setDefault(locale);
        QCOMPARE(composeLogLine(when, text, withTime), expected);
    }

    void runLogAppendsWholeLines()
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        // The log functions read the clock themselves. The times taken before and after the calls
        // enclose the second that can stand in the stamps.
        const QDateTime before = QDateTime::currentDateTime();
        DopiszDoLogu(QLatin1String(kRunLogFile), QStringLiteral("START Vyx System 3.66"), true);
        DopiszDoLogu(QLatin1String(kRunLogFile), QStringLiteral("ENDING"), true);
        const QDateTime after = QDateTime::currentDateTime();
        const QList<QByteArray> lines = readAll(path(kRunLogFile)).split('\n');
        QCOMPARE(lines.size(), 3);  // two lines and the empty rest after the last LF
        QVERIFY(lines[2].isEmpty());
        // Stamped with a second of the calls' run.
        const auto matches = [&](const QByteArray& line, const QString& text) {
            // The milliseconds are cut off so that each step lands on a full second. Otherwise,
            // with calls running from 12:00:00.800 to 12:00:01.200, the loop would try 12:00:00
            // and then jump to 12:00:01.800, past the end, and miss a line stamped 12:00:01.
            for (QDateTime t = before.addMSecs(-before.time().msec()); t <= after; t = t.addSecs(1))
                if (line == composeLogLine(t, text, true).toUtf8() + '\r')
                    return true;
            return false;
        };
        QVERIFY2(matches(lines[0], QStringLiteral("START Vyx System 3.66")), lines[0].constData());
        QVERIFY2(matches(lines[1], QStringLiteral("ENDING")), lines[1].constData());
    }

    void runLogRelativeAndAbsoluteNames()
    {
        QTemporaryDir other;
        const QString absolute = other.path() + QStringLiteral("/elsewhere.txt");
        // An absolute name is used as it is, while a relative one is placed in the program folder.
        // Without the time flag the bytes can be compared without knowing the time of the call.
        DopiszDoLogu(absolute, QStringLiteral("a"), false);
        DopiszDoLogu(QStringLiteral("inside.txt"), QStringLiteral("b"), false);
        QCOMPARE(readAll(absolute), QByteArray("a\r\n"));
        QCOMPARE(readAll(path(QStringLiteral("inside.txt"))), QByteArray("b\r\n"));
    }

    void archiveModeLeavesRunLogUntouched()
    {
        QFile existing(path(kRunLogFile));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("old line\r\n");
        // Closing writes out the buffered text before the modification time is read; a later flush
        // would change that time and fail the comparison below.
        existing.close();
        const QDateTime modified = QFileInfo(existing).lastModified();

        processSettings().TylkoPodglad = true;
        DopiszDoLogu(QLatin1String(kRunLogFile), QStringLiteral("START Vyx System 3.66"), true);
        DopiszDoLogu(QLatin1String(kRunLogFile), QStringLiteral("ENDING"), true);
        // The mode holds back a file of any name, not just the run log, and must not create it
        // either.
        DopiszDoLogu(QStringLiteral("other.txt"), QStringLiteral("x"), true);
        QCOMPARE(readAll(path(kRunLogFile)), QByteArray("old line\r\n"));
        // The unchanged time shows that the file was not rewritten even with the same content.
        QCOMPARE(QFileInfo(existing).lastModified(), modified);
        QVERIFY(!QFile::exists(path(QStringLiteral("other.txt"))));

        // The SQL error log follows its own rule: written in archive mode too.
        ZapiszRaportSystem(QStringLiteral("Error: select 1\r\nfrom x msg"));
        // The line break inside the message is kept as given, and one CR LF is added at the end.
        QCOMPARE(readAll(path(kSystemLogFile)), QByteArray("Error: select 1\r\nfrom x msg\r\n"));
    }

    void debugLogsOnlyInDebugMode()
    {
        // init() has reset the settings, so debug mode is off here and neither call may create its
        // file.
        ZapiszLogStart(QStringLiteral("a : create start qvex700"));
        ZapiszLogTrDebug(QStringLiteral("SND\t01 02 "));
        QVERIFY(!QFile::exists(path(kStartLogFile)));
        QVERIFY(!QFile::exists(path(kDebugLogFile)));

        // The mode is looked up at each call, so switching it on takes effect at once for both
        // logs.
        processSettings().setDebugMode(true);
        ZapiszLogStart(QStringLiteral("a : create start qvex700"));
        ZapiszLogTrDebug(QStringLiteral("SND\t01 02 "));
        ZapiszLogTrDebug(QStringLiteral("RCV\t03 "));
        QCOMPARE(readAll(path(kStartLogFile)), QByteArray("a : create start qvex700\r\n"));
        // The tab and the final blank of each text are kept; the CR LF follows directly after
        // them.
        QCOMPARE(readAll(path(kDebugLogFile)), QByteArray("SND\t01 02 \r\nRCV\t03 \r\n"));
    }

    void nonAsciiTextIsUtf8()
    {
        ZapiszRaportSystem(QStringLiteral("Считывание"));
        // The text must be stored as UTF-8 and not in the system's code page, which might lack
        // these letters.
        QCOMPARE(readAll(path(kSystemLogFile)), QStringLiteral("Считывание\r\n").toUtf8());
    }

    void errorLogHoldsOnlyTheLastLine()
    {
        ZapiszErrorLog(QStringLiteral("first failure"));
        // This log is replaced at each call instead of being extended, so only the second message
        // remains.
        ZapiszErrorLog(QStringLiteral("I/O error during open"));
        QCOMPARE(readAll(path(kErrorLogFile)), QByteArray("I/O error during open\r\n"));
        // The folder must hold just this one file: replacing the content may leave no helper file
        // behind.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{QLatin1String(kErrorLogFile)});
    }

    void beforeTheSettingsAreReadTheCommonProgramFolderIsUsed()
    {
        // Takes back the program folder that init() set, which gives the state before any settings
        // are read. The folder is then taken from the environment variable PROGRAM_FOLDER.
        processSettings().resetToDefaults();
        qputenv("PROGRAM_FOLDER", dir_->path().toLocal8Bit());
        ZapiszRaportSystem(QStringLiteral("early"));
        // Removed before the check, because a failing QCOMPARE returns at once and would leave the
        // variable set for the tests that follow.
        qunsetenv("PROGRAM_FOLDER");
        QCOMPARE(readAll(path(kSystemLogFile)), QByteArray("early\r\n"));
    }

    void missingFolderLosesTheLineQuietly()
    {
        // The folder is only named, never made. The calls must come back without an exception, and
        // the last check shows that they do not create it.
        processSettings().setProgramFolder(dir_->path() + QStringLiteral("/missing"));
        ZapiszRaportSystem(QStringLiteral("lost"));
        ZapiszErrorLog(QStringLiteral("lost"));
        DopiszDoLogu(QLatin1String(kRunLogFile), QStringLiteral("lost"), true);
        QVERIFY(!QFileInfo::exists(dir_->path() + QStringLiteral("/missing")));
    }

    void hexDumps()
    {
        // Without the "data" folder the dump is lost; the writer does not create it.
        DopiszHexDoPliku(QByteArray::fromHex("0aff"), QStringLiteral("17.txt"));
        QVERIFY(!QFileInfo::exists(path(kDataFolder)));

        QVERIFY(QDir(dir_->path()).mkdir(QLatin1String(kDataFolder)));
        // Each byte becomes two hex digits and a blank, and each call adds one line: 0a ff gives
        // "0a ff " and CR LF, while an empty array gives a bare CR LF.
        DopiszHexDoPliku(QByteArray::fromHex("0aff"), QStringLiteral("17.txt"));
        DopiszHexDoPliku(QByteArray(), QStringLiteral("17.txt"));
        DopiszHexDoPliku(QByteArray::fromHex("00017f80"), QStringLiteral("17.txt"));
        QCOMPARE(readAll(path(QStringLiteral("data/17.txt"))), QByteArray("0a ff \r\n\r\n00 01 7f 80 \r\n"));
    }

    void hexDumpIntoNewSubFolder()
    {
        // The sub-folder and its missing parents ("data" too) are created.
        DopiszHexDoPodkatalogu(QByteArray::fromHex("abcd"), QStringLiteral("5_12.txt"), QStringLiteral("odczyt/5"));
        // Now the folders exist, and the second dump is added to the same file.
        DopiszHexDoPodkatalogu(QByteArray::fromHex("ef"), QStringLiteral("5_12.txt"), QStringLiteral("odczyt/5"));
        QCOMPARE(readAll(path(QStringLiteral("data/odczyt/5/5_12.txt"))), QByteArray("ab cd \r\nef \r\n"));
    }

    void oversizedLogsAreMovedAside()
    {
        const auto makeFile = [this](const char* name, qint64 size) {
            QFile file(path(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(size));  // sparse: no disk space used
        };
        // The limit itself is still allowed: one byte more moves a file aside, while the debug log
        // with exactly that size stays.
        makeFile(kStartLogFile, kLogRotationLimit + 1);
        makeFile(kDebugLogFile, kLogRotationLimit);
        makeFile(kSystemLogFile, kLogRotationLimit + 5);
        makeFile(kRunLogFile, kLogRotationLimit + 5);  // the run log is never moved

        // The time is passed in, so the new names are predictable: 13 December 2026, 09:05:07
        // becomes 20261213090507, with leading zeros, placed before ".txt".
        rotateOversizedLogs(QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7)));
        QVERIFY(!QFile::exists(path(kStartLogFile)));
        QCOMPARE(QFileInfo(path(QStringLiteral("LogStart20261213090507.txt"))).size(), kLogRotationLimit + 1);
        QCOMPARE(QFileInfo(path(kDebugLogFile)).size(), kLogRotationLimit);
        QVERIFY(QFile::exists(path(QStringLiteral("RaportSystem20261213090507.txt"))));
        QVERIFY(QFile::exists(path(kRunLogFile)));
        // Four files went in and four remain: two moved, two left alone. No new empty log is put
        // in place of a moved one.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files).size(), 4);
    }

    void concurrentDebugLinesNeverInterleave()
    {
        processSettings().setDebugMode(true);
        constexpr int linesPerThread = 1500;
        const auto writer = [](char tag) {
            // The tag is captured by value because the thread runs after writer() has returned.
            // The line count is a constant and needs no capture.
            return QThread::create([tag] {
                // Each line is 40 equal letters and the counter, so no two lines of the test are
                // alike.
                for (int i = 0; i < linesPerThread; ++i)
                    ZapiszLogTrDebug(QString(40, QLatin1Char(tag)) + QString::number(i));
            });
        };
        std::unique_ptr<QThread> a(writer('a'));
        std::unique_ptr<QThread> b(writer('b'));
        a->start();
        b->start();
        // The file may be read only after both threads have ended. The time limit turns a deadlock
        // between the writers into a failed test instead of a hang.
        QVERIFY(a->wait(20000));
        QVERIFY(b->wait(20000));

        QList<QByteArray> lines = readAll(path(kDebugLogFile)).split('\n');
        // The last line also ends in LF, so splitting leaves an empty rest, which is taken off
        // before counting.
        QVERIFY(lines.takeLast().isEmpty());
        QCOMPARE(lines.size(), 2 * linesPerThread);  // serialised, none dropped
        QSet<QByteArray> seen;
        // One letter repeated 40 times, then digits, then the CR: a line mixed from both threads,
        // or cut short within the letters, does not match.
        const QRegularExpression whole(QStringLiteral("^(a{40}|b{40})\\d+\\r$"));
        for (const QByteArray& line : lines) {
            QVERIFY2(whole.match(QString::fromLatin1(line)).hasMatch(), line.constData());
            seen.insert(line);
        }
        // With 3000 lines and 3000 different ones, no line was written twice in place of another.
        QCOMPARE(seen.size(), 2 * linesPerThread);
    }
};

QTEST_GUILESS_MAIN(TestTextLogs)
#include "tst_textlogs.moc"
