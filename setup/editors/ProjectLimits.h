#pragma once

#include <QSet>
#include <QVector>

#include "common/records/BuildProfile.h"
#include "common/records/Projekt.h"
#include "setup/editors/shared/AsReadLimits.h"
#include "setup/editors/shared/ValueLimits.h"
#include "setup/link/SideRecords.h"
#include "setup/link/bus/TransferRows.h"

// A whole project against the limits of every section's editor: a project is opened
// with the list of the values outside their limits, and a transfer of several sections
// is refused while one of them holds such a value that the controller does not hold.
namespace setup {

// The check of one section, as its editor holds its values.
SectionCheck sectionCheck(const BuildProfile& build, setuplink::TransferSection section);
// The sections of a project (all of them, or those of a transfer) in transfer order.
QVector<OutOfLimits> projectOutOfLimits(const BuildProfile& build, const TProjekt& projekt, const PidSet& pids,
                                        const QSet<setuplink::TransferSection>& sections);
// What a send of the sections refuses: the values outside their limits that differ from
// what the controller holds as far as `asRead` knows.
QVector<OutOfLimits> projectOutOfLimits(const BuildProfile& build, const TProjekt& projekt, const PidSet& pids,
                                        const QSet<setuplink::TransferSection>& sections,
                                        const setuplink::ProjectAsRead& asRead);
QSet<setuplink::TransferSection> allSections(BuildKind build);

}  // namespace setup
