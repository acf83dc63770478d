#pragma once

#include <cstdint>

#include <QByteArray>

// The controllers' request/reply frame:
//   address, command letter, sub-command, total length (2 bytes, big-endian,
//   counting every byte of the frame), data, CRC-16/MODBUS low byte first.
namespace bus {

constexpr int kHeadSize = 5;       // address, letter, sub-command, length (2)
constexpr int kFrameOverhead = 7;  // head + CRC: a frame without data
constexpr int kMaxFrameLength = 8200;

// Result codes of one transaction and of the procedures built on it. Command
// procedures add codes of their own.
enum ResultCode : int {
    ResultOk = 0,
    ResultPortError = 1,
    ResultShortWrite = 2,
    ResultWrongLength = 3,
    ResultBadCrc = 4,
    ResultInvalidRequest = 5,
    ResultNoReply = 8,
    ResultOtherAddress = 10,
    // The readers' and command procedures' own failures; the numbers show in the link
    // logs and the windows' messages.
    ResultNoAnswer = 200,   // no reply in time, no link, or the procedure failed otherwise
    ResultNotStored = 200,  // a log reader whose store failed: nothing it read is kept
    ResultBrokenOff = 201,  // the user broke the transmission off while it waited
    ResultPortMissing = 300,
    ResultNoImage = 303,         // no register image to import
    ResultBadHead = 320,         // an exception reply, or a reply that does not echo the request
    ResultWorkEnding = -200000,  // the program's end-of-work flag is set
};

// Builds a complete frame: head, data, CRC. The length field is data size + 7.
QByteArray buildFrame(std::uint8_t address, std::uint8_t letter, std::uint8_t subCommand, const QByteArray& data = {});

// Writes the length field (bytes 3-4) from the frame's size plus the two CRC
// bytes still to come, then appends the CRC. The frame must hold at least the head.
void finishFrame(QByteArray& frame);

// The length field of a frame head, or -1 when fewer than 5 bytes are given.
int lengthField(const QByteArray& head);

// Checks a received reply the way a transaction does:
//   received != expected -> ResultNoReply when received is 0, else ResultWrongLength;
//   CRC over the first expected-2 bytes against bytes expected-2 (low), expected-1 (high)
//   -> ResultBadCrc; first byte != address -> ResultOtherAddress; else ResultOk.
// `received` is the count the read reported; the reply may hold more bytes than it.
int checkReply(const QByteArray& reply, int received, int expected, std::uint8_t address);
inline int checkReply(const QByteArray& reply, int expected, std::uint8_t address)
{
    return checkReply(reply, static_cast<int>(reply.size()), expected, address);
}

}  // namespace bus
