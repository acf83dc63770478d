/*
 * Reads and writes the four input type bytes in one direct exchange each. Both calls first look up
 * the build's profile and stop before any traffic if it lacks these commands. The bytes travel in
 * input order, without conversion or a range check.
 */
#include "setup/link/bus/InputTypeCommands.h"

#include "common/bus/ByteToolkit.h"
#include "common/bus/Frame.h"
#include "common/records/BuildProfile.h"
#include "setup/link/bus/SetupFrames.h"

namespace setuplink {

namespace {

// Asks the profile of the build set for the link, so the answer follows the settings at the time
// of each call.
bool inputTypeCommandsExist(const SetupCommands& cmds)
{
    return setup::BuildProfile::forKind(cmds.settings().build).hasInputTypeCommands;
}

}  // namespace

QByteArray inputTypesReadInner()
{
    return innerBlock('F', kInputTypesId);
}

QByteArray inputTypesWriteInner(const InputTypes& types)
{
    QByteArray data;
    for (const std::uint8_t t : types)
        data.append(char(t));
    return innerBlock('G', kInputTypesId, data);
}

int CzytajTypWejscPomiarowych(SetupCommands& cmds, InputTypes& types, std::uint8_t adres, const TParamTrans& param)
{
    if (!inputTypeCommandsExist(cmds))
        return bus::ResultInvalidRequest;
    QByteArray reply;
    const int result = cmds.directRead(inputTypesReadInner(), kInputTypesReplyLength, reply, adres, param);
    // The array is written only here, after a successful read, so it needs no clearing beforehand.
    if (result == bus::ResultOk)
        for (int i = 0; i < kInputTypeCount; ++i)
            types[std::size_t(i)] = bus::getU8(reply, kAnswerDataOffset + i);
    return result;
}

int ZapiszTypWejscPomiarowych(SetupCommands& cmds, const InputTypes& types, std::uint8_t adres,
                              const TParamTrans& param)
{
    if (!inputTypeCommandsExist(cmds))
        return bus::ResultInvalidRequest;
    return cmds.directWrite(inputTypesWriteInner(types), adres, param);
}

}  // namespace setuplink
