/*
 * Starts one build of the setup tool and runs its message loop. The prompt is put in use before
 * SetupProgram is constructed, because that constructor already asks ui::prompt() for the object
 * it hands to the link and the window.
 */
#include "setup/app/SetupApplication.h"

#include <QApplication>

#include "common/platform/ProgramFolder.h"
#include "common/prompt/Prompt.h"
#include "setup/app/SetupPrompt.h"
#include "setup/app/SetupTranslations.h"

namespace setup {

SetupProgram::SetupProgram(const BuildProfile& build, const QString& programFolder, const StartupOptions& options)
    : link_(build, line_, ui::prompt(), programFolder)
    , window_(build, programFolder, options, ui::prompt(), link_)
{
}

int runSetupApplication(const BuildProfile& build, int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(build.programName);
    installSetupTranslations(app, build);

    // Element 0 is the program's own name, so mid(1) leaves just what was typed after it.
    const StartupOptions options = parseStartupOptions(QApplication::arguments().mid(1));
    setup::SetupWidgetPrompt prompt;
    ui::ScopedPrompt promptInUse(prompt);
    SetupProgram program(build, platform::programFolder(), options);
    program.window().show();
    return app.exec();
}

}  // namespace setup
