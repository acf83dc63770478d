#pragma once

#include <QHash>
#include <QSet>

#include "common/records/Projekt.h"
#include "setup/link/SideRecords.h"
#include "setup/link/bus/TransferRows.h"

// The project as the controller holds it, as far as the tool knows: each record that a
// read from the controller brought, or a send put there, since the project was made or
// opened. Kept beside the working copy so that a value the controller holds goes back as
// it came: only what differs from this copy is held to the editors' limits.
namespace setuplink {

class ProjectAsRead {
public:
    // A project made new or opened from a file: the controller's content is not known.
    void clear();

    // Records 1..upTo of a section (all of them when upTo is below 0; the washing program
    // is record 0) now hold what `projekt` and `pids` hold.
    void take(TransferSection section, const setup::TProjekt& projekt, const setup::PidSet& pids, int upTo = -1);
    // One record of a section (1-based; the washing program 0).
    void takeRecord(TransferSection section, int record, const setup::TProjekt& projekt, const setup::PidSet& pids);
    // The setup words read or sent by the setup window, which works on its own copy of them.
    void takeSetupBlock(const std::array<qint16, setup::ProjectLayout::SetupWords>& words);
    // The password table read or sent by the password window (entries 1..37 travel).
    void takePasswords(const setup::THaslaProj& table);

    bool holds(TransferSection section, int record) const;
    bool holdsAny(TransferSection section) const { return !held_.value(section).isEmpty(); }
    bool holdsPasswords() const { return holdsPasswords_; }

    // The records a read or send brought; those not held carry no meaning.
    const setup::TProjekt& projekt() const { return projekt_; }
    const setup::PidSet& pids() const { return pids_; }
    const setup::THaslaProj& passwords() const { return passwords_; }

private:
    void copyRecords(TransferSection section, const setup::TProjekt& projekt, const setup::PidSet& pids, int first,
                     int last);

    setup::TProjekt projekt_;
    setup::PidSet pids_{};
    setup::THaslaProj passwords_;
    bool holdsPasswords_ = false;
    QHash<TransferSection, QSet<int>> held_;
};

// Records first..last (1-based; the washing program: record 0) of a section from one copy
// of the project into another; a table of `to` grows to the length of `from`'s.
void copySectionRecords(TransferSection section, const setup::TProjekt& from, const setup::PidSet& fromPids, int first,
                        int last, setup::TProjekt& to, setup::PidSet& toPids);

// How many records a section has in `projekt` (the setup block: words 1..100; the washing
// program: none, it is the one record 0).
int sectionRecordCount(TransferSection section, const setup::TProjekt& projekt);

}  // namespace setuplink
