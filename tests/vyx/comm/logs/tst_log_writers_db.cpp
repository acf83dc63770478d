// The process store and the log families' writers on it over a database with the program's
// full schema (base file and the whole upgrade chain), on the embedded engine.

#include <atomic>
#include <memory>
#include <thread>

#include <QtTest>

#include "common/text/DelphiTime.h"
#include "vyx/comm/logs/EventRecordRows.h"
#include "vyx/comm/logs/hls/HlsWriter.h"
#include "vyx/comm/logs/prek/PrekWriter.h"
#include "vyx/comm/logs/qvex700/Qvex700Writer.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/core/store/ProcessStore.h"

using namespace store;
using namespace vyx;

Q_DECLARE_METATYPE(store::PlainLayout)

namespace {

const double kBase = text::toDelphiDate(QDate(2026, 3, 1), QTime(10, 0));

double at(double days, int hours = 0, int minutes = 0, int seconds = 0)
{
    return kBase + days + hours / 24.0 + minutes * text::JednaMinuta() + seconds * text::JednaSekunda();
}

QByteArray qvexRecord(double time)
{
    QByteArray rec(32, '\0');
    const QDateTime dt = text::fromDelphiDate(time);
    rec[4] = char(dt.time().second());
    rec[5] = char(dt.time().minute());
    rec[6] = char(dt.time().hour());
    rec[7] = char(dt.date().day());
    rec[8] = char(dt.date().month());
    rec[9] = char(dt.date().year() - 2000);
    return rec;
}

}  // namespace

class TestStoreDb : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<TDataModule1> module_;
    QStringList raport_;
    int nextLogger_ = 100;

    ProcessStore mainStore()
    {
        ProcessStore s(*dm_);
        s.setClock([] { return at(200); });
        return s;
    }
    ProcessStore threadStore()
    {
        ProcessStore s(*module_);
        s.setClock([] { return at(200); });
        return s;
    }
    // A family's writer over a worker's store of its own, on the same clock.
    template <class Writer>
    std::unique_ptr<Writer> writer()
    {
        auto w = std::make_unique<Writer>(*module_);
        w->store().setClock([] { return at(200); });
        return w;
    }
    QVariant scalar(const QString& sql, const QVariantList& params = {})
    {
        const auto rows = mainStore().select(sql, params);
        return rows.isEmpty() || rows.first().isEmpty() ? QVariant() : rows.first().first();
    }
    int count(const QString& where, const QVariantList& params)
    {
        return scalar(QStringLiteral("select count(*) from PROCES_DATA_026 where ") + where, params).toInt();
    }
    QVariantMap lastRow(int idProces)
    {
        const auto rows = mainStore().select(
            QStringLiteral("select first 1 * from PROCES_DATA_026 where ID_PROCES = ? order by ID_DATA desc"),
            {idProces});
        return rows.value(0);
    }
    int header(int logger, double start, int program = 1, int procNr = 7)
    {
        return mainStore().DodajNaglowekProcesu(logger, start, program, procNr, 0, 0, {});
    }
    void sampleAt(int idProces, double time, int cycle = 1, int cycleMinute = 0)
    {
        PlainSample s;
        s.idProces = idProces;
        s.time = time;
        s.cycle = cycle;
        s.cycleMinute = cycleMinute;
        QVERIFY(mainStore().DodajProbke(s));
    }

    // Runs the work on two threads at once (0 and 1), each through its own process store
    // with its own connection; false when a store could not connect.
    bool runTwoWriters(const std::function<void(ProcessStore&, int)>& work)
    {
        const db::ConnectionParams params = dm_->parametryMagazynu();
        std::atomic<int> ready{0};
        std::atomic<bool> ok{true};
        const auto worker = [&](int which) {
            try {
                TDataModule1 module(params, db::AttachmentRole::Worker);
                module.Polacz();
                ProcessStore st(module);
                ++ready;
                while (ready.load() < 2) {
                }
                work(st, which);
            } catch (...) {
                ok = false;
                ++ready;
            }
        };
        std::thread a(worker, 0), b(worker, 1);
        a.join();
        b.join();
        return ok;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        Tdm1Config config;
        config.databaseName = dir_.filePath(QStringLiteral("vyx3.gdb"));
        Tdm1Services services;
        services.pokazKomunikat = [](const QString& text) { qWarning() << text; };
        services.zapiszErrorLog = [](const QString&) {};
        services.zapiszRaportSystem = [this](const QString& line) { raport_ << line; };
        Tdm1StartSteps steps;
        schema::installSchemaStartSteps(steps, schema::SchemaNotices{});
        dm_ = std::make_unique<Tdm1>(config, services, steps);
        QCOMPARE(dm_->DataModuleCreate(), Tdm1::StartStatus::Connected);
        module_ = dm_->UtworzMagazyn(db::AttachmentRole::Worker);
    }

    void cleanupTestCase()
    {
        module_.reset();
        if (dm_)
            dm_->DataModuleDestroy();
    }

    void headerInsertStoresNullForNegativeNumbers()
    {
        const int id = mainStore().DodajNaglowekProcesu(nextLogger_++, at(0), -1, 3, 5, -1,
                                                        {QStringLiteral("a"), QStringLiteral("b")});
        QVERIFY(id > 0);
        const auto row
            = mainStore().select(QStringLiteral("select * from PROCES_MAIN where ID_PROCES = ?"), {id}).value(0);
        QVERIFY(row.value("PROGRAM_NR").isNull());
        QVERIFY(row.value("OPERATOR").isNull());
        QCOMPARE(row.value("ALARM_STAT").toInt(), 5);
        QCOMPARE(row.value("ID2").toString(), QStringLiteral("b"));
        QVERIFY(row.value("END_DT").isNull());
    }

    // The matching rule of each family against stored rows, thread store and main twin.
    void matchingWindows_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("lastSample");  // 0: no sample
        QTest::addColumn<double>("time");
        QTest::addColumn<bool>("thread");
        QTest::addColumn<bool>("main");

        QTest::newRow("hls 29 d 23 h continues") << "hls" << at(0) << 0.0 << at(29, 23) << true << true;
        QTest::newRow("hls 30 d new header") << "hls" << at(0) << 0.0 << at(30) << false << false;
        QTest::newRow("qvex start 90 d continues") << "qvexStart" << at(0) << 0.0 << at(90) << true << true;
        QTest::newRow("qvex start 91 d new") << "qvexStart" << at(0) << 0.0 << at(91) << false << false;
        QTest::newRow("qvex record 90 d not found") << "qvexRecord" << at(0) << 0.0 << at(90) << false << false;
        QTest::newRow("qvex record 89 d found") << "qvexRecord" << at(0) << 0.0 << at(89) << true << true;
        QTest::newRow("qvex record before start") << "qvexRecord" << at(0, 0, 0, 2) << 0.0 << at(0) << false << false;
        QTest::newRow("qvex record 1 s before start") << "qvexRecord" << at(0, 0, 0, 1) << 0.0 << at(0) << true << true;
        QTest::newRow("prek 2 min continues") << "prek" << at(0) << at(0, 0, 10) << at(0, 0, 12) << true << true;
        QTest::newRow("prek 2 min 1 s new") << "prek" << at(0) << at(0, 0, 10) << at(0, 0, 12, 1) << false << false;
        QTest::newRow("open: start 30 s after") << "open" << at(0, 0, 0, 30) << 0.0 << at(0) << true << true;
        QTest::newRow("open: 10 d, sampled 4 h ago") << "open" << at(0) << at(10, -4) << at(10) << true << false;
        QTest::newRow("open: 10 d, sampled 6 h ago") << "open" << at(0) << at(10, -6) << at(10) << false << false;
        QTest::newRow("open: 16 d, sampled 1 h ago") << "open" << at(0) << at(16, -1) << at(16) << false << false;
        QTest::newRow("terminal open") << "terminal" << at(0) << 0.0 << at(50) << true << true;
        QTest::newRow("terminal ended") << "terminalEnded" << at(0) << 0.0 << at(0) << false << false;
        QTest::newRow("by number 10 d, sampled 4 h ago") << "number" << at(0) << at(10, -4) << at(10) << true << true;
    }

    void matchingWindows()
    {
        QFETCH(QString, rule);
        QFETCH(double, stored);
        QFETCH(double, lastSample);
        QFETCH(double, time);
        QFETCH(bool, thread);
        QFETCH(bool, main);

        for (const bool onThread : {true, false}) {
            if (!onThread
                && (rule == QLatin1String("hls") || rule.startsWith(QLatin1String("qvex"))
                    || rule == QLatin1String("prek")))
                continue;  // thread-side only
            const int logger = nextLogger_++;
            const int id = header(logger, stored);
            QVERIFY(id > 0);
            if (lastSample > 0)
                sampleAt(id, lastSample);
            ProcessStore store = onThread ? threadStore() : mainStore();
            const auto qvex = writer<vyx::Qvex700Writer>();
            const auto prek = writer<vyx::PrekWriter>();
            bool found = false;
            if (rule == QLatin1String("hls") || rule == QLatin1String("qvexStart")) {
                TwartZadaneHls r;
                r.idSterownika = logger;
                r.nrProgramu = 1;
                r.nrProcesuSterownika = 7;
                r.czasStartu = text::wallClockFromDelphiDate(time);
                const bool ok = rule == QLatin1String("hls") ? vyx::findOrAddEventHeader(store, r)
                                                             : qvex->ZnajdzLubDodajNaglowekQvex700(r);
                QVERIFY(ok);
                found = r.kontynuacja == 1 && r.idProcesu == id;
                if (!found) {
                    QVERIFY(r.idProcesu > id);
                    QCOMPARE(scalar("select START_DT from PROCES_MAIN where ID_PROCES = ?", {r.idProcesu}).toDateTime(),
                             text::fromDelphiDate(time));
                    if (rule == QLatin1String("qvexStart"))
                        QCOMPARE(
                            scalar("select QVEX700_K2K5_NOTSWAP from PROCES_MAIN where ID_PROCES = ?", {r.idProcesu})
                                .toInt(),
                            1);
                }
            } else if (rule == QLatin1String("qvexRecord")) {
                TwartZadaneHls r;
                r.idSterownika = logger;
                r.nrProcesuSterownika = 7;
                r.czasStartu = text::wallClockFromDelphiDate(time);
                found = qvex->ZnajdzProcesQvex700(r) && r.idProcesu == id;
            } else if (rule == QLatin1String("prek")) {
                int minutes = -1;
                const int got = prek->ZnajdzLubDodajProcesPrek(logger, time, minutes);
                found = got == id;
                QCOMPARE(minutes, found ? prekMinutes(lastSample, time) : 0);
                if (!found) {
                    const auto row
                        = mainStore().select("select * from PROCES_MAIN where ID_PROCES = ?", {got}).value(0);
                    QCOMPARE(row.value("PROGRAM_NR").toInt(), 1);
                    QCOMPARE(row.value("CONTROLLER_PROC_NR").toInt(), 0);
                }
            } else if (rule == QLatin1String("number")) {
                found = store.ZnajdzProcesPoNumerze(logger, 7, time) == id;
            } else {
                if (rule == QLatin1String("terminalEnded"))
                    mainStore().ZamknijProces(id, 0, at(1));
                const QString type
                    = rule.startsWith(QLatin1String("terminal")) ? QStringLiteral("kev120") : QStringLiteral("hls-500");
                found = store.ZnajdzOtwartyProces(logger, 7, type, time) == id;
            }
            QCOMPARE(found, onThread ? thread : main);
        }
    }

    // Among the stored starts of a controller a record continues the newest of its program and
    // process number (a later start too, the greater key among equal ones), and only when the
    // rule lets it; older starts and those of other numbers are passed over. Qvex 700 records
    // look up the newest start of their process number up to their time.
    void newestStoredStartContinued_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QList<double>>("starts");  // days after the base; program 1, process 7
        QTest::addColumn<QList<int>>("programs");   // a start's program (1 when not given)
        QTest::addColumn<double>("record");
        QTest::addColumn<int>("continued");  // which start; -1 none

        using D = QList<double>;
        using P = QList<int>;
        QTest::newRow("hls: newer of two") << "hls" << D{0, 20} << P{} << 25.0 << 1;
        QTest::newRow("hls: start after the record") << "hls" << D{0, 40} << P{} << 25.0 << 1;
        QTest::newRow("hls: newest too old, older ones too") << "hls" << D{-200, -120, -31} << P{} << 0.0 << -1;
        QTest::newRow("hls: other program newer") << "hls" << D{10, 20} << P{1, 2} << 25.0 << 0;
        QTest::newRow("hls: equal starts, greater key") << "hls" << D{20, 20} << P{} << 25.0 << 1;
        QTest::newRow("qvex start: 89 d among older") << "qvexStart" << D{-300, -150, 0} << P{} << 89.0 << 2;
        QTest::newRow("qvex start: newest 95 d before") << "qvexStart" << D{-150, 0} << P{} << 95.0 << -1;
        QTest::newRow("qvex record: newest up to its time") << "qvexRecord" << D{0, 20, 40} << P{} << 25.0 << 1;
        QTest::newRow("qvex record: 95 d after the newest") << "qvexRecord" << D{-150, 0} << P{} << 95.0 << -1;
        QTest::newRow("qvex record: of any program") << "qvexRecord" << D{0, 20} << P{1, 2} << 25.0 << 1;
    }

    void newestStoredStartContinued()
    {
        QFETCH(QString, rule);
        QFETCH(QList<double>, starts);
        QFETCH(QList<int>, programs);
        QFETCH(double, record);
        QFETCH(int, continued);

        const int logger = nextLogger_++;
        QList<int> ids;
        for (int i = 0; i < starts.size(); ++i) {
            ids << header(logger, at(starts[i]), programs.value(i, 1));
            QVERIFY(ids.last() > 0);
        }
        header(logger + 1000, at(record - 1));  // another controller's start, nearer
        const auto qvex = writer<vyx::Qvex700Writer>();
        ProcessStore& store = qvex->store();
        TwartZadaneHls r;
        r.idSterownika = logger;
        r.nrProgramu = 1;
        r.nrProcesuSterownika = 7;
        r.czasStartu = text::wallClockFromDelphiDate(at(record));
        int got = -1;
        if (rule == QLatin1String("qvexRecord")) {
            if (qvex->ZnajdzProcesQvex700(r))
                got = r.idProcesu;
        } else {
            QVERIFY(rule == QLatin1String("hls") ? vyx::findOrAddEventHeader(store, r)
                                                 : qvex->ZnajdzLubDodajNaglowekQvex700(r));
            if (r.kontynuacja == 1)
                got = r.idProcesu;
            else
                QVERIFY(!ids.contains(r.idProcesu));
        }
        QCOMPARE(got, continued < 0 ? -1 : ids.value(continued));
    }

    // The newest process of a controller (by key), however far back in the plant's keys it
    // lies: among the last ones, a little or further back, or before a long run of other keys.
    void newestProcessOfAController_data()
    {
        QTest::addColumn<int>("keysBetween");  // keys taken by others after the controller's last
        QTest::newRow("among the last keys") << 0;
        QTest::newRow("a little back") << 100;
        QTest::newRow("further back") << 5'000;
        QTest::newRow("before a long run of other keys") << 300'000;
    }

    void newestProcessOfAController()
    {
        QFETCH(int, keysBetween);
        raport_.clear();
        const int logger = nextLogger_++;
        header(logger, at(0));
        const int byNumber = header(logger, at(1));
        const int newest = header(logger, at(1.5), 1, 8);
        {
            db::Connection c(dm_->parametryMagazynu(), db::AttachmentRole::Window);
            c.attach();
            db::Transaction t(c);
            t.start();
            db::Statement st(t, QStringLiteral("select gen_id(GEN_ID_PROCES, %1) from RDB$DATABASE").arg(keysBetween));
            st.execute();
            st.close();
            t.commit();
        }
        header(logger + 1000, at(1.6));  // another controller's, newer

        ProcessStore store = threadStore();
        const auto qvex = writer<vyx::Qvex700Writer>();
        const auto prek = writer<vyx::PrekWriter>();
        QCOMPARE(store.ZnajdzProcesPoNumerze(logger, 7, at(1)), byNumber);  // at its start
        QCOMPARE(store.ZnajdzOtwartyProces(logger, 8, QStringLiteral("kev120"), at(2)), newest);
        int minutes = -1;
        QCOMPARE(prek->ZnajdzLubDodajProcesPrek(logger, at(2), minutes), newest);
        // A Qvex 700 identifier goes to the newest start up to its time, however old.
        qvex->ZapiszIdentyfikatorQvex700(logger, 7, 5, QStringLiteral("far"), qvexRecord(at(150)));
        QCOMPARE(scalar("select ID5 from PROCES_MAIN where ID_PROCES = ?", {byNumber}).toString(),
                 QStringLiteral("far"));
        QVERIFY(raport_.isEmpty());
    }

    void processByExactStart()
    {
        const int logger = nextLogger_++;
        const int id = header(logger, at(0, 0, 0, 1));
        int found = -7;
        ProcessStore st = threadStore();
        st.ZnajdzProcesPoStarcie(logger, at(0), found);
        QCOMPARE(found, -7);
        st.ZnajdzProcesPoStarcie(logger, at(0, 0, 0, 1), found);
        QCOMPARE(found, id);
    }

    void closingChecksTheEndTime()
    {
        const int id = header(nextLogger_++, at(0));
        ProcessStore s = mainStore();
        s.ZamknijProces(id, 4, at(208));  // 8 days after the clock
        QVERIFY(scalar("select END_DT from PROCES_MAIN where ID_PROCES = ?", {id}).isNull());
        s.ZamknijProces(id, 4, 50);
        QVERIFY(scalar("select END_DT from PROCES_MAIN where ID_PROCES = ?", {id}).isNull());
        s.ZamknijProces(id, 4, at(1));
        QCOMPARE(scalar("select END_DT from PROCES_MAIN where ID_PROCES = ?", {id}).toDateTime(),
                 text::fromDelphiDate(at(1)));
        QCOMPARE(scalar("select ALARM_STAT from PROCES_MAIN where ID_PROCES = ?", {id}).toInt(), 4);
    }

    // What a writer stores for a value just inside and just outside its range.
    void sampleRanges_data()
    {
        QTest::addColumn<PlainLayout>("layout");
        QTest::addColumn<bool>("onThread");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("humidity");
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("fifth");
        QTest::addColumn<int>("core");
        QTest::addColumn<QVariant>("expected");

        const QVariant null;
        for (const bool t : {true, false}) {
            const char* side = t ? "thread" : "main";
            QTest::addRow("%s temperature 4999", side)
                << PlainLayout::Standard << t << "TEMPERATURE" << 0 << 4999 << 0 << 0 << QVariant(4999);
            QTest::addRow("%s temperature 5000", side)
                << PlainLayout::Standard << t << "TEMPERATURE" << 0 << 5000 << 0 << 0 << null;
            QTest::addRow("%s temperature -999", side)
                << PlainLayout::Standard << t << "TEMPERATURE" << 0 << -999 << 0 << 0 << QVariant(-999);
            QTest::addRow("%s temperature -1000", side)
                << PlainLayout::Standard << t << "TEMPERATURE" << 0 << -1000 << 0 << 0 << null;
            QTest::addRow("%s humidity 101", side)
                << PlainLayout::Standard << t << "HUMIDITY" << 101 << 0 << 0 << 0 << QVariant(101);
            QTest::addRow("%s humidity 102", side)
                << PlainLayout::Standard << t << "HUMIDITY" << 102 << 0 << 0 << 0 << null;
            QTest::addRow("%s rav humidity 999", side)
                << PlainLayout::Rav << t << "HUMIDITY" << 999 << 0 << 0 << 0 << QVariant(999);
            QTest::addRow("%s rav humidity 1000", side)
                << PlainLayout::Rav << t << "HUMIDITY" << 1000 << 0 << 0 << 0 << null;
            QTest::addRow("%s fyn plate 250", side)
                << PlainLayout::Fyn << t << "TEMP_PLYTY" << 0 << 0 << 250 << 700 << QVariant(250);
            QTest::addRow("%s fyn core 700", side)
                << PlainLayout::Fyn << t << "TEMP_BAR" << 0 << 0 << 250 << 700 << QVariant(700);
        }
        QTest::newRow("prek plate from the humidity position")
            << PlainLayout::Prek << true << "TEMP_PLYTY" << 4999 << 0 << 0 << 0 << QVariant(4999);
        QTest::newRow("prek plate 5000") << PlainLayout::Prek << true << "TEMP_PLYTY" << 5000 << 0 << 0 << 0 << null;
    }

    void sampleRanges()
    {
        QFETCH(PlainLayout, layout);
        QFETCH(bool, onThread);
        QFETCH(QString, column);
        QFETCH(int, humidity);
        QFETCH(int, temperature);
        QFETCH(int, fifth);
        QFETCH(int, core);
        QFETCH(QVariant, expected);
        const int id = header(nextLogger_++, at(0));
        PlainSample s;
        s.idProces = id;
        s.time = at(0, 1);
        s.humidity = humidity;
        s.temperature = temperature;
        s.fifth = fifth;
        s.coreTemperature = core;
        bool ok = false;
        if (onThread) {
            ProcessStore st = threadStore();
            ok = st.DodajProbke(layout, s);
        } else {
            ProcessStore store(*dm_);
            ok = store.DodajProbke(layout, s);
        }
        QVERIFY(ok);
        const QVariant got = lastRow(id).value(column);
        QCOMPARE(got.isNull(), expected.isNull());
        if (!expected.isNull())
            QCOMPARE(got.toInt(), expected.toInt());
    }

    void futureSamplesAreDropped()
    {
        const int id = header(nextLogger_++, at(0));
        PlainSample s;
        s.idProces = id;
        s.time = at(207, 0, 0, 1);
        QVERIFY(!mainStore().DodajProbke(s));
        QCOMPARE(count("ID_PROCES = ?", {id}), 0);
    }

    // Code 13 is stored with its alarm number, and the controller look-up finds what is stored.
    void alarm13StoredAndFound()
    {
        const int logger = nextLogger_++;
        const int id = header(logger, at(0));
        PlainSample s;
        s.idProces = id;
        s.time = at(0, 2);
        s.alarm = 13;
        s.alarmNumber = 5;
        ProcessStore st = threadStore();
        QVERIFY(st.DodajProbke(s));
        QCOMPARE(lastRow(id).value("ALARM").toInt(), 3333);
        QVERIFY(st.JestProbkaSterownika(13, logger, s.time, 5));
        QVERIFY(!st.JestProbkaSterownika(13, logger, s.time, 13));
        QVERIFY(!st.JestProbkaSterownika(13, logger + 1000, s.time, 5));
        s.alarm = 4;
        s.time = at(0, 3);
        QVERIFY(st.DodajProbke(s));
        QVERIFY(st.JestProbkaSterownika(4, logger, s.time));
    }

    // The event-record writer: codes from flags, the close rule, the duplicate test.
    void eventWriterCodes_data()
    {
        QTest::addColumn<int>("eventFlags");
        QTest::addColumn<int>("sampleFlags");
        QTest::addColumn<int>("alarm");  // -1: the process is closed, nothing inserted

        QTest::newRow("operator 3") << 0x80 << 0x04 << 4092;
        QTest::newRow("ordinary") << 0x00 << 0x04 << 0;
        QTest::newRow("sample flags 0 close") << 0x00 << 0x00 << -1;
        QTest::newRow("event end closes") << 0x20 << 0x04 << -1;
    }

    void eventWriterCodes()
    {
        QFETCH(int, eventFlags);
        QFETCH(int, sampleFlags);
        QFETCH(int, alarm);
        const int id = header(nextLogger_++, at(0));
        sampleAt(id, at(0, 0, 1), 1, 1);
        TwartZadaneHls r;
        r.idProcesu = id;
        r.flagi = quint8(eventFlags);
        r.nrOperatora = 3;
        TPomiarHls s;
        s.czas = at(0, 0, 2);
        s.flagi = quint8(sampleFlags);
        s.kodAlarmu = 6;
        ProcessStore st = threadStore();
        vyx::addEventSample(st, EventFamily::Hls, r, s);
        if (alarm >= 0) {
            QCOMPARE(count("ID_PROCES = ?", {id}), 2);
            QCOMPARE(lastRow(id).value("ALARM").toInt(), alarm);
            QCOMPARE(lastRow(id).value("ALARM_HLS").toInt(), 6);
            QVERIFY(scalar("select END_DT from PROCES_MAIN where ID_PROCES = ?", {id}).isNull());
        } else {
            QCOMPARE(count("ID_PROCES = ?", {id}), 1);
            QCOMPARE(lastRow(id).value("ALARM").toInt(), 3);
            QCOMPARE(lastRow(id).value("ALARM_HLS").toInt(), 4006);
            QCOMPARE(scalar("select END_DT from PROCES_MAIN where ID_PROCES = ?", {id}).toDateTime(),
                     text::fromDelphiDate(s.czas));
        }
    }

    // A page of samples written twice stores each sample once, in the store's own
    // transactions and in a caller's page transaction (twice inside one, and again later).
    void samePageTwiceStoresOnce_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("own transactions") << "own";
        QTest::newRow("page transaction twice") << "pageTwiceInOne";
        QTest::newRow("page transaction committed, then again") << "pageAgain";
    }

    void samePageTwiceStoresOnce()
    {
        QFETCH(QString, mode);
        const int logger = nextLogger_++;
        ProcessStore st = threadStore();
        const auto writePage = [&] {
            TwartZadaneHls r;
            r.idSterownika = logger;
            r.nrProgramu = 2;
            r.nrProcesuSterownika = 9;
            r.czasStartu = text::wallClockFromDelphiDate(at(0));
            r.interwal = 1;
            QVERIFY(vyx::findOrAddEventHeader(st, r));
            for (int i = 0; i < 5; ++i) {
                TPomiarHls s;
                s.czas = at(0, 0, i);
                s.flagi = 0x04;
                s.tempKomory = qint16(700 + i);
                vyx::addEventSample(st, EventFamily::Hls, r, s);
            }
        };
        const auto pageTransaction = [&](int times) {
            db::Transaction page(module_->IBDatabaseVyx, db::TransactionKind::ReadCommittedWrite);
            page.start();
            st.setTransaction(&page);
            for (int i = 0; i < times; ++i)
                writePage();
            QVERIFY(!st.failed());
            page.commit();
            st.setTransaction(nullptr);
        };
        if (mode == QLatin1String("own")) {
            writePage();
            writePage();
        } else if (mode == QLatin1String("pageTwiceInOne")) {
            pageTransaction(2);
        } else {
            pageTransaction(1);
            pageTransaction(1);
        }
        QCOMPARE(scalar("select count(*) from PROCES_MAIN where ID_LOGGER = ?", {logger}).toInt(), 1);
        QCOMPARE(scalar("select count(*) from PROCES_DATA_026 p join PROCES_MAIN m on m.ID_PROCES = p.ID_PROCES "
                        "where m.ID_LOGGER = ?",
                        {logger})
                     .toInt(),
                 5);
    }

    // A closed process written again (its page read once more: the acknowledgement was
    // lost, or the read pointer set back) stores no sample twice, its closed last sample
    // included, and the end marks one row. The Qvex 700 page also has a sample whose alarm
    // an event set afterwards.
    void closedProcessWrittenAgainStoresOnce_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("endSample");  // the end comes with a sample, not a status change
        QTest::addColumn<bool>("inPages");    // in page transactions, not the store's own
        const std::pair<const char*, EventFamily> families[]
            = {{"hls", EventFamily::Hls}, {"tkr", EventFamily::Tkr}, {"qvex700", EventFamily::Qvex700}};
        for (const auto& [name, family] : families)
            for (const bool endSample : {false, true})
                for (const bool inPages : {false, true})
                    QTest::addRow("%s, %s, %s", name, endSample ? "end sample" : "status end",
                                  inPages ? "page transactions" : "own transactions")
                        << int(family) << endSample << inPages;
    }

    void closedProcessWrittenAgainStoresOnce()
    {
        QFETCH(int, family);
        QFETCH(bool, endSample);
        QFETCH(bool, inPages);
        const auto f = EventFamily(family);
        const int logger = nextLogger_++;
        const auto qvex = writer<vyx::Qvex700Writer>();
        ProcessStore& st = qvex->store();
        const auto writePage = [&] {
            TwartZadaneHls r;
            r.idSterownika = logger;
            r.nrProgramu = 2;
            r.nrProcesuSterownika = 9;
            r.czasStartu = text::wallClockFromDelphiDate(at(0));
            r.interwal = 1;
            QVERIFY(f == EventFamily::Qvex700 ? qvex->ZnajdzLubDodajNaglowekQvex700(r)
                                              : vyx::findOrAddEventHeader(st, r));
            bool correction = false;
            for (int i = 0; i < 5; ++i, r.minutaCyklu += 1) {
                TPomiarHls s;
                s.czas = at(0, 0, i);
                s.flagi = 0x04;
                s.tempKomory = qint16(700 + i);
                if (f == EventFamily::Qvex700)
                    qvex->DodajProbkeQvex700(false, r, correction, s);
                else
                    vyx::addEventSample(st, f, r, s);
                if (f == EventFamily::Qvex700 && i == 2)  // a door event marks this sample
                    qvex->ZmienAlarmProbki(r, 0x0200'0005u, false, false, 9, at(0, 0, i, 5));
            }
            if (endSample) {
                TPomiarHls s;
                s.czas = at(0, 0, 5);
                s.flagi = 0x04;
                r.flagi = 0x20;
                if (f == EventFamily::Qvex700)
                    qvex->DodajProbkeQvex700(false, r, correction, s);
                else
                    vyx::addEventSample(st, f, r, s);
            } else {
                r.czasBiezacy = text::wallClockFromDelphiDate(at(0, 0, 5));
                st.ZamknijProcesRekordu(r);
            }
        };
        for (int pass = 0; pass < 3; ++pass) {
            if (!inPages) {
                writePage();
                continue;
            }
            db::Transaction page(module_->IBDatabaseVyx, db::TransactionKind::ReadCommittedWrite);
            page.start();
            st.setTransaction(&page);
            writePage();
            QVERIFY(!st.failed());
            page.commit();
            st.setTransaction(nullptr);
        }
        const QString ofLogger = QStringLiteral(
            " from PROCES_DATA_026 p join PROCES_MAIN m on m.ID_PROCES = p.ID_PROCES where m.ID_LOGGER = ?");
        QCOMPARE(scalar("select count(*) from PROCES_MAIN where ID_LOGGER = ?", {logger}).toInt(), 1);
        QCOMPARE(scalar("select count(*)" + ofLogger, {logger}).toInt(), 5);
        const int endMark = endSample ? kEndSampleAlarm : kProcessEndAlarm;
        QCOMPARE(scalar("select count(*)" + ofLogger + " and p.ALARM = ?", {logger, endMark}).toInt(), 1);
        QCOMPARE(scalar("select max(p.SAMPLE_DT)" + ofLogger + " and p.ALARM = ?", {logger, endMark}).toDateTime(),
                 text::fromDelphiDate(at(0, 0, 4)));
    }

    void pageTransactionRollsBackAsOne()
    {
        const int logger = nextLogger_++;
        ProcessStore st = threadStore();
        db::Transaction page(module_->IBDatabaseVyx, db::TransactionKind::ReadCommittedWrite);
        page.start();
        st.setTransaction(&page);
        const int id = st.DodajNaglowekProcesu(logger, at(0), 1, 1, 0, 0, {});
        QVERIFY(id > 0);
        raport_.clear();
        // An identifier longer than its column: the insert fails and gives no key.
        QCOMPARE(st.DodajNaglowekProcesu(logger, at(1), 1, 2, 0, 0, {QString(200, QLatin1Char('x'))}), -1);
        QVERIFY(st.failed());
        QCOMPARE(raport_.size(), 1);
        QVERIFY(raport_.first().startsWith(QStringLiteral("Error: insert into PROCES_MAIN")));
        page.rollback();
        st.setTransaction(nullptr);
        QCOMPARE(scalar("select count(*) from PROCES_MAIN where ID_LOGGER = ?", {logger}).toInt(), 0);
    }

    // Inside page transactions the duplicate test answers from the samples it read once;
    // what changes them there (a moved time, an earlier time, a time stored by another
    // program to a fraction of a millisecond, a rolled-back page) must still count.
    void pageDuplicateTestFollowsTheSamples()
    {
        const int logger = nextLogger_++;
        const int id = header(logger, at(0));
        {
            // Stored by another program at 10:02:00.0005.
            db::Transaction t(dm_->IBDatabaseVyx, db::TransactionKind::ReadCommittedWrite);
            t.start();
            db::Statement s(t,
                            QStringLiteral("insert into PROCES_DATA_026 (ID_PROCES, SAMPLE_DT, ALARM) "
                                           "values (?, cast('2026-03-01 10:02:00.0005' as timestamp), 0)"));
            s.setInt(0, id);
            s.execute();
            t.commit();
        }
        ProcessStore st = threadStore();
        TwartZadaneHls r;
        r.idSterownika = logger;
        r.idProcesu = id;
        const auto offer = [&](double time) {
            TPomiarHls s;
            s.czas = time;
            s.flagi = 0x04;
            vyx::addEventSample(st, EventFamily::Hls, r, s);
        };
        const auto at10 = [&](int minute) {
            return count(QStringLiteral("ID_PROCES = ? and SAMPLE_DT = ?"),
                         {id, text::fromDelphiDate(at(0, 0, minute))});
        };
        const auto page = [&](const std::function<void()>& work, bool keep) {
            db::Transaction t(module_->IBDatabaseVyx, db::TransactionKind::ReadCommittedWrite);
            t.start();
            st.setTransaction(&t);
            work();
            QVERIFY(!st.failed());
            if (keep)
                t.commit();
            else
                t.rollback();
            st.setTransaction(nullptr);
        };
        page(
            [&] {
                offer(at(0, 0, 2));  // 10:02:00.0005 is another time
                offer(at(0, 0, 2));  // the page's own row
                offer(at(0, 0, 5));
                offer(at(0, 0, 5));
                offer(at(0, 0, 1));  // before the first time tested
                offer(at(0, 0, 1));
                const auto rows = st.select(
                    QStringLiteral("select ID_DATA from PROCES_DATA_026 where ID_PROCES = ? and SAMPLE_DT = ?"),
                    {id, text::fromDelphiDate(at(0, 0, 5))});
                QCOMPARE(rows.size(), 1);
                QVERIFY(st.UstawCzasProbki(rows.first().value(QStringLiteral("ID_DATA")).toLongLong(), at(0, 0, 7)));
                offer(at(0, 0, 7));  // now there
                offer(at(0, 0, 5));  // no longer there
            },
            true);
        QCOMPARE(at10(1), 1);
        QCOMPARE(at10(2), 1);
        QCOMPARE(at10(5), 1);
        QCOMPARE(at10(7), 1);
        QCOMPARE(count(QStringLiteral("ID_PROCES = ?"), {id}), 5);
        // A page rolled back leaves nothing the next page would take as stored.
        page([&] { offer(at(0, 0, 9)); }, false);
        page([&] { offer(at(0, 0, 9)); }, true);
        QCOMPARE(at10(9), 1);
        QCOMPARE(count(QStringLiteral("ID_PROCES = ?"), {id}), 6);
    }

    void lastSampleAndCorrection()
    {
        const int id = header(nextLogger_++, at(0));
        QCOMPARE(mainStore().CzasOstatniejProbki(id), 0.0);
        sampleAt(id, at(0, 0, 5));
        sampleAt(id, at(0, 0, 3));
        QCOMPARE(text::fromDelphiDate(ProcessStore(*dm_).CzasOstatniejProbki(id)), text::fromDelphiDate(at(0, 0, 3)));
        PlainSample s;
        s.idProces = id;
        s.time = at(0, 0, 4);
        s.humidity = 150;
        s.temperature = 6000;
        s.alarm = 13;
        QVERIFY(ProcessStore(*dm_).PoprawOstatniaProbke(s));
        const QVariantMap row = lastRow(id);
        QCOMPARE(row.value("HUMIDITY").toInt(), 150);
        QVERIFY(row.value("TEMPERATURE").isNull());
        QCOMPARE(row.value("ALARM").toInt(), 13);
        QCOMPARE(count("ID_PROCES = ?", {id}), 2);
        ProcessStore st = threadStore();
        QCOMPARE(st.OstatniaProbkaPrzed(id, false, at(0, 0, 5)), row.value("ID_DATA").toInt());
        QCOMPARE(st.OstatniaProbkaPrzed(id, false, at(0, 0, 4)), 0);
    }

    void identifiers()
    {
        const int logger = nextLogger_++;
        const int id = header(logger, at(0));
        TwartZadaneHls r;
        r.idProcesu = id;
        for (int i = 0; i < 12; ++i)
            r.identyfikatory[size_t(i)] = QStringLiteral("id%1").arg(i + 1);
        writer<vyx::HlsWriter>()->zapiszIdentyfikatory(r);
        QCOMPARE(scalar("select ID12 from PROCES_MAIN where ID_PROCES = ?", {id}).toString(), QStringLiteral("id12"));
        r.identyfikatory[0] = QString(300, QLatin1Char('z'));
        r.identyfikatory[1] = QStringLiteral("two");
        QVERIFY(ZapiszIdentyfikatoryProcesu(*dm_, id, r, 2));
        QCOMPARE(scalar("select ID1 from PROCES_MAIN where ID_PROCES = ?", {id}).toString(),
                 QString(128, QLatin1Char('z')));
        QVERIFY(!ZapiszIdentyfikatoryProcesu(*dm_, id, r, 0));
        // Qvex 700: the process found through the record's time.
        writer<vyx::Qvex700Writer>()->ZapiszIdentyfikatorQvex700(logger, 7, 3, QStringLiteral("batch"),
                                                                 qvexRecord(at(0, 1)));
        QCOMPARE(scalar("select ID3 from PROCES_MAIN where ID_PROCES = ?", {id}).toString(), QStringLiteral("batch"));
        writer<vyx::Qvex700Writer>()->ZapiszIdentyfikatorQvex700(logger, 7, 4, QStringLiteral("early"),
                                                                 qvexRecord(at(-1)));
        QCOMPARE(scalar("select ID4 from PROCES_MAIN where ID_PROCES = ?", {id}).toString(), QStringLiteral("id4"));
    }

    void setValuesOfQvex700()
    {
        const int logger = nextLogger_++;
        const int id = header(logger, at(0), 1, 7);
        const auto qvex = writer<vyx::Qvex700Writer>();
        ProcessStore& st = qvex->store();
        QByteArray rec = qvexRecord(at(0, 0, 10));
        rec[12] = char(90);
        rec[14] = 0;  // logged cycle 0
        rec[15] = 2;  // step 2
        rec[16] = char(0xEE);
        rec[17] = char(0x02);  // 750 tenths
        rec[18] = char(0x58);
        rec[19] = char(0x02);  // 600 tenths
        rec[20] = 55;
        qvex->ZapiszZadaneAktualne(logger, 7, rec);
        qvex->ZapiszZadaneAktualne(logger, 7, rec);  // replaces, no second row
        const auto row = st.select("select * from AKTUALNE_ZADANE where ID_STER = ?", {logger});
        QCOMPARE(row.size(), 1);
        QCOMPARE(row.first().value("CYCLE").toInt(), 1);
        QCOMPARE(row.first().value("PHASE").toInt(), 2);
        QCOMPARE(row.first().value("SET_TEMPERATURE").toInt(), 750);

        QByteArray change = qvexRecord(at(0, 0, 20));
        change[16] = char(0x20);
        change[17] = char(0x03);  // 800
        qvex->ZmienZadaneAktualne(logger, 7, 2, change);
        qvex->ZmienZadaneAktualne(logger, 8, 2, change);  // no row: nothing created
        QCOMPARE(scalar("select SET_TEMPERATURE from AKTUALNE_ZADANE where ID_STER = ? and ID_PROC_STER = 7", {logger})
                     .toInt(),
                 800);
        QCOMPARE(scalar("select count(*) from AKTUALNE_ZADANE where ID_STER = ?", {logger}).toInt(), 1);

        TwartZadaneHls r;
        r.idSterownika = logger;
        r.nrProcesuSterownika = 7;
        r.czasStartu = text::wallClockFromDelphiDate(at(0, 0, 30));
        QVERIFY(qvex->ZnajdzProcesQvex700(r));
        QCOMPARE(r.idProcesu, id);
        QCOMPARE(int(r.zadanaTemp), 80);
        QCOMPARE(int(r.zadanaTempBar), 60);
        QCOMPARE(r.zadaneGodziny * 60 + r.zadaneMinuty, 90);
        QCOMPARE(r.cykl, 1);
        QCOMPARE(r.czasZmianyZadanych, text::wallClockFromDelphiDate(at(0, 0, 20)));
        QCOMPARE(r.interwal, 1);
    }

    void operatorActionsAndStepNames()
    {
        const int logger = nextLogger_++;
        ProcessStore st = threadStore();
        const int first = st.DodajDzialanieOperatora(logger, 4, at(0), 2);
        QVERIFY(first > 0);
        QCOMPARE(st.DodajDzialanieOperatora(logger, 5, at(0), 2), first + 1);
        QCOMPARE(st.NumerKrokuPoNazwie(QStringLiteral("  Wedzenie "), logger), 1);
        QCOMPARE(st.NumerKrokuPoNazwie(QStringLiteral("WEDZENIE"), logger), 1);
        QCOMPARE(st.NumerKrokuPoNazwie(QStringLiteral("Parzenie"), logger), 2);
        QCOMPARE(
            scalar("select NAZWA_PROG from NAZWY_KROKOW where ID_LOGGER = ? and NR_PROGRAMU = 1", {logger}).toString(),
            QStringLiteral("Wedzenie"));
    }

    void qvex700Writer()
    {
        const int id = header(nextLogger_++, at(0));
        const auto qvex = writer<vyx::Qvex700Writer>();
        ProcessStore& st = qvex->store();
        TwartZadaneHls r;
        r.idProcesu = id;
        r.cykl = 1;
        r.minutaCyklu = 5;
        bool correction = false;
        TPomiarHls s;
        s.flagi = 0x04;

        // An event row: no alarm and no cycle minute until the reader sets its alarm.
        s.czas = at(0, 0, 1);
        s.kodAlarmu = 9;
        qvex->DodajProbkeQvex700(true, r, correction, s);
        QVariantMap row = lastRow(id);
        QVERIFY(row.value("ALARM").isNull());
        QVERIFY(row.value("CYCL_MIN").isNull());
        QCOMPARE(row.value("ALARM_HLS").toInt(), 0);
        qvex->ZmienAlarmProbki(r, 0x0200'0005u, true, false, 9, at(0, 0, 1, 30));
        row = lastRow(id);
        QCOMPARE(row.value("ALARM").toInt(), 9);
        QCOMPARE(row.value("ALARM_HLS").toInt(), 5 + 2 * 256);
        QVERIFY(st.JestProbkaOAlarmie(id, 9, at(0, 0, 1)));

        // An ordinary sample, stored once.
        s.kodAlarmu = 0;
        s.czas = at(0, 0, 2);
        qvex->DodajProbkeQvex700(false, r, correction, s);
        qvex->DodajProbkeQvex700(false, r, correction, s);
        QCOMPARE(count("ID_PROCES = ? and SAMPLE_DT = ?", {id, text::fromDelphiDate(s.czas)}), 1);
        QCOMPARE(lastRow(id).value("CYCL_MIN").toInt(), 5);

        // A row waiting for its values is filled by the next sample instead of a new row.
        PlainSample pending;
        pending.idProces = id;
        pending.time = at(0, 0, 3);
        pending.cycleMinute = -1;
        pending.alarm = 1;
        QVERIFY(st.DodajProbke(pending));
        const int before = count("ID_PROCES = ?", {id});
        s.czas = at(0, 0, 4);
        s.tempKomory = 655;
        r.minutaCyklu = 7;
        qvex->DodajProbkeQvex700(false, r, correction, s);
        QVERIFY(correction);
        QCOMPARE(count("ID_PROCES = ?", {id}), before);
        row = lastRow(id);
        QCOMPARE(row.value("CYCL_MIN").toInt(), 7);
        QCOMPARE(row.value("TEMPERATURE").toInt(), 655);
        QCOMPARE(row.value("ALARM").toInt(), 1);

        // The next insert after a correction: code 2 becomes 0, the device minute fills 0.
        r.flagi = 0x02;
        r.minutaCyklu = 0;
        s.czas = at(0, 0, 5);
        s.minutaUrzadzenia = 0x8000 | 12;
        qvex->DodajProbkeQvex700(false, r, correction, s);
        QVERIFY(!correction);
        row = lastRow(id);
        QCOMPARE(row.value("ALARM").toInt(), 0);
        QCOMPARE(row.value("CYCL_MIN").toInt(), 12);

        // The end of the process closes it on its last sample.
        r.flagi = 0x20;
        s.czas = at(0, 0, 6);
        qvex->DodajProbkeQvex700(false, r, correction, s);
        QCOMPARE(lastRow(id).value("ALARM").toInt(), 3);
        QCOMPARE(scalar("select END_DT from PROCES_MAIN where ID_PROCES = ?", {id}).toDateTime(),
                 text::fromDelphiDate(s.czas));
    }

    void hlsCloseMarksTheLastSample()
    {
        const int id = header(nextLogger_++, at(0));
        sampleAt(id, at(0, 0, 1), 1, 1);
        sampleAt(id, at(0, 0, 2), 1, 2);
        TwartZadaneHls r;
        r.idProcesu = id;
        r.czasBiezacy = text::wallClockFromDelphiDate(at(0, 0, 3));
        threadStore().ZamknijProcesRekordu(r);
        QCOMPARE(lastRow(id).value("ALARM").toInt(), 7);
        QCOMPARE(scalar("select END_DT from PROCES_MAIN where ID_PROCES = ?", {id}).toDateTime(),
                 text::fromDelphiDate(at(0, 0, 3)));
    }

    void hlsContinuationTakesTheLastSample()
    {
        const int logger = nextLogger_++;
        const int id = header(logger, at(0), 3, 4);
        PlainSample s;
        s.idProces = id;
        s.time = at(0, 0, 10);
        s.cycleMinute = 10;
        s.cycle = 2;
        s.phase = 5;
        s.setCycleMinutes = 125;
        s.setTemperature = 80;
        s.setHumidity = 45;
        s.fifth = 70;  // set core temperature
        QVERIFY(mainStore().DodajProbke(s));
        TwartZadaneHls r;
        r.idSterownika = logger;
        r.nrProgramu = 3;
        r.nrProcesuSterownika = 4;
        r.czasStartu = text::wallClockFromDelphiDate(at(1));
        r.interwal = 2;
        ProcessStore st = threadStore();
        QVERIFY(vyx::findOrAddEventHeader(st, r));
        QCOMPARE(r.idProcesu, id);
        QCOMPARE(r.kontynuacja, quint8(1));
        QCOMPARE(r.czasStartu, text::wallClockFromDelphiDate(at(0)));
        QCOMPARE(r.minutaCyklu, 12);
        QCOMPARE(r.cykl, 2);
        QCOMPARE(r.faza, 5);
        QCOMPARE(r.zadaneGodziny, 2);
        QCOMPARE(r.zadaneMinuty, 5);
        QCOMPARE(int(r.zadanaTemp), 80);
        QCOMPARE(int(r.zadanaTempBar), 70);
        QCOMPARE(r.zadanaWilgotnosc, 45);
    }

    // A page continuing a stored process takes the latest sample with a cycle minute, and
    // the samples read on the way to it (later ones without a cycle minute, one at the
    // same time, one a fraction of a millisecond after a whole minute) count as stored.
    void continuationInAPageKnowsTheStoredSamples()
    {
        const int logger = nextLogger_++;
        const int id = header(logger, at(0), 3, 4);
        {
            db::Transaction t(dm_->IBDatabaseVyx, db::TransactionKind::ReadCommittedWrite);
            t.start();
            db::Statement s(t,
                            QStringLiteral("insert into PROCES_DATA_026 (ID_PROCES, SAMPLE_DT, CYCL_MIN, CYCLE, ALARM) "
                                           "values (?, cast(? as timestamp), ?, ?, ?)"));
            const auto row = [&](const char* time, const QVariant& cycleMinute, int cycle, int alarm) {
                s.setInt(0, id);
                s.setValue(1, time ? QVariant(QString::fromLatin1(time)) : QVariant());
                s.setValue(2, cycleMinute);
                s.setInt(3, cycle);
                s.setInt(4, alarm);
                s.execute();
            };
            row("2026-03-01 10:00:00", 0, 1, 0);
            row("2026-03-01 10:05:00", QVariant(), 1, 4);  // same time as the next, older key
            row("2026-03-01 10:05:00", 5, 2, 0);           // the latest with a cycle minute
            row("2026-03-01 10:07:00.0005", QVariant(), 2, 0);
            row("2026-03-01 10:08:00", QVariant(), 2, 4);
            row(nullptr, 99, 7, 0);  // no time: never the latest
            t.commit();
        }
        ProcessStore st = threadStore();
        db::Transaction page(module_->IBDatabaseVyx, db::TransactionKind::ReadCommittedWrite);
        page.start();
        st.setTransaction(&page);
        TwartZadaneHls r;
        r.idSterownika = logger;
        r.nrProgramu = 3;
        r.nrProcesuSterownika = 4;
        r.czasStartu = text::wallClockFromDelphiDate(at(0, 0, 30));
        r.interwal = 1;
        QVERIFY(vyx::findOrAddEventHeader(st, r));
        QCOMPARE(r.idProcesu, id);
        QCOMPARE(r.cykl, 2);
        QCOMPARE(r.minutaCyklu, 6);
        const auto offer = [&](int minute, quint8 flags) {
            TPomiarHls s;
            s.czas = at(0, 0, minute);
            s.flagi = flags;
            vyx::addEventSample(st, EventFamily::Hls, r, s);
        };
        offer(8, 0x06);  // alarm 4: stored
        offer(5, 0x06);  // stored
        offer(5, 0x04);  // alarm 0: stored
        offer(7, 0x04);  // 10:07:00.0005 is another time: new
        offer(0, 0x04);  // before the samples read: looked up, stored
        offer(9, 0x04);  // new
        QVERIFY(!st.failed());
        page.commit();
        st.setTransaction(nullptr);
        QCOMPARE(count(QStringLiteral("ID_PROCES = ?"), {id}), 8);
        QCOMPARE(count(QStringLiteral("ID_PROCES = ? and SAMPLE_DT = ?"), {id, text::fromDelphiDate(at(0, 0, 7))}), 1);
        QCOMPARE(count(QStringLiteral("ID_PROCES = ? and SAMPLE_DT = ?"), {id, text::fromDelphiDate(at(0, 0, 9))}), 1);
    }

    // Two connections inserting headers at the same moment each get the key of their own row.
    void concurrentHeaderKeys()
    {
        constexpr int kIterations = 200;
        std::atomic<int> mismatches{0};
        std::atomic<int> failures{0};
        const bool ran = runTwoWriters([&](ProcessStore& st, int which) {
            for (int i = 0; i < kIterations; ++i) {
                const int marker = (which + 1) * 100000 + i;
                const int id = st.DodajNaglowekProcesu(5001 + which, at(0), 1, marker, 0, 0, {});
                if (id <= 0) {
                    ++failures;
                    continue;
                }
                const auto rows
                    = st.select(QStringLiteral("select CONTROLLER_PROC_NR from PROCES_MAIN where ID_PROCES = ?"), {id});
                if (rows.size() != 1 || rows.first().value(QStringLiteral("CONTROLLER_PROC_NR")).toInt() != marker)
                    ++mismatches;
            }
        });
        QVERIFY(ran);
        QCOMPARE(failures.load(), 0);
        QCOMPARE(mismatches.load(), 0);
        QCOMPARE(scalar("select count(*) from PROCES_MAIN where ID_LOGGER in (5001, 5002)").toInt(), 2 * kIterations);
    }

    // Numbers taken as the largest + 1: both writers succeed, every reported number is a row.
    void concurrentNumbers()
    {
        constexpr int kActions = 40;
        const int logger = nextLogger_++;
        QList<int> numbers[2];
        QList<int> steps[2];
        const bool ran = runTwoWriters([&](ProcessStore& st, int which) {
            for (int i = 0; i < kActions; ++i) {
                numbers[which] << st.DodajDzialanieOperatora(logger, i, at(0), which);
                steps[which] << st.NumerKrokuPoNazwie(QStringLiteral("krok %1").arg(i % 20), logger);
            }
        });
        QVERIFY(ran);
        QSet<int> all;
        for (const QList<int>& list : numbers)
            for (int n : list) {
                QVERIFY(n > 0);
                all.insert(n);
            }
        QCOMPARE(all.size(), 2 * kActions);
        QCOMPARE(scalar("select count(*) from DZIALANIA_OPER where ID_LOGGER = ?", {logger}).toInt(), 2 * kActions);
        for (int n : std::as_const(all))
            QCOMPARE(scalar("select ID_LOGGER from DZIALANIA_OPER where NR = ?", {n}).toInt(), logger);
        // Every step number reported is a stored row of that name. (Two writers adding the
        // same new name at the same moment normally end with one number; the store keeps the
        // smaller one when it sees both.)
        for (int w = 0; w < 2; ++w)
            for (int i = 0; i < kActions; ++i) {
                QVERIFY(steps[w][i] > 0);
                QCOMPARE(
                    scalar(
                        "select NAZWA_PROG from NAZWY_KROKOW where ID_LOGGER = ? and NR_PROGRAMU = ? and ID_PROCES = 0",
                        {logger, steps[w][i]})
                        .toString(),
                    QStringLiteral("krok %1").arg(i % 20));
            }
        const int stored = scalar("select count(*) from NAZWY_KROKOW where ID_LOGGER = ?", {logger}).toInt();
        QVERIFY(stored >= 20 && stored <= 40);
    }
};

QTEST_GUILESS_MAIN(TestStoreDb)
#include "tst_log_writers_db.moc"
