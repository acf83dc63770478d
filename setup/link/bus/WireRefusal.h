#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "common/records/WireCheck.h"
#include "setup/link/bus/TransferRows.h"

namespace ui {
class Prompt;
}

// The setup tool's words for a send the wire check refused: each value its wire field
// cannot carry on a line of its own, in the style of the out-of-limits lines, with the
// range the wire carries.
namespace setup {

// The name of a program step's field: the grid's column, or the step value no editor shows.
QString programFieldName(int column);

}  // namespace setup

namespace setuplink {

// "Stan specjalny 2, Czas wyłączenia: 70000 (łącze przenosi -1 .. 65534)"
QStringList wireFaultLines(TransferSection section, const setup::wire::Faults& faults);
// The heading and the first lines (and how many more there are).
QString wireRefusedText(const QStringList& lines);

// Before a send of `section`: runs `encode` (the send's encoders, writing through the check
// it is given); true, after the refusal message, when a value cannot travel.
bool refusedForWire(ui::Prompt& prompt, TransferSection section,
                    const std::function<void(setup::wire::WireCheck&)>& encode);

}  // namespace setuplink
