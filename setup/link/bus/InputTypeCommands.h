#pragma once

#include <array>
#include <cstdint>

#include <QByteArray>

#include "setup/link/bus/SetupCommands.h"

// The types of measuring inputs 1 to 4, one byte each: only the first build has
// these commands, and only on the direct link. In the other builds they send
// nothing and give ResultInvalidRequest.
namespace setuplink {

constexpr std::uint8_t kInputTypesId = 0x3B;
constexpr int kInputTypeCount = 4;
constexpr int kInputTypesReplyLength = 15;

using InputTypes = std::array<std::uint8_t, kInputTypeCount>;

// Inner 'F' 0x3B 0x00 0x04; inner 'G' 0x3B 0x00 0x08 and the four bytes.
QByteArray inputTypesReadInner();
QByteArray inputTypesWriteInner(const InputTypes& types);

// The read gives the four type bytes (reply bytes 9..12); on failure `types` is left as it was.
int CzytajTypWejscPomiarowych(SetupCommands& cmds, InputTypes& types, std::uint8_t adres, const TParamTrans& param);
int ZapiszTypWejscPomiarowych(SetupCommands& cmds, const InputTypes& types, std::uint8_t adres,
                              const TParamTrans& param);

}  // namespace setuplink
