#pragma once

#include <QByteArray>

#include "common/records/Projekt.h"
#include "setup/link/ProjectDocument.h"
#include "setup/link/SideRecords.h"
#include "setup/link/bus/ProjectAsRead.h"
#include "setup/link/bus/TransferRows.h"

// Whether a value of the project, or of an editor's own copy, is kept somewhere a read from
// the controller does not reach: in the controller (as far as the tool knows: what a read
// brought or a send put there) or on disk (the project file as opened or saved, a section
// file as loaded or saved). A value kept nowhere is an edit that a read would lose.
namespace setuplink {

// The two places a value may be kept.
struct KeptCopies {
    const ProjectAsRead& controller;
    const setup::ProjectOnDisk& disk;
};

// A record as bytes, for telling whether two copies hold the same.
template <typename Record>
QByteArray recordBytes(const Record& record)
{
    if constexpr (requires { record.pack(); }) {
        return record.pack();
    } else {
        QByteArray bytes(Record::Size, '\0');
        record.packInto(bytes, 0);
        return bytes;
    }
}

// Record `record` of a section in `projekt` (the setup block's word `record`, the washing
// program as record 0) as bytes; null when the project has no such record.
QByteArray sectionRecordBytes(TransferSection section, int record, const setup::TProjekt& projekt,
                              const setup::PidSet& pids);

// True when `bytes` is what the controller holds in that record or what the disk holds.
bool recordKept(const KeptCopies& kept, TransferSection section, int record, const QByteArray& bytes);

// True when records 1..upTo of the section (all of them when upTo is below 0; the washing
// program: its one record) hold a value kept nowhere.
bool sectionHoldsEdits(const KeptCopies& kept, TransferSection section, const setup::TProjekt& projekt,
                       const setup::PidSet& pids, int upTo = -1);

}  // namespace setuplink
