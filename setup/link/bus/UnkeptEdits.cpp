/*
 * Tells whether project values would be lost by a read, by comparing records as bytes with two
 * kept copies: the controller's and the disk's. sectionRecordBytes turns a record of either copy
 * or of the edited project into the same form, recordKept compares one record, and
 * sectionHoldsEdits walks a section until one is found in neither copy.
 */
#include "setup/link/bus/UnkeptEdits.h"

namespace setuplink {

namespace {

using S = TransferSection;

template <typename Table>
QByteArray bytesOf(const Table& table, int record)
{
    // Record numbers start at 1, so a table of 6 accepts 1 .. 6 and reads places 0 .. 5. Anything
    // else gives null bytes.
    if (record < 1 || record > int(table.size()))
        return {};
    return recordBytes(table[std::size_t(record - 1)]);
}

}  // namespace

QByteArray sectionRecordBytes(S section, int record, const setup::TProjekt& p, const setup::PidSet& pids)
{
    switch (section) {
    case S::Setup:
        // The setup block is indexed by the word number itself, without the - 1 used elsewhere, so
        // its size is already out of range and word 0 is not offered.
        if (record < 1 || record >= int(p.setupBlock.size()))
            return {};
        return QByteArray::number(p.setupBlock[std::size_t(record)]);
    case S::Relays:
        return bytesOf(p.relays, record);
    case S::Processes:
        return bytesOf(p.processes, record);
    case S::WashingProcesses:
        return bytesOf(p.washingProcesses, record);
    case S::Alarms:
        return bytesOf(p.alarms, record);
    case S::SpecialStates:
        return bytesOf(p.specialStates, record);
    case S::Programs:
        return bytesOf(p.programs, record);
    case S::WashingProgram:
        return record == 0 ? p.washingProgram.pack() : QByteArray();
    case S::InputTypes:
        if (record < 1 || record > int(p.inputTypes.size()))
            return {};
        return QByteArray::number(p.inputTypes[std::size_t(record - 1)]);
    case S::Pid:
        return bytesOf(pids, record);
    case S::AnalogOutputs:
        return bytesOf(p.analogOutputs, record);
    }
    return {};
}

bool recordKept(const KeptCopies& kept, S section, int record, const QByteArray& bytes)
{
    if (kept.controller.holds(section, record)
        && sectionRecordBytes(section, record, kept.controller.projekt(), kept.controller.pids()) == bytes)
        return true;
    const QByteArray onDisk = sectionRecordBytes(section, record, kept.disk.projekt, kept.disk.pids);
    // A null and an empty QByteArray compare equal, so without the null test a record absent from
    // the disk copy could pass as kept.
    return !onDisk.isNull() && onDisk == bytes;
}

bool sectionHoldsEdits(const KeptCopies& kept, S section, const setup::TProjekt& p, const setup::PidSet& pids, int upTo)
{
    // The washing program is a single record numbered 0, which the loop from 1 would miss; upTo
    // plays no part for it.
    if (section == S::WashingProgram)
        return !recordKept(kept, section, 0, sectionRecordBytes(section, 0, p, pids));
    const int count = sectionRecordCount(section, p);
    // A limit above the record count is cut to the count, and 0 checks nothing and reports no
    // edits.
    const int last = upTo < 0 ? count : std::min(upTo, count);
    for (int r = 1; r <= last; ++r)
        if (!recordKept(kept, section, r, sectionRecordBytes(section, r, p, pids)))
            return true;
    return false;
}

}  // namespace setuplink
