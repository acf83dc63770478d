/*
 * Shows the setup tool's question boxes with an empty caption, and offers free functions that pass
 * a text to whichever prompt is in use.
 */
#include "setup/app/SetupWidgetPrompt.h"

#include "common/prompt/Prompt.h"
#include "common/ui/TFMyMessageDLG.h"

namespace setup {

int SetupWidgetPrompt::ownYesNo(const QString& text)
{
    ui::TFMyMessageDLG dialog(text, QString());
    dialog.exec();
    return dialog.wynik();
}

int SetupWidgetPrompt::ownYesNoCancel(const QString& text)
{
    ui::TFMyMessageDLG dialog(text, QString());
    // Has to come before exec(), which returns only once the box is closed.
    dialog.offerCancel();
    dialog.exec();
    return dialog.wynik();
}

void PokazKomunikat(const QString& text)
{
    ui::prompt().ownMessage(text);
}

int PytanieWlasne(const QString& text)
{
    return ui::prompt().ownYesNo(text);
}

}  // namespace setup
