/*
 * Builds the object graph of the program and runs its command line. The constructor creates each
 * part after those it takes by reference, then hands the finished main window to the small windows
 * as their owner. Error boxes from the model and the bus master go through one gate, which start()
 * switches to showing a single error while the command line is applied.
 */
#include "configurators/config_vq02/Vq02Program.h"

#include "configurators/Vq02BusMaster.h"
#include "configurators/Vq02CommandLine.h"
#include "configurators/Vq02MainModel.h"
#include "configurators/Vq02Procedures.h"
#include "configurators/Vq02Prompts.h"
#include "configurators/config_vq02/FormInfo.h"
#include "configurators/config_vq02/FormMain.h"
#include "configurators/config_vq02/FormWait.h"
#include "configurators/config_vq02/SearchProgressWindow.h"
#include "configurators/config_vq02/WidgetPrompts.h"

#ifndef CONFIG_VQ02_VERSION_MAJOR
// Only the major number is tested, so a build that defines it has to define the minor one too.
#define CONFIG_VQ02_VERSION_MAJOR 0
#define CONFIG_VQ02_VERSION_MINOR 0
#endif

namespace vq02 {

// Members are destroyed in reverse order of declaration, so keep users below what they use. `wait`
// in particular must go before `window`, its Qt parent, which would otherwise delete it as a child
// while the unique_ptr still owns it.
struct Vq02Program::Parts {
    // Passes the boxes on; while `oneError` is set only the first error box of the run is
    // shown: a command-line run ends without a window, and a port that cannot be opened
    // would otherwise be reported once per try and again by the result.
    class OneErrorPrompts : public Vq02Prompts {
    public:
        Vq02Prompts* target = nullptr;
        bool oneError = false;
        bool errorShown = false;

        // The first error is recorded even when the gate is open, which is why start() clears
        // errorShown before a run.
        void errorBox(const QString& text) override
        {
            if (oneError && errorShown)
                return;
            errorShown = true;
            target->errorBox(text);
        }
        void warningBox(const QString& text) override { target->warningBox(text); }
        void informationBox(const QString& text) override { target->informationBox(text); }
        bool questionBox(const QString& text) override { return target->questionBox(text); }
    };

    WidgetPrompts widgetPrompts;
    OneErrorPrompts gate;
    // The bus master asks from the worker a command runs on.
    std::unique_ptr<GuiThreadPrompts> busPrompts;
    Vq02Prompts* prompts = nullptr;
    platform::Timing* timing = nullptr;
    std::unique_ptr<Vq02BusMaster> bus;
    std::unique_ptr<Vq02Procedures> procedures;
    std::unique_ptr<FormInfo> info;
    std::unique_ptr<SearchProgressWindow> progress;
    std::unique_ptr<Vq02MainModel> model;
    std::unique_ptr<FormMain> window;
    std::unique_ptr<FormWait> wait;
};

Vq02Program::Vq02Program(bus::Port& port, ComPortEnumerator ports, Vq02Prompts* prompts, platform::Timing* timing)
    : d_(std::make_unique<Parts>())
{
    // A caller's prompts replace just the target, so the one-error rule holds for them as well.
    d_->gate.target = prompts ? prompts : &d_->widgetPrompts;
    d_->prompts = &d_->gate;
    d_->timing = timing ? timing : &platform::Timing::real();
    d_->busPrompts = std::make_unique<GuiThreadPrompts>(*d_->prompts);
    d_->bus = std::make_unique<Vq02BusMaster>(port, *d_->busPrompts);
    d_->procedures = std::make_unique<Vq02Procedures>(*d_->bus, *d_->timing);
    d_->info = std::make_unique<FormInfo>(nullptr);
    // The model does not exist yet at this point; the handler looks it up when cancel is pressed,
    // by which time it is set.
    d_->progress = std::make_unique<SearchProgressWindow>([this] { d_->model->przerwijSzukanie(); });
    d_->model = std::make_unique<Vq02MainModel>(
        Vq02MainModel::Services{*d_->procedures, *d_->prompts, *d_->timing, *d_->info, *d_->progress},
        std::move(ports));
    d_->window = std::make_unique<FormMain>(*d_->model);
    d_->window->setWindowTitle(title() + QStringLiteral("   ") + versionText());
    d_->info->setOwner(d_->window.get());
    d_->progress->setOwner(d_->window.get());
    d_->wait = std::make_unique<FormWait>(d_->window.get());
    d_->model->setWaitWindow(d_->wait.get());
}

Vq02Program::~Vq02Program() = default;

QString Vq02Program::title()
{
    return QStringLiteral("Configuration Tool for VQ-02");
}

QString Vq02Program::versionText()
{
    // The minor number is padded to two digits: 1 and 5 give "1.05".
    return QString::asprintf("%d.%2.2d", CONFIG_VQ02_VERSION_MAJOR, CONFIG_VQ02_VERSION_MINOR);
}

bool Vq02Program::start(const QStringList& parameters)
{
    const Vq02CommandLine line = parseVq02CommandLine(parameters);
    d_->gate.oneError = true;
    d_->gate.errorShown = false;
    // applyCommandLine() answers false when the run must stop, hence the negation; a restart is
    // then not attempted.
    bool ends = !d_->model->applyCommandLine(line);
    if (!ends && line.restartRequested()) {
        d_->model->restartDevice(false);
        ends = true;
    }
    // From here on the main window shows every error again, not just the first.
    d_->gate.oneError = false;
    return ends;
}

int Vq02Program::exitCode() const
{
    return d_->model->exitCode;
}
Vq02MainModel& Vq02Program::model()
{
    return *d_->model;
}
FormMain& Vq02Program::mainWindow()
{
    return *d_->window;
}
FormInfo& Vq02Program::messageWindow()
{
    return *d_->info;
}

}  // namespace vq02
