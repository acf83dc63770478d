/*
 * Builds an inner block by appending head and data in wire order; three data bytes give a length
 * of 7.
 */
#include "common/bus/InnerBlock.h"

#include "common/bus/ByteToolkit.h"

namespace bus {

QByteArray innerBlock(char letter, std::uint8_t blockId, const QByteArray& data)
{
    QByteArray block;
    block.append(letter);
    block.append(static_cast<char>(blockId));
    appendU16Be(block, static_cast<quint16>(data.size() + 4));
    block.append(data);
    return block;
}

}  // namespace bus
