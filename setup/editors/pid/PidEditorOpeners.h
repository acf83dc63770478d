#pragma once

#include "setup/editors/shared/EditorContext.h"
#include "setup/link/SideRecords.h"

class QWidget;

// The openers of the PID editors.
namespace setup {

// "PID": the PID list on the project's PID records.
void EdytujPID(const EditorContext& context);
// The PID dialog on `record`; true (and the record replaced) when saved.
bool UstawPID(const EditorContext& context, TPIDProj& record, QWidget* parent = nullptr);

}  // namespace setup
