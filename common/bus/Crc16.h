#pragma once

#include <cstddef>
#include <cstdint>

#include <QByteArray>

namespace bus {

// CRC-16/MODBUS: start FFFF, reflected polynomial A001, no final XOR.
// An empty input gives FFFF. The value goes on the wire low byte first.
std::uint16_t crc16(const std::uint8_t* data, std::size_t n);

// The same CRC over the first n bytes of a text (n is cut to the text's size).
std::uint16_t CRC16(const QByteArray& text, int n);

// Appends the CRC of the whole array, low byte first.
void appendCrc(QByteArray& frame);
// True when the last two bytes are the CRC of the bytes before them.
bool crcMatches(const QByteArray& frame);

}  // namespace bus
