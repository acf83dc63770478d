#pragma once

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

// True when the section holds the same values in both.
bool sectionEqual(TransferSection section, const ProjectSnapshot& now, const ProjectSnapshot& before,
                  const setup::BuildProfile& build);

}  // namespace setuplink
