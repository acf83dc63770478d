// The Prek-50 log reader end to end: a simulated controller holding a stored log, the
// bus master over an in-memory port, and a database with the program's full schema on
// the embedded engine.
#include <QtTest>

#include <set>

#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"
#include "common/text/TextUtils.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/Prek50Personality.h"
#include "sim/PrekRecordBuilder.h"
#include "sim/SimBus.h"
#include "tests/vyx/comm/logs/ReaderDatabase.h"
#include "vyx/comm/workers/CzytnikRejestracji.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/logs/prek/PrekReader.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/core/store/ProcessStore.h"

using sim::PrekRecordBuilder;
using namespace vyx;

namespace {

constexpr std::uint8_t kAddress = 7;
// On a whole minute, so that a record without a second decodes to the same time as one with second
// 0.
const QDateTime kStart(QDate(2026, 3, 14), QTime(8, 30, 0));

// A record of the log: chamber 1000 + n, core 500 + n, plate 200 + n.
QByteArray sampleRecord(const QDateTime& time, int n, quint8 kind = PrekRecordBuilder::kKindWithSeconds)
{
    // The three offsets keep the channels apart and tie each value to its record, so a swapped
    // column or a shifted record shows up in the comparisons.
    PrekRecordBuilder b;
    b.kind = kind;
    b.time = time;
    b.chamber = 1000 + n;
    b.core = 500 + n;
    b.plate = 200 + n;
    return b.record();
}

// `count` records a minute apart from kStart.
std::vector<QByteArray> minuteLog(int count)
{
    std::vector<QByteArray> log;
    for (int i = 0; i < count; ++i)
        log.push_back(sampleRecord(kStart.addSecs(60 * i), i));
    return log;
}

}  // namespace

// Each test fills the simulated controller's log, calls read() to run the real reader thread over
// the simulated bus, then checks three things: the rows stored, the requests in the bus journal
// and the number of deletes the device carried out. The database is opened once and shared by the
// tests, while the device and the bus master are rebuilt by init(). Member order matters for
// destruction: module_ goes before dm_, kom_ before the clock and bus it was built over, and the
// directory last.
class PrekReaderDbTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<TDataModule1> module_;
    sim::SimBus bus_;
    platform::ManualTiming zegar_;
    std::unique_ptr<TFkomunikacja> kom_;
    // Raised by init() before use, so the first test runs as controller 61. The queries filter by
    // it, which is what separates one test's rows from another's in the shared database.
    int controller_ = 60;

    // Carries the device out of the callback as a reference. Call it afresh in each test, because
    // init() puts a new device at the address.
    sim::Prek50Personality& device()
    {
        sim::Prek50Personality* p = nullptr;
        bus_.withDevice<sim::Prek50Personality>(kAddress, [&](sim::Prek50Personality& d) { p = &d; });
        return *p;
    }

    QList<QVariantMap> rows(const QString& sql, const QVariantList& params = {})
    {
        return ProcessStore(*module_).select(sql, params);
    }
    QList<QVariantMap> headers()
    {
        return rows("select * from PROCES_MAIN where ID_LOGGER = ? order by ID_PROCES", {controller_});
    }
    // Ordered by sample time, not by place in the log, so first() and last() mean earliest and
    // latest. ID_DATA settles the order of equal times.
    QList<QVariantMap> allSamples()
    {
        return rows("select d.* from PROCES_DATA_026 d join PROCES_MAIN m on m.ID_PROCES = d.ID_PROCES "
                    "where m.ID_LOGGER = ? order by d.SAMPLE_DT, d.ID_DATA",
                    {controller_});
    }
    // Counts the times that occur more than once for this controller, not the surplus rows: a time
    // stored three times adds one.
    int samplesStoredTwice()
    {
        return rows("select d.SAMPLE_DT from PROCES_DATA_026 d join PROCES_MAIN m on m.ID_PROCES = d.ID_PROCES "
                    "where m.ID_LOGGER = ? group by d.SAMPLE_DT having count(*) > 1",
                    {controller_})
            .size();
    }
    void exec(const QString& sql) { readerdb::exec(*module_, sql); }
    // The distinct blocks asked for since the journal was cleared.
    std::set<int> blocksAsked() const
    {
        // Repeated requests for a block collapse in the set, so retries do not change the count.
        // The block number is in request bytes 7 and 8, high byte first, hence the size test
        // before they are read.
        std::set<int> blocks;
        for (const auto& e : bus_.journal().entries())
            if (e.request.size() > 8 && e.request[1] == 'D' && e.request[2] == 0x01)
                blocks.insert(quint8(e.request[7]) << 8 | quint8(e.request[8]));
        return blocks;
    }

    struct Run {
        // Stays -1 when the factory returns another kind of reader or when no finish signal
        // arrives in time, so a check for 0 fails in both cases.
        int result = -1;
        vyx::preklog::PrekReadOutcome outcome;
        QStringList debug;
        int progressReports = 0;
    };

    // Runs one complete read on the reader's own thread and returns when that thread has ended.
    // The journal is cleared first, so blocksAsked() afterwards covers this run alone; the
    // device's delete count is not reset and adds up over the runs of a test.
    Run read()
    {
        bus_.journal().clear();
        TRekordOdczytu rec;
        rec.IdSterownika = controller_;
        auto reader = UtworzCzytnikRejestracji({1, kAddress, 9600, 1, "prek-50"}, *kom_, rec, dm_->parametryMagazynu());
        TThreadVYXReadlog* prek = reader.get();
        // Proves that the factory chose the Prek family for "prek-50", and gives access to the
        // outcome read at the end.
        const auto* rodzina = dynamic_cast<const vyx::preklog::PrekReader*>(&prek->czytnik());
        Run run;
        if (!rodzina)
            return run;
        // The unique_ptr destroys the thread object when this function returns, and the outcome is
        // read from it after the thread has ended, so the object has to live until then.
        prek->setSamoUsuwanie(false);
        prek->setPauzaPostepu(0);
        prek->setDziennik([&run](const QString& line) { run.debug << line; });
        bool done = false;
        // Lives on the test's thread, so signals emitted from the reader thread are queued to it
        // and the lambdas run here, inside processEvents(). That is why done and progressReports
        // need no lock. The connections are made before the start so that no signal is missed.
        QObject receiver;
        connect(prek, &TThreadVYXReadlog::postepOdczytu, &receiver, [&](int, int) { ++run.progressReports; });
        connect(prek, &TThreadVYXReadlog::odczytZakonczony, &receiver, [&](const TRekordOdczytu&, int w) {
            run.result = w;
            done = true;
        });
        prek->uruchom();
        QElapsedTimer timer;
        timer.start();
        // The queued signals are delivered only while events are processed, so a plain wait() here
        // would leave result at -1. The limit is 60 seconds.
        while (!done && timer.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Joins the thread before outcome and debug are used, so neither is read while the reader
        // may still be writing it.
        prek->wait();
        run.outcome = rodzina->przebieg();
        return run;
    }

private slots:
    void initTestCase()
    {
        // QVERIFY cannot hand back a value, so the pointer is stored first and then checked; a
        // failure here makes Qt Test skip the test functions.
        dm_ = readerdb::openDatabase(dir_);
        QVERIFY(dm_);
        module_ = dm_->UtworzMagazyn(db::AttachmentRole::Worker);
    }

    void cleanupTestCase()
    {
        // The module was made by dm_, so it is released before dm_ is shut down.
        module_.reset();
        if (dm_)
            dm_->DataModuleDestroy();
    }

    // Qt Test calls this before each data row too, so the rows of one data-driven test also get
    // their own controller number, an empty device and a new bus master.
    void init()
    {
        ++controller_;  // every test has a controller of its own
        bus_.removeDevice(kAddress);
        bus_.addDevice(kAddress, sim::createPersonality("prek-50"));
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::make_unique<sim::MemoryPort>(bus_), true, zegar_);
        kom_->setPauzaPrzedTransakcja(0);
    }

    // 25 is the smallest log that needs a second block: 24 records in block 0 and one in block 1.
    // The stored CYCL_MIN equals the record's index because the records are a minute apart and the
    // process starts at the first.
    void twoBlocksStoredThenDeleted()
    {
        device().state().records = minuteLog(25);
        const Run run = read();
        QCOMPARE(run.result, 0);
        QCOMPARE(run.progressReports, 0);
        QCOMPARE(blocksAsked(), (std::set<int>{0, 1}));
        QCOMPARE(run.outcome.probki, 25);
        QCOMPARE(device().deletes(), 1);
        QVERIFY(device().state().records.empty());

        const auto h = headers();
        QCOMPARE(h.size(), 1);
        QCOMPARE(h[0].value("START_DT").toDateTime(), kStart);
        QCOMPARE(h[0].value("PROGRAM_NR").toInt(), 1);
        QCOMPARE(h[0].value("CONTROLLER_PROC_NR").toInt(), 0);
        const auto s = allSamples();
        QCOMPARE(s.size(), 25);
        for (int i = 0; i < 25; ++i) {
            QCOMPARE(s[i].value("SAMPLE_DT").toDateTime(), kStart.addSecs(60 * i));
            QCOMPARE(s[i].value("TEMPERATURE").toInt(), 1000 + i);
            QCOMPARE(s[i].value("TEMP_BAR").toInt(), 500 + i);
            QCOMPARE(s[i].value("TEMP_PLYTY").toInt(), 200 + i);
            QCOMPARE(s[i].value("CYCL_MIN").toInt(), i);
        }

        // Each block as it came, one hex line, in the Prek dump file.
        QFile dump(dir_.filePath(QStringLiteral("data/PREK_%1.txt").arg(controller_)));
        QVERIFY(dump.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = dump.readAll().trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        // The lines follow the order of reading, so lines[1] is block 1, with the full 275 bytes
        // of the reply including header and CRC.
        const QByteArray block1 = text::TekstHexNaBajty(QString::fromLatin1(lines[1]), 275);
        QCOMPARE(block1.size(), 275);
        // The first record follows the 9 header bytes, and in block 1 that is record 24, the last
        // of the 25.
        QCOMPARE(block1.mid(9, 11), sampleRecord(kStart.addSecs(24 * 60), 24));
    }

    // Kinds and values as the controller packs them, through to the stored sample.
    void recordKindsReachTheDatabase()
    {
        const QDateTime t = kStart.addSecs(47);  // second 47: top bits 2, low bits 15
        PrekRecordBuilder noReading;
        noReading.time = kStart.addSecs(120);
        noReading.chamber = 815;
        noReading.core = PrekRecordBuilder::kNoReading;
        noReading.plate = -45;
        PrekRecordBuilder notASample;
        notASample.kind = PrekRecordBuilder::kKindNotASample;
        notASample.time = kStart.addSecs(60);
        QByteArray impossible = sampleRecord(kStart.addSecs(90), 9);
        // Only the low nibble is the month; the high nibble belongs to the second and is kept, so
        // the month alone makes the time impossible.
        impossible[2] = char((quint8(impossible[2]) & 0xF0) | 13);  // month 13
        // Five records, three samples: the one marked as no sample and the one with month 13 are
        // dropped, and the log is still deleted. The 0x80 record is built for 08:31:17 but stored
        // as 08:31:00, since its second is not used.
        device().state().records = {sampleRecord(t, 0), sampleRecord(t.addSecs(30), 1, 0x80), notASample.record(),
                                    impossible, noReading.record()};
        QCOMPARE(read().result, 0);
        const auto s = allSamples();
        QCOMPARE(s.size(), 3);
        QCOMPARE(s[0].value("SAMPLE_DT").toDateTime(), t);
        QCOMPARE(s[1].value("SAMPLE_DT").toDateTime(), kStart.addSecs(60));  // no second in the record
        QCOMPARE(s[2].value("SAMPLE_DT").toDateTime(), kStart.addSecs(120));
        QCOMPARE(s[2].value("TEMPERATURE").toInt(), 815);
        // The no-reading value must arrive as null, not as a number, while the real negative plate
        // value beside it is kept.
        QVERIFY(s[2].value("TEMP_BAR").isNull());
        QCOMPARE(s[2].value("TEMP_PLYTY").toInt(), -45);
        QCOMPARE(device().deletes(), 1);
    }

    // The gap is measured from the second record, at one minute. With 120 seconds the third falls
    // at minute 3 of the same process; with 180 it starts a process of its own at minute 0.
    void continuationByTime_data()
    {
        QTest::addColumn<int>("gapSeconds");
        QTest::addColumn<int>("processes");
        QTest::addColumn<int>("lastCycleMinute");
        QTest::newRow("two minutes continues") << 120 << 1 << 3;
        QTest::newRow("three minutes opens a new one") << 180 << 2 << 0;
    }
    void continuationByTime()
    {
        QFETCH(int, gapSeconds);
        QFETCH(int, processes);
        QFETCH(int, lastCycleMinute);
        device().state().records = {sampleRecord(kStart, 0), sampleRecord(kStart.addSecs(60), 1),
                                    sampleRecord(kStart.addSecs(60 + gapSeconds), 2)};
        QCOMPARE(read().result, 0);
        QCOMPARE(headers().size(), processes);
        QCOMPARE(allSamples().last().value("CYCL_MIN").toInt(), lastCycleMinute);
    }

    // What a run writes counts for the rest of the run and for the next: a time the log
    // holds twice is stored once, a sample before the process's first one becomes its cycle
    // minutes' origin, and the next run stores only what is new.
    void samplesOfTheRunCountForItsTests()
    {
        // In log order: minutes 0, 1, 1 again, -1 and 2. The repeated minute is dropped, which
        // leaves 4 samples. Minute -1 is stored as cycle minute -1, counted from the old origin,
        // and then becomes the origin itself, so minute 2 is stored as 3.
        device().state().records
            = {sampleRecord(kStart, 0), sampleRecord(kStart.addSecs(60), 1), sampleRecord(kStart.addSecs(60), 2),
               sampleRecord(kStart.addSecs(-60), 3), sampleRecord(kStart.addSecs(120), 4)};
        const Run run = read();
        QCOMPARE(run.result, 0);
        QCOMPARE(run.outcome.probki, 4);
        QCOMPARE(samplesStoredTwice(), 0);
        QCOMPARE(headers().size(), 1);
        auto s = allSamples();
        QCOMPARE(s.first().value("CYCL_MIN").toInt(), -1);
        QCOMPARE(s.last().value("CYCL_MIN").toInt(), 3);

        // Minute 2 is already in the table from the first run, so only minute 3 is stored. Its
        // cycle minute is 4, counted from the origin at minute -1 that the first run left behind.
        device().state().records = {sampleRecord(kStart.addSecs(120), 4), sampleRecord(kStart.addSecs(180), 5)};
        QCOMPARE(read().outcome.probki, 1);
        s = allSamples();
        QCOMPARE(s.size(), 5);
        QCOMPARE(s.last().value("CYCL_MIN").toInt(), 4);
    }

    // A block that does not come in whole keeps the whole log on the controller and in
    // nobody's table; once it reads, the next run stores every record once.
    void failedBlockStoresAndDeletesNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("no reply") << "silent";
        QTest::newRow("length field does not match") << "length";
    }
    void failedBlockStoresAndDeletesNothing()
    {
        QFETCH(QString, fault);
        // 40 records make two blocks, 24 and 16, so the fault can strike after a good block has
        // already been read.
        device().state().records = minuteLog(40);
        sim::FaultRule r;
        r.letter = 'D';
        r.subCommand = 0x01;
        if (fault == "silent") {
            r.kind = sim::FaultKind::Silent;
        } else {
            // Block 1 whole and with a good CRC, but its length field one short.
            QByteArray data = QByteArray("\x00\x01\x00\x01", 4);
            // Records 24 to 39 fill 16 of the 24 places; the remaining 8 are 0xFF filler, which
            // brings the frame to its full 275 bytes.
            for (int i = 24; i < 48; ++i)
                data += i < 40 ? device().state().records[size_t(i)] : QByteArray(11, '\xFF');
            QByteArray frame = bus::buildFrame(kAddress, 'D', 0x01, data);
            // The low byte of the length goes from 0x13 to 0x12, so there is no borrow into the
            // high byte: the field says 274.
            frame[4] = char(quint8(frame[4]) - 1);
            // The CRC is computed again over the changed frame and written low byte first.
            // Otherwise the frame would fail on its CRC and the length check would not be what is
            // tested.
            const quint16 crc = bus::CRC16(frame, frame.size() - 2);
            frame[frame.size() - 2] = char(crc & 0xFF);
            frame[frame.size() - 1] = char(crc >> 8);
            r.kind = sim::FaultKind::Replace;
            r.bytes = frame;
            // Block 0 answers normally.
            sim::FaultRule first;
            // Added before the replacing rule and limited to one use, so it takes the request for
            // block 0 and leaves block 1 to the other rule.
            first.letter = 'D';
            first.subCommand = 0x01;
            first.kind = sim::FaultKind::None;
            first.times = 1;
            bus_.addFault(kAddress, first);
        }
        bus_.addFault(kAddress, r);
        const Run failed = read();
        QVERIFY(failed.result != 0);
        if (fault == "length")
            QCOMPARE(failed.result, int(bus::ResultWrongLength));
        QCOMPARE(headers().size(), 0);
        QCOMPARE(allSamples().size(), 0);
        QCOMPARE(device().deletes(), 0);
        QCOMPARE(int(device().state().records.size()), 40);

        // Same device and controller number as the failed run, so leftovers of that run would show
        // up here as missing or doubled samples.
        bus_.clearFaults(kAddress);
        QCOMPARE(read().result, 0);
        QCOMPARE(allSamples().size(), 40);
        QCOMPARE(samplesStoredTwice(), 0);
        QCOMPARE(device().deletes(), 1);
    }

    void databaseFailureRollsTheRunBack()
    {
        device().state().records = minuteLog(30);
        exec(QStringLiteral("create exception E_TEST_PREK 'lost'"));
        // Temperature 1009 belongs to record 9, the tenth, so the insert fails partway through the
        // log, and rows written before it must disappear with the rollback.
        exec(QStringLiteral("create trigger T_TEST_PREK for PROCES_DATA_026 before insert as begin "
                            "if (new.TEMPERATURE = 1009) then exception E_TEST_PREK; end"));
        const Run failed = read();
        // Dropped before the first check, because a failing QCOMPARE leaves the function at once
        // and the trigger would then break later tests in the shared database. The trigger goes
        // first, since it refers to the exception.
        exec(QStringLiteral("drop trigger T_TEST_PREK"));
        exec(QStringLiteral("drop exception E_TEST_PREK"));
        QCOMPARE(failed.result, bus::ResultNotStored);
        QVERIFY(!failed.outcome.zapisana);
        QCOMPARE(headers().size(), 0);
        QCOMPARE(allSamples().size(), 0);
        QCOMPARE(device().deletes(), 0);

        QCOMPARE(read().result, 0);
        QCOMPARE(headers().size(), 1);
        QCOMPARE(allSamples().size(), 30);
        QCOMPARE(samplesStoredTwice(), 0);
        QCOMPARE(device().deletes(), 1);
    }

    // A delete that never reached the controller: the next run reads the same log and
    // stores none of it again.
    void logNotDeletedIsNotStoredTwice()
    {
        device().state().records = minuteLog(30);
        sim::FaultRule lost;
        lost.letter = 'D';
        // Only the delete command is hit; blocks are read with subcommand 0x01 and come in
        // normally.
        lost.subCommand = 0x02;
        lost.kind = sim::FaultKind::Lost;
        bus_.addFault(kAddress, lost);
        // The run reports an error although its 30 samples stay stored: the rows are committed
        // before the delete is sent, so a lost delete costs a second read but no data.
        QVERIFY(read().result != 0);
        QCOMPARE(allSamples().size(), 30);
        QCOMPARE(int(device().state().records.size()), 30);

        bus_.clearFaults(kAddress);
        const Run again = read();
        QCOMPARE(again.result, 0);
        // The 30 records are recognised as already stored, so none is added and no second process
        // is opened, yet the log is deleted this time.
        QCOMPARE(again.outcome.probki, 0);
        QCOMPARE(headers().size(), 1);
        QCOMPARE(allSamples().size(), 30);
        QCOMPARE(device().deletes(), 1);
    }

    void longLogReadWhole_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("claimedBlocks");
        QTest::addColumn<int>("blocksRead");
        QTest::newRow("2,500 records in 105 blocks") << 2500 << 0 << 105;
        // 60 records fill blocks 0 and 1 and half of block 2. Block 3 is the first empty one and
        // ends the reading, so 4 blocks are asked for and not 200.
        QTest::newRow("size of 200 blocks over 60 records") << 60 << 200 << 4;
    }
    void longLogReadWhole()
    {
        QFETCH(int, records);
        QFETCH(int, claimedBlocks);
        QFETCH(int, blocksRead);
        device().state().records = minuteLog(records);
        if (claimedBlocks > 0)
            device().state().extraBytes = (claimedBlocks * 24 - records) * 11;
        const Run run = read();
        QCOMPARE(run.result, 0);
        QCOMPARE(int(blocksAsked().size()), blocksRead);
        // The reader's own count includes the empty block that ended the reading, so it matches
        // the blocks seen on the bus.
        QCOMPARE(run.outcome.odczytaneBloki, blocksRead);
        QVERIFY(run.debug.join('\n').contains(
            QStringLiteral("Prek-50 log %1 bytes").arg((claimedBlocks > 0 ? claimedBlocks * 24 : records) * 11)));
        QCOMPARE(allSamples().size(), records);
        QCOMPARE(samplesStoredTwice(), 0);
        QCOMPARE(device().deletes(), 1);
    }
};

// Supplies a QCoreApplication without a GUI, which read() needs for its event processing.
QTEST_GUILESS_MAIN(PrekReaderDbTest)
#include "tst_prekreader_db.moc"
