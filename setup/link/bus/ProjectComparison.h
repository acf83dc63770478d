#pragma once

#include <optional>

#include "common/records/BuildProfile.h"
#include "common/records/Projekt.h"
#include "setup/link/SideRecords.h"
#include "setup/link/bus/TransferRows.h"

// The comparison of one section of a project read back from the controller with
// the project as it was before the read: the packed member bytes the controller
// holds, names without leading and trailing blanks, numbers and reals exactly.
namespace setuplink {

struct ProjectSnapshot {
    const setup::TProjekt& projekt;
    const setup::PidSet& pids;
};

// Where a section first differs: the member (1 = the first; for the SETUP block the
// word, from 0) and whether its name or its values differ. Member 0: the sections differ
// in their number of members (programs).
struct SectionDifference {
    enum class Part { Values, Name, Count };
    int member = 0;
    Part part = Part::Values;
};

// The first difference of the section, none when it holds the same values in both.
std::optional<SectionDifference> sectionDifference(TransferSection section, const ProjectSnapshot& now,
                                                   const ProjectSnapshot& before, const setup::BuildProfile& build);

// True when the section holds the same values in both.
bool sectionEqual(TransferSection section, const ProjectSnapshot& now, const ProjectSnapshot& before,
                  const setup::BuildProfile& build);

}  // namespace setuplink
