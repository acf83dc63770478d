#pragma once

#include <cstdint>

#include <QByteArray>

namespace sim {

// The answer to the identification frame (address, 'F', four zero bytes, CRC): 132 bytes,
// the type text at bytes 65..77 padded with blanks, the length field the frame's length - 4
// (as a MODBUS 'F' answer counts it).
QByteArray identificationAnswer(std::uint8_t address, const QByteArray& type);

}  // namespace sim
