#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

#include "common/records/BuildProfile.h"

// The sections of a whole-project transfer and the rows the send and read
// dialogs show for them, in run order, per build.
namespace setuplink {

enum class TransferSection {
    Setup,
    Relays,
    Processes,
    WashingProcesses,
    Alarms,
    SpecialStates,
    Programs,
    WashingProgram,
    InputTypes,
    Pid,
    AnalogOutputs,
};

enum class TransferDirection { Send, Read };

inline size_t qHash(TransferSection section, size_t seed = 0)
{
    return ::qHash(int(section), seed);
}

struct TransferRow {
    TransferSection section;
    bool visible;         // the first build keeps its washing rows hidden
    bool selectAllTicks;  // "Zaznacz wszystko" ticks it (else unticks it)
};

// The rows in run order: the first build has eleven (input types, then PID, then
// the outputs), the others ten (no input types; the outputs before PID).
QList<TransferRow> transferRows(setup::BuildKind build);

// The sections of the rows, in run order.
QList<TransferSection> transferOrder(setup::BuildKind build);

// Rows 1..8 of the first build: the rows whose gauges START hides.
bool isLeadingRow(TransferSection section);

// The caption of a section's row in the send or the read dialog (translated in the English
// builds); the end messages name the sections by it.
QString transferRowCaption(TransferSection section, TransferDirection direction);

}  // namespace setuplink
