// The TKS register image: the word decoder and the walk over images the simulator's image
// builder writes, against a store that records what the walk asks of it.
#include <QtTest>

#include "common/text/DelphiTime.h"
#include "sim/TksImageBuilder.h"
#include "vyx/comm/logs/tks/TksWriter.h"
#include "vyx/comm/logs/tks/TksParser.h"
#include "vyx/comm/logs/tks/TksRegistrationFile.h"

using namespace vyx;
using namespace vyx::tkslog;
using Builder = sim::TksImageBuilder;

namespace {

// Records the walk's calls; no process is stored before the walk.
class RecordingStore final : public TksWriter {
public:
    // One stored sample as the walk handed it over, with temperatures in tenths of a degree: a raw
    // chamber value of 20 arrives as 200. The field order matters, because row() fills this struct
    // by position.
    struct Row {
        int idProces = 0;
        QDateTime time;
        int chamber = 0;
        int core = 0;
        int humidity = 0;
        int alarm = 0;
        int alarmNumber = 0;
        int cycleMinute = 0;
    };
    // One process header. A process has no id field: its id is its place in the list plus one. The
    // end stays an invalid QDateTime until ZamknijProces sets it, which is how the tests tell an
    // open process from a closed one.
    struct Process {
        int number = 0;
        QDateTime start;
        int program = 0;
        QStringList ids;
        QDateTime end;
    };

    // Uses the same search as ZnajdzProcesPoNumerze and does not look at whether the process has
    // an end, so the two lookups differ only in the byNumber mark.
    int ZnajdzOtwartyProces(int, int nr, const QString&, double start) override { return find(nr, start); }
    int ZnajdzProcesPoNumerze(int, int nr, double start) override
    {
        // The mark is never cleared, so it says whether this lookup was used at any time in the
        // store's life. Each test makes a new store.
        byNumber = true;
        return find(nr, start);
    }
    int DodajNaglowekProcesu(int, double start, int program, int nr, const QStringList& ids) override
    {
        // Refuses before anything is recorded, so a test with failHeaders set sees neither a
        // process nor a usable id.
        if (failHeaders)
            return -1;
        processes << Process{nr, text::wallClockFromDelphiDate(start), program, ids, {}};
        // The size after the append is the new process's id: the first header gets 1, the second
        // 2. find() returns ids by the same rule.
        return int(processes.size());
    }
    double CzasOstatniejProbki(int idProces) override
    {
        // Takes the latest time among the process's rows, not the last one written, since a
        // correction may have moved the last row back. A process with no rows gives 0.
        double last = 0;
        for (const Row& r : rows)
            if (r.idProces == idProces)
                last = std::max(last, text::toDelphiDate(r.time));
        return last;
    }
    bool DodajProbke(const store::PlainSample& s) override
    {
        rows << row(s);
        return true;
    }
    bool PoprawOstatniaProbke(const store::PlainSample& s) override
    {
        // The correction is kept as it was asked for as well as applied below, so a test can tell
        // a corrected row from one stored that way at once.
        fixes << row(s);
        // Searching from the end finds the newest row of this process even when rows of another
        // follow it. With no such row the list stays as it is, and the call still returns true.
        for (qsizetype i = rows.size() - 1; i >= 0; --i)
            if (rows[i].idProces == s.idProces) {
                rows[i] = row(s);
                break;
            }
        return true;
    }
    void ZamknijProces(int idProces, double end) override
    {
        // Expects an id that DodajNaglowekProcesu gave out: id 1 closes processes[0]. There is no
        // range check, so 0 or -1 would index outside the list.
        processes[idProces - 1].end = text::wallClockFromDelphiDate(end);
    }
    // This store reports failure only through the -1 of a refused header, so the walk has to act
    // on that return value alone.
    bool failed() const override { return false; }

    QList<Process> processes;
    QList<Row> rows;
    QList<Row> fixes;
    bool byNumber = false;
    bool failHeaders = false;

private:
    // Both the number and the start must match, so a number used again at another time is a
    // different process. The start is converted as it was when stored, which makes the exact
    // comparison hold. Returns the id counted from 1, or -1 when nothing matches.
    int find(int nr, double start) const
    {
        for (qsizetype i = 0; i < processes.size(); ++i)
            if (processes[i].number == nr && processes[i].start == text::wallClockFromDelphiDate(start))
                return int(i + 1);
        return -1;
    }
    static Row row(const store::PlainSample& s)
    {
        return {s.idProces,    text::wallClockFromDelphiDate(s.time),
                s.temperature, s.coreTemperature,
                s.humidity,    s.alarm,
                s.alarmNumber, s.cycleMinute};
    }
};

// A header in March 2026 with a two-minute interval. The expected times below follow from it: the
// first sample is at the header's time and each later one is two minutes on, so a block at 08:00
// gives 08:00, 08:02, 08:04.
Builder::Header headerAt(int day, int hour, int minute = 0)
{
    Builder::Header h;
    h.year = 2026;
    h.month = 3;
    h.day = day;
    h.hour = hour;
    h.minute = minute;
    h.interval = 2;
    h.program = 3;
    return h;
}

// A block start with its header, eight ring words in all: four for the start and four for the
// header. The samples written after it follow directly.
Builder::Block blockOf(int number, const Builder::Header& h)
{
    Builder::Block b;
    b.processNumber = number;
    b.header = h;
    b.digits = {1, 2, 3, 4, 5, 6, 7, 8};
    return b;
}

// The expected times carry the UTC spec because QDateTime compares instants. With local time the
// same clock reading would match or not depending on the machine's zone.
QDateTime utc(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
}

// Runs the walk over the builder's image with the settings the tests share and returns its result
// code. Pass posts to collect the progress counts; without it they are dropped.
int walk(const Builder& b, RecordingStore& store, TksWalkOptions o = {}, QList<int>* posts = nullptr)
{
    // Only an unset type is filled in, so headerCheck can pass its own device type through.
    if (o.deviceType.isEmpty())
        o.deviceType = QStringLiteral("tks2100");
    o.idLogger = 7;
    int count = 0;
    return walkTksImage(
        b.image(), o, store,
        [posts](int c, int phase) {
            // On a mismatch QCOMPARE returns from the lambda only: the test is marked failed, but
            // the walk runs on to its end.
            QCOMPARE(phase, 1);
            if (posts)
                *posts << c;
        },
        count);
}

}  // namespace

// Most tests here write an image with the builder, walk it into a fresh RecordingStore and compare
// what was recorded. The others call the parser or the file functions directly. Qt Test runs a
// function once for each row of its _data twin.
class TksImageTest : public QObject {
    Q_OBJECT

private slots:
    // The rows are the two ends of each kind's range in the word's first byte. The top two bits
    // decide, except that 10 is split by the third bit: 0x9F is still a header, 0xA0 a block
    // start.
    void wordKinds_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("kind");
        QTest::newRow("0x00") << 0x00 << int(WordKind::Empty);
        QTest::newRow("0x3F") << 0x3F << int(WordKind::Empty);
        QTest::newRow("0x40") << 0x40 << int(WordKind::Sample);
        QTest::newRow("0x7F") << 0x7F << int(WordKind::Sample);
        QTest::newRow("0x80") << 0x80 << int(WordKind::Header);
        QTest::newRow("0x9F") << 0x9F << int(WordKind::Header);
        QTest::newRow("0xA0") << 0xA0 << int(WordKind::BlockStart);
        QTest::newRow("0xBF") << 0xBF << int(WordKind::BlockStart);
        QTest::newRow("0xC0") << 0xC0 << int(WordKind::Event);
        QTest::newRow("0xFF") << 0xFF << int(WordKind::Event);
    }
    void wordKinds()
    {
        QFETCH(int, first);
        QFETCH(int, kind);
        QCOMPARE(int(wordKind(quint8(first))), kind);
    }

    // Every header field at its largest value and at a mixed one, through the builder's bit
    // table and back.
    void headerFields_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("largest");
        QTest::newRow("tks2100 mixed") << "tks2100" << false;
        QTest::newRow("tks2100 largest") << "tks2100" << true;
        QTest::newRow("tks150 cycle from 1") << "tks150" << false;
    }
    void headerFields()
    {
        QFETCH(QString, type);
        QFETCH(bool, largest);
        Builder::Header h;
        // The largest values fill each field's bits, so a mask that is too narrow or overlaps its
        // neighbour shows up. The year is stored from 2000 in seven bits, hence 2127.
        h.year = largest ? 2127 : 2026;
        h.month = largest ? 12 : 7;
        h.day = largest ? 31 : 9;
        h.hour = largest ? 23 : 13;
        h.minute = largest ? 59 : 41;
        h.phase = largest ? 31 : 5;
        h.cycleHours = largest ? 127 : 2;
        // Minutes of 63 are no clock reading but the field's limit. The decoder adds them without
        // a check: 127 hours and 63 minutes give 7683.
        h.cycleMinutes = largest ? 63 : 17;
        h.program = largest ? 63 : 12;
        h.storedCycle = largest ? 31 : 4;
        h.interval = largest ? 255 : 3;
        h.phaseTime1 = largest ? 255 : 45;
        h.setHumidity = largest ? 127 : 65;
        h.setCore = largest ? 511 : 72;
        h.setTemperature = largest ? 511 : 185;
        h.setCycleHours = largest ? 127 : 1;
        h.setCycleMinutes = largest ? 63 : 30;
        // header() works on the bytes it is given, so the parser needs no image here, only the
        // type that sets the cycle's base.
        const TksHeader d = TksParser({}, type).header(Builder::headerBytes(h));
        QVERIFY(d.valid);
        QCOMPARE(d.start, utc(h.year, h.month, h.day, h.hour, h.minute));
        QCOMPARE(d.phase, h.phase);
        QCOMPARE(d.cycleMinute, h.cycleHours * 60 + h.cycleMinutes);
        QCOMPARE(d.program, h.program);
        // The stored cycle counts from 0 except on the tks150, where it is taken as it stands: a
        // stored 4 reads as 5 on a tks2100 and as 4 on a tks150.
        QCOMPARE(d.cycle, h.storedCycle + (type == "tks150" ? 0 : 1));
        QCOMPARE(d.interval, h.interval);
        QCOMPARE(d.phaseTime1, h.phaseTime1);
        QCOMPARE(d.setHumidity, h.setHumidity);
        QCOMPARE(d.setCore, h.setCore);
        QCOMPARE(d.setTemperature, h.setTemperature);
        QCOMPARE(d.setCycleMinutes, h.setCycleHours * 60 + h.setCycleMinutes);
    }

    void headerDates_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("hour");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<bool>("valid");
        // 29 February is moved to 1 March for 2023, while the same day in 2022 voids the header. A
        // void header has valid false and a start of 1 January 2000, so the start alone must not
        // be used as a date.
        QTest::newRow("29 February 2023 is 1 March") << 2023 << 2 << 29 << 6 << utc(2023, 3, 1, 6, 0) << true;
        QTest::newRow("29 February 2024 stays") << 2024 << 2 << 29 << 6 << utc(2024, 2, 29, 6, 0) << true;
        QTest::newRow("29 February 2022 voids") << 2022 << 2 << 29 << 6 << utc(2000, 1, 1, 0, 0) << false;
        QTest::newRow("month 13 voids") << 2026 << 13 << 1 << 6 << utc(2000, 1, 1, 0, 0) << false;
        QTest::newRow("day 0 voids") << 2026 << 5 << 0 << 6 << utc(2000, 1, 1, 0, 0) << false;
        QTest::newRow("hour 24 voids") << 2026 << 5 << 3 << 24 << utc(2000, 1, 1, 0, 0) << false;
    }
    void headerDates()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, hour);
        QFETCH(QDateTime, start);
        QFETCH(bool, valid);
        Builder::Header h;
        h.year = year;
        h.month = month;
        h.day = day;
        h.hour = hour;
        const TksHeader d = TksParser({}, "tks2100").header(Builder::headerBytes(h));
        QCOMPARE(d.valid, valid);
        QCOMPARE(d.start, start);
    }

    void sampleWord_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("humidity");
        // 127 and 2047 fill the humidity's seven bits and the core's eleven. The types without
        // humidity must give 0 even though the bits in the word are set.
        QTest::newRow("tks2100") << "tks2100" << 127;
        QTest::newRow("tks051n has no humidity") << "tks051n" << 0;
        QTest::newRow("tks050n has no humidity") << "tks050n" << 0;
    }
    void sampleWord()
    {
        QFETCH(QString, type);
        QFETCH(int, humidity);
        Builder b;
        b.sample(127, 2047, 1234);
        const TksSample s = TksParser(b.image(), type).sample(Builder::kFirstRingWord);
        QCOMPARE(s.humidity, humidity);
        QCOMPARE(s.core, 2047);
        QCOMPARE(s.chamber, 1234);
    }

    // The ring's oldest block: the walk starts there, runs to word 8191 and goes on at 2048.
    void oldestBlockFirst()
    {
        Builder b;
        b.block(blockOf(1, headerAt(14, 10))).sample(50, 60, 70).sample(50, 61, 71);
        // The block at 5000 is later in the ring but two hours older than the one at its start, so
        // the walk has to begin in the middle and store process 2 before process 1.
        b.at(5000).block(blockOf(2, headerAt(14, 8))).sample(40, 30, 20);
        QCOMPARE(TksParser(b.image(), "tks2100").oldestBlock(), 5000);
        RecordingStore s;
        QList<int> posts;
        QCOMPARE(walk(b, s, {}, &posts), kTksWalkOk);
        QCOMPARE(s.processes.size(), 2);
        QCOMPARE(s.processes[0].number, 2);
        QCOMPARE(s.processes[1].number, 1);
        QCOMPARE(s.rows.size(), 3);
        QCOMPARE(s.rows[0].chamber, 200);
        QCOMPARE(s.rows[0].time, utc(2026, 3, 14, 8, 0));
        QCOMPARE(s.rows[1].time, utc(2026, 3, 14, 10, 0));
        QCOMPARE(s.rows[2].time, utc(2026, 3, 14, 10, 2));
        QCOMPARE(s.rows[2].core, 610);
        QCOMPARE(s.rows[2].humidity, 50);
        // +1 first, +5 every 320 words of the ring's 6144, +3 at the end.
        QCOMPARE(posts.first(), 1);
        // 6144 / 320 is 19.2, so 19 full steps are posted between the first and the last post. The
        // counts are running totals: 1 + 19 * 5 + 3 = 99.
        QCOMPARE(posts.size(), 1 + 19 + 1);
        QCOMPARE(posts.last(), 1 + 19 * 5 + 3);
        const QList<Builder::ExpectedRow> expected = b.expectedRows();
        QCOMPARE(expected.size(), 3);
        // The builder keeps its rows in writing order; the walk starts at the oldest block.
        QCOMPARE(expected[2].time, s.rows[0].time);
        QCOMPARE(expected[1].time, s.rows[2].time);
    }

    // A block written across the ring's end: its header is at the ring's start.
    void blockAcrossTheRingEnd()
    {
        Builder b;
        // An older block elsewhere in the ring makes the walk start at 4000, so it reaches the
        // split block from before the ring's end and has to wrap to finish it.
        b.at(4000).block(blockOf(2, headerAt(13, 8))).sample(40, 30, 20);
        b.at(8188).block(blockOf(3, headerAt(14, 9, 30))).sample(41, 31, 21).sample(42, 32, 22);
        // The block start takes 8188 to 8191, the header wraps to 2048 to 2051 and the two samples
        // take 2052 and 2053, which leaves the next free word at 2054.
        QCOMPARE(b.position(), 2054);
        RecordingStore s;
        QCOMPARE(walk(b, s), kTksWalkOk);
        QCOMPARE(s.processes.size(), 2);
        QCOMPARE(s.processes[1].number, 3);
        QCOMPARE(s.processes[1].start, utc(2026, 3, 14, 9, 30));
        QCOMPARE(s.rows.size(), 3);
        QCOMPARE(s.rows[2].time, utc(2026, 3, 14, 9, 32));
        QCOMPARE(s.rows[2].chamber, 220);
    }

    // A block at the ring's end whose header place is empty: the header is at the ring's start.
    void headerAtTheRingStart()
    {
        Builder b;
        b.at(4000).block(blockOf(2, headerAt(13, 8))).sample(40, 30, 20);
        // The block fills 8184 to 8191. The next line blanks its header at 8188 to 8191, so the
        // header has to be found at word 2048. These four empty words must not be taken for the
        // end of the process.
        b.at(8184).block(blockOf(3, headerAt(14, 9, 30)));
        b.at(8188).empty(4);
        b.at(Builder::kFirstRingWord).header(headerAt(14, 9, 30)).sample(41, 31, 21).sample(42, 32, 22);
        RecordingStore s;
        QCOMPARE(walk(b, s), kTksWalkOk);
        QCOMPARE(s.processes.size(), 2);
        QCOMPARE(s.processes[1].number, 3);
        QCOMPARE(s.processes[1].start, utc(2026, 3, 14, 9, 30));
        QCOMPARE(s.rows.size(), 3);
        QCOMPARE(s.rows[1].time, utc(2026, 3, 14, 9, 30));
        QCOMPARE(s.rows[2].time, utc(2026, 3, 14, 9, 32));
    }

    void processEnds_data()
    {
        QTest::addColumn<bool>("ldControl");
        QTest::addColumn<int>("rows");
        QTest::newRow("without LD_CONTROL") << false << 2;
        QTest::newRow("with LD_CONTROL") << true << 3;
    }
    // Four empty words end a process; a later sample without a new block continues it only
    // with LD_CONTROL.
    void processEnds()
    {
        QFETCH(bool, ldControl);
        QFETCH(int, rows);
        Builder b;
        b.block(blockOf(1, headerAt(14, 8))).sample(1, 2, 3).sample(1, 2, 4).empty(4).sample(1, 2, 5);
        RecordingStore s;
        TksWalkOptions o;
        o.ldControl = ldControl;
        QCOMPARE(walk(b, s, o), kTksWalkOk);
        QCOMPARE(s.rows.size(), rows);
        // The empty words take no time: the third sample is at 08:04, two intervals after the
        // start, as if it followed the second one directly.
        if (ldControl)
            QCOMPARE(s.rows[2].time, utc(2026, 3, 14, 8, 4));
        // Three empty words do not end it.
        Builder c;
        c.block(blockOf(1, headerAt(14, 8))).sample(1, 2, 3).empty(3).sample(1, 2, 5);
        RecordingStore t;
        QCOMPARE(walk(c, t), kTksWalkOk);
        QCOMPARE(t.rows.size(), 2);
    }

    // Code 13 with alarm 21: the sample is stored one interval early, moved one more interval
    // back, and the process closes at the stored time.
    void endEvent1321()
    {
        Builder b;
        // The last sample would fall at 08:04. It is stored at 08:02, then corrected to 08:00,
        // while the process keeps 08:02 as its end. The first two samples stay at 08:00 and 08:02.
        b.block(blockOf(1, headerAt(14, 8))).sample(1, 2, 30).sample(1, 2, 31).event(13, 21).sample(1, 2, 32);
        RecordingStore s;
        QCOMPARE(walk(b, s), kTksWalkOk);
        QCOMPARE(s.rows.size(), 3);
        QCOMPARE(s.fixes.size(), 1);
        QCOMPARE(s.fixes[0].time, utc(2026, 3, 14, 8, 0));
        QCOMPARE(s.fixes[0].chamber, 320);
        QCOMPARE(s.fixes[0].alarm, 13);
        QCOMPARE(s.fixes[0].alarmNumber, 21);
        QCOMPARE(s.rows[2].time, utc(2026, 3, 14, 8, 0));  // the stored row as corrected
        QCOMPARE(s.processes[0].end, utc(2026, 3, 14, 8, 2));
    }

    void eventCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("alarm");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QDateTime>("lastTime");
        QTest::addColumn<bool>("closed");
        // An alarm with another code: one interval earlier (not before the start).
        QTest::newRow("alarm 5 with code 4") << 4 << 5 << 2 << utc(2026, 3, 14, 8, 0) << false;
        // Without an event the second sample falls at 08:02. Code 10 puts it one interval later,
        // at 08:04, and the process stays open.
        QTest::newRow("code 10 moves on") << 10 << 0 << 2 << utc(2026, 3, 14, 8, 4) << false;
        QTest::newRow("code 7 closes") << 7 << 0 << 2 << utc(2026, 3, 14, 8, 2) << true;
        // The sample after the event replaces the first one instead of adding a row, so one row is
        // left, still at 08:00.
        QTest::newRow("code 3 corrects, closes") << 3 << 0 << 1 << utc(2026, 3, 14, 8, 0) << true;
    }
    void eventCodes()
    {
        QFETCH(int, code);
        QFETCH(int, alarm);
        QFETCH(int, rows);
        QFETCH(QDateTime, lastTime);
        QFETCH(bool, closed);
        Builder b;
        b.block(blockOf(1, headerAt(14, 8))).sample(1, 2, 30).event(code, alarm).sample(1, 2, 31);
        RecordingStore s;
        QCOMPARE(walk(b, s), kTksWalkOk);
        QCOMPARE(s.rows.size(), rows);
        QCOMPARE(s.rows.last().time, lastTime);
        // The end is valid only if the walk called ZamknijProces, so this checks the closing
        // itself and not the time.
        QCOMPARE(s.processes[0].end.isValid(), closed);
    }

    void halfDegrees()
    {
        Builder::Block blk = blockOf(1, headerAt(14, 8));
        blk.halfDegrees = true;
        Builder b;
        b.block(blk).sample(1, 145, 161);
        RecordingStore s;
        QCOMPARE(walk(b, s), kTksWalkOk);
        // In a half-degree block the raw value counts halves: 161 is 80.5 degrees, stored as 805
        // tenths. In an ordinary block 161 would be 1610.
        QCOMPARE(s.rows[0].chamber, 805);
        QCOMPARE(s.rows[0].core, 725);
        QCOMPARE(b.expectedRows()[0].chamber, 805);
    }

    void identifiers_data()
    {
        QTest::addColumn<QList<int>>("digits");
        QTest::addColumn<bool>("split");
        QTest::addColumn<QStringList>("ids");
        const QStringList none(8, QString());
        QStringList whole = none;
        whole[0] = "12340056";
        QTest::newRow("whole") << QList<int>{1, 2, 3, 4, 0, 0, 5, 6} << false << whole;
        QTest::newRow("all zeros") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0} << false << none;
        QStringList over = none;
        over[0] = "10000009";
        // The 12 in second place becomes a 0 and keeps its place, so the later digits do not
        // shift.
        QTest::newRow("above 9 counts as 0") << QList<int>{1, 12, 0, 0, 0, 0, 0, 9} << false << over;
        QStringList parts = none;
        parts[0] = "1234";
        parts[3] = "56";
        // The lengths cut 12340056 into 1234, nothing, 00 and 56. A part of zeros only is left
        // empty, as a whole identifier of zeros is, and 56 stays at index 3.
        QTest::newRow("split 4, 0, 2, 2") << QList<int>{1, 2, 3, 4, 0, 0, 5, 6} << true << parts;
    }
    void identifiers()
    {
        QFETCH(QList<int>, digits);
        QFETCH(bool, split);
        QFETCH(QStringList, ids);
        Builder::Block blk = blockOf(1, headerAt(14, 8));
        for (int i = 0; i < 8; ++i)
            blk.digits[size_t(i)] = digits[i];
        Builder b;
        b.block(blk).sample(1, 2, 3);
        RecordingStore s;
        TksWalkOptions o;
        o.splitIdentifier = split;
        o.splitLengths = {4, 0, 2, 2, 0, 0, 0, 0};
        QCOMPARE(walk(b, s, o), kTksWalkOk);
        QCOMPARE(s.processes[0].ids, ids);
    }

    void headerCheck_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("dontCheck");
        QTest::addColumn<int>("processes");
        QTest::newRow("checked: not a header") << "tks2100" << false << 0;
        QTest::newRow("DontCheckHeader") << "tks2100" << true << 1;
        // The option is off in this row: the type alone is enough for the header to be accepted
        // unchecked.
        QTest::newRow("tks106n") << "tks106n" << false << 1;
    }
    // A block whose header's first byte is 0 (the controller left the kind bits out).
    void headerCheck()
    {
        QFETCH(QString, type);
        QFETCH(bool, dontCheck);
        QFETCH(int, processes);
        Builder::Block blk = blockOf(1, headerAt(14, 8));
        Builder b;
        b.block(blk);
        QByteArray h = Builder::headerBytes(blk.header);
        // A first byte of 0 makes the word's kind Empty instead of Header, while the remaining
        // header bytes stay as they were.
        h[0] = 0;
        // Overwrites the header that block() wrote four words after the block start. The four
        // words end where the block ended, so the sample below lands in its usual place.
        b.at(Builder::kFirstRingWord + 4).word(h.mid(0, 4)).word(h.mid(4, 4)).word(h.mid(8, 4)).word(h.mid(12, 4));
        b.sample(1, 2, 3);
        RecordingStore s;
        TksWalkOptions o;
        o.deviceType = type;
        o.dontCheckHeader = dontCheck;
        QCOMPARE(walk(b, s, o), kTksWalkOk);
        QCOMPARE(s.processes.size(), processes);
        // The image holds one sample, so the row count equals the process count. With the header
        // refused, the sample after it has no process and is not stored.
        QCOMPARE(s.rows.size(), processes);
        if (processes)
            QCOMPARE(s.processes[0].start, utc(2026, 3, 14, 8, 0));
    }

    // A header on its own continues the last process after its start event.
    void headerAloneAfterEnd()
    {
        Builder b;
        b.block(blockOf(1, headerAt(14, 8))).sample(1, 2, 3).empty(4);
        // The new header sets the clock again: the sample is stored at 09:00, not at 08:02 where
        // the first header's count would have put it.
        b.header(headerAt(14, 9)).event(8, 0).sample(1, 2, 4);
        RecordingStore s;
        QCOMPARE(walk(b, s), kTksWalkOk);
        QCOMPARE(s.rows.size(), 2);
        QCOMPARE(s.rows[1].time, utc(2026, 3, 14, 9, 0));
    }

    // The verification stores only the process of the number it checks, found by number.
    void verificationStoresOnlyItsNumber()
    {
        // The wanted process stands between two others, so the walk must skip one before it and
        // stop storing after it. The store begins empty, so the lookup by number finds nothing and
        // the header is added.
        Builder b;
        b.block(blockOf(5, headerAt(14, 8))).sample(1, 2, 3).sample(1, 2, 4).empty(4);
        b.block(blockOf(6, headerAt(14, 9))).sample(1, 2, 5).empty(4);
        b.block(blockOf(7, headerAt(14, 10))).sample(1, 2, 6);
        RecordingStore s;
        TksWalkOptions o;
        o.verifiedNumber = 6;
        QCOMPARE(walk(b, s, o), kTksWalkOk);
        QVERIFY(s.byNumber);
        QCOMPARE(s.processes.size(), 1);
        QCOMPARE(s.processes[0].number, 6);
        QCOMPARE(s.rows.size(), 1);
        QCOMPARE(s.rows[0].chamber, 50);
    }

    void headerNotStoredStops()
    {
        Builder b;
        b.block(blockOf(5, headerAt(14, 8))).sample(1, 2, 3);
        RecordingStore s;
        s.failHeaders = true;
        // A refused header must end the walk with its own code. Going on would hand the store
        // samples with -1 as their process.
        QCOMPARE(walk(b, s), kTksWalkStoreFailed);
        QVERIFY(s.rows.isEmpty());
    }

    void numberFromName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("image") << "2026-03-14 083000_17_.log" << 17;
        QTest::newRow("with folder") << "/x/data/2026-03-14 083000_17_.log" << 17;
        QTest::newRow("no underscore") << "2026-03-14 083000.log" << -1;
        QTest::newRow("one underscore") << "2026-03-14 083000_17.log" << -1;
        QTest::newRow("not a number") << "2026-03-14 083000_ab_.log" << -1;
        // The number needs an underscore on both sides and digits between them. Since 0 is a valid
        // number, callers have to test for -1 and not for zero.
        QTest::newRow("empty between") << "2026-03-14 083000__.log" << -1;
        QTest::newRow("0") << "a_0_" << 0;
    }
    void numberFromName()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        QCOMPARE(NumerZNazwyPliku(name), number);
        // The name writer and the name reader have to agree: a change to the file name's form in
        // one must be made in the other.
        QCOMPARE(NumerZNazwyPliku(NazwaPlikuRejestracji(QDateTime(QDate(2026, 3, 14), QTime(8, 30)), 17)), 17);
        QCOMPARE(NazwaPlikuRejestracji(QDateTime(QDate(2026, 3, 4), QTime(8, 5, 9)), 17),
                 QString("2026-03-04 080509_17_.log"));
    }

    void imageFileSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("result");
        QTest::newRow("32768") << 32768 << 0;
        QTest::newRow("32767") << 32767 << kTksNoImage;
        QTest::newRow("32769") << 32769 << kTksNoImage;
        QTest::newRow("empty") << 0 << kTksNoImage;
        // A size of -1 stands for no file at all: the test body then skips writing one.
        QTest::newRow("missing") << -1 << kTksNoImage;
    }
    void imageFileSize()
    {
        QFETCH(int, size);
        QFETCH(int, result);
        QTemporaryDir dir;
        const QString name = dir.filePath("image.log");
        // The block closes the file when it ends, so all bytes are on disk before the image is
        // read back.
        if (size >= 0) {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(size, '\x5A'));
        }
        // Old content of another length shows that the buffer is replaced in every case. After a
        // failed read it holds a full-size image of zeros, so a caller must go by the result and
        // not by the size.
        QByteArray image("old");
        QCOMPARE(CzytajObrazRejestracji(name, image), result);
        QCOMPARE(image.size(), kImageSize);
        QCOMPARE(image.at(100), result == 0 ? '\x5A' : '\0');
    }
};

// The guiless main creates a QCoreApplication, so the test runs on a machine without a display.
QTEST_GUILESS_MAIN(TksImageTest)
#include "tst_tksimage.moc"
