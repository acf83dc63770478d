/*
 * Builds and reads the controller's configuration blocks as plain byte strings, with no sending or
 * waiting here. A write encoder lays down an index or part byte, appends the record fields in wire
 * order through a WireCheck, and wraps the result with bus::innerBlock. A decoder walks the same
 * item layout from kAnswerData and fills the caller's records in place. The two directions share
 * the name and relay helpers, so a change to an item's layout has to be made on both sides.
 */
#include "common/records/SectionWire.h"

#include <algorithm>

#include <QtGlobal>

#include "common/bus/ByteToolkit.h"
#include "common/bus/InnerBlock.h"

namespace setup::sectionwire {

namespace {

using wire::Kind;

// The order of the appends is the item layout: 14 + 2 + 1 + 1 + 4 = 22 bytes, the offsets
// decodeAlarmPart reads back. The record's number does not travel in the item. The field names
// stay untranslated source texts, kept in a fault if the value does not fit.
void appendAlarm(QByteArray& out, const TAlarmProj& a, const DevicePage& names, wire::WireCheck& check)
{
    out.append(nameToDevice(names, a.message));
    check.append16Be(out, Kind::Unsigned16, a.delay, QT_TRANSLATE_NOOP("setup::ValueLimits", "Opóźnienie"));
    check.append8(out, Kind::Unsigned8, a.status, QT_TRANSLATE_NOOP("setup::ValueLimits", "Status"));
    check.append8(out, Kind::Unsigned8, a.relayLogic, QT_TRANSLATE_NOOP("setup::ValueLimits", "Logika przekaźników"));
    appendRelayStates(out, a.relays);
}

// Gives 14 + 1 + 4 = 19 bytes, matching the offsets in decodeProcessNames.
void appendProcessName(QByteArray& out, const TProcesProj& p, const DevicePage& names, wire::WireCheck& check)
{
    out.append(nameToDevice(names, p.name));
    check.append8(out, Kind::Unsigned8, p.endCondition, QT_TRANSLATE_NOOP("setup::ValueLimits", "Warunek końca"));
    appendRelayStates(out, p.relays);
}

std::uint8_t processNamesId(bool washing)
{
    return washing ? kWashingNamesId : kProcessNamesId;
}

QByteArray indexByte(int index)
{
    return QByteArray(1, char(index));
}

}  // namespace

QByteArray nameToDevice(const DevicePage& names, const QByteArray& name)
{
    // Converting comes before cutting, because the 14 places count device bytes, and a letter may
    // take a different number of bytes in the program's own encoding.
    const QByteArray device = names.toDevice ? names.toDevice(names.page, name) : name;
    // leftJustified alone would leave a longer name uncut and shift every field after it.
    return device.left(kNameBytes).leftJustified(kNameBytes, ' ');
}

QByteArray nameFromDevice(const DevicePage& names, const QByteArray& bytes, int at)
{
    QByteArray device = bytes.mid(at, kNameBytes);
    // Removes zeros anywhere in the field, not just at its end, so the bytes behind one close up.
    // Padding spaces are kept.
    device.replace('\0', QByteArray());
    return names.fromDevice ? names.fromDevice(names.page, device) : device;
}

void appendRelayStates(QByteArray& out, const RelayPattern& relays)
{
    for (int j = 0; j < kRelayStateBytes; ++j) {
        quint8 byte = 0;
        // Any nonzero state sets the bit, so a state of 2 reads back as 1. Example: relay 10 is
        // element 9, sent as bit 1 of byte 1.
        for (int bit = 0; bit < 8; ++bit)
            if (relays[std::size_t(8 * j + bit)] != 0)
                byte |= quint8(1u << bit);
        out.append(char(byte));
    }
}

RelayPattern relayStatesAt(const QByteArray& bytes, int at)
{
    RelayPattern relays{};
    for (int j = 0; j < kRelayStateBytes; ++j) {
        const quint8 byte = bus::getU8(bytes, at + j);
        for (int bit = 0; bit < 8; ++bit)
            relays[std::size_t(8 * j + bit)] = (byte >> bit) & 1u;
    }
    return relays;
}

QByteArray setupReadInner()
{
    return bus::innerBlock('F', kSetupBlockId);
}

QByteArray setupWriteInner(const SetupWords& words, int count)
{
    QByteArray data;
    // words[0] is never read; its place is still filled so that word k stays at byte 2k of the
    // data.
    bus::appendU16Be(data, 0);
    // A count above the array's 101 words is cut to it, and a count of 1 or less sends just the
    // zero word.
    for (int k = 1; k < count && k < int(words.size()); ++k)
        bus::appendU16Be(data, quint16(words[std::size_t(k)]));
    return bus::innerBlock('G', kSetupBlockId, data);
}

void decodeSetupAnswer(const QByteArray& reply, SetupWords& words)
{
    // Word 99 is read at byte 9 + 198 = 207; word 100 is left as the caller had it.
    for (int k = 0; k < kSetupAnswerWords; ++k)
        words[std::size_t(k)] = bus::getI16Be(reply, kAnswerData + 2 * k);
}

QByteArray alarmReadInner(int part)
{
    return bus::innerBlock('F', kAlarmPartId, indexByte(part));
}

QByteArray alarmWriteInner(std::span<const TAlarmProj> alarms, int part, const DevicePage& names,
                           wire::WireCheck* check)
{
    // With no check given, faults go into a local one and are lost on return, while the block is
    // built all the same. A caller that must refuse bad values has to pass its own.
    wire::CheckOrOwn c(check);
    QByteArray data = indexByte(part);
    // `alarms` holds this part's records, not the whole table: its element 0 becomes the first
    // item whatever the part. The part only shifts the record numbers in faults, so part 2 starts
    // at 12 * 2 + 1 = 25.
    wire::appendGroup(data, alarms, kAlarmsPerPart, kAlarmsPerPart * part + 1, c.check,
                      [&](QByteArray& out, const TAlarmProj& a) { appendAlarm(out, a, names, c.check); });
    return bus::innerBlock('G', kAlarmPartId, data);
}

QByteArray singleAlarmInner(const TAlarmProj& alarm, int index, const DevicePage& names, wire::WireCheck* check)
{
    wire::CheckOrOwn c(check);
    // The index on the wire counts from 0, the record number in a fault from 1.
    c.check.at(index + 1);
    QByteArray data = indexByte(index);
    appendAlarm(data, alarm, names, c.check);
    return bus::innerBlock('G', kSingleAlarmId, data);
}

void decodeAlarmPart(const QByteArray& reply, std::span<TAlarmProj> alarms, const DevicePage& names)
{
    // The part comes from the reply, not from the request, so the numbering follows what the
    // controller actually answered.
    const int part = bus::getU8(reply, kAnswerData);
    const int places = std::min(kAlarmsPerPart, int(alarms.size()));
    for (int p = 0; p < places; ++p) {
        // The part byte stands before the items: item 0 starts at byte 10, item 1 at byte 32.
        const int at = kAnswerData + 1 + kAlarmItemSize * p;
        TAlarmProj& a = alarms[std::size_t(p)];
        // For part 1 the first item gets number 12 * 1 + 0 + 1 = 13, yet is stored in alarms[0].
        a.number = kAlarmsPerPart * part + p + 1;
        a.message = nameFromDevice(names, reply, at);
        a.delay = bus::getU16Be(reply, at + 14);
        a.status = bus::getU8(reply, at + 16);
        a.relayLogic = bus::getU8(reply, at + 17);
        a.relays = relayStatesAt(reply, at + 18);
    }
}

QByteArray processNamesReadInner(bool washing, int part)
{
    return bus::innerBlock('F', processNamesId(washing), indexByte(part));
}

QByteArray processNamesWriteInner(std::span<const TProcesProj> processes, bool washing, int part,
                                  const DevicePage& names, wire::WireCheck* check)
{
    wire::CheckOrOwn c(check);
    QByteArray data = indexByte(part);
    // Places past the end of `processes` are sent as default records, so a short span overwrites
    // the rest of the part instead of leaving it alone.
    wire::appendGroup(data, processes, kProcessesPerPart, kProcessesPerPart * part + 1, c.check,
                      [&](QByteArray& out, const TProcesProj& p) { appendProcessName(out, p, names, c.check); });
    return bus::innerBlock('G', processNamesId(washing), data);
}

QByteArray oneProcessNameInner(const TProcesProj& process, int index, bool washing, const DevicePage& names,
                               wire::WireCheck* check)
{
    wire::CheckOrOwn c(check);
    c.check.at(index + 1);
    QByteArray data = indexByte(index);
    appendProcessName(data, process, names, c.check);
    return bus::innerBlock('G', washing ? kOneWashingNameId : kOneProcessNameId, data);
}

void decodeProcessNames(const QByteArray& reply, std::span<TProcesProj> processes, const DevicePage& names)
{
    const int part = bus::getU8(reply, kAnswerData);
    const int places = std::min(kProcessesPerPart, int(processes.size()));
    for (int p = 0; p < places; ++p) {
        const int at = kAnswerData + 1 + kProcessNameItemSize * p;
        TProcesProj& r = processes[std::size_t(p)];
        // Eight to a part, so the first item of part 2 gets number 17.
        r.number = kProcessesPerPart * part + p + 1;
        r.name = nameFromDevice(names, reply, at);
        r.endCondition = bus::getU8(reply, at + 14);
        r.relays = relayStatesAt(reply, at + 15);
    }
}

}  // namespace setup::sectionwire
