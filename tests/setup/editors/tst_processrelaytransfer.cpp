/*
 * Runs the list and single-record transfers of processes and relays against a simulated controller
 * and compares the project held by the bench, the frames in its journal and what the controller
 * decoded. A test fills the project or the controller through EditorBench, calls send(), read(),
 * load(), save() or edit(), and looks at the results afterwards. The helpers in the unnamed
 * namespace pick frames out of the journal by letter and id, and build processes whose values can
 * be traced back to their place. Tests that use the link check b.started first and set controller
 * content and faults before the transfer begins.
 */
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include "tests/setup/link/ProjectReader.h"
#include "setup/editors/processes/ProcessEditing.h"
#include "setup/editors/processes/ProcessListing.h"
#include "setup/editors/relays/RelayEditing.h"
#include "setup/editors/relays/RelayListing.h"
#include "setup/link/SetupCodePages.h"
#include "setup/link/bus/SetupLinkSettings.h"
#include "tests/setup/editors/EditorBench.h"

using namespace setup;
using editortest::EditorBench;
using editortest::profileOf;
using R = SectionTransferResult;

namespace {

// Ids compared with byte 6 of a journal request, next to the letter in byte 5: 'G' in the send
// tests, 'F' in the read tests. The tables have separate name ids, so a frame for the wrong table
// is not found.
constexpr char kProcessNames = 0x0D;
constexpr char kWashingNames = 0x10;
constexpr char kSetValues = 0x13;
constexpr char kOneName = 0x15;
constexpr char kOneWashingName = 0x18;
constexpr char kOneSetValues = 0x1A;
constexpr char kRelays = 0x0C;

// The controller as the build's own controller answers set values.
void likeTheBuild(EditorBench& b)
{
    // Halves are switched on only where the build moves fewer set values through the module than
    // directly. It has to run before the transfer, because the controller answers by these
    // settings.
    b.device([&](sim::HlsPersonality& d) {
        d.sections().setValueItems = b.build.setValuesDirect;
        d.sections().setValuesInHalves = b.build.setValuesModule < b.build.setValuesDirect;
    });
}

// Inner blocks of a letter and id in the journal, direct or handed over; a block sent
// again after a late reply counted once.
QList<QByteArray> innerFrames(const EditorBench& b, char letter, char id)
{
    QList<QByteArray> out;
    // The size test comes first and also covers byte 9, so callers may read the length in bytes 7
    // and 8 and the index in byte 9 of any frame returned.
    for (const auto& e : b.journal())
        if (e.request.size() > 9 && e.request.at(5) == letter && e.request.at(6) == id)
            out << e.request;
    // Callers compare the number of frames with an exact block count and use their position as the
    // block index; a repeated block would upset both.
    return sim::withoutRepeats(out);
}

int innerLength(const QByteArray& frame)
{
    // High byte first: 0x01 0x45 gives 256 + 69 = 325. The quint8 casts matter where char is
    // signed, as a low byte of 0xCD (205) would otherwise count as -51.
    return (quint8(frame.at(7)) << 8) | quint8(frame.at(8));
}

TProcesProj process(int number, const QByteArray& name, int endCondition, qint16 zk)
{
    // Fields are derived from the arguments so that a mixed-up record shows in the comparison.
    TProcesProj p;
    p.number = number;
    p.name = name;
    p.endCondition = endCondition;
    // One relay is marked by the number modulo 32, which keeps the index inside 0..31 for the
    // deliberately high numbers too: 90 marks relay index 26.
    p.relays[std::size_t(number % 32)] = 1;
    // Five consecutive values starting at zk, so 33 gives 33, 34, 35, 36, 37 and a test can tell
    // from one of them whether the whole group was shifted.
    p.setValues = {zk, qint16(zk + 1), qint16(zk + 2), qint16(zk + 3), qint16(zk + 4)};
    return p;
}

}  // namespace

// The process and relay transfers of their lists and windows against the simulated
// controller on a pseudo-terminal, and their section files.
class TestProcessRelayTransfer : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs a slot with the suffix _data before its namesake and then repeats the namesake
    // for every row added there. A slot without such a partner runs once.
    void processListSend_data();
    void processListSend();
    void washingProcessSentAlone();
    void singleReadAsksThePartHoldingTheProcess_data();
    void singleReadAsksThePartHoldingTheProcess();
    void setValueFailureKeepsEveryZk_data();
    void setValueFailureKeepsEveryZk();
    void processFiles();
    void namesFoldedOnAccept_data();
    void namesFoldedOnAccept();
    void relayListSend_data();
    void relayListSend();
    void relayReadStoresIcons();
    void relayReadFailureKeepsTheRelays_data();
    void relayReadFailureKeepsTheRelays();
    void relayFileRoundTrips();
    void listsEditCopies_data();
    void listsEditCopies();
};

void TestProcessRelayTransfer::processListSend_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("module");
    QTest::addColumn<bool>("washing");
    // A name block carries eight places, so 3 blocks make 24 and 4 blocks make 32. The expected
    // count therefore follows from the table size rounded up to a multiple of eight.
    QTest::addColumn<int>("blocks");
    QTest::addColumn<QList<int>>("setValueLengths");
    QTest::newRow("SetupQvex500") << "SetupQvex500" << false << false << 3 << QList<int>{205};
    QTest::newRow("SetupQvex500 washing") << "SetupQvex500" << false << true << 3 << QList<int>{205};
    QTest::newRow("SetupQvex1000 direct") << "SetupQvex1000" << false << false << 4 << QList<int>{325};
    // The same build sends its set values as one block of 325 when connected directly, but as two
    // blocks of 165 through the module. Both rows are needed to cover the split.
    QTest::newRow("SetupQvex1000 module") << "SetupQvex1000" << true << false << 4 << QList<int>{165, 165};
    QTest::newRow("SetupQvex1000 washing") << "SetupQvex1000" << true << true << 2 << QList<int>{165};
    QTest::newRow("SetupHLS") << "SetupHLS" << false << false << 2 << QList<int>{165};
}

// A list send renumbers both tables, sends the name blocks (places past the table
// carry copies of its first process) and then the set values.
void TestProcessRelayTransfer::processListSend()
{
    QFETCH(QString, build);
    QFETCH(bool, module);
    QFETCH(bool, washing);
    QFETCH(int, blocks);
    QFETCH(QList<int>, setValueLengths);
    const BuildProfile& profile = profileOf(build);
    EditorBench b(profile, module);
    QVERIFY(b.started);
    likeTheBuild(b);
    // A reference, not a copy: the renumbering done by send() must be visible through it in the
    // project.
    auto& list = washing ? b.doc.projekt().washingProcesses : b.doc.projekt().processes;
    const int count = washing ? profile.washingProcessCount : profile.processCount;
    // Numbers from 90 upwards are wrong for every row, so the check for i + 1 after the send can
    // pass only if the table was renumbered. The first set value is 10 * i, which identifies the
    // row on the controller's side.
    for (int i = 0; i < count; ++i)
        list[i] = process(90 + i, "P" + QByteArray::number(i + 1), i % 25, qint16(10 * i));
    // Set in the runs for the technological table too, where the washing table is not the one
    // being sent. Finding 1 here afterwards shows that a send renumbers both tables.
    b.doc.projekt().washingProcesses[0].number = 77;

    ProcessListing listing(b.context, washing);
    QCOMPARE(listing.send(), R::Completed);
    QVERIFY(b.settings.WyslanoDoSterownika);
    for (int i = 0; i < count; ++i)
        QCOMPARE(list[i].number, i + 1);
    QCOMPARE(b.doc.projekt().washingProcesses[0].number, 1);

    // The id depends on the table, so names sent under the other table's id would leave this list
    // empty and fail the count.
    const QList<QByteArray> names = innerFrames(b, 'G', washing ? kWashingNames : kProcessNames);
    QCOMPARE(names.size(), blocks);
    // Byte 9 holds the block index counted from 0. Frames come in journal order, so this also
    // demands that the blocks went out in ascending order.
    for (int g = 0; g < blocks; ++g)
        QCOMPARE(int(names[g].at(9)), g);
    const QList<QByteArray> values = innerFrames(b, 'G', kSetValues);
    // Comparing the sizes first keeps the loop below from indexing past setValueLengths.
    QCOMPARE(values.size(), setValueLengths.size());
    for (int k = 0; k < values.size(); ++k)
        QCOMPARE(innerLength(values[k]), setValueLengths[k]);

    // The controller's decoders: every process in its place, copies of process 1 after.
    b.device([&](sim::HlsPersonality& d) {
        const auto& stored = washing ? d.sections().washingProcesses : d.sections().processes;
        // Runs over all places the blocks cover, not just the table. With 20 processes in 3
        // blocks, places 0..19 hold P1..P20 and places 20..23 must hold P1 again. A QCOMPARE that
        // fails in here leaves only the lambda, but still marks the test as failed.
        for (int i = 0; i < blocks * 8; ++i) {
            const QByteArray expected = i < count ? "P" + QByteArray::number(i + 1) : QByteArray("P1");
            QCOMPARE(stored[std::size_t(i)].name.trimmed(), expected);
        }
        // The decoded values are compared on the direct rows only; the module rows rely on the
        // block count and lengths checked above.
        if (!module)
            for (int i = 0; i < count; ++i)
                QCOMPARE(stored[std::size_t(i)].setValues[0], 10 * i);
    });
}

// Washing process 3 sent from its window: its name item with index 2, then its set
// values with index 102.
void TestProcessRelayTransfer::washingProcessSentAlone()
{
    EditorBench b(BuildProfile::setupHls());
    QVERIFY(b.started);
    ProcessEditing editing(b.context, process(3, "MYJ", 4, 33), true);
    QCOMPARE(editing.send(), R::Completed);
    QVERIFY(b.settings.WyslanoDoSterownika);
    // Joining two separate searches puts the name item at 0 and the set values at 1, whatever
    // their order in the journal. The total of 2 also rules out extra frames of either id.
    const QList<QByteArray> frames = innerFrames(b, 'G', kOneWashingName) + innerFrames(b, 'G', kOneSetValues);
    QCOMPARE(frames.size(), 2);
    QCOMPARE(int(frames[0].at(9)), 2);
    // Process 3 has the zero-based index 2; for a washing process the set-value index is 100
    // higher, hence 102.
    QCOMPARE(int(quint8(frames[1].at(9))), 102);
    // The name must not go out under the id of the technological table as well, where it would
    // overwrite process 3 there.
    QVERIFY(innerFrames(b, 'G', kOneName).isEmpty());
    b.device([&](sim::HlsPersonality& d) {
        QCOMPARE(d.sections().washingProcesses[2].name.trimmed(), QByteArray("MYJ"));
        // The process was built from 33, so its fifth set value is 33 + 4 = 37.
        QCOMPARE(d.sections().washingProcesses[2].setValues[4], 37);
    });
}

void TestProcessRelayTransfer::singleReadAsksThePartHoldingTheProcess_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("module");
    QTest::addColumn<bool>("washing");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("part");
    // Through the module, SetupQvex1000 splits the technological processes: 5 lies in part 0 and
    // 20 in part 2, while washing processes are in part 1. In the direct row process 19 still
    // belongs to part 0.
    QTest::newRow("SetupQvex1000 process 20") << "SetupQvex1000" << true << false << 20 << 2;
    QTest::newRow("SetupQvex1000 process 5") << "SetupQvex1000" << true << false << 5 << 0;
    QTest::newRow("SetupQvex1000 washing 3") << "SetupQvex1000" << true << true << 3 << 1;
    QTest::newRow("SetupHLS washing 3") << "SetupHLS" << true << true << 3 << 1;
    QTest::newRow("SetupHLS process 12") << "SetupHLS" << true << false << 12 << 0;
    QTest::newRow("SetupQvex500 direct 19") << "SetupQvex500" << false << false << 19 << 0;
}

// The read of one process takes its name block and the set values of the part that
// holds it, so each process gets its own set values.
void TestProcessRelayTransfer::singleReadAsksThePartHoldingTheProcess()
{
    QFETCH(QString, build);
    QFETCH(bool, module);
    QFETCH(bool, washing);
    QFETCH(int, number);
    QFETCH(int, part);
    const BuildProfile& profile = profileOf(build);
    EditorBench b(profile, module);
    QVERIFY(b.started);
    likeTheBuild(b);
    b.device([&](sim::HlsPersonality& d) {
        auto& list = washing ? d.sections().washingProcesses : d.sections().processes;
        // All 32 places get different contents, so an answer taken from a neighbouring place or
        // the wrong part cannot match. The name is padded to 14 characters, which is why the
        // comparison trims it.
        for (int i = 0; i < 32; ++i) {
            list[std::size_t(i)].name = QByteArray("DEV").append(QByteArray::number(i + 1)).leftJustified(14, ' ');
            list[std::size_t(i)].endCondition = (i + 3) % 25;
            list[std::size_t(i)].setValues = {100 + i, 200 + i, 300 + i, -i, i};
        }
    });
    // The starting record differs from the controller's in name, end condition and set values for
    // every row, so a field that the read leaves alone is noticed.
    TProcesProj record = process(number, "OLD", 1, 5);
    ProcessEditing editing(b.context, record, washing);
    QCOMPARE(editing.read(), R::Completed);
    const QList<QByteArray> reads = innerFrames(b, 'F', kSetValues);
    // Exactly one set-value request is expected: reading a single process must not fetch the other
    // parts too.
    QCOMPARE(reads.size(), 1);
    QCOMPARE(int(reads[0].at(9)), part);
    const TProcesProj& got = editing.record();
    QCOMPARE(got.name.trimmed(), QByteArray("DEV").append(QByteArray::number(number)));
    // The controller stored (i + 3) % 25 at index i = number - 1, which is (number + 2) % 25. For
    // process 20 that is 22, its first set value is 119 and its fourth is -19; the negative one
    // checks that the sign survives.
    QCOMPARE(got.endCondition, (number + 2) % 25);
    QCOMPARE(got.setValues[0], qint16(100 + number - 1));
    QCOMPARE(got.setValues[3], qint16(-(number - 1)));
}

void TestProcessRelayTransfer::setValueFailureKeepsEveryZk_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("module");
    // Both ways of reaching the controller are covered, and each build brings its own text for the
    // failure message.
    QTest::newRow("SetupQvex500 direct") << "SetupQvex500" << false;
    QTest::newRow("SetupQvex1000 module") << "SetupQvex1000" << true;
    QTest::newRow("SetupHLS direct") << "SetupHLS" << false;
}

// The names of a list read arrive; the set-value read then fails: "Brak komunikacji"
// and every ZK as it was.
void TestProcessRelayTransfer::setValueFailureKeepsEveryZk()
{
    QFETCH(QString, build);
    QFETCH(bool, module);
    const BuildProfile& profile = profileOf(build);
    EditorBench b(profile, module);
    QVERIFY(b.started);
    likeTheBuild(b);
    b.device([&](sim::HlsPersonality& d) {
        for (int i = 0; i < 32; ++i)
            d.sections().processes[std::size_t(i)].name = QByteArray("NEW").leftJustified(14, ' ');
    });
    // The rule matches only read requests for set values. Name requests carry another id and are
    // still answered, so the read breaks off between its two stages.
    sim::FaultRule silent;
    silent.innerLetter = 'F';
    silent.innerId = kSetValues;
    silent.kind = sim::FaultKind::Silent;
    b.bus.addFault(1, silent);
    auto& list = b.doc.projekt().processes;
    // Every row gets its own old values, i * 7 + 1 to i * 7 + 5, so clearing them, or moving them
    // between rows, would show.
    for (int i = 0; i < profile.processCount; ++i)
        list[i] = process(i + 1, "OLD", 2, qint16(i * 7 + 1));

    ProcessListing listing(b.context, false);
    QCOMPARE(listing.read(), R::Failed);
    // At least one message must consist of the build's text, a colon, some detail and a code in
    // brackets at the very end, with or without a minus sign, as in "(kod -5)".
    QVERIFY(!b.ownMessages()
                 .filter(QRegularExpression(QStringLiteral("^%1: .*\\(kod -?\\d+\\)$")
                                                .arg(QString::fromUtf8(setuplink::brakKomunikacjiText(profile.kind)))))
                 .isEmpty());
    // Names and set values are judged separately because a failed read keeps what had already
    // arrived. Row 2, for example, has the name NEW but still 15 as its first and 19 as its last
    // set value.
    for (int i = 0; i < profile.processCount; ++i) {
        QCOMPARE(list[i].name.trimmed(), QByteArray("NEW"));
        QCOMPARE(list[i].setValues[0], qint16(i * 7 + 1));
        QCOMPARE(list[i].setValues[4], qint16(i * 7 + 5));
    }
}

// "*.klw" into the washing list fills only the washing table; "*.k1w" keeps the slot's
// number; end condition 3 is stored as 3 (the independent reader).
void TestProcessRelayTransfer::processFiles()
{
    const BuildProfile& profile = BuildProfile::setupQvex500();
    EditorBench b(profile);
    auto& tech = b.doc.projekt().processes;
    auto& washing = b.doc.projekt().washingProcesses;
    for (int i = 0; i < 20; ++i)
        washing[i] = process(i + 1, "W" + QByteArray::number(i + 1), 3, qint16(i));
    ProcessListing washingList(b.context, true);
    const QString list = b.folder.filePath("washing.klw");
    QVERIFY(washingList.save(list));
    // 20 records of 120 bytes make 2400, which leaves no room for a header or trailer.
    QCOMPARE(QFileInfo(list).size(), qint64(20 * 120));
    // Copied before the load, so the technological table can be compared with its earlier state.
    const QList<TProcesProj> techBefore(tech.begin(), tech.end());
    // The washing table is overwritten in memory after the save; a name such as W8 can then come
    // only from the file.
    for (auto& p : washing)
        p = process(p.number, "GONE", 0, 0);
    QVERIFY(washingList.load(list));
    QCOMPARE(washing[7].name, QByteArray("W8"));
    for (int i = 0; i < tech.size(); ++i) {
        // Comparing packed records covers every field that is packed, without listing them. Both
        // buffers start as zeros, so bytes that packInto leaves untouched are equal.
        QByteArray before(120, '\0'), after(120, '\0');
        techBefore[i].packInto(before, 0);
        tech[i].packInto(after, 0);
        QCOMPARE(after, before);
    }

    ProcessEditing editing(b.context, process(7, "SEVEN", 0, 0), false);
    // Only the name, end condition, relays and set values are taken from the controls. The number
    // stays 7, and the name is folded to upper case on the way.
    editing.takeControls(QStringLiteral("wedzenie"), 3, RelayPattern{}, {1, 2, 3, 4, 5});
    const QString one = b.folder.filePath("one.k1w");
    QVERIFY(editing.save(one));
    const QJsonObject json = readProjectFile(QStringLiteral("SetupQvex500"), one);
    QVERIFY2(!json.isEmpty(), "the independent reader failed (its warning above)");
    QCOMPARE(json.value("size").toInt(), 120);
    const QJsonObject r = json.value("records").toArray().at(0).toObject();
    QCOMPARE(r.value("endCondition").toInt(), 3);
    QCOMPARE(r.value("name").toString(), QStringLiteral("WEDZENIE"));
    QCOMPARE(r.value("number").toInt(), 7);
    // The file says 7 but the slot says 12. The slot's number has to win, because a record loaded
    // elsewhere would otherwise claim another process's place.
    ProcessEditing other(b.context, process(12, "TWELVE", 0, 0), false);
    QVERIFY(other.load(one));
    QCOMPARE(other.record().number, 12);
    QCOMPARE(other.record().name, QByteArray("WEDZENIE"));
    QCOMPARE(other.record().endCondition, 3);
}

void TestProcessRelayTransfer::namesFoldedOnAccept_data()
{
    QTest::addColumn<int>("strona");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Polska and Standard reduce accented letters to plain ones and then use upper case, while
    // Cyrylica changes only the case. The last row types 17 letters and keeps the first 14, up to
    // N.
    QTest::newRow("Polska") << int(Polska) << QStringLiteral("łódź żółw") << QStringLiteral("LODZ ZOLW");
    QTest::newRow("Standard") << int(Standard) << QStringLiteral("Łaźnia") << QStringLiteral("LAZNIA");
    QTest::newRow("Cyrylica keeps") << int(Cyrylica) << QStringLiteral("жар") << QStringLiteral("ЖАР");
    QTest::newRow("14 characters") << int(Standard) << QStringLiteral("abcdefghijklmnopq")
                                   << QStringLiteral("ABCDEFGHIJKLMN");
}

void TestProcessRelayTransfer::namesFoldedOnAccept()
{
    QFETCH(int, strona);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    EditorBench b(BuildProfile::setupQvex1000());
    // The page must be in the settings before takeControls() stores the name, as the stored form
    // depends on it.
    b.settings.codePage = strona;
    ProcessEditing editing(b.context, process(1, "", 0, 0), false);
    editing.takeControls(typed, 0, RelayPattern{}, {});
    QCOMPARE(editing.nameText(), stored);
}

void TestProcessRelayTransfer::relayListSend_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("module");
    QTest::newRow("SetupQvex500") << "SetupQvex500" << false;
    QTest::newRow("SetupQvex1000 module") << "SetupQvex1000" << true;
    QTest::newRow("SetupHLS") << "SetupHLS" << false;
}

// Six blocks, the last with relays 31 and 32 and four copies of relay 1; in the first
// build the icons follow, numbers above 19 sent and kept as 16.
void TestProcessRelayTransfer::relayListSend()
{
    QFETCH(QString, build);
    QFETCH(bool, module);
    const BuildProfile& profile = profileOf(build);
    EditorBench b(profile, module);
    QVERIFY(b.started);
    auto& relays = b.doc.projekt().relays;
    // Number 0 in each slot makes the renumbering visible. The other fields vary with different
    // periods: relay 14 (i = 13) has timing type 1, source 13 and input 3.
    for (int i = 0; i < 32; ++i) {
        relays[i].number = 0;
        relays[i].name = "R" + QByteArray::number(i + 1);
        relays[i].timingType = i % 6;
        relays[i].inputWord = RelayEditing::inputWord(i % 19, i % 10);
    }
    b.doc.relayIcons() = sidefile::iconsInOrder();
    // Puts a value above 19 where the ordered list would have 4, so the replacement is tested at a
    // low position as well as at the end of the list.
    b.doc.relayIcons()[4] = 25;

    RelayListing listing(b.context);
    QCOMPARE(listing.send(), R::Completed);
    QVERIFY(b.settings.WyslanoDoSterownika);
    for (int i = 0; i < 32; ++i)
        QCOMPARE(relays[i].number, i + 1);
    const QList<QByteArray> blocks = innerFrames(b, 'G', kRelays);
    // Six blocks of six relays give 36 places for 32 relays; the four left over are the copies
    // checked below at 32..35.
    QCOMPARE(blocks.size(), 6);
    b.device([&](sim::HlsPersonality& d) {
        const auto& stored = d.sections().relays;
        QCOMPARE(stored[30].name.trimmed(), QByteArray("R31"));
        QCOMPARE(stored[31].name.trimmed(), QByteArray("R32"));
        for (int i = 32; i < 36; ++i)
            QCOMPARE(stored[std::size_t(i)].name.trimmed(), QByteArray("R1"));
        QCOMPARE(stored[13].source, 13);
        if (profile.hasRelayIconCommands) {
            // Both sides of the limit are checked: 19 is the last value passed on unchanged and 20
            // the first to become 16.
            QCOMPARE(d.sections().icons[4], 16);
            QCOMPARE(d.sections().icons[19], 19);
            QCOMPARE(d.sections().icons[20], 16);
        }
    });
    // What follows concerns icons only, so builds without the icon commands end here.
    if (!profile.hasRelayIconCommands)
        return;
    // The replacement also reaches the project's own list, not just the bytes sent: 25 at index 4
    // and 31 at index 31 are both 16 now.
    QCOMPARE(int(b.doc.relayIcons()[4]), 16);
    QCOMPARE(int(b.doc.relayIcons()[31]), 16);
    const QString path = b.folder.filePath("relays.hv4");
    // Saving after the send shows that the changed icons end up in the project file, while an icon
    // within the limit, such as 3, is written as it was.
    QCOMPARE(b.doc.ZapiszProjekt(false, path), ProjectResult::Ok);
    const QJsonObject json = readProjectFile(build, path);
    QVERIFY2(!json.isEmpty(), "the independent reader failed (its warning above)");
    const QJsonArray icons = json.value("relayIcons").toArray();
    QCOMPARE(icons.size(), 32);
    QCOMPARE(icons.at(4).toInt(), 16);
    QCOMPARE(icons.at(3).toInt(), 3);
}

// A relay read fills the 32 slots; the first build then keeps the icons that came.
void TestProcessRelayTransfer::relayReadStoresIcons()
{
    EditorBench b(BuildProfile::setupQvex500());
    QVERIFY(b.started);
    b.device([&](sim::HlsPersonality& d) {
        // The controller has 36 places but the project has 32 relays; the last four must be
        // dropped, not written past the end.
        for (int i = 0; i < 36; ++i) {
            d.sections().relays[std::size_t(i)].name = QByteArray("DEV").append(QByteArray::number(i + 1));
            d.sections().relays[std::size_t(i)].regulator = 5;
            d.sections().relays[std::size_t(i)].input = i % 5;
        }
        // The remainder keeps every icon within 0..19, so the rule for higher numbers plays no
        // part here. Index 7 gives 21 % 20 = 1.
        for (int i = 0; i < 32; ++i)
            d.sections().icons[std::size_t(i)] = (i * 3) % 20;
    });
    RelayListing listing(b.context);
    QCOMPARE(listing.read(), R::Completed);
    const auto& relays = b.doc.projekt().relays;
    QCOMPARE(relays[31].name.trimmed(), QByteArray("DEV32"));
    QCOMPARE(relays[31].number, 32);
    // The input sits in the low byte of the word; the mask removes the rest. For index 12 it is 12
    // % 5 = 2.
    QCOMPARE(relays[12].inputWord & 0xFF, 12 % 5);
    QCOMPARE(int(b.doc.relayIcons()[7]), 1);
    QVERIFY(b.changes > 0);
}

void TestProcessRelayTransfer::relayReadFailureKeepsTheRelays_data()
{
    QTest::addColumn<bool>("module");
    QTest::newRow("direct") << false;
    QTest::newRow("module collect") << true;
}

// The first block of a list read arrives, the second gets no answer: relays 1..6 are
// the controller's, every other relay stays as it was.
void TestProcessRelayTransfer::relayReadFailureKeepsTheRelays()
{
    QFETCH(bool, module);
    EditorBench b(BuildProfile::setupHls(), module);
    QVERIFY(b.started);
    b.device([&](sim::HlsPersonality& d) {
        for (int i = 0; i < 36; ++i)
            d.sections().relays[std::size_t(i)].name = QByteArray("DEV").append(QByteArray::number(i + 1));
    });
    sim::FaultRule answered;
    sim::FaultRule silent;
    // Both rules get the same match, so they compete for the same requests. Through the module the
    // match is on its collect command instead of the inner frame.
    for (sim::FaultRule* rule : {&answered, &silent}) {
        if (module) {
            rule->letter = 'F';
            rule->subCommand = 0x09;  // the module's collect
        } else {
            rule->innerLetter = 'F';
            rule->innerId = kRelays;
        }
    }
    answered.kind = sim::FaultKind::None;
    // The first rule lets one request through and is then used up, so the second block meets the
    // silent one. Adding them the other way round would silence the first block.
    answered.times = 1;
    silent.kind = sim::FaultKind::Silent;
    b.bus.addFault(1, answered);
    b.bus.addFault(1, silent);
    auto& relays = b.doc.projekt().relays;
    // The number and timeA differ from slot to slot, so an old record that was moved rather than
    // kept would be found.
    for (int i = 0; i < 32; ++i) {
        relays[i].number = i + 1;
        relays[i].name = "OLD";
        relays[i].timeA = 40 + i;
    }

    RelayListing listing(b.context);
    QCOMPARE(listing.read(), R::Failed);
    // One block holds six relays, hence indexes 0..5 from the controller and 6..31 unchanged.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(relays[i].name.trimmed(), QByteArray("DEV").append(QByteArray::number(i + 1)));
    for (int i = 6; i < 32; ++i) {
        QCOMPARE(relays[i].number, i + 1);
        QCOMPARE(relays[i].name, QByteArray("OLD"));
        QCOMPARE(relays[i].timeA, 40 + i);
    }
}

// Every byte of a relay file comes back, the ones no editor fills too.
void TestProcessRelayTransfer::relayFileRoundTrips()
{
    EditorBench b(BuildProfile::setupHls());
    QByteArray bytes(32 * 92, '\0');
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator random(68);
    for (char& c : bytes)
        c = char(random.bounded(256));
    // Byte 4 of each 92-byte record is its name length. It is limited to 0..14, since a random
    // value up to 255 would not come back unchanged.
    for (int i = 0; i < 32; ++i)
        bytes[i * 92 + 4] = char(i % 15);  // name lengths the record keeps
    const QString in = b.folder.filePath("in.rlw");
    QFile f(in);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // Closing writes out buffered data before the listing opens the same file.
    f.close();
    RelayListing listing(b.context);
    QVERIFY(listing.load(in));
    const QString out = b.folder.filePath("out.rlw");
    QVERIFY(listing.save(out));
    QFile g(out);
    QVERIFY(g.open(QIODevice::ReadOnly));
    // Compares the complete contents, so a file that is too short or too long fails too.
    QCOMPARE(g.readAll(), bytes);
}

void TestProcessRelayTransfer::listsEditCopies_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("SetupQvex500 accepted") << "SetupQvex500" << true;
    QTest::newRow("SetupQvex500 cancelled") << "SetupQvex500" << false;
    QTest::newRow("SetupHLS accepted") << "SetupHLS" << true;
}

// The lists hand the single-record window a copy numbered as its row; only an accepted
// copy (with, in the first build, the relay's icon) goes back into the project.
void TestProcessRelayTransfer::listsEditCopies()
{
    QFETCH(QString, build);
    QFETCH(bool, accepted);
    const BuildProfile& profile = profileOf(build);
    EditorBench b(profile);
    b.doc.projekt().relays[4].number = 0;
    b.doc.relayIcons()[4] = 9;
    RelayListing relays(b.context);
    int seenNumber = -1;
    int seenIcon = -1;
    // The callback takes the place of the window: it changes the copy and the icon in every run,
    // and its return value alone decides whether they are kept.
    const bool done = relays.edit(5, [&](TPrzekaznikProj& r, int& icon) {
        seenNumber = r.number;
        seenIcon = icon;
        r.name = "CHANGED";
        icon = 12;
        return accepted;
    });
    QCOMPARE(done, accepted);
    QCOMPARE(seenNumber, 5);
    QCOMPARE(seenIcon, 9);
    QCOMPARE(b.doc.projekt().relays[4].name == "CHANGED", accepted);
    // The icon needs two conditions: an accepted edit and a build with a relay icon file. An
    // accepted edit in a build without one changes the name but leaves the icon at 9.
    QCOMPARE(int(b.doc.relayIcons()[4]), accepted && profile.hasRelayIconFile ? 12 : 9);

    ProcessListing washing(b.context, true);
    b.doc.projekt().washingProcesses[2].number = 40;
    // A number one past the table is refused although the callback would accept.
    QVERIFY(!washing.edit(profile.washingProcessCount + 1, [](TProcesProj&) { return true; }));
    const bool edited = washing.edit(3, [&](TProcesProj& p) {
        seenNumber = p.number;
        p.endCondition = 24;
        return accepted;
    });
    QCOMPARE(edited, accepted);
    QCOMPARE(seenNumber, 3);
    QCOMPARE(b.doc.projekt().washingProcesses[2].endCondition == 24, accepted);
    // The technological process with the same index must not be touched by an edit in the washing
    // list.
    QCOMPARE(b.doc.projekt().processes[2].endCondition, 0);
}

// Supplies a main() with an event loop but no GUI. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestProcessRelayTransfer)
#include "tst_processrelaytransfer.moc"
