/*
 * Computes the frames' CRC with a 256-entry table built at compile time. The byte-array functions
 * go through CRC16, which cuts the count to the array before crc16 reads it, so appending and
 * checking use the same calculation.
 */
#include "common/bus/Crc16.h"

#include <array>

namespace bus {
namespace {

constexpr std::array<std::uint16_t, 256> makeTable()
{
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        // Each entry is the register after eight shifts starting from that byte alone; entry 1,
        // for example, comes out as 0xC0C1.
        std::uint16_t crc = static_cast<std::uint16_t>(i);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001u) : static_cast<std::uint16_t>(crc >> 1);
        table[i] = crc;
    }
    return table;
}

constexpr auto kTable = makeTable();

}  // namespace

std::uint16_t crc16(const std::uint8_t* data, std::size_t n)
{
    std::uint16_t crc = 0xFFFF;
    for (std::size_t i = 0; i < n; ++i)
        crc = static_cast<std::uint16_t>((crc >> 8) ^ kTable[(crc ^ data[i]) & 0xFFu]);
    return crc;
}

std::uint16_t CRC16(const QByteArray& text, int n)
{
    if (n < 0)
        n = 0;
    if (n > text.size())
        n = static_cast<int>(text.size());
    return crc16(reinterpret_cast<const std::uint8_t*>(text.constData()), static_cast<std::size_t>(n));
}

void appendCrc(QByteArray& frame)
{
    // Taken before the first append, since the CRC must not cover its own bytes.
    const std::uint16_t crc = CRC16(frame, static_cast<int>(frame.size()));
    frame.append(static_cast<char>(crc & 0xFF));
    frame.append(static_cast<char>(crc >> 8));
}

bool crcMatches(const QByteArray& frame)
{
    // Exactly two bytes are compared with the CRC of nothing, so FF FF matches.
    if (frame.size() < 2)
        return false;
    const int n = static_cast<int>(frame.size()) - 2;
    const std::uint16_t crc = CRC16(frame, n);
    return static_cast<std::uint8_t>(frame[n]) == (crc & 0xFF) && static_cast<std::uint8_t>(frame[n + 1]) == (crc >> 8);
}

}  // namespace bus
