#pragma once

#include <array>
#include <cstdint>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace sim {

// Builds the 32-byte event records of a Qvex 700 log the way the controller writes them
// (multi-byte values low byte first):
//   0-1    record type
//   2-3    in samples the device's minute word (bit 15: valid, bits 0-14 the minute)
//   4-9    second, minute, hour, day, month, year - 2000
//   10     names: which half of a 16-character name (0 first, 1 second)
//   12     samples: humidity; process start: program number - 1
//   12-13, 16-17  events: the alarm number's high word and its low word minus 1
//   12-27  identifiers: 16 bytes of text; names: 8 UTF-16LE characters;
//          step additions: eight 16-bit signed values
//   12-13  all set values: set cycle minutes; 14 cycle; 15 step; 16-17 set temperature;
//          18-19 set core temperature; 20-21 set humidity
//   16-19  one set value changed: the new value (32 bits)
//   16-27  samples: six 16-bit signed channels in tenths of a degree (chamber, second,
//          core, plate, fifth, sixth)
//   28-29  the controller's process number
//   30-31  unused (0xFF)
// Every field is given as the device stores it; what a record does not use stays 0xFF.
class Qvex700RecordBuilder {
public:
    static constexpr int kRecordSize = 32;
    static constexpr int kRecordsPerPage = 32;
    static constexpr int kPageSize = 1024;

    enum Type : std::uint16_t {
        Sample = 0x0001,
        ProcessStart = 0x0201,
        ProgramStart = 0x0208,
        ProcessEnd = 0x020A,
        Event74 = 0x020B,
        Event9 = 0x020E,
        Event4 = 0x0211,
        AlarmStart = 0x0213,
        StagedProgramStart = 0x0215,
        AllSetValues = 0x0216,
        StepAdditions = 0x0217,
        Identifier1 = 0x021E,
        AlarmEnd = 0x022A,
        SetCycleTime = 0x0301,
        SetTemperature = 0x0302,
        SetCoreTemperature = 0x0303,
        SetHumidity = 0x0304,
        Event75 = 0x0305,
        ProgramName = 0x5100,
        StepName = 0x5101,
    };

    // Channels in tenths: chamber, second, core, plate, fifth, sixth.
    using Channels = std::array<int, 6>;

    // A record of the type with its time and process number, the rest erased.
    static QByteArray record(int type, const QDateTime& time, int processNumber);

    static QByteArray sample(const QDateTime& time, int processNumber, const Channels& channels, int humidity,
                             int deviceMinuteWord = 0);
    static QByteArray processStart(const QDateTime& time, int processNumber, int program, const Channels& channels);
    static QByteArray event(int type, const QDateTime& time, int processNumber, std::uint16_t high = 0,
                            std::uint16_t lowMinusOne = 0);
    static QByteArray allSetValues(const QDateTime& time, int processNumber, int setMinutes, int cycle, int step,
                                   int setTemperature, int setCore, int setHumidity);
    static QByteArray oneSetValue(int type, const QDateTime& time, int processNumber, std::int32_t value);
    static QByteArray identifier(int n, const QDateTime& time, int processNumber, const QByteArray& text);
    // `half` 0 or 1 (anything else writes what it is given, as a damaged record would).
    static QByteArray name(int type, const QDateTime& time, int processNumber, int half, const QString& text);
    static QByteArray stepAdditions(const QDateTime& time, int processNumber, const std::array<int, 8>& values);

    // The page of `records` from the first, erased where there are fewer than 32.
    static QByteArray page(const QList<QByteArray>& records);
};

}  // namespace sim
