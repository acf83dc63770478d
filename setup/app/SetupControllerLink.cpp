/*
 * Carries out the main window's link operations: the window's connection settings become bus
 * values, and the setup commands run with them over a single bus master. The commands and the
 * reset question share one settings object, which applySettings and markSent fill in. Result codes
 * of the commands go back to the caller unchanged.
 */
#include "setup/app/SetupControllerLink.h"

#include "common/bus/TOdczyty.h"
#include "setup/link/bus/DataFlashCommands.h"
#include "setup/link/bus/ResetQuestion.h"
#include "setup/link/bus/SetupHelpers.h"

namespace setup {

// Members are built in the order the class declares them: commands_ takes master_ and settings_,
// so both must stay declared before it.
SetupControllerLink::SetupControllerLink(const BuildProfile& build, bus::Port& port, ui::Prompt& prompt,
                                         const QString& programFolder, platform::Timing& timing)
    : build_(build)
    , prompt_(prompt)
    , programFolder_(programFolder)
    , master_(port, timing)
    , commands_(master_, settings_)
{
    settings_.build = build.kind;
}

setuplink::SetupConnection SetupControllerLink::connectionValues(const ConnectionSettings& c) const
{
    return setuplink::PobierzParametryPolaczenia(build_.kind, c.portIndex, c.baudIndex, std::uint8_t(c.address));
}

int SetupControllerLink::testConnection(const ConnectionSettings& connection, bool moduleLink)
{
    const setuplink::SetupConnection c = connectionValues(connection);
    if (moduleLink) {
        bus::TOdczyty readings;
        return commands_.CzytajBiezace(readings, c.adres, c.param);
    }
    setuplink::MenuInfo info;
    return setuplink::CzytajInfoMenu(commands_, info, c.adres, c.param);
}

// The direct link reads a page in one call. Through the module it takes two: one sends the
// address, the other collects the page into the buffer. Only the module path is given cancelled.
int SetupControllerLink::readFlashPage(std::uint32_t address, QByteArray& page, const ConnectionSettings& connection,
                                       bool moduleLink, const std::function<bool()>& cancelled)
{
    const setuplink::SetupConnection c = connectionValues(connection);
    if (!moduleLink)
        return setuplink::CzytajStroneDF(commands_, page, address, c.adres, c.param);
    return commands_.moduleSequence(
        [&] { return setuplink::ModulCzytajStroneDF(commands_, address, c.adres, c.param); }, c.adres, c.param,
        cancelled, [&] { return setuplink::ModulOdbierzStroneDF(commands_, page, c.adres, c.param); });
}

void SetupControllerLink::closePort()
{
    master_.closePort();
}

void SetupControllerLink::applySettings(const ToolSettings& s)
{
    settings_.JestModul = s.moduleLink;
    settings_.codePage = s.codePage;
    settings_.WaitForPanel = s.waitForPanel;
    settings_.timeoutStand = s.timeoutStand;
    settings_.PytajOReset = s.pytajOReset;
    // COM ports count from 1 and the list from 0, so COM3 takes element 2.
    for (int com = 1; com <= int(s.ujemneOfesty.size()); ++com)
        master_.setUjemneOfesty(com, s.ujemneOfesty[std::size_t(com - 1)]);
    master_.setWholeFrame(s.transmisjaNT);
    master_.setIleSleep(s.ileSleep);
    master_.setTrace(s.frameTrace, programFolder_);
}

bus::OpenFailure SetupControllerLink::portFailure() const
{
    return master_.port().openFailure();
}

void SetupControllerLink::stopWork(bool on)
{
    master_.setKoniecPracy(on);
}

void SetupControllerLink::markSent()
{
    settings_.WyslanoDoSterownika = true;
}

// The connection is captured by value and becomes bus values only when the callback is run.
void SetupControllerLink::askResetIfSent(const ConnectionSettings& connection)
{
    setuplink::PytajOResetPoWysylce(commands_, settings_, prompt_,
                                    [this, connection] { return connectionValues(connection); });
}

}  // namespace setup
