#pragma once

#include <array>

#include <QByteArray>
#include <QtGlobal>

#include "common/records/WireCheck.h"

// A Qvex 700 program step as it travels in a program frame, 36 bytes, written and read the
// same way by the supervision program and config_vq02 (16-bit values low byte first):
//   0 step name (one byte)   1-2 step time in minutes, hours * 60 + minutes
//   3-4 AI1.1 * 10   5-6 AI1.3 * 10 (signed)   7-8 humidity (unsigned)
//   9-24 additions 1 to 8 (signed)   25-26 delta (signed)   27-35 zero
// Every value goes through the wire check: a value its field cannot carry, or one that
// would read back as another value (minutes past 59, hours whose minutes overflow the
// word), is noted with its field and the frame is not sent.
namespace setup::qvex700step {

constexpr int kStepBytes = 36;
constexpr int kAdditions = 8;

// A step's values as the editors keep them: whole units, the delta and the additions in
// tenths.
struct StepValues {
    qint64 name = 0;  // the step-name number, 0 none
    qint64 hours = 0;
    qint64 minutes = 0;
    qint64 ai11 = 0;
    qint64 ai13 = 0;
    qint64 humidity = 0;
    std::array<qint64, kAdditions> additions{};
    qint64 delta = 0;

    bool operator==(const StepValues&) const = default;
};

// The fields as a fault names them, in the order of the step editor's columns.
enum StepField : int {
    Name = 1,
    Hours = 2,
    Minutes = 3,
    Ai11 = 4,
    Ai13 = 5,
    Humidity = 6,
    Delta = 7,
    Addition1 = 8,  // additions 1 to 8: 8 to 15
};

// The 36 bytes of a step; the caller places the check at the step (WireCheck::at) first.
QByteArray stepBytes(const StepValues& step, wire::WireCheck& check);
// The step at `at` of `in`: the time split into hours and minutes, the set values divided
// by 10 (truncated).
StepValues decodeStep(const QByteArray& in, int at);

}  // namespace setup::qvex700step
