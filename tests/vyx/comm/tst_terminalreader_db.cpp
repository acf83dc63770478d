// The terminals' page readers and imports end to end: a simulated terminal holding a log
// ring, the bus master over an in-memory port, and a database with the program's full
// schema on the embedded engine.
#include <QtTest>

#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/SimBus.h"
#include "sim/TerminalPageBuilder.h"
#include "sim/TerminalPersonality.h"
#include "tests/vyx/comm/logs/ReaderDatabase.h"
#include "vyx/comm/workers/CzytnikRejestracji.h"
#include "vyx/comm/logs/terminal/TerminalWriter.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/logs/terminal/TerminalPageImport.h"
#include "vyx/comm/logs/terminal/TerminalReader.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/core/store/ProcessStore.h"
#include "tests/common/platform/HelperPrograms.h"

using sim::TerminalPageBuilder;
using namespace vyx;

namespace {

constexpr std::uint8_t kAddress = 4;
const QDateTime kStart(QDate(2026, 3, 14), QTime(8, 30, 0));

// Each field has its own base, so a value names both its record and its field: sample(4) has 704,
// 304, 204 and 44. Bit 0x04 makes the record a sample, and bit 0x80 makes it the first of a
// process.
TerminalPageBuilder::Record sample(int n, bool startsProcess = false)
{
    TerminalPageBuilder::Record r;
    r.temperature = 700 + n;
    r.core = 300 + n;
    r.fifth = 200 + n;
    r.humidity = 40 + n;
    r.flags = 0x04 | (startsProcess ? 0x80 : 0);
    r.phase = 3;
    return r;
}

// Without bit 0x04 the record is no sample: it closes the process and adds no data row.
TerminalPageBuilder::Record endRecord(int closing = 0x08, int phase = 0)
{
    TerminalPageBuilder::Record r;
    r.flags = closing;
    r.phase = phase;
    return r;
}

// The operator code "1234" ends up as operator 12 in the stored header. The interval defaults to
// one minute, which is the step behind the times expected in the tests that don't pass one.
QByteArray page(const QString& model, const QDateTime& start, const QList<TerminalPageBuilder::Record>& records,
                int interval = 1, int length = 0)
{
    TerminalPageBuilder b(model);
    b.start = start;
    b.interval = interval;
    b.operatorCode = QStringLiteral("1234");
    b.recordLength = length;
    b.records = records;
    return b.processPage();
}

}  // namespace

// The database is opened once and shared by all the tests, while the terminal, the bus master and
// the controller number are new for each. Tests keep apart by the controller number, since rows of
// earlier tests stay in the tables.
class TerminalReaderDbTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<TDataModule1> module_;
    // Declared before kom_, whose port works on this bus and which is also given zegar_. Members
    // are destroyed in reverse order, so the bus master goes first.
    sim::SimBus bus_;
    platform::ManualTiming zegar_;
    std::unique_ptr<TFkomunikacja> kom_;
    // Raised by init() before each test, so the first one runs with 121.
    int controller_ = 120;
    QString model_ = QStringLiteral("kev120");

    // A terminal must be present at kAddress. The reference is taken out of the callback and holds
    // only until useDevice() replaces the device, so fetch it again after a change of model.
    sim::TerminalPersonality& device()
    {
        sim::TerminalPersonality* p = nullptr;
        bus_.withDevice<sim::TerminalPersonality>(kAddress, [&](sim::TerminalPersonality& d) { p = &d; });
        return *p;
    }
    void useDevice(const QString& model)
    {
        // The model is kept because readPages() and runThread() choose the record family and the
        // reader from it; it has to match the device on the bus.
        model_ = model;
        bus_.removeDevice(kAddress);
        bus_.addDevice(kAddress, sim::createPersonality(model));
    }

    QList<QVariantMap> rows(const QString& sql, const QVariantList& params = {})
    {
        return ProcessStore(*module_).select(sql, params);
    }
    QList<QVariantMap> headers()
    {
        // Restricted to the current controller, so counts are not disturbed by processes other
        // tests have stored.
        return rows("select * from PROCES_MAIN where ID_LOGGER = ? order by ID_PROCES", {controller_});
    }
    QList<QVariantMap> samples()
    {
        // Data rows are tied to a controller only through their process, hence the join. ID_DATA
        // settles the order of rows with equal times.
        return rows("select d.* from PROCES_DATA_026 d join PROCES_MAIN m on m.ID_PROCES = d.ID_PROCES "
                    "where m.ID_LOGGER = ? order by d.SAMPLE_DT, d.ID_DATA",
                    {controller_});
    }
    void exec(const QString& sql, const QVariantList& params = {}) { readerdb::exec(*module_, sql, params); }

    // The page reader on the test's thread, from the terminal's own pointers.
    int readPages(bool stopAfterProcessPage = false)
    {
        // Emptied first so that pagesAsked() reports this run alone.
        bus_.journal().clear();
        TRekordOdczytu rec;
        rec.IdSterownika = controller_;
        // The pointers are copied once, as the run's starting point. Progress is seen afterwards
        // in the device's own readPage, which the reader moves over the bus.
        rec.WskaznikOdczytu = device().state().readPage;
        rec.WskaznikZapisu = device().state().writePage;
        TerminalWriter magazyn(*module_);
        const TerminalFamily family = model_ == "rav120" ? TerminalFamily::Rav120
            : model_ == "fyn120"                         ? TerminalFamily::Fyn120
                                                         : TerminalFamily::Kev120;
        // With stopAfterProcessPage false the reader goes on to the write pointer in one call,
        // unlike the thread, which ends after a process page.
        CzytajStronyTerminala(family, *kom_, 1, kAddress, 9600, model_, rec, stopAfterProcessPage, magazyn);
        return rec.WynikOdczytu;
    }

    // One run of the reader thread, as the polling cycle starts it.
    int runThread()
    {
        TRekordOdczytu rec;
        rec.IdSterownika = controller_;
        rec.WskaznikOdczytu = device().state().readPage;
        rec.WskaznikZapisu = device().state().writePage;
        auto reader = UtworzCzytnikRejestracji({1, kAddress, 9600, 1, model_}, *kom_, rec, dm_->parametryMagazynu());
        TThreadVYXReadlog* t = reader.get();
        // -1 stands for a wrong kind of reader here and for a run that never reported back below,
        // so a caller expecting 0 fails in both cases.
        if (!dynamic_cast<const TerminalReader*>(&t->czytnik()))
            return -1;
        // The thread object belongs to the unique_ptr, so it must not delete itself when it ends.
        t->setSamoUsuwanie(false);
        t->setPauzaPostepu(0);
        int result = -1;
        bool done = false;
        QObject receiver;
        // The receiver lives in the test's thread, so a signal from the reader thread is queued
        // and arrives only while events are processed below. No lock is needed for result and
        // done.
        connect(t, &TThreadVYXReadlog::odczytZakonczony, &receiver, [&](const TRekordOdczytu& d, int w) {
            result = w;
            // A report whose record disagrees with the result, or names another controller, leaves
            // done false, and the loop then runs until the time limit.
            done = d.WynikOdczytu == w && d.IdSterownika == controller_;
        });
        t->uruchom();
        QElapsedTimer timer;
        timer.start();
        while (!done && timer.elapsed() < helpers::testLimitMs())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The thread may still be finishing after its signal, and it has to end before the
        // unique_ptr destroys it.
        t->wait();
        return result;
    }

    QList<int> pagesAsked()
    {
        QList<int> out;
        // Keeps only page requests, known by 'D' and 0x01. The page number is in bytes 5 and 6,
        // high byte first: 0x0F 0x50 is 15 * 256 + 80 = 3920.
        for (const auto& e : bus_.journal().entries())
            if (e.request.size() > 7 && e.request[1] == 'D' && e.request[2] == 0x01)
                out << (quint8(e.request[5]) << 8 | quint8(e.request[6]));
        return out;
    }

    void putPages(int from, const QList<QByteArray>& pages)
    {
        auto& s = device().state();
        // Equal pointers mean an empty ring, and each appended page then advances the write
        // pointer. Pages put at 3919 go to 3919, 3920 and 0, leaving the write pointer at 1.
        s.readPage = from;
        s.writePage = from;
        for (const QByteArray& p : pages)
            device().appendPage(p);
    }

private slots:
    void initTestCase()
    {
        dm_ = readerdb::openDatabase(dir_);
        QVERIFY(dm_);
        // The tests use a worker module, separate from dm_, which also supplies the store
        // parameters for the reader thread.
        module_ = dm_->UtworzMagazyn(db::AttachmentRole::Worker);
    }

    void cleanupTestCase()
    {
        // The module was made by dm_, so it is released first. dm_ is checked because Qt Test
        // calls this function even when initTestCase() has failed.
        module_.reset();
        if (dm_)
            dm_->DataModuleDestroy();
    }

    void init()
    {
        // The number is raised before the LOGGERS row is inserted, so the row and everything read
        // in the test belong to the same new controller.
        ++controller_;
        exec("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL, DEVICETYPE, "
             "ACTIVE_STATUS) values (?, 'KEV', 1, ?, 9600, 1, 'kev120', 0)",
             {controller_, int(kAddress)});
        useDevice(QStringLiteral("kev120"));
        // A new bus master for each test, so nothing of an earlier connection is carried over.
        // Manual timing and a zero pause keep the exchanges from waiting in real time.
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::make_unique<sim::MemoryPort>(bus_), true, zegar_);
        kom_->setPauzaPrzedTransakcja(0);
    }

    void wrappedRingIsReadInOrder()
    {
        // From 3900 the reader must go to the last page, 3920, and on to 0. That is 21 pages and
        // then 20, as the page under the write pointer is not read.
        device().state().readPage = 3900;
        device().state().writePage = 20;
        // Pages of kind 0 store nothing, yet the read pointer has to pass them or the reader would
        // stay on them.
        for (int p = 0; p <= 3920; ++p)
            device().state().pages[p] = QByteArray(264, '\0');  // pages of no kind
        QCOMPARE(readPages(), 0);
        QList<int> expected;
        for (int p = 3900; p <= 3920; ++p)
            expected << p;
        for (int p = 0; p < 20; ++p)
            expected << p;
        QCOMPARE(pagesAsked(), expected);
        QCOMPARE(device().state().readPage, 20);
    }

    // The reader thread stores one process page a run and moves the pointer past it.
    void threadStopsAfterAProcessPage()
    {
        // The three pages cross the end of the ring, so the runs must leave the pointer at 3920,
        // then 0, then 1. Only the first sample starts a process, and the later pages have to join
        // it.
        putPages(3919,
                 {page("kev120", kStart, {sample(0, true), sample(1)}),
                  page("kev120", kStart.addSecs(120), {sample(2), sample(3)}),
                  page("kev120", kStart.addSecs(240), {sample(4), endRecord()})});
        QCOMPARE(device().state().writePage, 1);
        QCOMPARE(runThread(), 0);
        QCOMPARE(samples().size(), 2);
        QCOMPARE(device().state().readPage, 3920);
        QCOMPARE(runThread(), 0);
        QCOMPARE(samples().size(), 4);
        QCOMPARE(device().state().readPage, 0);
        QCOMPARE(runThread(), 0);
        QCOMPARE(device().state().readPage, 1);
        const auto h = headers();
        QCOMPARE(h.size(), 1);
        QCOMPARE(h[0].value("OPERATOR").toInt(), 12);
        QCOMPARE(h[0].value("END_DT").toDateTime(), kStart.addSecs(240));  // one step before the end record
        const auto s = samples();
        QCOMPARE(s.size(), 5);
        // The fifth row is sample(4), from the third page: 700 + 4, with core 300 + 4 stored as
        // TEMP_BAR and humidity 40 + 4.
        QCOMPARE(s[4].value("TEMPERATURE").toInt(), 704);
        QCOMPARE(s[4].value("TEMP_BAR").toInt(), 304);
        QCOMPARE(s[4].value("HUMIDITY").toInt(), 44);
        QCOMPARE(s[4].value("CYCLE").toInt(), 0);          // the page number
        QCOMPARE(s[4].value("PHASETIME1").toInt(), 3920);  // the ring size
        QCOMPARE(s[4].value("SET_TEMPERATURE").toInt(), 0);
        QCOMPARE(s[4].value("SET_HUMIDITY").toInt(), 1);
        QVERIFY(QFile::exists(dir_.filePath(QStringLiteral("data/%1_3920.txt").arg(controller_))));
    }

    void interval_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("seconds");
        QTest::newRow("0x85") << 0x85 << 5;
        QTest::newRow("0x05") << 0x05 << 300;
        QTest::newRow("0x00") << 0x00 << 60;
    }
    void interval()
    {
        QFETCH(int, byte);
        QFETCH(int, seconds);
        // The times come from the page start plus the record's index times the step, so the third
        // sample is 10 seconds in for 0x85, 10 minutes for 0x05 and 2 minutes for 0x00.
        putPages(0, {page("kev120", kStart, {sample(0, true), sample(1), sample(2)}, byte)});
        QCOMPARE(readPages(), 0);
        const auto s = samples();
        QCOMPARE(s.size(), 3);
        QCOMPARE(s[1].value("SAMPLE_DT").toDateTime(), kStart.addSecs(seconds));
        QCOMPARE(s[2].value("SAMPLE_DT").toDateTime(), kStart.addSecs(2 * seconds));
    }

    void endAsFirstRecordClosesOneStepBack()
    {
        // The step is 5 minutes and the second page starts at 8:40, so the process ends at 8:35.
        // The record after the end belongs to no process and is not stored.
        putPages(0,
                 {page("kev120", kStart, {sample(0, true)}, 5),
                  page("kev120", kStart.addSecs(600), {endRecord(0x18), sample(9)}, 5)});
        QCOMPARE(readPages(), 0);
        const auto h = headers();
        QCOMPARE(h.size(), 1);
        QCOMPARE(h[0].value("END_DT").toDateTime(), kStart.addSecs(300));  // one step before the page start
        // For kev120 the closing status is the end record's flag byte, 0x18, and not its phase.
        QCOMPARE(h[0].value("ALARM_STAT").toInt(), 0x18);
        QCOMPARE(samples().size(), 1);
    }

    void ravRecordsCarryThePhase()
    {
        useDevice(QStringLiteral("rav120"));
        // Length 11 is the rav120 record that has a phase. The end record has flags 0x08 and phase
        // 6, so the status stored below shows which of the two was used.
        putPages(0, {page("rav120", kStart, {sample(0, true), endRecord(0x08, 6)}, 1, 11)});
        QCOMPARE(readPages(), 0);
        const auto s = samples();
        QCOMPARE(s.size(), 1);
        QCOMPARE(s[0].value("PHASE").toInt(), 3);
        // The fifth value, 200 + 0, goes to this column.
        QCOMPARE(s[0].value("TEMP_KOM_MOKRY").toInt(), 200);
        QCOMPARE(s[0].value("HUMIDITY").toInt(), 40);
        QCOMPARE(headers()[0].value("ALARM_STAT").toInt(), 6);  // closed with the end record's phase
    }

    void readingTwiceStoresOnce()
    {
        putPages(
            0,
            {page("kev120", kStart, {sample(0, true), sample(1)}), page("kev120", kStart.addSecs(120), {sample(2)})});
        QCOMPARE(readPages(), 0);
        // Sets the pointer back so that both pages are offered again. The second run must
        // recognise the process and its samples instead of adding them once more.
        device().state().readPage = 0;
        QCOMPARE(readPages(), 0);
        QCOMPARE(headers().size(), 1);
        QCOMPARE(samples().size(), 3);
    }

    // Identifier pages of a process not yet started are read again with its first page.
    void identifierPagesWaitForTheirProcess()
    {
        QList<QStringList> lists;
        for (int l = 0; l < 8; ++l)
            lists << QStringList{QStringLiteral("%1").arg(l + 1, 16, 10, QLatin1Char('0'))};
        lists[0].clear();
        // 40 identifiers take 320 bytes, more than a page, so the first list is cut and lists 2 to
        // 8 lie wholly on the second page.
        for (int i = 0; i < 40; ++i)
            lists[0] << QStringLiteral("%1").arg(9000 + i, 16, 10, QLatin1Char('0'));
        const auto idPages = TerminalPageBuilder::identifierPages(0xFF, lists);
        QCOMPARE(idPages.size(), 2);
        // The pages are at 10 and 11 and the write pointer is at 12. With no process to give them
        // to, the reader must not leave its pointer at 12, or the identifiers would be lost.
        putPages(10, idPages);
        QCOMPARE(readPages(), 0);
        QCOMPARE(device().state().readPage, 10);  // two pages back
        QCOMPARE(headers().size(), 0);

        // The process page goes to 12, so this run reads 10, 11 and 12 and ends at 13 with the
        // identifiers in the new header.
        device().appendPage(page("kev120", kStart, {sample(0, true)}));
        QCOMPARE(readPages(), 0);
        QCOMPARE(device().state().readPage, 13);
        const auto h = headers();
        QCOMPARE(h.size(), 1);
        // The first two of the 40 identifiers, 9000 and 9001. The stored text ends after 8 of
        // them, at 128 characters.
        QCOMPARE(h[0].value("ID1").toString().left(32), QString("00000000000090000000000000009001"));
        QCOMPARE(h[0].value("ID1").toString().size(), 128);
        for (int l = 2; l <= 8; ++l)
            QCOMPARE(h[0].value(QStringLiteral("ID%1").arg(l)).toString(),
                     QStringLiteral("%1").arg(l, 16, 10, QLatin1Char('0')));
    }

    // Identifier pages read again with a process already stored are not given to the
    // next process.
    void identifiersOfAFoundProcessAreNotPassedOn()
    {
        // Mask 0x01 announces a single list. The short identifier is filled up with zeros on the
        // right, which gives the 7777000000000000 expected below.
        const auto idPages = TerminalPageBuilder::identifierPages(0x01, {{QStringLiteral("7777")}});
        putPages(0, idPages);
        device().appendPage(page("kev120", kStart, {sample(0, true), endRecord()}));
        QCOMPARE(readPages(), 0);
        device().state().readPage = 0;  // read again, as after a lost acknowledgement
        // An hour later and with the start bit, so this page is a second process. The identifiers
        // were read just before the stored one and must be dropped there.
        device().appendPage(page("kev120", kStart.addSecs(3600), {sample(1, true)}));
        QCOMPARE(readPages(), 0);
        const auto h = headers();
        QCOMPARE(h.size(), 2);
        QCOMPARE(h[0].value("ID1").toString(), QString("7777000000000000"));
        QVERIFY(h[1].value("ID1").toString().isEmpty());
    }

    // A terminal that stops answering: the pages committed stay, the pointer stays, and
    // the next run stores the rest once.
    void silentTerminalMidway()
    {
        putPages(0,
                 {page("kev120", kStart, {sample(0, true), sample(1)}),
                  page("kev120", kStart.addSecs(120), {sample(2), sample(3)}),
                  page("kev120", kStart.addSecs(240), {sample(4), endRecord()})});
        // Two page reads are answered and the third is not. The result is then an error, but the 4
        // samples of the first two pages remain stored.
        device().state().pageReadsLeft = 2;
        QVERIFY(readPages() != 0);
        QCOMPARE(samples().size(), 4);
        QCOMPARE(device().state().readPage, 0);
        // -1 lifts the limit. The pointer is still 0, so all three pages are read again, and 5
        // samples rather than 9 show that the first four were recognised.
        device().state().pageReadsLeft = -1;
        QCOMPARE(readPages(), 0);
        QCOMPARE(device().state().readPage, 3);
        QCOMPARE(headers().size(), 1);
        QCOMPARE(samples().size(), 5);
    }

    void importTwiceStoresOnce()
    {
        putPages(0,
                 {page("kev120", kStart, {sample(0, true), sample(1)}),
                  page("kev120", kStart.addSecs(120), {sample(2), endRecord()})});
        const QString folder = dir_.filePath(QStringLiteral("import%1").arg(controller_));
        QVERIFY(QDir().mkpath(folder));
        // Two hex digits and a blank for each byte, with the last blank trimmed: 264 * 3 - 1 =
        // 791.
        const auto hexLine = [](const QByteArray& bytes) {
            QString line;
            for (char c : bytes)
                line += QStringLiteral("%1 ").arg(quint8(c), 2, 16, QLatin1Char('0')).toUpper();
            return line.trimmed();  // 791 characters for a page
        };
        const auto write = [&](const QString& name, const QString& line) {
            QFile f(QDir(folder).filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(line.toLatin1() + "\r\n");
        };
        write("a_0.txt", hexLine(device().state().pages[0]));
        // One digit short, so the last byte is incomplete.
        const QString cut = hexLine(device().state().pages[1]).chopped(1);
        QCOMPARE(cut.size(), 790);
        write("short.txt", cut);
        write("a_1.txt", hexLine(device().state().pages[1]));
        QString blank = hexLine(device().state().pages[1]);
        // Position 300 is where byte 100 begins, so the digits stay paired but everything after it
        // moves by one and the line has 792 characters.
        blank.insert(300, QLatin1Char(' '));
        write("blank.txt", blank);
        // Each file comes with its page number. The two bad files stand between the good ones, so
        // skipping them must not end the import or the open process.
        const QList<PlikStronyTerminala> files{{"a_0.txt", 0}, {"short.txt", 5}, {"blank.txt", 1}, {"a_1.txt", 1}};
        // The second run imports the same files. It still reports 2 pages, so the return value
        // counts the pages accepted and not the rows added.
        for (int run = 0; run < 2; ++run) {
            TRekordOdczytu rec;
            rec.IdSterownika = controller_;
            int pages = 0;
            QStringList skipped;
            TerminalWriter magazyn(*module_);
            QCOMPARE(ImportujStronyKEV120(
                         "kev120", rec, [&] { ++pages; }, files, folder, magazyn, &skipped),
                     2);
            QCOMPARE(rec.WynikOdczytu, 0);
            QCOMPARE(pages, 2);
            // The cut line and the one with a blank too many are named, nothing of them stored.
            QCOMPARE(skipped.size(), 2);
            // An entry starts with the file name and a colon, in the order of the file list.
            QVERIFY2(skipped[0].startsWith("short.txt: ") && skipped[1].startsWith("blank.txt: "),
                     qPrintable(skipped.join('|')));
        }
        const auto h = headers();
        QCOMPARE(h.size(), 1);
        // The end record is on the second page, so an end time shows that this page joined the
        // process begun in a_0.txt.
        QVERIFY(!h[0].value("END_DT").isNull());
        const auto s = samples();
        QCOMPARE(s.size(), 3);
        // The third sample comes from a_1.txt, and its page number is the 1 given in the file
        // list.
        QCOMPARE(s[2].value("CYCLE").toInt(), 1);
    }
};

// The readers need an event loop but no windows, so a core application is enough.
QTEST_GUILESS_MAIN(TerminalReaderDbTest)
#include "tst_terminalreader_db.moc"
