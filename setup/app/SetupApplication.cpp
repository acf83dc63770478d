#include "setup/app/SetupApplication.h"

#include <QApplication>

#include "common/bus/ProgramFolder.h"
#include "common/ui/Prompt.h"
#include "setup/app/SetupMainWindow.h"
#include "setup/app/SetupTranslations.h"
#include "setup/app/StartupOptions.h"

namespace setup {

namespace {
// Until the controller link is attached every command reports a port error.
class NoControllerLink final : public ControllerLink {
public:
    int testConnection(const ConnectionSettings&, bool) override { return 1; }
    int readFlashPage(std::uint32_t, QByteArray&, const ConnectionSettings&, bool,
                      const std::function<bool()>&) override
    {
        return 1;
    }
    void closePort() override {}
    void applySettings(const ToolSettings&) override {}
    void markSent() override {}
    void askResetIfSent(const ConnectionSettings&) override {}
};
}  // namespace

int runSetupApplication(const BuildProfile& build, int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(build.programName);
    installSetupTranslations(app, build);

    const StartupOptions options = parseStartupOptions(QApplication::arguments().mid(1));
    NoControllerLink link;
    SetupMainWindow window(build, paths::programFolder(), options, ui::prompt(), link);
    window.show();
    return app.exec();
}

}  // namespace setup
