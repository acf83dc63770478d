/*
 * Builds request frames and judges replies. buildFrame lays out head and data and leaves length
 * and CRC to finishFrame; checkReply tests length, CRC and address in that order.
 */
#include "common/bus/Frame.h"

#include "common/bus/Crc16.h"

namespace bus {

QByteArray buildFrame(std::uint8_t address, std::uint8_t letter, std::uint8_t subCommand, const QByteArray& data)
{
    QByteArray frame;
    frame.reserve(data.size() + kFrameOverhead);
    frame.append(static_cast<char>(address));
    frame.append(static_cast<char>(letter));
    frame.append(static_cast<char>(subCommand));
    // Holds the place of the length field, which finishFrame fills in once the size is known.
    frame.append(2, '\0');
    frame.append(data);
    finishFrame(frame);
    return frame;
}

void finishFrame(QByteArray& frame)
{
    if (frame.size() < kHeadSize)
        frame.append(kHeadSize - frame.size(), '\0');
    // The CRC covers the length field, so the field must be final before appendCrc runs. With 3
    // data bytes the frame holds 8 bytes here and the field gets 10.
    const int total = static_cast<int>(frame.size()) + 2;
    frame[3] = static_cast<char>((total >> 8) & 0xFF);
    frame[4] = static_cast<char>(total & 0xFF);
    appendCrc(frame);
}

int lengthField(const QByteArray& head)
{
    if (head.size() < kHeadSize)
        return -1;
    // The unsigned casts stop a byte of 0x80 or more from turning negative: 01 2C gives 300.
    return (static_cast<std::uint8_t>(head[3]) << 8) | static_cast<std::uint8_t>(head[4]);
}

int checkReply(const QByteArray& reply, int received, int expected, std::uint8_t address)
{
    if (received != expected)
        return received == 0 ? ResultNoReply : ResultWrongLength;
    // `received` is only the caller's count, so the array's real size is tested before it is
    // indexed.
    if (expected < 2 || reply.size() < expected)
        return ResultWrongLength;
    const std::uint16_t crc = CRC16(reply, expected - 2);
    if (static_cast<std::uint8_t>(reply[expected - 1]) != (crc >> 8)
        || static_cast<std::uint8_t>(reply[expected - 2]) != (crc & 0xFF))
        return ResultBadCrc;
    if (reply.isEmpty() || static_cast<std::uint8_t>(reply[0]) != address)
        return ResultOtherAddress;
    return ResultOk;
}

}  // namespace bus
