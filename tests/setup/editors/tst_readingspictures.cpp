/*
 * Readings, clock setting and picture lists are tested from their text and byte formats up to the
 * frames the simulated controller receives. The format tests call plain functions on tables of
 * values; the others build an EditorBench, drive a ReadingsPoller, ReadingsExchange or
 * PictureManager, and check messages, the bus journal, files or the device's memory. Pictures
 * follow one path: list rows are resolved to paths, the C constants in the files become bytes, the
 * bytes are packed into an image with an offset index, and both are cut into pages of 264 bytes
 * for sending.
 */
#include <QtTest>

#include <QDir>
#include <QFile>

#include "EditorBench.h"
#include "common/bus/ByteToolkit.h"
#include "setup/editors/pictures/PictureListFile.h"
#include "setup/editors/pictures/PictureManager.h"
#include "setup/editors/pictures/PicturePacking.h"
#include "setup/editors/pictures/PictureTransfer.h"
#include "setup/editors/readings/ReadingsExchange.h"
#include "setup/editors/readings/ReadingsFormat.h"
#include "setup/editors/readings/ReadingsPoller.h"
#include "tests/common/platform/HelperPrograms.h"

using namespace setup;
using editortest::EditorBench;
using editortest::profileOf;

namespace {

// Running the work at once in the caller's thread means that tick() and setClock() have finished
// their exchange when they return, so the tests can check results without an event loop or
// waiting.
const ReadingsPoller::Runner inPlace = [](const std::function<void()>& work) { work(); };

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // WriteOnly empties a file that already exists. The result is true only if the file opened and
    // the write accepted all the bytes.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives the same empty array as an empty file, so tests compare
    // against content or check existence separately.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A picture file holding `bytes` as C constants.
QByteArray pictureText(const QByteArray& bytes)
{
    QByteArray text = "const unsigned char obraz[] = {";
    // The cast to quint8 keeps bytes from 0x80 up from becoming negative numbers where char is
    // signed. "AB" gives "{0x41, 0x42, };", whose last comma the picture reader skips.
    for (char b : bytes)
        text += QByteArray("0x") + QByteArray::number(quint8(b), 16).rightJustified(2, '0').toUpper() + ", ";
    return text + "};\n";
}

// The picture-page writes in the journal: (id, offset, page), in order.
struct PageWrite {
    // 0x1F marks a page of the index and 0x1E a page of the image; the offset counts bytes from
    // the start of that area, not pages.
    int id;
    int offset;
    QByteArray page;
};
// A page sent again after a late reply counts once.
QList<PageWrite> pageWrites(const EditorBench& bench)
{
    // The raw requests are collected first, since repeats are recognised on whole frames; only
    // what is left is taken apart.
    QList<QByteArray> requests;
    for (const auto& e : bench.journal()) {
        // Both links wrap the same inner block, so one test fits both. The length is checked
        // before the bytes are read: the offset is at bytes 9 and 10, high byte first, and the
        // page starts at byte 11.
        const QByteArray& r = e.request;
        // 'F' 0x08 or 'G' 0x09 with the inner block 'D' 0x1E / 0x1F.
        if (r.size() > 11 && r.at(5) == 'D' && (r.at(6) == 0x1E || r.at(6) == 0x1F))
            requests.append(r);
    }
    QList<PageWrite> out;
    for (const QByteArray& r : sim::withoutRepeats(requests))
        out.append({r.at(6), bus::getU16Be(r, 9), r.mid(11, kPicturePageSize)});
    return out;
}

}  // namespace

class TestReadingsPictures : public QObject {
    Q_OBJECT
private slots:
    void readingsTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        // The mark is a limit and not a single value: -200000 and anything lower show as XXX.X,
        // while -199999.9 is printed as a number although it is wider than the usual eight
        // characters.
        QTest::newRow("temperature at the no-value mark") << "temp" << -200000.0 << "  XXX.X";
        QTest::newRow("temperature below the mark") << "temp" << -250000.0 << "  XXX.X";
        QTest::newRow("temperature just above the mark") << "temp" << -199999.9 << "-199999.9";
        QTest::newRow("temperature") << "temp" << 85.3 << "    85.3";
        QTest::newRow("negative temperature") << "temp" << -12.5 << "   -12.5";
        // -300.0 lies far above the mark, so it is printed like any other temperature.
        QTest::newRow("absent channel") << "temp" << -300.0 << "  -300.0";
        // Humidity turns into XX at 200; 199 is still shown as a number. The texts are six
        // characters wide, right-aligned.
        QTest::newRow("humidity 200") << "hum" << 200.0 << "    XX";
        QTest::newRow("humidity 199") << "hum" << 199.0 << "   199";
        QTest::newRow("humidity 0") << "hum" << 0.0 << "     0";
    }
    void readingsTexts()
    {
        QFETCH(QString, kind);
        QFETCH(double, value);
        QFETCH(QString, shown);
        // Both kinds share one double column; humidity is converted to int because its function
        // takes whole numbers.
        QCOMPARE(kind == "temp" ? readingsTemperatureText(value) : readingsHumidityText(int(value)), shown);
    }

    void dateAndTimeTexts_data()
    {
        QTest::addColumn<QList<int>>("fields");  // day, month, year, hour, minute, second
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::newRow("one-digit values") << QList<int>{5, 3, 2024, 9, 7, 30} << "05-03-2024"
                                          << "09-07-30";
        QTest::newRow("two-digit values") << QList<int>{25, 12, 2031, 23, 59, 10} << "25-12-2031"
                                          << "23-59-10";
        // The texts are built from the fields as they are, without checking the calendar: day 0
        // and month 0 come out as 00, not as an error or an empty text.
        QTest::newRow("zeros") << QList<int>{0, 0, 2000, 0, 0, 0} << "00-00-2000"
                               << "00-00-00";
    }
    void dateAndTimeTexts()
    {
        QFETCH(QList<int>, fields);
        QFETCH(QString, date);
        QFETCH(QString, time);
        bus::TOdczyty r;
        r.dzien = fields[0];
        r.miesiac = fields[1];
        r.rok = fields[2];
        r.godzina = fields[3];
        r.minuta = fields[4];
        r.sekunda = fields[5];
        QCOMPARE(readingsDateText(r), date);
        QCOMPARE(readingsTimeText(r), time);
    }

    // 10:15:42 on the pickers goes out as 10:15:00: the first build by the plain clock
    // write, the others through the module.
    void clockGoesOutWithoutSeconds_data()
    {
        QTest::addColumn<QString>("build");
        QTest::newRow("SetupQvex500") << "SetupQvex500";
        QTest::newRow("SetupQvex1000") << "SetupQvex1000";
        QTest::newRow("SetupHLS") << "SetupHLS";
    }
    void clockGoesOutWithoutSeconds()
    {
        QFETCH(QString, build);
        // The link follows from the build: the first one writes directly, the other two hand the
        // write to the module.
        const bool module = build != "SetupQvex500";
        EditorBench bench(profileOf(build), module);
        QVERIFY(bench.started);
        ReadingsExchange exchange(bench.context);
        ReadingsPoller poller(exchange, inPlace);
        int ended = 0;
        poller.exchangeEnded = [&] { ++ended; };
        // The poller is started before the clock is set, so the check on the timer below shows
        // that polling goes on after a write.
        poller.start();
        poller.setClock(clockToSend(QDate(2027, 3, 5), QTime(10, 15, 42)));
        QCOMPARE(ended, 1);
        QVERIFY(poller.timer().isActive());  // restarted after the write

        const auto journal = bench.journal();
        QByteArray clockFrame;
        bool collected = false;
        // The direct write is 'G' 0x01. Through the module it is 'G' 0x09 with an inner 'G' 0x06,
        // and a later 'F' 0x09 must follow to collect the reply; one seen before the hand-over
        // does not count.
        for (const auto& e : journal) {
            const QByteArray& r = e.request;
            if (!module && r.at(1) == 'G' && r.at(2) == 0x01)
                clockFrame = r;
            if (module && r.at(1) == 'G' && r.at(2) == 0x09 && r.at(5) == 'G' && r.at(6) == 0x06)
                clockFrame = r;
            if (module && !clockFrame.isEmpty() && r.at(1) == 'F' && r.at(2) == 0x09)
                collected = true;
        }
        QVERIFY(!clockFrame.isEmpty());
        if (!module) {
            // The two links order the fields differently. Here 10:15 on 5 March 2027 is 0a 0f 00
            // 05 03 1b, time first and the year as 27; through the module the year comes first and
            // the zero seconds last.
            QCOMPARE(clockFrame.mid(5, 6), QByteArray::fromHex("0a0f0005031b"));  // hour, minute, 0, day, month, year
        } else {
            QCOMPARE(clockFrame.mid(5, 4), QByteArray::fromHex("4706000a"));
            QCOMPARE(clockFrame.mid(9, 6), QByteArray::fromHex("1b03050a0f00"));  // year, month, day, hour, minute, 0
            QVERIFY(collected);
        }
        // The simulator has decoded the frame by itself, which confirms the field order from the
        // receiving side. A failing QCOMPARE leaves only this lambda, but it still marks the test
        // as failed.
        bench.device([](sim::HlsPersonality& d) {
            QCOMPARE(d.clock().time().hour(), 10);
            QCOMPARE(d.clock().time().minute(), 15);
        });
    }

    // A tick shows the activity, hands on a good read, and leaves the values of a failed
    // one alone without a message.
    void tickReadsAndStaysSilentOnFailure()
    {
        EditorBench bench(BuildProfile::setupHls(), true);
        QVERIFY(bench.started);
        bench.device([](sim::HlsPersonality& d) {
            // Temperatures are held in tenths in the controller, so 853 must arrive as 85.3 and
            // -125 as -12.5; humidity is in whole percent.
            d.state().chamber = 853;
            d.state().core = -125;
            d.state().humidity = 64;
            d.setClock(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        });
        ReadingsExchange exchange(bench.context);
        ReadingsPoller poller(exchange, inPlace);
        QList<bool> activity;
        QList<bus::TOdczyty> arrived;
        poller.activityChanged = [&](bool on) { activity << on; };
        poller.readingsArrived = [&](const bus::TOdczyty& r) { arrived << r; };
        poller.start();
        poller.tick();
        // The activity goes on and off once per tick. The count of 4 after the second tick shows
        // that a failed read switches it off again as well.
        QCOMPARE(activity, (QList<bool>{true, false}));
        QCOMPARE(arrived.size(), 1);
        QCOMPARE(readingsTemperatureText(arrived[0].TempKom), QStringLiteral("    85.3"));
        QCOMPARE(readingsTemperatureText(arrived[0].TempBat), QStringLiteral("   -12.5"));
        QCOMPARE(arrived[0].wilgoc, 64);
        QCOMPARE(readingsDateText(arrived[0]), QStringLiteral("02-01-2026"));

        bench.bus.addFault(1, sim::FaultRule{});  // silent from now on: a short wait for nothing
        bench.settings.timeoutStand = 100;
        poller.tick();
        QCOMPARE(arrived.size(), 1);
        QCOMPARE(activity.size(), 4);
        // A failed tick stays silent because it repeats by timer; a message each time would pile
        // up while the controller is away.
        QVERIFY(bench.prompt.calls().isEmpty());
        QVERIFY(poller.timer().isActive());
    }

    // The program version of the second and third builds: word 99 of the setup block; a
    // failed read says "No communication" once.
    void programVersion()
    {
        // 599 is placed in the setup block of the simulated controller and must come back
        // unchanged as the version word.
        EditorBench bench(BuildProfile::setupHls(), true, 599);
        QVERIFY(bench.started);
        ReadingsExchange exchange(bench.context);
        QVERIFY(exchange.showsVersion());
        int word = 0;
        QVERIFY(exchange.programVersion(exchange.connection(), bench.prompt, word));
        QCOMPARE(word, 599);
        QVERIFY(bench.prompt.calls().isEmpty());

        bench.bus.addFault(1, sim::FaultRule{});  // silent from now on: a short wait for nothing
        bench.settings.timeoutStand = 100;
        // The module path has a wait of its own besides timeoutStand, so both are shortened to
        // keep the failing read quick.
        bench.cmds.overridePanelWaitMs(200);
        QVERIFY(!exchange.programVersion(exchange.connection(), bench.prompt, word));
        QCOMPARE(bench.ownMessages(),
                 QStringList{"No communication: odczyt, przekazanie do modułu, brak odpowiedzi (kod 8)"});

        // For the first build only showsVersion() is asked, which needs no exchange, so the test
        // does not require this bench to have started.
        EditorBench first(BuildProfile::setupQvex500());
        QVERIFY(!ReadingsExchange(first.context).showsVersion());
    }

    void pictureBytes_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("bytes");
        // Reading starts after the first brace and takes each 0x or 0X followed by two hex digits.
        // 0xg0 does not fit, so it is dropped without a zero in its place and the bytes around it
        // move together: 1F 2A.
        QTest::newRow("bad constant skipped, either case")
            << QByteArray("{0x1F, 0xg0, 0X2a}") << QByteArray("\x1F\x2A");
        QTest::newRow("text before the brace ignored")
            << QByteArray("/* 0x11 */ const char a[] = {0x01,0xff};") << QByteArray("\x01\xFF", 2);
        QTest::newRow("no brace") << QByteArray("0x01 0x02") << QByteArray();
        // The last constant has one digit only and is left out; 0x41 before it is the letter A.
        QTest::newRow("constant cut at the end") << QByteArray("{0x41, 0x4") << QByteArray("A");
        QTest::newRow("second brace is plain text") << QByteArray("{0x41 {0x42}}") << QByteArray("AB");
    }
    void pictureBytes()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, bytes);
        // The setup:: prefix is needed: inside the class the plain name means this test slot,
        // which hides the function.
        QCOMPARE(setup::pictureBytes(text), bytes);
    }

    void resolvePaths_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("currentFolder");
        QTest::addColumn<QString>("resolved");
        // A bare name belongs to the program folder and a path with slashes stays as it is. With
        // the box ticked the folder part is cut at either kind of slash and the name is looked up
        // in the program folder.
        QTest::newRow("name only") << "a.grf" << false << "/prog/a.grf";
        QTest::newRow("full path kept") << "/pics/a.grf" << false << "/pics/a.grf";
        QTest::newRow("box ticked, Windows path") << "C:\\grafika\\a.grf" << true << "/prog/a.grf";
        QTest::newRow("box ticked, slash path") << "/pics/b.grf" << true << "/prog/b.grf";
        // "C:b.grf" has a drive but no slash, so it is neither a bare name nor a full path and is
        // joined to the third folder, /lists.
        QTest::newRow("drive and name") << "C:b.grf" << false << "/lists/C:b.grf";
    }
    void resolvePaths()
    {
        QFETCH(QString, row);
        QFETCH(bool, currentFolder);
        QFETCH(QString, resolved);
        QCOMPARE(resolvePicturePath(row, PicturePaths{"/prog", currentFolder, "/lists"}), resolved);
    }

    void indexAndDataPages()
    {
        QList<quint32> offsets;
        // An index entry takes four bytes, so a page of 264 holds 66 of them. The 67th offset, 66
        // * 1000 = 66000 or 0x000101D0, opens a second page, whose other 260 bytes are filled with
        // 0xFF.
        for (int i = 0; i < 67; ++i)
            offsets << quint32(i * 1000);
        const QList<QByteArray> index = pictureIndexPages(offsets);
        QCOMPARE(index.size(), 2);
        QCOMPARE(index[0].size(), kPicturePageSize);
        QCOMPARE(bus::getU32Be(index[0], 65 * 4), 65000u);
        QCOMPARE(index[1].left(4), QByteArray::fromHex("000101d0"));  // 66,000
        QCOMPARE(index[1].mid(4), QByteArray(260, '\xFF'));
        // Exactly 66 entries fill one page and must not add an empty second one.
        QCOMPARE(pictureIndexPages(offsets.mid(0, 66)).size(), 1);

        // 265 bytes are one more than a page: the second page carries a single byte of the image
        // and 263 bytes of 0xFF. An empty image gives no page at all.
        const QByteArray image(265, '\x11');
        const QList<QByteArray> data = pictureDataPages(image);
        QCOMPARE(data.size(), 2);
        QCOMPARE(data[0], QByteArray(264, '\x11'));
        QCOMPARE(data[1], QByteArray(1, '\x11') + QByteArray(263, '\xFF'));
        QVERIFY(pictureDataPages(QByteArray()).isEmpty());
    }

    // The packed files against an independent reader: every picture's bytes at its offset,
    // a missing picture's line equal to the next offset.
    void packedFilesReadBackByPython()
    {
        QTemporaryDir dir;
        const QDir d(dir.path());
        QVERIFY(writeFile(d.filePath("a.grf"), pictureText(QByteArray::fromHex("0102030405"))));
        QVERIFY(writeFile(d.filePath("c.grf"), pictureText(QByteArray::fromHex("ff00aa"))));
        QVERIFY(writeFile(d.filePath("d.grf"), "// empty picture\n{ }\n"));
        // The rows mix the cases: a good file, one that was never created, a bare name to be
        // resolved in the folder, and a file with nothing between its braces.
        const QStringList rows{d.filePath("a.grf"), d.filePath("b.grf"), "c.grf", d.filePath("d.grf")};
        const PicturePack pack = packPictures(rows, PicturePaths{dir.path(), false, QString()});
        QCOMPARE(pack.missing, QStringList{d.filePath("b.grf")});
        // The missing picture still gets an entry, so that index positions keep matching the list
        // rows. a.grf fills 0 to 4, b.grf adds nothing and points to 5, c.grf also starts at 5
        // with three bytes, and d.grf stands at 8, the end of the image.
        QCOMPARE(pack.offsets, (QList<quint32>{0, 5, 5, 8}));
        QVERIFY(!writePackFiles(pack, dir.path()).failed());

        // The script repeats the packing from the picture files alone: it walks the rows with a
        // running position, compares each offset with it, skips files it cannot open, and finally
        // demands that the image ends where the last picture did.
        const char* reader = R"(
import re, sys
folder, rows = sys.argv[1], sys.argv[2:]
image = open(folder + '/tmpfile.mgw', 'rb').read()
offsets = [int(l) for l in open(folder + '/tmpfile.mgk', 'rb').read().decode().split()]
assert len(offsets) == len(rows), (offsets, rows)
pos = 0
for row, off in zip(rows, offsets):
    assert off == pos, (row, off, pos)
    try:
        text = open(row, 'rb').read().decode('latin-1')
    except OSError:
        continue
    body = text[text.index('{') + 1:]
    data = bytes(int(m, 16) for m in re.findall(r'0[xX]([0-9a-fA-F]{2})', body))
    assert image[pos:pos + len(data)] == data, row
    pos += len(data)
assert pos == len(image)
print('ok')
)";
        // The script opens the files itself and knows nothing of the folder rules, so it is given
        // full paths in row order.
        QStringList resolved;
        for (const QString& row : rows)
            resolved << resolvePicturePath(row, PicturePaths{dir.path(), false, QString()});
        const helpers::HelperRun python
            = helpers::runPython(QStringList{"-c", QString::fromLatin1(reader), dir.path()} + resolved);
        QVERIFY2(python.ok, qPrintable(python.failure));
        QCOMPARE(python.errors, QByteArray());
        QCOMPARE(python.output.trimmed(), QByteArray("ok"));
    }

    void listEditingAndFiles()
    {
        EditorBench bench(BuildProfile::setupQvex500());
        PictureManager m(bench.context, bench.folder.path(), {});
        // addFiles returns how many rows were really added. A path already in the list is skipped,
        // whether it came in an earlier call or earlier in the same one.
        QCOMPARE(m.addFiles({"/p/a.grf", "/p/b.grf", "/p/a.grf"}), 2);
        QCOMPARE(m.addFiles({"/p/b.grf", "/p/c.grf"}), 1);
        QCOMPARE(m.rows(), (QStringList{"/p/a.grf", "/p/b.grf", "/p/c.grf"}));
        QVERIFY(m.removeRow(1));
        // A row number beyond the end returns false and leaves the list alone.
        QVERIFY(!m.removeRow(5));
        QCOMPARE(m.rows(), (QStringList{"/p/a.grf", "/p/c.grf"}));

        const QDir d(bench.folder.path());
        QVERIFY(d.mkpath("lists"));
        const QString list = d.filePath("lists/menu.v2.grf");
        // The list file has CRLF line ends and a blank line in the middle. The blank line is
        // dropped, the Windows path is kept as written, and the loaded rows replace the earlier
        // ones.
        QVERIFY(writeFile(list, "C:\\grafika\\x.grf\r\n\r\ny.grf\r\n"));
        QVERIFY(m.loadList(list));
        QCOMPARE(m.rows(), (QStringList{"C:\\grafika\\x.grf", "y.grf"}));
        QCOMPARE(m.lastListFolder(), d.filePath("lists"));

        // An unreadable list is reported and changes nothing.
        QVERIFY(!m.loadList(d.filePath("none.grf")));
        QCOMPARE(m.rows().size(), 2);
        QCOMPARE(bench.ownMessages().size(), 1);
        QVERIFY(bench.ownMessages()[0].contains("none.grf"));
    }

    // Saving a list writes it (names only with the box ticked), packs and moves the packed
    // files beside the list under its name, replacing earlier ones.
    void saveListMovesPackBesideIt()
    {
        EditorBench bench(BuildProfile::setupQvex500());
        const QDir d(bench.folder.path());
        QVERIFY(writeFile(d.filePath("x.grf"), pictureText("AB")));
        QVERIFY(writeFile(d.filePath("y.grf"), pictureText("C")));
        QVERIFY(d.mkpath("out"));
        QVERIFY(writeFile(d.filePath("out/menu.mgw"), "old"));
        PictureManager m(bench.context, bench.folder.path(), {});
        // The Windows path cannot be opened as it stands; it is found only because the ticked box
        // reduces it to x.grf in the program folder.
        m.setRows({"C:\\grafika\\x.grf", d.filePath("y.grf")});
        m.setCurrentFolderOnly(true);
        const QString list = d.filePath("out/menu.v2.grf");
        QVERIFY(m.saveList(list));
        QCOMPARE(readFile(list), QByteArray("x.grf\r\ny.grf\r\n"));
        QCOMPARE(readFile(d.filePath("out/menu.mgw")), QByteArray("ABC"));
        // "AB" takes two bytes, so the second picture starts at 2. Offsets are written as decimal
        // text, one to a line with CRLF.
        QCOMPARE(readFile(d.filePath("out/menu.mgk")), QByteArray("0\r\n2\r\n"));
        // The packed files are moved, so no working copy may stay behind in the program folder.
        QVERIFY(!QFile::exists(d.filePath("tmpfile.mgw")));
        QVERIFY(!QFile::exists(d.filePath("tmpfile.mgk")));
        // The name is cut at its first dot, not the last: menu.v2.grf is accompanied by menu.mgw
        // and menu.mgk.
        QCOMPARE(packFileBesideList("/a/b.c.grf", ".mgk"), QStringLiteral("/a/b.mgk"));

        // Without the box the Windows path is missing: the list is written all the same.
        m.setCurrentFolderOnly(false);
        // The result is false because a picture is missing, though the list itself has been
        // written; a caller cannot take false to mean that the file is unchanged.
        QVERIFY(!m.saveList(list));
        QCOMPARE(readFile(list), QByteArray("C:\\grafika\\x.grf\r\n") + d.filePath("y.grf").toLocal8Bit() + "\r\n");
    }

    // Pages on both links: the index before the data, at offsets 0, 264 ...; the controller
    // holds what was packed.
    void sendReachesTheController_data()
    {
        QTest::addColumn<bool>("module");
        QTest::newRow("direct") << false;
        QTest::newRow("module") << true;
    }
    void sendReachesTheController()
    {
        QFETCH(bool, module);
        EditorBench bench(BuildProfile::setupHls(), module);
        QVERIFY(bench.started);
        const QDir d(bench.folder.path());
        // 300 bytes go past one page, so the first picture runs into the second data page and xyz
        // follows it there. The values count up and wrap after 255, which makes a shifted or
        // swapped page visible.
        QByteArray first(300, '\0');
        for (int i = 0; i < first.size(); ++i)
            first[i] = char(i);
        QVERIFY(writeFile(d.filePath("a.grf"), pictureText(first)));
        QVERIFY(writeFile(d.filePath("b.grf"), pictureText("xyz")));
        PictureManager m(bench.context, bench.folder.path(), {});
        m.setRows({"a.grf", "b.grf"});
        QCOMPARE(m.send(), SectionTransferResult::Completed);
        QCOMPARE(bench.ownMessages(), QStringList{"Wysłano do sterownika: grafika."});

        const QList<PageWrite> writes = pageWrites(bench);
        QCOMPARE(writes.size(), 3);
        QCOMPARE(writes[0].id, 0x1F);
        QCOMPARE(writes[0].offset, 0);
        QCOMPARE(writes[1].id, 0x1E);
        QCOMPARE(writes[1].offset, 0);
        QCOMPARE(writes[2].id, 0x1E);
        QCOMPARE(writes[2].offset, 264);
        // Three pages give three updates, and the last position, 2, is the number of data pages.
        QCOMPARE(bench.progress.positions, (QList<int>{1, 1, 2}));
        bench.device([&](sim::HlsPersonality& dev) {
            const QByteArray index = dev.dataFlash().area(sim::HlsDataFlash::PictureMgk);
            // The two offsets are 0 and 300, which is 0x012C, high byte first; the remaining 256
            // bytes of the index page are 0xFF.
            QCOMPARE(index.left(8), QByteArray::fromHex("000000000000012c"));
            QCOMPARE(index.mid(8, 256), QByteArray(256, '\xFF'));
            const QByteArray data = dev.dataFlash().area(sim::HlsDataFlash::PictureMgw);
            QCOMPARE(data.left(303), first + "xyz");
            // The image is 300 + 3 = 303 bytes in two pages of 264, so 528 - 303 = 225 bytes of
            // filling follow it.
            QCOMPARE(data.mid(303), QByteArray(2 * 264 - 303, '\xFF'));
        });
    }

    // A missing picture: the report's "Anuluj" sends nothing, "OK" goes on without it.
    void missingPictureReport()
    {
        EditorBench bench(BuildProfile::setupQvex500());
        QVERIFY(bench.started);
        const QDir d(bench.folder.path());
        QVERIFY(writeFile(d.filePath("a.grf"), pictureText("A")));
        bool answer = false;
        QStringList reported;
        // The callback captures answer by reference, so changing the variable later changes the
        // reply given during the second send.
        PictureManager m(bench.context, bench.folder.path(), [&](const QStringList& missing) {
            reported = missing;
            return answer;
        });
        m.setRows({"a.grf", "gone.grf"});
        QCOMPARE(m.send(), SectionTransferResult::Failed);
        QCOMPARE(reported, QStringList{d.filePath("gone.grf")});
        QVERIFY(pageWrites(bench).isEmpty());
        // Packing comes before the question, so the files are there even though nothing was sent.
        // The missing picture's offset is 1, right behind the single byte of the first.
        QCOMPARE(readFile(d.filePath("tmpfile.mgk")), QByteArray("0\r\n1\r\n"));

        answer = true;
        QCOMPARE(m.send(), SectionTransferResult::Completed);
        // One index page and one data page go out; the missing picture has its index entry but no
        // bytes.
        QCOMPARE(pageWrites(bench).size(), 2);
    }

    // Cancel stops before the next page and says so; a failed page says "Brak komunikacji"
    // once and ends the whole send.
    void cancelAndFailure()
    {
        EditorBench bench(BuildProfile::setupQvex500());
        QVERIFY(bench.started);
        const QDir d(bench.folder.path());
        // 600 bytes need three data pages, so a full send would take four pages with the index.
        // Cancelling at the second update leaves two of them unsent.
        QVERIFY(writeFile(d.filePath("a.grf"), pictureText(QByteArray(600, 'a'))));
        PictureManager m(bench.context, bench.folder.path(), {});
        m.setRows({"a.grf"});
        bench.progress.cancelAtShow = 2;
        QCOMPARE(m.send(), SectionTransferResult::Cancelled);
        QCOMPARE(pageWrites(bench).size(), 2);  // the index page and the first data page
        QCOMPARE(bench.ownMessages(), QStringList{"Wysyłanie przerwane: grafika."});
        bench.prompt.clear();

        bench.progress.cancelAtShow = -1;
        // The journal still holds the pages of the cancelled send, among them a data page, which
        // would upset the last check if it were not cleared.
        bench.bus.journal().clear();
        // The rule is narrowed to the direct write of an index page, so the failure hits one known
        // frame and other requests are still answered.
        sim::FaultRule silent;
        silent.letter = 'F';
        silent.subCommand = 0x08;
        silent.innerLetter = 'D';
        silent.innerId = 0x1F;
        bench.bus.addFault(1, silent);
        bench.settings.timeoutStand = 100;  // the index page, the first frame, is not answered
        QCOMPARE(m.send(), SectionTransferResult::Failed);
        QCOMPARE(bench.ownMessages(), QStringList{"Brak komunikacji: brak odpowiedzi (kod 8)"});
        for (const PageWrite& w : pageWrites(bench))
            QCOMPARE(w.id, 0x1F);  // no data page after the failed index page
    }

    // Pages are addressed by a 16-bit offset: an image of 250 pages is refused before the
    // first page.
    void imageBeyondTheOffsetsIsRefused()
    {
        EditorBench bench(BuildProfile::setupQvex500());
        QVERIFY(bench.started);
        const QDir d(bench.folder.path());
        // Page 250 would start at 249 * 264 = 65736, beyond the 65535 a 16-bit offset can hold.
        // With 249 pages the last one starts at 65472, which still fits.
        QVERIFY(writeFile(d.filePath("big.grf"), pictureText(QByteArray(250 * kPicturePageSize, 'b'))));
        PictureManager m(bench.context, bench.folder.path(), {});
        m.setRows({"big.grf"});
        QCOMPARE(m.send(), SectionTransferResult::Failed);
        QVERIFY(pageWrites(bench).isEmpty());
        QCOMPARE(bench.ownMessages(), QStringList{pictureImageTooLargeText(250)});
        QCOMPARE(kMaxPicturePages, 249);
    }

    // A pack that cannot write its files says so and sends nothing.
    void packWriteFailureSendsNothing()
    {
        EditorBench bench(BuildProfile::setupQvex500());
        QVERIFY(bench.started);
        const QDir d(bench.folder.path());
        QVERIFY(writeFile(d.filePath("a.grf"), pictureText("A")));
        // A folder under the name of the index file keeps that file from being written, while the
        // image file alone could have been. The pair belongs together, so neither may be left
        // behind.
        QVERIFY(d.mkpath("tmpfile.mgk"));  // a folder in the way
        PictureManager m(bench.context, bench.folder.path(), {});
        m.setRows({"a.grf"});
        QCOMPARE(m.send(), SectionTransferResult::Failed);
        QVERIFY(pageWrites(bench).isEmpty());
        QCOMPARE(bench.ownMessages().size(), 1);
        QVERIFY(bench.ownMessages()[0].contains("tmpfile.mgk"));
        QVERIFY(!QFile::exists(d.filePath("tmpfile.mgw")));  // neither file replaced
    }
};

// QTEST_MAIN picks the application class by the Qt modules the test is built with. As the class is
// defined in this .cpp file, the generated .moc has to be included after it.
QTEST_MAIN(TestReadingsPictures)
#include "tst_readingspictures.moc"
