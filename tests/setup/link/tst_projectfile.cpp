/*
 * Tests how a project document is created, opened, saved and converted from older layouts, and
 * what it keeps when a file operation fails. A project is one main record plus side files whose
 * names add h, pid or ric to the full path, so most tests write or check them together. Tests that
 * touch files use a temporary folder and compare raw bytes or unpacked records. Several offsets
 * are typed in here instead of being taken from ProjectLayout, and one test uses a separate
 * reader, so that a mistake in the shared layout code cannot confirm itself. In the document, New
 * leaves the project untitled, and Save then asks for a name until a path is given.
 */
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "tests/setup/link/ProjectReader.h"
#include "common/records/BuildProfile.h"
#include "common/records/ProjectConversion.h"
#include "setup/link/ProjectDocument.h"
#include "common/records/RecordBytes.h"

using namespace setup;

namespace {

// A name other than the first two gives the HLS profile, a misspelt one included, so a typing
// error in a data row does not fail here but shows up later as wrong sizes.
const BuildProfile& profileNamed(const QString& name)
{
    if (name == QLatin1String("SetupQvex500"))
        return BuildProfile::setupQvex500();
    if (name == QLatin1String("SetupQvex1000"))
        return BuildProfile::setupQvex1000();
    return BuildProfile::setupHls();
}

// A fixed seed gives the same bytes on each run, so a failure can be repeated. Random content also
// fills unused bytes and the tails of strings, where a lost byte would go unnoticed among zeros.
QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator gen(seed);
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(gen.bounded(256));
    return b;
}

// QVERIFY2 and QCOMPARE leave just this helper: after a failure the test is marked as failed but
// its body goes on. The file is closed when f goes out of scope, so the bytes can be read as soon
// as the call returns.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A file that cannot be opened gives the same empty array as an empty file, so tests for a missing
// file use QFile::exists instead.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Writes a length-prefixed text the way the record tables define it.
void plantText(QByteArray& b, int off, const QByteArray& text)
{
    // "OLD5" becomes 04 4F 4C 44 35. The length has to fit one byte and the text its field. As
    // many bytes are replaced as put in, so later offsets hold, and the bytes behind the text keep
    // their old content, which the comparison with random records relies on.
    b[off] = char(text.size());
    b.replace(off + 1, text.size(), text);
}

// The lowest byte comes first: 300 is stored as 2C 01 00 00.
void plantI32(QByteArray& b, int off, qint32 v)
{
    bus::putI32Le(b, off, v);
}

// Where special states begin and how many there are, per build (from the layout table).
struct StateTable {
    int offset;
    int count;
};

// Typed in rather than read from ProjectLayout, so the byte comparison does not lean on the table
// it checks. A changed layout has to be entered here as well.
StateTable statesOf(const QString& build)
{
    if (build == QLatin1String("SetupQvex500"))
        return {281356, 10};
    if (build == QLatin1String("SetupQvex1000"))
        return {1793680, 6};
    return {1791760, 6};
}

// An older layout as its table gives it.
struct OldLayout {
    // The members are filled by position from the lists in olderLayoutsConvert_data, so the order
    // here and there must match. An outputs value of -1 means that the layout has none.
    int size, steps, washing, proc, procCount, wproc, wprocCount, relays, states, alarms, inputs, setup, outputs;
    // A program is 52 bytes and 88 for each step, then 16 more in the small form (52 + 2640 + 16 =
    // 2708) or 20 in the large one (52 + 17600 + 20 = 17672).
    int programSize() const { return steps == 30 ? 2708 : 17672; }
};

}  // namespace

// The conversion column stores the enum in a QVariant, which needs this declaration. It has to
// stand outside any namespace.
Q_DECLARE_METATYPE(ProjectConversion)

class TestProjectFile : public QObject {
    Q_OBJECT
private slots:
    void layoutsAreContiguous();
    void newAndSaveGivesFileSizes_data();
    void newAndSaveGivesFileSizes();
    void newFromTemplateNeverOverwritesIt_data();
    void newFromTemplateNeverOverwritesIt();
    void openSaveKeepsEveryByte_data();
    void openSaveKeepsEveryByte();
    void independentReaderFindsPlantedValues_data();
    void independentReaderFindsPlantedValues();
    void readPlanFollowsNameRules_data();
    void readPlanFollowsNameRules();
    void olderLayoutsConvert_data();
    void olderLayoutsConvert();
    void failedOpenKeepsTheProject();
    void newWithoutTemplateStartsClean();
    void bareNewNameAsksForName();
    void relayIconDefaultsDependOnHowTheProjectOpens();
    void failedWriteKeepsTheOldFiles();
};

// Walks each layout from the programs to the end and checks that a section begins where the one
// before it stops. With small programs and 32 processes: 104 + 100 * 2708 = 270904, one washing
// program more is 273612, and 32 * 120 more is 277452. An offset changed without those after it
// breaks the chain.
void TestProjectFile::layoutsAreContiguous()
{
    const ProjectLayout* layouts[] = {&ProjectLayout::setupQvex500(),
                                      &ProjectLayout::setupQvex1000(),
                                      &ProjectLayout::setupHls(),
                                      &ProjectLayout::smallPrograms32Processes(),
                                      &ProjectLayout::smallPrograms16Processes(),
                                      &ProjectLayout::largeWithoutOutputs(),
                                      &ProjectLayout::compactWithoutOutputs()};
    for (const ProjectLayout* l : layouts) {
        QCOMPARE(ProjectLayout::ProgramsOffset + 100 * l->programSize(), l->washingProgram);
        QCOMPARE(l->washingProgram + l->programSize(), l->processes);
        QCOMPARE(l->processes + 120 * l->processCount, l->washingProcesses);
        QCOMPARE(l->washingProcesses + 120 * l->washingProcessCount, l->relays);
        QCOMPARE(l->relays + 32 * 92, l->specialStates);
        QCOMPARE(l->specialStates + 144 * l->specialStateCount, l->alarms);
        QCOMPARE(l->alarms + 21 * 128, l->inputTypes);
        QCOMPARE(l->inputTypes + 16, l->setupBlock);
        const int afterSetup = l->setupBlock + 202;
        if (l->hasAnalogOutputs()) {
            // The outputs start at the next multiple of 8 after the setup block, so the gap
            // varies: 2 bytes in the small layout with 32 processes (288006 to 288008), 6 in the
            // HLS layout (1795530 to 1795536).
            QVERIFY(l->analogOutputs - afterSetup >= 0 && l->analogOutputs - afterSetup <= 6);
            QCOMPARE(l->analogOutputs + 5 * 264, l->size);
        } else {
            // Without outputs, 2 bytes after the setup block round the size up to a multiple of 4,
            // as from 1799370 to 1799372.
            QCOMPARE(afterSetup + 2, l->size);
        }
    }
}

void TestProjectFile::newAndSaveGivesFileSizes_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("hasIcons");
    QTest::newRow("SetupQvex500") << "SetupQvex500" << qint64(287024) << true;
    QTest::newRow("SetupQvex1000") << "SetupQvex1000" << qint64(1798776) << false;
    QTest::newRow("SetupHLS") << "SetupHLS" << qint64(1796856) << false;
}

// Follows a project without a template from New through the first named save to a plain save, then
// checks its fixed values in the raw bytes, not through the document that wrote them.
void TestProjectFile::newAndSaveGivesFileSizes()
{
    QFETCH(QString, build);
    QFETCH(qint64, size);
    QFETCH(bool, hasIcons);
    const BuildProfile& profile = profileNamed(build);
    QTemporaryDir dir;
    ProjectDocument doc(profile, dir.path());

    QCOMPARE(doc.NowyProjekt(), ProjectResult::Ok);
    QVERIFY(doc.isModified());
    QCOMPARE(doc.projectName(), ProjectDocument::untitledName());
    // Save after New must ask for a name instead of creating or overwriting the template.
    QCOMPARE(doc.ZapiszProjekt(false), ProjectResult::NeedsName);
    QVERIFY(!QFile::exists(doc.templatePath()));

    const QString path = dir.filePath(QStringLiteral("p.") + profile.extension);
    // The edit goes to the working project, while onDisk is a separate state that must not follow
    // it. They differ until the save and have to be equal after it.
    doc.projekt().alarms[2].delay = 17;
    QVERIFY(doc.onDisk().projekt.alarms[2].delay != 17);
    QCOMPARE(doc.ZapiszProjekt(false, path), ProjectResult::Ok);
    QVERIFY(!doc.isModified());
    // What was saved is on disk.
    QCOMPARE(doc.onDisk().projekt.pack(*profile.layout), doc.projekt().pack(*profile.layout));
    QCOMPARE(doc.projectName(), path);
    QCOMPARE(QFileInfo(path).size(), size);
    // The side files have fixed sizes: 550 bytes of passwords in slots of 11, five PIDs of 272
    // bytes, and 32 icon bytes in the build that has them.
    QCOMPARE(QFileInfo(path + "h").size(), qint64(550));
    QCOMPARE(QFileInfo(path + "pid").size(), qint64(5 * 272));
    QCOMPARE(QFileInfo::exists(path + "ric"), hasIcons);
    if (hasIcons)
        QCOMPARE(QFileInfo(path + "ric").size(), qint64(32));
    // Now the project has a name of its own: a plain Save writes it.
    QCOMPARE(doc.ZapiszProjekt(false), ProjectResult::Ok);

    // The new project's fixed values, read back from the bytes.
    const QByteArray b = readFile(path);
    const ProjectLayout& l = *profile.layout;
    // The washing program carries number 101, after the hundred ordinary ones. Relays, states and
    // alarms begin with a 4-byte number, so a state's name starts at +4.
    QCOMPARE(bus::getI32Le(b, l.washingProgram + TProgramProj::numberOffset(l.stepsPerProgram)), 101);
    QCOMPARE(bus::getShortString(b, l.specialStates + 4, 50), profile.specialStateNames.first());
    QCOMPARE(bus::getShortString(b, l.specialStates + (l.specialStateCount - 1) * 144 + 4, 50),
             profile.specialStateNames.last());
    QCOMPARE(bus::getI32Le(b, l.relays + 31 * 92), 32);
    QCOMPARE(bus::getI32Le(b, l.alarms + 20 * 128), 21);
    const int program100 = ProjectLayout::ProgramsOffset + 99 * l.programSize();
    if (profile.resetsProgramsOnNew) {
        QCOMPARE(bus::getShortString(b, program100, 50), QByteArray("100"));
        QCOMPARE(bus::getI32Le(b, program100 + TProgramProj::numberOffset(30)), 100);
        // Step 30 starts at 52 + 29 * 88, and its first field is the process number, 21 in a new
        // project of the first build.
        QCOMPARE(bus::getI32Le(b, program100 + 52 + 29 * 88), 21);
        QCOMPARE(readFile(path + "ric").at(31), char(31));
    } else {
        // The hundredth slot is not numbered in the second and third builds.
        QCOMPARE(bus::getI32Le(b, program100 + TProgramProj::numberOffset(200)), 0);
        QCOMPARE(
            bus::getI32Le(b, ProjectLayout::ProgramsOffset + 98 * l.programSize() + TProgramProj::numberOffset(200)),
            99);
    }
}

void TestProjectFile::newFromTemplateNeverOverwritesIt_data()
{
    QTest::addColumn<QString>("build");
    QTest::newRow("SetupQvex500") << "SetupQvex500";
    QTest::newRow("SetupQvex1000") << "SetupQvex1000";
    QTest::newRow("SetupHLS") << "SetupHLS";
}

// The template is random, so a member that New leaves alone can be recognised by reading the same
// offset from the template bytes. After New, both kinds of save must ask for a name, and the
// template files are compared in the end to show that nothing was written over them.
void TestProjectFile::newFromTemplateNeverOverwritesIt()
{
    QFETCH(QString, build);
    const BuildProfile& profile = profileNamed(build);
    const ProjectLayout& l = *profile.layout;
    QTemporaryDir dir;
    const QString templatePath = dir.filePath(profile.templateFileName);
    const QByteArray tpl = randomBytes(l.size, 17);
    const QByteArray tplPasswords = randomBytes(550, 18);
    writeFile(templatePath, tpl);
    writeFile(templatePath + "h", tplPasswords);

    ProjectDocument doc(profile, dir.path());
    QCOMPARE(doc.NowyProjekt(), ProjectResult::Ok);
    QVERIFY(doc.isUntitled());
    QCOMPARE(doc.projectName(), ProjectDocument::untitledName());
    // Members New leaves alone come from the template.
    QCOMPARE(doc.projekt().relays[2].name, bus::getShortString(tpl, l.relays + 2 * 92 + 4, 30));
    QCOMPARE(doc.projekt().setupBlock[57], bus::getI16Le(tpl, l.setupBlock + 2 * 57));
    QCOMPARE(doc.passwords().entries[4], bus::getShortString(tplPasswords, 4 * 11, 10));
    // What New sets over it.
    QCOMPARE(doc.projekt().washingProgram.number, 101);
    for (int i = 0; i < l.specialStateCount; ++i)
        QCOMPARE(doc.projekt().specialStates[i].name, profile.specialStateNames[i]);
    // The first build resets program names and steps even when a template was read. The program
    // number is not reset: it still has to equal the template's value at 2692, which is 52 + 30 *
    // 88.
    if (profile.resetsProgramsOnNew) {
        const TProgramProj& p = doc.projekt().programs[41];
        QCOMPARE(p.name, QByteArray("42"));
        const int stepAt = ProjectLayout::ProgramsOffset + 41 * l.programSize() + 52 + 7 * 88;
        const TKrokProj& s = p.steps[7];
        QCOMPARE(s.processNumber, 21);
        QCOMPARE(s.chamberTemp, 0);
        QCOMPARE(s.minutes, 0);
        QCOMPARE(s.onOffDelta, 0);
        QCOMPARE(s.pauseTime, quint16(0));
        // The reset sets the step's known fields one by one and not the whole 88 bytes: 40 to 71
        // and 80 to 87 must still be the template's.
        QCOMPARE(s.raw.mid(40, 32), tpl.mid(stepAt + 40, 32));  // unused bytes kept
        QCOMPARE(s.raw.mid(80, 8), tpl.mid(stepAt + 80, 8));
        QCOMPARE(p.number, bus::getI32Le(tpl, ProjectLayout::ProgramsOffset + 41 * l.programSize() + 2692));
        QCOMPARE(doc.relayIcons()[9], quint8(9));
    }

    QCOMPARE(doc.ZapiszProjekt(false), ProjectResult::NeedsName);
    QCOMPARE(doc.ZapiszProjekt(true), ProjectResult::NeedsName);
    QCOMPARE(readFile(templatePath), tpl);
    QCOMPARE(readFile(templatePath + "h"), tplPasswords);
    QVERIFY(!QFile::exists(templatePath + "pid"));

    // A short template ends New: the held project stays as it was.
    writeFile(templatePath, tpl.left(1000));
    // A second document is used because it has no project yet: after the failed New it must still
    // count as not loaded and unmodified, with the template named as the failing file.
    ProjectDocument other(profile, dir.path());
    const QByteArray before = other.projekt().pack(l);
    QCOMPARE(other.NowyProjekt(), ProjectResult::FileTooShort);
    QCOMPARE(other.lastFailure().file, templatePath);
    QVERIFY(!other.isModified());
    QVERIFY(!other.isLoaded());
    QCOMPARE(other.projekt().pack(l), before);
}

void TestProjectFile::openSaveKeepsEveryByte_data()
{
    QTest::addColumn<QString>("build");
    QTest::newRow("SetupQvex500") << "SetupQvex500";
    QTest::newRow("SetupQvex1000") << "SetupQvex1000";
    QTest::newRow("SetupHLS") << "SetupHLS";
}

// Opens a project of random bytes and saves it under another name; only the imposed state names
// may differ. Padding, unused bytes and string tails are held to this too, so a byte lost between
// reading and writing is found without a check for its field.
void TestProjectFile::openSaveKeepsEveryByte()
{
    QFETCH(QString, build);
    const BuildProfile& profile = profileNamed(build);
    const int size = profile.layout->size;
    QTemporaryDir dir;
    const QString in = dir.filePath("in." + profile.extension);
    const QByteArray record = randomBytes(size, 4711);
    writeFile(in, record);
    const QByteArray passwords = randomBytes(550, 1), icons = randomBytes(32, 3);
    // Bytes 128 to 135 of the first PID are then replaced. Read lowest byte first they are
    // 7FF0000000000001, and floating-point code may set the quiet bit when it passes such a number
    // on, so a plain byte copy is the sure way to keep it.
    QByteArray pids = randomBytes(1360, 2);
    // A signalling NaN in a PID field must come back bit for bit.
    pids.replace(128, 8, QByteArray::fromHex("010000000000f07f"));
    writeFile(in + "h", passwords);
    writeFile(in + "pid", pids);
    // Written for the builds without an icon file too: they must open the project regardless and
    // not create such a file on saving.
    writeFile(in + "ric", icons);

    ProjectDocument doc(profile, dir.path());
    QCOMPARE(doc.OtworzProjekt(in), ProjectResult::Ok);
    QVERIFY(!doc.isModified());
    const QString out = dir.filePath("out." + profile.extension);
    QCOMPARE(doc.ZapiszProjekt(true, out), ProjectResult::Ok);

    // Expected: the same bytes, with states 1..6 carrying the names every read imposes.
    QByteArray expected = record;
    const StateTable states = statesOf(build);
    // The loop stops at six because the first build has ten states and keeps the file's names for
    // the last four. The random bytes behind each planted name stay in the expectation, so the
    // document has to leave them alone as well.
    for (int i = 0; i < 6; ++i)
        plantText(expected, states.offset + i * 144 + 4, profile.specialStateNames[i]);
    const QByteArray written = readFile(out);
    QCOMPARE(written.size(), size);
    if (written != expected) {
        int first = 0;
        // The sizes were found equal and the contents different, so the loop ends inside the
        // arrays. One offset is of more use than a dump of the whole record.
        while (written[first] == expected[first])
            ++first;
        QFAIL(qPrintable(QStringLiteral("first difference at byte %1").arg(first)));
    }
    QCOMPARE(readFile(out + "h"), passwords);
    QCOMPARE(readFile(out + "pid"), pids);
    if (profile.hasRelayIconFile)
        QCOMPARE(readFile(out + "ric"), icons);
    else
        QVERIFY(!QFile::exists(out + "ric"));
    // The first build keeps the file's names of states 7..10.
    if (states.count == 10)
        QCOMPARE(written.mid(states.offset + 9 * 144 + 4, 51), record.mid(states.offset + 9 * 144 + 4, 51));
}

// Borrows the rows of the byte test, so a build added there is covered here too.
void TestProjectFile::independentReaderFindsPlantedValues_data()
{
    openSaveKeepsEveryByte_data();
}

// Plants values in a new project, saves it and looks for them with readProjectFile. Many sit at
// the end of a section, such as the last step, the last process or the last alarm, where a wrong
// size or offset would move them. Others test the number format: 65000 read as a signed word would
// be -536.
void TestProjectFile::independentReaderFindsPlantedValues()
{
    QFETCH(QString, build);
    const BuildProfile& profile = profileNamed(build);
    QTemporaryDir dir;
    ProjectDocument doc(profile, dir.path());
    QCOMPARE(doc.NowyProjekt(), ProjectResult::Ok);

    TProjekt& p = doc.projekt();
    p.title = "PLANT TITLE";
    p.programs[6].name = "SEVEN";
    p.programs[6].steps[2].chamberTemp = 1234;
    p.programs[6].steps.last().pauseTime = 65000;
    p.programs[6].steps.last().onOffDelta = -3;
    p.washingProgram.name = profile.washingProgramName;
    p.washingProgram.stepCount = 50;
    p.processes.last().name = "LASTPROC";
    p.processes.last().setValues[4] = -7;
    p.processes.last().relays[31] = 1;
    p.washingProcesses[0].endCondition = 24;
    p.relays[11].name = "PUMP";
    p.relays[11].offset = -125;
    p.relays[11].inputWord = 0x0305;
    p.specialStates.last().switchOffTime = 65000;
    p.specialStates.last().relays[0] = 1;
    p.alarms[20].message = "OVERHEAT";
    p.alarms[20].delay = 65000;
    p.alarms[20].status = 2;
    p.inputTypes = {1, 2, 3, 12};
    p.setupBlock[99] = 900;
    p.setupBlock[100] = -999;
    p.analogOutputs[4].name = "AO FIVE";
    p.analogOutputs[4].pidGain = 1.5;
    p.analogOutputs[4].functionValues[3] = -40;
    p.analogOutputs[4].pidNumber = 4;
    // 100000 does not fit 16 bits, so it shows that the file keeps a wider number here.
    p.analogOutputs[4].valueAt10V = 100000;
    doc.passwords().entries[0] = "123456";
    doc.passwords().entries[36] = "ABCDEF";
    doc.pids()[4].type = 1;
    doc.pids()[4].xp = 125.0;
    doc.pids()[4].to = 1000.0;
    doc.relayIcons()[5] = 31;

    const QString path = dir.filePath("plant." + profile.extension);
    QCOMPARE(doc.ZapiszProjekt(false, path), ProjectResult::Ok);

    const QJsonObject o = readProjectFile(build, path);
    // QJson gives 0 or an empty text for a missing key, so without this check a failed read would
    // look like many wrong values. For the same reason the planted values are not zero.
    QVERIFY2(!o.isEmpty(), "the independent reader failed (its warning above)");
    QCOMPARE(o["size"].toInt(), profile.layout->size);
    QCOMPARE(o["title"].toString(), QStringLiteral("PLANT TITLE"));
    const QJsonObject program7 = o["programs"].toArray()[6].toObject();
    QCOMPARE(program7["name"].toString(), QStringLiteral("SEVEN"));
    const QJsonObject steps7 = program7["steps"].toObject();
    const QString lastStep = QString::number(profile.stepsPerProgram - 1);
    QCOMPARE(program7["stepSlots"].toInt(), profile.stepsPerProgram);
    QCOMPARE(steps7["2"].toObject()["chamberTemp"].toInt(), 1234);
    QCOMPARE(steps7[lastStep].toObject()["pauseTime"].toInt(), 65000);
    QCOMPARE(steps7[lastStep].toObject()["onOffDelta"].toInt(), -3);
    // The reader names steps by their index from 0 and leaves out those that are all zero. Step 1
    // is present in the first build because New puts process 21 there.
    if (profile.resetsProgramsOnNew)
        QCOMPARE(steps7["0"].toObject()["process"].toInt(), 21);
    else
        QVERIFY(!steps7.contains("0"));  // an all-zero step
    const QJsonObject washing = o["washingProgram"].toObject();
    QCOMPARE(washing["number"].toInt(), 101);
    QCOMPARE(washing["name"].toString(), QString::fromLatin1(profile.washingProgramName));
    // The step count is checked for 200-step programs alone. It lies in the last 4 bytes of the
    // large record, at 17668, and the small record has no such field.
    if (profile.stepsPerProgram == 200)
        QCOMPARE(washing["stepCount"].toInt(), 50);
    const QJsonObject lastProcess = o["processes"].toArray().last().toObject();
    QCOMPARE(o["processes"].toArray().size(), profile.processCount);
    QCOMPARE(lastProcess["name"].toString(), QStringLiteral("LASTPROC"));
    QCOMPARE(lastProcess["number"].toInt(), profile.processCount);
    QCOMPARE(lastProcess["setValues"].toArray()[4].toInt(), -7);
    QCOMPARE(lastProcess["relays"].toArray()[31].toInt(), 1);
    QCOMPARE(o["washingProcesses"].toArray()[0].toObject()["endCondition"].toInt(), 24);
    const QJsonObject relay12 = o["relays"].toArray()[11].toObject();
    QCOMPARE(relay12["name"].toString(), QStringLiteral("PUMP"));
    QCOMPARE(relay12["number"].toInt(), 12);
    QCOMPARE(relay12["p5"].toInt(), -125);
    QCOMPARE(relay12["inputWord"].toInt(), 0x0305);
    const QJsonObject lastState = o["specialStates"].toArray().last().toObject();
    QCOMPARE(lastState["switchOffTime"].toInt(), 65000);
    QCOMPARE(lastState["relays"].toArray()[0].toInt(), 1);
    QCOMPARE(o["specialStates"].toArray()[1].toObject()["name"].toString(),
             QString::fromLatin1(profile.specialStateNames[1]));
    const QJsonObject alarm21 = o["alarms"].toArray()[20].toObject();
    QCOMPARE(alarm21["message"].toString(), QStringLiteral("OVERHEAT"));
    QCOMPARE(alarm21["delay"].toInt(), 65000);
    QCOMPARE(alarm21["status"].toInt(), 2);
    QCOMPARE(o["inputTypes"].toArray(), QJsonArray({1, 2, 3, 12}));
    QCOMPARE(o["setupBlock"].toArray()[99].toInt(), 900);
    QCOMPARE(o["setupBlock"].toArray()[100].toInt(), -999);
    const QJsonObject output5 = o["analogOutputs"].toArray()[4].toObject();
    QCOMPARE(output5["name"].toString(), QStringLiteral("AO FIVE"));
    QCOMPARE(output5["pidGain"].toDouble(), 1.5);
    QCOMPARE(output5["functions"].toArray()[3].toInt(), -40);
    QCOMPARE(output5["pidNumber"].toInt(), 4);
    QCOMPARE(output5["valueAt10V"].toInt(), 100000);
    QCOMPARE(o["passwords"].toArray()[0].toString(), QStringLiteral("123456"));
    QCOMPARE(o["passwords"].toArray()[36].toString(), QStringLiteral("ABCDEF"));
    const QJsonObject pid5 = o["pids"].toArray()[4].toObject();
    QCOMPARE(pid5["type"].toInt(), 1);
    QCOMPARE(pid5["xp"].toDouble(), 125.0);
    QCOMPARE(pid5["to"].toDouble(), 1000.0);
    if (profile.hasRelayIconFile)
        QCOMPARE(o["relayIcons"].toArray()[5].toInt(), 31);
}

// The layout follows from the build and the path text alone; no file is written for these rows.
// The ending counts first, in either case. Failing that, .hv4 or .hv3 elsewhere in the path, even
// in a folder name, picks a large layout without outputs. The first build takes its own layout for
// both names tried.
void TestProjectFile::readPlanFollowsNameRules_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<ProjectConversion>("conversion");
    using C = ProjectConversion;
    QTest::newRow("500 own") << "SetupQvex500"
                             << "/x/p.hv4" << 287024 << C::None;
    QTest::newRow("500 any name") << "SetupQvex500"
                                  << "/x/p.hvp" << 287024 << C::None;
    QTest::newRow("1000 hv4") << "SetupQvex1000"
                              << "/x/p.hv4" << 1798776 << C::None;
    QTest::newRow("1000 HV4 upper case") << "SetupQvex1000"
                                         << "/x/P.HV4" << 1798776 << C::None;
    // An HLS file is a foreign layout to this build although its programs have the same size: it
    // is 1798776 - 1796856 = 1920 bytes shorter, which is 16 process records of 120 bytes.
    QTest::newRow("1000 hv3") << "SetupQvex1000"
                              << "/x/p.hv3" << 1796856 << C::FromHlsLayout;
    QTest::newRow("1000 hvp") << "SetupQvex1000"
                              << "/x/p.hvp" << 289328 << C::FromSmallPrograms;
    QTest::newRow("1000 hv2") << "SetupQvex1000"
                              << "/x/p.hv2" << 289328 << C::FromSmallPrograms;
    QTest::newRow("1000 .hv4 inside") << "SetupQvex1000"
                                      << "/x/p.hv4.bak" << 1799372 << C::FromLargeWithoutOutputs;
    QTest::newRow("1000 .hv3 in folder") << "SetupQvex1000"
                                         << "/x.hv3/p.dat" << 1799372 << C::FromLargeWithoutOutputs;
    QTest::newRow("HLS hv3") << "SetupHLS"
                             << "/x/p.hv3" << 1796856 << C::None;
    // The same conversion as for the second build but from another size: this small layout has 16
    // processes in each list instead of 32, so it is 2 * 16 * 120 = 3840 bytes shorter than
    // 289328.
    QTest::newRow("HLS hv4") << "SetupHLS"
                             << "/x/p.hv4" << 285488 << C::FromSmallPrograms;
    QTest::newRow("HLS hvp") << "SetupHLS"
                             << "/x/p.hvp" << 285488 << C::FromSmallPrograms;
    QTest::newRow("HLS .hv3 inside") << "SetupHLS"
                                     << "/x/p.hv3.old" << 1795532 << C::FromCompactWithoutOutputs;
}

void TestProjectFile::readPlanFollowsNameRules()
{
    QFETCH(QString, build);
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(ProjectConversion, conversion);
    const ProjectReadPlan plan = projectReadPlan(profileNamed(build), name);
    QCOMPARE(plan.layout->size, size);
    QCOMPARE(plan.conversion, conversion);
}

// Name and list of a row belong together, because the name picks the layout by the rules of the
// read plan. The first entry can be checked from the last ones: with outputs 288008 + 5 * 264 =
// 289328, without them the setup block plus 204, so 1799168 + 204 = 1799372.
void TestProjectFile::olderLayoutsConvert_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QList<int>>("layout");
    QTest::addColumn<bool>("withTemplate");
    // size, steps, washing program, processes (offset, count), washing processes
    // (offset, count), relays, states, alarms, input types, setup block, outputs
    const QList<int> small32{289328, 30,     270904, 273612, 32,     277452, 32,
                             281292, 284236, 285100, 287788, 287804, 288008};
    const QList<int> small16{285488, 30,     270904, 273612, 16,     275532, 16,
                             277452, 280396, 281260, 283948, 283964, 284168};
    const QList<int> hls{1796856, 200,     1767304, 1784976, 16,      1786896, 16,
                         1788816, 1791760, 1792624, 1795312, 1795328, 1795536};
    const QList<int> large{1799372, 200,     1767304, 1784976, 32,      1788816, 32,
                           1792656, 1795600, 1796464, 1799152, 1799168, -1};
    const QList<int> compact{1795532, 200,     1767304, 1784976, 16,      1786896, 16,
                             1788816, 1791760, 1792624, 1795312, 1795328, -1};
    QTest::newRow("1000 .hvp, template") << "SetupQvex1000"
                                         << "old.hvp" << small32 << true;
    QTest::newRow("1000 .hv2, no template") << "SetupQvex1000"
                                            << "old.hv2" << small32 << false;
    QTest::newRow("HLS .hvp, template") << "SetupHLS"
                                        << "old.hvp" << small16 << true;
    QTest::newRow("HLS .hvp, no template") << "SetupHLS"
                                           << "old.hvp" << small16 << false;
    QTest::newRow("1000 .hv3, template") << "SetupQvex1000"
                                         << "old.hv3" << hls << true;
    QTest::newRow("1000 .hv3, no template") << "SetupQvex1000"
                                            << "old.hv3" << hls << false;
    QTest::newRow("1000 .hv4.bak, template") << "SetupQvex1000"
                                             << "old.hv4.bak" << large << true;
    QTest::newRow("HLS .hv3.old, template") << "SetupHLS"
                                            << "old.hv3.old" << compact << true;
    QTest::newRow("HLS .hv3.old, no template") << "SetupHLS"
                                               << "old.hv3.old" << compact << false;
}

// Three sources get different marks: OLD or O in the file opened, TPL in the template, PREV in a
// project opened before. After the conversion each checked field must carry the mark of the source
// it is due from, or a fresh default where there is no template.
void TestProjectFile::olderLayoutsConvert()
{
    QFETCH(QString, build);
    QFETCH(QString, fileName);
    QFETCH(QList<int>, layout);
    QFETCH(bool, withTemplate);
    const OldLayout old{layout[0], layout[1], layout[2], layout[3],  layout[4],  layout[5], layout[6],
                        layout[7], layout[8], layout[9], layout[10], layout[11], layout[12]};
    const bool smallPrograms = old.steps == 30;
    const BuildProfile& profile = profileNamed(build);
    QTemporaryDir dir;

    if (withTemplate) {
        // The values sit where an older file has nothing to give. Index 30 is step 31, the first
        // one beyond a 30-step program, so 9 and 555 can come from the template alone.
        TProjekt t = projectrules::freshProject(profile);
        t.programs[4].steps[30].processNumber = 9;
        t.programs[4].steps[30].chamberTemp = 555;
        for (TProcesProj& process : t.processes)
            process.name = "TPLP";
        t.washingProgram.name = "TPLWASH";
        t.inputTypes = {7, 7, 7, 7};
        for (TWyjscieAnalogoweProj& output : t.analogOutputs)
            output.name = "TPLAO";
        writeFile(dir.filePath(profile.templateFileName), t.pack(*profile.layout));
    }

    // A project loaded before, whose content must not leak into the conversion.
    ProjectDocument doc(profile, dir.path());
    {
        TProjekt prev = projectrules::freshProject(profile);
        prev.title = "PREVTITLE";
        prev.programs[4].steps[30].processNumber = 44;
        prev.programs[4].steps[30].chamberTemp = 4444;
        for (TProcesProj& process : prev.processes)
            process.name = "PREV";
        prev.washingProgram.name = "PREVWASH";
        prev.inputTypes = {3, 3, 3, 3};
        for (TWyjscieAnalogoweProj& output : prev.analogOutputs)
            output.name = "PREVAO";
        const QString prevPath = dir.filePath("prev." + profile.extension);
        writeFile(prevPath, prev.pack(*profile.layout));
        QCOMPARE(doc.OtworzProjekt(prevPath), ProjectResult::Ok);
        // Proves that the previous project is really loaded; otherwise its absence after the
        // conversion would mean nothing.
        QCOMPARE(doc.projekt().programs[4].steps[30].chamberTemp, 4444);
    }

    // The older file, built by hand from its table.
    QByteArray b(old.size, '\0');
    plantText(b, 0, "OLDTITLE");
    const int program5 = 104 + 4 * old.programSize();
    const int numberAt = 52 + 88 * old.steps;
    plantText(b, program5, "OLD5");
    // The number 77 differs from the slot's own number 5, so the result shows whether the file's
    // number was kept or the program counted anew.
    plantI32(b, program5 + numberAt, 77);
    plantI32(b, program5 + 52, 3);                                            // step 1: process 3
    plantI32(b, program5 + 52 + 29 * 88 + 4, 300);                            // step 30: chamber temperature
    b.replace(program5 + 52 + 29 * 88 + 40, 32, QByteArray(32, char(0xAB)));  // step 30: unused bytes
    if (!smallPrograms) {
        plantI32(b, program5 + 52 + 199 * 88 + 4, 2000);  // step 200
        plantI32(b, program5 + 17668, 50);
    }
    plantText(b, old.washing, "OLDWASH");
    plantI32(b, old.washing + numberAt, 55);
    for (int i = 0; i < old.procCount; ++i)
        plantText(b, old.proc + i * 120 + 4, "OP" + QByteArray::number(i + 1));
    for (int i = 0; i < old.wprocCount; ++i)
        plantText(b, old.wproc + i * 120 + 4, "OW" + QByteArray::number(i + 1));
    plantText(b, old.relays + 31 * 92 + 4, "OR32");
    // States 1 and 6 get names that the imposed ones must replace. The switch-off time 66 in state
    // 6 has to survive, so the name alone may be overwritten, not the state.
    plantText(b, old.states + 4, "XX");
    plantText(b, old.states + 5 * 144 + 4, "OS6");
    plantI32(b, old.states + 5 * 144 + 56, 66);
    plantText(b, old.alarms + 20 * 128 + 4, "OA21");
    for (int i = 0; i < 4; ++i)
        plantI32(b, old.inputs + 4 * i, 9);
    // Byte 200 is word 100, the last of the block's 101 words, so a copy that stops one word early
    // is noticed.
    bus::putI16Le(b, old.setup + 200, -100);
    if (old.outputs >= 0)
        plantText(b, old.outputs + 4 * 264, "OAO5");
    const QString oldPath = dir.filePath(fileName);
    writeFile(oldPath, b);

    QCOMPARE(doc.OtworzProjekt(oldPath), ProjectResult::Ok);
    const TProjekt& p = doc.projekt();
    QCOMPARE(p.programs.size(), 100);
    QCOMPARE(p.programs[4].stepCapacity(), 200);
    QCOMPARE(p.processes.size(), profile.processCount);
    QCOMPARE(p.title, QByteArray("OLDTITLE"));

    const TProgramProj& prog = p.programs[4];
    QCOMPARE(prog.name, QByteArray("OLD5"));
    // Small programs are numbered by their place, so slot 4 becomes 5 and the planted 77 is
    // dropped. They hold no step count and get 30. Large programs keep their 77 and 50.
    QCOMPARE(prog.number, smallPrograms ? 5 : 77);
    QCOMPARE(prog.stepCount, smallPrograms ? 30 : 50);
    QCOMPARE(prog.steps[0].processNumber, 3);
    QCOMPARE(prog.steps[29].chamberTemp, 300);
    QCOMPARE(prog.steps[29].raw.mid(40, 32), QByteArray(32, char(0xAB)));
    if (smallPrograms) {
        // Steps 31..200 are not in the older layout: the template's, never the previous project's.
        QCOMPARE(prog.steps[30].processNumber, withTemplate ? 9 : 0);
        QCOMPARE(prog.steps[30].chamberTemp, withTemplate ? 555 : 0);
        // The small file does contain a washing program, OLDWASH with number 55, but it is not
        // taken over: the name comes from the template or the build's default, and the number is
        // 101.
        QCOMPARE(p.washingProgram.name, withTemplate ? QByteArray("TPLWASH") : profile.washingProgramName);
        QCOMPARE(p.washingProgram.number, 101);
    } else {
        QCOMPARE(prog.steps[30].chamberTemp, 0);
        QCOMPARE(prog.steps[199].chamberTemp, 2000);
        QCOMPARE(p.washingProgram.name, QByteArray("OLDWASH"));
        QCOMPARE(p.washingProgram.number, 55);
    }

    for (int i = 0; i < 16; ++i) {
        QCOMPARE(p.processes[i].name, "OP" + QByteArray::number(i + 1));
        QCOMPARE(p.washingProcesses[i].name, "OW" + QByteArray::number(i + 1));
    }
    // With 16 processes in the build this loop does nothing. For the small layout with 32
    // processes the file holds names up to OP32, yet from the 17th on the template's are expected,
    // or empty names with their own numbers.
    for (int i = 16; i < p.processes.size(); ++i) {
        if (old.size == 1799372) {
            QCOMPARE(p.processes[i].name, "OP" + QByteArray::number(i + 1));
        } else if (old.size == 1796856) {
            // The third build's layout has 16 processes: the rest come out empty.
            QCOMPARE(p.processes[i].name, QByteArray());
            QCOMPARE(p.processes[i].number, 0);
        } else {
            QCOMPARE(p.processes[i].name, withTemplate ? QByteArray("TPLP") : QByteArray());
            QCOMPARE(p.processes[i].number, i + 1);
        }
    }
    QCOMPARE(p.relays[31].name, QByteArray("OR32"));
    QCOMPARE(p.specialStates[0].name, QByteArray("Stop mode"));
    QCOMPARE(p.specialStates[5].name, QByteArray("F4"));
    QCOMPARE(p.specialStates[5].switchOffTime, 66);
    QCOMPARE(p.alarms[20].message, QByteArray("OA21"));
    QCOMPARE(p.setupBlock[100], qint16(-100));
    // Input types are never taken over; analog outputs only from the layouts
    // with 2,708-byte programs (the third build's layout has them but they are not taken).
    const qint32 templateInput = withTemplate ? 7 : 0;
    QCOMPARE(p.inputTypes, (std::array<qint32, 4>{templateInput, templateInput, templateInput, templateInput}));
    // The outputs are taken over as a whole or not at all. A small file has a name in the last
    // output alone, so the first one must come out empty even when the template has TPLAO there.
    const QByteArray templateOutput = withTemplate ? QByteArray("TPLAO") : QByteArray();
    QCOMPARE(p.analogOutputs[4].name, smallPrograms ? QByteArray("OAO5") : templateOutput);
    QCOMPARE(p.analogOutputs[0].name, smallPrograms ? QByteArray() : templateOutput);

    // The converted project saves in the build's own layout.
    const QString saved = dir.filePath("converted." + profile.extension);
    QCOMPARE(doc.ZapiszProjekt(true, saved), ProjectResult::Ok);
    QCOMPARE(QFileInfo(saved).size(), qint64(profile.layout->size));
}

// Each failure has to come before the document takes anything over. The held project is new and
// edited, so no file could bring the edit back. All cases use the same document, so damage done by
// one would also show after the next.
void TestProjectFile::failedOpenKeepsTheProject()
{
    const BuildProfile& profile = BuildProfile::setupQvex500();
    QTemporaryDir dir;
    ProjectDocument doc(profile, dir.path());
    QCOMPARE(doc.NowyProjekt(), ProjectResult::Ok);
    const QByteArray asNew = doc.projekt().pack(*profile.layout);
    doc.projekt().relays[0].name = "KEEP";
    const QByteArray before = doc.projekt().pack(*profile.layout);
    // Run after each failed open. QVERIFY and QCOMPARE in a lambda leave just the lambda, so after
    // a failed check the test goes on with the next case.
    const auto unchanged = [&] {
        QVERIFY(doc.isLoaded());
        QVERIFY(doc.isUntitled());
        QVERIFY(doc.isModified());
        QCOMPARE(doc.projectName(), ProjectDocument::untitledName());
        QCOMPARE(doc.projekt().pack(*profile.layout), before);
        // The edit is still on disk nowhere: a read from the controller would ask before it.
        QCOMPARE(doc.onDisk().projekt.pack(*profile.layout), asNew);
    };

    const QString shortFile = dir.filePath("short.hv4");
    // One byte less than the first build's 287024, the nearest size that must be refused.
    writeFile(shortFile, QByteArray(287023, '\1'));
    QCOMPARE(doc.OtworzProjekt(shortFile), ProjectResult::FileTooShort);
    QCOMPARE(doc.lastFailure().file, shortFile);
    QCOMPARE(doc.lastFailure().size, qint64(287023));
    QCOMPARE(doc.lastFailure().expected, qint64(287024));
    unchanged();

    QCOMPARE(doc.OtworzProjektZeSciezki(dir.filePath("missing.hv4")), ProjectResult::FileMissing);
    unchanged();

    const QString withShortSide = dir.filePath("side.hv4");
    // The main file is complete this time and the PID file is the short one. What was read from
    // the main file by then must not reach the document.
    writeFile(withShortSide, QByteArray(287024, '\2'));
    writeFile(withShortSide + "pid", QByteArray(1000, '\2'));
    QCOMPARE(doc.OtworzProjekt(withShortSide), ProjectResult::FileTooShort);
    QCOMPARE(doc.lastFailure().file, withShortSide + "pid");
    unchanged();

    writeFile(withShortSide + "pid", QByteArray(1361, '\2'));
    // The PID file must have exactly 1360 bytes: 1361 is refused just as 1000 was, though with
    // another result.
    QCOMPARE(doc.OtworzProjekt(withShortSide), ProjectResult::FileTooLong);
    QCOMPARE(doc.lastFailure().size, qint64(1361));
    unchanged();

    // The bad PID file is removed so that the password file is the one left to fail. A folder
    // takes its name: it exists, so the result is a read error and not a missing side file, which
    // would be allowed.
    QVERIFY(QFile::remove(withShortSide + "pid"));
    QVERIFY(QDir(dir.path()).mkdir("side.hv4h"));
    QCOMPARE(doc.OtworzProjekt(withShortSide), ProjectResult::ReadError);
    QVERIFY(doc.lastFailure().isFolder);
    QCOMPARE(doc.lastFailure().file, withShortSide + "h");
    unchanged();
}

// Record, passwords and PIDs of the project opened first are random, so a part that New forgets to
// reset cannot look fresh by chance. The icons are covered too: opening without an icon file sets
// them to 16, and New must put them in order.
void TestProjectFile::newWithoutTemplateStartsClean()
{
    const BuildProfile& profile = BuildProfile::setupQvex500();
    QTemporaryDir dir;
    const QString path = dir.filePath("p.hv4");
    writeFile(path, randomBytes(287024, 99));
    writeFile(path + "h", randomBytes(550, 98));
    writeFile(path + "pid", randomBytes(1360, 97));
    ProjectDocument doc(profile, dir.path());
    QCOMPARE(doc.OtworzProjekt(path), ProjectResult::Ok);

    // No template: the new project is the fresh one, nothing of the project before it.
    QCOMPARE(doc.NowyProjekt(), ProjectResult::Ok);
    const QByteArray fresh = projectrules::freshProject(profile).pack(*profile.layout);
    QCOMPARE(doc.projekt().pack(*profile.layout), fresh);
    QCOMPARE(doc.passwords().pack(), QByteArray(550, '\0'));
    QCOMPARE(sidefile::packPids(doc.pids()), QByteArray(1360, '\0'));
    QCOMPARE(doc.relayIcons(), sidefile::iconsInOrder());
    QCOMPARE(doc.projekt().relays[4].number, 5);
    QCOMPARE(doc.projekt().relays[4].name, QByteArray());
}

// The name has to be bare, so the test changes into the temporary folder instead of passing a full
// path. The size at the end shows that the file was left alone: a save in the build's own layout
// would make it 1796856 bytes.
void TestProjectFile::bareNewNameAsksForName()
{
    // "NEW.hvp" as a bare command-line name is a placeholder: Save asks for a name.
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    writeFile("NEW.hvp", QByteArray(285488, '\0'));
    ProjectDocument doc(BuildProfile::setupHls(), dir.path());
    const ProjectResult opened = doc.OtworzProjektZeSciezki("NEW.hvp");
    const ProjectResult saved = doc.ZapiszProjekt(false);
    // The old folder is restored before the comparisons, because a failing QCOMPARE returns at
    // once and would leave later tests inside a folder that is about to be deleted.
    QDir::setCurrent(previous);
    QCOMPARE(opened, ProjectResult::Ok);
    QCOMPARE(saved, ProjectResult::NeedsName);
    QCOMPARE(QFileInfo(dir.filePath("NEW.hvp")).size(), qint64(285488));
}

// Without an icon file the default depends on the call: OtworzProjekt gives every relay icon 16,
// OtworzProjektZeSciezki numbers them in order. The same file is opened both ways on one document,
// so the second default must also replace the first.
void TestProjectFile::relayIconDefaultsDependOnHowTheProjectOpens()
{
    const BuildProfile& profile = BuildProfile::setupQvex500();
    QTemporaryDir dir;
    const QString path = dir.filePath("p.hv4");
    writeFile(path, QByteArray(287024, '\0'));
    ProjectDocument doc(profile, dir.path());

    QCOMPARE(doc.OtworzProjekt(path), ProjectResult::Ok);
    QCOMPARE(doc.relayIcons(), sidefile::iconsAll(16));
    QCOMPARE(doc.OtworzProjektZeSciezki(path), ProjectResult::Ok);
    QCOMPARE(doc.relayIcons(), sidefile::iconsInOrder());

    QByteArray icons(32, '\0');
    icons[0] = 5;
    // Once the file exists, its bytes win over the default: 5 for the first relay, and 0 for the
    // second where the default would be 16.
    writeFile(path + "ric", icons);
    QCOMPARE(doc.OtworzProjekt(path), ProjectResult::Ok);
    QCOMPARE(doc.relayIcons()[0], quint8(5));
    QCOMPARE(doc.relayIcons()[1], quint8(0));
}

// A save writes several files, and when one fails the others must keep their old content, so that
// record and passwords still belong together. The test saves once for a good state, blocks one
// side file and saves again.
void TestProjectFile::failedWriteKeepsTheOldFiles()
{
    const BuildProfile& profile = BuildProfile::setupHls();
    QTemporaryDir dir;
    ProjectDocument doc(profile, dir.path());
    QCOMPARE(doc.NowyProjekt(), ProjectResult::Ok);
    const QString path = dir.filePath("p.hv3");
    QCOMPARE(doc.ZapiszProjekt(false, path), ProjectResult::Ok);
    const QByteArray savedMain = readFile(path);
    const QByteArray savedPasswords = readFile(path + "h");

    // The PID side file's name is taken by a folder: that write cannot succeed.
    QVERIFY(QFile::remove(path + "pid"));
    QVERIFY(QDir(dir.path()).mkdir("p.hv3pid"));
    // The edits belong to two different files, so a save that had already replaced either of them
    // before failing would be caught.
    doc.projekt().relays[0].name = "CHANGED";
    doc.passwords().entries[0] = "999999";
    QCOMPARE(doc.ZapiszProjekt(false), ProjectResult::WriteError);
    QVERIFY(!doc.lastError().isEmpty());
    QCOMPARE(readFile(path), savedMain);
    QCOMPARE(readFile(path + "h"), savedPasswords);
    QCOMPARE(doc.projectName(), path);
    // No temporary file is left behind.
    const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    // The filter takes files, so the folder p.hv3pid is not listed. Hidden files are included to
    // catch a temporary file with a leading dot. There is no p.hv3ric because this build writes no
    // icon file.
    QCOMPARE(files, (QStringList{"p.hv3", "p.hv3h"}));
}

// The main made here uses QCoreApplication, which is enough for file work and needs no display.
// The moc file is included below because the Q_OBJECT class is defined in a source file, not a
// header.
QTEST_GUILESS_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
