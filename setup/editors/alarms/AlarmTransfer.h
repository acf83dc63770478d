#pragma once

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/shared/TransferStep.h"
#include "common/records/SectionRecords.h"

// Alarms and special states to and from the controller, for their windows (one
// record) and their lists (the project's table).
//
// Alarms travel in two parts of twelve: a single read takes the part holding the
// alarm and keeps its place, a list read puts each part into its slots as far as 21,
// a list send fills the places past alarm 21 with copies of alarm 1. Special states
// travel as one block: a single read takes the state of the same number and keeps the
// window's name, a list read puts every state into the project and gives them the
// build's names. Reads go into a scratch table first, so a failed read changes
// nothing. The single and list sends make the STOP check on the module link, end
// silently when the module does not answer in time, and set WyslanoDoSterownika and
// ask the reset question however they end.
namespace setup {

class AlarmTransfer {
public:
    explicit AlarmTransfer(const EditorContext& context);

    SectionTransferResult readAlarm(TAlarmProj& record);
    SectionTransferResult sendAlarm(const TAlarmProj& record);
    SectionTransferResult readAlarms();
    SectionTransferResult sendAlarms();

private:
    const EditorContext& context_;
};

class SpecialStateTransfer {
public:
    explicit SpecialStateTransfer(const EditorContext& context);

    int count() const;  // states of the project in this build

    SectionTransferResult readState(TStanSpecProj& record);
    SectionTransferResult sendState(const TStanSpecProj& record);
    SectionTransferResult readStates();
    SectionTransferResult sendStates();

private:
    // All states into `into` (10 places): direct or through the module.
    TransferStep::Result readAll(TransferStep& step, QVector<TStanSpecProj>& into);

    const EditorContext& context_;
};

}  // namespace setup
