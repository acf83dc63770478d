// The HLS-family log reader end to end: a simulated controller holding log pages,
// the bus master over an in-memory port, and a database with the program's full
// schema on the embedded engine.
#include <QtTest>

#include "HlsTestPages.h"
#include "common/bus/Frame.h"
#include "common/text/DelphiTime.h"
#include "common/text/TextUtils.h"
#include "sim/HlsPersonality.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/SimBus.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/TestFolders.h"
#include "tests/vyx/comm/logs/ReaderDatabase.h"
#include "vyx/comm/workers/CzytnikRejestracji.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/logs/hls/HlsReader.h"
#include "vyx/comm/logs/qvex700/Qvex700Reader.h"
#include "vyx/comm/logs/hls/HlsWriter.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/core/store/ProcessStore.h"

using namespace vyx::hlslog;
using sim::HlsPageBuilder;
using namespace hlstest;
using namespace vyx;

namespace {

// Bus address of the one simulated device; init() puts a new device there before each test.
constexpr std::uint8_t kAddress = 5;

// Stops the page's connection before the n-th store call: the database goes away
// in the middle of a page.
class LosingConnection final : public HlsPageStore {
public:
    // Keeps references, so the writer and the connection must outlive this object. lostAtCall
    // counts from 1.
    LosingConnection(vyx::HlsWriter& inner, db::Connection& connection, int lostAtCall)
        : inner_(inner)
        , connection_(connection)
        , lostAt_(lostAtCall)
    {
    }
    // Start, commit and rollback are passed on uncounted, so lostAtCall counts the calls that work
    // on rows. After the loss the rollback still reaches the real writer, which has to bear a
    // detached connection without throwing.
    void zacznij() override { inner_.zacznij(); }
    void zatwierdz() override { inner_.zatwierdz(); }
    void wycofaj() noexcept override { inner_.wycofaj(); }
    // The comma operator runs call() first, so at the chosen call the connection is already gone
    // when the real writer gets its turn.
    bool znajdzLubDodajNaglowek(TwartZadaneHls& e) override { return call(), inner_.znajdzLubDodajNaglowek(e); }
    bool dodajNaglowek(TwartZadaneHls& e) override { return call(), inner_.dodajNaglowek(e); }
    int procesPoStarcie(int id, const QDateTime& t) override { return call(), inner_.procesPoStarcie(id, t); }
    void dodajProbke(const TwartZadaneHls& e, const QDateTime& t, const TPomiarHls& m) override
    {
        call();
        inner_.dodajProbke(e, t, m);
    }
    qint64 ostatniaProbkaPrzed(int id, const QDateTime& t) override
    {
        return call(), inner_.ostatniaProbkaPrzed(id, t);
    }
    bool jestProbkaWCzasie(int id, const QDateTime& t) override { return call(), inner_.jestProbkaWCzasie(id, t); }
    void ustawCzasProbki(qint64 id, const QDateTime& t) override
    {
        call();
        inner_.ustawCzasProbki(id, t);
    }
    void zamknijProces(const TwartZadaneHls& e) override
    {
        call();
        inner_.zamknijProces(e);
    }
    void zapiszIdentyfikatory(const TwartZadaneHls& e) override
    {
        call();
        inner_.zapiszIdentyfikatory(e);
    }
    int numerKrokuPoNazwie(const QString& n, int id) override { return call(), inner_.numerKrokuPoNazwie(n, id); }
    void dodajDzialanieOperatora(int id, int menu, const QDateTime& t, int op) override
    {
        call();
        inner_.dodajDzialanieOperatora(id, menu, t, op);
    }

private:
    void call()
    {
        // The equality detaches at one call; later calls still go to the writer and meet the lost
        // connection.
        if (++calls_ == lostAt_)
            connection_.detach();
    }
    vyx::HlsWriter& inner_;
    db::Connection& connection_;
    int lostAt_;
    int calls_ = 0;
};

}  // namespace

class HlsReaderDbTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    // The test's own connection for its queries, apart from those the readers attach, so the
    // checks see what a reader has committed.
    std::unique_ptr<TDataModule1> module_;
    sim::SimBus bus_;
    platform::ManualTiming zegar_;
    // Built on bus_ and zegar_, so it is declared after them and destroyed before them.
    std::unique_ptr<TFkomunikacja> kom_;
    // Id of the controller under test. init() raises it before each test and each data row, so the
    // first one gets 41. Rows of earlier tests stay in the shared database, and the queries below
    // leave them out by filtering on this id.
    int controller_ = 40;
    // The store the readers keep between runs, as the polling cycle gives it (none: each
    // run attaches its own).
    std::shared_ptr<ZapasBazCzytnikow> zapas_;

    // Hands the device out beyond the withDevice call, so the reference holds until init() removes
    // that device. A device of this kind must be present at kAddress, as p is not checked.
    sim::HlsPersonality& device()
    {
        sim::HlsPersonality* p = nullptr;
        bus_.withDevice<sim::HlsPersonality>(kAddress, [&](sim::HlsPersonality& d) { p = &d; });
        return *p;
    }

    QList<QVariantMap> rows(const QString& sql, const QVariantList& params = {})
    {
        return ProcessStore(*module_).select(sql, params);
    }
    QList<QVariantMap> headers()
    {
        // Ordered by id, so h[0] is the header stored first and h.last() the newest.
        return rows("select * from PROCES_MAIN where ID_LOGGER = ? order by ID_PROCES", {controller_});
    }
    QList<QVariantMap> samples(int idProces)
    {
        // Ordered by time, then by id for equal times: a sample moved by a cycle change shows up
        // at its new place and not in the order it was stored.
        return rows("select * from PROCES_DATA_026 where ID_PROCES = ? order by SAMPLE_DT, ID_DATA", {idProces});
    }
    int sampleCount()
    {
        // Counts over all headers of this controller, so samples stored under a wrong header of it
        // are counted too.
        return rows("select count(*) as N from PROCES_DATA_026 d join PROCES_MAIN m on m.ID_PROCES = d.ID_PROCES "
                    "where m.ID_LOGGER = ?",
                    {controller_})
            .value(0)
            .value("N")
            .toInt();
    }
    void exec(const QString& sql) { readerdb::exec(*module_, sql); }

    // Attachments to the database file, in a transaction of their own (the monitoring
    // tables keep what the first look in a transaction saw).
    int attachments()
    {
        db::Transaction t(module_->IBDatabaseVyx, db::TransactionKind::ReadCommittedWrite);
        t.start();
        db::Statement st(t, QStringLiteral("select count(*) from MON$ATTACHMENTS"));
        st.execute();
        // No row gives -1, which cannot be taken for a number of attachments.
        const int n = st.next() ? st.asInt(0) : -1;
        st.close();
        t.commit();
        return n;
    }

    struct Run {
        // Stays -1 when the type led to a reader of another kind or the end of the run was not
        // reported in time.
        int result = -1;
        TRekordOdczytu record;
        HlsReadOutcome outcome;
        QList<QPair<int, int>> progress;
        bool onMainThread = false;
    };

    // One reader run with the controller's read page as the last measurement reported it.
    Run read(const QString& type = QStringLiteral("hls2000"))
    {
        TRekordOdczytu rec;
        rec.IdSterownika = controller_;
        // A snapshot of the pointers. The run moves the device's own readPage, while the record
        // comes back with the value given here, so tests look at the device to see what was
        // acknowledged.
        rec.WskaznikOdczytu = device().state().readPage;
        rec.WskaznikZapisu = device().state().writePage;
        auto reader = UtworzCzytnikRejestracji({1, kAddress, 9600, 1, type}, *kom_, rec, dm_->parametryMagazynu());
        TThreadVYXReadlog* hls = reader.get();
        // Points into the thread object, so it is valid as long as reader lives. It is null for a
        // type with another kind of reader, and the run is then not started.
        const auto* rodzina = dynamic_cast<const HlsReader*>(&hls->czytnik());
        Run run;
        if (!rodzina)
            return run;
        // The thread object has to survive its own end: wait() and przebieg() are called on it
        // afterwards, and the unique_ptr deletes it.
        hls->setSamoUsuwanie(false);
        hls->setPauzaPostepu(0);
        hls->setZapasBazy(zapas_);
        bool done = false;
        // Gives the slots below a home in this thread: signals sent from the reader's thread are
        // queued to it and run when events are processed. It is declared after run and done, so
        // the connections are cut before the variables the slots write to are gone.
        QObject receiver;
        connect(hls, &TThreadVYXReadlog::postepOdczytu, &receiver,
                [&](int count, int phase) { run.progress << qMakePair(count, phase); });
        connect(hls, &TThreadVYXReadlog::odczytZakonczony, &receiver, [&](const TRekordOdczytu& r, int w) {
            run.record = r;
            run.result = w;
            run.onMainThread = QThread::currentThread() == qApp->thread();
            done = true;
        });
        hls->uruchom();
        QElapsedTimer timer;
        timer.start();
        // The queued slots run inside this loop; without it done would stay false. The time limit
        // ends the loop if the signal does not come.
        while (!done && timer.elapsed() < helpers::testLimitMs())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The outcome is fetched after the thread has ended, so the reader is no longer writing to
        // it.
        hls->wait();
        run.outcome = rodzina->przebieg();
        return run;
    }

    // A log of three processes over six pages (3, 2 and 1 pages of 27 samples a minute
    // apart, the last page of each three samples shorter), each ended by a status change.
    static constexpr int kLogSamples = 78 + 51 + 24;
    // The count kLogSamples follows from this log: 3 * 27 - 3 = 78, 2 * 27 - 3 = 51 and 27 - 3 =
    // 24, together 153. The starts are six hours apart and the longest process has 78 samples a
    // minute apart, so the processes do not overlap. Their numbers are 21, 22 and 23.
    void writeLog()
    {
        QJsonArray log;
        for (int i = 0; i < 3; ++i)
            log.append(QJsonObject{{"start", kT0.addSecs(i * 6 * 3600).toString(Qt::ISODate)},
                                   {"pages", 3 - i},
                                   {"program", 3},
                                   {"process", 21 + i}});
        device().configure(QJsonObject{{"log", log}});
    }

    // Passes until the controller has no unread page.
    void readToTheEnd()
    {
        // The log of writeLog() takes six passes; the limit of 20 ends the loop if the read
        // pointer stops moving. A failing QCOMPARE returns from this helper, not from the test
        // that called it.
        for (int pass = 0; pass < 20 && device().state().readPage != device().state().writePage; ++pass)
            QCOMPARE(read().result, 0);
        // Tells a log read to its end from a loop that ran into its limit.
        QCOMPARE(device().state().readPage, device().state().writePage);
    }

    // The log of writeLog() stored with no sample twice, and each process ended on
    // exactly one sample, its last.
    void verifyLogStoredOnce()
    {
        // Looked for before the totals are compared, because this message names the number of
        // doubled samples and the first time, which a wrong total would not tell.
        const auto twice = rows("select d.ID_PROCES, d.SAMPLE_DT, count(*) as N from PROCES_DATA_026 d "
                                "join PROCES_MAIN m on m.ID_PROCES = d.ID_PROCES where m.ID_LOGGER = ? "
                                "group by d.ID_PROCES, d.SAMPLE_DT having count(*) > 1",
                                {controller_});
        QVERIFY2(twice.isEmpty(),
                 qPrintable(QStringLiteral("%1 samples stored more than once, the first at %2")
                                .arg(twice.size())
                                .arg(twice.value(0).value("SAMPLE_DT").toString())));
        const auto h = headers();
        QCOMPARE(h.size(), 3);
        QCOMPARE(sampleCount(), kLogSamples);
        for (const QVariantMap& p : h) {
            const int id = p.value("ID_PROCES").toInt();
            // Counting the marks and then looking at the latest sample covers both mistakes a
            // repeated page could make: a second end mark, and a mark left on a sample in the
            // middle.
            QCOMPARE(rows("select count(*) as N from PROCES_DATA_026 where ID_PROCES = ? and ALARM = ?",
                          {id, store::kProcessEndAlarm})
                         .value(0)
                         .value("N")
                         .toInt(),
                     1);
            QCOMPARE(samples(id).last().value("ALARM").toInt(), store::kProcessEndAlarm);
        }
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
        // The store goes before the data module that made it.
        module_.reset();
        // dm_ is null if the database could not be opened; Qt Test calls this function even when
        // initTestCase() has failed.
        if (dm_)
            dm_->DataModuleDestroy();
    }

    void init()
    {
        ++controller_;  // every test has a controller of its own
        // Back to readers that attach for themselves. This also lets go of a kept store if the
        // test that made it stopped halfway.
        zapas_.reset();
        bus_.removeDevice(kAddress);
        // A new device has its read page at 0, which is why a test can set page 1 alone and have
        // it read next.
        bus_.addDevice(kAddress, sim::createPersonality("hls2000"));
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::make_unique<sim::MemoryPort>(bus_), true, zegar_);
        kom_->setPauzaPrzedTransakcja(0);
    }

    void readerChoiceByType_data()
    {
        QTest::addColumn<QString>("type");
        // The enum travels through the table as an int, so it needs no registration as a metatype.
        QTest::addColumn<int>("kind");
        for (const char* t : {"vrl-500", "ziz-500", "hls-500", "qvx1000", "hls2000", "hlsmas", "belora", "kon-vq",
                              "kon-vq-q500", "vq-026"})
            QTest::newRow(t) << t << int(RodzajCzytnika::HLS2000);
        QTest::newRow("qvex700") << "qvex700" << int(RodzajCzytnika::QVEX700);
        QTest::newRow("tkr023") << "tkr023" << int(RodzajCzytnika::TKR023);
        QTest::newRow("prek-50") << "prek-50" << int(RodzajCzytnika::PREK50);
        QTest::newRow("kev120") << "kev120" << int(RodzajCzytnika::Kev120);
        // Types without a reader of their own fall to the general one, here also one with text in
        // front of the type name.
        for (const char* t : {"tks150", "tks2100", "TYP: tk700sab"})
            QTest::newRow(t) << t << int(RodzajCzytnika::Ogolny);
    }
    void readerChoiceByType()
    {
        QFETCH(QString, type);
        QFETCH(int, kind);
        QCOMPARE(int(rodzajCzytnika(type)), kind);
    }

    void onePageStartFiveSamplesEnd()
    {
        const QByteArray page = fullProcessPage(kT0);
        // The reader takes the page after readPage, and the log counts as read to the end when
        // both numbers are equal; 0 and 1 therefore leave page 1 unread.
        device().state().readPage = 0;
        device().state().writePage = 1;
        device().state().pages[1] = page;
        const Run run = read();
        QCOMPARE(run.result, 0);
        // The end signal must arrive in the thread the receiver lives in, not in the reader's own.
        QVERIFY(run.onMainThread);
        QCOMPARE(run.record.IdSterownika, controller_);
        QCOMPARE(run.record.WskaznikOdczytu, 0);  // handed back unchanged
        QCOMPARE(run.progress, (QList<QPair<int, int>>{{500, 0}, {1000, 1}}));

        const auto h = headers();
        QCOMPARE(h.size(), 1);
        QCOMPARE(h[0].value("PROGRAM_NR").toInt(), 3);
        QCOMPARE(h[0].value("CONTROLLER_PROC_NR").toInt(), 12);
        QCOMPARE(h[0].value("START_DT").toDateTime(), kT0);
        QCOMPARE(h[0].value("END_DT").toDateTime(), kT0.addSecs(300));
        const auto s = samples(h[0].value("ID_PROCES").toInt());
        QCOMPARE(s.size(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(s[i].value("TEMPERATURE").toInt(), 1500 + 10 * i);
            QCOMPARE(s[i].value("SAMPLE_DT").toDateTime(), kT0.addSecs(60 * i));
        }
        // The end mark sits on the fifth sample, at 240 s, although the process ends at 300 s.
        QCOMPARE(s[4].value("ALARM").toInt(), 7);

        QCOMPARE(device().state().readPage, 1);
        QCOMPARE(device().pagesAcknowledged(), 1);
        // The dump file is named after the controller id, which belongs to this test alone, so it
        // holds this one page.
        QFile dump(dir_.filePath(QStringLiteral("data/%1.txt").arg(controller_)));
        QVERIFY(dump.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = dump.readAll().split('\n');
        QCOMPARE(lines.size(), 2);  // one line and the empty rest after its line end
        // The line is the page as TekstHex writes it. Both sides are trimmed, so blanks or a
        // carriage return at the edges make no difference.
        QCOMPARE(QString::fromLatin1(lines[0].trimmed()), text::TekstHex(page).trimmed());
    }

    // The VQ-02/qVex500 keeps HLS log pages: the automatic reader reads them as the manual
    // read-out does (no TKS register image, which it would not answer).
    void qvex500PagesAreReadAsHlsPages()
    {
        device().state().readPage = 0;
        device().state().writePage = 1;
        device().state().pages[1] = fullProcessPage(kT0);
        // The page is the same as for "hls2000"; the type is what differs, and the rows must not.
        const Run run = read(QStringLiteral("kon-vq-q500"));
        QCOMPARE(run.result, 0);
        const auto h = headers();
        QCOMPARE(h.size(), 1);
        QCOMPARE(h[0].value("PROGRAM_NR").toInt(), 3);
        QCOMPARE(samples(h[0].value("ID_PROCES").toInt()).size(), 5);
        QCOMPARE(device().pagesAcknowledged(), 1);
    }

    void samePageTwiceAddsNoRows()
    {
        device().state().pages[1] = fullProcessPage(kT0);
        QCOMPARE(read().result, 0);
        const int before = sampleCount();
        device().state().readPage = 0;  // the same page once more
        const Run again = read();
        QCOMPARE(again.result, 0);
        // Each read() builds a new reader, so the page can be recognised by what the database
        // holds and not by anything remembered from the first run.
        QVERIFY(again.outcome.podsumowanie.readBefore);
        QCOMPARE(headers().size(), 1);
        QCOMPARE(sampleCount(), before);
        QCOMPARE(device().state().readPage, 1);
    }

    // Samples a minute apart across the change to summer time (these tests run in a zone
    // that moves 02:00 to 03:00 that night) keep the controller's wall clock.
    void samplesKeepTheWallClockAcrossSummerTime()
    {
        // The samples run from 01:58 to 02:02. Local times from 02:00 on do not exist that night,
        // so a conversion through local time would shift the last three.
        device().state().pages[1] = fullProcessPage(text::wallClock(QDate(2026, 3, 29), QTime(1, 58)));
        QCOMPARE(read().result, 0);
        const auto h = headers();
        QCOMPARE(h.size(), 1);
        QStringList times;
        // The database turns the times into text itself. Fetched as QDateTime they could be
        // shifted on the way, which would hide a wrong stored value or make a right one look
        // wrong.
        for (const QVariantMap& r : rows("select cast(SAMPLE_DT as varchar(24)) as T from PROCES_DATA_026 "
                                         "where ID_PROCES = ? order by ID_DATA",
                                         {h[0].value("ID_PROCES")}))
            times << r.value("T").toString();
        QCOMPARE(times,
                 (QStringList{"2026-03-29 01:58:00.0000", "2026-03-29 01:59:00.0000", "2026-03-29 02:00:00.0000",
                              "2026-03-29 02:01:00.0000", "2026-03-29 02:02:00.0000"}));
        device().state().readPage = 0;
        // If the times were shifted when looked up, the page would not be recognised and the count
        // would grow past 5.
        QVERIFY(read().outcome.podsumowanie.readBefore);
        QCOMPARE(sampleCount(), 5);
    }

    // The controller runs the same program as the same process number again two days
    // later: a header of its own; reading the first page again then adds nothing.
    void sameNumbersStartedAgainGetOwnHeader()
    {
        device().state().pages[1] = fullProcessPage(kT0);
        device().state().pages[2] = fullProcessPage(kT0.addDays(2));
        // One pass reads one page, so two pages take two passes.
        QCOMPARE(read().result, 0);
        QCOMPARE(read().result, 0);
        auto h = headers();
        QCOMPARE(h.size(), 2);
        QCOMPARE(h[1].value("START_DT").toDateTime(), kT0.addDays(2));
        QCOMPARE(h[1].value("END_DT").toDateTime(), kT0.addDays(2).addSecs(300));
        QCOMPARE(samples(h[1].value("ID_PROCES").toInt()).size(), 5);
        // Page 1 comes back when the newer header already exists, so it has to be matched to the
        // older of two headers with the same numbers.
        device().state().readPage = 0;
        const Run again = read();
        QVERIFY(again.outcome.podsumowanie.readBefore);
        QCOMPARE(headers().size(), 2);
        QCOMPARE(sampleCount(), 10);
    }

    void endOfOneAndStartOfNextStoresBoth()
    {
        HlsPageBuilder p1;
        p1.start(start(kT0, 11)).measurement(sample(1000, true), 9).measurement(sample(1010), 9);
        const QDateTime t2 = kT0.addSecs(120);
        const QDateTime t3 = kT0.addSecs(600);
        HlsPageBuilder p2;
        // This page continues process 11 at 120 s, ends it at 240 s and starts process 12 at 600
        // s, so a single pass writes to two headers.
        p2.start(start(t2, 11))
            .measurement(sample(1020), 9)
            .measurement(sample(1030), 9)
            .status(endStatus(t2.addSecs(120)));
        p2.start(start(t3, 12))
            .measurement(sample(2000, true), 9)
            .measurement(sample(2010), 9)
            .measurement(sample(2020), 9);
        device().state().pages[1] = p1.page();
        device().state().pages[2] = p2.page();
        QCOMPARE(read().result, 0);
        QCOMPARE(read().result, 0);
        QCOMPARE(device().state().readPage, 2);
        const auto h = headers();
        QCOMPARE(h.size(), 2);
        QCOMPARE(samples(h[0].value("ID_PROCES").toInt()).size(), 4);
        QCOMPARE(h[0].value("END_DT").toDateTime(), t2.addSecs(120));
        const auto second = samples(h[1].value("ID_PROCES").toInt());
        QCOMPARE(second.size(), 3);
        QCOMPARE(second[0].value("SAMPLE_DT").toDateTime(), t3);
        QCOMPARE(second[2].value("TEMPERATURE").toInt(), 2020);
    }

    void twinStartedDaysBefore_data()
    {
        QTest::addColumn<int>("daysBefore");
        QTest::addColumn<int>("headerCount");
        // The two sides of the limit: a start 29 days back is continued, one exactly 30 days back
        // is not.
        QTest::newRow("29 days continues") << 29 << 1;
        QTest::newRow("30 days opens a new header") << 30 << 2;
    }
    void twinStartedDaysBefore()
    {
        QFETCH(int, daysBefore);
        QFETCH(int, headerCount);
        HlsPageBuilder p1;
        p1.start(start(kT0.addDays(-daysBefore))).measurement(sample(900, true), 9);
        HlsPageBuilder p2;
        p2.start(start(kT0)).measurement(sample(950), 9).measurement(sample(960), 9);
        device().state().pages[1] = p1.page();
        device().state().pages[2] = p2.page();
        QCOMPARE(read().result, 0);
        QCOMPARE(read().result, 0);
        const auto h = headers();
        QCOMPARE(h.size(), headerCount);
        // The last header is the only one in the first row and the new one in the second; in both
        // it must hold the latest sample, 960.
        QCOMPARE(samples(h.last().value("ID_PROCES").toInt()).last().value("TEMPERATURE").toInt(), 960);
        QCOMPARE(sampleCount(), 3);
    }

    // Step names, operator actions, identifiers and the sample moved by a cycle change,
    // on two "belora" pages.
    void recordKindsReachTheDatabase()
    {
        std::array<QByteArray, 12> ids;
        ids[0] = "LOT 77";
        ids[2] = "KIELBASA";
        HlsPageBuilder p1;
        p1.operatorAction(kT0.addSecs(-30), 6, 3);
        p1.start(start(kT0)).identifiers(ids).measurement(sample(1000, true), 9);
        HlsPageBuilder p2;
        // The samples lie at 60 and 120 s and the next is due at 180 s. The change at 90 s moves
        // the sample of 120 s to 89 s, one second before the change.
        p2.start(start(kT0.addSecs(60))).measurement(sample(1010), 9).measurement(sample(1020), 9);
        HlsPageBuilder::Status st;  // new cycle 90 s before the next measurement (kT0 + 3 min)
        st.time = kT0.addSecs(90);
        st.storedCycle = 1;
        st.length = 40;
        st.tail = "2 WEDZENIE";
        st.operatorNumber = 1;
        p2.status(st);
        device().state().pages[1] = p1.page();
        device().state().pages[2] = p2.page();
        QCOMPARE(read(QStringLiteral("belora")).result, 0);
        QCOMPARE(read(QStringLiteral("belora")).result, 0);

        const auto h = headers();
        QCOMPARE(h.size(), 1);
        // The columns count from 1, so ids[0] goes to ID1 and ids[2] to ID3.
        QCOMPARE(h[0].value("ID1").toString(), QStringLiteral("LOT 77"));
        QCOMPARE(h[0].value("ID3").toString(), QStringLiteral("KIELBASA"));
        const auto s = samples(h[0].value("ID_PROCES").toInt());
        QCOMPARE(s.size(), 4);  // three and the last one repeated after the status change
        QCOMPARE(s[1].value("SAMPLE_DT").toDateTime(), kT0.addSecs(60));
        QCOMPARE(s[2].value("SAMPLE_DT").toDateTime(), kT0.addSecs(89));  // moved before the change
        // The repeated sample takes the time at which the last one was logged plus a second, 120 +
        // 1, and not its moved time of 89 s.
        QCOMPARE(s[3].value("SAMPLE_DT").toDateTime(), kT0.addSecs(121));
        QCOMPARE(s[3].value("TEMPERATURE").toInt(), 1020);
        const auto names = rows("select * from NAZWY_KROKOW where ID_LOGGER = ?", {controller_});
        QCOMPARE(names.size(), 1);
        QCOMPARE(names[0].value("NAZWA_PROG").toString(), QStringLiteral("WEDZENIE"));
        // The phase is compared with the number the name was given in NAZWY_KROKOW, not with the 2
        // in front of the name in the record.
        QCOMPARE(s[3].value("PHASE").toInt(), names[0].value("NR_PROGRAMU").toInt());
        QCOMPARE(s[3].value("CYCLE").toInt(), 2);
        const auto actions = rows("select * from DZIALANIA_OPER where ID_LOGGER = ?", {controller_});
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions[0].value("NR_MENU").toInt(), 6);
        QCOMPARE(actions[0].value("OPERATOR").toInt(), 3);
        QCOMPARE(actions[0].value("DATA").toDateTime(), kT0.addSecs(-30));
        // The second page read again meets the cycle change again and finds the moved
        // sample at its moved time: nothing is stored twice and nothing moves.
        device().state().readPage = 1;
        QCOMPARE(read(QStringLiteral("belora")).result, 0);
        const auto again = samples(h[0].value("ID_PROCES").toInt());
        QCOMPARE(again.size(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(again[i].value("SAMPLE_DT"), s[i].value("SAMPLE_DT"));
    }

    // A cycle change 90 s before the next measurement moves the sample logged before it: one
    // of the same page, or the last one of the page before when the change opens the page.
    // Read again, the page moves nothing more and stores nothing twice.
    void cycleChangePageReadAgain_data()
    {
        QTest::addColumn<int>("interval");  // seconds
        QTest::addColumn<bool>("changeOpensPage");
        QTest::addColumn<QDateTime>("movedTo");
        QTest::addColumn<int>("movedSample");
        // Page 2 starts at 240 s, with 1040 at 240 s, 1050 at 300 s and the next sample due at 360
        // s. The change at 270 s therefore moves 1050 from 300 s to 269 s.
        QTest::newRow("after a sample of the page") << 60 << false << kT0.addSecs(269) << 1050;
        // Read again, the page starts from the samples before it, the moved one no longer the
        // latest of them: the change is met again and must not move another one.
        QTest::newRow("opening the page, 30 s log") << 30 << true << kT0.addSecs(29) << 1030;
    }
    void cycleChangePageReadAgain()
    {
        QFETCH(int, interval);
        QFETCH(bool, changeOpensPage);
        QFETCH(QDateTime, movedTo);
        QFETCH(int, movedSample);
        // An interval below 60 goes into the record in seconds, any other in whole minutes: 30
        // stays 30 with inSeconds set, 60 becomes 1.
        auto logStart = [&](const QDateTime& t) {
            HlsPageBuilder::Start s = start(t);
            s.inSeconds = interval < 60;
            s.interval = s.inSeconds ? interval : interval / 60;
            return s;
        };
        HlsPageBuilder p1;
        p1.start(logStart(kT0));
        for (int i = 0; i < 4; ++i)
            p1.measurement(sample(1000 + 10 * i, i == 0), 9);
        HlsPageBuilder::Status change;
        change.storedCycle = 1;
        HlsPageBuilder p2;
        // Page 2 starts where the four samples of page 1 leave off: at 240 s with a 60 s interval,
        // at 120 s with 30 s.
        p2.start(logStart(kT0.addSecs(4 * interval)));
        // In the 30 s log page 1 has samples at 0, 30, 60 and 90 s. A change at 30 s that opens
        // page 2 moves the last of them, 1030, from 90 s to 29 s, which puts it before 1010 and
        // 1020.
        if (changeOpensPage) {
            change.time = kT0.addSecs(30);  // 90 s before the page's time
            p2.status(change);
        } else {
            change.time = kT0.addSecs(270);  // 90 s before the third sample of the page
            p2.measurement(sample(1040), 9).measurement(sample(1050), 9).status(change);
        }
        device().state().pages[1] = p1.page();
        device().state().pages[2] = p2.page();
        QCOMPARE(read().result, 0);
        QCOMPARE(read().result, 0);
        // Time and temperature form one text per sample, so a single comparison of the lists shows
        // a moved, a swapped or a doubled sample.
        auto stored = [this] {
            QStringList times;
            for (const QVariantMap& r : samples(headers().value(0).value("ID_PROCES").toInt()))
                times << r.value("SAMPLE_DT").toDateTime().toString(Qt::ISODate) + ' '
                        + r.value("TEMPERATURE").toString();
            return times;
        };
        const QStringList first = stored();
        QVERIFY2(first.contains(movedTo.toString(Qt::ISODate) + ' ' + QString::number(movedSample)),
                 qPrintable(first.join(", ")));
        // Page 2 is next again. In the 30 s log the latest sample before it is now 1020 at 60 s,
        // which also lies after the change and must stay where it is.
        device().state().readPage = 1;
        QCOMPARE(read().result, 0);
        QCOMPARE(stored(), first);
    }

    void erasedPageStoresNothingAndIsAcknowledged()
    {
        // Page 21 was not filled and reads as erased. The pointer has to pass it all the same, or
        // the reader would not get beyond it.
        device().state().readPage = 20;
        const Run run = read();
        QCOMPARE(run.result, 0);
        QVERIFY(run.outcome.potwierdzona);
        QCOMPARE(device().state().readPage, 21);
        QCOMPARE(headers().size(), 0);
    }

    void lastPageOfRingWrapsToZero()
    {
        // The ring has pages 0 to 4095, so the page after 4095 is 0.
        device().state().readPage = 4095;
        device().state().pages[0] = fullProcessPage(kT0);
        QCOMPARE(read().result, 0);
        QCOMPARE(device().state().readPage, 0);
        QCOMPARE(sampleCount(), 5);
    }

    void failedWriteLeavesPageUnread()
    {
        device().state().pages[1] = fullProcessPage(kT0);
        // The fourth sample's insert fails inside the database.
        exec(QStringLiteral("create exception E_TEST_LOST 'lost'"));
        // 1530 is 1500 + 3 * 10, so the header and three samples have been written when the insert
        // is refused, and all of them have to be rolled back.
        exec(QStringLiteral("create trigger T_TEST_LOST for PROCES_DATA_026 before insert as begin "
                            "if (new.TEMPERATURE = 1530) then exception E_TEST_LOST; end"));
        const Run failed = read();
        // Removed before the checks, because a failing check returns from the test and the trigger
        // would stay in the database the later tests share. The trigger goes first, as it uses the
        // exception.
        exec(QStringLiteral("drop trigger T_TEST_LOST"));
        exec(QStringLiteral("drop exception E_TEST_LOST"));
        QCOMPARE(failed.result, bus::ResultNotStored);
        QVERIFY(!failed.outcome.zapisana);
        QCOMPARE(headers().size(), 0);
        QCOMPARE(sampleCount(), 0);
        QCOMPARE(device().state().readPage, 0);
        QCOMPARE(device().pagesAcknowledged(), 0);

        // The same page, now accepted: nothing of the first try may stand in its way or be counted
        // twice.
        const Run next = read();
        QCOMPARE(next.result, 0);
        QCOMPARE(headers().size(), 1);
        QCOMPARE(sampleCount(), 5);
        QVERIFY(!headers()[0].value("END_DT").isNull());
        QCOMPARE(device().state().readPage, 1);
    }

    void keptStoreServesEveryPageAndGoesAfterAFailure()
    {
        writeLog();
        // The refusal is switched by a generator: a statement the kept store prepared before
        // would not see a trigger made later.
        exec(QStringLiteral("create sequence G_TEST_KEPT"));
        exec(QStringLiteral("create exception E_TEST_KEPT 'refused'"));
        // With step 0 gen_id reads the generator without changing it, so inserts are refused while
        // its value is 1.
        exec(QStringLiteral("create trigger T_TEST_KEPT for PROCES_DATA_026 before insert as begin "
                            "if (gen_id(G_TEST_KEPT, 0) = 1) then exception E_TEST_KEPT; end"));
        zapas_ = std::make_shared<ZapasBazCzytnikow>(dm_->parametryMagazynu());
        // Counted after the store object is made and before the first read. The rise by one below
        // shows that the attachment comes with the first page.
        const int alone = attachments();
        QCOMPARE(read().result, 0);
        QCOMPARE(attachments(), alone + 1);  // kept after the page
        QCOMPARE(read().result, 0);
        QCOMPARE(attachments(), alone + 1);  // the same one, not a second

        // A page the database refuses: the store is closed, not kept.
        exec(QStringLiteral("alter sequence G_TEST_KEPT restart with 1"));
        const int readPage = device().state().readPage;
        const Run failed = read();
        // Switched off right after the pass, before a failing check can leave the test with the
        // refusal still on.
        exec(QStringLiteral("alter sequence G_TEST_KEPT restart with 0"));
        QCOMPARE(failed.result, bus::ResultNotStored);
        QCOMPARE(device().state().readPage, readPage);
        // The failed page gave up the kept attachment, so the next pass cannot go on with a
        // connection left in the middle of an error.
        QCOMPARE(attachments(), alone);

        // The next pass attaches again and reads the rest; the rows are those of a reader
        // attaching for every page.
        readToTheEnd();
        QCOMPARE(attachments(), alone + 1);
        verifyLogStoredOnce();
        zapas_->zamknij();
        // Back to the number from before the first page: no pass has left a further attachment
        // open.
        QCOMPARE(attachments(), alone);
        exec(QStringLiteral("drop trigger T_TEST_KEPT"));
        exec(QStringLiteral("drop exception E_TEST_KEPT"));
        exec(QStringLiteral("drop sequence G_TEST_KEPT"));
    }

    void connectionLostMidPage_data()
    {
        QTest::addColumn<int>("lostAtCall");
        // For this page the header is call 1, the five samples are calls 2 to 6 and the end is
        // call 7, so the third sample is call 4.
        QTest::newRow("at the header") << 1;
        QTest::newRow("at the third sample") << 4;
        QTest::newRow("at the end") << 7;
    }
    void connectionLostMidPage()
    {
        QFETCH(int, lostAtCall);
        const QByteArray page = fullProcessPage(kT0);
        // Keeps -1 as long as no page is acknowledged; page numbers start at 0.
        int acknowledged = -1;
        HlsReadIo io;
        // Any page number gets the same bytes, so both attempts below work on the same page. The
        // dump and progress callbacks are left unset, and the pass runs without them.
        io.czytajStrone = [&](int, QByteArray& b) {
            b = page;
            return 0;
        };
        io.potwierdzStrone = [&](int p) {
            acknowledged = p;
            return 0;
        };
        HlsParseOptions opt;
        int count = 0;
        {
            // The block ends the broken attempt before the second one attaches. Its objects go in
            // reverse order: the wrapper, the writer, then the store they refer to.
            auto own = dm_->UtworzMagazyn(db::AttachmentRole::Worker);
            own->Polacz();
            vyx::HlsWriter store(*own);
            LosingConnection losing(store, own->IBDatabaseVyx, lostAtCall);
            const HlsReadOutcome out = czytajNastepnaStroneHLS(3, losing, controller_, opt, io, count);
            QVERIFY(!out.zapisana);
            // The loss comes back as text in the outcome; the pass does not throw it at its
            // caller.
            QVERIFY(!out.blad.isEmpty());
        }
        QCOMPARE(acknowledged, -1);
        QCOMPARE(headers().size(), 0);
        QCOMPARE(sampleCount(), 0);

        auto again = dm_->UtworzMagazyn(db::AttachmentRole::Worker);
        again->Polacz();
        vyx::HlsWriter store(*again);
        const HlsReadOutcome out = czytajNastepnaStroneHLS(3, store, controller_, opt, io, count);
        QVERIFY(out.potwierdzona);
        // With the read pointer at 3 again, the page fetched and acknowledged is 4.
        QCOMPARE(acknowledged, 4);
        QCOMPARE(headers().size(), 1);
        QCOMPARE(sampleCount(), 5);
    }

    // A page read again, because its acknowledgement never reached the controller (lost
    // on the line on every try) or because the controller's read pointer was set back,
    // stores no sample twice and ends each process on one sample.
    void pageReadAgainStoresNothingTwice_data()
    {
        QTest::addColumn<int>("lostAcknowledgement");  // the page; 0: the read pointer set back
        for (int page = 1; page <= 6; ++page)
            QTest::addRow("acknowledgement of page %d lost", page) << page;
        QTest::newRow("read pointer set back to the first page") << 0;
    }
    void pageReadAgainStoresNothingTwice()
    {
        QFETCH(int, lostAcknowledgement);
        writeLog();
        if (lostAcknowledgement > 0) {
            // Stops when the page in question is the next one: for page 3 pages 1 and 2 are read
            // first, for page 1 none.
            while (device().state().readPage + 1 < lostAcknowledgement)
                QCOMPARE(read().result, 0);
            sim::FaultRule lost;
            // The rule hits the acknowledgement and not the reading of the page, so the page is
            // stored and yet not confirmed.
            lost.letter = 'D';
            lost.subCommand = 0x02;
            lost.kind = sim::FaultKind::Lost;
            bus_.addFault(kAddress, lost);
            const Run run = read();
            // Cleared before readToTheEnd(), which needs its acknowledgements to reach the device.
            bus_.clearFaults(kAddress);
            QVERIFY(run.outcome.zapisana);
            QVERIFY(!run.outcome.potwierdzona);
            // The result covers the whole pass, so a page that was stored still counts as an error
            // when its acknowledgement is lost.
            QVERIFY(run.result != 0);
            QCOMPARE(device().state().readPage, lostAcknowledgement - 1);
        }
        // After a lost acknowledgement this begins with the page just stored, because readPage did
        // not move.
        readToTheEnd();
        if (lostAcknowledgement == 0) {
            // All six pages are in the database by now, and each of them comes a second time.
            device().state().readPage = 0;
            readToTheEnd();
        }
        verifyLogStoredOnce();
    }

    // The program killed after the commit of the page that ends a process and before its
    // acknowledgement (a real process, killed there): the next start reads the page again
    // and stores nothing twice. (The engine takes about 10 s to find the dead process's
    // locks, so one page only; the lost acknowledgements above cover every page.)
    void killedBetweenCommitAndAcknowledgement()
    {
        // The first process has three pages, so page 3 is the one that holds its end.
        const int killedAt = 3;
        writeLog();
        while (device().state().readPage + 1 < killedAt)
            QCOMPARE(read().result, 0);
        // Pages 1 and 2 hold 27 samples each, so this is 54.
        const int before = sampleCount();
        QTemporaryFile pageFile;
        QVERIFY(pageFile.open());
        pageFile.write(device().state().pages.at(killedAt));
        // Closing writes the bytes out for the other process; the file stays on disk until
        // pageFile is destroyed.
        pageFile.close();
        const db::ConnectionParams params = dm_->parametryMagazynu();
        QProcess pass;
        // The process is given the database, the controller, the read pointer and the page's
        // bytes. The pointer is 2, one before the page, because a pass reads the page after it.
        pass.start(helpers::testBinaryDir() + QStringLiteral("/hls_pass_killed"),
                   {params.databaseName, params.user, params.charset, QString::number(controller_),
                    QString::number(killedAt - 1), pageFile.fileName()});
        QVERIFY(pass.waitForFinished(helpers::testLimitMs()));
        // A normal exit would mean that the process ended by itself instead of being killed after
        // the commit.
        QCOMPARE(pass.exitStatus(), QProcess::CrashExit);
        QVERIFY(sampleCount() > before);  // the page was committed
        // The simulated device lives in this process, out of the other one's reach, so its pointer
        // still stands at 2 and page 3 is read again next.
        QCOMPARE(device().state().readPage, killedAt - 1);
        readToTheEnd();
        verifyLogStoredOnce();
    }

    void noDatabaseReadsNothing()
    {
        device().state().pages[1] = fullProcessPage(kT0);
        TRekordOdczytu rec;
        rec.IdSterownika = controller_;
        db::ConnectionParams bad = dm_->parametryMagazynu();
        // The folder does not exist, so no database can be opened there.
        bad.databaseName = dir_.filePath(QStringLiteral("missing/none.gdb"));
        TThreadVYXReadlog t({1, kAddress, 9600, 1, QStringLiteral("hls2000")}, *kom_, rec, bad,
                            std::make_unique<HlsReader>(QStringLiteral("hls2000")));
        // t lives on the stack and is still used after its thread has ended, so nothing else may
        // delete it.
        t.setSamoUsuwanie(false);
        t.uruchom();
        QVERIFY(t.wait(helpers::testLimitMs()));
        // Asked from the object itself after wait(). No signal is needed for it, so no events are
        // processed here.
        QCOMPARE(t.Wynik(), bus::ResultNotStored);
        // A page acknowledged without being stored would be skipped by the next pass, so the
        // pointer has to stay.
        QCOMPARE(device().state().readPage, 0);
        QCOMPARE(t.Dane().IdSterownika, controller_);
    }

    void genericReaderWithoutImport()
    {
        TRekordOdczytu rec;
        rec.IdSterownika = controller_;
        auto reader = UtworzCzytnikRejestracji({1, kAddress, 9600, 0, QStringLiteral("tks150")}, *kom_, rec,
                                               dm_->parametryMagazynu());
        QVERIFY(reader);
        QVERIFY(!dynamic_cast<const HlsReader*>(&reader->czytnik()));
        reader->setSamoUsuwanie(false);
        reader->uruchom();
        QVERIFY(reader->wait(helpers::testLimitMs()));
        // No import function was given, and the run reports ResultNoImage instead of passing for a
        // success.
        QCOMPARE(reader->Dane().WynikOdczytu, bus::ResultNoImage);
        QCOMPARE(reader->Dane().IdSterownika, controller_);

        // An exception from the import function has to be caught inside the thread, where it would
        // otherwise end the program. It comes out as ResultNotStored.
        auto throwing = UtworzCzytnikRejestracji(
            {1, kAddress, 9600, 1, QStringLiteral("tks150")}, *kom_, rec, dm_->parametryMagazynu(),
            [](TThreadVYXReadlog::KontekstImportu&) -> int { throw std::runtime_error("x"); });
        throwing->setSamoUsuwanie(false);
        throwing->uruchom();
        QVERIFY(throwing->wait(helpers::testLimitMs()));
        QCOMPARE(throwing->Dane().WynikOdczytu, bus::ResultNotStored);
        // The reader is a temporary that lives to the end of this statement, long enough for the
        // cast to look at it; it is not started.
        QVERIFY(dynamic_cast<const vyx::qvexlog::Qvex700Reader*>(
            &UtworzCzytnikRejestracji({1, kAddress, 9600, 1, QStringLiteral("qvex700")}, *kom_, rec,
                                      dm_->parametryMagazynu())
                 ->czytnik()));
    }
};

// The application object made here has no GUI, but it has the event handling that read() needs to
// receive signals from the reader's thread.
QTEST_GUILESS_MAIN(HlsReaderDbTest)
#include "tst_hlsreader_db.moc"
