#pragma once

#include <cstdint>

#include <QByteArray>
#include <QDateTime>

#include "common/bus/InnerBlock.h"

namespace setuplink {

// Frame kinds of the setup tool. Every frame is: address, letter,
// sub-command, 16-bit big-endian total length (CRC included), data,
// CRC-16/MODBUS low byte first.

constexpr char kDirectSub = 0x08;  // direct command: 'F' 0x08 + inner block
constexpr char kModuleSub = 0x09;  // module hand-over 'G' 0x09 / collect 'F' 0x09
constexpr int kHandOverReplyLength = 7;
constexpr int kClockReplyLength = 13;
constexpr int kWriteAnswerLength = 4;  // inner header only
constexpr int kFlashPageWriteAnswerLength = 6;
constexpr int kAnswerDataOffset = 9;  // answer data of every read

// A complete frame with length field and CRC.
QByteArray setupFrame(std::uint8_t address, char letter, char sub, const QByteArray& data);

// Inner block: letter ('F' read, 'G' write, 'D' memory), block id, 16-bit
// big-endian length (this header included), then parameters or data; the one
// builder both programs share.
using bus::innerBlock;

QByteArray directCommandFrame(std::uint8_t address, const QByteArray& inner);
QByteArray moduleHandOverFrame(std::uint8_t address, const QByteArray& inner);
QByteArray moduleCollectFrame(std::uint8_t address);

// Plain 'F' 0x00: the controller's current readings (64-byte reply).
QByteArray readingsFrame(std::uint8_t address);
// Plain 'G' 0x01: hour, minute, second, day, month, year mod 100.
QByteArray clockFrame(std::uint8_t address, const QDateTime& when);
// Inner 'G' 0x06 of the module clock: year, month, day, hour, minute, second.
QByteArray moduleClockInner(const QDateTime& when);
// Direct restart: inner 'G' 0xE6 0x00 0x04.
QByteArray restartFrame(std::uint8_t address);
// Module restart: hand-over of inner 'G' 0xE6 0x00 0x06 0x00 0x00.
QByteArray moduleRestartFrame(std::uint8_t address);

// The year byte of the module clock: year mod 100 from 2000 on, else its low byte.
std::uint8_t moduleYearByte(int year);

}  // namespace setuplink
