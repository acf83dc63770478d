#pragma once

#include "setup/link/ProgramRecord.h"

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

}  // namespace setup::programgrid
