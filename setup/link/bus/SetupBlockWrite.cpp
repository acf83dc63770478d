#include "setup/link/bus/SetupBlockWrite.h"

#include "common/bus/ByteToolkit.h"
#include "setup/link/bus/SetupFrames.h"

namespace setuplink {

QByteArray setupWriteInner(const SetupBlock& block)
{
    QByteArray data;
    bus::appendU16Be(data, 0);
    for (std::size_t k = 1; k < block.size(); ++k)
        bus::appendU16Be(data, quint16(block[k]));
    return innerBlock('G', kSetupBlockId, data);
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
