#pragma once

#include "setup/editors/shared/EditorContext.h"
#include "common/records/SectionRecords.h"

class QWidget;

// The openers of the analog-output editors.
namespace setup {

// "Wyjścia analogowe": the analog-output list.
void EdytujWyjsciaAnalogowe(const EditorContext& context);
bool EdytujWyjscieAnalogowe(const EditorContext& context, TWyjscieAnalogoweProj& record, QWidget* parent = nullptr);

}  // namespace setup
