#pragma once

#include <QSet>
#include <QStringList>

#include "common/records/BuildProfile.h"
#include "common/records/Projekt.h"
#include "setup/link/SideRecords.h"
#include "setup/link/bus/TransferRows.h"

namespace ui {
class Prompt;
}

// The wire check of a whole-project send, before its first frame: the sections to send,
// each written by its encoders as the send will write it, into one check. A program is
// checked over the steps every block count carries; the send checks the steps of the
// block count the controller gives again before the first program frame.
namespace setuplink {

// One line for each value of the sections that its wire field cannot carry.
QStringList projectWireFaultLines(setup::BuildKind build, const setup::TProjekt& projekt, const setup::PidSet& pids,
                                  const QSet<TransferSection>& sections);
// Before a send of the sections: true, after the refusal message, when a value cannot travel.
bool projectRefusedForWire(ui::Prompt& prompt, setup::BuildKind build, const setup::TProjekt& projekt,
                           const setup::PidSet& pids, const QSet<TransferSection>& sections);

}  // namespace setuplink
