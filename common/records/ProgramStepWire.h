#pragma once

#include <QByteArray>
#include <QVector>

#include "common/records/BuildProfile.h"
#include "common/records/ProgramRecord.h"
#include "common/records/WireCheck.h"

// A program step as it travels in a program block, 16 bytes (two blocks) or 20 (three or
// five), read and written the same way by the setup tool and the supervision program:
//   0  chamber temperature   2 additional 1   4 core temperature   6 additional 2
//   8  humidity (16 bits each, big-endian, signed)
//   10 the hidden step value   11 ON/OFF delta (signed)   12 delta x 10
//   13 process number - 1   14 hours   15 minutes
//   16 work time   18 pause time (16 bits, big-endian; 20-byte steps only)
// A step without a process goes out as the number its family reads back as "none". Every
// value goes through the wire check (fields named by their step-grid column, the hidden
// value by kHiddenValueField).
namespace setup::stepwire {

constexpr int kShortStep = 16;
constexpr int kLongStep = 20;

// The controller families by the process names their steps offer: 20 ("hls-500", "ziz-500",
// "kon-vq-q500", the setup tool's first build), 32 ("qvx1000", the second build), 16 (the
// other HLS-family controllers, the third build).
enum class StepFamily { Names20, Names32, Names16 };

StepFamily familyOf(BuildKind build);

// The process number a step without a process travels as (and reads back as): 21, 33, 20.
// The 32-name family's number lies past its 32 names, so every name stays a process.
int noProcessNumber(StepFamily family);
// Numbers that read as "no process": 0, the family's number, and 21 in the 16-name family
// (what older sends wrote for none).
bool meansNoProcess(StepFamily family, int number);
QVector<int> noProcessNumbers(StepFamily family);

// The field number of the step value no editor shows (byte 10), after the grid's columns.
constexpr int kHiddenValueField = 13;

void appendStep(QByteArray& out, const TKrokProj& step, int stepBytes, StepFamily family, wire::WireCheck& check);
// The step at `at`; fields the wire does not carry keep their values.
void decodeStep(const QByteArray& in, int at, int stepBytes, TKrokProj& step);

}  // namespace setup::stepwire
