/*
 * Assembles one build of the setup tool and runs it. runSetupApplication prepares the Qt
 * application, the language and the prompt, then builds a SetupProgram, which joins controller
 * link, main window and editors and gives the window callbacks for its commands. From then on
 * control starts in the window: a callback opens an editor over the shared context, or calls
 * sendProject or readProject, which both go through runTransferDialog on the window's own
 * document.
 */
#include "setup/app/SetupProgram.h"

#include <QApplication>

#include <memory>

#include "common/platform/ProgramFolder.h"
#include "common/prompt/Prompt.h"
#include "common/ui/NobodyToAnswer.h"
#include "common/ui/WidgetPrompt.h"
#include "setup/app/Tfpodgladhelpa.h"
#include "setup/app/ProjectTransferDialog.h"
#include "setup/app/SetupWidgetPrompt.h"
#include "setup/app/SetupTranslations.h"
#include "setup/editors/ControllerWindowOpeners.h"
#include "setup/editors/processes/ProcessEditorOpeners.h"
#include "setup/editors/programs/ProgramEditorOpeners.h"
#include "setup/editors/relays/RelayEditorOpeners.h"
#include "setup/editors/menu/Tfmenu.h"
#include "setup/editors/alarms/AlarmEditorOpeners.h"
#include "setup/editors/analogoutputs/AnalogOutputEditorOpeners.h"
#include "setup/editors/pid/PidEditorOpeners.h"
#include "setup/editors/parameters/SetupEditorOpeners.h"

namespace setup {

// Members are built in the order the class declares them: link_ needs line_, window_ needs link_,
// and editors_ comes last because it draws on window_, link_ and progress_. Another declaration
// order would hand out objects not yet built. The lambdas capture this, so the object must stay at
// its address.
SetupProgram::SetupProgram(const BuildProfile& build, const QString& programFolder, const StartupOptions& options)
    : link_(build, line_, ui::prompt(), programFolder)
    , window_(build, programFolder, options, ui::prompt(), link_)
    , editors_{window_.document(),
               window_.shell().asRead(),
               build,
               link_.commands(),
               link_.linkSettings(),
               [this] { return connectionValues(); },
               ui::prompt(),
               progress_,
               [this] { window_.shell().projectChanged(); },
               &window_}
{
    window_.setProjectSender([this] { sendProject(); });
    window_.setProjectReader([this] { readProject(); });
    window_.setEditorOpener(EditorKind::Programs, [this] { EdytujProgramy(editors_); });
    window_.setEditorOpener(EditorKind::Processes, [this] { EdytujProcesy(editors_, 0); });
    window_.setEditorOpener(EditorKind::WashingProcesses, [this] { EdytujProcesy(editors_, 1); });
    window_.setEditorOpener(EditorKind::Relays, [this] { EdytujPrzekazniki(editors_); });
    window_.setEditorOpener(EditorKind::Alarms, [this] { EdytujAlarmy(editors_); });
    window_.setEditorOpener(EditorKind::SpecialStates, [this] { EdytujStanySpec(editors_); });
    window_.setEditorOpener(EditorKind::AnalogOutputs, [this] { EdytujWyjsciaAnalogowe(editors_); });
    window_.setEditorOpener(EditorKind::Pid, [this] { EdytujPID(editors_); });
    // The Qvex500 build gets the input types editor in place of the washing program, so no build
    // registers both.
    if (build.kind != BuildKind::SetupQvex500)
        window_.setEditorOpener(EditorKind::WashingProgram, [this] { EdytujProgramMycia(editors_); });
    else
        window_.setEditorOpener(EditorKind::InputTypes, [this] { EdytujTypWejscPomiarowych(editors_); });
    window_.setEditorOpener(EditorKind::Readouts, [this] { PokazOdczyty(editors_); });
    window_.setEditorOpener(EditorKind::Pictures, [this] { EdytujGrafike(editors_); });
    window_.setEditorOpener(EditorKind::SetupParameters, [this] {
        // Wrapped in a lambda because PokazPomocFunkcji has a third, defaulted parameter, and a
        // function pointer does not carry default arguments.
        EdytujSetup(editors_, [](int number, const QString& file) { PokazPomocFunkcji(number, file); });
    });
    window_.setEditorOpener(EditorKind::DisplayMenu, [this] { EdytujMenu(editors_); });
}

setuplink::SetupConnection SetupProgram::connectionValues() const
{
    const ConnectionSettings c = window_.connection();
    // The address is cut to its low byte: 5 stays 5, while 257 would become 1.
    return setuplink::PobierzParametryPolaczenia(window_.build().kind, c.portIndex, c.baudIndex,
                                                 std::uint8_t(c.address));
}

bool SetupProgram::runTransferDialog(setuplink::TransferDirection direction)
{
    const BuildProfile& build = window_.build();
    const auto connection = [this] { return connectionValues(); };
    ProjectDocument& doc = window_.document();
    const setuplink::ProjectMembers members{doc.projekt(), doc.pids(), doc.relayIcons(), &window_.shell().asRead(),
                                            &doc.onDisk()};
    const ProjectTransferDialog::Link link{link_.commands(), link_.linkSettings(), ui::prompt(), connection};
    // Owns the dialog although window_ is its parent, so it is destroyed on return instead of
    // staying a child of the window until exit.
    std::unique_ptr<ProjectTransferDialog> dialog;
    if (direction == setuplink::TransferDirection::Send)
        dialog = std::make_unique<TFProjektRsOut>(build, link, members, &window_);
    else
        dialog = std::make_unique<TFProjektRSIn>(build, link, members, &window_);
    dialog->exec();
    // A count of zero or less keeps the remembered setting; a positive one replaces it in either
    // direction, even when no project was filled.
    if (dialog->blocksPerProgram() > 0)
        window_.settings().ileBlokProgram = dialog->blocksPerProgram();
    return dialog->projectFilled();
}

void SetupProgram::sendProject()
{
    runTransferDialog(setuplink::TransferDirection::Send);
}

void SetupProgram::readProject()
{
    const bool filled = runTransferDialog(setuplink::TransferDirection::Read);
    window_.projectReadFromController(filled);
}

int runSetupApplication(const BuildProfile& build, int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(build.programName);
    // Translator and default locale are set before the window is built, because texts already
    // looked up do not change by themselves.
    installSetupTranslations(app, build);
    QLocale::setDefault(setupDisplayLocale(build));

    const StartupOptions options = parseStartupOptions(QApplication::arguments().mid(1));
    ui::useWidgetPrompt();
    setup::SetupWidgetPrompt prompt;
    // Has to precede SetupProgram, whose constructor takes ui::prompt() for the link, the window
    // and the editors. Declared earlier, the prompt also outlives the program that uses it.
    ui::ScopedPrompt promptInUse(prompt);
    SetupProgram program(build, platform::programFolder(), options);
    program.window().show();
    const int code = app.exec();
    return ui::programExitCode(code);
}

}  // namespace setup
