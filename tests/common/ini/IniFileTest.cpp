// The ini file class: Windows profile semantics, exact values, CR LF files
// that keep their comments and order, and files other readers accept.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "common/ini/IniFile.h"
#include "tests/common/platform/HelperPrograms.h"

using ini::IniFile;

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so the callers compare
// with non-empty bytes. It is opened without the Text flag, which keeps CR LF visible to the
// comparison.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole content, byte for byte. QVERIFY returns from this helper alone: if the open
// fails, the failure is recorded but the calling test function runs on. The QFile closes at the
// end of the scope, so the bytes are on disk before an IniFile looks at them.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

class IniFileTest : public QObject {
    Q_OBJECT

private:
    // One folder serves all test functions and data rows, and goes with its content when the test
    // object is destroyed. Files outlive the function that made them, so each function uses file
    // names of its own.
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void sectionsAndKeysIgnoreCase()
    {
        const QString file = path("case.ini");
        writeAll(file, "[Opcje]\r\nIsArchive=1\r\n");
        IniFile ini(file);
        QCOMPARE(ini.ReadInteger("opcje", "isarchive", 0), 1);
        QVERIFY(ini.SectionExists("OPCJE"));
        QVERIFY(ini.WriteString("opcje", "Nowy", "x"));
        // Finds the existing line in spite of the different case and changes its value in place;
        // the spelling already in the file, IsArchive, stays. A second line for the same key would
        // break the comparison below.
        QVERIFY(ini.WriteInteger("OPCJE", "ISARCHIVE", 0));
        QCOMPARE(readAll(file), QByteArray("[Opcje]\r\nIsArchive=0\r\nNowy=x\r\n"));
        QCOMPARE(ini.ReadSections(), QStringList{"Opcje"});
    }

    // Values that ini readers and writers tend to alter: outer quotes, which the Windows profile
    // functions strip, trailing backslashes and commas, percent signs, and the characters that
    // start a comment or separate key from value.
    void valuesReadBackExactly_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("commas") << "a,b,,c,";
        QTest::newRow("quotes") << "\"quoted\" and 'single' \"";
        QTest::newRow("whole value quoted") << "\"C:\\data\"";
        QTest::newRow("backslashes") << "C:\\Program Files\\vyx\\data\\";
        QTest::newRow("percent") << "100% %PATH% %% %(x)s";
        QTest::newRow("equals and semicolons") << "a=b;c # d";
        QTest::newRow("empty") << "";
        QTest::newRow("unicode") << "Łódź Тревога";
    }
    void valuesReadBackExactly()
    {
        QFETCH(QString, value);
        const QString file = path("values.ini");
        // The rows share one file name, so each starts without a file and the write has to create
        // both the section and the key.
        QFile::remove(file);
        {
            IniFile ini(file);
            QVERIFY(ini.WriteString("main", "Value", value));
            QCOMPARE(ini.ReadString("main", "Value", "default"), value);
        }
        // A second object has to get the value from the disk, where the first could answer from
        // memory. It also asks with the case of both names changed.
        IniFile again(file);
        QCOMPARE(again.ReadString("Main", "value", "default"), value);
        // The raw bytes show that nothing is quoted or escaped on the way out, that text is stored
        // as UTF-8 by default, and that no blank line precedes the first section of a new file.
        QCOMPARE(readAll(file), "[main]\r\nValue=" + value.toUtf8() + "\r\n");
    }

    void rewriteKeepsCommentsOrderAndCase()
    {
        const QString file = path("keep.ini");
        writeAll(file,
                 "; settings of the program\n"
                 "[main]\n"
                 "DataBasePath = localhost:/data/vyx.fdb\n"
                 "; the character set\n"
                 "DataBaseCharset=UNICODE_FSS\n"
                 "\n"
                 "[chart]\n"
                 "Background_COLOR=15921906\n");
        IniFile ini(file);
        // The stored line has spaces around its equals sign; they belong to neither the key nor
        // the value.
        QCOMPARE(ini.ReadString("MAIN", "databasepath"), QStringLiteral("localhost:/data/vyx.fdb"));
        QVERIFY(ini.WriteString("main", "databasecharset", "WIN1250"));
        QVERIFY(ini.WriteString("MAIN", "DebugMode", "1"));
        QVERIFY(ini.WriteString("Porty", "COM3", "/dev/ttyUSB0"));
        // The input had bare LF endings and comes back with CR LF throughout. An untouched line
        // keeps its spacing, DebugMode goes after the last key of its section and before the blank
        // line that precedes [chart], and the new section is set off by a blank line of its own.
        QCOMPARE(readAll(file),
                 QByteArray("; settings of the program\r\n"
                            "[main]\r\n"
                            "DataBasePath = localhost:/data/vyx.fdb\r\n"
                            "; the character set\r\n"
                            "DataBaseCharset=WIN1250\r\n"
                            "DebugMode=1\r\n"
                            "\r\n"
                            "[chart]\r\n"
                            "Background_COLOR=15921906\r\n"
                            "\r\n"
                            "[Porty]\r\n"
                            "COM3=/dev/ttyUSB0\r\n"));
        QCOMPARE(ini.ReadSection("main"), (QStringList{"DataBasePath", "DataBaseCharset", "DebugMode"}));
        QCOMPARE(ini.ReadSectionValues("chart"), QStringList{"Background_COLOR=15921906"});
        // A comment line is not a key: asking for its text gives the default.
        QCOMPARE(ini.ReadString("main", "; the character set", "none"), QStringLiteral("none"));
    }

    void missingFileGivesDefaults()
    {
        const QString file = path("missing.ini");
        IniFile ini(file);
        QCOMPARE(ini.ReadString("main", "DataBaseCharset", "UNICODE_FSS"), QStringLiteral("UNICODE_FSS"));
        QCOMPARE(ini.ReadInteger("Parametry", "IleSleep", 5), 5);
        QCOMPARE(ini.ReadBool("main", "DebugMode", false), false);
        QVERIFY(!ini.SectionExists("main"));
        QVERIFY(ini.ReadSection("main").isEmpty());
        QVERIFY(!QFile::exists(file));  // reading creates nothing
    }

    void readInteger_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("plain") << QByteArray("1000") << 1000;
        QTest::newRow("leading digits") << QByteArray("12abc") << 12;
        QTest::newRow("negative") << QByteArray("-1") << -1;
        QTest::newRow("hex") << QByteArray("0x1F") << 31;
        QTest::newRow("letters") << QByteArray("abc") << 77;
        QTest::newRow("empty") << QByteArray("") << 77;
        // Above the largest int, 2147483647: the result is the default, neither a clamped nor a
        // wrapped number.
        QTest::newRow("too big") << QByteArray("99999999999") << 77;
        // Parsing stops at the first character that is not a digit, as with 12abc, so 2.5 gives 2
        // and is not rounded.
        QTest::newRow("decimal point") << QByteArray("2.5") << 2;
    }
    void readInteger()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, expected);
        const QString file = path("int.ini");
        writeAll(file, "[Parametry]\r\nIleSleep=" + stored + "\r\n");
        IniFile ini(file);
        QCOMPARE(ini.ReadInteger("Parametry", "IleSleep", 77), expected);
        // A bool is true for a number other than zero, -1 included. The default true agrees with
        // the integer default 77, so one expectation also serves the rows that fall back.
        QCOMPARE(ini.ReadBool("Parametry", "IleSleep", true), expected != 0);
    }

    void eraseAndDelete()
    {
        const QString file = path("erase.ini");
        writeAll(file, "[a]\r\nx=1\r\ny=2\r\n[b]\r\nz=3\r\n[A]\r\nw=4\r\n");
        IniFile ini(file);
        QCOMPARE(ini.ReadString("a", "w", "none"), QStringLiteral("none"));  // the first [a] is the one read
        QVERIFY(ini.DeleteKey("A", "X"));
        // Deleting a key that is not there counts as success.
        QVERIFY(ini.DeleteKey("a", "missing"));
        QCOMPARE(ini.ReadSection("a"), QStringList{"y"});
        QVERIFY(ini.EraseSection("a"));
        // Erasing takes both [a] and the later [A]. If only the first went, the second would
        // become the one found and w=4 would appear in its place.
        QCOMPARE(readAll(file), QByteArray("[b]\r\nz=3\r\n"));
        QVERIFY(!ini.SectionExists("a"));
    }

    void refusesWhatOneLineCannotHold()
    {
        const QString file = path("refuse.ini");
        writeAll(file, "[main]\r\nName=old\r\n");
        IniFile ini(file);
        // Written as it is, this value would end its line early and add a section and a key to the
        // file.
        QVERIFY(!ini.WriteString("main", "Name", "line\r\n[evil]\r\nx=1"));
        QVERIFY(!ini.errorString().isEmpty());
        // On reading, the first equals sign ends the key: "a=b=x" would come back as key a with
        // value b=x. Likewise a closing bracket inside a section name would end the header early.
        QVERIFY(!ini.WriteString("main", "a=b", "x"));
        QVERIFY(!ini.WriteString("ma]in", "a", "x"));
        QVERIFY(!ini.WriteString("main", "", "x"));
        QCOMPARE(readAll(file), QByteArray("[main]\r\nName=old\r\n"));
        QCOMPARE(IniFile(file).ReadString("main", "Name"), QStringLiteral("old"));
    }

    void failedWriteIsReported()
    {
        // The parent folders do not exist and are not created by the write. Saving happens within
        // WriteString by default, so the failure shows in its own result.
        IniFile ini(path("no/such/folder/x.ini"));
        QVERIFY(!ini.WriteString("main", "a", "1"));
        QVERIFY(!ini.errorString().isEmpty());
        // The temporary file is renamed over the target: no stray files are left.
        const QString file = path("tidy.ini");
        IniFile tidy(file);
        QVERIFY(tidy.WriteString("main", "a", "1"));
        // The second write replaces a file that already exists, the first creates one.
        QVERIFY(tidy.WriteString("main", "a", "2"));
        QCOMPARE(QDir(dir_.path()).entryList({"tidy*"}, QDir::Files | QDir::Hidden), QStringList{"tidy.ini"});
    }

    // A file that holds a password is written 0600, an older one readable by all included;
    // other files keep the mode they have.
    void ownerOnlyFileMode()
    {
        // Qt also reports the current user's access in the User flags, beside the Owner flags.
        // They are masked out so that the result compares equal to a plain owner, group and other
        // mode.
        const auto mode = [](const QString& f) {
            return QFile::permissions(f) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        };
        const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        const QFileDevice::Permissions readable = ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        const QString fresh = path("secret-new.ini");
        IniFile a(fresh);
        a.setOwnerOnly(true);
        QVERIFY(a.WriteString("main", "Password", "x"));
        QCOMPARE(mode(fresh), ownerOnly);
        const QString older = path("secret-old.ini");
        QVERIFY(IniFile(older).WriteString("main", "Password", "x"));
        QVERIFY(QFile::setPermissions(older, readable));
        IniFile b(older);
        b.setOwnerOnly(true);
        // Writes another key than the password: the mode is tightened by the save itself, whatever
        // was changed, and the password already stored survives it.
        QVERIFY(b.WriteString("main", "Login", "y"));
        QCOMPARE(mode(older), ownerOnly);
        QCOMPARE(IniFile(older).ReadString("main", "Password"), QStringLiteral("x"));
        const QString plain = path("plain.ini");
        QVERIFY(IniFile(plain).WriteString("main", "a", "1"));
        QVERIFY(QFile::setPermissions(plain, readable));
        // A file renamed over the target brings its own mode along, so the old mode, here 0644,
        // has to be carried over to the replacement.
        QVERIFY(IniFile(plain).WriteString("main", "a", "2"));
        QCOMPARE(mode(plain), readable);
    }

    void batchedWritesWaitForUpdate()
    {
        const QString file = path("batch.ini");
        IniFile ini(file);
        ini.setAutoSave(false);
        QVERIFY(ini.WriteInteger("main", "a", 1));
        // The write above returned true although nothing is on disk yet: with automatic saving
        // off, success means that the value was accepted in memory.
        QVERIFY(!QFile::exists(file));
        QVERIFY(ini.UpdateFile());
        QCOMPARE(IniFile(file).ReadInteger("main", "a", 0), 1);
    }

    void codePageOfTheFile()
    {
        const QString file = path("cp1250.ini");
        IniFile ini(file, text::CodePage::Windows1250);
        QVERIFY(ini.WriteString("Sterowniki", "Nazwa", "Łódź"));
        // In Windows-1250 the word is A3 F3 64 9F. The letter d is written as \x64 because a plain
        // d after \xF3 would be read as a further digit of that escape.
        QCOMPARE(readAll(file), QByteArray("[Sterowniki]\r\nNazwa=\xA3\xF3\x64\x9F\r\n"));
        // readBytes gives the stored bytes undecoded, so an object opened with the default
        // encoding still returns them intact.
        QCOMPARE(IniFile(file).readBytes("sterowniki", "nazwa"), QByteArray("\xA3\xF3\x64\x9F"));
        QCOMPARE(IniFile(file, text::CodePage::Windows1250).ReadString("sterowniki", "nazwa"), QStringLiteral("Łódź"));
        // A UTF-8 byte-order mark is read past and kept.
        writeAll(file, "\xEF\xBB\xBF[main]\r\na=1\r\n");
        // Were the mark taken as part of the first line, [main] would not be recognised as a
        // header and the read would give 0.
        IniFile bom(file);
        QCOMPARE(bom.ReadInteger("main", "a", 0), 1);
        QVERIFY(bom.WriteInteger("main", "a", 2));
        QCOMPARE(readAll(file), QByteArray("\xEF\xBB\xBF[main]\r\na=2\r\n"));
    }

    void pythonConfigParserReadsOurFile()
    {
        const QString file = path("python.ini");
        QFile::remove(file);
        // Opcje and opcje have to end up in one section: configparser tells section names apart by
        // case and would list two.
        const QList<std::tuple<QString, QString, QString>> entries = {
            {"main", "DataBasePath", "localhost:C:\\vyx\\data\\VYX.FDB"},
            {"main", "Subject", "\"Alarm\", 100% done; see %TEMP%"},
            {"main", "Empty", ""},
            {"Porty", "COM3", "/dev/ttyUSB0"},
            {"Opcje", "IsArchive", "1"},
            {"opcje", "Nazwa", "Łódź, Тревога"},
        };
        {
            IniFile ini(file);
            for (const auto& [section, key, value] : entries)
                QVERIFY(ini.WriteString(section, key, value));
        }
        // Interpolation is off so that percent signs stay literal, and optionxform is replaced
        // because the default turns keys into lower case. json.dumps escapes non-ASCII characters,
        // so the output does not depend on the locale.
        const char* script = "import configparser, json, sys\n"
                             "p = configparser.ConfigParser(interpolation=None)\n"
                             "p.optionxform = str\n"
                             "with open(sys.argv[1], encoding='utf-8', newline='') as f:\n"
                             "    p.read_file(f)\n"
                             "print(json.dumps({s: dict(p[s]) for s in p.sections()}))\n";
        const helpers::HelperRun python = helpers::runPython({"-c", script, file});
        QVERIFY2(python.ok, qPrintable(python.failure));
        const QJsonObject parsed = QJsonDocument::fromJson(python.output).object();
        // QJsonObject returns its keys sorted, capitals before small letters, not in the order of
        // the file.
        QCOMPARE(parsed.keys(), (QStringList{"Opcje", "Porty", "main"}));
        for (const auto& [section, key, value] : entries) {
            const QString stored = section == "opcje" ? QStringLiteral("Opcje") : section;
            QCOMPARE(parsed.value(stored).toObject().value(key).toString(), value);
        }
    }
};

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(IniFileTest)
#include "IniFileTest.moc"
