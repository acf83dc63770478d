#pragma once

#include <QString>

#include "common/bus/SerialLine.h"
#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/shared/OneBarTransferProgress.h"
#include "setup/app/SetupControllerLink.h"
#include "setup/app/SetupMainWindow.h"
#include "setup/app/StartupOptions.h"
#include "common/records/BuildProfile.h"
#include "setup/link/bus/TransferRows.h"

namespace setup {

// One build of the setup tool put together as it runs: the serial line, the
// controller link over it and the main window, asking through the prompt in use.
// runSetupApplication builds one; a test builds it the same way.
class SetupProgram {
public:
    SetupProgram(const BuildProfile& build, const QString& programFolder, const StartupOptions& options);

    SetupMainWindow& window() { return window_; }
    SetupControllerLink& link() { return link_; }
    // What the editors the window opens work with.
    const EditorContext& editorContext() const { return editors_; }

    // "Wyślij projekt do sterownika" and "Odczytaj projekt ze sterownika": the send or
    // read dialog, modal, on the project the window holds; after a read the editors
    // are enabled.
    void sendProject();
    void readProject();

private:
    // True when a read put something into the project.
    bool runTransferDialog(setuplink::TransferDirection direction);
    // PobierzParametryPolaczenia: the connection values the window shows.
    setuplink::SetupConnection connectionValues() const;

    bus::SerialLine line_;
    SetupControllerLink link_;
    SetupMainWindow window_;
    OneBarTransferProgress progress_;
    EditorContext editors_;
};

// The whole program of one build: settings, command line ("/D" frame trace,
// or a project path opened before the window shows), the main window and the
// message loop. Each executable's main calls it with its build.
int runSetupApplication(const BuildProfile& build, int argc, char** argv);

}  // namespace setup
