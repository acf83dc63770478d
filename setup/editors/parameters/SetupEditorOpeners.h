#pragma once

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/parameters/TFEdycjaParametru.h"

class QWidget;

// The openers of the setup parameter, password and input type windows.
namespace setup {

// "Setup": the window on a copy of the project's setup block; the working words go
// back into the project however the window closes.
void EdytujSetup(const EditorContext& context, const ParameterHelp& help = {});

// "Hasła": the window on a copy of the project's password table; the working table
// goes back into the project however the window closes.
void EdytujHasla(const EditorContext& context, QWidget* parent = nullptr);

// "Typ wejść pomiarowych" (first build).
void EdytujTypWejscPomiarowych(const EditorContext& context);

}  // namespace setup
