#pragma once

#include "setup/editors/shared/EditorContext.h"
#include "common/records/SectionRecords.h"

class QWidget;

// The openers of the relay list and the relay window: each builds its window over the
// context, shows it modally and frees it.
namespace setup {

// "Przekaźniki": the relay list.
void EdytujPrzekazniki(const EditorContext& context);

// The relay window on `record` and, in the first build, its icon number; true (and
// both replaced) when accepted.
bool EdytujPrzekaznik(const EditorContext& context, TPrzekaznikProj& record, int& icon, QWidget* parent = nullptr);

}  // namespace setup
