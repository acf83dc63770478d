#pragma once

#include <QString>
#include <QStringList>

#include "common/records/BuildProfile.h"

// The choices of the relay editors, per build, in one place (the other editors that
// pick a channel or a set-value source take theirs from here): measuring channels,
// set-value sources, PID regulators and counting inputs, the timing types and the
// regulator types with their captions.
namespace setup {

// The input the low byte of a relay's input word picks, by regulator type.
enum class RelayInputKind { Channel, Pid, Counter };

inline constexpr int RegulatorTypePid = 5;
inline constexpr int RegulatorTypeCounter = 6;
inline constexpr int RegulatorTypeCount = 7;

RelayInputKind relayInputKindOf(int regulatorType);

QStringList measurementChannels();  // 10
QStringList setValueSources();      // 19
QStringList pidInputs();            // "0 - PID 1".."4 - PID 5"
QStringList countingInputs();       // "0 - IN 1".."10 - IN11"
QStringList relayInputs(RelayInputKind kind);

// Timing types: 0..7 in the first build, 0..5 in the others.
int timingTypeCount(const BuildProfile& build);
// The picker's button caption and the shorter caption the relay window shows; empty
// for a type the build does not offer.
QString timingTypePickerText(int type);
QString timingTypeText(int type);
QString regulatorTypePickerText(int type);
QString regulatorTypeText(int type);

}  // namespace setup
