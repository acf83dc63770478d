/*
 * Lays out single 32-byte log records and whole log pages. record() writes what the kinds have in
 * common, type, time and process number, over a 0xFF fill, and the other record builders overwrite
 * only their own bytes in its result. Nothing is kept between calls, and values are cut to the
 * width of their field without a check.
 */
#include "sim/Qvex700RecordBuilder.h"

#include <QList>

#include "common/bus/ByteToolkit.h"

namespace sim {

QByteArray Qvex700RecordBuilder::record(int type, const QDateTime& time, int processNumber)
{
    QByteArray r(kRecordSize, '\xFF');
    bus::putU16Le(r, 0, quint16(type));
    const int f[6] = {time.time().second(), time.time().minute(), time.time().hour(),
                      time.date().day(),    time.date().month(),  time.date().year() - 2000};
    // Seconds come first and the year last, as one byte without the 2000: 2031 is stored as 31.
    for (int i = 0; i < 6; ++i)
        bus::putU8(r, 4 + i, quint8(f[i]));
    bus::putU16Le(r, 28, quint16(processNumber));
    return r;
}

QByteArray Qvex700RecordBuilder::sample(const QDateTime& time, int processNumber, const Channels& channels,
                                        int humidity, int deviceMinuteWord)
{
    QByteArray r = record(Sample, time, processNumber);
    // The default word 0 is written too, which leaves bit 15 clear, so the minute counts as not
    // valid.
    bus::putU16Le(r, 2, quint16(deviceMinuteWord));
    bus::putU8(r, 12, quint8(humidity));
    for (int i = 0; i < 6; ++i)
        bus::putI16Le(r, 16 + 2 * i, qint16(channels[size_t(i)]));
    return r;
}

QByteArray Qvex700RecordBuilder::processStart(const QDateTime& time, int processNumber, int program,
                                              const Channels& channels)
{
    // A process start has the layout of a sample, with byte 12 holding the program number from 0
    // in place of the humidity: program 2 is stored as 1. The type must be written afterwards,
    // because sample() sets its own.
    QByteArray r = sample(time, processNumber, channels, program - 1);
    bus::putU16Le(r, 0, ProcessStart);
    return r;
}

// The caller passes the low word already reduced by 1. With the defaults both words are 0, not
// 0xFF.
QByteArray Qvex700RecordBuilder::event(int type, const QDateTime& time, int processNumber, std::uint16_t high,
                                       std::uint16_t lowMinusOne)
{
    QByteArray r = record(type, time, processNumber);
    bus::putU16Le(r, 12, high);
    bus::putU16Le(r, 16, lowMinusOne);
    return r;
}

QByteArray Qvex700RecordBuilder::allSetValues(const QDateTime& time, int processNumber, int setMinutes, int cycle,
                                              int step, int setTemperature, int setCore, int setHumidity)
{
    QByteArray r = record(AllSetValues, time, processNumber);
    bus::putI16Le(r, 12, qint16(setMinutes));
    bus::putU8(r, 14, quint8(cycle));
    bus::putU8(r, 15, quint8(step));
    bus::putI16Le(r, 16, qint16(setTemperature));
    bus::putI16Le(r, 18, qint16(setCore));
    bus::putI16Le(r, 20, qint16(setHumidity));
    return r;
}

// The type tells which set value changed; the value always takes four bytes.
QByteArray Qvex700RecordBuilder::oneSetValue(int type, const QDateTime& time, int processNumber, std::int32_t value)
{
    QByteArray r = record(type, time, processNumber);
    bus::putI32Le(r, 16, value);
    return r;
}

QByteArray Qvex700RecordBuilder::identifier(int n, const QDateTime& time, int processNumber, const QByteArray& text)
{
    // Identifiers have consecutive types: number 3 is 0x021E + 2 = 0x0220. Number 12 is 0x0229,
    // the last one before AlarmEnd.
    QByteArray r = record(Identifier1 + n - 1, time, processNumber);
    r.replace(12, 16, text.leftJustified(16, '\0', true));
    return r;
}

QByteArray Qvex700RecordBuilder::name(int type, const QDateTime& time, int processNumber, int half, const QString& text)
{
    QByteArray r = record(type, time, processNumber);
    bus::putU8(r, 10, quint8(half));
    // The text is the half itself, not the whole name, so the caller splits a long name.
    // Characters past the eighth are left out and missing ones become 0.
    for (int i = 0; i < 8; ++i)
        bus::putU16Le(r, 12 + 2 * i, i < text.size() ? text.at(i).unicode() : 0);
    return r;
}

QByteArray Qvex700RecordBuilder::stepAdditions(const QDateTime& time, int processNumber,
                                               const std::array<int, 8>& values)
{
    QByteArray r = record(StepAdditions, time, processNumber);
    for (int i = 0; i < 8; ++i)
        bus::putI16Le(r, 12 + 2 * i, qint16(values[size_t(i)]));
    return r;
}

QByteArray Qvex700RecordBuilder::page(const QList<QByteArray>& records)
{
    QByteArray p(kPageSize, '\xFF');
    // Records past the 32nd are dropped. Each one must be a full 32 bytes, since a shorter one
    // would pull the following records forward.
    for (int i = 0; i < records.size() && i < kRecordsPerPage; ++i)
        p.replace(i * kRecordSize, kRecordSize, records[i].left(kRecordSize));
    return p;
}

}  // namespace sim
