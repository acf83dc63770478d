/*
 * Checks how setup parameters are described, stored and exchanged, down to the words, password
 * bytes and messages that come out. The descriptor tests work on SetupParameters alone, and the
 * file test writes to a temporary folder and reads the result back, once through an independent
 * reader. The transfer tests start an EditorBench, set or inspect the simulated controller through
 * bench.device(), run a SetupTransfer on bench.context and then compare words, messages and the
 * journal of frames. Each of them makes its own bench, so no words, settings or messages pass from
 * one test to the next.
 */
#include <QtTest>

#include "tests/setup/link/ProjectReader.h"
#include "common/text/Charsets.h"
#include "setup/editors/parameters/SetupFile.h"
#include "setup/editors/parameters/SetupParameters.h"
#include "setup/editors/parameters/SetupTransfer.h"
#include "setup/link/bus/PasswordCommands.h"
#include "setup/link/bus/SetupFrames.h"
#include "tests/setup/editors/EditorBench.h"

using namespace setup;
using editortest::EditorBench;
using editortest::profileOf;
using Kind = SetupParameters::EditKind;

namespace {

// A connection to an address no device answers: every transfer fails.
setuplink::SetupConnection nobody()
{
    // A plain function, so a test can put it in the context's PobierzParametryPolaczenia after the
    // bench has started and cut off the transfers that follow.
    return setuplink::SetupConnection{9, TParamTrans{}};
}

// Copies the project's setup words into the block type the transfers use, so that a test can
// compare the two in one step.
setuplink::SetupBlock blockFromProject(const ProjectDocument& doc)
{
    setuplink::SetupBlock b{};
    // The const_cast is there only to call projekt() on a const document. The words are read and
    // copied, not changed. std::copy does not check the target's length, so the block must be at
    // least as long as the project's.
    const auto& w = const_cast<ProjectDocument&>(doc).projekt().setupBlock;
    std::copy(w.begin(), w.end(), b.begin());
    return b;
}

}  // namespace

// The setup parameters' descriptors, the setup file, and the setup, password and input
// type transfers against the simulated controller on a pseudo-terminal.
class TestSetupParameters : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the slot ending in _data first and then runs the slot without the suffix once
    // per row. The two names must stay in step, or the test loses its rows.
    void descriptors_data();
    void descriptors();
    void realFieldTiesToEven();
    void firstBuildNamesFromIni();
    void setupRead_data();
    void setupRead();
    void setupSend_data();
    void setupSend();
    void failedSetupReadKeepsWords();
    void setupFile();
    void passwordEntries_data();
    void passwordEntries();
    void passwordsSendAndRead_data();
    void passwordsSendAndRead();
    void inputTypes();
    void failureNamesItsCause_data();
    void failureNamesItsCause();
    void moduleFailureNamesItsPart_data();
    void moduleFailureNamesItsPart();
};

// The same parameter number can differ between builds in text, kind and limits, hence the pairs of
// rows. Number 79 with value 1 is the choice "Master" in SetupHLS, but the plain integer "1" with
// limits 0 to 9999 in SetupQvex500.
void TestSetupParameters::descriptors_data()
{
    // Rows are filled by position, so each chain of << below must follow this order and these
    // types.
    QTest::addColumn<QString>("build");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("name");
    // The kind is kept as an int so that the column needs no metatype of its own. descriptors()
    // casts the result in the same way before it compares.
    const int I = int(Kind::Integer), R = int(Kind::Real), C = int(Kind::Choice);
    // Without "qvex.ini" the first build names its parameters from the built-in list in Polish.
    QTest::newRow("500 baud") << "SetupQvex500" << 2 << 3 << "3 - 57600 [b/s]" << C << 0 << 4 << "Prędkość transmisji";
    // A word can lie past the end of a choice list. Here the choices end at 1, so 3 has no label
    // and the text is the bare number, while the row above has a label for 3.
    QTest::newRow("1000 baud 3 shows the number") << "SetupQvex1000" << 2 << 3 << "3" << C << 0 << 1 << "Baud rate";
    QTest::newRow("500 unit") << "SetupQvex500" << 7 << 0 << "0 - Celsjusz" << C << 0 << 1 << "Jednostka temperatury";
    QTest::newRow("HLS unit") << "SetupHLS" << 7 << 0 << "0 -  Celsius" << C << 0 << 1 << "Temperature unit";
    QTest::newRow("HLS panel") << "SetupHLS" << 79 << 1 << "Master" << C << 0 << 999 << "PANEL MODE";
    QTest::newRow("500 panel is a number") << "SetupQvex500" << 79 << 1 << "1" << I << 0 << 9999 << "Tryb panelu";
    // Real parameters are held in tenths: the word -15 is shown as "-1.5", and the limits -200 and
    // 200 mean -20.0 and 20.0.
    QTest::newRow("500 real") << "SetupQvex500" << 26 << -15 << "-1.5" << R << -200 << 200 << "Korekta temp. komory S";
    QTest::newRow("1000 real") << "SetupQvex1000" << 26 << -15 << "-1.5" << R << -200 << 200 << " CHAM.T.CORRECTION S";
    QTest::newRow("1000 real 57") << "SetupQvex1000" << 57 << 5 << "0.5" << R << -200 << 200 << "CORRECTION CHANNEL 12";
    QTest::newRow("500 address") << "SetupQvex500" << 1 << 5 << "5" << I << 1 << 32 << "Adres RS-485";
    QTest::newRow("HLS address") << "SetupHLS" << 1 << 5 << "5" << I << 1 << 32 << "Address RS-485";
    QTest::newRow("500 smoking relay") << "SetupQvex500" << 43 << 1 << "1" << I << 0 << 1 << "Przekaźnik wędzenia";
    QTest::newRow("HLS smoking relay") << "SetupHLS" << 43 << 1 << "1" << I << 0 << 32 << "Smoking relay";
    QTest::newRow("loop steps") << "SetupHLS" << 70 << -1 << "-1" << I << -1 << 200 << "LOOP PROG.STEPS.";
    QTest::newRow("500 loop steps") << "SetupQvex500" << 70 << -1 << "-1" << I << -1 << 99
                                    << "Zapętlenie kroków programu";
    // A parameter without a name still has a kind and limits; the name is just empty.
    QTest::newRow("unnamed 77") << "SetupHLS" << 77 << 0 << "0" << I << 0 << 999 << "";
    // The word 7 is above the maximum of 1 and is still shown as "7": the text tells what is held
    // and does not clamp it.
    QTest::newRow("500 word 100") << "SetupQvex500" << 100 << 7 << "7" << I << -999 << 1 << "";
    QTest::newRow("1000 set 6") << "SetupQvex1000" << 44 << 800 << "800" << I << -200 << 800 << "Set value 6";
}

// QTEST compares with the named column of the current row, which is why only the three inputs are
// fetched. The folder is new and empty for each row, so no "qvex.ini" can change the expected
// names.
void TestSetupParameters::descriptors()
{
    QFETCH(QString, build);
    QFETCH(int, n);
    QFETCH(int, value);
    QTemporaryDir empty;
    const SetupParameters p(profileOf(build).kind, empty.path());
    QTEST(p.TekstWartosci(n, value), "text");
    QTEST(int(p.editKind(n)), "kind");
    QTEST(p.MinParametru(n), "minimum");
    QTEST(p.MaxParametru(n), "maximum");
    QTEST(p.NazwaParametru(n), "name");
}

// Checks the steps from a typed number to a stored word. tenthsOf multiplies by ten and rounds a
// half to the even neighbour: 2.25 gives 22.5 and so 22, 2.35 gives 23.5 and so 24. Rounding
// halves up would make the first one 23.
void TestSetupParameters::realFieldTiesToEven()
{
    QCOMPARE(tenthsOf(2.25), 22);
    QCOMPARE(tenthsOf(2.35), 24);
    QCOMPARE(tenthsOf(-1.5), -15);
    // A value outside its limits becomes the nearer limit: 40 within 1 to 32 gives 32, and -5
    // within -1 to 200 gives -1.
    QCOMPARE(heldWithin(40, 1, 32), 32);
    QCOMPARE(heldWithin(-5, -1, 200), -1);
}

// The keys in the file count from 000 and the parameters from 1, so s000 names parameter 1 and
// s099 names parameter 100.
void TestSetupParameters::firstBuildNamesFromIni()
{
    QTemporaryDir folder;
    QFile ini(folder.filePath(QStringLiteral("qvex.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The names are written as Windows-1250 bytes. The Polish letters in the names expected below
    // show that they are decoded with the same code page.
    ini.write(text::encode(text::CodePage::Windows1250,
                           QStringLiteral("[setup_pl]\r\ns000=Adres sterownika\r\ns001=Prędkość transmisji\r\n"
                                          "s099=Ostatni żółw\r\n")));
    // Closing writes out the buffered text, which must be on disk before SetupParameters looks for
    // the file.
    ini.close();
    const SetupParameters p(BuildKind::SetupQvex500, folder.path());
    QCOMPARE(p.NazwaParametru(1), QStringLiteral("Adres sterownika"));
    QCOMPARE(p.NazwaParametru(2), QStringLiteral("Prędkość transmisji"));
    QCOMPARE(p.NazwaParametru(3), QStringLiteral("Menu info"));  // not in the file: the built-in name
    QCOMPARE(p.NazwaParametru(77), QString());                   // none in either
    QCOMPARE(p.NazwaParametru(100), QStringLiteral("Ostatni żółw"));
    // Without the file every parameter that has a name shows it.
    QTemporaryDir empty;
    const SetupParameters noFile(BuildKind::SetupQvex500, empty.path());
    // Parameters 77 and 78 are excused from having a name. The number is passed as the message so
    // that a failure tells which parameter it was.
    for (int n = 1; n <= 85; ++n)
        QVERIFY2(n == 77 || n == 78 || !noFile.NazwaParametru(n).isEmpty(), qPrintable(QString::number(n)));
    QCOMPARE(noFile.NazwaParametru(2), QStringLiteral("Prędkość transmisji"));
    // The first build shows 100 rows and no version, while SetupHLS below shows 97 rows.
    QCOMPARE(p.rowCount(), 100);
    QVERIFY(!p.showsVersion());
    // The number is padded to two digits, not three, so 1 gives " F01" and 100 gives " F100". The
    // leading space belongs to the caption.
    QCOMPARE(SetupParameters::rowCaption(1), QStringLiteral(" F01"));
    QCOMPARE(SetupParameters::rowCaption(100), QStringLiteral(" F100"));
    // The folder still holds the "qvex.ini" written above, yet SetupHLS keeps its built-in English
    // name for parameter 1.
    const SetupParameters hls(BuildKind::SetupHLS, folder.path());
    QCOMPARE(hls.rowCount(), 97);
    QCOMPARE(hls.NazwaParametru(1), QStringLiteral("Address RS-485"));
    QCOMPARE(SetupParameters::versionText(600), QStringLiteral("v.600"));
}

// The last column is what word 100 must hold after the read. A direct read puts the first value,
// 7, there as well; a read through the module gives 0.
void TestSetupParameters::setupRead_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("module");
    QTest::addColumn<int>("word100");
    QTest::newRow("500 direct") << "SetupQvex500" << false << 7;
    QTest::newRow("1000 direct") << "SetupQvex1000" << false << 7;
    QTest::newRow("HLS module") << "SetupHLS" << true << 0;
    QTest::newRow("1000 module") << "SetupQvex1000" << true << 0;
}

// Reads the setup, sends it back unchanged, then changes one word and sends again. The steps build
// on each other: a word still equal to what was read is let through whatever its limits, and only
// a changed one is checked, so the send must follow the read.
void TestSetupParameters::setupRead()
{
    QFETCH(QString, build);
    QFETCH(bool, module);
    EditorBench bench(profileOf(build), module);
    QVERIFY(bench.started);
    // Nearly every word gets its own index as value, so a shifted or swapped position shows up.
    // Word 0 gets 7, because a 0 could not be told from a block that was just cleared.
    bench.device([](sim::HlsPersonality& d) {
        d.sections().setup[0] = 7;
        for (int i = 1; i < 100; ++i)
            d.sections().setup[std::size_t(i)] = i;
    });
    setuplink::SetupBlock words{};
    // 555 is a marker. Both links must replace it, with 7 or with 0, so a read that left word 100
    // alone would fail.
    words[100] = 555;
    SetupTransfer transfer(bench.context);
    QCOMPARE(transfer.readSetup(words), SectionTransferResult::Completed);
    QCOMPARE(words[0], 7);
    for (int i = 1; i < 100; ++i)
        QCOMPARE(words[std::size_t(i)], i);
    QTEST(int(words[100]), "word100");
    // Only the ends of the progress are fixed, 0 at the start and 3 at the finish; the positions
    // between are left open.
    QCOMPARE(bench.progress.positions.first(), 0);
    QCOMPARE(bench.progress.positions.last(), 3);
    QVERIFY(bench.ownMessages().isEmpty());

    // Sent back as read, though many positions lie outside their limits (in the first build
    // "Setup 100: 7"); the controller then holds what it held.
    QVERIFY2(transfer.sendSetup(words) == SectionTransferResult::Completed,
             qPrintable(bench.ownMessages().join(" | ")));
    bench.device([&](sim::HlsPersonality& d) {
        // On a mismatch QCOMPARE returns from the lambda alone. The test is marked as failed, but
        // the lines after bench.device() still run.
        for (int i = 0; i <= 100; ++i)
            QCOMPARE(d.sections().setup[std::size_t(i)], words[std::size_t(i)]);
    });
    // A position changed since is held to its limits; nothing goes out.
    bench.prompt.clear();
    // The length of the journal is taken just before the refused send. If it is the same
    // afterwards, the limits were checked before the first frame and not halfway through the
    // block.
    const std::size_t frames = bench.journal().size();
    // Word 5 was read as 5 and is now beyond its limits, so the message must list it. Word 6 is as
    // it was read and must not be listed.
    words[5] = 1000;
    QVERIFY(transfer.sendSetup(words) != SectionTransferResult::Completed);
    QCOMPARE(bench.journal().size(), frames);
    QCOMPARE(bench.ownMessages().size(), 1);
    QVERIFY(bench.ownMessages().first().contains(QStringLiteral("Setup 5: 1000")));
    QVERIFY(!bench.ownMessages().first().contains(QStringLiteral("Setup 6:")));
}

// The closing message depends on the build: Polish for SetupQvex500, English for the other two.
void TestSetupParameters::setupSend_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("module");
    QTest::addColumn<QString>("message");
    QTest::newRow("500 direct") << "SetupQvex500" << false << "Setup został zapisany";
    QTest::newRow("HLS direct") << "SetupHLS" << false << "Operation completed";
    QTest::newRow("1000 module") << "SetupQvex1000" << true << "Operation completed";
}

void TestSetupParameters::setupSend()
{
    QFETCH(QString, build);
    QFETCH(bool, module);
    EditorBench bench(profileOf(build), module);
    QVERIFY(bench.started);
    // Word 0 starts at 99, so that a skipped word can be told from one overwritten by the 0 that
    // goes out.
    bench.device([](sim::HlsPersonality& d) { d.sections().setup[0] = 99; });
    setuplink::SetupBlock words{};
    words[0] = 1234;  // never sent: the first position goes out as 0
    // Varied values within each parameter's limits (the words past the grid as they come).
    const SetupParameters parameters(bench.build.kind, QString());
    // The formula runs from -147 to 150 and is then clamped. For SetupQvex500, word 1 is lifted
    // from -147 to its minimum 1, word 26 keeps -72, and word 100 is cut from 150 to its maximum
    // 1. With 97 rows, words 98 to 100 stay at 144, 147 and 150.
    for (int i = 1; i <= 100; ++i)
        words[std::size_t(i)] = std::int16_t(
            i <= parameters.rowCount() ? std::clamp(i * 3 - 150, parameters.MinParametru(i), parameters.MaxParametru(i))
                                       : i * 3 - 150);
    SetupTransfer transfer(bench.context);
    // One word outside its limits: nothing goes out.
    setuplink::SetupBlock spoilt = words;
    // Word 1 has a minimum above 0, so this one word is enough to refuse the whole block. No
    // transfer came before it, so the journal must be empty.
    spoilt[1] = 0;
    QVERIFY(transfer.sendSetup(spoilt) != SectionTransferResult::Completed);
    QVERIFY(bench.journal().empty());
    QVERIFY(bench.ownMessages().value(0).contains(QStringLiteral("Setup 1: 0")));
    bench.prompt.clear();

    QCOMPARE(transfer.sendSetup(words), SectionTransferResult::Completed);
    bench.device([&](sim::HlsPersonality& d) {
        QCOMPARE(d.sections().setup[0], 99);  // the first word is a placeholder the controller skips
        for (int i = 1; i <= 100; ++i)
            QCOMPARE(d.sections().setup[std::size_t(i)], words[std::size_t(i)]);
    });
    // The project takes the block as it was given, including the 1234 in word 0, where the
    // controller keeps its 99. The two agree from word 1 on.
    QCOMPARE(blockFromProject(bench.doc), words);
    QVERIFY(bench.settings.WyslanoDoSterownika);
    QTEST(bench.ownMessages().value(0), "message");
    QVERIFY(bench.changes > 0);
}

// A failed read must leave the caller's data as it was, for the setup words and the password table
// alike.
void TestSetupParameters::failedSetupReadKeepsWords()
{
    EditorBench bench(profileOf(QStringLiteral("SetupHLS")));
    QVERIFY(bench.started);
    // The bench is up and running, so the failure comes from the address asked for and not from a
    // controller that did not start.
    bench.context.PobierzParametryPolaczenia = nobody;
    setuplink::SetupBlock words{};
    // The words run from 11 to 111. None is 0, so a block cleared before the failed read would be
    // noticed.
    for (int i = 0; i <= 100; ++i)
        words[std::size_t(i)] = std::int16_t(i + 11);
    const setuplink::SetupBlock before = words;
    SetupTransfer transfer(bench.context);
    QVERIFY(transfer.readSetup(words) != SectionTransferResult::Completed);
    QCOMPARE(words, before);
    // The list is compared before the password read below, which may add a message of its own.
    QCOMPARE(bench.ownMessages(), QStringList{QStringLiteral("No communication: brak odpowiedzi (kod 8)")});

    THaslaProj table;
    table.entries[0] = "111111";
    // Entry 0 is one a password read fills and entry 40 is past those it fills. Both must survive
    // the failure.
    table.entries[40] = "KEEP";
    QVERIFY(transfer.readPasswords(table) != SectionTransferResult::Completed);
    QCOMPARE(table.entries[0], QByteArray("111111"));
    QCOMPARE(table.entries[40], QByteArray("KEEP"));
}

// Saves a block, checks it through the independent reader and then loads it back. A save and a
// load with the same mistake would agree with each other, so the round trip alone would not prove
// the format.
void TestSetupParameters::setupFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.hvs"));
    setuplink::SetupBlock words{};
    // The words run from -15000 to 15100 in steps of 301. They fit in 16 bits, cover both signs
    // and differ in both bytes, so swapped bytes or a lost sign would show.
    for (int i = 0; i <= 100; ++i)
        words[std::size_t(i)] = std::int16_t(i * 301 - 15000);
    // Saving returns an empty text on success, whereas loading returns a bool and gives the reason
    // in its last argument.
    QCOMPARE(saveSetupFile(path, words), QString());
    QCOMPARE(QFileInfo(path).size(), qint64(kSetupFileSize));
    const QJsonObject read = readProjectFile(QStringLiteral("SetupHLS"), path);
    QVERIFY2(!read.isEmpty(), "the independent reader failed (its warning above)");
    const QJsonArray list = read.value(QStringLiteral("setupBlock")).toArray();
    QCOMPARE(list.size(), 101);
    for (int i = 0; i <= 100; ++i)
        QCOMPARE(list.at(i).toInt(), i * 301 - 15000);

    setuplink::SetupBlock back{};
    QString error;
    QVERIFY(loadSetupFile(path, back, error));
    QCOMPARE(back, words);

    const QString shortPath = dir.filePath(QStringLiteral("short.hvs"));
    QFile f(shortPath);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // 100 bytes cannot hold 101 words of 16 bits. The load must refuse the file without touching
    // the target, which still holds the words from the good load.
    f.write(QByteArray(100, '\x01'));
    f.close();
    QVERIFY(!loadSetupFile(shortPath, back, error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(back, words);
    QVERIFY(!loadSetupFile(dir.filePath(QStringLiteral("missing.hvs")), back, error));
    QCOMPARE(back, words);
}

// An entry is six bytes. A shorter cell is padded with spaces on the left and a longer one is cut
// after the sixth character, so "1234" gets two leading spaces and "1234567" becomes "123456".
void TestSetupParameters::passwordEntries_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("four") << "1234" << QByteArray("  1234");
    QTest::newRow("six") << "ABCDEF" << QByteArray("ABCDEF");
    QTest::newRow("seven") << "1234567" << QByteArray("123456");
    QTest::newRow("empty") << "" << QByteArray("      ");
}

void TestSetupParameters::passwordEntries()
{
    QFETCH(QString, cell);
    QTEST(passwordEntry(cell), "entry");
}

void TestSetupParameters::passwordsSendAndRead_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("module");
    QTest::newRow("HLS direct") << "SetupHLS" << false;
    QTest::newRow("1000 module") << "SetupQvex1000" << true;
}

// Sends the cells, reads them back and saves the project, checking that the tail of the table
// keeps its text throughout. The order matters: the read goes into the table that was sent, and
// the save takes that table as the read left it.
void TestSetupParameters::passwordsSendAndRead()
{
    QFETCH(QString, build);
    QFETCH(bool, module);
    EditorBench bench(profileOf(build), module);
    QVERIFY(bench.started);
    // The tail of the table (entries 38..50, bytes 407..549) as some earlier file left it.
    THaslaProj table;
    // Each entry takes 11 bytes in the packed table, so the tail starts at 37 × 11 = 407 and the
    // table ends at 50 × 11 = 550. The number in the text makes a shifted entry visible.
    for (int k = 37; k < THaslaProj::EntryCount; ++k)
        table.entries[std::size_t(k)] = "TAIL" + QByteArray::number(k);
    QStringList cells;
    // The cells run from "1000" to "1036". Having four characters each, they must arrive with two
    // leading spaces.
    for (int k = 0; k < setuplink::kPasswordEntries; ++k)
        cells << QString::number(1000 + k);
    cells[6] = QStringLiteral("7777777");  // row 7: no caption, sent like the others
    SetupTransfer transfer(bench.context);
    QCOMPARE(transfer.sendPasswords(table, cells), SectionTransferResult::Completed);
    bench.device([&](sim::HlsPersonality& d) {
        QCOMPARE(d.sections().passwords[0], QByteArray("  1000"));
        QCOMPARE(d.sections().passwords[6], QByteArray("777777"));
        QCOMPARE(d.sections().passwords[36], QByteArray("  1036"));
        // Changed in the controller after the send. Without this the table would already hold what
        // the read is expected to bring, and a read that did nothing would pass.
        d.sections().passwords[1] = "ZZZZZZ";
    });
    QVERIFY(bench.settings.WyslanoDoSterownika);
    QCOMPARE(bench.doc.passwords().entries[0], QByteArray("  1000"));

    QCOMPARE(transfer.readPasswords(table), SectionTransferResult::Completed);
    QCOMPARE(passwordCell(table.entries[1]), QStringLiteral("ZZZZZZ"));
    QCOMPARE(passwordCell(table.entries[6]), QStringLiteral("777777"));
    for (int k = 37; k < THaslaProj::EntryCount; ++k)
        QCOMPARE(table.entries[std::size_t(k)], "TAIL" + QByteArray::number(k));

    // Saved with the project: the side file's tail as it was, read by the independent reader.
    bench.doc.passwords() = table;
    const QString path = bench.folder.filePath(QStringLiteral("p.prj"));
    QCOMPARE(int(bench.doc.ZapiszProjekt(true, path)), int(ProjectResult::Ok));
    // The passwords are saved beside the project in a file whose name has an "h" added: "p.prj"
    // gives "p.prjh".
    QFile side(path + QLatin1Char('h'));
    QVERIFY(side.open(QIODevice::ReadOnly));
    const QByteArray h = side.readAll();
    QCOMPARE(h.size(), THaslaProj::Size);
    // Comparing bytes covers the whole 11-byte slots, including what follows each text, which a
    // comparison of the texts would miss.
    QCOMPARE(h.mid(407), table.pack().mid(407));
    const QJsonObject read = readProjectFile(build, path);
    QVERIFY2(!read.isEmpty(), "the independent reader failed (its warning above)");
    const QJsonArray list = read.value(QStringLiteral("passwords")).toArray();
    QCOMPARE(list.at(1).toString(), QStringLiteral("ZZZZZZ"));
    for (int k = 37; k < THaslaProj::EntryCount; ++k)
        QCOMPARE(list.at(k).toString(), QStringLiteral("TAIL%1").arg(k));
}

void TestSetupParameters::inputTypes()
{
    EditorBench bench(profileOf(QStringLiteral("SetupQvex500")));
    QVERIFY(bench.started);
    // A type number outside 0 to 12 becomes 0, so -1 and 13 both select the first type.
    QCOMPARE(inputTypeIndex(0), 0);
    QCOMPARE(inputTypeIndex(13), 0);
    QCOMPARE(inputTypeIndex(-1), 0);
    QCOMPARE(inputTypeIndex(12), 12);

    SetupTransfer transfer(bench.context);
    QCOMPARE(transfer.sendInputTypes({0, 5, 12, 3}), SectionTransferResult::Completed);
    bench.device([](sim::HlsPersonality& d) {
        QCOMPARE(d.sections().inputTypes, (std::array<int, 4>{0, 5, 12, 3}));
        d.sections().inputTypes = {0, 2, 13, 11};
    });
    // Sending the input types leaves this flag unset, unlike sending the setup or the passwords.
    QVERIFY(!bench.settings.WyslanoDoSterownika);
    QCOMPARE(bench.ownMessages(), QStringList{"Wysłano do sterownika: typy wejść pomiarowych."});
    bench.prompt.clear();

    // Starting from 4 in each place shows which values a read takes over. The controller holds 0,
    // 2, 13 and 11: the 2 and the 11 replace the 4, while 0 and 13 leave it, which gives 4, 2, 4,
    // 11.
    std::array<int, 4> shown{4, 4, 4, 4};
    QCOMPARE(transfer.readInputTypes(shown), SectionTransferResult::Completed);
    QCOMPARE(shown, (std::array<int, 4>{4, 2, 4, 11}));

    bench.context.PobierzParametryPolaczenia = nobody;
    // After a failure all four choices stay. The list below has one message, so the successful
    // read before it added none.
    QVERIFY(transfer.readInputTypes(shown) != SectionTransferResult::Completed);
    QCOMPARE(shown, (std::array<int, 4>{4, 2, 4, 11}));
    QCOMPARE(bench.ownMessages(), QStringList{QStringLiteral("Brak komunikacji: odczyt, brak odpowiedzi (kod 8)")});
}

// A failed read or send says, after "Brak komunikacji", which step failed and why.
void TestSetupParameters::failureNamesItsCause_data()
{
    QTest::addColumn<bool>("sending");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("port");  // 0 = COM1
    QTest::addColumn<QString>("expected");
    const int none = int(sim::FaultKind::None);
    QTest::newRow("read, no answer") << false << int(sim::FaultKind::Silent) << 0
                                     << QStringLiteral("Brak komunikacji: odczyt, brak odpowiedzi (kod 8)");
    QTest::newRow("read, bad CRC") << false << int(sim::FaultKind::BadCrc) << 0
                                   << QStringLiteral("Brak komunikacji: odczyt, błędna odpowiedź (kod 4)");
    // The code separates failures that share a wording: a bad CRC gives code 4 and a reply from
    // another address code 10, both as "błędna odpowiedź".
    QTest::newRow("send, other address") << true << int(sim::FaultKind::OtherAddress) << 0
                                         << QStringLiteral("Brak komunikacji: wysyłanie, błędna odpowiedź (kod 10)");
    // COM7: not in the port map.
    QTest::newRow("send, port missing") << true << none << 6
                                        << QStringLiteral("Brak komunikacji: wysyłanie, brak portu (kod 1)");
}

void TestSetupParameters::failureNamesItsCause()
{
    QFETCH(bool, sending);
    QFETCH(int, fault);
    QFETCH(int, port);
    QFETCH(QString, expected);
    EditorBench bench(profileOf(QStringLiteral("SetupQvex500")));
    QVERIFY(bench.started);
    // The row with the missing port needs no fault rule, since it fails on the port and not on an
    // answer.
    if (fault != int(sim::FaultKind::None)) {
        sim::FaultRule rule;
        rule.kind = sim::FaultKind(fault);
        bench.bus.addFault(1, rule);
    }
    if (fault == int(sim::FaultKind::Silent))
        bench.settings.timeoutStand = 100;  // nothing answers: a short wait for nothing
    // The port is captured by value because the context keeps the function and calls it later,
    // when a transfer starts.
    bench.context.PobierzParametryPolaczenia = [port] {
        TParamTrans p;
        p.port = port;
        return setuplink::SetupConnection{1, p};
    };
    SetupTransfer transfer(bench.context);
    std::array<int, 4> shown{};
    QVERIFY((sending ? transfer.sendInputTypes({0, 5, 12, 3}) : transfer.readInputTypes(shown))
            != SectionTransferResult::Completed);
    // The whole list is compared, so the failure must give this one message and no second one.
    QCOMPARE(bench.ownMessages(), QStringList{expected});
}

// On the module link a failed block also says which part of the module exchange failed:
// the hand-over, the wait for the panel or the module's answer.
void TestSetupParameters::moduleFailureNamesItsPart_data()
{
    // The letter and the sub-command pick the request that gets no answer. The letter alone is not
    // enough: 'F' with kModuleSub is the module's answer, and 'F' with 0x00 is the wait for the
    // panel.
    QTest::addColumn<int>("letter");
    QTest::addColumn<int>("subCommand");
    QTest::addColumn<QString>("expected");
    QTest::newRow("hand-over") << int('G') << int(setuplink::kModuleSub)
                               << QStringLiteral("Brak komunikacji: przekazanie do modułu, brak odpowiedzi (kod 8)");
    QTest::newRow("module's answer") << int('F') << int(setuplink::kModuleSub)
                                     << QStringLiteral("Brak komunikacji: odpowiedź modułu, brak odpowiedzi (kod 8)");
    QTest::newRow("panel wait")
        << int('F') << 0x00
        << QStringLiteral("Brak komunikacji: oczekiwanie na panel, przekroczony czas oczekiwania (kod -1)");
}

void TestSetupParameters::moduleFailureNamesItsPart()
{
    QFETCH(int, letter);
    QFETCH(int, subCommand);
    QFETCH(QString, expected);
    EditorBench bench(profileOf(QStringLiteral("SetupQvex500")), true);
    QVERIFY(bench.started);
    // Sets the wait for the panel to 600 ms. The "panel wait" row ends by running out of this
    // time, hence its code -1 where the other two rows have code 8.
    bench.cmds.overridePanelWaitMs(600);
    sim::FaultRule rule;
    rule.letter = letter;
    rule.subCommand = subCommand;
    rule.kind = sim::FaultKind::Silent;
    bench.bus.addFault(1, rule);
    SetupTransfer transfer(bench.context);
    setuplink::SetupBlock words{};
    QVERIFY(transfer.readSetup(words) != SectionTransferResult::Completed);
    QCOMPARE(bench.ownMessages(), QStringList{expected});
}

// These tests show no widgets, so the main function without a GUI application is enough. The class
// is declared in a .cpp file, so its moc output has to be included below.
QTEST_GUILESS_MAIN(TestSetupParameters)
#include "tst_setupparameters.moc"
