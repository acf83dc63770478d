#include "setup/app/SetupControllerLink.h"

#include "common/bus/TOdczyty.h"
#include "setup/link/bus/DataFlashCommands.h"
#include "setup/link/bus/ResetQuestion.h"
#include "setup/link/bus/SetupHelpers.h"

namespace setup {

SetupControllerLink::SetupControllerLink(const BuildProfile& build, bus::Port& port, ui::Prompt& prompt,
                                         const QString& programFolder, platform::Timing& timing)
    : m_build(build)
    , m_prompt(prompt)
    , m_programFolder(programFolder)
    , m_master(port, timing)
    , m_commands(m_master, m_settings)
{
    m_settings.build = build.kind;
}

setuplink::SetupConnection SetupControllerLink::connectionValues(const ConnectionSettings& c) const
{
    return setuplink::PobierzParametryPolaczenia(m_build.kind, c.portIndex, c.baudIndex, std::uint8_t(c.address));
}

int SetupControllerLink::testConnection(const ConnectionSettings& connection, bool moduleLink)
{
    const setuplink::SetupConnection c = connectionValues(connection);
    if (moduleLink) {
        bus::TOdczyty readings;
        return m_commands.CzytajBiezace(readings, c.adres, c.param);
    }
    setuplink::MenuInfo info;
    return setuplink::CzytajInfoMenu(m_commands, info, c.adres, c.param);
}

int SetupControllerLink::readFlashPage(std::uint32_t address, QByteArray& page, const ConnectionSettings& connection,
                                       bool moduleLink, const std::function<bool()>& cancelled)
{
    const setuplink::SetupConnection c = connectionValues(connection);
    if (!moduleLink)
        return setuplink::CzytajStroneDF(m_commands, page, address, c.adres, c.param);
    return m_commands.moduleSequence(
        [&] { return setuplink::ModulCzytajStroneDF(m_commands, address, c.adres, c.param); }, c.adres, c.param,
        cancelled, [&] { return setuplink::ModulOdbierzStroneDF(m_commands, page, c.adres, c.param); });
}

void SetupControllerLink::closePort()
{
    m_master.closePort();
}

void SetupControllerLink::applySettings(const ToolSettings& s)
{
    m_settings.JestModul = s.moduleLink;
    m_settings.codePage = s.codePage;
    m_settings.WaitForPanel = s.waitForPanel;
    m_settings.timeoutStand = s.timeoutStand;
    m_settings.PytajOReset = s.pytajOReset;
    for (int com = 1; com <= int(s.ujemneOfesty.size()); ++com)
        m_master.setUjemneOfesty(com, s.ujemneOfesty[std::size_t(com - 1)]);
    m_master.setWholeFrame(s.transmisjaNT);
    m_master.setIleSleep(s.ileSleep);
    m_master.setTrace(s.frameTrace, m_programFolder);
}

bus::OpenFailure SetupControllerLink::portFailure() const
{
    return m_master.port().openFailure();
}

void SetupControllerLink::stopWork(bool on)
{
    m_master.setKoniecPracy(on);
}

void SetupControllerLink::markSent()
{
    m_settings.WyslanoDoSterownika = true;
}

void SetupControllerLink::askResetIfSent(const ConnectionSettings& connection)
{
    setuplink::PytajOResetPoWysylce(m_commands, m_settings, m_prompt,
                                    [this, connection] { return connectionValues(connection); });
}

}  // namespace setup
