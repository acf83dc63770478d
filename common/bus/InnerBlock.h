#pragma once

#include <cstdint>

#include <QByteArray>

namespace bus {

// The inner command block an HLS-family controller takes inside an outer frame
// (direct link 'F' 0x08, module post 'G' 0x09): letter ('F' read, 'G' write, 'D'
// menu memory), block identifier, the block's own length (these four head bytes
// included, no CRC, high byte first), then the block's data. Both programs build
// their blocks with it.
QByteArray innerBlock(char letter, std::uint8_t blockId, const QByteArray& data = {});

}  // namespace bus
