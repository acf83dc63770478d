#pragma once

#include <QList>

#include "setup/app/ControllerLink.h"

// A controller link that answers from a script: a fixed result for the
// connection test, pages filled with their page number, a failure from a
// chosen page on.
class FakeControllerLink final : public setup::ControllerLink {
public:
    int testResult = 0;
    int failFromPage = 0;  // 1-based; 0: never
    QList<std::uint32_t> addresses;
    QList<bool> testModuleFlags;
    int closed = 0;

    int testConnection(const setup::ConnectionSettings&, bool moduleLink) override
    {
        testModuleFlags.append(moduleLink);
        return testResult;
    }
    int readFlashPage(std::uint32_t address, QByteArray& page, const setup::ConnectionSettings&, bool,
                      const std::function<bool()>&) override
    {
        addresses.append(address);
        const int pageNo = int(address / 264) + 1;
        if (failFromPage > 0 && pageNo >= failFromPage)
            return 8;
        page = QByteArray(264, char(pageNo & 0xFF));
        return 0;
    }
    void closePort() override { ++closed; }
    void applySettings(const setup::ToolSettings& s) override { applied.append(s); }
    bus::OpenFailure portFailure() const override { return bus::OpenFailure::None; }
    void stopWork(bool on) override { stopped = on; }
    void markSent() override { sent = true; }
    void askResetIfSent(const setup::ConnectionSettings&) override { resetAsked += sent ? 1 : 0; }

    QList<setup::ToolSettings> applied;
    bool sent = false;
    bool stopped = false;
    int resetAsked = 0;
};
