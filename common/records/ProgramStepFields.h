#pragma once

#include <QVector>

#include "common/records/ProgramRecord.h"

// The 13 columns of a program's step grid and the step field each of them edits, shared
// by the setup tool's program editor and the supervision program's washing-program editor.
namespace setup::programgrid {

constexpr int kColumns = 13;
enum Column : int {
    Step = 0,
    Process = 1,
    Hours = 2,
    Minutes = 3,
    Chamber = 4,
    Core = 5,
    Humidity = 6,
    Delta = 7,
    OnOffDelta = 8,
    Additional1 = 9,
    Additional2 = 10,
    WorkTime = 11,
    PauseTime = 12,
};

// The stored field of a column (1..12; Delta in tenths).
int field(const TKrokProj& step, int column);
void setField(TKrokProj& step, int column, int value);

// The limits of a column's field, the one table the step editors, the file check and
// the send check go by. `temperatureTop` is the highest chamber and core temperature
// and Delta (tenths) of the controller family; `onOffDeltaMinimum` the lowest ON/OFF
// Delta its editor admits (the supervision program's washing-program editor stops at
// what the wire's signed byte carries).
struct Limits {
    int minimum = 0;
    int maximum = 0;  // Delta in tenths
    bool holds(qint64 value) const { return value >= minimum && value <= maximum; }
};
constexpr int kOnOffDeltaMinimum = -999;
Limits limits(int temperatureTop, int column, int onOffDeltaMinimum = kOnOffDeltaMinimum);

// A step field outside its column's limits; `step` counts from 0.
struct StepOutOfLimits {
    int step = 0;
    int column = 0;
    qint64 value = 0;
    Limits limits;
};
// Every step of the record (all of them travel), field by field in column order. A
// process number is 0..`processCount` or one of the numbers meaning "no process".
QVector<StepOutOfLimits> stepsOutOfLimits(const TProgramProj& program, int temperatureTop, int processCount,
                                          const QVector<int>& noProcessNumbers,
                                          int onOffDeltaMinimum = kOnOffDeltaMinimum);

}  // namespace setup::programgrid
