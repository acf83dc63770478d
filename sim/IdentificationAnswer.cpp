/*
 * Builds the fixed-size identification reply in a zero-filled buffer and closes it with the CRC.
 */
#include "sim/IdentificationAnswer.h"

#include "common/bus/Crc16.h"

namespace sim {

QByteArray identificationAnswer(std::uint8_t address, const QByteArray& type)
{
    constexpr int kLength = 132;
    constexpr int kTypeOffset = 65;
    constexpr int kTypeWidth = 13;
    QByteArray f(kLength - 2, '\0');
    f[0] = static_cast<char>(address);
    f[1] = 'F';
    f[3] = static_cast<char>((kLength - 4) >> 8);
    f[4] = static_cast<char>((kLength - 4) & 0xFF);
    // Cutting a longer type to 13 bytes keeps the frame at 132.
    f.replace(kTypeOffset, kTypeWidth, type.leftJustified(kTypeWidth, ' ', true));
    bus::appendCrc(f);
    return f;
}

}  // namespace sim
