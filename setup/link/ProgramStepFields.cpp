/*
 * Maps a grid column to the step field behind it, one switch for reading and one for writing. The
 * two must stay in step: a column added to one only would show a value that cannot be edited, or
 * the reverse. Values pass through unscaled.
 */
#include "setup/link/ProgramStepFields.h"

#include <algorithm>

namespace setup::programgrid {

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
        // The Step column has no stored field, so it reads as 0 like an unknown column, and
        // setField ignores both.
        return 0;
    }
}

void setField(TKrokProj& s, int column, int value)
{
    switch (column) {
    case Process:
        // A negative number is stored as 0.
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
        // The cast keeps the low 16 bits, so the value must already be within 0..65535: 65536
        // would be stored as 0.
        s.workTime = quint16(value);
        break;
    case PauseTime:
        s.pauseTime = quint16(value);
        break;
    default:
        break;
    }
}

}  // namespace setup::programgrid
