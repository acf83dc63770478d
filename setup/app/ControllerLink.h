#pragma once

#include <cstdint>
#include <functional>

#include <QByteArray>

#include "common/bus/Port.h"
#include "setup/app/ConnectionSettings.h"
#include "setup/app/ToolSettings.h"

// What the main window asks of the controller: the connection test, one
// page of the data-flash dump, and freeing the serial port for the emulator.
// Results are the link's result codes: 0 success, anything else a failure.
// The window runs the commands on a worker thread, one at a time; applySettings,
// markSent and closePort come from the window thread while no command runs.
namespace setup {

class ControllerLink {
public:
    virtual ~ControllerLink() = default;

    // Module link: one readings request; direct link: one menu-descriptor read.
    virtual int testConnection(const ConnectionSettings& connection, bool moduleLink) = 0;

    // One 264-byte page of the data flash at a byte address; on the module
    // link the hand-over, the wait for the module and the collect.
    virtual int readFlashPage(std::uint32_t address, QByteArray& page, const ConnectionSettings& connection,
                              bool moduleLink, const std::function<bool()>& cancelled)
        = 0;

    // Closes the serial port; the next command opens it again.
    virtual void closePort() = 0;

    // The tool settings the commands read (module link, code page, time-outs,
    // per-port options, frame trace ...): at the first show and on every change.
    virtual void applySettings(const ToolSettings& settings) = 0;

    // What the port reported when it was last opened (the cause of a result 1).
    virtual bus::OpenFailure portFailure() const = 0;
    // End of work: while on, every transaction fails at once (a command in progress
    // stops at its next transaction). Any thread may set it.
    virtual void stopWork(bool on) = 0;

    // Something went to the controller ("Reset urządzenia" counts as such).
    virtual void markSent() = 0;
    // The reset question of the third build, asked when something was sent
    // since the last reset; elsewhere nothing happens.
    virtual void askResetIfSent(const ConnectionSettings& connection) = 0;
};

}  // namespace setup
