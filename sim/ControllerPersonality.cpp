/*
 * Answers one request, the page-pointer query, from two 16-bit pages set beforehand by call or
 * scenario, and counts the answers given.
 */
#include "sim/ControllerPersonality.h"

#include "common/bus/Frame.h"

namespace sim {

QByteArray ControllerPersonality::reply(const Request& request)
{
    if (request.letter != 'F' || request.subCommand != 0x01)
        return {};
    QByteArray data(kPointerReplyLength - bus::kFrameOverhead, '\0');
    // Frame bytes 10-13 are data bytes 5-8.
    data[5] = static_cast<char>(writePage_ >> 8);
    // High byte first: page 0x1234 goes out as 0x12, 0x34.
    data[6] = static_cast<char>(writePage_ & 0xFF);
    data[7] = static_cast<char>(readPage_ >> 8);
    data[8] = static_cast<char>(readPage_ & 0xFF);
    ++answered_;
    return bus::buildFrame(request.address, request.letter, request.subCommand, data);
}

void ControllerPersonality::configure(const QJsonObject& state)
{
    // A missing or non-numeric key keeps the present page; the cast keeps 16 bits, so 65537
    // becomes 1.
    writePage_ = static_cast<std::uint16_t>(state.value("writePage").toInt(writePage_));
    readPage_ = static_cast<std::uint16_t>(state.value("readPage").toInt(readPage_));
}

}  // namespace sim
