#pragma once

#include <cstdint>

#include <QByteArray>
#include <QString>

namespace vq02 {

// Request frames of the VQ-02 converter on the bus frame (common/bus/Frame.h).

// Reply lengths in bytes.
constexpr int kTypeReplyLength = 132;
constexpr int kInfoReplyLength = 24;
constexpr int kSettingsReplyLength = 13;
constexpr int kLogPeriodsReplyLength = 11;
constexpr int kDeleteLogsReplyLength = 7;
constexpr int kClearCounterReplyLength = 9;
constexpr int kRestartStepReplyLength = 7;
constexpr int kDataProcessTestReplyLength = 8;
constexpr int kVyxTestReplyLength = 64;

// Data of a reply starts at this offset.
constexpr int kReplyDataOffset = 5;

// Identification of the device at the address: 'F' and four zero bytes (length field 0).
QByteArray identificationRequest(std::uint8_t address);
QByteArray controllerTypeRequest(std::uint8_t address);                         // 'F' 0x28
QByteArray infoRequest(std::uint8_t address);                                   // 'D' 0x64
QByteArray settingsRequest(std::uint8_t address, const QByteArray& settings);   // 'D' 0x0C
QByteArray logPeriodsRequest(std::uint8_t address, const QByteArray& periods);  // 'D' 0x04
QByteArray deleteLogsRequest(std::uint8_t address);                             // 'D' 0x00
QByteArray clearProcessCounterRequest(std::uint8_t address);                    // 'D' 0x05, data 00 00
QByteArray prepareRestartRequest(std::uint8_t address);                         // 'K' 0x00
QByteArray initRequest(std::uint8_t address);                                   // 'L' 0x01
QByteArray restartRequest(std::uint8_t address);                                // 'L' 0x00
QByteArray dataProcessTestRequest(std::uint8_t address);                        // 'D' 0x0A
QByteArray currentValuesRequest(std::uint8_t address);                          // 'F' 0x00 0x00 0x07

// The Belora converter's own commands.
// 'D' 0x0B: the query frame it sends to the Belora controller, as a length byte and the text.
QByteArray queryFrameRequest(std::uint8_t address, const QByteArray& text);
QByteArray patternWriteRequest(std::uint8_t address, const QByteArray& table);  // 'D' 0x32
QByteArray patternReadRequest(std::uint8_t address);                            // 'D' 0x28

// The type text of a 132-byte type reply: bytes 65..77, blanks trimmed at both ends.
QString typeTextOfReply(const QByteArray& reply);

}  // namespace vq02
