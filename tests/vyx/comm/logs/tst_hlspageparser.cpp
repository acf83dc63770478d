/*
 * Checks how raw log pages of the HLS controller family are decoded into records, and how the same
 * bytes read differently by device type. Each test builds a page with HlsPageBuilder, or takes one
 * from the simulated controller, passes it to parseHlsPage with options for one type, and picks
 * the records of one kind out with recordsOf. Page tests also check why decoding ended, since a
 * page may stop early without being an error. The expected values rest on the shared helpers
 * start() and sample(), so changing a default there moves results in many tests.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "common/text/DelphiTime.h"
#include "sim/HlsPageBuilder.h"
#include "sim/HlsPersonality.h"
#include "vyx/comm/logs/hls/HlsParser.h"

using namespace vyx::hlslog;
using sim::HlsPageBuilder;

Q_DECLARE_METATYPE(QByteArray)

namespace {

// The start time in the JSON of simulatedProcessLog is this same moment written out; change both
// together.
const QDateTime kT0 = text::wallClock(QDate(2026, 3, 14), QTime(8, 30, 0));

HlsParseOptions options(const QString& type)
{
    HlsParseOptions o;
    o.deviceType = type;
    return o;
}

// Keeps the page order within one kind but loses the order between kinds; tests that care about
// position use page.records and its offsets. The result is empty when the kind is absent, so
// callers either check the size or use at(0), which throws.
template <typename T>
std::vector<T> recordsOf(const HlsPage& page)
{
    std::vector<T> out;
    for (const HlsRecord& r : page.records)
        if (const T* p = std::get_if<T>(&r.data))
            out.push_back(*p);
    return out;
}

// `m` is the measurement length that the start record announces for the samples after it. The
// tests pass the same number again when they add measurements, and the two have to agree for the
// samples to be read at the right offsets.
HlsPageBuilder::Start start(int m, int storedProgram = 2, int process = 12)
{
    HlsPageBuilder::Start s;
    s.time = kT0;
    s.interval = 5;
    s.storedProgram = storedProgram;
    s.processNumber = process;
    s.measurementLength = m;
    s.operatorNumber = 4;
    return s;
}

// The channels carry different values, so a channel read from a wrong offset shows up as another
// one's number, and the negative plate temperature shows whether the sign is kept. The default
// flags 0x04 let an hls2000 read on to the next sample; 0x84 also marks the first sample of a
// process.
HlsPageBuilder::Sample sample(int chamber, std::uint8_t flags = 0x04)
{
    HlsPageBuilder::Sample s;
    s.alarmCode = 3;
    s.chamber = chamber;
    s.core = 455;
    s.humidity = 61;
    s.flags = flags;
    s.plate = -12;
    s.wetBulb = 400;
    s.smoke = 801;
    s.sixth = 222;
    s.k7to12 = {71, 72, 73, 74, 75, 76};
    return s;
}

}  // namespace

// Qt Test finds the private slots through the meta-object and runs them in this order. A slot
// ending in _data fills the table for the test of the same name, which then runs once per row.
class HlsPageParserTest : public QObject {
    Q_OBJECT
private slots:
    void startMeasurementsAndEnd();
    void pageEnds_data();
    void pageEnds();
    void startFields_data();
    void startFields();
    void statusFields_data();
    void statusFields();
    void measurementVariants();
    void vrl500UsesIdentifiersFromStatus();
    void identifiers();
    void numericIdentifierKonVq();
    void splitIdentifier();
    void repeatAfterStatus_data();
    void repeatAfterStatus();
    void recordsThatDoNotFit();
    void nextPageWraps();
    void simulatedProcessLog();
};

void HlsPageParserTest::startMeasurementsAndEnd()
{
    HlsPageBuilder b;
    b.start(start(15));
    // Only the first sample carries 0x80 in its flags, which isFirstSample must see on it and on
    // no later one.
    for (int i = 0; i < 5; ++i)
        b.measurement(sample(1800 + i, i == 0 ? 0x84 : 0x04), 15);
    HlsPageBuilder::Status st;
    st.time = kT0.addSecs(25 * 60);
    st.flags = 0x20;
    b.status(st);
    const HlsPage page = parseHlsPage(b.page(), options("hls2000"));

    // One start, five measurements and one status.
    QCOMPARE(page.records.size(), size_t(7));
    const auto starts = recordsOf<HlsStart>(page);
    QCOMPARE(starts.size(), size_t(1));
    QCOMPARE(starts[0].time, kT0);
    // The stored program is 2; this type counts from 0 in the log, so 3 comes out.
    QCOMPARE(starts[0].program, 3);
    QCOMPARE(starts[0].controllerProcess, 12);
    QCOMPARE(starts[0].measurementLength, 15);
    const auto ms = recordsOf<TPomiarHls>(page);
    QCOMPARE(ms.size(), size_t(5));
    QVERIFY(isFirstSample(ms[0]));
    QVERIFY(!isFirstSample(ms[1]));
    QCOMPARE(ms[4].tempKomory, 1804);
    QCOMPARE(ms[0].tempBatonu, 455);
    QCOMPARE(ms[0].tempPlyty, -12);
    QCOMPARE(ms[0].tempMokra, 400);
    QCOMPARE(ms[0].tempDymu, 801);
    QCOMPARE(ms[0].tempK6, 222);
    // The builder was given 71 for this channel, but a 15-byte measurement has no room for
    // channels 7 to 12.
    QCOMPARE(ms[0].k7k12[0], kNoTemperature);  // M below 27
    QCOMPARE(ms[0].wilgotnosc, 61);
    QCOMPARE(int(ms[0].kodAlarmu), 3);
    // Offsets show the record sizes: the start takes 15 bytes, each measurement the announced 15,
    // so the status begins at 90. Its 20 bytes put the end mark at 110.
    QCOMPARE(page.records[1].offset, 15);
    QCOMPARE(page.records[6].offset, 15 + 5 * 15);
    const auto status = recordsOf<HlsStatus>(page);
    QVERIFY(status[0].endsProcess());
    QCOMPARE(page.end, HlsPageEnd::EndMark);
    QCOMPARE(page.endOffset, 15 + 75 + 20);
}

void HlsPageParserTest::pageEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("end");

    // Each row gives a page, a device type, the number of records expected before decoding ends,
    // and the reason it ends.
    QTest::newRow("erased page") << HlsPageBuilder().page() << "hls2000" << 0 << int(HlsPageEnd::EndMark);
    QTest::newRow("0xC0 ends") << HlsPageBuilder().raw(QByteArray(1, char(0xC0))).page() << "hls2000" << 0
                               << int(HlsPageEnd::EndMark);
    // The size of a measurement is known only from a start record, so a sample that comes first
    // cannot be stepped over and decoding ends with nothing read.
    QTest::newRow("measurement before start")
        << HlsPageBuilder().measurement(sample(10), 9).page() << "hls2000" << 0 << int(HlsPageEnd::NoMeasurementLength);
    // The second byte of a record is its length. A zero would never move decoding forward, so it
    // has an end reason of its own.
    QTest::newRow("zero length") << HlsPageBuilder().raw(QByteArray::fromHex("0f00")).page() << "hls2000" << 0
                                 << int(HlsPageEnd::ZeroLength);
    // 0x22 is no known kind, but its length byte 4 tells where the next record begins. The skipped
    // record is counted, hence 2 with the start.
    QTest::newRow("unknown record skipped")
        << HlsPageBuilder().raw(QByteArray::fromHex("2204aabb")).start(start(9)).page() << "hls2000" << 2
        << int(HlsPageEnd::EndMark);
    // The first sample lacks 0x04, so an hls2000 reads it and stops: start plus one sample,
    // although another follows.
    QTest::newRow("hls2000 stops at plain sample")
        << HlsPageBuilder().start(start(9)).measurement(sample(1, 0x00), 9).measurement(sample(2, 0x04), 9).page()
        << "hls2000" << 2 << int(HlsPageEnd::MeasurementStop);
    // For an hls-500 the missing 0x04 means nothing, and both samples are read up to the end mark.
    QTest::newRow("hls-500 goes on after plain sample")
        << HlsPageBuilder().start(start(9)).measurement(sample(1, 0x00), 9).measurement(sample(2, 0x00), 9).page()
        << "hls-500" << 3 << int(HlsPageEnd::EndMark);
    // The start itself still counts as a record, but with an invalid date its measurement length
    // is not taken over, so the sample after it cannot be read.
    QTest::newRow("start with bad date gives no length") << HlsPageBuilder()
                                                                .start([] {
                                                                    auto s = start(9);
                                                                    s.time = {};
                                                                    return s;
                                                                }())
                                                                .measurement(sample(1), 9)
                                                                .page()
                                                         << "hls2000" << 1 << int(HlsPageEnd::NoMeasurementLength);
    // Fills the page to the last byte with 66 records of 4 bytes, leaving no end mark. Just 65 are
    // expected: the one at offset 260, which would end exactly at 264, is reported as not fitting.
    QByteArray full(264, '\0');
    for (int i = 0; i < 264; i += 4)
        full.replace(i, 4, QByteArray::fromHex("2a040102"));
    QTest::newRow("page of unknown records") << full << "hls2000" << 65 << int(HlsPageEnd::RecordDoesNotFit);
}

void HlsPageParserTest::pageEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, type);
    QFETCH(int, records);
    QFETCH(int, end);
    const HlsPage page = parseHlsPage(bytes, options(type));
    QCOMPARE(int(page.records.size()), records);
    QCOMPARE(int(page.end), end);
}

// The stored program is 7 in each row. hls2000 and belora count it from 0 and give 8, while kon-vq
// and vq-026 log the number as it is.
void HlsPageParserTest::startFields_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("program");
    QTest::newRow("hls2000") << "hls2000" << 8;
    QTest::newRow("belora") << "belora" << 8;
    QTest::newRow("kon-vq") << "kon-vq" << 7;
    QTest::newRow("vq-026") << "vq-026" << 7;
}

void HlsPageParserTest::startFields()
{
    QFETCH(QString, type);
    QFETCH(int, program);
    // The two bytes of 0x1234 differ, so reading them in the wrong order would give 0x3412 and
    // fail.
    auto s = start(9, 7, 0x1234);
    s.interval = 30;
    s.inSeconds = true;
    const HlsPage page = parseHlsPage(HlsPageBuilder().start(s).page(), options(type));
    const HlsStart r = recordsOf<HlsStart>(page).at(0);
    QCOMPARE(r.program, program);
    QCOMPARE(r.controllerProcess, 0x1234);
    QCOMPARE(r.interval, 30);
    QVERIFY(r.inSeconds);
    QCOMPARE(r.operatorNumber, 4);
}

// The stored cycle is 2 in each row. It comes out as 3, except on a vq-026 and on a kon-vq with
// the erase buffer option set, where it stays 2. The set core temperature is rounded to whole
// degrees except on a vrl-500, which keeps the logged 655.
void HlsPageParserTest::statusFields_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("eraseBuffer");
    QTest::addColumn<int>("cycle");
    QTest::addColumn<int>("setCore");
    QTest::newRow("hls2000") << "hls2000" << 0 << 3 << 66;
    QTest::newRow("kon-vq") << "kon-vq" << 0 << 3 << 66;
    QTest::newRow("kon-vq erase buffer") << "kon-vq" << 1 << 2 << 66;
    QTest::newRow("vq-026") << "vq-026" << 0 << 2 << 66;
    QTest::newRow("vrl-500 core as logged") << "vrl-500" << 0 << 3 << 655;
}

void HlsPageParserTest::statusFields()
{
    QFETCH(QString, type);
    QFETCH(int, eraseBuffer);
    QFETCH(int, cycle);
    QFETCH(int, setCore);
    HlsPageBuilder::Status st;
    st.time = kT0.addSecs(90);
    st.storedCycle = 2;
    st.storedStep = 4;
    st.setHours = 1;
    st.setMinutes = 45;
    st.setTemperature = 825;  // 82.5 -> 82 (ties to even)
    st.setCore = 655;         // 65.5 -> 66
    st.setHumidity = 70;
    st.flags = 0x02;
    st.operatorNumber = 9;
    HlsParseOptions o = options(type);
    o.eraseBuffer = eraseBuffer;
    const HlsStatus s = recordsOf<HlsStatus>(parseHlsPage(HlsPageBuilder().status(st).page(), o)).at(0);
    QCOMPARE(s.time, kT0.addSecs(90));
    QCOMPARE(s.cycle, cycle);
    // The stored step is 4, and one is added for each type in the table, unlike the cycle.
    QCOMPARE(s.step, 5);
    QCOMPARE(s.setHours, 1);
    QCOMPARE(s.setMinutes, 45);
    QCOMPARE(s.setTemperature, 82);
    QCOMPARE(s.setCoreTemperature, setCore);
    QCOMPARE(s.setHumidity, 70);
    QCOMPARE(int(s.flags), 2);
    QCOMPARE(s.operatorNumber.value_or(-1), 9);

    // The operator number is the last byte of a 20-byte status. At 19 bytes the optional must stay
    // empty rather than hold 0 or the first byte of whatever follows.
    st.length = 19;  // no operator byte
    const HlsStatus shortOne = recordsOf<HlsStatus>(parseHlsPage(HlsPageBuilder().status(st).page(), o)).at(0);
    QVERIFY(!shortOne.operatorNumber);
}

void HlsPageParserTest::measurementVariants()
{
    // hls-500 counters, unsigned, with smoke moved to 15-16.
    {
        HlsPageBuilder b;
        b.start(start(17)).measurementHls500(sample(1000), 40000, 513, 17);
        const HlsPage page = parseHlsPage(b.page(), options("hls-500"));
        const auto m = recordsOf<TPomiarHls>(page).at(0);
        // 40000 is above the signed 16-bit limit of 32767 and would turn into -25536 if read as
        // signed.
        QCOMPARE(m.licznik1, 40000);
        QCOMPARE(m.licznik2, 513);
        QCOMPARE(m.tempDymu, 801);
        QCOMPARE(m.tempK6, kNoTemperature);
        QCOMPARE(m.tempKomory, 1000);
        // An hls-500 sample never ends the page through its flags, so another reason has to be
        // given here.
        QVERIFY(page.end != HlsPageEnd::MeasurementStop);
    }
    // hls-500 with M of 15: no smoke.
    {
        HlsPageBuilder b;
        b.start(start(15)).measurementHls500(sample(1000), 7, 8, 15);
        const auto m = recordsOf<TPomiarHls>(parseHlsPage(b.page(), options("hls-500"))).at(0);
        QCOMPARE(m.licznik1, 7);
        // Smoke sits in bytes 15 and 16, counted from 0, so it needs a measurement of at least 17
        // bytes.
        QCOMPARE(m.tempDymu, kNoTemperature);
    }
    // Same bytes on an hls2000: no counters, the common layout.
    {
        HlsPageBuilder b;
        b.start(start(15)).measurement(sample(1000), 15);
        const auto m = recordsOf<TPomiarHls>(parseHlsPage(b.page(), options("hls2000"))).at(0);
        QCOMPARE(m.licznik1, kNoCounter);
        QCOMPARE(m.tempDymu, 801);
    }
    // vrl-500 single-byte smoke and K7, sixth channel at 10-11.
    {
        HlsPageBuilder b;
        b.start(start(12)).measurementVrl500(sample(650), 200, 150, 12);
        const auto m = recordsOf<TPomiarHls>(parseHlsPage(b.page(), options("vrl-500"))).at(0);
        // Smoke and K7 take one byte each here, at 7 and 8, where the common layout has the plate
        // temperature. The same two bytes therefore also show up below as tempPlyty: 200 * 256 +
        // 150 = 51350, which as a signed 16-bit value is -14186.
        QCOMPARE(m.tempDymu, 200);
        QCOMPARE(m.k7k12[0], 150);
        QCOMPARE(m.tempK6, 222);
        QCOMPARE(m.tempKomory, 650);
        QCOMPARE(m.tempPlyty, qint16(200 * 256 + 150));  // no identifiers: bytes 7-8 as they are
    }
    // All twelve channels with M of 27.
    {
        HlsPageBuilder b;
        b.start(start(27)).measurement(sample(-55), 27);
        const auto m = recordsOf<TPomiarHls>(parseHlsPage(b.page(), options("hls2000"))).at(0);
        QCOMPARE(m.tempKomory, -55);
        // The last of the twelve channels; reading it correctly shows that the 27 bytes reach the
        // end of the list.
        QCOMPARE(m.k7k12[5], 76);
        QVERIFY(!m.rozszerzony);
    }
    // vq-026 phase, phase times and set humidity.
    {
        HlsPageBuilder b;
        b.start(start(16)).measurementVq026(sample(700), 55, 33, 2, 16).measurementVq026(sample(700), 56, 12, 1, 16);
        const auto ms = recordsOf<TPomiarHls>(parseHlsPage(b.page(), options("vq-026")));
        QVERIFY(ms[0].rozszerzony);
        QCOMPARE(ms[0].faza, 2);
        // A sample logs a single phase time, and its phase number decides which field receives it.
        // The other field must hold the "no time" value, not 0, which would look like a real time.
        // The second sample checks the same for phase 1.
        QCOMPARE(ms[0].czasFazy2, 33);
        QCOMPARE(ms[0].czasFazy1, kNoPhaseTime);
        QCOMPARE(ms[0].zadanaWilgotnosc, 55);
        QCOMPARE(ms[1].czasFazy1, 12);
        QCOMPARE(ms[1].czasFazy2, kNoPhaseTime);
    }
}

// Identifiers in a status change how later measurements on the page are decoded, so the order of
// records matters: the sample before the status keeps its raw bytes, the one after it gets the
// identifiers.
void HlsPageParserTest::vrl500UsesIdentifiersFromStatus()
{
    HlsPageBuilder::Status st;
    st.time = kT0;
    // The 20 usual bytes plus the two of the tail.
    st.length = 22;
    st.tail = QByteArray::fromHex("4b0c");  // 75 and 12
    HlsPageBuilder b;
    b.start(start(12)).measurementVrl500(sample(650), 9, 9, 12).status(st).measurementVrl500(sample(651), 9, 9, 12);
    const HlsPage page = parseHlsPage(b.page(), options("vrl-500"));
    const auto s = recordsOf<HlsStatus>(page).at(0);
    QVERIFY(s.vrlIdentifiers);
    QCOMPARE((*s.vrlIdentifiers)[0], QStringLiteral("75"));
    const auto ms = recordsOf<TPomiarHls>(page);
    QCOMPARE(ms.size(), size_t(2));
    // Both bytes are 9, so the raw reading is 2313.
    QCOMPARE(ms[0].tempPlyty, 9 * 256 + 9);
    QCOMPARE(ms[1].tempPlyty, 75);
    QCOMPARE(ms[1].tempMokra, 12);
}

void HlsPageParserTest::identifiers()
{
    std::array<QByteArray, 12> f;
    f[0] = "  LOT-42 ";
    // The literal is split because a C straight after \xff would be read as another hex digit. The
    // length 4 is given by hand to match the four bytes.
    f[1] = QByteArray("AB\xff"
                      "C",
                      4);
    f[11] = "last";
    const HlsIdentifiers ids
        = recordsOf<HlsIdentifiers>(parseHlsPage(HlsPageBuilder().identifiers(f).page(), options("hls2000"))).at(0);
    // Blanks around a text are trimmed, a 0xFF byte inside it is dropped, and a field left out
    // gives an empty string. The twelfth field shows that the position of the last one is right.
    QCOMPARE(ids.ids[0], QStringLiteral("LOT-42"));
    QCOMPARE(ids.ids[1], QStringLiteral("ABC"));
    QCOMPARE(ids.ids[2], QString());
    QCOMPARE(ids.ids[11], QStringLiteral("last"));

    f[0] = "0000";
    f[1] = "0000";
    const HlsIdentifiers zeros
        = recordsOf<HlsIdentifiers>(parseHlsPage(HlsPageBuilder().identifiers(f).page(), options("hls2000"))).at(0);
    QCOMPARE(zeros.ids[0], QString());
    QCOMPARE(zeros.ids[1], QStringLiteral("0000"));  // only identifier 1 is cleared
}

// These two types log one identifier as eight digit bytes. 0xFF marks an unused place and is left
// out wherever it stands, so 0 4 2 - 7 - - 1 becomes "04271" with its leading zero, and the second
// identifier stays empty.
void HlsPageParserTest::numericIdentifierKonVq()
{
    HlsPageBuilder b;
    b.digitIdentifier({0, 4, 2, 0xFF, 7, 0xFF, 0xFF, 1});
    for (const char* type : {"kon-vq", "vq-026"}) {
        const HlsIdentifiers ids = recordsOf<HlsIdentifiers>(parseHlsPage(b.page(), options(type))).at(0);
        QCOMPARE(ids.ids[0], QStringLiteral("04271"));
        QCOMPARE(ids.ids[1], QString());
    }
    // Digits that are all zero mean no identifier, even with unused places after them.
    HlsPageBuilder zeros;
    zeros.digitIdentifier({0, 0, 0, 0, 0, 0, 0xFF, 0xFF});
    QCOMPARE(recordsOf<HlsIdentifiers>(parseHlsPage(zeros.page(), options("kon-vq"))).at(0).ids[0], QString());
}

void HlsPageParserTest::splitIdentifier()
{
    std::array<QByteArray, 12> f;
    f[0] = "ABCD000000";
    f[1] = "ignored";
    HlsParseOptions o = options("hls2000");
    o.splitIdentifier = true;
    // The first identifier is cut into pieces of these lengths, one per target: "ABCD" and
    // "000000". The logged second identifier is not used at all.
    o.splitLengths = {4, 6, 0, 0, 0, 0, 0, 0};
    const HlsIdentifiers ids = recordsOf<HlsIdentifiers>(parseHlsPage(HlsPageBuilder().identifiers(f).page(), o)).at(0);
    QCOMPARE(ids.ids[0], QStringLiteral("ABCD"));
    QCOMPARE(ids.ids[1], QString());  // only zeros
    for (int n = 2; n < 12; ++n)
        QCOMPARE(ids.ids[size_t(n)], QString());

    f[0] = "12345678";
    // A length of 0 leaves its identifier empty and takes no characters, so the next piece still
    // starts at the beginning: "123", then "45678".
    o.splitLengths = {0, 3, 5, 0, 0, 0, 0, 0};
    const HlsIdentifiers skip
        = recordsOf<HlsIdentifiers>(parseHlsPage(HlsPageBuilder().identifiers(f).page(), o)).at(0);
    QCOMPARE(skip.ids[0], QString());
    QCOMPARE(skip.ids[1], QStringLiteral("123"));
    QCOMPARE(skip.ids[2], QStringLiteral("45678"));
}

// For belora, kon-vq and vq-026 a status with nothing but erased bytes after it asks for the last
// sample to be repeated. A measurement that follows cancels this, and an hls2000 never asks for
// it.
void HlsPageParserTest::repeatAfterStatus_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("measurementFollows");
    QTest::addColumn<bool>("repeat");
    QTest::newRow("belora, rest erased") << "belora" << false << true;
    QTest::newRow("belora, measurement follows") << "belora" << true << false;
    QTest::newRow("kon-vq, rest erased") << "kon-vq" << false << true;
    QTest::newRow("vq-026, rest erased") << "vq-026" << false << true;
    QTest::newRow("hls2000 never") << "hls2000" << false << false;
}

void HlsPageParserTest::repeatAfterStatus()
{
    QFETCH(QString, type);
    QFETCH(bool, measurementFollows);
    QFETCH(bool, repeat);
    HlsPageBuilder::Status st;
    st.time = kT0;
    HlsPageBuilder b;
    b.start(start(9)).measurement(sample(5), 9).status(st);
    if (measurementFollows)
        b.measurement(sample(6), 9);
    const auto s = recordsOf<HlsStatus>(parseHlsPage(b.page(), options(type))).at(0);
    QCOMPARE(s.repeatLastSample, repeat);
}

void HlsPageParserTest::recordsThatDoNotFit()
{
    // A start record at 250 of length 15 passes the page end: skipped.
    QByteArray filler = QByteArray::fromHex("2afa") + QByteArray(248, '\0');  // unknown, 250 bytes
    HlsPageBuilder b;
    // 250 + 15 = 265, one byte past the 264 of the page.
    b.raw(filler).start(start(9));
    const HlsPage page = parseHlsPage(b.page(), options("hls2000"));
    QCOMPARE(recordsOf<HlsStart>(page).size(), size_t(0));
    // The filler and the start: a known record that passes the end is reported as skipped instead
    // of being decoded in part.
    QCOMPARE(recordsOf<HlsSkipped>(page).size(), size_t(2));

    // A belora status record is decoded even when its tail passes the page end.
    HlsPageBuilder::Status st;
    st.time = kT0;
    // From 230 this length reaches 270, past the page end, but the fixed 20 bytes and the short
    // name still lie inside the page.
    st.length = 40;
    st.tail = "1 KROK";
    HlsPageBuilder c;
    c.raw(QByteArray::fromHex("2ae6") + QByteArray(228, '\0')).status(st);  // status at 230
    const auto statuses = recordsOf<HlsStatus>(parseHlsPage(c.page(), options("belora")));
    QCOMPARE(statuses.size(), size_t(1));
    QCOMPARE(statuses[0].stepName.value_or(QString()), QStringLiteral("KROK"));
    QVERIFY(statuses[0].repeatLastSample);
    // The same bytes give no status on an hls2000, so the exception holds for the type and not for
    // status records in general.
    QCOMPARE(recordsOf<HlsStatus>(parseHlsPage(c.page(), options("hls2000"))).size(), size_t(0));

    // Step names: a number and a blank before the name, no blank, dashes dropped.
    st.tail = "12 SUSZENIE----";
    QCOMPARE(recordsOf<HlsStatus>(parseHlsPage(HlsPageBuilder().status(st).page(), options("belora")))
                 .at(0)
                 .stepName.value_or(QString()),
             QStringLiteral("SUSZENIE"));
    st.tail = "WEDZENIE";
    QCOMPARE(recordsOf<HlsStatus>(parseHlsPage(HlsPageBuilder().status(st).page(), options("belora")))
                 .at(0)
                 .stepName.value_or(QString()),
             QStringLiteral("WEDZENIE"));
    // What precedes the blank is removed only when it is a number. "A1" is not, so it remains part
    // of the name.
    st.tail = "A1 PIECZENIE";
    QCOMPARE(recordsOf<HlsStatus>(parseHlsPage(HlsPageBuilder().status(st).page(), options("belora")))
                 .at(0)
                 .stepName.value_or(QString()),
             QStringLiteral("A1 PIECZENIE"));
}

// Pages run from 0 to 4095 in a ring. 0xFFFF lies outside that range and must lead to page 0 as
// well.
void HlsPageParserTest::nextPageWraps()
{
    QCOMPARE(nextHlsPage(0), 1);
    QCOMPARE(nextHlsPage(4094), 4095);
    QCOMPARE(nextHlsPage(4095), 0);
    QCOMPARE(nextHlsPage(0xFFFF), 0);
}

// The simulated controllers' logged processes (what the run command shows) decode as one
// process: the first sample opens it, times run on across pages, the last page ends it.
void HlsPageParserTest::simulatedProcessLog()
{
    sim::HlsPersonality device("hls2000");
    // The log begins on the page after the configured write page. Starting from 4094 makes the
    // three pages cross the wrap from 4095 to 0.
    device.configure(QJsonDocument::fromJson(R"({"writePage": 4094, "log": [
        {"start": "2026-03-14T08:30:00", "pages": 3, "program": 2, "process": 12, "interval": 2}]})")
                         .object());
    QCOMPARE(device.state().writePage, 1);  // 4095, 0, 1
    QDateTime next = kT0;
    int samples = 0;
    for (int page : {4095, 0, 1}) {
        const HlsPage p = parseHlsPage(device.state().pages.at(page), options("hls2000"));
        const auto starts = recordsOf<HlsStart>(p);
        QCOMPARE(starts.size(), size_t(1));
        // Each page opens with its own start record, whose time continues where the samples of the
        // page before ended.
        QCOMPARE(starts[0].time, next);
        QCOMPARE(starts[0].program, 2);
        QCOMPARE(starts[0].controllerProcess, 12);
        const auto ms = recordsOf<TPomiarHls>(p);
        // The last page holds fewer samples because the end status needs room too.
        QCOMPARE(ms.size(), size_t(page == 1 ? 24 : 27));
        QCOMPARE(isFirstSample(ms.front()), page == 4095);
        samples += int(ms.size());
        // The interval is 2 minutes, so each sample adds 120 seconds. After 27 samples the next
        // page starts at 09:24, after 54 at 10:18, and after all 78 the process ends at 11:06.
        next = kT0.addSecs(qint64(samples) * 120);
        const auto statuses = recordsOf<HlsStatus>(p);
        QCOMPARE(statuses.size(), size_t(page == 1 ? 1 : 0));
        if (page == 1) {
            QVERIFY(statuses[0].endsProcess());
            QCOMPARE(statuses[0].time, next);
        }
    }
}

// The test class is declared in this .cpp, so its moc output has to be included here, after the
// class. The tests need no windows, hence the main without a GUI.
QTEST_GUILESS_MAIN(HlsPageParserTest)
#include "tst_hlspageparser.moc"
