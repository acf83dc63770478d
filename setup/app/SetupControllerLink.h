#pragma once

#include "common/prompt/GuiThreadPrompt.h"
#include "setup/app/ControllerLink.h"
#include "setup/link/bus/SetupBusMaster.h"
#include "setup/link/bus/SetupCommands.h"
#include "setup/link/bus/SetupHelpers.h"
#include "setup/link/bus/SetupLinkSettings.h"

namespace bus {
class Port;
}
namespace ui {
class Prompt;
}

namespace setup {

// The main window's controller link over the setup tool's bus master and
// commands: the connection test (readings through the module, the menu
// descriptor on the direct link), the data-flash pages, the reset question.
class SetupControllerLink final : public ControllerLink {
public:
    SetupControllerLink(const BuildProfile& build, bus::Port& port, ui::Prompt& prompt, const QString& programFolder,
                        platform::Timing& timing = platform::Timing::real());

    int testConnection(const ConnectionSettings& connection, bool moduleLink) override;
    int readFlashPage(std::uint32_t address, QByteArray& page, const ConnectionSettings& connection, bool moduleLink,
                      const std::function<bool()>& cancelled) override;
    void closePort() override;
    void applySettings(const ToolSettings& settings) override;
    void markSent() override;
    void askResetIfSent(const ConnectionSettings& connection) override;
    bus::OpenFailure portFailure() const override;
    void stopWork(bool on) override;

    setuplink::SetupBusMaster& master() { return master_; }
    setuplink::SetupCommands& commands() { return commands_; }
    setuplink::SetupLinkSettings& linkSettings() { return settings_; }

private:
    setuplink::SetupConnection connectionValues(const ConnectionSettings& connection) const;

    const BuildProfile& build_;
    // The reset question may run on a worker: its questions go to the window thread.
    ui::GuiThreadPrompt prompt_;
    QString programFolder_;
    setuplink::SetupLinkSettings settings_;
    setuplink::SetupBusMaster master_;
    setuplink::SetupCommands commands_;
};

}  // namespace setup
