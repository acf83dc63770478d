// The Qvex 700 log reader end to end: a simulated controller holding log records, the
// bus master over an in-memory port, and a database with the program's full schema on
// the embedded engine.
#include <QtTest>

#include "common/bus/Frame.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/Qvex700Personality.h"
#include "sim/Qvex700RecordBuilder.h"
#include "sim/SimBus.h"
#include "tests/vyx/comm/logs/ReaderDatabase.h"
#include "vyx/comm/CzytnikRejestracji.h"
#include "vyx/comm/TFkomunikacja.h"
#include "vyx/comm/TThreadVYXReadlogQVEX700.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/schema/Tdm1Schema.h"
#include "vyx/core/store/ProcessStore.h"

using B = sim::Qvex700RecordBuilder;

namespace {

constexpr std::uint8_t kAddress = 7;
constexpr int kProc = 42;
const QDateTime kStart(QDate(2026, 3, 14), QTime(8, 30, 0));
const B::Channels kCh{650, 111, 320, 400, 222, 500};

QDateTime at(int seconds)
{
    return kStart.addSecs(seconds);
}

}  // namespace

class Qvex700ReaderDbTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<TDataModule1> module_;
    sim::SimBus bus_;
    platform::ManualTiming zegar_;
    std::unique_ptr<TFkomunikacja> kom_;
    int controller_ = 700;

    sim::Qvex700Personality& device()
    {
        sim::Qvex700Personality* p = nullptr;
        bus_.withDevice<sim::Qvex700Personality>(kAddress, [&](sim::Qvex700Personality& d) { p = &d; });
        return *p;
    }
    // The records from `address` on.
    void putLog(int address, const QList<QByteArray>& records)
    {
        auto& log = device().state().log;
        if (log.size() < size_t(address + records.size()))
            log.resize(size_t(address + records.size()), QByteArray(B::kRecordSize, '\xFF'));
        for (int i = 0; i < records.size(); ++i)
            log[size_t(address + i)] = records[i];
    }

    QList<QVariantMap> rows(const QString& sql, const QVariantList& params = {})
    {
        return ProcessStore(*module_).select(sql, params);
    }
    QList<QVariantMap> headers()
    {
        return rows("select * from PROCES_MAIN where ID_LOGGER = ? order by ID_PROCES", {controller_});
    }
    QList<QVariantMap> samples()
    {
        return rows("select d.* from PROCES_DATA_026 d join PROCES_MAIN m on m.ID_PROCES = d.ID_PROCES "
                    "where m.ID_LOGGER = ? order by d.SAMPLE_DT, d.ID_DATA",
                    {controller_});
    }
    int position()
    {
        return rows("select READ_ADDRESSPREVREG from LOGGERS where ID_LOGGER = ?", {controller_})
            .value(0)
            .value("READ_ADDRESSPREVREG")
            .toInt();
    }
    void exec(const QString& sql, const QVariantList& params = {}) { readerdb::exec(*module_, sql, params); }
    void setPosition(int p)
    {
        exec("update LOGGERS set READ_ADDRESSPREVREG = ? where ID_LOGGER = ?", {p, controller_});
    }

    struct Run {
        int result = -1;
        vyx::qvexlog::Qvex700ReadOutcome outcome;
        QStringList debug;
        int blockAsked = -1;
    };

    // One run from the stored read address with the write address the measurement left.
    Run read(int writeAddress)
    {
        bus_.journal().clear();
        TRekordOdczytu rec;
        rec.IdSterownika = controller_;
        rec.WskaznikZapisu = writeAddress;
        // Built by hand: the polling cycle does not start this reader yet.
        auto reader = std::make_unique<TThreadVYXReadlogQVEX700>(
            TThreadVYX::Polaczenie{1, kAddress, 9600, 0, "qvex700"}, *kom_, rec, dm_->parametryMagazynu());
        auto* q = reader.get();
        Run run;
        if (!q)
            return run;
        q->setSamoUsuwanie(false);
        q->setPauzaPostepu(0);
        q->setDziennik([&run](const QString& line) { run.debug << line; });
        bool done = false;
        QObject receiver;
        connect(q, &TThreadVYXReadlog::odczytZakonczony, &receiver, [&](const TRekordOdczytu&, int w) {
            run.result = w;
            done = true;
        });
        q->uruchom();
        QElapsedTimer timer;
        timer.start();
        while (!done && timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        q->wait();
        run.outcome = q->przebieg();
        for (const auto& e : bus_.journal().entries())
            if (e.request.size() > 6 && e.request[1] == 'F' && e.request[2] == 0x05)
                run.blockAsked = quint8(e.request[5]) | quint8(e.request[6]) << 8;
        return run;
    }

    // A process with everything a page can carry, records 0 to 10.
    QList<QByteArray> fullProcess()
    {
        return {
            B::processStart(at(0), kProc, 3, kCh),
            B::allSetValues(at(1), kProc, 90, 0, 2, 800, 700, 60),
            B::sample(at(60), kProc, {651, 112, 321, 401, 223, 501}, 55),
            B::oneSetValue(B::SetTemperature, at(70), kProc, 820),
            B::identifier(1, at(75), kProc, QByteArray("BATCH-17")),
            B::name(B::ProgramName, at(80), kProc, 0, QStringLiteral("WEDZENIE")),
            B::name(B::ProgramName, at(80), kProc, 1, QStringLiteral("_SZYNKA")),
            B::sample(at(120), kProc, {660, 113, 330, 402, 224, 502}, 56),
            B::name(B::StepName, at(121), kProc, 0, QStringLiteral("OSUSZANI")),
            B::name(B::StepName, at(121), kProc, 1, QStringLiteral("E1")),
            B::event(B::Event74, at(150), kProc),
            B::sample(at(180), kProc, {670, 114, 340, 403, 225, 503}, 57),
            B::event(B::ProcessEnd, at(200), kProc),
        };
    }

private slots:
    void initTestCase()
    {
        dm_ = readerdb::openDatabase(dir_);
        QVERIFY(dm_);
        module_ = dm_->UtworzMagazyn();
    }

    void cleanupTestCase()
    {
        module_.reset();
        if (dm_)
            dm_->DataModuleDestroy();
    }

    void init()
    {
        ++controller_;  // every test has a controller of its own
        exec("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL, DEVICETYPE, "
             "ACTIVE_STATUS, READ_ADDRESSPREVREG) values (?, 'Qvex', 1, ?, 9600, 0, 'qvex700', 0, 0)",
             {controller_, int(kAddress)});
        bus_.removeDevice(kAddress);
        bus_.addDevice(kAddress, sim::createPersonality("qvex700"));
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::make_unique<sim::MemoryPort>(bus_), true, zegar_);
        kom_->setPauzaPrzedTransakcja(0);
    }

    void wholeProcessInOnePage()
    {
        putLog(0, fullProcess());
        const Run run = read(40);
        QCOMPARE(run.result, 0);
        QCOMPARE(run.blockAsked, 0);
        QCOMPARE(position(), 32);

        const auto h = headers();
        QCOMPARE(h.size(), 1);
        const int id = h[0].value("ID_PROCES").toInt();
        QCOMPARE(h[0].value("QVEX700_K2K5_NOTSWAP").toInt(), 1);
        QCOMPARE(h[0].value("PROGRAM_NR").toInt(), 3);
        QCOMPARE(h[0].value("START_DT").toDateTime(), at(0));
        QCOMPARE(h[0].value("END_DT").toDateTime(), at(200));
        QCOMPARE(h[0].value("ID1").toString(), QStringLiteral("BATCH-17"));

        const auto s = samples();
        QCOMPARE(s.size(), 4);
        // The start row keeps its mark and gets the first ordinary sample's values.
        QCOMPARE(s[0].value("SAMPLE_DT").toDateTime(), at(0));
        QCOMPARE(s[0].value("ALARM").toInt(), 1);
        QCOMPARE(s[0].value("TEMPERATURE").toInt(), 651);
        QVERIFY(s[0].value("CYCL_MIN").toInt() >= 0);
        QCOMPARE(s[1].value("SAMPLE_DT").toDateTime(), at(120));
        QCOMPARE(s[1].value("TEMPERATURE").toInt(), 660);
        QCOMPARE(s[1].value("TEMP_DYMU").toInt(), 113);       // second channel: smoke
        QCOMPARE(s[1].value("TEMP_KOM_MOKRY").toInt(), 224);  // fifth: wet bulb
        QCOMPARE(s[1].value("SET_TEMPERATURE").toInt(), 82);
        QCOMPARE(s[2].value("SAMPLE_DT").toDateTime(), at(150));
        QCOMPARE(s[2].value("ALARM").toInt(), 74);
        QVERIFY(s[2].value("CYCL_MIN").isNull());
        QCOMPARE(s[3].value("SAMPLE_DT").toDateTime(), at(180));

        const auto prog = rows("select * from NAZWY_PROGRAMOW where ID_LOGGER = ?", {controller_});
        QCOMPARE(prog.size(), 1);
        QCOMPARE(prog[0].value("NR_PROGRAMU").toInt(), -id);
        QCOMPARE(prog[0].value("NAZWA_PROG").toString(), QStringLiteral("WEDZENIE_SZYNKA"));
        const auto steps = rows("select * from NAZWY_KROKOW where ID_LOGGER = ?", {controller_});
        QCOMPARE(steps.size(), 1);
        QCOMPARE(steps[0].value("NAZWA_PROG").toString(), QStringLiteral("OSUSZANIE1"));
        QCOMPARE(steps[0].value("NR_PROGRAMU").toInt(), 2);
        QCOMPARE(steps[0].value("ID_DATA").toLongLong(), s[1].value("ID_DATA").toLongLong());

        // The page read again stores nothing twice.
        setPosition(0);
        QCOMPARE(read(40).result, 0);
        QCOMPARE(headers().size(), 1);
        // Not yet: the first ordinary sample went into the start row, so nothing is stored at
        // its own time and the second read inserts it again.
        QEXPECT_FAIL("", "the sample merged into the start row is stored again on a second read", Continue);
        QCOMPARE(samples().size(), s.size());
        QCOMPARE(rows("select * from NAZWY_PROGRAMOW where ID_LOGGER = ?", {controller_}), prog);
        QCOMPARE(rows("select * from NAZWY_KROKOW where ID_LOGGER = ?", {controller_}), steps);
    }

    // The newest page is read again while the controller writes into it: a step name
    // whose second half opens that page is not lengthened by the second read.
    void partlyWrittenPageReadAgain()
    {
        putLog(23, fullProcess());  // the step name's halves at 31 and 32
        QCOMPARE(read(35).result, 0);
        QCOMPARE(position(), 32);
        QCOMPARE(read(35).result, 0);
        QCOMPARE(position(), 35);
        QCOMPARE(read(35).result, 0);  // page 1 again: the write address lies inside it
        QCOMPARE(position(), 35);
        QCOMPARE(samples().size(), 4);
        const auto steps = rows("select NAZWA_PROG from NAZWY_KROKOW where ID_LOGGER = ?", {controller_});
        QCOMPARE(steps.size(), 1);
        QCOMPARE(steps[0].value("NAZWA_PROG").toString(), QStringLiteral("OSUSZANIE1"));
    }

    void unswappedChannels()
    {
        exec("insert into PROCES_MAIN (ID_LOGGER, START_DT, PROGRAM_NR, CONTROLLER_PROC_NR, QVEX700_K2K5_NOTSWAP) "
             "values (?, ?, 1, ?, 0)",
             {controller_, at(0), kProc});
        putLog(0, {B::sample(at(60), kProc, kCh, 50)});
        QCOMPARE(read(0).result, 0);
        const auto s = samples();
        QCOMPARE(s.size(), 1);
        QCOMPARE(s[0].value("TEMP_KOM_MOKRY").toInt(), 111);
        QCOMPARE(s[0].value("TEMP_DYMU").toInt(), 222);
    }

    void stagedProgramStart()
    {
        putLog(0,
               {B::processStart(at(0), kProc, 1, kCh), B::sample(at(60), kProc, kCh, 50),
                B::event(B::ProgramStart, at(90), 0xFFFF)});
        QCOMPARE(read(2).result, 0);
        QCOMPARE(read(2).result, 0);  // read twice while nothing new is written
        QCOMPARE(rows("select * from ALARM_QVEX700_TMP where ID_LOGGER = ?", {controller_}).size(), 1);
        // The controller has written the confirmation over the staged start.
        putLog(2, {B::event(B::StagedProgramStart, at(90), kProc)});
        QCOMPARE(read(2).result, 0);
        QCOMPARE(read(2).result, 0);
        QCOMPARE(rows("select * from ALARM_QVEX700_TMP where ID_LOGGER = ?", {controller_}).size(), 0);
        int starts = 0;
        for (const auto& s : samples())
            starts += s.value("ALARM").toInt() == 73;
        QCOMPARE(starts, 1);
    }

    void nextAddress_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("write");
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("next");
        QTest::newRow("behind the write address") << 64 << 200 << 2 << 96;
        QTest::newRow("write address inside the next page") << 64 << 70 << 2 << 70;
        QTest::newRow("write address at the page") << 64 << 64 << 2 << 64;
        QTest::newRow("131072 restarts at 0") << 131072 << 500 << 0 << 32;
        QTest::newRow("last page wraps") << 131040 << 10 << 4095 << 0;
    }
    void nextAddress()
    {
        QFETCH(int, stored);
        QFETCH(int, write);
        QFETCH(int, block);
        QFETCH(int, next);
        setPosition(stored);
        const Run run = read(write);
        QCOMPARE(run.result, 0);
        QCOMPARE(run.blockAsked, block);
        QCOMPARE(position(), next);
    }

    void recordsPastTheWriteAddress()
    {
        putLog(0, fullProcess());
        QCOMPARE(read(2).result, 0);
        QCOMPARE(samples().size(), 1);  // the start row with the sample of record 2
        QCOMPARE(headers()[0].value("END_DT").isNull(), true);
    }

    void processStartedNinetyDaysBefore_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("stored");
        QTest::newRow("89 days") << 89 << 1;
        QTest::newRow("90 days") << 90 << 0;
    }
    void processStartedNinetyDaysBefore()
    {
        QFETCH(int, days);
        QFETCH(int, stored);
        exec("insert into PROCES_MAIN (ID_LOGGER, START_DT, PROGRAM_NR, CONTROLLER_PROC_NR, QVEX700_K2K5_NOTSWAP) "
             "values (?, ?, 1, ?, 1)",
             {controller_, at(0), kProc});
        putLog(0, {B::sample(at(0).addDays(days), kProc, kCh, 50)});
        QCOMPARE(read(0).result, 0);
        QCOMPARE(samples().size(), stored);
    }

    // A statement fails in the middle of the page: nothing of the page stays and the read
    // address does not move; the next run stores the page whole.
    void databaseFailureRollsThePageBack()
    {
        putLog(0, fullProcess());
        exec("create exception QVEX_TEST_FAIL 'disk gone'");
        exec("create trigger QVEX_TEST_FAIL_BI for PROCES_DATA_026 before insert as begin "
             "if (new.SAMPLE_DT = '2026-03-14 08:32:30') then exception QVEX_TEST_FAIL; end");
        const Run failed = read(40);
        QCOMPARE(failed.result, TThreadVYXReadlog::kWynikBrakBazy);
        QCOMPARE(position(), 0);
        QCOMPARE(headers().size(), 0);
        QCOMPARE(rows("select * from NAZWY_PROGRAMOW where ID_LOGGER = ?", {controller_}).size(), 0);
        exec("drop trigger QVEX_TEST_FAIL_BI");
        exec("drop exception QVEX_TEST_FAIL");
        QCOMPARE(read(40).result, 0);
        QCOMPARE(position(), 32);
        QCOMPARE(samples().size(), 4);
        QVERIFY(!headers()[0].value("END_DT").isNull());
    }

    void badNameRecordIsSkipped()
    {
        QList<QByteArray> page = fullProcess();
        page[3] = B::name(B::ProgramName, at(70), kProc, 2, QStringLiteral("ZLE"));
        putLog(0, page);
        const Run run = read(40);
        QCOMPARE(run.result, 0);
        QCOMPARE(position(), 32);
        int lines = 0;
        for (const QString& l : run.debug)
            lines += l.contains(QStringLiteral("record 3 "));
        QCOMPARE(lines, 1);
        QCOMPARE(samples().size(), 4);
        QVERIFY(!headers()[0].value("END_DT").isNull());
    }

    void pageGoesToTheDumpFile()
    {
        putLog(0, fullProcess());
        QCOMPARE(read(40).result, 0);
        QFile dump(dir_.filePath(QStringLiteral("data/%1.txt").arg(controller_)));
        QVERIFY(dump.open(QIODevice::ReadOnly));
        QVERIFY(dump.readAll().size() >= 2 * B::kPageSize);
    }
};

QTEST_GUILESS_MAIN(Qvex700ReaderDbTest)
#include "tst_qvex700reader_db.moc"
