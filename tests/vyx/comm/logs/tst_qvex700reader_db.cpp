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
#include "vyx/comm/workers/CzytnikRejestracji.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/logs/qvex700/Qvex700Reader.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/core/store/ProcessStore.h"

using B = sim::Qvex700RecordBuilder;
using namespace vyx;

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
        return readerdb::rows(*module_, sql, params);
    }
    QList<QVariantMap> headers() { return readerdb::headers(*module_, controller_); }
    QList<QVariantMap> samples() { return readerdb::samples(*module_, controller_); }
    int position() { return readerdb::readPosition(*module_, controller_); }
    void exec(const QString& sql, const QVariantList& params = {}) { readerdb::exec(*module_, sql, params); }
    void setPosition(int p) { readerdb::setReadPosition(*module_, controller_, p); }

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
        // The reader the polling cycle starts for the type.
        auto reader = UtworzCzytnikRejestracji({1, kAddress, 9600, 0, "qvex700"}, *kom_, rec, dm_->parametryMagazynu());
        TThreadVYXReadlog* q = reader.get();
        const auto* rodzina = dynamic_cast<const vyx::qvexlog::Qvex700Reader*>(&q->czytnik());
        Run run;
        if (!rodzina)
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
        run.outcome = rodzina->przebieg();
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
        module_ = dm_->UtworzMagazyn(db::AttachmentRole::Worker);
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
        // The first ordinary sample lives on in the start row only: it is known by its time.
        QCOMPARE(samples(), s);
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

    // A record the controller wrote twice into one page (before and after an event that
    // changes a stored row) is stored once; the start row's sample too.
    void sameSampleTwiceInAPage()
    {
        putLog(0,
               {B::processStart(at(0), kProc, 1, kCh), B::sample(at(60), kProc, kCh, 50),
                B::sample(at(120), kProc, kCh, 50), B::sample(at(60), kProc, kCh, 50),
                B::sample(at(120), kProc, kCh, 50), B::event(B::Event9, at(150), kProc),
                B::sample(at(120), kProc, kCh, 50), B::sample(at(180), kProc, kCh, 50),
                B::sample(at(180), kProc, kCh, 50)});
        QCOMPARE(read(8).result, 0);
        const auto s = samples();
        QCOMPARE(s.size(), 4);
        QCOMPARE(s[1].value("SAMPLE_DT").toDateTime(), at(120));
        QCOMPARE(s[2].value("ALARM").toInt(), 9);
        QCOMPARE(s[3].value("SAMPLE_DT").toDateTime(), at(180));
    }

    // The newest page read again after a cycle change was logged on it: its samples before
    // the change are not stored a second time with the new cycle's set values (the page
    // starts in the cycle the previous page set); each sample time is there once, with the
    // cycle and set temperature it was logged in.
    void cycleChangeOnAPageReadAgain()
    {
        putLog(0,
               {B::processStart(at(0), kProc, 1, kCh), B::allSetValues(at(1), kProc, 90, 0, 1, 800, 700, 60),
                B::sample(at(60), kProc, kCh, 50)});
        putLog(32,
               {B::sample(at(120), kProc, kCh, 50), B::sample(at(180), kProc, kCh, 50),
                B::allSetValues(at(200), kProc, 45, 1, 1, 650, 600, 40), B::sample(at(240), kProc, kCh, 50)});
        QCOMPARE(read(36).result, 0);
        QCOMPARE(position(), 32);
        QCOMPARE(read(36).result, 0);
        QCOMPARE(position(), 36);
        const auto first = samples();
        QCOMPARE(read(36).result, 0);  // page 1 again: the write address lies inside it
        const auto s = samples();
        QCOMPARE(s, first);
        QList<QDateTime> times;
        for (const auto& row : s)
            times << row.value("SAMPLE_DT").toDateTime();
        QCOMPARE(times, (QList<QDateTime>{at(0), at(120), at(180), at(240)}));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(s[i].value("CYCLE").toInt(), 1);
            QCOMPARE(s[i].value("SET_TEMPERATURE").toInt(), 80);
        }
        QCOMPARE(s[3].value("CYCLE").toInt(), 2);
        QCOMPARE(s[3].value("SET_TEMPERATURE").toInt(), 65);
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
        QCOMPARE(position(), 2);
        // The controller writes on: the page read again adds the rest, and the sample kept
        // in the start row stays the only copy of itself.
        QCOMPARE(read(40).result, 0);
        QCOMPARE(position(), 32);
        const auto s = samples();
        QCOMPARE(s.size(), 4);
        QCOMPARE(s[0].value("TEMPERATURE").toInt(), 651);
        QCOMPARE(s[1].value("SAMPLE_DT").toDateTime(), at(120));
        QVERIFY(!headers()[0].value("END_DT").isNull());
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
        QCOMPARE(failed.result, bus::ResultNotStored);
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

    // Every event type: a row at the record's time with its alarm and the alarm number
    // the controller gave (low byte plus 256 times the top byte, negated for an alarm end,
    // whole for event 75).
    void events_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("alarm");
        QTest::addColumn<int>("alarmHls");
        // The alarm number of high word 0x0102 and low word 0x0011.
        const int whole = 0x01020011;
        const int kept = 0x11 + 0x01 * 256;
        QTest::newRow("0x0208 program start") << int(B::ProgramStart) << 73 << kept;
        QTest::newRow("0x020B") << int(B::Event74) << 74 << kept;
        QTest::newRow("0x020E") << int(B::Event9) << 9 << kept;
        QTest::newRow("0x0211") << int(B::Event4) << 4 << kept;
        QTest::newRow("0x0213 alarm start") << int(B::AlarmStart) << 0 << kept;
        QTest::newRow("0x022A alarm end") << int(B::AlarmEnd) << 0 << -kept;
        QTest::newRow("0x0305") << int(B::Event75) << 75 << whole;
    }
    void events()
    {
        QFETCH(int, type);
        QFETCH(int, alarm);
        QFETCH(int, alarmHls);
        putLog(0,
               {B::processStart(at(0), kProc, 1, kCh), B::sample(at(60), kProc, kCh, 50),
                B::event(type, at(90), kProc, 0x0102, 0x0010), B::sample(at(120), kProc, kCh, 50)});
        QCOMPARE(read(3).result, 0);
        const auto s = samples();
        QCOMPARE(s.size(), 3);
        QCOMPARE(s[1].value("SAMPLE_DT").toDateTime(), at(90));
        QCOMPARE(s[1].value("ALARM").toInt(), alarm);
        QCOMPARE(s[1].value("ALARM_HLS").toInt(), alarmHls);
        QVERIFY(s[1].value("CYCL_MIN").isNull());
        QVERIFY(s[1].value("TEMPERATURE").isNull());  // no value
        QCOMPARE(s[0].value("ALARM").toInt(), 1);     // the start row keeps its mark
        QCOMPARE(s[2].value("SAMPLE_DT").toDateTime(), at(120));
    }

    // Identifier records: one per identifier, or with the product identifier split
    // (PODZIEL_ID_WYROBU and HLS_IDENT_STARY) the first record cut by the split lengths
    // into identifiers 1 to 12 and the others passed over.
    void identifiers_data()
    {
        QTest::addColumn<int>("split");
        QTest::addColumn<int>("oldIdentifiers");
        QTest::addColumn<QStringList>("expected");
        QStringList whole{"ABCDEFGHIJKL", "SECOND"};
        QStringList parts{"ABC", "DEFG", "H", "", "IJ"};
        for (int i = whole.size(); i < 12; ++i)
            whole << QString();
        for (int i = parts.size(); i < 12; ++i)
            parts << QString();
        QTest::newRow("split") << 1 << 1 << parts;
        QTest::newRow("split without the old identifiers") << 1 << 0 << whole;
        QTest::newRow("old identifiers, no split") << 0 << 1 << whole;
    }
    void identifiers()
    {
        QFETCH(int, split);
        QFETCH(int, oldIdentifiers);
        QFETCH(QStringList, expected);
        exec("update LOGGERS set PODZIEL_ID_WYROBU = ?, HLS_IDENT_STARY = ?, DLUGOSC_PODZIAL_1 = 3, "
             "DLUGOSC_PODZIAL_2 = 4, DLUGOSC_PODZIAL_3 = 1, DLUGOSC_PODZIAL_4 = 0, DLUGOSC_PODZIAL_5 = 2 "
             "where ID_LOGGER = ?",
             {split, oldIdentifiers, controller_});
        putLog(0,
               {B::processStart(at(0), kProc, 1, kCh), B::identifier(1, at(5), kProc, "ABCDEFGHIJKL"),
                B::identifier(2, at(5), kProc, "SECOND")});
        QCOMPARE(read(2).result, 0);
        const auto h = headers();
        QCOMPARE(h.size(), 1);
        QStringList ids;
        for (int n = 1; n <= 12; ++n)
            ids << h[0].value(QStringLiteral("ID%1").arg(n)).toString();
        QCOMPARE(ids, expected);
    }

    // Step additions go to the step's row for the latest sample before the record's time
    // plus 5 seconds; read again they replace themselves.
    void stepAdditions()
    {
        putLog(0,
               {B::processStart(at(0), kProc, 1, kCh), B::allSetValues(at(1), kProc, 90, 0, 3, 800, 700, 60),
                B::sample(at(60), kProc, kCh, 50), B::sample(at(120), kProc, kCh, 50),
                B::stepAdditions(at(123), kProc, {1, -2, 3, -4, 500, 0, 7, -32768})});
        QCOMPARE(read(4).result, 0);
        setPosition(0);
        QCOMPARE(read(4).result, 0);
        const auto s = samples();
        QCOMPARE(s.size(), 2);
        const auto steps = rows("select * from NAZWY_KROKOW where ID_LOGGER = ?", {controller_});
        QCOMPARE(steps.size(), 1);
        QCOMPARE(steps[0].value("NR_PROGRAMU").toInt(), 3);
        QCOMPARE(steps[0].value("ID_PROCES").toInt(), headers()[0].value("ID_PROCES").toInt());
        QCOMPARE(steps[0].value("ID_DATA").toLongLong(), s[1].value("ID_DATA").toLongLong());
        QVERIFY(steps[0].value("NAZWA_PROG").isNull());
        QList<int> d;
        for (int i = 1; i <= 8; ++i)
            d << steps[0].value(QStringLiteral("D%1").arg(i)).toInt();
        QCOMPARE(d, (QList<int>{1, -2, 3, -4, 500, 0, 7, -32768}));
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
