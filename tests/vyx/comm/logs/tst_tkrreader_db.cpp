// The TKR 023 log reader end to end: a simulated controller holding log records, the
// bus master over an in-memory port, and a database with the program's full schema on
// the embedded engine.
#include <QtTest>

#include "common/bus/Frame.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/SimBus.h"
#include "sim/Tkr023Personality.h"
#include "sim/TkrRecordBuilder.h"
#include "tests/vyx/comm/logs/ReaderDatabase.h"
#include "vyx/comm/workers/CzytnikRejestracji.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/logs/tkr/TkrReader.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/core/store/ProcessStore.h"

using sim::TkrRecordBuilder;
using namespace vyx;

namespace {

constexpr std::uint8_t kAddress = 9;
const QDateTime kStart(QDate(2026, 3, 14), QTime(8, 30, 15));

TkrRecordBuilder record(int kind, const QDateTime& time, int n = 0)
{
    TkrRecordBuilder b;
    b.kind = kind;
    b.time = time;
    b.program = 4;
    b.cycle = 2;
    b.step = 3;
    b.processNumber = 77;
    b.chamber = 650 + n;
    b.core = 320 + n;
    b.setTemperature = 755;
    b.setCore = 72;
    b.setHumidity = 60;
    b.setCycleMinutes = 90;
    b.phaseTime1 = 11;
    b.phaseTime2 = 12;
    return b;
}

}  // namespace

class TkrReaderDbTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<TDataModule1> module_;
    sim::SimBus bus_;
    platform::ManualTiming zegar_;
    std::unique_ptr<TFkomunikacja> kom_;
    int controller_ = 80;

    sim::Tkr023Personality& device()
    {
        sim::Tkr023Personality* p = nullptr;
        bus_.withDevice<sim::Tkr023Personality>(kAddress, [&](sim::Tkr023Personality& d) { p = &d; });
        return *p;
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
        vyx::tkrlog::TkrReadOutcome outcome;
        QStringList debug;
        QList<QPair<int, int>> progress;
        int pageAsked = -1;
        int pagesAsked = 0;
        QStringList notStored;  // what the thread said it could not store
    };

    // One run from the stored read position, as the measurement hands it on.
    Run read()
    {
        bus_.journal().clear();
        TRekordOdczytu rec;
        rec.IdSterownika = controller_;
        rec.WskaznikOdczytu = position();
        auto reader = UtworzCzytnikRejestracji({1, kAddress, 9600, 1, "tkr023"}, *kom_, rec, dm_->parametryMagazynu());
        TThreadVYXReadlog* tkr = reader.get();
        const auto* rodzina = dynamic_cast<const vyx::tkrlog::TkrReader*>(&tkr->czytnik());
        Run run;
        if (!rodzina)
            return run;
        tkr->setSamoUsuwanie(false);
        tkr->setPauzaPostepu(0);
        tkr->setDziennik([&run](const QString& line) { run.debug << line; });
        bool done = false;
        QObject receiver;
        connect(tkr, &TThreadVYXReadlog::postepOdczytu, &receiver,
                [&](int count, int phase) { run.progress << qMakePair(count, phase); });
        connect(tkr, &TThreadVYXReadlog::zapisNieudany, &receiver, [&](const QString& b) { run.notStored << b; });
        connect(tkr, &TThreadVYXReadlog::odczytZakonczony, &receiver, [&](const TRekordOdczytu&, int w) {
            run.result = w;
            done = true;
        });
        tkr->uruchom();
        QElapsedTimer timer;
        timer.start();
        while (!done && timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        tkr->wait();
        run.outcome = rodzina->przebieg();
        for (const auto& e : bus_.journal().entries())
            if (e.request.size() > 6 && e.request[1] == 'F' && e.request[2] == 0x02) {
                run.pageAsked = quint8(e.request[5]) << 8 | quint8(e.request[6]);
                ++run.pagesAsked;
            }
        return run;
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
             "ACTIVE_STATUS, READ_ADDRESSPREVREG) values (?, 'TKR', 1, ?, 9600, 1, 'tkr023', 0, 0)",
             {controller_, int(kAddress)});
        bus_.removeDevice(kAddress);
        bus_.addDevice(kAddress, sim::createPersonality("tkr023"));
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::make_unique<sim::MemoryPort>(bus_), true, zegar_);
        kom_->setPauzaPrzedTransakcja(0);
    }

    void pageAfterThePosition_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("page");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("3071") << 3071 << 3072;
        QTest::newRow("3072") << 3072 << 0;
        QTest::newRow("0xFFFF") << 0xFFFF << 0;
    }
    void pageAfterThePosition()
    {
        QFETCH(int, stored);
        QFETCH(int, page);
        setPosition(stored);
        device().state().pages[page] = record(4, kStart).page();
        const Run run = read();
        QCOMPARE(run.result, 0);
        QCOMPARE(run.pageAsked, page);
        QCOMPARE(position(), page);
        QCOMPARE(samples().size(), 1);
    }

    // A process from its start record to its end record, one record per run.
    void startSamplesEnd()
    {
        device().state().pages[1] = record(2, kStart, 0).page();
        device().state().pages[2] = record(4, kStart.addSecs(60), 1).page();
        device().state().pages[3] = record(6, kStart.addSecs(120), 2).page();

        const Run first = read();
        QCOMPARE(first.result, 0);
        QCOMPARE(first.progress, (QList<QPair<int, int>>{{500, 0}, {1000, 1}}));
        auto h = headers();
        QCOMPARE(h.size(), 1);
        QCOMPARE(h[0].value("START_DT").toDateTime(), kStart);
        QCOMPARE(h[0].value("PROGRAM_NR").toInt(), 4);
        QCOMPARE(h[0].value("CONTROLLER_PROC_NR").toInt(), 77);
        QVERIFY(h[0].value("END_DT").isNull());
        QCOMPARE(read().result, 0);
        QCOMPARE(read().result, 0);
        QCOMPARE(position(), 3);

        h = headers();
        QCOMPARE(h.size(), 1);
        QCOMPARE(h[0].value("END_DT").toDateTime(), kStart.addSecs(120));
        const auto s = samples();
        QCOMPARE(s.size(), 2);  // the end record closes the process on its last sample
        QCOMPARE(s[0].value("SAMPLE_DT").toDateTime(), kStart);
        QCOMPARE(s[0].value("ALARM").toInt(), 1);
        QCOMPARE(s[0].value("TEMPERATURE").toInt(), 650);
        QCOMPARE(s[0].value("TEMP_BAR").toInt(), 320);
        QCOMPARE(s[0].value("CYCLE").toInt(), 2);
        QCOMPARE(s[0].value("PHASE").toInt(), 3);
        QCOMPARE(s[1].value("TEMPERATURE").toInt(), 651);
        QCOMPARE(s[1].value("ALARM").toInt(), 3);

        // Each record as it came, one hex line, in the controller's dump file.
        QFile dump(dir_.filePath(QStringLiteral("data/%1.txt").arg(controller_)));
        QVERIFY(dump.open(QIODevice::ReadOnly));
        QCOMPARE(dump.readAll().trimmed().split('\n').size(), 3);
    }

    void startWithinThirtyDays_data()
    {
        QTest::addColumn<int>("daysLater");
        QTest::addColumn<int>("headerCount");
        QTest::newRow("29 days later continues") << 29 << 1;
        QTest::newRow("31 days later is a new process") << 31 << 2;
    }
    void startWithinThirtyDays()
    {
        QFETCH(int, daysLater);
        QFETCH(int, headerCount);
        device().state().pages[1] = record(2, kStart).page();
        device().state().pages[2] = record(2, kStart.addDays(daysLater)).page();
        QCOMPARE(read().result, 0);
        QCOMPARE(read().result, 0);
        QCOMPARE(headers().size(), headerCount);
        QCOMPARE(headers()[0].value("START_DT").toDateTime(), kStart);
    }

    // A record with no valid date is passed over with a line in the debug log; the next
    // run reads the record after it.
    void impossibleDateMovesOn()
    {
        TkrRecordBuilder bad = record(4, kStart);
        bad.month = 13;
        device().state().pages[1] = bad.page();
        device().state().pages[2] = record(4, kStart.addSecs(60)).page();
        const Run skipped = read();
        QCOMPARE(skipped.result, 0);
        QVERIFY(skipped.outcome.zlaData);
        QVERIFY(skipped.debug.join('\n').contains("no valid date"));
        QCOMPARE(position(), 1);
        QCOMPARE(samples().size(), 0);

        const Run next = read();
        QCOMPARE(next.pageAsked, 2);
        QCOMPARE(samples().size(), 1);
        QCOMPARE(position(), 2);
    }

    void kindsOutsideTheRangeStoreNothing()
    {
        device().state().pages[1] = record(7, kStart).page();
        QCOMPARE(read().result, 0);
        QCOMPARE(headers().size(), 0);
        QCOMPARE(position(), 1);
    }

    // The record's rows and the new position are kept together or not at all.
    void failedWriteKeepsThePosition()
    {
        device().state().pages[1] = record(2, kStart).page();
        exec(QStringLiteral("create exception E_TEST_TKR 'lost'"));
        exec(QStringLiteral("create trigger T_TEST_TKR for PROCES_DATA_026 before insert as begin "
                            "exception E_TEST_TKR; end"));
        const Run failed = read();
        exec(QStringLiteral("drop trigger T_TEST_TKR"));
        exec(QStringLiteral("drop exception E_TEST_TKR"));
        QCOMPARE(failed.result, bus::ResultNotStored);
        QCOMPARE(position(), 0);
        QCOMPARE(headers().size(), 0);
        // Said with the database's own message, once: a refused row is not a held one, so it
        // is not written again within the run.
        QCOMPARE(failed.notStored.size(), 1);
        QVERIFY2(failed.notStored[0].startsWith("TKR 023 record not stored: ") && failed.notStored[0].contains("lost"),
                 qPrintable(failed.notStored[0]));
        QVERIFY(failed.debug.join('\n').contains(failed.notStored[0]));

        QCOMPARE(read().result, 0);
        QCOMPARE(position(), 1);
        QCOMPARE(headers().size(), 1);
        QCOMPARE(samples().size(), 1);
    }

    // Another writer holds the controller's row (the window's live write of it, a settings
    // window's OK) while the record is stored: the record's rows are written again after a
    // pause, within the same run, once the row is free; held past every try, the run says why
    // and keeps the position, and the next run stores the record. The record is asked for
    // once a run.
    void heldRowIsWaitedFor_data()
    {
        QTest::addColumn<int>("heldTries");
        QTest::addColumn<int>("result");
        QTest::newRow("held at the first try") << 1 << 0;
        QTest::newRow("held at four tries") << 4 << 0;
        QTest::newRow("held at every try") << 99 << int(bus::ResultNotStored);
    }
    void heldRowIsWaitedFor()
    {
        QFETCH(int, heldTries);
        QFETCH(int, result);
        device().state().pages[1] = record(2, kStart).page();
        db::Transaction holder(module_->IBDatabaseVyx, db::TransactionKind::ReadCommittedWrite);
        holder.start();
        db::Statement hold(holder, "update LOGGERS set CAPTION_LOGGER = CAPTION_LOGGER where ID_LOGGER = ?");
        hold.setValues({controller_});
        hold.execute();
        // The pauses between the tries, on the port's clock: the holder lets go at the one
        // after the last held try.
        QList<int> pauses;
        zegar_.onWait = [&](const platform::ManualTiming::Wait& w) {
            pauses << w.ms;
            if (pauses.size() == heldTries && holder.isActive())
                holder.commit();
        };
        const Run run = read();
        zegar_.onWait = {};
        if (holder.isActive())
            holder.commit();
        QCOMPARE(run.result, result);
        QCOMPARE(run.pagesAsked, 1);
        if (result == 0) {
            QCOMPARE(pauses, (QList<int>{100, 200, 400, 800}.mid(0, heldTries)));
            QVERIFY(run.notStored.isEmpty());
            QCOMPARE(position(), 1);
        } else {
            QCOMPARE(pauses, (QList<int>{100, 200, 400, 800}));
            QCOMPARE(run.notStored.size(), 1);
            QVERIFY2(run.notStored[0].contains("conflict"), qPrintable(run.notStored[0]));
            QCOMPARE(position(), 0);
            QCOMPARE(samples().size(), 0);
            QCOMPARE(read().result, 0);
            QCOMPARE(position(), 1);
        }
        QCOMPARE(headers().size(), 1);
        QCOMPARE(samples().size(), 1);
    }

    void failedReadChangesNothing()
    {
        device().state().pages[1] = record(2, kStart).page();
        sim::FaultRule r;
        r.letter = 'F';
        r.subCommand = 0x02;
        r.kind = sim::FaultKind::Silent;
        bus_.addFault(kAddress, r);
        const Run failed = read();
        bus_.clearFaults(kAddress);
        QCOMPARE(failed.result, int(bus::ResultNoReply));
        QCOMPARE(position(), 0);
        QCOMPARE(headers().size(), 0);
    }
};

QTEST_GUILESS_MAIN(TkrReaderDbTest)
#include "tst_tkrreader_db.moc"
