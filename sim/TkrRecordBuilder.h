#pragma once

#include <QByteArray>
#include <QDateTime>

namespace sim {

// Builds the log records of a TKR 023 the way the controller stores them (44 bytes,
// multi-byte values low byte first; the page the controller hands out is 45 bytes, the
// last one unused):
//   0        kind: 2 process start, 3, 4, 5, 6 process end
//   1..6     second, minute, hour, day, month, year - 2000
//   7, 8, 9  program, cycle and step, each minus 1
//   10       set humidity
//   12-13    chamber temperature, tenths        14-15  set temperature, tenths
//   16-17    core temperature, tenths           18-19  set core temperature
//   24-27    set cycle time in minutes          28-31, 32-35  phase times 1 and 2
//   40-41    the controller's process number
// Every field is given as the device stores it, except program, cycle and step, which
// are given by their numbers.
struct TkrRecordBuilder {
    static constexpr int kRecordSize = 44;
    static constexpr int kPageSize = 45;

    int kind = 4;
    QDateTime time;
    int month = -1;  // when 0 or more, written in place of the time's month (an impossible date)
    int program = 1;
    int cycle = 1;
    int step = 1;
    int setHumidity = 0;
    int chamber = 0;
    int setTemperature = 0;
    int core = 0;
    int setCore = 0;
    qint32 setCycleMinutes = 0;
    qint32 phaseTime1 = 0;
    qint32 phaseTime2 = 0;
    int processNumber = 0;

    // The 45-byte page: the record, the unused bytes 0 and the last byte 0xFF.
    QByteArray page() const;
};

}  // namespace sim
