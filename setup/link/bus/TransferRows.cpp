/*
 * Decides which sections a whole-project transfer has for a build, in what order they run and what
 * their dialog rows are called. The row list is the single source of the order: transferOrder
 * takes its sections from it, so the rows shown and the run cannot drift apart.
 */
#include "setup/link/bus/TransferRows.h"

#include <QCoreApplication>

namespace setuplink {

QList<TransferRow> transferRows(setup::BuildKind build)
{
    using S = TransferSection;
    const bool first = build == setup::BuildKind::SetupQvex500;
    // The first build still gets its two washing rows, hidden and not ticked by select-all, so the
    // first eight places are the same in both layouts.
    QList<TransferRow> rows{
        {S::Setup, true, true},     {S::Relays, true, true},
        {S::Processes, true, true}, {S::WashingProcesses, !first, !first},
        {S::Alarms, true, true},    {S::SpecialStates, true, true},
        {S::Programs, true, true},  {S::WashingProgram, !first, !first},
    };
    // The tail differs in content and in order: 8 + 3 = 11 rows here, 8 + 2 = 10 below.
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
    // Hidden rows are not filtered out, so for the first build the order still contains the
    // washing sections.
    for (const TransferRow& row : transferRows(build))
        order << row.section;
    return order;
}

bool isLeadingRow(TransferSection section)
{
    // Relies on the declaration order of the enum: Setup is 0 and WashingProgram is 7, which makes
    // eight leading sections. A new enumerator placed before WashingProgram would become a leading
    // row too.
    return int(section) <= int(TransferSection::WashingProgram);
}

QString transferRowCaption(TransferSection section, TransferDirection direction)
{
    using S = TransferSection;
    const bool sending = direction == TransferDirection::Send;
    // The dialogs' own texts, with their translations.
    switch (section) {
    // The spaces inside the texts are part of the translation keys; trimming one would make its
    // lookup miss.
    case S::Setup:
        return QCoreApplication::translate("setup::ProjectTransferDialog", " Setup ");
    case S::Relays:
        return QCoreApplication::translate("setup::ProjectTransferDialog", " Typ przekaźników ");
    case S::Processes:
        return QCoreApplication::translate("setup::ProjectTransferDialog", " Procesy ");
    case S::WashingProcesses:
        return QCoreApplication::translate("setup::ProjectTransferDialog", " Procesy MYCIE ");
    case S::Alarms:
        return QCoreApplication::translate("setup::ProjectTransferDialog", " Alarmy ");
    case S::SpecialStates:
        return QCoreApplication::translate("setup::ProjectTransferDialog", " Stany specjalne ");
    case S::Programs:
        return QCoreApplication::translate("setup::ProjectTransferDialog", " Programy ");
    case S::WashingProgram:
        return sending ? QCoreApplication::translate("setup::ProjectTransferDialog", " Program mycia ")
                       : QCoreApplication::translate("setup::ProjectTransferDialog", "Program mycia ");
    case S::InputTypes:
        return sending ? QCoreApplication::translate("setup::ProjectTransferDialog", " Typy wejść pomiarowych ")
                       : QCoreApplication::translate("setup::ProjectTransferDialog", " Wejścia pomiarowe ");
    case S::Pid:
        return sending ? QCoreApplication::translate("setup::ProjectTransferDialog", " PID ")
                       : QCoreApplication::translate("setup::ProjectTransferDialog", "PID ");
    case S::AnalogOutputs:
        return QCoreApplication::translate("setup::ProjectTransferDialog", " Wyjścia ");
    }
    // Reached only by a value outside the enumerators, as each of those returns above.
    return QString();
}

}  // namespace setuplink
