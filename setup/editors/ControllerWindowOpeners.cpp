/*
 * Opens the readings and picture windows through the shared openEditor helper.
 */
#include "setup/editors/ControllerWindowOpeners.h"

#include "common/platform/ProgramFolder.h"
#include "setup/editors/pictures/Tfobrazki.h"
#include "setup/editors/readings/TFOdczyty.h"
#include "setup/editors/shared/EditorOpening.h"

namespace setup {

void PokazOdczyty(const EditorContext& context)
{
    openEditor<TFOdczyty>(context);
}

void EdytujGrafike(const EditorContext& context)
{
    // The picture window gets the program folder as an extra argument.
    openEditor<Tfobrazki>(context, platform::programFolder());
}

}  // namespace setup
