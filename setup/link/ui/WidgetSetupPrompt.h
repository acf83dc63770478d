#pragma once

#include "setup/link/bus/SetupLinkSettings.h"
#include "setup/link/bus/SetupPrompt.h"

namespace setuplink {

// SetupPrompt over the setup tool's own message and yes/no boxes.
class WidgetSetupPrompt : public SetupPrompt {
public:
    explicit WidgetSetupPrompt(BuildKind build) : build_(build) {}
    void PokazKomunikat(const QString& text) override;
    int PytanieWlasne(const QString& text) override;

private:
    BuildKind build_;
};

}  // namespace setuplink
