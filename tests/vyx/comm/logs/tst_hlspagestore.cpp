/*
 * Feeds built log pages to PrzetworzStroneHLS and checks which headers, samples, end times,
 * identifiers, step names and operator actions reach a FakeHlsStore. The later tests run
 * czytajNastepnaStroneHLS over the pages and read pointer of a FakeRing and check that the pointer
 * moves on when a page has been dealt with and stays when reading or storing it failed. Each test
 * has a store of its own with header ids from 1, so samplesOf(1) and samplesOf(2) are the first
 * and second process stored. Several tests process one page twice, because a page can come again.
 */
#include <QtTest>

#include "FakeHlsStore.h"
#include "HlsTestPages.h"
#include "vyx/comm/logs/hls/HlsPageInterpreter.h"
#include "vyx/comm/logs/hls/HlsReader.h"

using namespace vyx::hlslog;
using sim::HlsPageBuilder;
using namespace hlstest;

namespace {

constexpr int kController = 7;

// The type matters to the parsing: the step name test asks for "belora", the others keep the
// default.
HlsParseOptions options(const QString& type = QStringLiteral("hls2000"))
{
    HlsParseOptions o;
    o.deviceType = type;
    return o;
}

// The pages of a simulated ring and the pointer the controller keeps.
struct FakeRing {
    // Sparse: a page missing here reads as 264 bytes of 0xFF, an erased page.
    std::map<int, QByteArray> pages;
    // Number of the last acknowledged page. A pass reads the one after it: 5 leads to page 6, and
    // 4095 back to page 0.
    int readPointer = 0;
    // How many of the next reads fail with result 2; each failed read takes one off.
    int readFailures = 0;
    QList<QByteArray> dump;
    QList<QPair<int, int>> progress;

    // The callbacks hold a pointer to this ring, so the ring must outlive the returned object and
    // must not be moved or copied in its place.
    HlsReadIo io()
    {
        HlsReadIo io;
        io.czytajStrone = [this](int page, QByteArray& bytes) {
            if (readFailures > 0) {
                --readFailures;
                return 2;
            }
            bytes = pages.count(page) ? pages[page] : QByteArray(264, char(0xFF));
            return 0;
        };
        // The ring's pointer moves here and not when a page is read, so an unchanged pointer shows
        // that the page was not acknowledged.
        io.potwierdzStrone = [this](int page) {
            readPointer = page;
            return 0;
        };
        io.zapiszZrzut = [this](const QByteArray& b) { dump << b; };
        io.postep = [this](int count, int phase) { progress << qMakePair(count, phase); };
        return io;
    }
};

}  // namespace

// Qt Test runs the private slots in this order. A slot ending in _data fills the rows for the slot
// it is named after, which then runs once per row.
class HlsPageStoreTest : public QObject {
    Q_OBJECT
private slots:
    void startSamplesAndEnd();
    void samePageTwiceAddsNothing();
    void endOfOneAndStartOfNextOnOnePage();
    void thirtyDayRule_data();
    void thirtyDayRule();
    void sameNumbersStartedAgainIsNewProcess();
    void sameNumbersStartedAgainKeepsStatusBeforeFirstSample();
    void sameNumbersStartedAgainKeepsIdentifiersApart();
    void olderPageReadAgainAfterNewerTwin();
    void cycleChangeMovesPreviousSample_data();
    void cycleChangeMovesPreviousSample();
    void beloraStepNameAndRepeatedSample();
    void identifiersAndOperatorActions();
    void readPassStoresAndAcknowledges();
    void erasedPageIsAcknowledged();
    void failedReadLeavesPointer();
    void storeFailureRollsBackAndLeavesPageUnread_data();
    void storeFailureRollsBackAndLeavesPageUnread();
};

void HlsPageStoreTest::startSamplesAndEnd()
{
    FakeHlsStore store;
    const HlsPageSummary sum = PrzetworzStroneHLS(fullProcessPage(kT0), store, kController, options());
    QCOMPARE(sum.headersInserted, 1);
    QCOMPARE(sum.samples, 5);
    QCOMPARE(sum.closed, 1);
    QCOMPARE(store.data.headers.size(), size_t(1));
    const auto& h = store.data.headers[0];
    QCOMPARE(h.program, 3);
    QCOMPARE(h.processNumber, 12);
    QCOMPARE(h.controller, kController);
    QCOMPARE(h.start, kT0);
    // The end is 300 s after the start, not the time of the last sample, which lies at 240 s.
    QCOMPARE(h.end, kT0.addSecs(300));
    const auto samples = store.samplesOf(h.id);
    QCOMPARE(samples.size(), size_t(5));
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(samples[size_t(i)].time, kT0.addSecs(60 * i));
        QCOMPARE(samples[size_t(i)].values.tempKomory, 1500 + 10 * i);
        QCOMPARE(samples[size_t(i)].cycleMinute, i);
    }
    QCOMPARE(samples[4].alarm, 7);  // the last sample marks the end
}

void HlsPageStoreTest::samePageTwiceAddsNothing()
{
    FakeHlsStore store;
    const QByteArray page = fullProcessPage(kT0);
    PrzetworzStroneHLS(page, store, kController, options());
    // Taken after the first run, so the second is measured by what is stored and not just by its
    // own summary.
    const auto before = store.data.samples.size();
    const HlsPageSummary again = PrzetworzStroneHLS(page, store, kController, options());
    QVERIFY(again.readBefore);
    QCOMPARE(again.headersInserted, 0);
    QCOMPARE(again.samples, 0);
    QCOMPARE(store.data.headers.size(), size_t(1));
    QCOMPARE(store.data.samples.size(), before);
}

void HlsPageStoreTest::endOfOneAndStartOfNextOnOnePage()
{
    FakeHlsStore store;
    // Page 1: process 11 starts with two samples.
    HlsPageBuilder p1;
    // The flag true marks the first sample of a process; the samples that continue it on page 2 go
    // without it.
    p1.start(start(kT0, 11)).measurement(sample(1000, true), 9).measurement(sample(1010), 9);
    PrzetworzStroneHLS(p1.page(), store, kController, options());
    // Page 2: its last two samples and its end, then process 12 starts with three.
    const QDateTime t2 = kT0.addSecs(120);
    const QDateTime t3 = kT0.addSecs(600);
    HlsPageBuilder p2;
    // The start record repeats the numbers of process 11 but carries the time of this page's first
    // sample, 120 s after kT0, so the two samples fall at 120 s and 180 s.
    p2.start(start(t2, 11))
        .measurement(sample(1020), 9)
        .measurement(sample(1030), 9)
        .status(endStatus(t2.addSecs(120)));
    p2.start(start(t3, 12))
        .measurement(sample(2000, true), 9)
        .measurement(sample(2010), 9)
        .measurement(sample(2020), 9);
    const HlsPageSummary sum = PrzetworzStroneHLS(p2.page(), store, kController, options());
    // Process 11 is found and process 12 inserted; the five samples are two of the former and
    // three of the latter.
    QCOMPARE(sum.headersFound, 1);
    QCOMPARE(sum.headersInserted, 1);
    QCOMPARE(sum.samples, 5);
    QCOMPARE(store.data.headers.size(), size_t(2));
    QCOMPARE(store.samplesOf(1).size(), size_t(4));
    QCOMPARE(store.samplesOf(1)[3].time, kT0.addSecs(180));
    QCOMPARE(store.data.headers[0].end, t2.addSecs(120));
    const auto second = store.samplesOf(2);
    QCOMPARE(second.size(), size_t(3));
    QCOMPARE(second[0].time, t3);
    QCOMPARE(second[2].values.tempKomory, 2020);
    // No end has been logged for process 12, so its header stays open.
    QVERIFY(!store.data.headers[1].end.isValid());
}

void HlsPageStoreTest::thirtyDayRule_data()
{
    // Both pages use the same program and process number, so the age of the earlier start decides.
    // The limit itself already counts as too old: 29 days join, 30 days do not.
    QTest::addColumn<int>("daysBefore");
    QTest::addColumn<int>("headers");
    QTest::newRow("29 days continues") << 29 << 1;
    QTest::newRow("30 days opens a new header") << 30 << 2;
}

void HlsPageStoreTest::thirtyDayRule()
{
    QFETCH(int, daysBefore);
    QFETCH(int, headers);
    FakeHlsStore store;
    HlsPageBuilder p1;
    p1.start(start(kT0.addDays(-daysBefore))).measurement(sample(900, true), 9);
    PrzetworzStroneHLS(p1.page(), store, kController, options());
    HlsPageBuilder p2;
    // Neither sample is flagged as a first one, so the flag cannot be what opens a new header
    // here.
    p2.start(start(kT0)).measurement(sample(950), 9).measurement(sample(960), 9);
    PrzetworzStroneHLS(p2.page(), store, kController, options());
    QCOMPARE(int(store.data.headers.size()), headers);
    // The expected number of headers doubles as the id of the newest one: with 1 the later samples
    // join header 1, with 2 they belong to header 2.
    QCOMPARE(store.samplesOf(headers).back().values.tempKomory, 960);
    QCOMPARE(store.data.samples.size(), size_t(3));
}

void HlsPageStoreTest::sameNumbersStartedAgainIsNewProcess()
{
    FakeHlsStore store;
    PrzetworzStroneHLS(fullProcessPage(kT0), store, kController, options());
    // The controller runs program 3 as process 12 again two days later.
    const QDateTime later = kT0.addDays(2);
    const HlsPageSummary sum = PrzetworzStroneHLS(fullProcessPage(later), store, kController, options());
    // Two days are well within the thirty-day limit, so age does not separate the two runs. The
    // second must still be taken as a new process and not as a page read before.
    QVERIFY(!sum.readBefore);
    QCOMPARE(sum.headersInserted, 1);
    QCOMPARE(store.data.headers.size(), size_t(2));
    QCOMPARE(store.data.headers[1].start, later);
    QCOMPARE(store.data.headers[1].end, later.addSecs(300));
    QCOMPARE(store.samplesOf(2).size(), size_t(5));
    // Minutes count from the new start; counted from the old one, this would be 2880.
    QCOMPARE(store.samplesOf(2)[0].cycleMinute, 0);
    QCOMPARE(store.samplesOf(1).size(), size_t(5));
}

void HlsPageStoreTest::sameNumbersStartedAgainKeepsStatusBeforeFirstSample()
{
    // Start, a status record with the first cycle's set values, then the samples.
    auto page = [](const QDateTime& t, int storedCycle, int setTemperature) {
        HlsPageBuilder b;
        b.start(start(t));
        HlsPageBuilder::Status st;
        st.time = t;
        st.storedCycle = storedCycle;
        st.setTemperature = setTemperature;
        st.operatorNumber = 1;
        // The status comes before the sample flagged as first, so its values must be carried over
        // to the samples of whichever header those end up in.
        b.status(st);
        for (int i = 0; i < 3; ++i)
            b.measurement(sample(1500 + 10 * i, i == 0), 9);
        return b.page();
    };
    FakeHlsStore store;
    PrzetworzStroneHLS(page(kT0, 4, 700), store, kController, options());
    const HlsPageSummary sum = PrzetworzStroneHLS(page(kT0.addDays(2), 1, 800), store, kController, options());
    QCOMPARE(sum.headersInserted, 1);
    const auto samples = store.samplesOf(2);
    QCOMPARE(samples.size(), size_t(3));
    // Stored cycle 1 becomes cycle 2 and the set temperature 800 becomes 80. Values left over from
    // the first run would give 5 and 70.
    for (const auto& s : samples) {
        QCOMPARE(s.cycle, 2);
        QCOMPARE(s.setTemperature, 80);
    }
    QCOMPARE(store.samplesOf(1)[0].cycle, 5);
}

void HlsPageStoreTest::sameNumbersStartedAgainKeepsIdentifiersApart()
{
    // Start, the batch identifier, then the samples.
    auto page = [](const QDateTime& t, const QByteArray& lot) {
        std::array<QByteArray, 12> f;
        f[0] = lot;
        HlsPageBuilder b;
        b.start(start(t)).identifiers(f);
        for (int i = 0; i < 3; ++i)
            b.measurement(sample(1500 + 10 * i, i == 0), 9);
        return b.page();
    };
    FakeHlsStore store;
    const QByteArray first = page(kT0, "LOT 1");
    PrzetworzStroneHLS(first, store, kController, options());
    PrzetworzStroneHLS(page(kT0.addDays(2), "LOT 2"), store, kController, options());
    QCOMPARE(store.data.headers.size(), size_t(2));
    QCOMPARE(store.data.headers[0].ids[0], QStringLiteral("LOT 1"));
    QCOMPARE(store.data.headers[1].ids[0], QStringLiteral("LOT 2"));
    // The older page read again belongs to neither twin's identifiers.
    QVERIFY(PrzetworzStroneHLS(first, store, kController, options()).readBefore);
    QCOMPARE(store.data.headers[0].ids[0], QStringLiteral("LOT 1"));
    QCOMPARE(store.data.headers[1].ids[0], QStringLiteral("LOT 2"));
}

void HlsPageStoreTest::olderPageReadAgainAfterNewerTwin()
{
    FakeHlsStore store;
    const QByteArray older = fullProcessPage(kT0);
    PrzetworzStroneHLS(older, store, kController, options());
    PrzetworzStroneHLS(fullProcessPage(kT0.addDays(2)), store, kController, options());
    // The first page comes again (the controller's pointer went back): nothing new.
    const HlsPageSummary again = PrzetworzStroneHLS(older, store, kController, options());
    // The page must be matched to the older header although a newer one has the same numbers.
    // Matched to the newer, its five samples would look new and the total would pass 10.
    QVERIFY(again.readBefore);
    QCOMPARE(store.data.headers.size(), size_t(2));
    QCOMPARE(store.data.samples.size(), size_t(10));
}

void HlsPageStoreTest::cycleChangeMovesPreviousSample_data()
{
    QTest::addColumn<int>("secondsBefore");
    QTest::addColumn<bool>("moved");
    // The samples lie at 0, 60 and 120 s and the next is due at 180 s. A change at 90 s moves the
    // sample of 120 s to 89 s; a change at 150 s already lies after it and moves nothing.
    QTest::newRow("90 s before") << 90 << true;
    QTest::newRow("30 s before") << 30 << false;
}

void HlsPageStoreTest::cycleChangeMovesPreviousSample()
{
    QFETCH(int, secondsBefore);
    QFETCH(bool, moved);
    FakeHlsStore store;
    HlsPageBuilder b;
    b.start(start(kT0)).measurement(sample(1000, true), 9).measurement(sample(1010), 9).measurement(sample(1020), 9);
    // Next measurement due at kT0 + 3 min; the cycle changed before it.
    HlsPageBuilder::Status st;
    st.time = kT0.addSecs(180 - secondsBefore);
    st.storedCycle = 1;
    b.status(st);
    PrzetworzStroneHLS(b.page(), store, kController, options());
    const auto samples = store.samplesOf(1);
    QCOMPARE(samples[2].time, moved ? st.time.addSecs(-1) : kT0.addSecs(120));
    QCOMPARE(samples[1].time, kT0.addSecs(60));
}

void HlsPageStoreTest::beloraStepNameAndRepeatedSample()
{
    FakeHlsStore store;
    HlsPageBuilder b;
    b.start(start(kT0)).measurement(sample(1000, true), 9).measurement(sample(1010), 9);
    HlsPageBuilder::Status st;
    st.time = kT0.addSecs(150);
    st.storedStep = 0;
    st.length = 40;
    // The text has a number before the name; the name is stored without it.
    st.tail = "3 SUSZENIE";
    b.status(st);
    PrzetworzStroneHLS(b.page(), store, kController, options("belora"));
    QCOMPARE(store.data.stepNames, std::vector<QString>{QStringLiteral("SUSZENIE")});
    const auto samples = store.samplesOf(1);
    QCOMPARE(samples.size(), size_t(3));
    QCOMPARE(samples[2].time, kT0.addSecs(61));  // the last one again, a second later
    QCOMPARE(samples[2].values.tempKomory, 1010);
    // The 3 in the text is not used as the phase.
    QCOMPARE(samples[2].phase, 1);  // the step number of the name
}

void HlsPageStoreTest::identifiersAndOperatorActions()
{
    FakeHlsStore store;
    std::array<QByteArray, 12> f;
    f[0] = "LOT 1";
    f[4] = "E5";
    HlsPageBuilder b;
    // Logged 10 s before the process starts and ahead of the start record, so the action is tied
    // to the controller and not to a process.
    b.operatorAction(kT0.addSecs(-10), 4, 2);
    b.start(start(kT0)).identifiers(f).measurement(sample(1000, true), 9);
    PrzetworzStroneHLS(b.page(), store, kController, options());
    QCOMPARE(store.data.headers[0].ids[0], QStringLiteral("LOT 1"));
    // Field 4 keeps its position; the empty fields before it are not closed up.
    QCOMPARE(store.data.headers[0].ids[4], QStringLiteral("E5"));
    QCOMPARE(store.data.actions.size(), size_t(1));
    QCOMPARE(store.data.actions[0].menu, 4);
    QCOMPARE(store.data.actions[0].operatorNumber, 2);
    QCOMPARE(store.data.actions[0].controller, kController);
    QCOMPARE(store.data.actions[0].time, kT0.addSecs(-10));
}

void HlsPageStoreTest::readPassStoresAndAcknowledges()
{
    FakeHlsStore store;
    FakeRing ring;
    ring.pages[0] = fullProcessPage(kT0);
    // 4095 is the last page of the ring, so this pass has to wrap to page 0.
    ring.readPointer = 4095;
    int count = 0;
    const HlsReadOutcome out
        = czytajNastepnaStroneHLS(ring.readPointer, store, kController, options(), ring.io(), count);
    QCOMPARE(out.strona, 0);
    QVERIFY(out.zapisana);
    QVERIFY(out.potwierdzona);
    QCOMPARE(ring.readPointer, 0);
    QCOMPARE(ring.dump.size(), 1);
    QCOMPARE(ring.dump[0], ring.pages[0]);
    QCOMPARE(count, 1000);
    QCOMPARE(ring.progress, (QList<QPair<int, int>>{{500, 0}, {1000, 1}}));
    // One commit for the whole page, so header, samples and end stand or fall together.
    QCOMPARE(store.commits, 1);
    QCOMPARE(store.data.samples.size(), size_t(5));
}

void HlsPageStoreTest::erasedPageIsAcknowledged()
{
    FakeHlsStore store;
    FakeRing ring;
    // No page is set, so page 11 reads as erased. It must be acknowledged although it stores
    // nothing, or each pass would come back to it.
    ring.readPointer = 10;
    int count = 0;
    const HlsReadOutcome out
        = czytajNastepnaStroneHLS(ring.readPointer, store, kController, options(), ring.io(), count);
    QVERIFY(out.potwierdzona);
    QCOMPARE(ring.readPointer, 11);
    QVERIFY(store.data.headers.empty());
    QVERIFY(store.data.samples.empty());
}

void HlsPageStoreTest::failedReadLeavesPointer()
{
    FakeHlsStore store;
    FakeRing ring;
    ring.pages[6] = fullProcessPage(kT0);
    ring.readPointer = 5;
    ring.readFailures = 1;
    int count = 0;
    const HlsReadOutcome out
        = czytajNastepnaStroneHLS(ring.readPointer, store, kController, options(), ring.io(), count);
    QCOMPARE(out.wynikOdczytu, 2);
    QVERIFY(!out.potwierdzona);
    QCOMPARE(ring.readPointer, 5);
    QVERIFY(ring.dump.isEmpty());
    // A page that could not be read leads to neither a commit nor a rollback.
    QCOMPARE(store.commits + store.rollbacks, 0);
    // The first 500 are counted even for a failed read; the second 500, which a finished page
    // brings, are missing.
    QCOMPARE(count, 500);
}

void HlsPageStoreTest::storeFailureRollsBackAndLeavesPageUnread_data()
{
    QTest::addColumn<bool>("noted");
    // The store either throws at the failing write or notes the failure and refuses the commit.
    // The pass must come out the same in both cases.
    QTest::newRow("thrown by the write") << false;
    QTest::newRow("noted, the commit refused") << true;
}

void HlsPageStoreTest::storeFailureRollsBackAndLeavesPageUnread()
{
    QFETCH(bool, noted);
    FakeRing ring;
    ring.pages[6] = fullProcessPage(kT0);
    ring.readPointer = 5;
    // The page makes seven writes, the header, five samples and the end, and each of them fails in
    // one turn of the loop.
    for (int failAt = 1; failAt <= 7; ++failAt) {
        FakeHlsStore store;
        store.failAtWrite = failAt;
        store.failureNoted = noted;
        int count = 0;
        const HlsReadOutcome out
            = czytajNastepnaStroneHLS(ring.readPointer, store, kController, options(), ring.io(), count);
        QVERIFY2(!out.zapisana && !out.potwierdzona, qPrintable(QString::number(failAt)));
        QCOMPARE(out.blad, QStringLiteral("connection lost"));
        QCOMPARE(ring.readPointer, 5);
        QVERIFY(store.data.headers.empty());
        QVERIFY(store.data.samples.empty());
        QCOMPARE(store.rollbacks, 1);

        // The same store goes on after its rollback, so anything left of the failed try would show
        // up as a second header or as extra samples.
        store.failAtWrite = 0;
        const HlsReadOutcome next
            = czytajNastepnaStroneHLS(ring.readPointer, store, kController, options(), ring.io(), count);
        QVERIFY(next.potwierdzona);
        QCOMPARE(store.data.headers.size(), size_t(1));
        QCOMPARE(store.data.samples.size(), size_t(5));
        QVERIFY(store.data.headers[0].end.isValid());
        // The second pass moved the pointer to 6; the next turn needs page 6 unread again.
        ring.readPointer = 5;
    }
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included below it.
QTEST_GUILESS_MAIN(HlsPageStoreTest)
#include "tst_hlspagestore.moc"
