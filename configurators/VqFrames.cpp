/*
 * Builds the request frames for the converter and cuts the type text out of a reply. Most requests
 * go through the local buildFrame, which takes the command as a letter and a subcommand byte; the
 * identification request is put together by hand. The functions keep no state and send nothing.
 */
#include "configurators/VqFrames.h"

#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"

namespace vq02 {

namespace {
// Spares the callers the cast of the command letter and makes the data optional.
QByteArray buildFrame(std::uint8_t address, char letter, std::uint8_t subCommand, const QByteArray& data = {})
{
    return bus::buildFrame(address, static_cast<std::uint8_t>(letter), subCommand, data);
}
}  // namespace

QByteArray identificationRequest(std::uint8_t address)
{
    QByteArray frame;
    frame.append(static_cast<char>(address));
    frame.append('F');
    // Address, letter and four zeros make six bytes; the CRC must come last, as it covers them.
    frame.append(4, '\0');
    bus::appendCrc(frame);
    return frame;
}

QByteArray controllerTypeRequest(std::uint8_t address)
{
    // patternReadRequest has the same subcommand 0x28; the letter alone tells the two apart.
    return buildFrame(address, 'F', 0x28);
}
QByteArray infoRequest(std::uint8_t address)
{
    return buildFrame(address, 'D', 0x64);
}
QByteArray settingsRequest(std::uint8_t address, const QByteArray& settings)
{
    return buildFrame(address, 'D', 0x0C, settings);
}
QByteArray logPeriodsRequest(std::uint8_t address, const QByteArray& periods)
{
    return buildFrame(address, 'D', 0x04, periods);
}
QByteArray deleteLogsRequest(std::uint8_t address)
{
    return buildFrame(address, 'D', 0x00);
}
QByteArray clearProcessCounterRequest(std::uint8_t address)
{
    return buildFrame(address, 'D', 0x05, QByteArray(2, '\0'));
}
QByteArray prepareRestartRequest(std::uint8_t address)
{
    return buildFrame(address, 'K', 0x00);
}
QByteArray initRequest(std::uint8_t address)
{
    // Differs from restartRequest in the subcommand alone, 0x01 against 0x00.
    return buildFrame(address, 'L', 0x01);
}
QByteArray restartRequest(std::uint8_t address)
{
    return buildFrame(address, 'L', 0x00);
}
QByteArray dataProcessTestRequest(std::uint8_t address)
{
    return buildFrame(address, 'D', 0x0A);
}
QByteArray currentValuesRequest(std::uint8_t address)
{
    return buildFrame(address, 'F', 0x00);
}

QByteArray queryFrameRequest(std::uint8_t address, const QByteArray& text)
{
    QByteArray data;
    // The count goes before the text: five bytes of text give six bytes of data. One byte can
    // count up to 255.
    data.append(static_cast<char>(text.size() & 0xFF));
    data.append(text);
    return buildFrame(address, 'D', 0x0B, data);
}
QByteArray patternWriteRequest(std::uint8_t address, const QByteArray& table)
{
    return buildFrame(address, 'D', 0x32, table);
}
QByteArray patternReadRequest(std::uint8_t address)
{
    return buildFrame(address, 'D', 0x28);
}

QString typeTextOfReply(const QByteArray& reply)
{
    // The text field takes bytes 65 to 77, so 78 bytes are the least that hold it whole; a shorter
    // reply gives an empty string.
    if (reply.size() < 78)
        return {};
    // Blanks, and the control characters and zeros that pad a short text, are cut at both ends.
    QByteArray text = reply.mid(65, 13);
    // The cast matters where char is signed: Latin-1 letters from 0x80 up would be negative there
    // and be cut as blanks.
    while (!text.isEmpty() && static_cast<std::uint8_t>(text.back()) <= 0x20)
        text.chop(1);
    while (!text.isEmpty() && static_cast<std::uint8_t>(text.front()) <= 0x20)
        text.remove(0, 1);
    return QString::fromLatin1(text);
}

}  // namespace vq02
