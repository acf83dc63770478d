// The registrations read by hand, apart from their windows: the page iterator, the Qvex 700
// pages from the program's read address, the HLS-family pages against the simulated
// controller, the service read into page files and their re-import.
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include "HlsTestPages.h"
#include "common/text/TextUtils.h"
#include "sim/FaultPlan.h"
#include "sim/HlsPersonality.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/SimBus.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/comm/logs/ReaderDatabase.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "vyx/comm/workers/ManualLogRead.h"
#include "vyx/comm/workers/ServiceLogPages.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/logs/hls/HlsWriter.h"
#include "vyx/comm/logs/qvex700/Qvex700Writer.h"
#include "vyx/comm/logs/TMemPageIter.h"
#include "vyx/core/catalog/TextRoutines.h"
#include "vyx/core/TextLogs.h"

using namespace vyx;
using namespace hlstest;

namespace {
// The one bus address used throughout: init() puts the simulated device on it, addController()
// writes it into LOGGERS.ADDRESS485 and the reads ask it, so the three cannot drift apart.
constexpr std::uint8_t kAddress = 5;
}

// One database, opened in initTestCase(), serves all the tests and is not emptied between them.
// Tests stay apart by controller number instead: init() takes a new one before each test function
// and data row, and the counts, file names and folders are built from controller_. The bus device,
// its faults, the journal and the link are made afresh each time, so a test sets up only what it
// needs and may leave it behind.
class ManualReadTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<TDataModule1> module_;
    sim::SimBus bus_;
    platform::ManualTiming zegar_;
    // Built by init() from bus_ and zegar_. It is declared after them, so it is destroyed first;
    // keep that order.
    std::unique_ptr<TFkomunikacja> kom_;
    // Raised by init() before use, so the first test row works with 71. A test that needs a second
    // controller raises it again itself, which cannot collide with the next test.
    int controller_ = 70;

    // Hands the device out of the withDevice callback so that tests can set its pointers and pages
    // directly. It relies on init() having put an HLS device at kAddress, and the reference holds
    // only until init() replaces that device.
    sim::HlsPersonality& device()
    {
        sim::HlsPersonality* p = nullptr;
        bus_.withDevice<sim::HlsPersonality>(kAddress, [&](sim::HlsPersonality& d) { p = &d; });
        return *p;
    }
    // The page numbers of the page reads ('D' 0x01) the controller was asked for.
    QList<int> pagesAsked()
    {
        // The page number is sent high byte first: bytes 0x0F and 0xFB give 15 * 256 + 251 = 4091.
        // The quint8 casts keep a byte above 0x7F from counting as negative, and the size check
        // covers index 6. A page asked for again after a failed try is listed once for each try.
        QList<int> pages;
        for (const auto& e : bus_.journal().entries())
            if (e.kind == sim::JournalEntry::Kind::Request && e.request.size() > 6 && e.request[1] == 'D'
                && e.request[2] == 0x01)
                pages << quint8(e.request[5]) * 256 + quint8(e.request[6]);
        return pages;
    }
    // A dump file that does not exist gives an empty list, just as an empty one does, so a read
    // without pages can be checked as 0 lines. The line break at the end of the file adds no
    // entry.
    QStringList dumpLines(const QString& name)
    {
        QFile f(dir_.filePath(QStringLiteral("data/") + name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The row has COM 1, the same port that readHls() passes in its parameters. It must be
    // inserted before a test stores or imports anything for the controller.
    void addController(const QString& type)
    {
        readerdb::exec(*module_,
                       QStringLiteral("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, DEVICETYPE, "
                                      "ACTIVE_STATUS) values (?, ?, 1, ?, ?, 1)"),
                       {controller_, QStringLiteral("Komora %1").arg(controller_), int(kAddress), type});
    }
    // The query must name its column N and have exactly one placeholder, which takes the current
    // controller_. A result without a row or without that column also reads as 0, so an expected 0
    // says less than an expected positive count.
    int count(const QString& sql)
    {
        return readerdb::rows(*module_, sql, {controller_}).value(0).value(QStringLiteral("N")).toInt();
    }
    // Samples carry only the number of their process, so the controller is reached through
    // PROCES_MAIN.
    int sampleCount()
    {
        return count(QStringLiteral("select count(*) as N from PROCES_DATA_026 d join PROCES_MAIN m on "
                                    "m.ID_PROCES = d.ID_PROCES where m.ID_LOGGER = ?"));
    }
    // The three pages of one process, as the simulated controller logs it, written to page
    // files 1 to 3 of the controller in `folder`, each first changed by `change` (page 0 to 2).
    void writeThreePages(const QString& folder, const std::function<void(int, QByteArray&)>& change)
    {
        // Built on the first call and kept for the rest of the run, since the byte-by-byte test
        // calls this once for each byte of a page. The simulated log itself goes away here; the
        // list holds its own page contents.
        static const QList<QByteArray> pages = [] {
            sim::HlsPersonality log("hls2000");
            log.configure(QJsonObject{
                {"log",
                 QJsonArray{QJsonObject{
                     {"start", kT0.toString(Qt::ISODate)}, {"pages", 3}, {"program", 2}, {"process", 12}}}}});
            QList<QByteArray> list;
            for (const auto& [page, bytes] : log.state().pages)
                list << bytes;
            return list;
        }();
        // A failed check in this helper returns from the helper only. The calling test is marked
        // as failed but runs on.
        QCOMPARE(pages.size(), 3);
        QVERIFY(QDir().mkpath(folder));
        for (int i = 0; i < 3; ++i) {
            // Changed on a copy: the static list must stay as logged for the next row.
            QByteArray page = pages[i];
            change(i, page);
            // Page index 0 goes to <controller>_1.txt, index 2 to <controller>_3.txt. The file is
            // closed at the end of each round, so all three are complete on disk before the caller
            // imports the folder.
            QFile f(QDir(folder).filePath(QStringLiteral("%1_%2.txt").arg(controller_).arg(i + 1)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text::TekstHex(page).toLatin1() + "\r\n");
        }
    }
    // Runs the whole manual HLS read over kom_: the object from HlsRecznyNaMagistrali does the bus
    // side, CzytajStronyHLSRecznie goes through the pages and the writer stores them in the test
    // database. What is read depends on the readPage, writePage and pages that the test has set on
    // device() beforehand.
    reczny::WynikHls readHls(const QString& type = QStringLiteral("hls2000"))
    {
        vyx::HlsWriter store(*module_);
        hlslog::HlsParseOptions o;
        o.deviceType = type;
        TParamTrans p;
        p.port = 1;
        p.predkosc = 7;
        return reczny::CzytajStronyHLSRecznie(controller_, o, store,
                                              reczny::HlsRecznyNaMagistrali(*kom_, type, kAddress, p, controller_), {});
    }

private slots:
    void initTestCase()
    {
        dm_ = readerdb::openDatabase(dir_);
        // Stops here when the database could not be opened, before dm_ is used on the next line.
        QVERIFY(dm_);
        module_ = dm_->UtworzMagazyn(db::AttachmentRole::Worker);
    }
    void cleanupTestCase()
    {
        // The module was made by dm_, so it is released before dm_ is shut down. QtTest calls this
        // function even after initTestCase() has failed, hence the check of dm_.
        module_.reset();
        if (dm_)
            dm_->DataModuleDestroy();
    }
    void init()
    {
        ++controller_;
        // Replacing the device drops the pages, pointers and acknowledgement count of the test
        // before.
        bus_.removeDevice(kAddress);
        // Faults are kept by the bus for an address, not by the device, so removing the device is
        // not enough: the BadCrc rule that failedHlsPageStopsTheLoop() leaves behind would spoil
        // the page reads of later tests.
        bus_.clearFaults(kAddress);
        bus_.addDevice(kAddress, sim::createPersonality("hls2000"));
        // pagesAsked() goes through the whole journal, so requests of earlier tests must not
        // remain in it.
        bus_.journal().clear();
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::make_unique<sim::MemoryPort>(bus_), true, zegar_);
        kom_->setPauzaPrzedTransakcja(0);
    }

    // The walk the Qvex 700 read makes: the positions read and the pointer each page stores.
    void pageIterator_data()
    {
        QTest::addColumn<int>("pointer");
        QTest::addColumn<int>("address");
        QTest::addColumn<QList<int>>("visited");
        QTest::addColumn<int>("remaining");
        // 131071 is 0x1FFFF, the last address, so the walk starts at 0. It goes on by 32, and as
        // 64 would lie beyond the end, the last position is cut to 40. The addresses 0 to 40 make
        // 41 remaining.
        QTest::newRow("wraps from the last address") << 131071 << 40 << QList<int>{0, 32, 40} << 41;
        QTest::newRow("pointer at the address") << 40 << 40 << QList<int>{} << 0;
        // The start is otherwise the address after the pointer, but pointer 0 starts at 0 itself,
        // so this walk equals the one from 131071.
        QTest::newRow("pointer 0 starts at 0") << 0 << 40 << QList<int>{0, 32, 40} << 41;
        // Starts at 6, the address after the pointer; after 70 comes 102, cut to the end at 100.
        // The addresses 6 to 100 make 95.
        QTest::newRow("exclusive start") << 5 << 100 << QList<int>{6, 38, 70, 100} << 95;
        // From 131061 a step of 32 passes the last address; the walk then goes on at exactly 0 and
        // does not carry the excess over. Remaining is 11 addresses up to 131071 plus the 4 from 0
        // to 3.
        QTest::newRow("address behind the pointer") << 131060 << 3 << QList<int>{131061, 0, 3} << 15;
    }
    void pageIterator()
    {
        QFETCH(int, pointer);
        QFETCH(int, address);
        QFETCH(QList<int>, visited);
        QFETCH(int, remaining);
        TMemPageIter it(0x1FFFF, false, 0);
        QCOMPARE(it.step, 1);
        // The end is set before the start, since remaining, checked right after Rozpocznij(),
        // depends on both.
        it.UstawKoniec(address);
        it.Rozpocznij(pointer);
        QCOMPARE(it.remaining, remaining);
        QList<int> seen;
        // Begins at the pointer because a walk without pages stores nothing: with pointer and
        // address both 40 the last check must hold unchanged.
        int stored = pointer;
        // The limit of 100 ends a walk that never reports done; the comparison with the expected
        // positions then fails instead of the test hanging.
        while (!it.done && seen.size() < 100) {
            seen << it.current;
            // Worked out from the current position, so it has to come before Krok() moves on.
            stored = NastepnaStronaOdczytu(0x1FFFF, 32, it.end, it.current);
            it.Krok(32);
        }
        QCOMPARE(seen, visited);
        // After the last page the stored pointer is the address itself, which is the case in which
        // the next walk has nothing to read.
        QCOMPARE(stored, address);
    }

    // The Qvex 700 pages through the store: each read page moves LOGGERS.READ_ADDRESSPREVREG,
    // a failed read stops at the last stored page.
    void qvex700PagesMoveTheStoredPointer_data()
    {
        QTest::addColumn<int>("failAt");  // the read that fails (-1 none)
        QTest::addColumn<QList<int>>("read");
        QTest::addColumn<int>("pointer");
        QTest::newRow("all") << -1 << QList<int>{0, 32, 40} << 40;
        // The page at 0 is stored and moves the pointer to 32. The read at 32 then fails, so the
        // pointer stays at 32 and position 40 is not among the pages read.
        QTest::newRow("second fails") << 32 << QList<int>{0} << 32;
    }
    void qvex700PagesMoveTheStoredPointer()
    {
        QFETCH(int, failAt);
        QFETCH(QList<int>, read);
        QFETCH(int, pointer);
        addController(QStringLiteral("qvex700"));
        TSterownikUstawienia u;
        u.ID_LOGGER = controller_;
        u.DEVICETYPE = QStringLiteral("qvex700");
        u.READ_ADDRESSPREVREG = 131071;
        // The start is set in the table as well as in u, because the final check reads the pointer
        // back from the table.
        readerdb::setReadPosition(*module_, controller_, 131071);
        QList<int> asked;
        // Takes the place of the controller: 0 means the page was read, 8 is an error code that
        // must come back unchanged in w.wynik. pierwszy receives the first position of the block
        // of 32 that holds the address, so 40 gives 32. A failing read leaves both output
        // arguments as they were.
        const auto czytaj = [&](int adres, QByteArray& strona, int& pierwszy) {
            asked << adres;
            if (adres == failAt)
                return 8;
            strona = QByteArray(1024, char(0xFF));
            pierwszy = adres / 32 * 32;
            return 0;
        };
        // Starts at a value the read cannot report, so a progress callback that is not called
        // shows up as a failure.
        int maximum = -1;
        reczny::PostepReczny p;
        p.maksimum = [&](int m) { maximum = m; };
        vyx::Qvex700Writer store(*module_);
        const reczny::WynikQvex700 w = reczny::CzytajStronyQvex700Recznie(u, 40, store, czytaj, p);
        QCOMPARE(w.adresy, read);
        QCOMPARE(w.wynik, failAt < 0 ? 0 : 8);
        // 41 addresses remain from 0 to 40, and the gauge is given one page step of 32 more. It is
        // the same when the second read fails, as it is set from the whole walk.
        QCOMPARE(maximum, 41 + 32);
        QCOMPARE(readerdb::readPosition(*module_, controller_), pointer);
    }

    // A read takes the pages from R + 1 up to W - 2: R 10 and W 15 give 11, 12 and 13, while 14
    // and 15 are left for later.
    void hlsPages_data()
    {
        QTest::addColumn<int>("readPage");
        QTest::addColumn<int>("writePage");
        QTest::addColumn<QList<int>>("read");
        QTest::addColumn<bool>("badPointers");
        // R 65535 goes on at page 0, and W 3 ends the read at page 1.
        QTest::newRow("R 65535 starts at 0") << 65535 << 3 << QList<int>{0, 1} << false;
        QTest::newRow("W = R") << 7 << 7 << QList<int>{} << false;
        QTest::newRow("R 10, W 15") << 10 << 15 << QList<int>{11, 12, 13} << false;
        // A pointer out of range is not an error result: wynik stays 0, no page is asked for and
        // zleWskazniki alone tells this case from a read with nothing new.
        QTest::newRow("W 5000") << 10 << 5000 << QList<int>{} << true;
        QTest::newRow("R 5000") << 5000 << 15 << QList<int>{} << true;
        // W 0 also reads nothing, but it does not count as a bad pointer.
        QTest::newRow("W 0") << 10 << 0 << QList<int>{} << false;
    }
    void hlsPages()
    {
        QFETCH(int, readPage);
        QFETCH(int, writePage);
        QFETCH(QList<int>, read);
        QFETCH(bool, badPointers);
        addController(QStringLiteral("hls2000"));
        device().state().readPage = readPage;
        device().state().writePage = writePage;
        // Each page starts an hour after the one before, with a different second argument, so each
        // is stored as a process of its own. The PROCES_MAIN count below relies on this.
        for (int i = 0; i < read.size(); ++i)
            device().state().pages[read[i]] = fullProcessPage(kT0.addSecs(3600 * i), 20 + i);
        const reczny::WynikHls w = readHls();
        QCOMPARE(w.wynik, 0);
        QCOMPARE(w.zleWskazniki, badPointers);
        QCOMPARE(pagesAsked(), read);
        QCOMPARE(w.strony, read);
        // Every page read is acknowledged once and adds one line to the controller's dump file.
        QCOMPARE(device().pagesAcknowledged(), int(read.size()));
        QCOMPARE(dumpLines(QStringLiteral("%1.txt").arg(controller_)).size(), read.size());
        // last() must not be called on an empty list. Where pages were read, the acknowledgements
        // have moved the controller's own read pointer to the last of them.
        if (!read.isEmpty()) {
            QCOMPARE(device().state().readPage, read.last());
            QCOMPARE(count(QStringLiteral("select count(*) as N from PROCES_MAIN where ID_LOGGER = ?")),
                     int(read.size()));
        }
    }

    // Page 12 cannot be read: the loop stops there, 11 stays the last page acknowledged and
    // 13 is not asked for, so the next read begins at 12 again.
    void failedHlsPageStopsTheLoop()
    {
        addController(QStringLiteral("hls2000"));
        device().state().readPage = 10;
        device().state().writePage = 15;
        // The two rules work in the order they are added. The first lets a single page read
        // through untouched, which is page 11; after that the second spoils the CRC of each
        // further answer, so all tries for page 12 fail.
        sim::FaultRule pass;
        pass.letter = 'D';
        pass.subCommand = 0x01;
        pass.kind = sim::FaultKind::None;
        pass.times = 1;
        bus_.addFault(kAddress, pass);
        sim::FaultRule bad = pass;
        bad.kind = sim::FaultKind::BadCrc;
        bad.times = -1;
        bus_.addFault(kAddress, bad);
        const reczny::WynikHls w = readHls();
        QCOMPARE(w.strony, QList<int>{11});
        QCOMPARE(w.nieudana, 12);
        QCOMPARE(w.wynik, 4);
        QCOMPARE(device().state().readPage, 11);
        QVERIFY(!pagesAsked().contains(13));
        QCOMPARE(pagesAsked().count(12), 3);  // its three tries
    }

    // Last 10 and next 4,090: thirteen page files, a gauge of 15; each line 264 hex groups.
    void serviceReadWritesPageFiles()
    {
        // No LOGGERS row is added here: the service read gets the address, port and controller
        // number as arguments and writes files only. The next page after 4089 is 4090 and reading
        // starts one behind it, at 4091. It passes from 4094 to 0 and ends at 8, two before the
        // last page 10.
        device().state().writePage = 10;
        device().state().readPage = 4089;
        const QList<int> expected = {4091, 4092, 4093, 4094, 0, 1, 2, 3, 4, 5, 6, 7, 8};
        for (int page : expected)
            device().state().pages[page] = fullProcessPage(kT0.addSecs(60 * page), page % 200);
        TParamTrans p;
        p.port = 1;
        p.predkosc = 7;
        // The folder name takes month and day without leading zeros, so this date gives 2026_3_4.
        const QDate day(2026, 3, 4);
        int maximum = -1;
        serwis::PostepSerwisowy postep;
        postep.maksimum = [&](int m) { maximum = m; };
        const serwis::WynikOdczytuSerwisowego w = serwis::OdczytSerwisowy(*kom_, kAddress, p, controller_, day, postep);
        QCOMPARE(w.wynik, 0);
        QVERIFY(w.czytano);
        QCOMPARE(w.folder, QStringLiteral("2026_3_4"));
        // The thirteen pages plus two.
        QCOMPARE(maximum, 15);
        QCOMPARE(w.zapisane, expected);
        QCOMPARE(pagesAsked(), expected);
        // The service read acknowledges nothing, so the controller's read pointer stays where it
        // was and an ordinary read still gets these pages.
        QCOMPARE(device().pagesAcknowledged(), 0);
        const QDir folder(dir_.filePath(QStringLiteral("data/2026_3_4")));
        QCOMPARE(folder.entryList(QDir::Files).size(), expected.size());
        // The closing message counts the pages and names the folder the files are in.
        QCOMPARE(serwis::OpisOdczytuSerwisowego(w, FolderPodkatalogu(w.folder)),
                 QStringLiteral("Считано страниц: 13 из 13.\nФайлы страниц в папке %1.")
                     .arg(QDir::toNativeSeparators(folder.path())));
        // A few lines of Python read the file as another program would.
        const QString file = folder.filePath(QStringLiteral("%1_4091.txt").arg(controller_));
        // The script prints one number for each line of the file, so the single 264 expected below
        // shows both that the page is complete and that the file has just one line.
        const helpers::HelperRun py = helpers::runPython(
            {QStringLiteral("-c"), QStringLiteral("import sys\nfor l in open(sys.argv[1]):\n    print(len(l.split()))"),
             file});
        QVERIFY2(py.ok, qPrintable(py.failure));
        QCOMPARE(QString::fromLatin1(py.output).trimmed(), QStringLiteral("264"));
    }

    // The pages run from next + 1 to last - 2: last 20 and next 10 give 11 to 18, eight pages.
    // czytac is a separate answer from the page list, as a plan may be valid and still hold no
    // page.
    void servicePlan_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("first");
        QTest::addColumn<bool>("reads");
        QTest::newRow("next 4095 starts at 0") << 5 << serwis::NastepnaStronaSerwisowa(65534) << 4 << 0 << true;
        // Reading would start at 10 and end at 8. This must give an empty plan, not a walk around
        // the whole ring, and czytac still stays true.
        QTest::newRow("next = last - 1 reads nothing") << 10 << 9 << 0 << -1 << true;
        QTest::newRow("last 0") << 0 << 5 << 0 << -1 << false;
        QTest::newRow("last above the ring") << 4096 << 5 << 0 << -1 << false;
        QTest::newRow("last = next") << 7 << 7 << 0 << -1 << false;
        QTest::newRow("plain") << 20 << 10 << 8 << 11 << true;
    }
    void servicePlan()
    {
        QFETCH(int, last);
        QFETCH(int, next);
        QFETCH(int, pages);
        QFETCH(int, first);
        QFETCH(bool, reads);
        const serwis::PlanOdczytuSerwisowego p = serwis::PlanujOdczytSerwisowy(last, next);
        QCOMPARE(p.czytac, reads);
        QCOMPARE(p.strony.size(), pages);
        // An empty plan gives -1 here, the value the rows without pages expect.
        QCOMPARE(p.strony.value(0, -1), first);
    }

    // A page file whose line is not exactly one page is passed over and named; nothing of
    // it reaches the database.
    void damagedPageFileRefused_data()
    {
        QTest::addColumn<QByteArray>("line");
        const QByteArray clean = text::TekstHex(fullProcessPage(kT0, 40)).toLatin1();
        // A page of 264 bytes takes three characters a byte, 264 * 3 = 792. The rows below depend
        // on this length, for example when the last value is dropped by cutting three characters.
        QCOMPARE(clean.size(), 792);
        QByteArray blank = clean;
        blank.insert(301, ' ');
        QByteArray nul = clean;
        nul.replace(100, 4, QByteArray(4, '\0'));
        // 265 properly written values: only their number is wrong, so a check of the hex digits
        // alone would let this line through.
        const QByteArray longer = text::TekstHex(fullProcessPage(kT0, 40) + QByteArray(1, '\x11')).toLatin1();
        QTest::newRow("one blank inserted") << blank;
        QTest::newRow("NUL bytes") << nul;
        QTest::newRow("cut line") << clean.left(500);
        QTest::newRow("one value too many") << longer;
        QTest::newRow("one value too few") << clean.left(clean.size() - 3);
        // Also well-formed hex, but 1024 values where an HLS page has 264.
        QTest::newRow("a Qvex 700 page's length") << text::TekstHex(QByteArray(1024, '\x22')).toLatin1();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a digit missing") << QByteArray(clean).remove(10, 1);
    }
    void damagedPageFileRefused()
    {
        QFETCH(QByteArray, line);
        addController(QStringLiteral("hls2000"));
        const QString folder = dir_.filePath(QStringLiteral("damaged%1").arg(controller_));
        QVERIFY(QDir().mkpath(folder));
        const QString name = QStringLiteral("%1_5.txt").arg(controller_);
        QFile f(QDir(folder).filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(line + "\r\n");
        // Closed by hand because f lives until the end of the test, and the line must be on disk
        // before the import opens the file.
        f.close();
        TSterownikUstawienia u;
        u.ID_LOGGER = controller_;
        u.DEVICETYPE = QStringLiteral("hls2000");
        const serwis::WynikAnalizy w = serwis::AnalizujStrony(folder, u, *module_, {});
        // The file is refused before anything is stored: neither a sample nor an empty process row
        // may remain. The entry in pominiete starts with the file name and a colon, and the
        // message for the user must contain that name too.
        QCOMPARE(w.strony, 0);
        QCOMPARE(w.pominiete.size(), 1);
        QVERIFY2(w.pominiete[0].startsWith(name + QStringLiteral(": ")), qPrintable(w.pominiete[0]));
        QCOMPARE(sampleCount(), 0);
        QCOMPARE(count(QStringLiteral("select count(*) as N from PROCES_MAIN where ID_LOGGER = ?")), 0);
        const QString message = serwis::OpisAnalizy(w, folder);
        QVERIFY2(message.contains(name), qPrintable(message));
    }

    // A damaged page among clean ones: the clean ones are stored, the damaged one named;
    // once it is mended, importing the folder again adds its page and nothing twice.
    void mendedPageImportedOnce()
    {
        addController(QStringLiteral("hls2000"));
        const QString folder = dir_.filePath(QStringLiteral("mended%1").arg(controller_));
        QVERIFY(QDir().mkpath(folder));
        const QByteArray page9 = fullProcessPage(kT0, 41);
        const QByteArray page10 = fullProcessPage(kT0.addSecs(7200), 42);
        // Truncates, so the mended line written later replaces the damaged one, and closes the
        // file on return, before the next import.
        const auto write = [&](int page, const QByteArray& line) {
            QFile f(QDir(folder).filePath(QStringLiteral("%1_%2.txt").arg(controller_).arg(page)));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(line + "\r\n");
        };
        write(9, text::TekstHex(page9).toLatin1());
        QByteArray blank = text::TekstHex(page10).toLatin1();
        blank.insert(301, ' ');
        write(10, blank);
        TSterownikUstawienia u;
        u.ID_LOGGER = controller_;
        u.DEVICETYPE = QStringLiteral("hls2000");
        serwis::WynikAnalizy w = serwis::AnalizujStrony(folder, u, *module_, {});
        QCOMPARE(w.strony, 1);
        QCOMPARE(w.pominiete.size(), 1);
        // Each of these pages holds five samples; so far only those of page 9 are stored.
        QCOMPARE(sampleCount(), 5);
        write(10, text::TekstHex(page10).toLatin1());
        // The first round adds the five samples of page 10 to those already stored, the second
        // adds none. strony is 2 both times because it counts the pages parsed, not those that
        // brought new rows.
        for (int run = 0; run < 2; ++run) {
            w = serwis::AnalizujStrony(folder, u, *module_, {});
            QCOMPARE(w.strony, 2);
            QVERIFY(w.pominiete.isEmpty());
            QCOMPARE(sampleCount(), 10);
            QCOMPARE(count(QStringLiteral("select count(*) as N from PROCES_MAIN where ID_LOGGER = ?")), 2);
        }
    }

    // One changed hex digit that keeps a page file well formed: each byte of the middle page
    // of a process logged over three pages with its top bit changed (on a sample's flags, the
    // first-sample flag: the page then put the samples after it into a process of their own,
    // at the times of those before). Such a page may split the process or lose samples, but
    // no sample of the controller is stored twice at one time, and the folder imported again
    // stores nothing.
    void damagedInFormatStoredOnce_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("passedOver");  // -1: not counted here
        // The page: a start record (15 bytes), then 27 samples of 9 bytes, flags in byte 6.
        // Sample i marked first goes back to the page's start with the samples after it:
        // min(i, 27 - i) of them fall on times the page's first samples hold.
        for (int at = 0; at < HlsPageBuilder::kPageSize; ++at) {
            // Sample 4 has its flags at byte 15 + 4 * 9 + 6 = 57 and expects min(4, 23) = 4;
            // sample 20 expects min(20, 7) = 7. Sample 0 is left out, as are the bytes from 15 +
            // 27 * 9 = 258 on, which follow the last sample. The test for at >= 15 keeps the start
            // record from being taken for flags.
            const int sample = (at - 15) / 9;
            const bool flags = at >= 15 && (at - 15) % 9 == 6 && sample > 0 && sample < 27;
            QTest::addRow("byte %d ^ 80", at) << at << 0x80 << (flags ? std::min(sample, 27 - sample) : -1);
        }
    }
    void damagedInFormatStoredOnce()
    {
        QFETCH(int, at);
        QFETCH(int, mask);
        QFETCH(int, passedOver);
        addController(QStringLiteral("hls2000"));
        const QString folder = dir_.filePath(QStringLiteral("format%1").arg(controller_));
        // Only the middle page is changed, so there are good pages of the same process on both
        // sides of it.
        writeThreePages(folder, [&](int i, QByteArray& page) {
            if (i == 1)
                page[at] = char(quint8(page[at]) ^ mask);
        });
        TSterownikUstawienia u;
        u.ID_LOGGER = controller_;
        u.DEVICETYPE = QStringLiteral("hls2000");
        // Row counts of the processes, samples, operator actions and step names. They are taken
        // after each import, so a second import that adds a row to one of these tables is noticed.
        const auto stored = [&] {
            return QList<int>{count(QStringLiteral("select count(*) as N from PROCES_MAIN where ID_LOGGER = ?")),
                              sampleCount(),
                              count(QStringLiteral("select count(*) as N from DZIALANIA_OPER where ID_LOGGER = ?")),
                              count(QStringLiteral("select count(*) as N from NAZWY_KROKOW where ID_LOGGER = ?"))};
        };
        const serwis::WynikAnalizy first = serwis::AnalizujStrony(folder, u, *module_, {});
        const QList<int> once = stored();
        // Grouped by time over all processes of the controller, not within one, since a split
        // process would put the second sample of a time under another ID_PROCES.
        const QList<QVariantMap> twice = readerdb::rows(
            *module_,
            QStringLiteral("select d.SAMPLE_DT, count(*) as N from PROCES_DATA_026 d join PROCES_MAIN m on "
                           "m.ID_PROCES = d.ID_PROCES where m.ID_LOGGER = ? group by d.SAMPLE_DT having count(*) > 1"),
            {controller_});
        QVERIFY2(twice.isEmpty(),
                 qPrintable(QStringLiteral("%1 times with more than one sample, the first %2")
                                .arg(twice.size())
                                .arg(twice.value(0).value(QStringLiteral("SAMPLE_DT")).toString())));
        // For the other bytes only the two general rules are checked: no time stored twice, and
        // nothing new on the second import.
        if (passedOver >= 0) {
            QCOMPARE(first.probkiZapisane, passedOver);
            // The summary says so.
            const QString summary = serwis::OpisAnalizy(first, folder);
            QVERIFY2(summary.contains(QStringLiteral(": %1.").arg(passedOver)), qPrintable(summary));
        }
        const serwis::WynikAnalizy second = serwis::AnalizujStrony(folder, u, *module_, {});
        QCOMPARE(stored(), once);
        QCOMPARE(second.strony, first.strony);
    }

    // The same folder imported again stores nothing and counts every sample of it as stored,
    // those of the page that starts the process (it stops at its first sample) included.
    void reimportCountsEverySample()
    {
        addController(QStringLiteral("hls2000"));
        const QString folder = dir_.filePath(QStringLiteral("again%1").arg(controller_));
        writeThreePages(folder, [](int, QByteArray&) {});
        TSterownikUstawienia u;
        u.ID_LOGGER = controller_;
        u.DEVICETYPE = QStringLiteral("hls2000");
        const serwis::WynikAnalizy first = serwis::AnalizujStrony(folder, u, *module_, {});
        QCOMPARE(first.strony, 3);
        // On the first import no sample can be there already, so the count of samples found stored
        // is 0; on the second it must reach all 78.
        QCOMPARE(first.probkiZapisane, 0);
        const int samples = sampleCount();
        QCOMPARE(samples, 78);
        const serwis::WynikAnalizy second = serwis::AnalizujStrony(folder, u, *module_, {});
        QCOMPARE(sampleCount(), samples);
        QCOMPARE(second.strony, 3);
        QCOMPARE(second.probkiZapisane, samples);
        const QString summary = serwis::OpisAnalizy(second, folder);
        QVERIFY2(summary.contains(QStringLiteral(": 78.")), qPrintable(summary));
    }

    // Files of pages 10, 9 and "x" are parsed 9 then 10; a short first line is skipped; the
    // rows equal those the polling reader stores; a second import adds nothing.
    void reimportParsesPagesInOrderOnce()
    {
        addController(QStringLiteral("hls2000"));
        const QString folder = dir_.filePath(QStringLiteral("import%1").arg(controller_));
        QVERIFY(QDir().mkpath(folder));
        const auto write = [&](const QString& name, const QString& line) {
            QFile f(folder + QLatin1Char('/') + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(line.toLatin1() + "\r\n");
        };
        const QByteArray page9 = fullProcessPage(kT0, 31);
        const QByteArray page10 = fullProcessPage(kT0.addSecs(7200), 32);
        // Page 10 is written before page 9, and its name also sorts first as text, so only an
        // order by page number gives 7, 9, 10.
        write(QStringLiteral("%1_10.txt").arg(controller_), text::TekstHex(page10));
        write(QStringLiteral("%1_9.txt").arg(controller_), text::TekstHex(page9));
        // The content is a good page, but the name has no page number, so PlikiStron() leaves the
        // file out and it is not counted as skipped either.
        write(QStringLiteral("%1_x.txt").arg(controller_), text::TekstHex(page9));
        // Two characters short of the full 792, so the file is listed but its page is refused.
        write(QStringLiteral("%1_7.txt").arg(controller_), text::TekstHex(page9).left(790));
        const QList<PlikStronyTerminala> files = serwis::PlikiStron(folder, controller_);
        QCOMPARE(files.size(), 3);
        QCOMPARE(files[0].numer, 7);
        QCOMPARE(files[1].numer, 9);
        QCOMPARE(files[2].numer, 10);

        TSterownikUstawienia u;
        u.ID_LOGGER = controller_;
        u.DEVICETYPE = QStringLiteral("hls2000");
        const serwis::WynikAnalizy w = serwis::AnalizujStrony(folder, u, *module_, {});
        QCOMPARE(w.strony, 2);
        QCOMPARE(w.pominiete.size(), 1);
        QVERIFY2(w.pominiete[0].startsWith(QStringLiteral("%1_7.txt: ").arg(controller_)), qPrintable(w.pominiete[0]));
        // Counted by isql-fb, a client of its own.
        const auto isqlSamples = [&] {
            // With "set list on" isql prints the column name and its value on one line.
            // simplified() reduces the blanks between them to one, so the second field is the
            // count. If no such line is found, the output is logged and -1 returned, which no
            // expected count matches.
            const dbtest::ToolResult r = dbtest::isql(
                dir_.filePath(QStringLiteral("vyx3.gdb")),
                QStringLiteral("set list on;\nselect count(*) as N from PROCES_DATA_026 d join PROCES_MAIN m on "
                               "m.ID_PROCES = d.ID_PROCES where m.ID_LOGGER = %1;\n")
                    .arg(controller_));
            for (const QString& line : r.output.split(QLatin1Char('\n')))
                if (line.simplified().startsWith(QLatin1String("N ")))
                    return line.simplified().section(QLatin1Char(' '), 1).toInt();
            qWarning() << r.output;
            return -1;
        };
        QCOMPARE(sampleCount(), 10);
        // isql has a connection of its own and sees only committed rows, so this also shows that
        // the import has committed its work.
        QCOMPARE(isqlSamples(), 10);
        QCOMPARE(serwis::AnalizujStrony(folder, u, *module_, {}).strony, 2);
        QCOMPARE(isqlSamples(), 10);
        QCOMPARE(count(QStringLiteral("select count(*) as N from PROCES_MAIN where ID_LOGGER = ?")), 2);

        // The same pages read by the polling reader's page logic for another controller.
        const int imported_ = controller_;
        // The helpers work on controller_, so the member itself is moved on and the imported
        // number kept aside. The simulated device stays the same; only the number the rows are
        // stored under changes.
        ++controller_;
        addController(QStringLiteral("hls2000"));
        // With R 8 and W 12 the read covers exactly 9 and 10, the two pages that were imported.
        device().state().readPage = 8;
        device().state().writePage = 12;
        device().state().pages[9] = page9;
        device().state().pages[10] = page10;
        QCOMPARE(readHls().strony, (QList<int>{9, 10}));
        // ID_LOGGER and ID_PROCES are not selected, as they must differ between the two
        // controllers. The order by sample time lines the rows up for comparison, and no two
        // samples here share a time.
        const auto rowsOf = [&](int id) {
            return readerdb::rows(*module_,
                                  QStringLiteral("select m.CONTROLLER_PROC_NR, m.START_DT, m.END_DT, d.SAMPLE_DT, "
                                                 "d.TEMPERATURE, d.ALARM from PROCES_DATA_026 d join PROCES_MAIN m "
                                                 "on m.ID_PROCES = d.ID_PROCES where m.ID_LOGGER = ? "
                                                 "order by d.SAMPLE_DT"),
                                  {id});
        };
        QCOMPARE(rowsOf(controller_), rowsOf(imported_));
    }
};

// Runs with a core application only, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(ManualReadTest)
#include "tst_manualread_db.moc"
