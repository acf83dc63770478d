#pragma once

#include <QString>

#include "common/ui/WidgetPrompt.h"

namespace setup {

// The prompt of the setup tool's programs: as the shared one, but its own
// yes/no box is given no caption of its own (it shows the caption of the window
// it opens over, ui::CaptionFallback; its own OK box has none anyway). The
// buttons' English texts of the second and third builds come from their
// translations. Install it with ui::setPrompt at start-up.
class SetupWidgetPrompt : public ui::WidgetPrompt {
public:
    int ownYesNo(const QString& text) override;
    int ownYesNoCancel(const QString& text) override;
};

// The setup tool's own boxes through the prompt in use.
void PokazKomunikat(const QString& text);
// 6 for yes, 7 for no or closing.
int PytanieWlasne(const QString& text);

}  // namespace setup
