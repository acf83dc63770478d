#pragma once

#include <array>
#include <cstdint>
#include <span>

#include <QByteArray>

#include "common/records/SectionRecords.h"
#include "common/records/WireCheck.h"

// The configuration sections of an HLS-family controller as both the setup tool and the
// supervision program send and read them: the SETUP block, the alarm parts and the process
// names, each an inner block ('F' read, 'G' write; bus::innerBlock) carried by the direct
// link or the communication module. The answers are whole replies: their data start at
// byte kAnswerData. Each program keeps its own exchanges around these blocks.
namespace setup::sectionwire {

constexpr int kAnswerData = 9;  // outer head 5, inner head 4
constexpr int kNameBytes = 14;
constexpr int kRelayStateBytes = 4;

// How a program's record names become the controller's bytes under the controller's code
// page, and back: the program's own pair of conversions for `page` (none given: the bytes
// travel as they are, and the program converts the names itself).
struct DevicePage {
    int page = 0;
    QByteArray (*toDevice)(int page, const QByteArray& name) = nullptr;
    QByteArray (*fromDevice)(int page, const QByteArray& device) = nullptr;
};

// A record name as the controller takes it: converted, cut to 14 bytes, padded with spaces.
QByteArray nameToDevice(const DevicePage& names, const QByteArray& name);
// The 14-byte name field at `at`: zero bytes left out, then converted.
QByteArray nameFromDevice(const DevicePage& names, const QByteArray& bytes, int at);

// Relay states 1..32 as four bytes: byte j carries relays 8j + 1 (bit 0) to 8j + 8 (bit 7).
void appendRelayStates(QByteArray& out, const RelayPattern& relays);
RelayPattern relayStatesAt(const QByteArray& bytes, int at);

// The SETUP block: 16-bit words, high byte first.
using SetupWords = std::array<std::int16_t, 101>;
constexpr std::uint8_t kSetupBlockId = 0x0A;
constexpr int kSetupReadReplyLength = 211;
constexpr int kSetupAnswerWords = 100;

// Inner 'F' 0x0A 0x00 0x04.
QByteArray setupReadInner();
// Inner 'G' 0x0A: word 0 always as 0, then words 1 .. count - 1 (the supervision program
// sends 100 words, the setup tool 101).
QByteArray setupWriteInner(const SetupWords& words, int count);
// Words 0..99 of the answer; the others keep their values.
void decodeSetupAnswer(const QByteArray& reply, SetupWords& words);

// The alarm table in parts of twelve 22-byte items: name 0-13, delay 14-15, status 16,
// relay logic 17, relay states 18-21; and one alarm alone.
constexpr std::uint8_t kAlarmPartId = 0x0F;
constexpr std::uint8_t kSingleAlarmId = 0x17;
constexpr int kAlarmsPerPart = 12;
constexpr int kAlarmItemSize = 22;
constexpr int kAlarmReadReplyLength = 276;

// Inner 'F' 0x0F 0x00 0x05 + part.
QByteArray alarmReadInner(int part);
// Inner 'G' 0x0F: the part, twelve items (an empty alarm for each place `alarms` lacks).
QByteArray alarmWriteInner(std::span<const TAlarmProj> alarms, int part, const DevicePage& names,
                           wire::WireCheck* check = nullptr);
// Inner 'G' 0x17: index (number - 1), one item.
QByteArray singleAlarmInner(const TAlarmProj& alarm, int index, const DevicePage& names,
                            wire::WireCheck* check = nullptr);
// The answer's twelve items over the first places of `alarms` (no more than it holds),
// numbered from the part the answer carries; fields an item does not carry keep their values.
void decodeAlarmPart(const QByteArray& reply, std::span<TAlarmProj> alarms, const DevicePage& names);

// The process and washing-process names in parts of eight 19-byte items: name 0-13, end
// condition 14, relay states 15-18; and one process's name alone.
constexpr std::uint8_t kProcessNamesId = 0x0D;
constexpr std::uint8_t kWashingNamesId = 0x10;
constexpr std::uint8_t kOneProcessNameId = 0x15;
constexpr std::uint8_t kOneWashingNameId = 0x18;
constexpr int kProcessesPerPart = 8;
constexpr int kProcessNameItemSize = 19;
constexpr int kProcessNamesReplyLength = 164;

// Inner 'F' 0x0D (washing 0x10) 0x00 0x05 + part.
QByteArray processNamesReadInner(bool washing, int part);
// Inner 'G' 0x0D / 0x10: the part, eight items (an empty process for each place lacking).
QByteArray processNamesWriteInner(std::span<const TProcesProj> processes, bool washing, int part,
                                  const DevicePage& names, wire::WireCheck* check = nullptr);
// Inner 'G' 0x15 / 0x18: index (number - 1), one item.
QByteArray oneProcessNameInner(const TProcesProj& process, int index, bool washing, const DevicePage& names,
                               wire::WireCheck* check = nullptr);
// The answer's eight items over the first places of `processes`, numbered from the part the
// answer carries; fields an item does not carry keep their values.
void decodeProcessNames(const QByteArray& reply, std::span<TProcesProj> processes, const DevicePage& names);

}  // namespace setup::sectionwire
