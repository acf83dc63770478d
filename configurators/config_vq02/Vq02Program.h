#pragma once

#include <memory>

#include <QStringList>

#include "common/platform/Timing.h"
#include "configurators/ComPortList.h"

namespace bus {
class Port;
}

namespace vq02 {

class Vq02Prompts;
class Vq02MainModel;
class FormMain;
class FormInfo;
class FormWait;

// config_vq02 put together: bus master, main-window logic, main window and small windows.
class Vq02Program {
public:
    // `prompts` and `timing` may be null for the real message boxes and waits.
    Vq02Program(bus::Port& port, ComPortEnumerator ports, Vq02Prompts* prompts = nullptr,
                platform::Timing* timing = nullptr);
    ~Vq02Program();

    // Applies the command line (without the program name). Answers true when the run
    // ends here with exitCode(): the restart it asked for has run, or the line was
    // refused (nothing sent). A command-line run shows at most one error box.
    bool start(const QStringList& parameters);
    int exitCode() const;

    Vq02MainModel& model();
    FormMain& mainWindow();
    FormInfo& messageWindow();

    static QString title();
    static QString versionText();

private:
    struct Parts;
    std::unique_ptr<Parts> d_;
};

}  // namespace vq02
