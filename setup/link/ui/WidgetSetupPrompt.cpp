/*
 * Forwards both prompts to the free functions of the same names, passing the stored build kind
 * with questions.
 */
#include "setup/link/ui/WidgetSetupPrompt.h"

#include "setup/link/ui/SetupDialogs.h"

namespace setuplink {

void WidgetSetupPrompt::PokazKomunikat(const QString& text)
{
    setuplink::PokazKomunikat(text);
}

int WidgetSetupPrompt::PytanieWlasne(const QString& text)
{
    return setuplink::PytanieWlasne(text, build_);
}

}  // namespace setuplink
