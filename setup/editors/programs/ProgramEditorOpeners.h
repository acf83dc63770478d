#pragma once

#include "setup/editors/shared/EditorContext.h"
#include "common/records/ProgramRecord.h"

class QWidget;

// The openers of the program list and the program editor: each builds its window over the
// context, shows it modally and frees it.
namespace setup {

// "Programy": the program list. Changes made inside are already in the project.
void EdytujProgramy(const EditorContext& context);

// The program editor on `record`; true (and the record replaced by the window's) when
// the window was left accepted.
bool EdytujProgram(const EditorContext& context, TProgramProj& record, QWidget* parent = nullptr);

// The washing-program button (second and third builds): the editor on program 101;
// an accepted program goes back into the project.
void EdytujProgramMycia(const EditorContext& context);

}  // namespace setup
