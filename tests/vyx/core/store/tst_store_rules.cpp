/*
 * Pins down the numeric limits and decisions behind storing process records: which stored process
 * a start or sample belongs to, which values are kept and which become NULL, which alarm code
 * results, and how raw record bytes are decoded. The tests call the rule functions directly and
 * compare plain values or a QVariantMap keyed by column name, so no database is opened. The larger
 * checks are tables: a function ending in _data fills rows, and the test of the same name without
 * the suffix runs once per row. Times are doubles counted in days from a fixed base moment, so
 * results don't depend on the clock.
 */
#include <QtTest>

#include "common/text/DelphiTime.h"
#include "vyx/core/store/ProcessRecords.h"
#include "vyx/core/store/ProcessRules.h"

using namespace store;

// Test data columns carry their values as QVariant, so an enum passed through addColumn and QFETCH
// has to be known as a metatype. The macro must stand at global scope and before the first use,
// which is why the names are qualified despite the using directive.
Q_DECLARE_METATYPE(store::StoreSide)
Q_DECLARE_METATYPE(store::EventFamily)
Q_DECLARE_METATYPE(store::PlainLayout)

namespace {

// A whole day counts as 1.0, so kBase + 1 is 10:00 on 2 March 2026.
const double kBase = text::toDelphiDate(QDate(2026, 3, 1), QTime(10, 0));

// Adds an offset to kBase by summing fractions of a day. Arguments may be negative or exceed their
// usual range: at(10, -4) is four hours before day 10, and at(0, 1, 15, 56) is 75 minutes 56
// seconds after the base. One second is about 0.0000116 of a day, far coarser than the resolution
// of a double of this size, so rows one second past a limit are really different values.
double at(int days, int hours = 0, int minutes = 0, int seconds = 0)
{
    return kBase + days + hours / 24.0 + minutes * text::JednaMinuta() + seconds * text::JednaSekunda();
}

}  // namespace

// Qt Test finds the private slots by name and runs them in order of declaration. A table and its
// test are tied together only by the _data suffix, so both must be renamed together, or QFETCH
// finds no data.
class TestStoreRules : public QObject {
    Q_OBJECT

private slots:
    // Clearing a record is partial. Flags, process number, start time and identifiers go back to
    // empty, while czasZmianyZadanych and k2k5BezZamiany must survive, so replacing the function
    // by assigning a fresh record would fail here.
    void clearingKeepsProcessFields()
    {
        TwartZadaneHls r;
        r.flagi = 0x21;
        r.idProcesu = 17;
        r.czasStartu = text::wallClockFromDelphiDate(kBase);
        // Index 11 stands in for the whole array, so a clearing loop that stops early at a lower
        // index is noticed.
        r.identyfikatory[11] = QStringLiteral("X");
        r.czasZmianyZadanych = text::wallClockFromDelphiDate(kBase + 1);
        r.k2k5BezZamiany = 1;
        WyczyscRekordZdarzenia(r);
        QCOMPARE(r.flagi, quint8(0));
        QCOMPARE(r.idProcesu, 0);
        QVERIFY(!r.czasStartu.isValid());
        QVERIFY(r.identyfikatory[11].isEmpty());
        QCOMPARE(r.czasZmianyZadanych, text::wallClockFromDelphiDate(kBase + 1));
        QCOMPARE(r.k2k5BezZamiany, 1);
    }

    // Which stored process a start or record belongs to, per family and side.
    void matchingWindows_data()
    {
        // The rule column picks the function under test, and thread and main hold the expected
        // answers for the two StoreSide values. A stored or lastSample of 0.0 means that the row
        // has no such time.
        QTest::addColumn<QString>("rule");
        QTest::addColumn<double>("stored");      // stored start
        QTest::addColumn<double>("lastSample");  // 0: none
        QTest::addColumn<bool>("endSet");
        QTest::addColumn<double>("time");
        QTest::addColumn<bool>("thread");
        QTest::addColumn<bool>("main");

        // The HLS window is open at its end: 29 days 23 hours still continues the process, exactly
        // 30 days starts a new one. A stored start that lies five days after the new one also
        // continues, so the difference is not taken as an absolute value.
        QTest::newRow("hls 29 d 23 h continues") << "hls" << at(0) << 0.0 << false << at(29, 23) << true << true;
        QTest::newRow("hls 30 d new header") << "hls" << at(0) << 0.0 << false << at(30) << false << false;
        QTest::newRow("hls stored start later") << "hls" << at(5) << 0.0 << false << at(0) << true << true;
        // The two QVEX rules share the number 90 but differ at the edge. A start exactly 90 days
        // later still continues, whereas a record exactly 90 days later is no longer found.
        // Merging the two functions would break one of these rows.
        QTest::newRow("qvex start 90 d continues") << "qvexStart" << at(0) << 0.0 << false << at(90) << true << true;
        QTest::newRow("qvex start 90 d 1 s new")
            << "qvexStart" << at(0) << 0.0 << false << at(90, 0, 0, 1) << false << false;
        QTest::newRow("qvex record 90 d not found")
            << "qvexRecord" << at(0) << 0.0 << false << at(90) << false << false;
        QTest::newRow("qvex record 89 d 23 h found")
            << "qvexRecord" << at(0) << 0.0 << false << at(89, 23) << true << true;
        // This rule measures from the last sample and not from the start, which is why stored is
        // 0.0 here. Two minutes exactly still continues, one second more does not.
        QTest::newRow("prek 2 min continues") << "prek" << 0.0 << at(0) << false << at(0, 0, 2) << true << true;
        QTest::newRow("prek 2 min 1 s new") << "prek" << 0.0 << at(0) << false << at(0, 0, 2, 1) << false << false;
        // Starts less than a minute apart count as the same process, whichever comes first. At
        // exactly 60 seconds the match is gone.
        QTest::newRow("open: start 30 s after") << "open" << at(0, 0, 0, 30) << 0.0 << false << at(0) << true << true;
        QTest::newRow("open: start 30 s before") << "open" << at(0) << 0.0 << false << at(0, 0, 0, 30) << true << true;
        QTest::newRow("open: start 60 s after")
            << "open" << at(0, 0, 1) << at(0, 0, 1) << false << at(0) << false << false;
        // The two sides part here. With a sample four hours old, the thread side still accepts a
        // process that started ten days ago, but the main thread side does not.
        QTest::newRow("open: 10 d, sampled 4 h ago")
            << "open" << at(0) << at(10, -4) << false << at(10) << true << false;
        // Same age as the row before, but the last sample is six hours old instead of four, and
        // that alone ends the match on both sides.
        QTest::newRow("open: 10 d, sampled 6 h ago")
            << "open" << at(0) << at(10, -6) << false << at(10) << false << false;
        // Together with the neighbouring rows this brackets the age limits: the main thread side
        // accepts 4 days and refuses 10, the thread side accepts 10 days and refuses 15, however
        // fresh the last sample is.
        QTest::newRow("open: 4 d, sampled 1 h ago") << "open" << at(0) << at(4, -1) << false << at(4) << true << true;
        QTest::newRow("open: 15 d, sampled 1 h ago")
            << "open" << at(0) << at(15, -1) << false << at(15) << false << false;
        // Without samples there is no recent activity to lean on, so one hour after the start is
        // already too far.
        QTest::newRow("open: no samples, 1 h later") << "open" << at(0) << 0.0 << false << at(0, 1) << false << false;
        // For the terminal type an open process matches even after 100 days without samples. Once
        // its end is set, not even an identical start matches.
        QTest::newRow("terminal: open any time") << "terminal" << at(0) << 0.0 << false << at(100) << true << true;
        QTest::newRow("terminal: ended, same start") << "terminal" << at(0) << 0.0 << true << at(0) << false << false;
        // Choosing by number ignores the side, so the times that split the two sides above give
        // the same answer for both here.
        QTest::newRow("by number: 10 d, sampled 4 h ago")
            << "number" << at(0) << at(10, -4) << false << at(10) << true << true;
    }

    void matchingWindows()
    {
        QFETCH(QString, rule);
        QFETCH(double, stored);
        QFETCH(double, lastSample);
        QFETCH(bool, endSet);
        QFETCH(double, time);
        QFETCH(bool, thread);
        QFETCH(bool, main);
        // The process number 5 is what the choosing functions must return for a match; a different
        // result counts as no match.
        const StoredProcess row{5, stored, endSet, lastSample};
        // Reduces the rules to one yes or no. The side reaches chooseOpenProcess alone, so for the
        // other rules both expected columns have to be equal.
        const auto decide = [&](StoreSide side) {
            if (rule == QLatin1String("hls"))
                return hlsStartContinues(time, stored);
            if (rule == QLatin1String("qvexStart"))
                return qvex700StartContinues(time, stored);
            if (rule == QLatin1String("qvexRecord"))
                return qvex700RecordFound(time, stored);
            if (rule == QLatin1String("prek"))
                return prekContinues(time, lastSample);
            if (rule == QLatin1String("number"))
                return chooseProcessByNumber(row, time) == 5;
            // The device type string selects the rule inside chooseOpenProcess: "kev120" gets the
            // terminal behaviour, "tks2100" the one with age and sample limits.
            const QString type
                = rule == QLatin1String("terminal") ? QStringLiteral("kev120") : QStringLiteral("tks2100");
            return chooseOpenProcess(type, row, time, side) == 5;
        };
        QCOMPARE(decide(StoreSide::Thread), thread);
        QCOMPARE(decide(StoreSide::MainThread), main);
    }

    // Both limits let a time seven days after the reference pass. The closing check refuses eight
    // days, and also day number 100, which lies far before the reference; the sample check already
    // refuses one second over seven days. Note the order of arguments: the two checks take the
    // later time first, prekMinutes takes it second.
    void closeAndSampleTimeLimits()
    {
        QVERIFY(closeTimeAccepted(at(7), at(0)));
        QVERIFY(!closeTimeAccepted(at(8), at(0)));
        QVERIFY(!closeTimeAccepted(100, at(0)));
        QVERIFY(sampleTimeAccepted(at(7), at(0)));
        QVERIFY(!sampleTimeAccepted(at(7, 0, 0, 1), at(0)));
        // Started minutes are cut off, not rounded: 1 h 5 min 59 s gives 65.
        QCOMPARE(prekMinutes(at(0), at(0, 1, 5, 59)), 65);
    }

    // Values just inside a writer's range are stored, just outside become NULL.
    void plainRanges_data()
    {
        // Input and column are separate because the same PlainSample field lands in different
        // columns. The field fifth feeds SET_TEMP_BAR and PHASETIME2 in the standard layout,
        // TEMP_KOM_MOKRY in rav and TEMP_PLYTY in fyn, while prek writes humidity to TEMP_PLYTY.
        QTest::addColumn<PlainLayout>("layout");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("input");  // which argument carries the value
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("stored");

        const struct {
            PlainLayout l;
            const char* name;
        } layouts[] = {{PlainLayout::Standard, "standard"},
                       {PlainLayout::Rav, "rav"},
                       {PlainLayout::Fyn, "fyn"},
                       {PlainLayout::Prek, "prek"}};
        // The four layouts share one temperature range, -999 to 4999, so the loops give four rows
        // for each layout.
        for (const auto& l : layouts) {
            for (int v : {4999, -999})
                QTest::addRow("%s temperature %d", l.name, v) << l.l << "TEMPERATURE"
                                                              << "temperature" << v << true;
            for (int v : {5000, -1000})
                QTest::addRow("%s temperature %d", l.name, v) << l.l << "TEMPERATURE"
                                                              << "temperature" << v << false;
        }
        // Humidity is capped at 101 in the standard layout, but rav and fyn accept up to 999.
        QTest::newRow("standard humidity 101") << PlainLayout::Standard << "HUMIDITY"
                                               << "humidity" << 101 << true;
        QTest::newRow("standard humidity 102") << PlainLayout::Standard << "HUMIDITY"
                                               << "humidity" << 102 << false;
        QTest::newRow("rav humidity 999") << PlainLayout::Rav << "HUMIDITY"
                                          << "humidity" << 999 << true;
        QTest::newRow("rav humidity 1000") << PlainLayout::Rav << "HUMIDITY"
                                           << "humidity" << 1000 << false;
        QTest::newRow("fyn humidity 999") << PlainLayout::Fyn << "HUMIDITY"
                                          << "humidity" << 999 << true;
        QTest::newRow("fyn humidity 1000") << PlainLayout::Fyn << "HUMIDITY"
                                           << "humidity" << 1000 << false;
        QTest::newRow("standard core 4999") << PlainLayout::Standard << "TEMP_BAR"
                                            << "core" << 4999 << true;
        QTest::newRow("standard core 5000") << PlainLayout::Standard << "TEMP_BAR"
                                            << "core" << 5000 << false;
        QTest::newRow("standard set core 4999") << PlainLayout::Standard << "SET_TEMP_BAR"
                                                << "fifth" << 4999 << true;
        QTest::newRow("standard set core -1000") << PlainLayout::Standard << "SET_TEMP_BAR"
                                                 << "fifth" << -1000 << false;
        // The value that becomes NULL in SET_TEMP_BAR one row above is stored here, because
        // PHASETIME2 takes fifth without that range check.
        QTest::newRow("standard phase time 2 always") << PlainLayout::Standard << "PHASETIME2"
                                                      << "fifth" << -1000 << true;
        // The wet bulb range of rav is wider at the top and refuses negatives: 9999 is stored,
        // 10000 and -1 are not.
        QTest::newRow("rav wet bulb 9999") << PlainLayout::Rav << "TEMP_KOM_MOKRY"
                                           << "fifth" << 9999 << true;
        QTest::newRow("rav wet bulb 10000") << PlainLayout::Rav << "TEMP_KOM_MOKRY"
                                            << "fifth" << 10000 << false;
        QTest::newRow("rav wet bulb -1") << PlainLayout::Rav << "TEMP_KOM_MOKRY"
                                         << "fifth" << -1 << false;
        // Fyn reaches further down than the other layouts: -2999 is stored and -3000 is not. Its
        // core column also takes 6000, beyond the 4999 of the standard layout.
        QTest::newRow("fyn plate -2999") << PlainLayout::Fyn << "TEMP_PLYTY"
                                         << "fifth" << -2999 << true;
        QTest::newRow("fyn plate -3000") << PlainLayout::Fyn << "TEMP_PLYTY"
                                         << "fifth" << -3000 << false;
        QTest::newRow("fyn core 6000") << PlainLayout::Fyn << "TEMP_BAR"
                                       << "core" << 6000 << true;
        QTest::newRow("fyn core -3000") << PlainLayout::Fyn << "TEMP_BAR"
                                        << "core" << -3000 << false;
        QTest::newRow("prek plate 4999") << PlainLayout::Prek << "TEMP_PLYTY"
                                         << "humidity" << 4999 << true;
        QTest::newRow("prek plate 5000") << PlainLayout::Prek << "TEMP_PLYTY"
                                         << "humidity" << 5000 << false;
        // Here 50 would be a valid humidity, but prek has used that argument for the plate, so
        // HUMIDITY stays without a value.
        QTest::newRow("prek humidity never") << PlainLayout::Prek << "HUMIDITY"
                                             << "humidity" << 50 << false;
    }

    void plainRanges()
    {
        QFETCH(PlainLayout, layout);
        QFETCH(QString, column);
        QFETCH(QString, input);
        QFETCH(int, value);
        QFETCH(bool, stored);
        PlainSample s;
        s.idProces = 1;
        s.time = kBase;
        // One field gets the tested value and the rest keep their defaults, so a result can't be
        // caused by a second input.
        if (input == QLatin1String("temperature"))
            s.temperature = value;
        else if (input == QLatin1String("humidity"))
            s.humidity = value;
        else if (input == QLatin1String("core"))
            s.coreTemperature = value;
        else
            s.fifth = value;
        const QVariantMap c = plainSampleColumns(layout, s);
        // value() returns an invalid QVariant for a missing key, and that also counts as null. A
        // column left out of the map and one set to NULL therefore look alike here; the next test
        // tells them apart with contains().
        QCOMPARE(!c.value(column).isNull(), stored);
        if (stored)
            QCOMPARE(c.value(column).toInt(), value);
    }

    void plainLayoutsLeaveOutTheirColumns()
    {
        const PlainSample s{};
        QVERIFY(!plainSampleColumns(PlainLayout::Rav, s).contains(QStringLiteral("PHASETIME2")));
        QVERIFY(!plainSampleColumns(PlainLayout::Fyn, s).contains(QStringLiteral("PHASETIME2")));
        QVERIFY(!plainSampleColumns(PlainLayout::Rav, s).contains(QStringLiteral("SET_TEMP_BAR")));
        // With 5 as second argument, alarm 13 is replaced by 3333 while its neighbour 12 passes
        // through unchanged.
        QCOMPARE(plainAlarmCode(13, 5), 3333);
        QCOMPARE(plainAlarmCode(12, 5), 12);
    }

    void eventRanges_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("stored");
        // These eight columns share the range -999 to 4999. That includes TEMP_KOM_MOKRY, which
        // has other limits in the plain rav layout, so the two range tables can't be merged.
        for (const char* c :
             {"TEMPERATURE", "TEMP_BAR", "TEMP_PLYTY", "TEMP_DYMU", "TEMP_KOM_MOKRY", "TEMP_K6", "K7", "K12"}) {
            QTest::addRow("%s 4999", c) << c << 4999 << true;
            QTest::addRow("%s -999", c) << c << -999 << true;
            QTest::addRow("%s 5000", c) << c << 5000 << false;
            QTest::addRow("%s -1000", c) << c << -1000 << false;
        }
        QTest::newRow("HUMIDITY 101") << "HUMIDITY" << 101 << true;
        QTest::newRow("HUMIDITY 102") << "HUMIDITY" << 102 << false;
        // For LICZNIK1 zero is a real count and is stored; the first refused value is -1.
        QTest::newRow("LICZNIK1 0") << "LICZNIK1" << 0 << true;
        QTest::newRow("LICZNIK1 -1") << "LICZNIK1" << -1 << false;
        QTest::newRow("LICZNIK2 -100") << "LICZNIK2" << -100 << false;
    }

    void eventRanges()
    {
        QFETCH(QString, column);
        QFETCH(int, value);
        QFETCH(bool, stored);
        // The tested values, -1000 to 5000, fit into qint16, so the casts below don't change them.
        // K7 and K12 use the first and last element of k7k12, which checks both ends of the
        // mapping from index to column name.
        TPomiarHls s;
        s.czas = kBase;
        if (column == QLatin1String("TEMPERATURE"))
            s.tempKomory = qint16(value);
        else if (column == QLatin1String("TEMP_BAR"))
            s.tempBatonu = qint16(value);
        else if (column == QLatin1String("TEMP_PLYTY"))
            s.tempPlyty = qint16(value);
        else if (column == QLatin1String("TEMP_DYMU"))
            s.tempDymu = qint16(value);
        else if (column == QLatin1String("TEMP_KOM_MOKRY"))
            s.tempMokra = qint16(value);
        else if (column == QLatin1String("TEMP_K6"))
            s.tempK6 = qint16(value);
        else if (column == QLatin1String("K7"))
            s.k7k12[0] = qint16(value);
        else if (column == QLatin1String("K12"))
            s.k7k12[5] = qint16(value);
        else if (column == QLatin1String("HUMIDITY"))
            s.wilgotnosc = value;
        else if (column == QLatin1String("LICZNIK1"))
            s.licznik1 = value;
        else if (column == QLatin1String("LICZNIK2"))
            s.licznik2 = value;
        // The header is a default one and the family is fixed to Hls, so the outcome depends on
        // the sample field set above.
        const QVariantMap c = eventSampleColumns(EventFamily::Hls, TwartZadaneHls{}, s, 0, 0, {});
        QCOMPARE(!c.value(column).isNull(), stored);
    }

    // Header and sample carry different numbers for the same quantities, so each expected value
    // shows which of them was used.
    void eventPhaseColumns()
    {
        TwartZadaneHls r;
        r.faza = 3;
        r.zadanaWilgotnosc = 40;
        r.czasFazy1 = 11;
        r.czasFazy2 = 12;
        r.zadaneGodziny = 2;
        r.zadaneMinuty = 5;
        TPomiarHls s;
        // With this mark set, the Hls family takes phase, set humidity and phase times from the
        // sample instead of the header.
        s.rozszerzony = 1;
        s.faza = 7;
        s.zadanaWilgotnosc = 80;
        s.czasFazy1 = 9;
        s.czasFazy2 = -300;
        const QVariantMap hls = eventSampleColumns(EventFamily::Hls, r, s, 0, 0, {});
        QCOMPARE(hls.value("PHASE").toInt(), 7);
        QCOMPARE(hls.value("SET_HUMIDITY").toInt(), 80);
        QCOMPARE(hls.value("PHASETIME1").toInt(), 9);
        // The sample's -300 is out of range and becomes NULL; the header's 12 is not used as a
        // substitute.
        QVERIFY(hls.value("PHASETIME2").isNull());
        // The set cycle time comes from the header as 2 h * 60 + 5 min = 125, even for an extended
        // sample.
        QCOMPARE(hls.value("SET_CYCL_MIN").toInt(), 125);
        // Tkr ignores the extended fields of the very same sample and reports the header's 3, 11
        // and 12.
        const QVariantMap tkr = eventSampleColumns(EventFamily::Tkr, r, s, 0, 0, {});
        QCOMPARE(tkr.value("PHASE").toInt(), 3);
        QCOMPARE(tkr.value("PHASETIME1").toInt(), 11);
        QCOMPARE(tkr.value("PHASETIME2").toInt(), 12);
        // Without the mark the set humidity falls back to the header's 40, but the phase time
        // becomes NULL rather than the header's 11.
        s.rozszerzony = 0;
        const QVariantMap plain = eventSampleColumns(EventFamily::Hls, r, s, 0, 0, {});
        QVERIFY(plain.value("PHASETIME1").isNull());
        QCOMPARE(plain.value("SET_HUMIDITY").toInt(), 40);
    }

    // The alarm code from the event flags, or without them from the sample flags.
    void alarmCodes_data()
    {
        QTest::addColumn<EventFamily>("family");
        QTest::addColumn<int>("eventFlags");
        QTest::addColumn<int>("sampleFlags");
        QTest::addColumn<int>("sampleAlarm");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("storedSampleAlarm");

        const EventFamily H = EventFamily::Hls, T = EventFamily::Tkr, Q = EventFamily::Qvex700;
        // Rows with two event bits fix the order of precedence: 0x21 gives 1, so bit 0 beats bit
        // 5, and 0x22 gives 3, so bit 5 beats bit 1. Reordering the checks in eventAlarmCode would
        // change these results.
        QTest::newRow("bit 0 first") << H << 0x01 << 0x04 << 0 << 1 << 0;
        QTest::newRow("bit 0 before bit 5") << H << 0x21 << 0x04 << 0 << 1 << 0;
        QTest::newRow("bit 5 end") << H << 0x20 << 0x04 << 0 << 3 << 0;
        QTest::newRow("bit 5 before bit 1") << H << 0x22 << 0x04 << 0 << 3 << 0;
        QTest::newRow("bit 1") << H << 0x02 << 0x04 << 0 << 2 << 0;
        QTest::newRow("bit 7 operator 3") << H << 0x80 << 0x04 << 0 << 4092 << 0;
        QTest::newRow("bit 4") << H << 0x10 << 0x04 << 0 << 9 << 0;
        // Bit 6 looks at the sample's alarm too: with alarm 5 the code is 10, with alarm 23 it is
        // 4000 + 23 = 4023.
        QTest::newRow("bit 6") << H << 0x40 << 0x04 << 5 << 10 << 5;
        QTest::newRow("bit 6 alarm 23") << H << 0x40 << 0x04 << 23 << 4023 << 23;
        // An event bit without a code of its own still blocks the sample flags. The same sample
        // flags 0x00 without event bits give 3 a few rows below.
        QTest::newRow("other event bits") << H << 0x08 << 0x00 << 0 << 0 << 0;
        QTest::newRow("sample bit 0 alarm 5") << H << 0 << 0x05 << 5 << 4005 << 5;
        QTest::newRow("sample bit 7") << H << 0 << 0x84 << 0 << 1 << 0;
        QTest::newRow("hls sample bit 2 clear ends") << H << 0 << 0x00 << 0 << 3 << 0;
        // The sample has bit 1 set as well, yet the result is 3 and not 4, so a clear bit 2 is
        // tested first for this family.
        QTest::newRow("tkr sample bit 2 clear ends") << T << 0 << 0x02 << 0 << 3 << 0;
        QTest::newRow("sample bit 1") << H << 0 << 0x06 << 0 << 4 << 0;
        QTest::newRow("ordinary sample") << H << 0 << 0x04 << 0 << 0 << 0;
        QTest::newRow("qvex bit 2 clear is no end") << Q << 0 << 0x00 << 0 << 0 << 0;
        QTest::newRow("qvex sample bit 1") << Q << 0 << 0x02 << 0 << 4 << 0;
        // For QVEX these alarm numbers become the code themselves, and the sample's own alarm is
        // then stored as 0. Other numbers, such as 12 with sample bit 0, give 4000 + 12 and are
        // kept.
        for (int e : {4, 9, 73, 74, 75})
            QTest::addRow("qvex event code %d", e) << Q << 0 << 0x00 << e << e << 0;
        QTest::newRow("qvex other code kept") << Q << 0 << 0x01 << 12 << 4012 << 12;
        QTest::newRow("hls code 73 not replaced") << H << 0 << 0x04 << 73 << 0 << 73;
    }

    void alarmCodes()
    {
        QFETCH(EventFamily, family);
        QFETCH(int, eventFlags);
        QFETCH(int, sampleFlags);
        QFETCH(int, sampleAlarm);
        QFETCH(int, code);
        QFETCH(int, storedSampleAlarm);
        TwartZadaneHls r;
        r.flagi = quint8(eventFlags);
        r.nrOperatora = 3;
        TPomiarHls s;
        s.flagi = quint8(sampleFlags);
        s.kodAlarmu = quint8(sampleAlarm);
        // Starts at -1, which no row expects, so the comparison fails if eventAlarmCode doesn't
        // write the output.
        int own = -1;
        QCOMPARE(eventAlarmCode(family, r, s, &own), code);
        QCOMPARE(own, storedSampleAlarm);
    }

    // The last sample decides first: a nonzero alarm gives 4000 plus its number, and flag bit 0
    // gives 4000 even when the number is 0. With neither, the value passed in comes back, here 17.
    void closingAlarmHlsOfLastSample()
    {
        TPomiarHls s;
        QCOMPARE(closingAlarmHls(s, 17).toInt(), 17);
        s.kodAlarmu = 6;
        QCOMPARE(closingAlarmHls(s, 17).toInt(), 4006);
        s.kodAlarmu = 0;
        s.flagi = 0x01;
        QCOMPARE(closingAlarmHls(s, QVariant()).toInt(), 4000);
    }

    void qvexEventAlarmHls()
    {
        // The lowest byte and the highest byte are joined: 5 + 2 * 256 = 517. The boolean turns
        // the sign, but with code 75 the whole 32-bit value is returned and the sign is left
        // alone.
        QCOMPARE(qvex700EventAlarmHls(0x0200'0005u, false, 9), 5 + 2 * 256);
        QCOMPARE(qvex700EventAlarmHls(0x0200'0005u, true, 9), -(5 + 2 * 256));
        QCOMPARE(qvex700EventAlarmHls(0x0203'0405u, true, 75), qint32(0x0203'0405));
    }

    void cycleMinute_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("lock");
        QTest::addColumn<int>("device");
        QTest::addColumn<double>("sample");
        QTest::addColumn<int>("expected");
        // Full hours are dropped and the minute goes up from 56 seconds on: 1 h 15 min 56 s gives
        // 16, 55 seconds gives 15.
        QTest::newRow("75 min 56 s") << 3 << 0 << 0 << at(0, 1, 15, 56) << 16;
        QTest::newRow("75 min 55 s") << 3 << 0 << 0 << at(0, 1, 15, 55) << 15;
        QTest::newRow("locked") << 3 << 1 << 0 << at(0, 1, 15, 56) << 3;
        // A negative current minute is not replaced by the elapsed 10 minutes: -5 stays as it is,
        // while -1 becomes 0.
        QTest::newRow("negative stays") << -5 << 0 << 0 << at(0, 0, 10) << -5;
        QTest::newRow("minus one becomes 0") << -1 << 0 << 0 << at(0, 0, 10) << 0;
        QTest::newRow("sample before reference") << 4 << 0 << 0 << at(0, -1) << 4;
        // The top bit marks the device word as valid, and its lower bits, 42, then win over the 10
        // minutes computed from the times. Without that bit the computed value is used.
        QTest::newRow("device word valid") << 3 << 0 << 0x8000 + 42 << at(0, 0, 10) << 42;
        QTest::newRow("device word invalid") << 3 << 0 << 42 << at(0, 0, 10) << 10;
    }

    void cycleMinute()
    {
        QFETCH(int, current);
        QFETCH(int, lock);
        QFETCH(int, device);
        QFETCH(double, sample);
        QFETCH(int, expected);
        quint8 blokada = quint8(lock);
        QCOMPARE(MinutaCyklu(current, blokada, quint16(device), sample, at(0)), expected);
    }

    void qvexRecordFields()
    {
        QByteArray rec(32, '\0');
        // Bytes 4 to 9 hold second, minute, hour, day, month and the year without its century.
        const char time[] = {30, 15, 10, 31, 12, 25};  // 2025-12-31 10:15:30
        for (int i = 0; i < 6; ++i)
            rec[4 + i] = time[i];
        // Two-byte values have the low byte first: 0x2C, 0x01 is 0x012C = 300. The pair 0x18, 0xFC
        // has to be read as signed, since 0xFC18 is -1000.
        rec[12] = char(0x2C);
        rec[13] = char(0x01);  // 300
        rec[14] = 0;
        rec[15] = 2;
        rec[16] = char(0xEE);
        rec[17] = char(0x02);  // 750
        rec[18] = char(0x18);
        rec[19] = char(0xFC);  // -1000
        rec[20] = 80;
        QCOMPARE(text::fromDelphiDate(qvex700RecordTime(rec)), QDateTime(QDate(2025, 12, 31), QTime(10, 15, 30)));
        const Qvex700SetValues v = qvex700SetValues(rec);
        QCOMPARE(int(v.setCycleMinutes), 300);
        QCOMPARE(int(v.cycle), 0);
        QCOMPARE(int(v.step), 2);
        QCOMPARE(int(v.setTemperature), 750);
        QCOMPARE(int(v.setCoreTemperature), -1000);
        QCOMPARE(int(v.setHumidity), 80);
        // Reads bytes 16 to 19 as one 32-bit number, the same bytes that otherwise hold the two
        // set temperatures.
        QCOMPARE(qvex700SingleValue(rec), qint32(0xFC1802EE));
        // An impossible date and a record too short to hold the time both give 0.0 instead of a
        // wrong moment.
        rec[8] = 13;  // month 13
        QCOMPARE(qvex700RecordTime(rec), 0.0);
        QCOMPARE(qvex700RecordTime(QByteArray(4, '\0')), 0.0);
    }

    void nameFromBytes()
    {
        // The length is passed because the literal contains a zero byte, at which the plain
        // constructor would stop. Zero and 0xFF bytes are skipped rather than ending the name, so
        // "C" is kept; spaces are kept too, and the old text is replaced.
        QByteArray field("AB\0C", 4);
        field.append(QByteArray(12, char(0xFF)));
        QString text = QStringLiteral("old");
        NazwaZBajtow(field, text);
        QCOMPARE(text, QStringLiteral("ABC"));
        NazwaZBajtow(QByteArray(" x  ", 4) + QByteArray(12, '\0'), text);
        QCOMPARE(text, QStringLiteral(" x  "));
    }
};

// The tests need no window system, so this main creates a QCoreApplication. The .moc file must be
// included after the class, because Q_OBJECT is used in a source file here.
QTEST_GUILESS_MAIN(TestStoreRules)
#include "tst_store_rules.moc"
