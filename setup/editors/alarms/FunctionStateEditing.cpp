/*
 * Carries the editing, file and controller actions for one special state and for the whole list of
 * them. The single-state class changes only its member record_, while the list class reads and
 * writes the project's table through context_. Sends go through limit checks before a transfer
 * object is created, and transfer results pass through the controllerHolds helpers on their way to
 * the caller.
 */
#include "setup/editors/alarms/FunctionStateEditing.h"

#include "common/text/Charsets.h"
#include "common/text/CodePages.h"
#include "setup/editors/alarms/AlarmChoices.h"
#include "setup/editors/alarms/AlarmEditing.h"
#include "setup/editors/shared/SectionListing.h"
#include "setup/editors/shared/SectionTableFiles.h"
#include "setup/editors/alarms/AlarmLimits.h"
#include "setup/link/bus/WireRefusal.h"
#include "setup/link/bus/StateTableCommands.h"
#include "setup/editors/shared/AsReadLimits.h"
#include "setup/editors/shared/FieldLimit.h"
#include "setup/editors/shared/TransferReport.h"

namespace setup {

namespace {

using S = setuplink::TransferSection;

}  // namespace

FunctionStateEditing::FunctionStateEditing(const EditorContext& context, const TStanSpecProj& record)
    : context_(context)
    , record_(record)
{
}

QString FunctionStateEditing::subject() const
{
    return subjectText(TransferSubject::SpecialState, record_.number);
}

// The name is stored as bytes, so it is decoded with the code page from the settings; the list
// rows decode it the same way.
QString FunctionStateEditing::nameText() const
{
    return text::decode(text::ansiPageOf(context_.settings.codePage), record_.name);
}

void FunctionStateEditing::takeControls(const QString& name, int switchOffTime, int relayLogic,
                                        const RelayPattern& relays)
{
    // The held value is passed along with the control's value and range, so the helper can tell an
    // untouched control from a changed one. For example, a held time of 70000 shows as 65000 in
    // the box, and 65000 coming back leaves 70000 in place.
    record_.relayLogic = takenFromBox(relayLogic, record_.relayLogic, 0, RelayLogicCount - 1);
    record_.switchOffTime = takenFromBox(switchOffTime, record_.switchOffTime, SwitchOffTimeMin, SwitchOffTimeMax);
    record_.name = foldedName(name, TStanSpecProj::NameMax, context_.settings.codePage, TStanSpecProj::NameMax);
    record_.relays = relays;
}

SectionTransferResult FunctionStateEditing::read()
{
    SpecialStateTransfer transfer(context_);
    const SectionTransferResult result = transfer.readState(record_);
    // record_ is already updated here if the read succeeded, and unchanged if it failed; the
    // result tells the helper which.
    return controllerHoldsRecord(context_, S::SpecialStates, &TProjekt::specialStates, record_, result);
}

SectionTransferResult FunctionStateEditing::send()
{
    // The limits are checked first, and the wire check runs only if they pass. Either refusal
    // returns Failed before any transfer begins. The wire check uses the same zero-based index as
    // the send, number - 1.
    if (refusedForLimits(
            context_.prompt,
            recordOutOfLimits(context_, S::SpecialStates, &TProjekt::specialStates, record_, specialStateOutOfLimits))
        || setuplink::refusedForWire(
            context_.prompt, setuplink::TransferSection::SpecialStates,
            [&](setup::wire::WireCheck& check) { setuplink::singleStateInner(record_, record_.number - 1, &check); }))
        return SectionTransferResult::Failed;
    SpecialStateTransfer transfer(context_);
    return controllerHoldsRecord(context_, S::SpecialStates, &TProjekt::specialStates, record_,
                                 transfer.sendState(record_));
}

bool FunctionStateEditing::load(const QString& path)
{
    // Loading replaces the whole record, and sendState() picks its target from the number. Without
    // restoring it, a file saved from state 3 and loaded into state 5 would make the next send go
    // to state 3.
    const qint32 number = record_.number;
    if (!loadOneRecord(context_, path, record_))
        return false;
    record_.number = number;
    return true;
}

bool FunctionStateEditing::save(const QString& path)
{
    // The record is wrapped in a one-element list so the table writer can be used with a count of
    // 1.
    return saveRecords<TStanSpecProj>(context_, path, QVector<TStanSpecProj>{record_}, 1);
}

QString SpecialStateListing::subject()
{
    return subjectText(TransferSubject::SpecialStates);
}

SpecialStateListing::SpecialStateListing(const EditorContext& context)
    : context_(context)
{
}

int SpecialStateListing::rowCount() const
{
    // Uses the transfer's own count, so the list shows as many states as a table read or send
    // handles.
    return SpecialStateTransfer(context_).count();
}

QStringList SpecialStateListing::rowTexts(int row) const
{
    const auto& states = context_.document.projekt().specialStates;
    // Rows count from 0, and a row outside the table gives an empty list instead of an invalid
    // access.
    if (row < 0 || row >= states.size())
        return {};
    const TStanSpecProj& s = states[row];
    // The order of these four texts must match the column titles of the list window.
    return {QString::number(row + 1), text::decode(text::ansiPageOf(context_.settings.codePage), s.name),
            QString::number(s.switchOffTime), QString::number(s.relayLogic)};
}

bool SpecialStateListing::edit(int nr, const StateOpener& opener)
{
    return editNumberedSlotCopy(context_, context_.document.projekt().specialStates, nr, rowCount(), opener);
}

SectionTransferResult SpecialStateListing::read()
{
    SpecialStateTransfer transfer(context_);
    return controllerHoldsSection(context_, S::SpecialStates, transfer.readStates());
}

SectionTransferResult SpecialStateListing::send()
{
    // The whole table is checked before anything is sent. The check needs only the project, so the
    // PidSet argument is ignored.
    if (sendRefusedForLimits(context_, S::SpecialStates,
                             [](const TProjekt& p, const PidSet&) { return specialStateTableOutOfLimits(p); }))
        return SectionTransferResult::Failed;
    SpecialStateTransfer transfer(context_);
    return controllerHoldsSection(context_, S::SpecialStates, transfer.sendStates());
}

bool SpecialStateListing::load(const QString& path)
{
    return loadTable(context_, path, context_.document.projekt().specialStates, rowCount());
}

bool SpecialStateListing::save(const QString& path)
{
    return saveRecords<TStanSpecProj>(context_, path, context_.document.projekt().specialStates, rowCount());
}

report::SiatkaDoDruku SpecialStateListing::printout(const QString& title, const QStringList& columnTitles) const
{
    // Printed rows come from rowTexts(), so the sheet and the list show the same values.
    return listPrintout(title, columnTitles, rowCount(), [this](int r) { return rowTexts(r); });
}

}  // namespace setup
