#include "setup/editors/ControllerWindowOpeners.h"

#include "common/platform/ProgramFolder.h"
#include "setup/editors/pictures/Tfobrazki.h"
#include "setup/editors/readings/TFOdczyty.h"

namespace setup {

void PokazOdczyty(const EditorContext& context)
{
    TFOdczyty window(context, context.window);
    window.exec();
}

void EdytujGrafike(const EditorContext& context)
{
    Tfobrazki window(context, platform::programFolder(), context.window);
    window.exec();
}

}  // namespace setup
