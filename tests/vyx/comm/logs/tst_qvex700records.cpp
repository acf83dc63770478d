// The Qvex 700 record decoders against records made by the simulator's record builder,
// which writes them from the controller's record layout.
#include <QtTest>

#include "common/text/DelphiTime.h"
#include "sim/Qvex700RecordBuilder.h"
#include "vyx/comm/logs/qvex700/Qvex700Parser.h"
#include "vyx/core/store/StoreValues.h"

using B = sim::Qvex700RecordBuilder;
using namespace vyx::qvexlog;

namespace {

// The odd second, 15, makes a decoder that drops or misplaces the seconds fail the time
// comparison.
const QDateTime kTime = text::wallClock(QDate(2026, 3, 14), QTime(8, 30, 15));
// Six different values, two of them negative, so a mixed-up channel or a lost sign shows up. The
// second and fifth, -111 and 222, are the pair whose order depends on the process row.
const B::Channels kCh{650, -111, 320, 400, 222, -5};

// Record `r` as the only record of a page at index `index`.
Qvex700Record decoded(const QByteArray& r, int index = 0)
{
    QList<QByteArray> records;
    // The slots in front are filled with valid samples of process 1, so reading the wrong slot
    // gives a plausible but different record and the comparison fails.
    for (int i = 0; i < index; ++i)
        records << B::sample(kTime, 1, kCh, 1);
    records << r;
    return parseQvex700Record(B::page(records), index);
}

}  // namespace

// The tests need no database or bus: a record from the builder is placed in a page, parsed, and
// handed to the decoder under test. They share only the constants above, so they can run in any
// order. Qt Test calls a slot named with _data first and then repeats the test of the same name
// for its rows.
class Qvex700RecordsTest : public QObject {
    Q_OBJECT
private slots:
    // Every record type: its type word, time, process number and the event it stands for.
    void recordTypes_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("process");
        QTest::addColumn<bool>("hasProcess");
        // Here -1 means the type stands for no event. 0 is a real result, given by both alarm
        // types, so a caller must not treat 0 as "none".
        QTest::addColumn<int>("event");
        const int p = 42;
        QTest::newRow("0x0001 sample") << B::sample(kTime, p, kCh, 50) << 0x0001 << p << true << -1;
        QTest::newRow("0x0201 process start") << B::processStart(kTime, p, 3, kCh) << 0x0201 << p << true << -1;
        QTest::newRow("0x0208 program start") << B::event(B::ProgramStart, kTime, p) << 0x0208 << p << true << 73;
        // A staged start carries 0xFFFF as its process number. The number is still returned as it
        // stands, and only hasProcess() tells that no process belongs to the record.
        QTest::newRow("0x0208 staged") << B::event(B::ProgramStart, kTime, 0xFFFF) << 0x0208 << 0xFFFF << false << 73;
        QTest::newRow("0x020A process end") << B::event(B::ProcessEnd, kTime, p) << 0x020A << p << true << -1;
        QTest::newRow("0x020B event 74") << B::event(B::Event74, kTime, p) << 0x020B << p << true << 74;
        QTest::newRow("0x020E event 9") << B::event(B::Event9, kTime, p) << 0x020E << p << true << 9;
        QTest::newRow("0x0211 event 4") << B::event(B::Event4, kTime, p) << 0x0211 << p << true << 4;
        QTest::newRow("0x0213 alarm start") << B::event(B::AlarmStart, kTime, p, 1, 2) << 0x0213 << p << true << 0;
        // The confirmation has a type of its own but gives the same event, 73, as the program
        // start it confirms.
        QTest::newRow("0x0215 staged start confirmed")
            << B::event(B::StagedProgramStart, kTime, p) << 0x0215 << p << true << 73;
        QTest::newRow("0x0216 all set values")
            << B::allSetValues(kTime, p, 90, 1, 2, 800, 700, 60) << 0x0216 << p << true << -1;
        QTest::newRow("0x0217 step additions")
            << B::stepAdditions(kTime, p, {1, 2, 3, 4, 5, 6, 7, 8}) << 0x0217 << p << true << -1;
        // The two ends of the identifier range: 0x021E + 11 = 0x0229. The next value, 0x022A, is
        // already the alarm end, so a range check that runs one too far would take an alarm for an
        // identifier.
        QTest::newRow("0x021E identifier 1") << B::identifier(1, kTime, p, "A") << 0x021E << p << true << -1;
        QTest::newRow("0x0229 identifier 12") << B::identifier(12, kTime, p, "L") << 0x0229 << p << true << -1;
        QTest::newRow("0x022A alarm end") << B::event(B::AlarmEnd, kTime, p, 1, 2) << 0x022A << p << true << 0;
        QTest::newRow("0x0301 set cycle time")
            << B::oneSetValue(B::SetCycleTime, kTime, p, 30) << 0x0301 << p << true << -1;
        QTest::newRow("0x0304 set humidity")
            << B::oneSetValue(B::SetHumidity, kTime, p, 60) << 0x0304 << p << true << -1;
        QTest::newRow("0x0305 event 75") << B::event(B::Event75, kTime, p) << 0x0305 << p << true << 75;
        QTest::newRow("0x5100 program name")
            << B::name(B::ProgramName, kTime, p, 0, "ABC") << 0x5100 << p << true << -1;
        QTest::newRow("0x5101 step name") << B::name(B::StepName, kTime, p, 1, "ABC") << 0x5101 << p << true << -1;
        // Process number 0 counts as no process, just as 0xFFFF does.
        QTest::newRow("process 0") << B::sample(kTime, 0, kCh, 50) << 0x0001 << 0 << false << -1;
        // An unknown type is not an error for the parser: time and process number are decoded as
        // usual, and the type maps to no event.
        QTest::newRow("unknown type") << B::record(0x0400, kTime, p) << 0x0400 << p << true << -1;
    }
    void recordTypes()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, type);
        QFETCH(int, process);
        QFETCH(bool, hasProcess);
        QFETCH(int, event);
        // The first and last slots of a 32-record page, to catch a wrong record offset at either
        // end.
        for (int index : {0, 31}) {
            const Qvex700Record r = decoded(record, index);
            QCOMPARE(r.bytes, record);
            QCOMPARE(int(r.type), type);
            QCOMPARE(r.time, kTime);
            QCOMPARE(int(r.processNumber), process);
            QCOMPARE(r.hasProcess(), hasProcess);
            QCOMPARE(eventOfType(r.type), event);
        }
    }

    void invalidDateGivesNoTime_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::newRow("second 60") << 4 << 60;
        QTest::newRow("hour 24") << 6 << 24;
        QTest::newRow("day 0") << 7 << 0;
        // Day 31 is wrong only because the base date below lies in April; the check has to know
        // the length of the month, not just a limit of 31.
        QTest::newRow("31 April") << 7 << 31;
        QTest::newRow("month 13") << 8 << 13;
    }
    void invalidDateGivesNoTime()
    {
        QFETCH(int, offset);
        QFETCH(int, value);
        // April instead of kTime's March, where the 31st would be a valid day.
        QByteArray r = B::sample(text::wallClock(QDate(2026, 4, 14), QTime(8, 30, 15)), 42, kCh, 50);
        // Only one byte of the date is changed, so the invalid time can come from nothing else.
        r[offset] = char(value);
        QVERIFY(!decoded(r).time.isValid());
    }

    // The sample channels; the second and fifth swap places unless the process row says
    // they are stored unswapped.
    void sampleValues_data()
    {
        QTest::addColumn<int>("notSwapped");
        QTest::addColumn<int>("smoke");
        QTest::addColumn<int>("wetBulb");
        // With 1 the second channel is smoke (-111) and the fifth is wet bulb (222); with 0 the
        // two trade places.
        QTest::newRow("QVEX700_K2K5_NOTSWAP 1") << 1 << -111 << 222;
        QTest::newRow("QVEX700_K2K5_NOTSWAP 0") << 0 << 222 << -111;
    }
    void sampleValues()
    {
        QFETCH(int, notSwapped);
        QFETCH(int, smoke);
        QFETCH(int, wetBulb);
        // The device minute has its top bit set, 0x8000 + 12 = 32780. It must come through whole:
        // masking the bit would give 12, and a signed 16-bit reading would turn it negative.
        const Qvex700Record r = decoded(B::sample(kTime, 42, kCh, 77, 0x8000 | 12));
        const TPomiarHls p = measurementOf(r, notSwapped);
        QCOMPARE(p.czas, store::serialOf(kTime));
        QCOMPARE(int(p.minutaUrzadzenia), 0x8000 | 12);
        QCOMPARE(int(p.wilgotnosc), 77);
        QCOMPARE(int(p.tempKomory), 650);
        QCOMPARE(int(p.tempBatonu), 320);
        QCOMPARE(int(p.tempPlyty), 400);
        QCOMPARE(int(p.tempK6), -5);
        QCOMPARE(int(p.tempDymu), smoke);
        QCOMPARE(int(p.tempMokra), wetBulb);
    }

    void processStartCarriesTheProgram()
    {
        const Qvex700Record r = decoded(B::processStart(kTime, 42, 7, kCh));
        // Byte 12 holds the program number less one, so program 7 is stored as 6 and the reader of
        // the byte has to add 1.
        QCOMPARE(quint8(r.bytes.at(12)) + 1, 7);
        // A process start carries channel values too, and measurementOf reads them as it does for
        // a sample.
        QCOMPARE(int(measurementOf(r, 1).tempKomory), 650);
    }

    void alarmNumber_data()
    {
        QTest::addColumn<int>("high");
        // The record keeps the low word less one, so decoding adds 1 before joining it to the high
        // word: 0x0102 and 0x0010 give 0x01020011.
        QTest::addColumn<int>("lowMinusOne");
        QTest::addColumn<quint32>("value");
        QTest::newRow("low word only") << 0 << 4 << quint32(5);
        QTest::newRow("high and low") << 0x0102 << 0x0010 << quint32(0x01020011);
        // The addition stays within 16 bits: 0xFFFF becomes 0 without a carry, so the result is
        // 0x00030000 and not 0x00040000.
        QTest::newRow("low word 0xFFFF wraps to 0") << 3 << 0xFFFF << quint32(0x00030000);
    }
    void alarmNumber()
    {
        QFETCH(int, high);
        QFETCH(int, lowMinusOne);
        QFETCH(quint32, value);
        QCOMPARE(alarmValueOf(decoded(B::event(B::AlarmStart, kTime, 42, quint16(high), quint16(lowMinusOne)))), value);
    }

    void nameHalves_data()
    {
        QTest::addColumn<int>("half");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::newRow("first half, 8 characters") << 0 << "OSUSZANI" << false;
        QTest::newRow("second half, 2 characters") << 1 << "E1" << false;
        QTest::newRow("empty second half") << 1 << "" << false;
        QTest::newRow("half byte 2") << 2 << "ZLE" << true;
        // 0xFF is what an erased byte reads as; it has to be refused like any value other than 0
        // and 1.
        QTest::newRow("erased half byte") << 0xFF << "ZLE" << true;
    }
    void nameHalves()
    {
        QFETCH(int, half);
        QFETCH(QString, text);
        QFETCH(bool, refused);
        for (int type : {int(B::ProgramName), int(B::StepName)}) {
            const Qvex700Record r = decoded(B::name(type, kTime, 42, half, text));
            // The text decodes even when the half byte is bad, so a readable text does not prove
            // the record usable. nameHalfOf is the call that rejects it, by throwing BadRecord.
            QCOMPARE(nameTextOf(r), text);
            if (refused) {
                QVERIFY_THROWS_EXCEPTION(BadRecord, nameHalfOf(r));
            } else {
                QCOMPARE(nameHalfOf(r), half);
            }
        }
    }

    void identifierText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("short, zero filled") << QByteArray("BATCH-17") << "BATCH-17";
        // The text fills the whole field, so there is no zero byte to end it and the length must
        // bound the read.
        QTest::newRow("16 characters") << QByteArray("0123456789ABCDEF") << "0123456789ABCDEF";
        // The explicit length 6 is needed because the data holds a zero byte, at which a plain
        // string constructor would stop. The literal is split so that the D is not read as part of
        // the hex escape. The decoder skips the two filler bytes and reads on, giving ABCD.
        QTest::newRow("0x00 and 0xFF dropped") << QByteArray("AB\0C\xFF"
                                                             "D",
                                                             6)
                                               << "ABCD";
        QTest::newRow("erased") << QByteArray(16, '\xFF') << "";
    }
    void identifierText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(identifierTextOf(decoded(B::identifier(3, kTime, 42, bytes))), text);
    }

    void stepAdditions()
    {
        // Includes both limits of a signed 16-bit value, so an unsigned or narrower reading fails.
        const std::array<int, 8> d{1, -1, 32767, -32768, 0, 250, -250, 8};
        const auto decodedValues = stepAdditionsOf(decoded(B::stepAdditions(kTime, 42, d)));
        for (int i = 0; i < 8; ++i)
            QCOMPARE(int(decodedValues[size_t(i)]), d[size_t(i)]);
    }

    // A page shorter than its 32 records reads the missing ones as erased.
    void shortPage()
    {
        // Twenty bytes cut even the first record short, so the parser must not read beyond the
        // data it was given.
        const QByteArray page = B::sample(kTime, 42, kCh, 50).left(20);
        const Qvex700Record r = parseQvex700Record(page, 0);
        QCOMPARE(r.bytes.size(), kRecordSize);
        // The record was built for process 42, yet 0xFFFF is expected: what the page lacks reads
        // as 0xFF bytes, which hasProcess() then reports as no process.
        QCOMPARE(int(r.processNumber), 0xFFFF);
        QVERIFY(!r.hasProcess());
    }
};

// Runs the slots under a QCoreApplication, without a display. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(Qvex700RecordsTest)
#include "tst_qvex700records.moc"
