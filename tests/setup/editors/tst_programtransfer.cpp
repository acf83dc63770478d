/*
 * Program records travel between the project or an editor and a simulated controller, and the
 * outcome is checked in the records, in the frames on the wire and in the controller's own memory.
 * Each test builds its own EditorBench, prepares project and device data, runs transfers through
 * ProgramEditing, ProgramListing or ProjectTransfer, and then compares result codes, messages,
 * frames and the sent mark WyslanoDoSterownika. Where a transfer fails, is refused or is
 * cancelled, the tests also check that what it must not touch kept its old value.
 */
#include <QRegularExpression>
#include <QtTest>

#include "tests/setup/link/ProjectReader.h"
#include "common/records/ProgramStepFields.h"
#include "setup/editors/programs/ProgramEditing.h"
#include "setup/editors/programs/ProgramListing.h"
#include "setup/link/bus/ProjectTransfer.h"
#include "tests/setup/editors/EditorBench.h"

using namespace setup;
using editortest::EditorBench;
using editortest::profileOf;
using editortest::sampleProgram;
using R = ProgramTransferResult;

namespace {

// Program `index` (0-based) of the controller: name and steps from a seed, in wire values.
void fillDeviceProgram(sim::HlsPersonality& d, int index, int seed)
{
    // The device index is one less than the program number: index 6 is number 7. With seed 7, step
    // 49 gets 300 + 49 + 7 = 356 as its first value, the one that reads back as chamberTemp.
    auto& p = d.sections().programs[std::size_t(index)];
    // The name fills its 14 characters with spaces on the device side; the reading tests expect it
    // back without them, as "DEV 7".
    p.name = QByteArray("DEV ").append(QByteArray::number(seed)).leftJustified(14, ' ');
    for (int s = 0; s < 50; ++s) {
        auto& k = p.steps[std::size_t(s)];
        // The first value depends on both the step and the seed, so neighbouring steps and
        // programs filled with neighbouring seeds are told apart.
        k.values = {300 + s + seed, -5, 700 + seed, 9, s % 100};
        k.hidden = 1;
        k.onOffDelta = 0xFE;  // -2
        // The remainder keeps the value within 0 to 249, which fits in one byte for whatever
        // non-negative seed a test passes.
        k.delta = (s + seed) % 250;
        k.process = (s + seed) % 10;
        k.hours = s % 24;
        k.minutes = (seed + s) % 60;
        k.workTime = 1000 + s;
        k.pauseTime = 2000 + seed;
    }
}

QStringList builds()
{
    return {QStringLiteral("SetupQvex500"), QStringLiteral("SetupQvex1000"), QStringLiteral("SetupHLS")};
}

}  // namespace

// The program transfers of the editor and the list against the simulated controller on
// a pseudo-terminal, through both links.
class TestProgramTransfer : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs a slot ending in _data first and then the slot of the same name once for each
    // row it added. A slot without such a partner, like the last three here, runs once.
    void listSendRenumbersAndSavesNumberedFile_data();
    void listSendRenumbersAndSavesNumberedFile();
    void blocksFromSetupWord_data();
    void blocksFromSetupWord();
    void moduleReadRefusedOutOfStop_data();
    void moduleReadRefusedOutOfStop();
    void cancelKeepsWholePrograms_data();
    void cancelKeepsWholePrograms();
    void failingBlockLeavesProgram_data();
    void failingBlockLeavesProgram();
    void deltaThatCannotTravelStopsEverySend_data();
    void deltaThatCannotTravelStopsEverySend();
    void onOffDeltaTravelsSigned();
    void programReadAloneGoesBackByTheList();
    void setupReadFailureEndsTransfer();
};

void TestProgramTransfer::listSendRenumbersAndSavesNumberedFile_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("module");
    QTest::addColumn<int>("fileSize");
    QTest::newRow("SetupQvex500") << "SetupQvex500" << false << 270800;
    QTest::newRow("SetupQvex1000") << "SetupQvex1000" << false << 1749528;
    QTest::newRow("SetupHLS") << "SetupHLS" << false << 1749528;
}

void TestProgramTransfer::listSendRenumbersAndSavesNumberedFile()
{
    // QFETCH finds the column by the variable's name and checks its type, so a renamed or retyped
    // variable must be changed in the _data slot as well.
    QFETCH(QString, build);
    QFETCH(bool, module);
    QFETCH(int, fileSize);
    const BuildProfile& profile = profileOf(build);
    EditorBench b(profile, module);
    QVERIFY(b.started);
    auto& programs = b.doc.projekt().programs;
    programs[6] = sampleProgram(profile, 55, "SLOT SEVEN");  // loaded from elsewhere under another number
    // Slot 1 holds number 0 and slot 7 holds 55, so neither matches its position. The send has to
    // write i + 1 into the project's records themselves, not just into the frames.
    programs[0].number = 0;

    ProgramListing list(b.context);
    QCOMPARE(list.send(), R::Completed);
    QVERIFY(b.settings.WyslanoDoSterownika);
    QVERIFY(b.changes > 0);
    for (int i = 0; i < programs.size(); ++i)
        QCOMPARE(programs[i].number, i + 1);

    // Slot 7 went out as program index 6, in every block.
    const QList<QByteArray> writes = b.programFrames('G');
    // With the bench's default setup word a program takes three blocks, so the list sends three
    // 'G' frames for each program the build shows.
    QCOMPARE(writes.size(), profile.programsShown * 3);
    int slotSeven = 0;
    // Byte 10 of a program frame is the 0-based program index and the name starts at byte 11. The
    // name is repeated in each block, hence three hits for one program, each with index 6.
    for (const QByteArray& f : writes)
        if (f.mid(11, 10) == "SLOT SEVEN") {
            ++slotSeven;
            QCOMPARE(int(f.at(10)), 6);
        }
    QCOMPARE(slotSeven, 3);
    QByteArray stored;
    b.device([&](sim::HlsPersonality& d) { stored = d.sections().programs[6].name; });
    // The comparison takes only the ten characters of the name, so padding behind it in the
    // controller does not matter.
    QCOMPARE(stored.left(10), QByteArray("SLOT SEVEN"));

    const QString path = b.folder.filePath("list.plw");
    QVERIFY(list.save(path));
    // The size is checked on disk first; then a separate reader decodes the same file, so a
    // mistake made alike in the project's own writer and reader cannot pass unnoticed.
    QCOMPARE(QFileInfo(path).size(), qint64(fileSize));
    const QJsonObject o = readProjectFile(build, path);
    QVERIFY2(!o.isEmpty(), "the independent reader failed (its warning above)");
    QCOMPARE(o["size"].toInt(), fileSize);
    const QJsonArray read = o["programs"].toArray();
    QCOMPARE(read.size(), profile.programsShown);
    for (int i = 0; i < read.size(); ++i)
        QCOMPARE(read[i].toObject()["number"].toInt(), i + 1);
    QCOMPARE(read[6].toObject()["name"].toString(), QStringLiteral("SLOT SEVEN"));
}

void TestProgramTransfer::blocksFromSetupWord_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<int>("word");
    QTest::addColumn<bool>("module");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("stepCount");  // -1: the record has none
    // The rows around 500 pin the border: a setup word of 500 gives two blocks and 501 already
    // gives three, both with 30 steps, while 900 gives five blocks and 50 steps.
    QTest::newRow("HLS 500") << "SetupHLS" << 500 << false << 2 << 30;
    QTest::newRow("HLS 501") << "SetupHLS" << 501 << false << 3 << 30;
    QTest::newRow("HLS 900") << "SetupHLS" << 900 << false << 5 << 50;
    QTest::newRow("Qvex1000 900 module") << "SetupQvex1000" << 900 << true << 5 << 50;
    QTest::newRow("Qvex1000 500 module") << "SetupQvex1000" << 500 << true << 2 << 30;
    // This build stays at three blocks even with the word 900 that makes the others use five, and
    // its step count is not compared.
    QTest::newRow("Qvex500 900") << "SetupQvex500" << 900 << false << 3 << -1;
}

void TestProgramTransfer::blocksFromSetupWord()
{
    QFETCH(QString, build);
    QFETCH(int, word);
    QFETCH(bool, module);
    QFETCH(int, blocks);
    QFETCH(int, stepCount);
    const BuildProfile& profile = profileOf(build);
    // The third argument becomes the controller's setup word, which the read has to fetch before
    // it can know how many blocks to ask for.
    EditorBench b(profile, module, word);
    QVERIFY(b.started);
    b.device([](sim::HlsPersonality& d) { fillDeviceProgram(d, 6, 7); });
    TProgramProj record = b.doc.projekt().programs[6];
    // The number selects the program to read: 7 leads to index 6, the slot filled just above.
    record.number = 7;
    ProgramEditing editing(b.context, record);
    QCOMPARE(editing.read(), R::Completed);
    QCOMPARE(b.programFrames('F').size(), blocks);
    const TProgramProj& got = editing.record();
    QCOMPARE(got.number, 7);
    QCOMPARE(got.name, QByteArray("DEV 7"));
    if (stepCount >= 0) {
        QCOMPARE(got.stepCount, stepCount);
        QCOMPARE(editing.rows(), stepCount);
    }
    // The last travelling step arrived.
    const int last = blocks == 5 ? 49 : 29;
    QCOMPARE(got.steps[last].chamberTemp, 300 + last + 7);
    // The device holds 0xFE, which must come back as the signed value -2 and not as 254.
    QCOMPARE(got.steps[last].onOffDelta, -2);
    // Reads change no project and send nothing: no sent mark.
    QVERIFY(!b.settings.WyslanoDoSterownika);
}

void TestProgramTransfer::moduleReadRefusedOutOfStop_data()
{
    QTest::addColumn<bool>("list");
    QTest::addColumn<bool>("sending");
    QTest::newRow("editor read") << false << false;
    QTest::newRow("list read") << true << false;
    QTest::newRow("editor send") << false << true;
}

void TestProgramTransfer::moduleReadRefusedOutOfStop()
{
    QFETCH(bool, list);
    QFETCH(bool, sending);
    EditorBench b(BuildProfile::setupHls(), true);
    QVERIFY(b.started);
    // The controller is taken out of STOP and given a program that differs from the project's, so
    // a read that went through in spite of the refusal would be visible in the records.
    b.device([](sim::HlsPersonality& d) {
        d.setState(3);
        fillDeviceProgram(d, 0, 1);
    });
    // Packing the whole project gives one byte array to compare, which catches a change in any
    // packed field and not just in the program list.
    const QByteArray before = b.doc.projekt().pack(*BuildProfile::setupHls().layout);
    TProgramProj record = b.doc.projekt().programs[0];
    ProgramEditing editing(b.context, record);
    ProgramListing listing(b.context);
    // The two flags choose one of three calls: list wins and reads, otherwise sending picks the
    // editor's send, and with both false the editor reads.
    const R r = list ? listing.read() : sending ? editing.send() : editing.read();
    QCOMPARE(r, R::Failed);
    QVERIFY(b.ownMessages().contains(QStringLiteral("Controller must be in STOP mode")));
    // The setup block was handed over, no program block.
    QVERIFY(b.programFrames('F').isEmpty());
    QVERIFY(b.programFrames('G').isEmpty());
    QCOMPARE(b.doc.projekt().pack(*BuildProfile::setupHls().layout), before);
    QCOMPARE(editing.record().pack(), record.pack());
    // The progress display has to be closed exactly once, on the failing path too.
    QCOMPARE(b.progress.hides, 1);
}

void TestProgramTransfer::cancelKeepsWholePrograms_data()
{
    QTest::addColumn<bool>("module");
    QTest::addColumn<int>("cancelAtShow");  // progress updates: 1 at the start, then one per block
    QTest::addColumn<int>("wholePrograms");
    // With three blocks to a program, update 1 is the start, updates 2 to 4 belong to program 1, 5
    // to 7 to program 2 and 8 to 10 to program 3. Cancelling at 9 therefore falls inside program
    // 3, at 7 right after program 2 is complete, and at 5 on the first block of program 2.
    QTest::newRow("direct, inside program 3") << false << 9 << 2;
    QTest::newRow("direct, after program 2") << false << 7 << 2;
    QTest::newRow("module, inside program 2") << true << 5 << 1;
}

void TestProgramTransfer::cancelKeepsWholePrograms()
{
    QFETCH(bool, module);
    QFETCH(int, cancelAtShow);
    QFETCH(int, wholePrograms);
    EditorBench b(BuildProfile::setupQvex1000(), module);
    QVERIFY(b.started);
    b.device([](sim::HlsPersonality& d) {
        for (int i = 0; i < 5; ++i)
            fillDeviceProgram(d, i, 10 + i);
    });
    QVector<TProgramProj>& programs = b.doc.projekt().programs;
    for (int i = 0; i < 5; ++i)
        programs[i] = sampleProgram(BuildProfile::setupQvex1000(), i + 1, "OLD");
    // This copy is taken after the "OLD" samples are in place. The read works on the project's own
    // vector, so only a separate copy can show what the untouched programs held.
    const QVector<TProgramProj> before = programs;
    b.progress.cancelAtShow = cancelAtShow;
    ProgramListing listing(b.context);
    QCOMPARE(listing.read(), R::Cancelled);
    for (int i = 0; i < 5; ++i) {
        if (i < wholePrograms) {
            QCOMPARE(programs[i].name, QByteArray("DEV ") + QByteArray::number(10 + i));
            QCOMPARE(programs[i].stepCount, 30);
        } else {
            // A program whose blocks had only partly arrived must keep all its old bytes; no mix
            // of old and new steps is allowed.
            QCOMPARE(programs[i].pack(), before[i].pack());
        }
    }
    // The whole transfer reports one change, even in the rows where two programs were taken over.
    QCOMPARE(b.changes, 1);
}

void TestProgramTransfer::failingBlockLeavesProgram_data()
{
    QTest::addColumn<bool>("list");
    QTest::addColumn<bool>("module");
    QTest::newRow("list, direct") << true << false;
    QTest::newRow("editor, direct") << false << false;
    QTest::newRow("editor, module") << false << true;
}

void TestProgramTransfer::failingBlockLeavesProgram()
{
    QFETCH(bool, list);
    QFETCH(bool, module);
    // A setup word of 600 makes the program side ask for three blocks, which the smaller block
    // count set below cannot satisfy.
    EditorBench b(BuildProfile::setupHls(), module, 600);
    QVERIFY(b.started);
    // The controller keeps programs in two blocks while its setup word asks for three:
    // block 2 of the first program is not answered.
    b.device([](sim::HlsPersonality& d) {
        fillDeviceProgram(d, 0, 3);
        d.sections().programBlocks = 2;
    });
    b.settings.WaitForPanel = 1;
    QVector<TProgramProj>& programs = b.doc.projekt().programs;
    programs[0] = sampleProgram(BuildProfile::setupHls(), 1, "KEEP ME");
    const QByteArray before = programs[0].pack();
    ProgramListing listing(b.context);
    ProgramEditing editing(b.context, programs[0]);
    // Both objects exist in each row but only one of them reads. The project's program and the
    // editor's record are compared afterwards either way, since neither may take over the blocks
    // that did arrive.
    QCOMPARE(list ? listing.read() : editing.read(), R::Failed);
    // The filter accepts any cause and any code, positive or negative; only the opening words and
    // the closing "(kod n)" are fixed, because the rows fail on different links.
    QVERIFY(!b.ownMessages()
                 .filter(QRegularExpression(QStringLiteral("^No communication: .*\\(kod -?\\d+\\)$")))
                 .isEmpty());
    QCOMPARE(programs[0].pack(), before);
    QCOMPARE(editing.record().pack(), before);
    QCOMPARE(b.changes, 0);
}

void TestProgramTransfer::deltaThatCannotTravelStopsEverySend_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("onOffDelta");
    QTest::addColumn<QString>("message");
    const QString heading = QStringLiteral("Nic nie wysłano: łącze nie przeniesie tych wartości:\n");
    // Each value is tried through each of the three senders, nine rows in all, with the same
    // message expected whichever way the send was started.
    for (const QString& sender : {QStringLiteral("editor"), QStringLiteral("list"), QStringLiteral("project")}) {
        // Delta is kept in tenths, so 300 means 30.0, and it travels as one unsigned byte, which
        // ends at 255 or 25.5. The ON/OFF delta travels as a signed byte, so -129 is the first
        // value below its range.
        QTest::newRow(qPrintable("Delta 30.0 " + sender))
            << "SetupQvex500" << sender << 300 << 0
            << heading + "Program 7, krok 3, Delta: 30.0 (łącze przenosi 0.0 .. 25.5)";
        QTest::newRow(qPrintable("ON/OFF -129 " + sender))
            << "SetupHLS" << sender << 0 << -129
            << heading + "Program 7, krok 3, ON/OFF Delta: -129 (łącze przenosi -128 .. 127)";
        QTest::newRow(qPrintable("ON/OFF -200 " + sender))
            << "SetupQvex1000" << sender << 0 << -200
            << heading + "Program 7, krok 3, ON/OFF Delta: -200 (łącze przenosi -128 .. 127)";
    }
}

void TestProgramTransfer::deltaThatCannotTravelStopsEverySend()
{
    QFETCH(QString, build);
    QFETCH(QString, sender);
    QFETCH(int, delta);
    QFETCH(int, onOffDelta);
    QFETCH(QString, message);
    const BuildProfile& profile = profileOf(build);
    EditorBench b(profile);
    QVERIFY(b.started);
    QVector<TProgramProj>& programs = b.doc.projekt().programs;
    programs[6] = sampleProgram(profile, 7, "SEVEN");
    if (sender == QLatin1String("editor")) {
        // Typed into the editor, which admits it: the send refuses it.
        namespace grid = setup::programgrid;
        // Both fields are cleared first so that the typed value is the only one out of range and
        // the message has just one line under its heading.
        programs[6].steps[2].delta = 0;
        programs[6].steps[2].onOffDelta = 0;
        ProgramEditing editing(b.context, programs[6]);
        if (delta != 0)
            editing.takeTyped(2, grid::Delta, QString::number(delta / 10.0, 'f', 1));
        else
            editing.takeTyped(2, grid::OnOffDelta, QString::number(onOffDelta));
        // These two checks show that the editor stored the value as typed, 300 for "30.0", so the
        // refusal that follows comes from the send.
        QCOMPARE(editing.record().steps[2].delta, delta);
        QCOMPARE(editing.record().steps[2].onOffDelta, onOffDelta);
        QCOMPARE(editing.send(), R::Refused);
        QVERIFY(!b.settings.WyslanoDoSterownika);
    } else if (sender == QLatin1String("list")) {
        programs[6].steps[2].delta = delta;
        programs[6].steps[2].onOffDelta = onOffDelta;
        ProgramListing listing(b.context);
        QCOMPARE(listing.send(), R::Refused);
        QVERIFY(!b.settings.WyslanoDoSterownika);
    } else {
        programs[6].steps[2].delta = delta;
        programs[6].steps[2].onOffDelta = onOffDelta;
        setuplink::ProjectMembers members{b.doc.projekt(), b.doc.pids(), b.doc.relayIcons()};
        setuplink::ProjectTransfer transfer(b.cmds, b.settings, b.prompt, setuplink::SetupConnection{1, {}}, members);
        // The number of frames is taken just before the send and compared afterwards, so frames
        // from the bench's own start would not disturb the check.
        const std::size_t framesBefore = b.journal().size();
        // Refused before the first frame: not even the controller's setup is read.
        QCOMPARE(transfer.send({setuplink::TransferSection::Setup, setuplink::TransferSection::Programs}),
                 setuplink::TransferOutcome::Refused);
        // The Setup section holds nothing wrong, yet it must not be sent either: one value that
        // cannot travel stops all requested sections.
        QCOMPARE(transfer.result(setuplink::TransferSection::Setup), setuplink::RowResult::None);
        QVERIFY(!b.settings.WyslanoDoSterownika);
        QCOMPARE(b.journal().size(), framesBefore);
    }
    QVERIFY2(b.ownMessages().contains(message), qPrintable(b.ownMessages().join('\n')));
    QVERIFY(b.programFrames('G').isEmpty());
}

// A program read alone in its editor with a chamber temperature beyond the build's 400,
// taken into the project: the list sends it back as it came; a step changed since is refused.
void TestProgramTransfer::programReadAloneGoesBackByTheList()
{
    EditorBench b(BuildProfile::setupHls());
    QVERIFY(b.started);
    b.device([](sim::HlsPersonality& d) { d.sections().programs[4].steps[1].values[0] = 1000; });
    ProgramEditing editing(b.context, b.doc.projekt().programs[4]);
    QCOMPARE(editing.read(), R::Completed);
    b.doc.projekt().programs[4] = editing.record();
    QCOMPARE(b.doc.projekt().programs[4].steps[1].chamberTemp, 1000);
    // Messages left by the read are dropped so that the exact comparison below sees only what the
    // send says.
    b.prompt.clear();
    ProgramListing listing(b.context);
    QCOMPARE(listing.send(), R::Completed);
    QCOMPARE(b.ownMessages(), QStringList{"Wysłano do sterownika: programy."});
    b.prompt.clear();

    // 999 is smaller than the 1000 just accepted, so the refusal does not depend on size. A value
    // outside the limits passes only while it is still the one that was read from the controller.
    b.doc.projekt().programs[4].steps[1].chamberTemp = 999;
    const int frames = b.programFrames('G').size();
    QCOMPARE(listing.send(), R::Refused);
    QCOMPARE(b.programFrames('G').size(), frames);
    // value(0) gives an empty string when there is no message, so the check then fails normally
    // instead of reading past the end of the list.
    QVERIFY(b.ownMessages().value(0).contains(QStringLiteral(": 999 (")));
}

void TestProgramTransfer::onOffDeltaTravelsSigned()
{
    EditorBench b(BuildProfile::setupHls());
    QVERIFY(b.started);
    TProgramProj p = sampleProgram(BuildProfile::setupHls(), 4, "SIGNED");
    // The three values sit at the edges: -128 is the lowest signed byte and must go out as 0x80,
    // while the plain delta of 255 is the highest unsigned byte and must not turn negative.
    p.steps[0].onOffDelta = -128;
    p.steps[1].onOffDelta = 1;  // the highest the editors allow
    p.steps[2].delta = 255;
    ProgramEditing out(b.context, p);
    QCOMPARE(out.send(), R::Completed);
    int wire0 = 0;
    int wire1 = 0;
    int wireDelta = 0;
    b.device([&](sim::HlsPersonality& d) {
        wire0 = d.sections().programs[3].steps[0].onOffDelta;
        wire1 = d.sections().programs[3].steps[1].onOffDelta;
        wireDelta = d.sections().programs[3].steps[2].delta;
    });
    QCOMPARE(wire0, 0x80);
    QCOMPARE(wire1, 0x01);
    QCOMPARE(wireDelta, 255);
    // The second editor starts from a blank record with only the number set, so the values checked
    // below can have come only from the controller.
    TProgramProj back = TProgramProj::blank(200);
    back.number = 4;
    ProgramEditing in(b.context, back);
    QCOMPARE(in.read(), R::Completed);
    QCOMPARE(in.record().steps[0].onOffDelta, -128);
    QCOMPARE(in.record().steps[1].onOffDelta, 1);
    QCOMPARE(in.record().steps[2].delta, 255);
}

void TestProgramTransfer::setupReadFailureEndsTransfer()
{
    EditorBench b(BuildProfile::setupQvex500());
    QVERIFY(b.started);
    // The rule names no frame letter or command, so it is not limited to one kind of request and
    // the setup read at the start of the send already gets no reply.
    sim::FaultRule silent;
    silent.kind = sim::FaultKind::Silent;
    b.bus.addFault(1, silent);
    b.settings.timeoutStand = 50;
    ProgramListing listing(b.context);
    // NoSetup is a result of its own, distinct from Failed: without the setup block the number of
    // program blocks is unknown, so no program frame may go out.
    QCOMPARE(listing.send(), R::NoSetup);
    QCOMPARE(b.ownMessages(), QStringList{QStringLiteral("Brak komunikacji: odczyt, brak odpowiedzi (kod 8)")});
    QVERIFY(!b.settings.WyslanoDoSterownika);
    QVERIFY(b.programFrames('G').isEmpty());
    QCOMPARE(b.changes, 0);  // nothing renumbered
}

// The guiless macro creates a QCoreApplication, so code that needs fonts, pixmaps or widgets
// cannot run in this test. The .moc include below is required because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_GUILESS_MAIN(TestProgramTransfer)
#include "tst_programtransfer.moc"
