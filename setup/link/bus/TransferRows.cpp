#include "setup/link/bus/TransferRows.h"

namespace setuplink {

QList<TransferRow> transferRows(setup::BuildKind build)
{
    using S = TransferSection;
    const bool first = build == setup::BuildKind::SetupQvex500;
    QList<TransferRow> rows{
        {S::Setup, true, true},     {S::Relays, true, true},
        {S::Processes, true, true}, {S::WashingProcesses, !first, !first},
        {S::Alarms, true, true},    {S::SpecialStates, true, true},
        {S::Programs, true, true},  {S::WashingProgram, !first, !first},
    };
    if (first)
        rows << TransferRow{S::InputTypes, true, true} << TransferRow{S::Pid, true, true}
             << TransferRow{S::AnalogOutputs, true, true};
    else
        rows << TransferRow{S::AnalogOutputs, true, true} << TransferRow{S::Pid, true, true};
    return rows;
}

QList<TransferSection> transferOrder(setup::BuildKind build)
{
    QList<TransferSection> order;
    for (const TransferRow& row : transferRows(build))
        order << row.section;
    return order;
}

bool isLeadingRow(TransferSection section)
{
    return int(section) <= int(TransferSection::WashingProgram);
}

}  // namespace setuplink
