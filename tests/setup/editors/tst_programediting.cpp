/*
 * Checks the program editor and the program list without a window or a link to the controller.
 * Each test creates an EditorBench for one build, hands a sample program to ProgramEditing or
 * works on the project's table through ProgramListing, and then compares the record, the displayed
 * text, the messages and the change count. Limits, message language, process counts and record
 * sizes depend on the build, so most tests take the build from a data row. Packed records serve as
 * the measure of whether anything else was altered.
 */
#include <limits>

#include <QtTest>

#include "tests/setup/link/ProjectReader.h"
#include "setup/editors/programs/ProgramEditing.h"
#include "setup/editors/programs/ProgramListing.h"
#include "setup/editors/programs/ProgramStepTable.h"
#include "tests/setup/editors/EditorBench.h"

using namespace setup;
using editortest::EditorBench;
using editortest::profileOf;
using editortest::sampleProgram;
namespace grid = setup::programgrid;

namespace {

// The blanks at the start and end belong to the texts, because messages are compared exactly. The
// allowed range is appended straight after the last blank.
const QString kRangePl = QStringLiteral(" Nieprawidłowy zakres parametru ! ");
const QString kRangeEn = QStringLiteral("Wrong parameter range ! ");
const QString kNotNumericPl = QStringLiteral(" To nie jest format numeryczny");
// The character between the first two words is a no-break space; an ordinary one would make the
// comparison fail.
const QString kNotNumericEn = QStringLiteral("This\u00A0is not numeric format");
// A typed value out of range is refused: the field keeps the value it had.
constexpr int kKept = std::numeric_limits<int>::min();

}  // namespace

// The program editor's and the program list's logic: typed values, cell texts, the
// name, and the "*.p1w" / "*.plw" files (read back by the independent reader).
class TestProgramEditing : public QObject {
    Q_OBJECT
private slots:
    void typedValues_data();
    void typedValues();
    void processCells_data();
    void processCells();
    void stepRows_data();
    void stepRows();
    void nameFoldedUpperAndShort();
    void singleProgramFileKeepsSlotNumber_data();
    void singleProgramFileKeepsSlotNumber();
    void shortListFileChangesFirstSlotsOnly_data();
    void shortListFileChangesFirstSlotsOnly();
    void fileFailuresReported();
    void listEditTakesOnlyAccepted();
};

void TestProgramEditing::typedValues_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("message");
    // The upper limit for the chamber depends on the build: 900 here, 200 in the second and 400 in
    // the third. The rows around it test the limits themselves and the first value beyond them.
    QTest::newRow("chamber 950 first build")
        << "SetupQvex500" << int(grid::Chamber) << "950" << kKept << kRangePl + "-99..900";
    QTest::newRow("chamber -99 taken") << "SetupQvex500" << int(grid::Chamber) << "-99" << -99 << "";
    QTest::newRow("chamber 900 taken") << "SetupQvex500" << int(grid::Chamber) << "900" << 900 << "";
    QTest::newRow("chamber -100") << "SetupQvex500" << int(grid::Chamber) << "-100" << kKept << kRangePl + "-99..900";
    QTest::newRow("chamber 201 second build")
        << "SetupQvex1000" << int(grid::Chamber) << "201" << kKept << kRangeEn + "-99..200";
    QTest::newRow("core 400 third build") << "SetupHLS" << int(grid::Core) << "400" << 400 << "";
    QTest::newRow("core 401 third build") << "SetupHLS" << int(grid::Core) << "401" << kKept << kRangeEn + "-99..400";
    // Delta is typed in degrees but stored in tenths, while the message gives the limits in
    // degrees: 90.0 is stored as 900 and 95.0 is refused with "0..90".
    QTest::newRow("Delta 95.0") << "SetupQvex500" << int(grid::Delta) << "95.0" << kKept << kRangePl + "0..90";
    QTest::newRow("Delta 90.0") << "SetupQvex500" << int(grid::Delta) << "90.0" << 900 << "";
    // 2.25 is 22.5 tenths, exactly halfway. Rounding to the even neighbour gives 22, where
    // rounding halves up would give 23.
    QTest::newRow("Delta 2.25 ties to even") << "SetupQvex500" << int(grid::Delta) << "2.25" << 22 << "";
    QTest::newRow("Delta 40.1 third build") << "SetupHLS" << int(grid::Delta) << "40.1" << kKept << kRangeEn + "0..40";
    QTest::newRow("Delta 20.0 second build") << "SetupQvex1000" << int(grid::Delta) << "20.0" << 200 << "";
    QTest::newRow("Delta -0.1") << "SetupHLS" << int(grid::Delta) << "-0.1" << kKept << kRangeEn + "0..40";
    // Not a number is refused as well: the field keeps its value, the message names it and its limits.
    QTest::newRow("Delta 12,5") << "SetupHLS" << int(grid::Delta) << "12,5" << kKept
                                << kNotNumericEn + " (Delta: 0..40)";
    // A decimal comma is not accepted as a number, whether the column holds whole numbers or
    // tenths.
    QTest::newRow("hours 12,5") << "SetupQvex1000" << int(grid::Hours) << "12,5" << kKept
                                << kNotNumericEn + " (Godziny: 0..99)";
    QTest::newRow("hours 12,5 first build")
        << "SetupQvex500" << int(grid::Hours) << "12,5" << kKept << kNotNumericPl + " (Godziny: 0..99)";
    // The second character is the letter O, not a zero, so the text must be refused as a whole and
    // not read as 8.
    QTest::newRow("chamber 8O first build")
        << "SetupQvex500" << int(grid::Chamber) << "8O" << kKept << kNotNumericPl + " (Temp. komory: -99..900)";
    QTest::newRow("hours 99") << "SetupHLS" << int(grid::Hours) << "99" << 99 << "";
    QTest::newRow("minutes 60") << "SetupHLS" << int(grid::Minutes) << "60" << kKept << kRangeEn + "0..59";
    QTest::newRow("humidity 100") << "SetupHLS" << int(grid::Humidity) << "100" << kKept << kRangeEn + "0..99";
    // The range is lopsided, from -999 to 1, so both the lowest value accepted and the first one
    // refused at the top are tried.
    QTest::newRow("ON/OFF -999") << "SetupHLS" << int(grid::OnOffDelta) << "-999" << -999 << "";
    QTest::newRow("ON/OFF 2") << "SetupHLS" << int(grid::OnOffDelta) << "2" << kKept << kRangeEn + "-999..1";
    QTest::newRow("additional 1 -999") << "SetupHLS" << int(grid::Additional1) << "-999" << -999 << "";
    QTest::newRow("additional 2 -1") << "SetupHLS" << int(grid::Additional2) << "-1" << kKept << kRangeEn + "0..2000";
    // 65000 is above 32767, so this row would fail if the value passed through a signed 16-bit
    // field.
    QTest::newRow("work 65000") << "SetupHLS" << int(grid::WorkTime) << "65000" << 65000 << "";
    QTest::newRow("pause 65001") << "SetupHLS" << int(grid::PauseTime) << "65001" << kKept << kRangeEn + "0..65000";
    // An empty field is treated as not numeric. It does not count as 0, which would be within the
    // limits.
    QTest::newRow("empty") << "SetupHLS" << int(grid::Chamber) << "" << kKept
                           << kNotNumericEn + " (Temp. komory: -99..400)";
}

void TestProgramEditing::typedValues()
{
    QFETCH(QString, build);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(int, field);
    QFETCH(QString, message);
    const BuildProfile& profile = profileOf(build);
    EditorBench b(profile);
    TProgramProj p = sampleProgram(profile, 7, "SEVEN");
    ProgramEditing editing(b.context, p);
    // The marker is replaced by the value step 3 holds now, so refused and accepted entries can go
    // through the same checks.
    if (field == kKept)
        field = grid::field(p.steps[3], column);
    editing.takeTyped(3, column, text);
    QCOMPARE(grid::field(editing.record().steps[3], column), field);
    // The whole list is compared, so an accepted value must give no message and a refused one
    // exactly one.
    QCOMPARE(b.ownMessages(), message.isEmpty() ? QStringList{} : QStringList{message});
    // Nothing else of the record moved.
    TProgramProj expected = p;
    // The expectation is the original program with this single field set. For a refused entry that
    // writes back the same value, and the packed records must still be equal.
    grid::setField(expected.steps[3], column, field);
    QCOMPARE(editing.record().pack(), expected.pack());
}

void TestProgramEditing::processCells_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<int>("programNumber");
    QTest::addColumn<int>("process");
    QTest::addColumn<QString>("text");
    // Each build is tried at its last valid process and just past it: 20 and 21 in the first, 32
    // and 33 in the second. Numbers outside the table, 0 included, show the placeholder.
    QTest::newRow("0 first build") << "SetupQvex500" << 7 << 0 << "Brak danych";
    QTest::newRow("21 first build") << "SetupQvex500" << 7 << 21 << "Brak danych";
    QTest::newRow("20 first build") << "SetupQvex500" << 7 << 20 << "PROC 20";
    QTest::newRow("33 second build") << "SetupQvex1000" << 7 << 33 << "Brak danych";
    QTest::newRow("32 second build") << "SetupQvex1000" << 7 << 32 << "PROC 32";
    QTest::newRow("20 third build") << "SetupHLS" << 7 << 20 << "Brak danych";
    QTest::newRow("washing table for 101") << "SetupHLS" << 101 << 3 << "WASH 3";
}

void TestProgramEditing::processCells()
{
    QFETCH(QString, build);
    QFETCH(int, programNumber);
    QFETCH(int, process);
    QFETCH(QString, text);
    const BuildProfile& profile = profileOf(build);
    EditorBench b(profile);
    // The two tables get different prefixes, so the cell text tells which one the name came from.
    // Program 101 must look in the washing table.
    for (int i = 0; i < b.doc.projekt().processes.size(); ++i)
        b.doc.projekt().processes[i].name = "PROC " + QByteArray::number(i + 1);
    for (int i = 0; i < b.doc.projekt().washingProcesses.size(); ++i)
        b.doc.projekt().washingProcesses[i].name = "WASH " + QByteArray::number(i + 1);
    TProgramProj p = sampleProgram(profile, programNumber, "P");
    p.steps[0].processNumber = process;
    ProgramEditing editing(b.context, p);
    QCOMPARE(editing.cell(0, grid::Process, QStringLiteral("Brak danych")), text);
    const QStringList items = editing.processItems(QStringLiteral("Brak danych"));
    // The placeholder takes one item ahead of the processes, so an item's index equals the process
    // number it stands for.
    QCOMPARE(items.size(), 1 + grid::processCount(profile, programNumber == 101));
    QCOMPARE(items.first(), QStringLiteral("Brak danych"));
    // The first item stores 0.
    editing.takeProcess(0, 0);
    QCOMPARE(editing.record().steps[0].processNumber, 0);
    // Index -1, which Qt uses for no selection, must not be stored as a process number; the 0 from
    // the call before stays.
    editing.takeProcess(0, -1);
    QCOMPARE(editing.record().steps[0].processNumber, 0);
}

void TestProgramEditing::stepRows_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<int>("stepCount");
    QTest::addColumn<int>("rows");
    // A step count of 0 is shown as 30 rows; other counts are shown as they are.
    QTest::newRow("first build") << "SetupQvex500" << 0 << 30;
    QTest::newRow("0 shows 30") << "SetupHLS" << 0 << 30;
    QTest::newRow("50") << "SetupQvex1000" << 50 << 50;
    QTest::newRow("30") << "SetupHLS" << 30 << 30;
}

void TestProgramEditing::stepRows()
{
    QFETCH(QString, build);
    QFETCH(int, stepCount);
    QFETCH(int, rows);
    const BuildProfile& profile = profileOf(build);
    EditorBench b(profile);
    TProgramProj p = sampleProgram(profile, 7, "P");
    p.stepCount = stepCount;
    // 125 tenths, to be displayed as 12.5.
    p.steps[0].delta = 125;
    ProgramEditing editing(b.context, p);
    QCOMPARE(editing.rows(), rows);
    // The 30 rows are for display only. Writing them into the record would change a program that
    // was merely opened.
    QCOMPARE(editing.record().stepCount, stepCount);  // 0 stays 0
    // Leading blanks are part of the cell text and differ by column: Step, Hours and Chamber have
    // them, Delta and WorkTime do not.
    QCOMPARE(editing.cell(0, grid::Step, {}), QStringLiteral("       1"));
    QCOMPARE(editing.cell(0, grid::Delta, {}), QStringLiteral("12.5"));
    QCOMPARE(editing.cell(0, grid::Hours, {}), QStringLiteral("     0"));
    QCOMPARE(editing.cell(0, grid::Chamber, {}), QStringLiteral("         100"));
    QCOMPARE(editing.cell(0, grid::WorkTime, {}), QStringLiteral("100"));
}

void TestProgramEditing::nameFoldedUpperAndShort()
{
    EditorBench b(BuildProfile::setupQvex500());
    TProgramProj p = sampleProgram(BuildProfile::setupQvex500(), 7, "OLD");
    ProgramEditing editing(b.context, p);
    editing.setNameText(QStringLiteral("żółta gęś ćma i kot"));
    // The cut at 14 characters falls right after the blank behind CMA. That blank is kept, so the
    // stored name is not trimmed.
    QCOMPARE(editing.record().name, QByteArray("ZOLTA GES CMA "));
    QCOMPARE(editing.nameText(), QStringLiteral("ZOLTA GES CMA "));
}

void TestProgramEditing::singleProgramFileKeepsSlotNumber_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("numberOffset");
    // File size and position of the number for one record. The four-byte number ends 12 bytes
    // before the end of the file in this build and 16 bytes before it in the other two.
    QTest::newRow("SetupQvex500") << "SetupQvex500" << 2708 << 2692;
    QTest::newRow("SetupQvex1000") << "SetupQvex1000" << 17672 << 17652;
    QTest::newRow("SetupHLS") << "SetupHLS" << 17672 << 17652;
}

void TestProgramEditing::singleProgramFileKeepsSlotNumber()
{
    QFETCH(QString, build);
    QFETCH(int, size);
    QFETCH(int, numberOffset);
    const BuildProfile& profile = profileOf(build);
    EditorBench b(profile);
    const QString from = b.folder.filePath("other.p1w");
    // The file is written by program 42, so both a number and a name that differ from slot 7 are
    // on offer when it is loaded.
    ProgramEditing other(b.context, sampleProgram(profile, 42, "FROM FILE"));
    QVERIFY(other.save(from));
    QCOMPARE(QFileInfo(from).size(), qint64(size));

    ProgramEditing seven(b.context, sampleProgram(profile, 7, "SEVEN"));
    QVERIFY(seven.load(from));
    // Everything but the number comes from the file; otherwise slot 7 would turn into a second
    // program 42.
    QCOMPARE(seven.record().number, 7);
    QCOMPARE(seven.record().name, QByteArray("FROM FILE"));
    const QString to = b.folder.filePath("seven.p1w");
    QVERIFY(seven.save(to));
    QFile f(to);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QCOMPARE(bytes.size(), size);
    // The number is stored with its low byte first. The length 4 must be given, since the zero
    // bytes would otherwise end the string after the 7.
    QCOMPARE(bytes.mid(numberOffset, 4), QByteArray("\x07\x00\x00\x00", 4));
    const QJsonObject o = readProjectFile(build, to);
    QVERIFY2(!o.isEmpty(), "the independent reader failed (its warning above)");
    const QJsonObject p = o["programs"].toArray()[0].toObject();
    QCOMPARE(p["number"].toInt(), 7);
    QCOMPARE(p["name"].toString(), QStringLiteral("FROM FILE"));
    // A step value is read back as well, so the check reaches beyond the name and number.
    QCOMPARE(p["steps"].toObject()["2"].toObject()["chamberTemp"].toInt(), 102);
}

void TestProgramEditing::shortListFileChangesFirstSlotsOnly_data()
{
    QTest::addColumn<QString>("build");
    QTest::newRow("SetupQvex500") << "SetupQvex500";
    QTest::newRow("SetupHLS") << "SetupHLS";
}

void TestProgramEditing::shortListFileChangesFirstSlotsOnly()
{
    QFETCH(QString, build);
    const BuildProfile& profile = profileOf(build);
    EditorBench b(profile);
    const QString path = b.folder.filePath("three.plw");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Records follow each other without a header. Their numbers, 80 to 82, match none of the slots
    // they will land in.
    for (int i = 0; i < 3; ++i)
        f.write(sampleProgram(profile, 80 + i, "FILE " + QByteArray::number(i)).pack());
    f.write(QByteArray(100, 'x'));  // a short last record: skipped
    f.close();
    QVector<TProgramProj>& programs = b.doc.projekt().programs;
    // Qt containers share data until one is changed, so this copy keeps the old contents when the
    // load writes to the table.
    const QVector<TProgramProj> before = programs;
    ProgramListing listing(b.context);
    QVERIFY(listing.load(path));
    for (int i = 0; i < programs.size(); ++i) {
        if (i < 3) {
            QCOMPARE(programs[i].name, "FILE " + QByteArray::number(i));
            // Unlike loading a single program, loading a list takes over the numbers in the file.
            QCOMPARE(programs[i].number, 80 + i);  // renumbered only by a send
        } else {
            QCOMPARE(programs[i].pack(), before[i].pack());
        }
    }
    // The load counts as one change, however many records it brought.
    QCOMPARE(b.changes, 1);
    QCOMPARE(listing.name(0), QStringLiteral("FILE 0"));
}

void TestProgramEditing::fileFailuresReported()
{
    EditorBench b(BuildProfile::setupHls());
    ProgramListing listing(b.context);
    const QVector<TProgramProj> before = b.doc.projekt().programs;
    QVERIFY(!listing.load(b.folder.filePath("missing.plw")));
    QVERIFY(!listing.save(b.folder.filePath("no/such/folder/list.plw")));
    int errors = 0;
    // Each matching call adds 1, because the condition yields a bool. One error message is
    // expected from the load and one from the save.
    for (const auto& c : b.prompt.calls())
        errors += c.kind == ui::ScriptedPrompt::Kind::Message && c.icon == ui::MessageIcon::Error;
    QCOMPARE(errors, 2);
    // Neither failure may mark the project as changed.
    QCOMPARE(b.changes, 0);
    QCOMPARE(b.doc.projekt().programs.size(), before.size());
    // A save over an existing file replaces it whole.
    const QString path = b.folder.filePath("list.plw");
    QVERIFY(listing.save(path));
    // All 99 programs are written, used or not: 99 * 17672 = 1749528 bytes.
    QCOMPARE(QFileInfo(path).size(), qint64(99 * 17672));
    // The pattern ends in an asterisk so that a temporary file left beside the list would be
    // counted too.
    QVERIFY(QDir(b.folder.path()).entryList({QStringLiteral("list.plw*")}, QDir::Files).size() == 1);
}

void TestProgramEditing::listEditTakesOnlyAccepted()
{
    EditorBench b(BuildProfile::setupHls());
    QVector<TProgramProj>& programs = b.doc.projekt().programs;
    programs[4].number = 77;
    // Packed after the number was set to 77, so a refused edit has to leave even that wrong number
    // in place.
    const QByteArray before = programs[4].pack();
    ProgramListing listing(b.context);
    int seen = -1;
    QVERIFY(!listing.edit(5, [&](TProgramProj& p) {
        seen = p.number;
        p.name = "CHANGED";
        return false;
    }));
    // The callback already sees 5, the row's number, although the table still says 77: the copy is
    // renumbered before it is handed over.
    QCOMPARE(seen, 5);
    QCOMPARE(programs[4].pack(), before);
    QCOMPARE(b.changes, 0);
    QVERIFY(listing.edit(5, [&](TProgramProj& p) {
        p.name = "CHANGED";
        return true;
    }));
    QCOMPARE(programs[4].name, QByteArray("CHANGED"));
    // An accepted copy brings its number along, so 77 becomes 5 in the project.
    QCOMPARE(programs[4].number, 5);
    QCOMPARE(b.changes, 1);
    // Programs are counted from 1, so 0 is refused even though the callback would accept.
    QVERIFY(!listing.edit(0, [](TProgramProj&) { return true; }));
}

// Creates a main() without a GUI, which is enough because the tests call the editing logic
// directly.
QTEST_GUILESS_MAIN(TestProgramEditing)
#include "tst_programediting.moc"
