#pragma once

#include "setup/editors/shared/EditorContext.h"
#include "common/records/SectionRecords.h"

class QWidget;

// The openers of the process lists and the process window: each builds its window over
// the context, shows it modally and frees it.
namespace setup {

// "Procesy" (rodzaj 0) and "Procesy mycia" (rodzaj 1): the process list of that table.
void EdytujProcesy(const EditorContext& context, int rodzaj);

// The process window on `record`; true (and the record replaced) when accepted.
bool EdytujProces(const EditorContext& context, TProcesProj& record, bool washing, QWidget* parent = nullptr);

}  // namespace setup
