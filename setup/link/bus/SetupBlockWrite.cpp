/*
 * Encodes a setup block once for both routes, the direct write and the module hand-over, so that
 * the two send the same words and return the link's result code.
 */
#include "setup/link/bus/SetupBlockWrite.h"

namespace setuplink {

QByteArray setupWriteInner(const SetupBlock& block)
{
    return setup::sectionwire::setupWriteInner(block, kSetupWriteWords);
}

int ZapiszKomSetup(SetupCommands& cmds, const SetupBlock& block, std::uint8_t adres, const TParamTrans& param)
{
    return cmds.directWrite(setupWriteInner(block), adres, param);
}

int ModulZapiszSetup(SetupCommands& cmds, const SetupBlock& block, std::uint8_t adres, const TParamTrans& param)
{
    return cmds.moduleHandOverWrite(setupWriteInner(block), adres, param);
}

}  // namespace setuplink
