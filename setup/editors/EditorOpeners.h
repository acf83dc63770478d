#pragma once

#include "setup/editors/EditorContext.h"
#include "common/records/ProgramRecord.h"
#include "common/records/SectionRecords.h"

class QWidget;

// The openers of the editor windows: each builds its window over the context, shows it
// modally and frees it.
namespace setup {

// "Programy": the program list. Changes made inside are already in the project.
void EdytujProgramy(const EditorContext& context);

// The program editor on `record`; true (and the record replaced by the window's) when
// the window was left accepted.
bool EdytujProgram(const EditorContext& context, TProgramProj& record, QWidget* parent = nullptr);

// The washing-program button (second and third builds): the editor on program 101;
// an accepted program goes back into the project.
void EdytujProgramMycia(const EditorContext& context);

// "Procesy" (rodzaj 0) and "Procesy mycia" (rodzaj 1): the process list of that table.
void EdytujProcesy(const EditorContext& context, int rodzaj);

// The process window on `record`; true (and the record replaced) when accepted.
bool EdytujProces(const EditorContext& context, TProcesProj& record, bool washing, QWidget* parent = nullptr);

// "Przekaźniki": the relay list.
void EdytujPrzekazniki(const EditorContext& context);

// The relay window on `record` and, in the first build, its icon number; true (and
// both replaced) when accepted.
bool EdytujPrzekaznik(const EditorContext& context, TPrzekaznikProj& record, int& icon, QWidget* parent = nullptr);

}  // namespace setup
