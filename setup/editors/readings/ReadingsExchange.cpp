/*
 * Passes the readings window's requests to the command layer and picks the clock command by build.
 * It keeps no connection values: the caller takes them from connection() and hands them to each
 * command.
 */
#include "setup/editors/readings/ReadingsExchange.h"

#include "setup/link/bus/ControllerSetupRead.h"

namespace setup {

namespace {

constexpr std::size_t kVersionWord = 99;

}  // namespace

ReadingsExchange::ReadingsExchange(const EditorContext& context)
    : context_(context)
{
}

setuplink::SetupConnection ReadingsExchange::connection() const
{
    // Calling an empty std::function would throw, so an unset callback gives default values
    // instead.
    return context_.PobierzParametryPolaczenia ? context_.PobierzParametryPolaczenia() : setuplink::SetupConnection{};
}

int ReadingsExchange::readings(const setuplink::SetupConnection& c, bus::TOdczyty& out)
{
    return context_.commands.CzytajBiezace(out, c.adres, c.param);
}

int ReadingsExchange::setClock(const setuplink::SetupConnection& c, const QDateTime& when)
{
    if (context_.build.kind == BuildKind::SetupQvex500)
        return context_.commands.ZapiszCzas(when, c.adres, c.param);
    return context_.commands.moduleSetClock(when, c.adres, c.param);
}

bool ReadingsExchange::showsVersion() const
{
    return context_.build.kind != BuildKind::SetupQvex500;
}

bool ReadingsExchange::programVersion(const setuplink::SetupConnection& c, ui::Prompt& prompt, int& word99)
{
    setuplink::SetupBlock block{};
    // On failure word99 keeps the caller's value, so the result must be tested before using it.
    if (!setuplink::CzytajSetupSterownika(context_.commands, prompt, c, block))
        return false;
    word99 = block[kVersionWord];
    return true;
}

}  // namespace setup
