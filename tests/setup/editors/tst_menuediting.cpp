/*
 * Checks MenuEditing and the byte helpers beneath it against a simulated controller. The usual
 * path is: fixture pages go into the simulator's data flash, MenuEditing reads them into rows, the
 * test edits, saves or reloads those rows, and a send is judged by what reaches the flash and by
 * the requests in the bus journal. Two layouts are covered: four text blocks with the groups in a
 * separate structure area, and three text blocks with the Polish block standing in the structure
 * area.
 */
#include <QDir>
#include <QtTest>

#include "common/ini/IniFile.h"
#include "setup/editors/menu/MenuEditing.h"
#include "setup/link/SetupCodePages.h"
#include "tests/setup/editors/EditorBench.h"
#include "tests/setup/editors/MenuFixture.h"

using namespace setup;
using editortest::EditorBench;
using namespace menutest;

namespace {

// Block size of the fixture menu, whose two groups have 2 and 3 entries. A group takes 4 header
// bytes plus 22 per entry. The leading 4 are the 0xFF mark and three bytes that end up as spaces
// behind the last entry, so an unpadded block is 119 bytes long.
constexpr int kS = 122;  // 4 + (4 + 2 x 22) + (4 + 3 x 22)

// Blocks 2 and 3 are in Cyrillic and PC852, which matches the descriptor codes 17 and 18 a test
// passes to storeMenu.
QByteArray fourBlockPages(const QList<MenuRow>& rows)
{
    return pythonPages(rows, "four", kS, {0, 1, 2, 3}, {"polska", "standard", "cyrylica", "pc852"});
}

// Requests of the journal whose inner block has this letter and id; a request sent again
// after a late reply counted once.
QList<QByteArray> innerRequests(const EditorBench& b, char letter, int id)
{
    // Ids used with letter 'D' here: 0x20 reads the descriptor, 0x21 a text page, 0x22 a structure
    // page; 0x23 writes the descriptor and 0x24 a text page.
    QList<QByteArray> out;
    // The size test comes first so that at() cannot read past a short request. The quint8 cast
    // keeps an id of 0x80 or more from comparing as a negative number.
    for (const auto& e : b.journal())
        if (e.request.size() > 7 && e.request.at(5) == letter && quint8(e.request.at(6)) == id)
            out << e.request;
    return sim::withoutRepeats(out);
}

// A file that cannot be opened gives an empty array, so a comparison with expected bytes fails
// there.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Leaves requests with inner letter 'D' and this id unanswered. The rule is not taken back, so
// later reads on the same bench fail as well; failedReadKeepsRowsAndState relies on that for its
// second object.
void silence(EditorBench& b, int innerId)
{
    sim::FaultRule rule;
    rule.innerLetter = 'D';
    rule.innerId = innerId;
    rule.kind = sim::FaultKind::Silent;
    b.bus.addFault(1, rule);
}

// The rows as a read gives them back: every text 20 bytes, space-padded.
QList<MenuRow> asRead(QList<MenuRow> rows)
{
    // leftJustified pads but does not cut: "ABC" gets 17 spaces, while a text over 20 bytes would
    // stay long and no longer match a read.
    for (MenuRow& r : rows)
        for (int f = 0; f <= 3; ++f)
            r.field(f) = r.field(f).leftJustified(kMenuTextLength, ' ');
    return rows;
}

// Leaves znak1 and znak2 out, so tests that depend on the attributes check them separately. The
// first mismatch is logged as row, field and hex, because the texts are bytes in different code
// pages.
bool sameTexts(const QList<MenuRow>& a, const QList<MenuRow>& b, int fields = 4)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].nr != b[i].nr || a[i].nr_wew != b[i].nr_wew)
            return false;
        for (int f = 0; f < fields; ++f)
            if (a[i].field(f) != b[i].field(f)) {
                qWarning() << i << f << a[i].field(f).toHex() << b[i].field(f).toHex();
                return false;
            }
    }
    return true;
}

}  // namespace

class TestMenuEditing : public QObject {
    Q_OBJECT
private slots:
    void structureRecordsAndBlockSize();
    void blockWalkAndBuild();
    void descriptorBytes_data();
    void descriptorBytes();
    void fourBlockReadAndSendBack_data();
    void fourBlockReadAndSendBack();
    void textsCutToTwentyAndPadded();
    void structureReadStopsAtEndMark_data();
    void structureReadStopsAtEndMark();
    void noGroups();
    void failedReadKeepsRowsAndState_data();
    void failedReadKeepsRowsAndState();
    void cancelEndsReadAndSend();
    void threeBlockReadAndSend();
    void blockLongerThanSizeSendsNothing();
    void readSaveLoadSendGivesSamePages();
    void loadRefusals();
    void seventeenthLanguage();
};

void TestMenuEditing::structureRecordsAndBlockSize()
{
    const QList<MenuGroup> groups = menuStructureGroups(structureArea().left(264));
    QCOMPARE(groups.size(), 2);
    QCOMPARE(groups[0].count, 2);
    QCOMPARE(groups[1].attribute1, 7);
    QCOMPARE(menuBlockSize(groups), kS);
    const QList<MenuRow> rows = menuRowsOfGroups(groups);
    QCOMPARE(rows.size(), 5);
    // nr_wew runs on across the groups: the last row is the third of group 2 but the fifth of the
    // menu, while nr holds the group.
    QCOMPARE(rows[4].nr_wew, 5);
    QCOMPARE(rows[4].nr, 2);
    QCOMPARE(rows[1].znak2, 6);
    // A record of 254 ends the list as 0 does.
    QCOMPARE(menuStructureGroups(QByteArray("\0\0\x01\x01\x01\0\xFE\x01\x01\0\x01\0\0\0", 14)).size(), 1);
    // With no groups the 4 base bytes remain, the mark and its three fillers.
    QCOMPARE(menuBlockSize({}), 4);
    QVERIFY(menuStructurePageEnds(structureArea().left(264)));
    QVERIFY(!menuStructurePageEnds(structureArea(false).left(264)));
}

void TestMenuEditing::blockWalkAndBuild()
{
    const QList<MenuRow> rows = menuRows();
    const QByteArray block = buildMenuBlock(rows, 1, MenuLayout::FourBlock, languageCodec(MenuLayout::FourBlock, 0));
    // A group header is a zero, the entry count and the two attributes, so 00 02 05 06 opens two
    // entries with attributes 5 and 6. That group is 4 + 2 x 22 = 48 bytes long, which puts the
    // next header at 1 + 48 = 49.
    QCOMPARE(block.size(), 1 + 48 + 70);
    QCOMPARE(block.left(5), QByteArray("\xFF\x00\x02\x05\x06", 5));
    QCOMPARE(block.mid(49, 4), QByteArray("\x00\x03\x07\x08", 4));
    const QList<QByteArray> texts = menuBlockTexts(block.leftJustified(kS, ' '), kS);
    QCOMPARE(texts.size(), 5);
    QCOMPARE(texts[2], QByteArray("PROGRAM").leftJustified(20, ' '));
    // The three-block header carries 3, 1; its rows come from the block.
    const QByteArray three = buildMenuBlock(rows, 0, MenuLayout::ThreeBlock, polishCodec(MenuLayout::ThreeBlock));
    QCOMPARE(three.mid(1, 4), QByteArray("\x00\x02\x03\x01", 4));
    // 130 is more than the 119 bytes needed. The spaces behind the last entry must not be taken
    // for another group header, hence the check for exactly 5 rows.
    const QList<MenuRow> back = menuRowsOfBlock(three.leftJustified(130, ' '), 130);
    QCOMPARE(back.size(), 5);
    QCOMPARE(back[3].nr, 2);
    QCOMPARE(back[1].nazwa, rows[1].nazwa.leftJustified(20, ' '));
}

void TestMenuEditing::descriptorBytes_data()
{
    QTest::addColumn<bool>("four");
    QTest::addColumn<int>("page1");
    QTest::addColumn<int>("page2");
    QTest::addColumn<QByteArray>("bytes");
    // Two bytes per chosen language: 11 00 for Cyrillic, 12 00 for PC852, 10 02 for Standard and
    // Polish. The three-block layout has no code for PC852, so page 3 gives 10 02 there.
    QTest::newRow("four standard, polska") << true << 0 << 2 << QByteArray("\x10\x02\x10\x02", 4);
    QTest::newRow("four cyrillic, pc852") << true << 1 << 3 << QByteArray("\x11\x00\x12\x00", 4);
    QTest::newRow("three cyrillic, standard") << false << 1 << 0 << QByteArray("\x11\x00\x10\x02", 4);
    QTest::newRow("three polska, pc852") << false << 2 << 3 << QByteArray("\x10\x02\x10\x02", 4);
}

void TestMenuEditing::descriptorBytes()
{
    QFETCH(bool, four);
    QFETCH(int, page1);
    QFETCH(int, page2);
    QFETCH(QByteArray, bytes);
    const auto d = menuDescriptorBytes(four ? MenuLayout::FourBlock : MenuLayout::ThreeBlock, page1, page2);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(d.data()), 4), bytes);
}

void TestMenuEditing::fourBlockReadAndSendBack_data()
{
    QTest::addColumn<bool>("module");
    QTest::newRow("direct") << false;
    QTest::newRow("module") << true;
}

// SetupHLS as the window opens: the choosers on languages 2 and 3. A read then an
// unedited send writes the controller's own pages back.
void TestMenuEditing::fourBlockReadAndSendBack()
{
    QFETCH(bool, module);
    EditorBench b(BuildProfile::setupHls(), module);
    QVERIFY(b.started);
    const QByteArray pages = fourBlockPages(menuRows());
    // Four blocks of 122 and 2 end bytes make 490, filled up to two pages of 264.
    QCOMPARE(pages.size(), 528);
    b.device([&](sim::HlsPersonality& p) {
        storeMenu(p, true, pages, 17, 18);
        // 17 and 18 are 0x11 and 0x12, the first descriptor bytes of Cyrillic and PC852. The read
        // has to turn them into code pages, and the send has to turn those back into 11 00 12 00.
        p.dataFlash().area(sim::HlsDataFlash::StructureArea) = structureArea();
    });
    MenuEditing e(b.context, b.folder.path());
    QCOMPARE(e.chosenLanguage(0), 2);
    QCOMPARE(e.chosenLanguage(1), 3);
    QCOMPARE(e.readFromController(), SectionTransferResult::Completed);
    QVERIFY(b.ownMessages().isEmpty());
    QCOMPARE(e.layout(), MenuLayout::FourBlock);
    QCOMPARE(e.blockSize(), kS);
    QCOMPARE(e.structureImage().size(), kMenuStructureSize);
    QCOMPARE(e.codePageOf(2), int(Cyrylica));
    QCOMPARE(e.codePageOf(3), int(PC852));
    QVERIFY(sameTexts(e.rows(), asRead(menuRows())));
    // Row 1 belongs to group 1 with attributes 5 and 6, row 3 to group 2 with 7 and 8.
    QCOMPARE(e.rows()[1].znak1, 5);
    QCOMPARE(e.rows()[3].znak2, 8);
    // One structure page (the byte 254 lies in the middle of it), two text pages.
    QCOMPARE(innerRequests(b, 'D', 0x22).size(), 1);
    QCOMPARE(innerRequests(b, 'D', 0x21).size(), 2);

    // Emptying the flash and then the journal makes the checks below depend on the send; otherwise
    // the pages stored for the read would still be there to match.
    b.device([](sim::HlsPersonality& p) { p.dataFlash().area(sim::HlsDataFlash::TextArea).clear(); });
    b.bus.journal().clear();
    QCOMPARE(e.sendImage().size(), 4 * kS + 2);
    QCOMPARE(e.sendToController(), SectionTransferResult::Completed);
    QByteArray written;
    b.device([&](sim::HlsPersonality& p) {
        written = p.dataFlash().area(sim::HlsDataFlash::TextArea);
        QCOMPARE(p.sections().setup[98], qint16(0xBA56));
    });
    QCOMPARE(written, pages);
    const QList<QByteArray> writes = innerRequests(b, 'D', 0x24);
    QCOMPARE(writes.size(), 2);
    // Bytes 9 and 10 are the target address, high byte first: the second page starts at 0x0108 =
    // 264.
    QCOMPARE(writes[0].mid(9, 2), QByteArray("\x00\x00", 2));
    QCOMPARE(writes[1].mid(9, 2), QByteArray("\x01\x08", 2));
    const QList<QByteArray> descriptor = innerRequests(b, 'D', 0x23);
    QCOMPARE(descriptor.size(), 1);
    QCOMPARE(descriptor[0].mid(9, 4), QByteArray("\x11\x00\x12\x00", 4));
    QCOMPARE(fileBytes(QDir(b.folder.path()).filePath("StrKod.bin")), QByteArray("\x11\x00\x12\x00", 4));
    // The file holds the padded pages, 528 bytes, not the 490 of sendImage.
    QCOMPARE(fileBytes(QDir(b.folder.path()).filePath("jezyki.bin")), pages);
    QVERIFY(b.settings.WyslanoDoSterownika);
}

void TestMenuEditing::textsCutToTwentyAndPadded()
{
    EditorBench b(BuildProfile::setupHls());
    QVERIFY(b.started);
    b.device([&](sim::HlsPersonality& p) {
        storeMenu(p, true, fourBlockPages(menuRows()), 0, 0);
        p.dataFlash().area(sim::HlsDataFlash::StructureArea) = structureArea();
    });
    MenuEditing e(b.context, b.folder.path());
    QCOMPARE(e.readFromController(), SectionTransferResult::Completed);
    // rows() hands out the editor's own rows, so assigning to them is the edit. This text has 25
    // letters.
    e.rows()[0].nazwaj[0] = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    e.rows()[1].nazwaj[0] = "ABC";
    QCOMPARE(e.sendToController(), SectionTransferResult::Completed);
    QByteArray written;
    b.device([&](sim::HlsPersonality& p) { written = p.dataFlash().area(sim::HlsDataFlash::TextArea); });
    // Language 1 is the second block: its first two texts.
    QCOMPARE(written.mid(kS + 6, 20), QByteArray("ABCDEFGHIJKLMNOPQRST"));
    QCOMPARE(written.mid(kS + 26, 1), QByteArray(1, '\0'));
    QCOMPARE(written.mid(kS + 28, 20), QByteArray("ABC").leftJustified(20, ' '));
    QList<MenuRow> rows = e.rows();
    // The descriptor was stored with codes 0 and 0, so languages 2 and 3 are expected in the
    // Standard page, not in the pages fourBlockPages used.
    QCOMPARE(written, pythonPages(rows, "four", kS, {0, 1, 2, 3}, {"polska", "standard", "standard", "standard"}));
}

void TestMenuEditing::structureReadStopsAtEndMark_data()
{
    QTest::addColumn<bool>("endMark");
    QTest::addColumn<int>("structurePages");
    QTest::newRow("254 mid-page") << true << 1;
    // The structure is 10102 bytes long (0x2776 in the header of a saved .str file). 38 pages of
    // 264 cover 10032, and the last 70 bytes need a 39th.
    QTest::newRow("no 254: 39 pages") << false << 39;
}

void TestMenuEditing::structureReadStopsAtEndMark()
{
    QFETCH(bool, endMark);
    QFETCH(int, structurePages);
    EditorBench b(BuildProfile::setupHls());
    QVERIFY(b.started);
    b.device([&](sim::HlsPersonality& p) {
        storeMenu(p, true, fourBlockPages(menuRows()), 0, 0);
        QByteArray area = structureArea(endMark);
        // Replaces whatever 254 is left in the area, since it would stop the read early. The rows
        // stay 5 because a zero count still ends the group list.
        if (!endMark)
            area.replace(char(254), '\0');
        p.dataFlash().area(sim::HlsDataFlash::StructureArea) = area;
    });
    MenuEditing e(b.context, b.folder.path());
    QCOMPARE(e.readFromController(), SectionTransferResult::Completed);
    QCOMPARE(innerRequests(b, 'D', 0x22).size(), structurePages);
    QCOMPARE(e.rows().size(), 5);
}

void TestMenuEditing::noGroups()
{
    EditorBench b(BuildProfile::setupHls());
    QVERIFY(b.started);
    b.device([&](sim::HlsPersonality& p) {
        storeMenu(p, true, QByteArray(264, ' '), 0, 0);
        // The first record has a count of 0, so the list ends before any group.
        p.dataFlash().area(sim::HlsDataFlash::StructureArea) = QByteArray("\x00\x00\x00\x00\xFE", 5);
    });
    MenuEditing e(b.context, b.folder.path());
    QCOMPARE(e.readFromController(), SectionTransferResult::Completed);
    QVERIFY(e.rows().isEmpty());
    QCOMPARE(e.blockSize(), 4);
    // Four blocks of one mark and three spaces make 16 bytes, then come the end bytes FE 00.
    QCOMPARE(e.sendImage(), QByteArray("\xFF   \xFF   \xFF   \xFF   \xFE\x00", 18));
}

void TestMenuEditing::failedReadKeepsRowsAndState_data()
{
    QTest::addColumn<int>("failingId");
    QTest::newRow("text page") << 0x21;
    QTest::newRow("descriptor") << 0x20;
    QTest::newRow("structure page") << 0x22;
}

// Whichever of the three requests fails, rows, block size and the loaded flag must stay as they
// were, including edits not yet sent. Storing part of a read before its last reply has arrived
// would break this.
void TestMenuEditing::failedReadKeepsRowsAndState()
{
    QFETCH(int, failingId);
    EditorBench b(BuildProfile::setupHls());
    QVERIFY(b.started);
    b.device([&](sim::HlsPersonality& p) {
        storeMenu(p, true, fourBlockPages(menuRows()), 17, 18);
        p.dataFlash().area(sim::HlsDataFlash::StructureArea) = structureArea();
    });
    MenuEditing fresh(b.context, b.folder.path());
    MenuEditing e(b.context, b.folder.path());
    QCOMPARE(e.readFromController(), SectionTransferResult::Completed);
    e.rows()[0].nazwaj[1] = "EDITED";
    const QList<MenuRow> before = e.rows();

    silence(b, failingId);
    QVERIFY(e.readFromController() != SectionTransferResult::Completed);
    // Compared before `fresh` fails too, because messages add up until the prompt is cleared.
    QCOMPARE(b.ownMessages(),
             QStringList{QString::fromUtf8(setuplink::brakKomunikacjiText(BuildKind::SetupHLS))
                         + QStringLiteral(": brak odpowiedzi (kod 8)")});
    QVERIFY(sameTexts(e.rows(), before));
    QCOMPARE(e.blockSize(), kS);
    QVERIFY(e.loaded());

    // The fault set above is still active, so this first read fails and must leave the object
    // empty.
    QVERIFY(fresh.readFromController() != SectionTransferResult::Completed);
    QVERIFY(fresh.rows().isEmpty());
    QVERIFY(!fresh.loaded());
}

void TestMenuEditing::cancelEndsReadAndSend()
{
    EditorBench b(BuildProfile::setupHls());
    QVERIFY(b.started);
    b.device([&](sim::HlsPersonality& p) {
        storeMenu(p, true, fourBlockPages(menuRows()), 17, 18);
        p.dataFlash().area(sim::HlsDataFlash::StructureArea) = structureArea();
    });
    MenuEditing e(b.context, b.folder.path());
    // Shows: structure page, structure done, then Cancel before the first text page.
    b.progress.cancelAtShow = 3;
    QCOMPARE(e.readFromController(), SectionTransferResult::Cancelled);
    QVERIFY(innerRequests(b, 'D', 0x21).isEmpty());
    QVERIFY(e.rows().isEmpty());
    QVERIFY(!e.loaded());
    QVERIFY(b.ownMessages().isEmpty());

    b.progress.cancelAtShow = -1;
    // The counter runs on across transfers. Without the reset before the send, cancelAtShow = 2
    // would not mean the send's own second step.
    b.progress.shows = 0;
    QCOMPARE(e.readFromController(), SectionTransferResult::Completed);
    b.bus.journal().clear();
    // The first page goes out, Cancel before the second.
    b.progress.shows = 0;
    b.progress.cancelAtShow = 2;
    QCOMPARE(e.sendToController(), SectionTransferResult::Cancelled);
    QCOMPARE(innerRequests(b, 'D', 0x24).size(), 1);
    // A cancelled send leaves a message, unlike the cancelled read above; one page has already
    // been written by then.
    QCOMPARE(b.ownMessages(), QStringList{"Wysyłanie przerwane: menu."});
}

void TestMenuEditing::threeBlockReadAndSend()
{
    EditorBench b(BuildProfile::setupHls());
    QVERIFY(b.started);
    // In this layout the block size is stored with the menu, not worked out from the groups: 130
    // here, against the 119 bytes the fixture needs.
    const int s = 130;
    const QList<MenuRow> rows = menuRows();
    // Block 0 goes to the structure area and blocks 1 to 3 to the text area. Its header has 3 and
    // 1 in the places of the attributes, and the read must not take them as such: znak1 comes back
    // as 0.
    const QByteArray polish = pythonPages(rows, "three", s, {0}, {"standard"});
    const QByteArray texts = pythonPages(rows, "three", s, {1, 2, 3}, {"standard", "cyrylica", "standard"});
    QCOMPARE(polish.left(5), QByteArray("\xFF\x00\x02\x03\x01", 5));
    b.device([&](sim::HlsPersonality& p) {
        storeMenu(p, false, texts, 17, 18, s);
        p.dataFlash().area(sim::HlsDataFlash::StructureArea) = polish;
    });
    MenuEditing e(b.context, b.folder.path());
    QCOMPARE(e.readFromController(), SectionTransferResult::Completed);
    QCOMPARE(e.layout(), MenuLayout::ThreeBlock);
    QCOMPARE(e.blockSize(), s);
    QCOMPARE(e.codePageOf(2), int(Cyrylica));
    QCOMPARE(e.codePageOf(3), int(Standard));  // 18 is no three-block code
    QVERIFY(sameTexts(e.rows(), asRead(rows)));
    QCOMPARE(e.rows()[0].znak1, 0);

    b.device([](sim::HlsPersonality& p) { p.dataFlash().area(sim::HlsDataFlash::TextArea).clear(); });
    b.bus.journal().clear();
    QCOMPARE(e.sendToController(), SectionTransferResult::Completed);
    QByteArray written;
    b.device([&](sim::HlsPersonality& p) { written = p.dataFlash().area(sim::HlsDataFlash::TextArea); });
    QCOMPARE(written, texts);
    // Cyrillic for language 2, then Standard for language 3, which is what the unknown code 18 was
    // read as.
    QCOMPARE(innerRequests(b, 'D', 0x23)[0].mid(9, 4), QByteArray("\x11\x00\x10\x02", 4));
    // Neither file is written in the three-block layout.
    QVERIFY(!QFile::exists(QDir(b.folder.path()).filePath("StrKod.bin")));
    QVERIFY(!QFile::exists(QDir(b.folder.path()).filePath("jezyki.bin")));
}

void TestMenuEditing::blockLongerThanSizeSendsNothing()
{
    EditorBench b(BuildProfile::setupHls());
    QVERIFY(b.started);
    const int s = 100;  // the Polish block's groups need 119 bytes
    b.device([&](sim::HlsPersonality& p) {
        storeMenu(p, false, QByteArray(3 * 264, ' '), 0, 0, s);
        // Built for size 130, so the Polish block is complete and the read finds its five rows.
        // The stored limit of 100 takes effect at the send.
        p.dataFlash().area(sim::HlsDataFlash::StructureArea) = pythonPages(menuRows(), "three", 130, {0}, {"standard"});
    });
    MenuEditing e(b.context, b.folder.path());
    QCOMPARE(e.readFromController(), SectionTransferResult::Completed);
    QCOMPARE(e.rows().size(), 5);
    b.bus.journal().clear();
    bool tooLong = false;
    QVERIFY(e.sendImage(&tooLong).isEmpty());
    QVERIFY(tooLong);
    QVERIFY(e.sendToController() != SectionTransferResult::Completed);
    QCOMPARE(b.ownMessages().size(), 1);
    QVERIFY(b.ownMessages().first().contains(QLatin1String("100")));
    // The length has to be checked before the first request goes out; otherwise the controller
    // could be left with part of a menu.
    QVERIFY(b.journal().empty());
}

void TestMenuEditing::readSaveLoadSendGivesSamePages()
{
    EditorBench b(BuildProfile::setupHls());
    QVERIFY(b.started);
    const QByteArray pages = fourBlockPages(menuRows());
    b.device([&](sim::HlsPersonality& p) {
        storeMenu(p, true, pages, 17, 18);
        p.dataFlash().area(sim::HlsDataFlash::StructureArea) = structureArea();
    });
    QTemporaryDir files;
    const QString path = QDir(files.path()).filePath("linia.mpl");
    {
        // This object ends with the block, so the rows of the one created further down have to
        // come from the files.
        MenuEditing e(b.context, b.folder.path());
        QCOMPARE(e.readFromController(), SectionTransferResult::Completed);
        // Language 1 is not in the map, so its name in the settings file falls back to LANGUAGE 1.
        QVERIFY(e.saveFiles(path, {{2, "Russian"}, {3, "German"}}));
    }
    const QString base = QDir(files.path()).filePath("linia");
    for (const char* ext : {".1", ".2", ".3", ".mpl", ".str"})
        QVERIFY2(QFile::exists(base + ext), ext);
    const QByteArray polish = fileBytes(base + ".mpl");
    QVERIFY(polish.startsWith(cp1250(QStringLiteral("USTAWIENIA")).leftJustified(20, ' ') + "\r\n"));
    QCOMPARE(polish.count("\r\n"), 5);
    const QByteArray str = fileBytes(base + ".str");
    QCOMPARE(str.size(), 4 + kMenuStructureSize);
    // The image is preceded by its length in four bytes, high byte first: 0x2776 = 10102. Loading
    // compares this with what follows.
    QCOMPARE(str.left(4), QByteArray("\x00\x00\x27\x76", 4));
    const QByteArray settings = fileBytes(QDir(files.path()).filePath("MenuSettings.ini"));
    QVERIFY(settings.contains("LanguagesCount=3\r\n"));
    QVERIFY(settings.contains("PageCode_2=1\r\n"));
    QVERIFY(settings.contains("PageCode_3=3\r\n"));
    QVERIFY(settings.contains("CodeName_2=Russian\r\n"));
    QVERIFY(settings.contains("CodeName_1=LANGUAGE 1\r\n"));

    // A fresh window loads the files: the choosers have no language until picked again.
    MenuEditing e(b.context, b.folder.path());
    bool settingsRead = false;
    QVERIFY(e.loadFiles(path, &settingsRead));
    QVERIFY(settingsRead);
    QVERIFY(e.loaded());
    QVERIFY(!e.languagesChosen());
    // The send refuses while no languages are picked, although rows and code pages are already
    // loaded. The two choose() calls below put languages 2 and 3 back, and the written pages then
    // equal the ones first read.
    QVERIFY(e.sendToController() != SectionTransferResult::Completed);
    QCOMPARE(e.codePageOf(2), int(Cyrylica));
    QVERIFY(sameTexts(e.rows(), asRead(menuRows())));
    e.choose(0, 2);
    e.choose(1, 3);
    b.device([](sim::HlsPersonality& p) { p.dataFlash().area(sim::HlsDataFlash::TextArea).clear(); });
    QCOMPARE(e.sendToController(), SectionTransferResult::Completed);
    QByteArray written;
    b.device([&](sim::HlsPersonality& p) { written = p.dataFlash().area(sim::HlsDataFlash::TextArea); });
    QCOMPARE(written, pages);

    // LF line ends read as well; a load without ".mpl" fills the language files only.
    QFile::remove(base + ".mpl");
    QFile one(base + ".1");
    QVERIFY(one.open(QIODevice::WriteOnly));
    // Two lines for five rows: a row without a line becomes empty and does not keep its earlier
    // text. The same goes for the Polish column once its file is gone.
    one.write("A\nB\n");
    one.close();
    QVERIFY(e.loadFiles(path));
    QCOMPARE(e.rows()[1].nazwaj[0], QByteArray("B"));
    QCOMPARE(e.rows()[2].nazwaj[0], QByteArray());
    QCOMPARE(e.rows()[0].nazwa, QByteArray());
}

void TestMenuEditing::loadRefusals()
{
    EditorBench b(BuildProfile::setupHls());
    QTemporaryDir files;
    const QString base = QDir(files.path()).filePath("menu");
    QFile one(base + ".1");
    QVERIFY(one.open(QIODevice::WriteOnly));
    one.write("X\r\n");
    one.close();
    MenuEditing e(b.context, b.folder.path());
    // A language file alone is refused, because without the .str file there are no groups to put
    // its lines into.
    QVERIFY(!e.loadFiles(base + ".mpl"));
    QCOMPARE(b.ownMessages(),
             QStringList{QString::fromUtf8("Wybrany projekt nie posiada danych o strukturze danych. Proszę odczytać "
                                           "menu ze sterownika")});
    // A structure file whose size does not match what follows loads nothing.
    for (const QByteArray& damaged : {QByteArray("\x00\x00", 2), QByteArray("\x00\x00\x00\x10\x00\x00\x02", 7),
                                      MenuEditing::structureFile(structureArea().left(100)) + "x"}) {
        // Cleared on each pass so that the count of 1 belongs to the current file. The cases are 2
        // bytes, too short for the length field; a length of 16 with 3 bytes behind it; and a
        // well-formed file with one byte too many.
        b.prompt.clear();
        QFile str(base + ".str");
        QVERIFY(str.open(QIODevice::WriteOnly | QIODevice::Truncate));
        str.write(damaged);
        str.close();
        QVERIFY(!e.loadFiles(base + ".mpl"));
        QCOMPARE(b.ownMessages().size(), 1);
        QVERIFY(b.ownMessages().first().contains(QLatin1String("menu.str")));
        QVERIFY(e.rows().isEmpty());
        QVERIFY(!e.loaded());
    }
    QByteArray image;
    QVERIFY(MenuEditing::parseStructureFile(MenuEditing::structureFile(structureArea()), image));
    QCOMPARE(image, structureArea());
}

void TestMenuEditing::seventeenthLanguage()
{
    EditorBench b(BuildProfile::setupHls());
    MenuEditing e(b.context, b.folder.path());
    QCOMPARE(e.languageCount(), 3);
    // Three languages exist at the start, so the new ones get the numbers 4 to 16. n % 4 cycles
    // through the code pages, which gives language 7 page 3.
    for (int n = 4; n <= 16; ++n) {
        QVERIFY(e.canAddLanguage());
        QCOMPARE(e.addLanguage(QStringLiteral("L%1").arg(n), n % 4), n);
    }
    QVERIFY(b.ownMessages().isEmpty());
    // canAddLanguage is more than a query: when it refuses, it also reports the limit.
    QVERIFY(!e.canAddLanguage());
    QCOMPARE(b.ownMessages(), QStringList{QString::fromUtf8("Maksymalna ilość języków to 16. Nie można dodać więcej")});
    QCOMPARE(e.languageCount(), 16);
    QCOMPARE(e.codePageOf(7), 3);
}

// Starts a QCoreApplication, so these tests need no display but cannot create widgets. The moc
// include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestMenuEditing)
#include "tst_menuediting.moc"
