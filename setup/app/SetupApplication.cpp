#include "setup/app/SetupApplication.h"

#include <QApplication>

#include "common/platform/ProgramFolder.h"
#include "common/bus/SerialLine.h"
#include "common/prompt/Prompt.h"
#include "setup/app/SetupControllerLink.h"
#include "setup/app/SetupMainWindow.h"
#include "setup/app/SetupTranslations.h"
#include "setup/app/StartupOptions.h"
#include "setup/app/SetupPrompt.h"

namespace setup {

int runSetupApplication(const BuildProfile& build, int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(build.programName);
    installSetupTranslations(app, build);

    const StartupOptions options = parseStartupOptions(QApplication::arguments().mid(1));
    setup::SetupWidgetPrompt prompt;
    ui::ScopedPrompt promptInUse(prompt);
    const QString folder = platform::programFolder();
    bus::SerialLine line;
    SetupControllerLink link(build, line, ui::prompt(), folder);
    SetupMainWindow window(build, folder, options, ui::prompt(), link);
    window.show();
    return app.exec();
}

}  // namespace setup
