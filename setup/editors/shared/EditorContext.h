#pragma once

#include <functional>

#include "common/records/BuildProfile.h"
#include "setup/link/ProjectDocument.h"
#include "setup/link/bus/ProjectAsRead.h"
#include "setup/link/bus/SetupCommands.h"
#include "setup/link/bus/SetupHelpers.h"
#include "setup/link/bus/SetupLinkSettings.h"

class QWidget;

namespace ui {
class Prompt;
}

namespace setup {

class TransferProgress;

// What every editor opener is given: the project and the copy of it as the controller
// holds it (each section's reads and sends keep it current), the build, the controller commands
// with the tool's link settings, the connection values of the main window (taken
// before every transfer), the prompt, the progress window, and the call that tells
// the main window the project changed. `window` is the parent of the editor windows.
struct EditorContext {
    ProjectDocument& document;
    setuplink::ProjectAsRead& asRead;
    const BuildProfile& build;
    setuplink::SetupCommands& commands;
    setuplink::SetupLinkSettings& settings;
    std::function<setuplink::SetupConnection()> PobierzParametryPolaczenia;
    ui::Prompt& prompt;
    TransferProgress& progress;
    std::function<void()> projectChanged;
    QWidget* window = nullptr;

    void changed() const
    {
        if (projectChanged)
            projectChanged();
    }
};

}  // namespace setup
