#pragma once

#include "setup/editors/shared/EditorContext.h"

// The openers of the windows that work on the controller rather than on the project.
namespace setup {

// "Odczyty": the live readings window, modal, freed after.
void PokazOdczyty(const EditorContext& context);

// "Grafika": the picture window, modal, freed after.
void EdytujGrafike(const EditorContext& context);

}  // namespace setup
