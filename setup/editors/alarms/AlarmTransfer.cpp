/*
 * Moves alarm and special-state records between the project and the controller, over a direct link
 * or through a module. The methods here choose the bus command for each link and the records it
 * works on, while the shared step, block and group helpers run the exchange and report progress.
 * The special-state reads follow one order: prepare the step, show progress, fetch everything into
 * a scratch table, and store only after an Ok result. Single-record methods work on the caller's
 * record, table methods on the project reached through context_, which is held by reference and
 * must outlive the transfer object.
 */
#include "setup/editors/alarms/AlarmTransfer.h"

#include <span>

#include "common/records/Projekt.h"
#include "setup/editors/shared/TransferReport.h"
#include "setup/link/bus/AlarmCommands.h"
#include "setup/link/bus/SetupFrames.h"
#include "setup/link/bus/StateTableCommands.h"
#include "setup/link/bus/TransferGroups.h"

namespace setup {

namespace {

using Result = SectionTransferResult;
using setuplink::kAlarmsPerPart;

constexpr int kStatePlaces = 10;  // the most states any answer carries

// Takes the smaller of the layout's count and the table's real size, so a project holding fewer
// alarms is not indexed past its end.
int alarmCount(const EditorContext& context)
{
    return std::min(int(ProjectLayout::AlarmCount), int(context.document.projekt().alarms.size()));
}

// An alarm part (12 alarms) read on both links.
PartReads<TAlarmProj> alarmParts(const EditorContext& context)
{
    // The part size goes in as the last place, 11 for twelve alarms, followed by the direct read,
    // the request to the module and the collection of its answer.
    return partReads(context.commands, kAlarmsPerPart - 1, setuplink::CzytajAlarmy, setuplink::ModulCzytajAlarmy,
                     setuplink::ModulOdbierzAlarmy);
}

}  // namespace

AlarmTransfer::AlarmTransfer(const EditorContext& context)
    : context_(context)
{
}

Result AlarmTransfer::readAlarm(TAlarmProj& record)
{
    TransferStep step(context_);
    step.prepare();
    // Progress runs to 3 on the module link and to 1 on the direct one; the same maximum closes
    // the display after a successful read.
    const int maximum = step.moduleLink() ? 3 : 1;
    step.show(0, maximum, QString());
    const TransferStep::Result r = readRecordOfPart(step, record, kAlarmsPerPart, alarmParts(context_));
    if (r != TransferStep::Result::Ok)
        return endedBy(r);
    step.show(maximum, maximum, QString());
    return Result::Completed;
}

Result AlarmTransfer::sendAlarm(const TAlarmProj& record)
{
    setuplink::SetupCommands& cmds = context_.commands;
    // Records count from 1 and the bus index from 0, so alarm 15 is sent as 14. The max() keeps a
    // record numbered 0 from giving -1: it goes out as index 0 and is reported as alarm 1.
    const int index = std::max(1, int(record.number)) - 1;
    return sendOneBlock(
        context_,
        [&](std::uint8_t adres, const TParamTrans& param) {
            return setuplink::ZapiszAlarm(cmds, record, index, adres, param);
        },
        [&](std::uint8_t adres, const TParamTrans& param) {
            return setuplink::ModulZapiszAlarm(cmds, record, index, adres, param);
        },
        PanelTimeout::Quiet, subjectText(TransferSubject::Alarm, index + 1));
}

Result AlarmTransfer::readAlarms()
{
    return readGroups(context_, context_.document.projekt().alarms, alarmCount(context_), kAlarmsPerPart,
                      alarmParts(context_));
}

Result AlarmTransfer::sendAlarms()
{
    setuplink::SetupCommands& cmds = context_.commands;
    return sendGroups<TAlarmProj>(
        context_, context_.document.projekt().alarms, alarmCount(context_), kAlarmsPerPart,
        [&](auto items, int g, std::uint8_t adres, const TParamTrans& param) {
            return setuplink::ZapiszAlarmy(cmds, items, g, adres, param);
        },
        [&](auto items, int g, std::uint8_t adres, const TParamTrans& param) {
            return setuplink::ModulZapiszAlarmy(cmds, items, g, adres, param);
        },
        PanelTimeout::Quiet, subjectText(TransferSubject::Alarms));
}

SpecialStateTransfer::SpecialStateTransfer(const EditorContext& context)
    : context_(context)
{
}

int SpecialStateTransfer::count() const
{
    // The build's count and the table's size both bound the result: with 6 states in the build and
    // 10 in the table it is 6.
    return std::min(context_.build.specialStateCount, int(context_.document.projekt().specialStates.size()));
}

TransferStep::Result SpecialStateTransfer::readAll(TransferStep& step, QVector<TStanSpecProj>& read)
{
    setuplink::SetupCommands& cmds = context_.commands;
    const std::uint8_t adres = step.connection().adres;
    const TParamTrans& param = step.connection().param;
    // Ten places are set up whatever count() says, because the answer may carry states this build
    // does not use. The span points into this buffer, so the vector must not be resized before
    // step.block() returns.
    read = QVector<TStanSpecProj>(kStatePlaces);
    const auto into = std::span<TStanSpecProj>(read.data(), read.size());
    TransferStep::Block b;
    b.direct = [&] { return setuplink::CzytajFunkcjeSpec(cmds, into, kStatePlaces - 1, adres, param); };
    b.handOver = [&] { return setuplink::ModulCzytajFunkcjeSpec(cmds, adres, param); };
    b.collect = [&] { return setuplink::ModulOdbierzFunkcjeSpec(cmds, into, kStatePlaces - 1, adres, param); };
    return step.block(b);
}

Result SpecialStateTransfer::readState(TStanSpecProj& record)
{
    TransferStep step(context_);
    step.prepare();
    const int maximum = step.moduleLink() ? 3 : 1;
    step.show(0, maximum, QString());
    // The whole record is overwritten below, so the name is saved first and put back afterwards.
    const QByteArray name = record.name;
    // Clamping keeps the index into the ten scratch places valid: number 0 picks the first place
    // and number 12 the tenth.
    const int number = std::clamp(int(record.number), 1, kStatePlaces);
    QVector<TStanSpecProj> read;
    const TransferStep::Result r = readAll(step, read);
    if (r != TransferStep::Result::Ok)
        return endedBy(r);
    record = read[number - 1];
    record.name = name;
    step.show(maximum, maximum, QString());
    return Result::Completed;
}

Result SpecialStateTransfer::sendState(const TStanSpecProj& record)
{
    setuplink::SetupCommands& cmds = context_.commands;
    // Same conversion as for a single alarm: state 7 travels as index 6, and the subject text adds
    // the 1 back.
    const int index = std::max(1, int(record.number)) - 1;
    return sendOneBlock(
        context_,
        [&](std::uint8_t adres, const TParamTrans& param) {
            return setuplink::ZapiszStanSpec(cmds, record, index, adres, param);
        },
        [&](std::uint8_t adres, const TParamTrans& param) {
            return setuplink::ModulZapiszStanSpec(cmds, record, index, adres, param);
        },
        PanelTimeout::Quiet, subjectText(TransferSubject::SpecialState, index + 1));
}

Result SpecialStateTransfer::readStates()
{
    TransferStep step(context_);
    step.prepare();
    step.show(0, 1, QString());
    QVector<TStanSpecProj> read;
    const TransferStep::Result r = readAll(step, read);
    if (r != TransferStep::Result::Ok)
        return endedBy(r);
    TProjekt& p = context_.document.projekt();
    // Only count() states are copied, so with 6 states places 6 to 9 of the answer are dropped.
    // count() must not exceed the ten places readAll() provides.
    for (int i = 0; i < count(); ++i)
        p.specialStates[i] = read[i];
    // Must follow the copy, which has just replaced the names as well; changed() then announces
    // the finished table.
    projectrules::imposeSpecialStateNames(p, context_.build, count());
    context_.changed();
    step.show(1, 1, QString());
    return Result::Completed;
}

Result SpecialStateTransfer::sendStates()
{
    QVector<TStanSpecProj>& states = context_.document.projekt().specialStates;
    // Renumbering alters the project itself, not a copy, so changed() is called before the
    // transfer starts and the new numbers stay even if the send fails.
    setuplink::renumber(states, count());
    context_.changed();
    setuplink::SetupCommands& cmds = context_.commands;
    // Taken after renumber(), since writing to an implicitly shared QVector can move its data and
    // leave an earlier pointer stale. The table must stay untouched while the send uses this view.
    const auto items = std::span<const TStanSpecProj>(states.constData(), std::size_t(count()));
    return sendOneBlock(
        context_,
        [&](std::uint8_t adres, const TParamTrans& param) {
            return setuplink::ZapiszFunkcjeSpec(cmds, items, adres, param);
        },
        [&](std::uint8_t adres, const TParamTrans& param) {
            return setuplink::ModulZapiszFunkcjeSpec(cmds, items, adres, param);
        },
        PanelTimeout::Quiet, subjectText(TransferSubject::SpecialStates));
}

}  // namespace setup
