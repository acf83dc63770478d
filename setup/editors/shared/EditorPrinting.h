#pragma once

#include "common/report/GridPrintout.h"

class QWidget;

// "Drukuj" of the first build's editors: the grid printed through the print preview.
namespace setup {

// False when painting failed (no printer); the message has been shown.
bool printSheet(const report::SiatkaDoDruku& sheet, QWidget* parent);

}  // namespace setup
