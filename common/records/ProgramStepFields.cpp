/*
 * Maps step-grid columns to step fields and holds the limits those fields are checked against.
 * Reading, writing and limits each switch on the same column numbers, so a new column needs a case
 * in all three. The record check combines them: for each step it tests the process number by its
 * own rule, then reads every other column and compares it with that column's limits.
 */
#include "common/records/ProgramStepFields.h"

#include <algorithm>

namespace setup::programgrid {

// The step-number column has no stored field and reads as 0, like any unknown column.
int field(const TKrokProj& s, int column)
{
    switch (column) {
    case Process:
        return s.processNumber;
    case Hours:
        return s.hours;
    case Minutes:
        return s.minutes;
    case Chamber:
        return s.chamberTemp;
    case Core:
        return s.coreTemp;
    case Humidity:
        return s.humidity;
    case Delta:
        return s.delta;
    case OnOffDelta:
        return s.onOffDelta;
    case Additional1:
        return s.additional1;
    case Additional2:
        return s.additional2;
    case WorkTime:
        return s.workTime;
    case PauseTime:
        return s.pauseTime;
    default:
        return 0;
    }
}

// Does not apply the limits, so callers check the value first.
void setField(TKrokProj& s, int column, int value)
{
    switch (column) {
    case Process:
        // A negative number is stored as 0, which means no process.
        s.processNumber = std::max(value, 0);
        break;
    case Hours:
        s.hours = value;
        break;
    case Minutes:
        s.minutes = value;
        break;
    case Chamber:
        s.chamberTemp = value;
        break;
    case Core:
        s.coreTemp = value;
        break;
    case Humidity:
        s.humidity = value;
        break;
    case Delta:
        s.delta = value;
        break;
    case OnOffDelta:
        s.onOffDelta = value;
        break;
    case Additional1:
        s.additional1 = value;
        break;
    case Additional2:
        s.additional2 = value;
        break;
    case WorkTime:
        // The field has 16 bits, so 65536 would be stored as 0; the limit of 65000 stays below
        // that.
        s.workTime = quint16(value);
        break;
    case PauseTime:
        s.pauseTime = quint16(value);
        break;
    default:
        break;
    }
}

Limits limits(int top, int column, int onOffDeltaMinimum)
{
    switch (column) {
    case Hours:
        return {0, 99};
    case Minutes:
        return {0, 59};
    case Chamber:
    case Core:
        return {-99, top};
    case Humidity:
        return {0, 99};
    case Delta:
        return {0, top};
    case OnOffDelta:
        return {onOffDeltaMinimum, 1};
    case Additional1:
        return {-999, 2000};
    case Additional2:
        return {0, 2000};
    case WorkTime:
    case PauseTime:
        return {0, 65000};
    // Process lands here too and gets 0..0, because its real range depends on the build's process
    // count, which this function is not given.
    default:
        return {0, 0};
    }
}

// Collects every violation instead of stopping at the first, so one step can appear several times.
// It walks the whole step vector, not just stepCount steps.
QVector<StepOutOfLimits> stepsOutOfLimits(const TProgramProj& program, int top, int processCount,
                                          const QVector<int>& noProcessNumbers, int onOffDeltaMinimum)
{
    QVector<StepOutOfLimits> found;
    for (int k = 0; k < program.steps.size(); ++k) {
        const TKrokProj& s = program.steps[k];
        // With 20 processes and none numbers 0 and 21, 21 passes while 22 and -1 are reported with
        // the limits 0..20.
        if (!noProcessNumbers.contains(s.processNumber) && (s.processNumber < 0 || s.processNumber > processCount))
            found.append({k, Process, s.processNumber, {0, processCount}});
        // Starts after Process, whose 0..0 limits would report every real process, and relies on
        // the column numbers running without gaps.
        for (int column = Hours; column <= PauseTime; ++column) {
            const Limits l = limits(top, column, onOffDeltaMinimum);
            const int v = field(s, column);
            if (!l.holds(v))
                found.append({k, column, v, l});
        }
    }
    return found;
}

}  // namespace setup::programgrid
