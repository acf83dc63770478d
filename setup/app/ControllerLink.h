#pragma once

#include <cstdint>
#include <functional>

#include <QByteArray>

#include "setup/app/ConnectionSettings.h"

// What the main window asks of the controller: the connection test, one
// page of the data-flash dump, and freeing the serial port for the emulator.
// Results are the link's result codes: 0 success, anything else a failure.
namespace setup {

class ControllerLink {
public:
    virtual ~ControllerLink() = default;

    // Module link: one readings request; direct link: one menu-descriptor read.
    virtual int testConnection(const ConnectionSettings& connection, bool moduleLink) = 0;

    // One 264-byte page of the data flash at a byte address; on the module
    // link the hand-over, the wait for the module and the collect.
    virtual int readFlashPage(std::uint32_t address, QByteArray& page, const ConnectionSettings& connection,
                              bool moduleLink, const std::function<bool()>& cancelled) = 0;

    // Closes the serial port; the next command opens it again.
    virtual void closePort() = 0;
};

}  // namespace setup
