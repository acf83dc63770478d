/*
 * Matches log times to stored processes and turns decoded samples into column values. Time rules
 * convert day serials to whole milliseconds through msOf before comparing, and the choose
 * functions give a process key or -1. For event samples, eventAlarmCode derives the alarm pair
 * that eventSampleValues takes, and eventSampleColumns turns the result into a map by way of
 * kEventSampleColumns. Plain samples go straight to a map in plainSampleColumns. The last
 * functions read fields out of raw Qvex 700 records and name bytes. No state is kept between
 * calls.
 */
#include "vyx/core/store/ProcessRules.h"

#include <cmath>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "common/text/DelphiTime.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/store/StoreValues.h"

namespace store {

namespace {

constexpr qint64 kMsPerDay = 86400000;
constexpr qint64 kMsPerMinute = 60000;

// "Less than one minute" as the store has always measured it: 0.00069444444444 day, a hair
// under 60 s, so exactly 60 s apart is outside.
constexpr qint64 kOneMinuteWindowMs = 60000;

// 64 bits are needed: 30 days is 2,592,000,000 ms, beyond a signed 32-bit int.
qint64 daysMs(int days)
{
    return qint64(days) * kMsPerDay;
}

// The caller must check the length first, since no bounds are tested here.
int intOf(const QByteArray& bytes, int offset, int size)
{
    // Little-endian signed value of 2 or 4 bytes.
    quint32 v = 0;
    // Runs from the highest byte down, so the bytes FE FF build 0xFFFE.
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | quint8(bytes.at(offset + i));
    // Narrowing to 16 bits first restores the sign: 0xFFFE becomes -2 instead of 65534.
    if (size == 2)
        return qint16(quint16(v));
    return qint32(v);
}

}  // namespace

// Rounds to the nearest millisecond, so 1/1440 day gives exactly 60000 despite the inexact double.
qint64 msOf(double serial)
{
    return qint64(std::llround(serial * double(kMsPerDay)));
}

int openProcessDays(StoreSide side)
{
    return side == StoreSide::Thread ? 15 : 5;
}

namespace {

// Shared time rule of both choose functions; days limits the age of the stored start.
int chooseByTime(const StoredProcess& row, double time, int days)
{
    const qint64 t = msOf(time);
    const qint64 start = msOf(row.startDt);
    // Tested before the last sample, so a process that has just started and has no samples yet
    // (lastSample 0) is still found. The start may lie on either side of the time.
    if (std::llabs(start - t) < kOneMinuteWindowMs)
        return row.idProces;
    // More than 300 minutes of silence ends the match: after a last sample at 14:00, a record at
    // 19:00 still belongs to the process, one at 19:01 does not.
    if (t - msOf(row.lastSample) > 300 * kMsPerMinute)
        return -1;
    if (start < t && t - start < daysMs(days))
        return row.idProces;
    return -1;
}

}  // namespace

int chooseOpenProcess(const QString& deviceType, const StoredProcess& row, double time, StoreSide side)
{
    // Key 0 means that no row was found.
    if (row.idProces == 0)
        return -1;
    // For a terminal neither the age of the process nor its last sample counts.
    if (vyx::isTerminal(deviceType))
        return row.endSet ? -1 : row.idProces;
    return chooseByTime(row, time, openProcessDays(side));
}

// Must agree with chooseOpenProcess, whose terminal branch ignores lastSample while the other
// branch reads it.
bool openProcessNeedsLastSample(const QString& deviceType)
{
    return !vyx::isTerminal(deviceType);
}

// Unlike chooseOpenProcess, this ignores the device type and endSet.
int chooseProcessByNumber(const StoredProcess& row, double time)
{
    if (row.idProces == 0)
        return -1;
    return chooseByTime(row, time, 15);
}

bool hlsStartContinues(double czasStartu, double storedStart)
{
    return msOf(czasStartu) - msOf(storedStart) < daysMs(30);
}

// The difference is signed, so a stored start later than the new one also passes. Exactly 90 days
// passes here but not in qvex700RecordFound.
bool qvex700StartContinues(double czasStartu, double storedStart)
{
    return msOf(czasStartu) - msOf(storedStart) <= daysMs(90);
}

bool qvex700RecordFound(double recordTime, double storedStart)
{
    return msOf(recordTime) - msOf(storedStart) < daysMs(90);
}

// A record older than the last sample gives a negative difference and also continues the process.
bool prekContinues(double time, double lastSample)
{
    return msOf(time) - msOf(lastSample) <= 2 * kMsPerMinute;
}

// 1 min 59 s gives 1. Division truncates towards zero, so a time 30 s before the first sample
// gives 0.
int prekMinutes(double firstSample, double time)
{
    return int((msOf(time) - msOf(firstSample)) / kMsPerMinute);
}

// The lower bound turns away day 0, the value that stands for no time.
bool closeTimeAccepted(double endTime, double now)
{
    return endTime > 100 && msOf(endTime) <= msOf(now) + daysMs(7);
}

bool sampleTimeAccepted(double sampleTime, double now)
{
    return msOf(sampleTime) <= msOf(now) + daysMs(7);
}

namespace {

using Number = EventSampleValues::Number;

// The number forms of temperature(), whenBelow(), whenAtLeast() and whenAbove().
Number temperatureNumber(int value)
{
    return value >= -999 && value <= 4999 ? Number(value) : std::nullopt;
}
Number numberBelow(int value, int limit)
{
    return value < limit ? Number(value) : std::nullopt;
}
Number numberAtLeast(int value, int minimum)
{
    return value >= minimum ? Number(value) : std::nullopt;
}
Number numberAbove(int value, int minimum)
{
    return value > minimum ? Number(value) : std::nullopt;
}

// An empty number must become an invalid QVariant, which stores NULL, and not a 0 that would read
// as a measurement.
QVariant variantOf(const Number& n)
{
    return n ? QVariant(*n) : QVariant();
}

}  // namespace

QVariant temperature(int value)
{
    return variantOf(temperatureNumber(value));
}

QVariant whenBelow(int value, int limit)
{
    return variantOf(numberBelow(value, limit));
}
QVariant whenAtLeast(int value, int minimum)
{
    return variantOf(numberAtLeast(value, minimum));
}
QVariant whenAbove(int value, int minimum)
{
    return variantOf(numberAbove(value, minimum));
}

// With alarm 13 and number 5 the result is 3328 + 5 = 3333; for other alarms the number is
// dropped.
int plainAlarmCode(int alarm, int alarmNumber)
{
    return alarm == 13 ? 13 * 256 + alarmNumber : alarm;
}

// The columns set before the switch are common to the layouts. The switch decides what the fifth
// and humidity values mean; a column that a layout does not set is missing from the map, which
// differs from being present as null.
QVariantMap plainSampleColumns(PlainLayout layout, const PlainSample& s)
{
    QVariantMap c;
    c[QStringLiteral("ID_PROCES")] = s.idProces;
    c[QStringLiteral("SAMPLE_DT")] = timestampValue(s.time);
    c[QStringLiteral("TEMPERATURE")] = temperature(s.temperature);
    c[QStringLiteral("CYCL_MIN")] = s.cycleMinute;
    c[QStringLiteral("ALARM")] = plainAlarmCode(s.alarm, s.alarmNumber);
    c[QStringLiteral("SET_CYCL_MIN")] = s.setCycleMinutes;
    c[QStringLiteral("SET_TEMPERATURE")] = s.setTemperature;
    c[QStringLiteral("SET_HUMIDITY")] = s.setHumidity;
    c[QStringLiteral("CYCLE")] = s.cycle;
    c[QStringLiteral("PHASETIME1")] = s.phaseTime1;
    c[QStringLiteral("PHASE")] = s.phase;
    switch (layout) {
    // The fifth value fills two columns: 5000 is stored in PHASETIME2 as it is, but becomes null
    // in SET_TEMP_BAR, where the temperature range applies.
    case PlainLayout::Standard:
        c[QStringLiteral("HUMIDITY")] = whenBelow(s.humidity, 102);
        c[QStringLiteral("PHASETIME2")] = s.fifth;
        c[QStringLiteral("SET_TEMP_BAR")] = temperature(s.fifth);
        c[QStringLiteral("TEMP_BAR")] = temperature(s.coreTemperature);
        break;
    case PlainLayout::Rav:
        c[QStringLiteral("HUMIDITY")] = whenBelow(s.humidity, 1000);
        c[QStringLiteral("TEMP_KOM_MOKRY")] = s.fifth >= 0 && s.fifth <= 9999 ? QVariant(s.fifth) : QVariant();
        c[QStringLiteral("TEMP_BAR")] = temperature(s.coreTemperature);
        break;
    // The two temperatures have just a lower limit here: 6000 is kept, where temperature() would
    // give null, and -3000 itself becomes null.
    case PlainLayout::Fyn:
        c[QStringLiteral("HUMIDITY")] = whenBelow(s.humidity, 1000);
        c[QStringLiteral("TEMP_PLYTY")] = whenAbove(s.fifth, -3000);
        c[QStringLiteral("TEMP_BAR")] = whenAbove(s.coreTemperature, -3000);
        break;
    case PlainLayout::Prek:
        // The Prek-50 logs its plate temperature in the humidity position.
        c[QStringLiteral("HUMIDITY")] = QVariant();
        c[QStringLiteral("TEMP_PLYTY")] = temperature(s.humidity);
        c[QStringLiteral("PHASETIME2")] = s.fifth;
        c[QStringLiteral("SET_TEMP_BAR")] = temperature(s.fifth);
        c[QStringLiteral("TEMP_BAR")] = temperature(s.coreTemperature);
        break;
    }
    return c;
}

int eventAlarmCode(EventFamily family, const TwartZadaneHls& record, const TPomiarHls& sample, int* sampleAlarm)
{
    const int f = record.flagi;
    const int sf = sample.flagi;
    int code = 0;
    // The order of the tests sets the priority: flags 0x21 give 1, not the end alarm. With bit 7
    // as the deciding flag, operator 7 gives 4096. Record flags that match no test leave 0, and
    // the sample flags are then not consulted.
    if (f != 0) {
        if (f & 0x01)
            code = 1;
        else if (f & 0x20)
            code = kEndSampleAlarm;
        else if (f & 0x02)
            code = 2;
        else if (f & 0x80)
            code = 4089 + record.nrOperatora;
        else if (f & 0x10)
            code = 9;
        else if (f & 0x40)
            code = sample.kodAlarmu == 23 ? 4023 : 10;
    } else {
        // For HLS and TKR a clear bit 2 marks the end sample, so alarm 4 needs both bits: flags
        // 0x06 give 4, while 0x02 gives the end alarm. For Qvex 700, 0x02 alone gives 4.
        if (sf & 0x01)
            code = 4000 + sample.kodAlarmu;
        else if (sf & 0x80)
            code = 1;
        else if (family != EventFamily::Qvex700 && !(sf & 0x04))
            code = kEndSampleAlarm;
        else if (sf & 0x02)
            code = 4;
    }
    int own = sample.kodAlarmu;
    // Sample code 73 returns 73 and leaves 0 as the sample's own alarm, so it is not reported
    // twice; code 12 keeps the derived alarm and stays as the own one.
    if (family == EventFamily::Qvex700) {
        switch (sample.kodAlarmu) {
        case 4:
        case 9:
        case 73:
        case 74:
        case 75:
            code = sample.kodAlarmu;
            own = 0;
            break;
        default:
            break;
        }
    }
    // The pointer may be null when the caller wants just the returned code.
    if (sampleAlarm)
        *sampleAlarm = own;
    return code;
}

// Pairs each column name with a member pointer, so eventSampleColumns needs no code per column. A
// new number member needs an entry here and a larger array size, or it never reaches the map.
// Entries are in byte order of their names, hence K10 before K7.
const std::array<EventSampleColumn, 27> kEventSampleColumns{{
    {"ALARM", &EventSampleValues::alarm},
    {"ALARM_HLS", &EventSampleValues::alarmHls},
    {"CYCLE", &EventSampleValues::cycle},
    {"CYCL_MIN", &EventSampleValues::cycleMinute},
    {"HUMIDITY", &EventSampleValues::humidity},
    {"ID_PROCES", &EventSampleValues::idProces},
    {"K10", &EventSampleValues::k10},
    {"K11", &EventSampleValues::k11},
    {"K12", &EventSampleValues::k12},
    {"K7", &EventSampleValues::k7},
    {"K8", &EventSampleValues::k8},
    {"K9", &EventSampleValues::k9},
    {"LICZNIK1", &EventSampleValues::licznik1},
    {"LICZNIK2", &EventSampleValues::licznik2},
    {"PHASE", &EventSampleValues::phase},
    {"PHASETIME1", &EventSampleValues::phaseTime1},
    {"PHASETIME2", &EventSampleValues::phaseTime2},
    {"SET_CYCL_MIN", &EventSampleValues::setCycleMinutes},
    {"SET_HUMIDITY", &EventSampleValues::setHumidity},
    {"SET_TEMPERATURE", &EventSampleValues::setTemperature},
    {"SET_TEMP_BAR", &EventSampleValues::setTempBar},
    {"TEMPERATURE", &EventSampleValues::temperature},
    {"TEMP_BAR", &EventSampleValues::tempBar},
    {"TEMP_DYMU", &EventSampleValues::tempDymu},
    {"TEMP_K6", &EventSampleValues::tempK6},
    {"TEMP_KOM_MOKRY", &EventSampleValues::tempKomMokry},
    {"TEMP_PLYTY", &EventSampleValues::tempPlyty},
}};

EventSampleValues eventSampleValues(EventFamily family, const TwartZadaneHls& r, const TPomiarHls& s, int alarm,
                                    int sampleAlarm, std::optional<qint32> cycleMinute)
{
    EventSampleValues v;
    // Defaults from the record, which an extended HLS sample overrides below.
    v.setHumidity = r.zadanaWilgotnosc;
    v.phase = r.faza;
    // TKR phase times are taken unfiltered from the record. For Qvex 700 and HLS samples without
    // the extension both stay empty and store NULL.
    if (family == EventFamily::Tkr) {
        v.phaseTime1 = r.czasFazy1;
        v.phaseTime2 = r.czasFazy2;
    } else if (family == EventFamily::Hls && s.rozszerzony) {
        v.setHumidity = s.zadanaWilgotnosc;
        v.phase = s.faza;
        // A phase time of 0 is dropped along with the absent marker -300.
        v.phaseTime1 = numberAbove(s.czasFazy1, 0);
        v.phaseTime2 = numberAbove(s.czasFazy2, 0);
    }
    v.alarm = alarm;
    v.alarmHls = sampleAlarm;
    v.cycle = r.cykl;
    v.cycleMinute = family == EventFamily::Qvex700 ? cycleMinute : Number(r.minutaCyklu);
    v.humidity = numberBelow(s.wilgotnosc, 102);
    v.idProces = r.idProcesu;
    v.k7 = temperatureNumber(s.k7k12[0]);
    v.k8 = temperatureNumber(s.k7k12[1]);
    v.k9 = temperatureNumber(s.k7k12[2]);
    v.k10 = temperatureNumber(s.k7k12[3]);
    v.k11 = temperatureNumber(s.k7k12[4]);
    v.k12 = temperatureNumber(s.k7k12[5]);
    v.licznik1 = numberAtLeast(s.licznik1, 0);
    v.licznik2 = numberAtLeast(s.licznik2, 0);
    v.time = text::wallClockFromDelphiDate(s.czas);
    // 2 hours 15 minutes are stored as 135.
    v.setCycleMinutes = r.zadaneGodziny * 60 + r.zadaneMinuty;
    v.setTemperature = int(r.zadanaTemp);
    v.setTempBar = int(r.zadanaTempBar);
    v.temperature = temperatureNumber(s.tempKomory);
    v.tempBar = temperatureNumber(s.tempBatonu);
    v.tempDymu = temperatureNumber(s.tempDymu);
    v.tempK6 = temperatureNumber(s.tempK6);
    v.tempKomMokry = temperatureNumber(s.tempMokra);
    v.tempPlyty = temperatureNumber(s.tempPlyty);
    return v;
}

QVariantMap eventSampleColumns(const EventSampleValues& v)
{
    // The time is a QDateTime and does not fit the table's number pointers, so it is added by
    // hand.
    QVariantMap c{{QStringLiteral("SAMPLE_DT"), QVariant(v.time)}};
    for (const EventSampleColumn& column : kEventSampleColumns)
        c.insert(QString::fromLatin1(column.name), variantOf(v.*column.value));
    return c;
}

QVariantMap eventSampleColumns(EventFamily family, const TwartZadaneHls& r, const TPomiarHls& s, int alarm,
                               int sampleAlarm, std::optional<qint32> cycleMinute)
{
    return eventSampleColumns(eventSampleValues(family, r, s, alarm, sampleAlarm, cycleMinute));
}

// A sample stored with alarm 0 and later marked 7 by the close still matches, because the set is
// {0, 7, 3}.
std::array<int, 3> alarmsOfStoredSample(int alarm)
{
    return {alarm, kProcessEndAlarm, kEndSampleAlarm};
}

// Code 12 gives 4012. Flag bit 0 with code 0 gives 4000, so the flag alone is enough to replace
// the stored value.
QVariant closingAlarmHls(const TPomiarHls& sample, const QVariant& storedAlarmHls)
{
    if ((sample.flagi & 0x01) || sample.kodAlarmu != 0)
        return 4000 + sample.kodAlarmu;
    return storedAlarmHls;
}

qint32 qvex700EventAlarmHls(quint32 eventCode, bool end, int alarm)
{
    // Tested first, so an end does not negate the whole code.
    if (alarm == 75)
        return qint32(eventCode);
    // The two middle bytes are dropped: 0x02000049 gives 73 + 2 x 256 = 585, or -585 for an end.
    const qint32 v = qint32(eventCode & 0xFF) + qint32((eventCode >> 24) & 0xFF) * 256;
    return end ? -v : v;
}

int MinutaCyklu(int currentMinute, quint8& blokada, quint16 deviceMinute, double sampleTime, double referenceTime)
{
    int result = currentMinute;
    // A negative minute or a set blokada skips the calculation from the times, and a sample not
    // later than the reference keeps the current minute.
    if (currentMinute >= 0 && blokada == 0) {
        const qint64 diff = msOf(sampleTime) - msOf(referenceTime);
        if (diff > 0) {
            const qint64 seconds = diff / 1000;
            // Seconds above 55 count as the next minute: 3 min 56 s gives 4, 3 min 55 s gives 3.
            // The carry is added after the modulo, so 59 min 57 s gives 60.
            result = int((seconds / 60) % 60) + (seconds % 60 > 55 ? 1 : 0);
        }
    }
    // Must come before the device minute test: -1 becomes 0 and can then be replaced by the device
    // minute, while lower values pass through unchanged.
    if (result == -1)
        result = 0;
    // The device minute overrides even a blocked one: 0x8005 gives 5, whereas 0x0005 lacks the
    // valid bit and is ignored.
    if (result >= 0 && (deviceMinute & 0x8000))
        result = deviceMinute & 0x7FFF;
    return result;
}

double qvex700RecordTime(const QByteArray& record)
{
    if (record.size() < 10)
        return 0;
    // The cast through quint8 keeps bytes from 0x80 up positive where char is signed.
    const auto b = [&](int i) { return int(quint8(record.at(i))); };
    const QDate date(2000 + b(9), b(8), b(7));
    const QTime time(b(6), b(5), b(4));
    // QDate and QTime reject fields such as month 13 or hour 24; the caller gets 0, as for a short
    // record.
    if (!date.isValid() || !time.isValid())
        return 0;
    return text::toDelphiDate(date, time);
}

Qvex700SetValues qvex700SetValues(const QByteArray& record)
{
    Qvex700SetValues v;
    // The last field ends at byte 21. A shorter record gives all zeros, which the caller cannot
    // tell from logged zeros.
    if (record.size() < 22)
        return v;
    v.setCycleMinutes = qint16(intOf(record, 12, 2));
    v.cycle = quint8(record.at(14));
    v.step = quint8(record.at(15));
    v.setTemperature = qint16(intOf(record, 16, 2));
    v.setCoreTemperature = qint16(intOf(record, 18, 2));
    v.setHumidity = qint16(intOf(record, 20, 2));
    return v;
}

// Reads bytes 16 to 19 as one signed number, the same bytes that qvex700SetValues splits into two
// temperatures, so the caller must know which form the record has.
qint32 qvex700SingleValue(const QByteArray& record)
{
    return record.size() < 20 ? 0 : intOf(record, 16, 4);
}

// Filler bytes are skipped and do not end the text: A, 0x00, B gives "AB". Other bytes map to the
// same Unicode code point, as in Latin-1, so 0xE9 becomes U+00E9. A shorter field is read to its
// end.
void NazwaZBajtow(const QByteArray& field, QString& text)
{
    text.clear();
    for (int i = 0; i < 16 && i < field.size(); ++i) {
        const quint8 b = quint8(field.at(i));
        if (b != 0x00 && b != 0xFF)
            text += QChar(b);
    }
}

}  // namespace store
