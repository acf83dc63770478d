/*
 * Encodes and decodes the special-state table for the bus and sends or reads it, either directly
 * or through the module. A write builds its block through a wire check, and that block then goes
 * to the chosen link. A direct read asks and decodes in one call; the module route takes two, the
 * hand-over first and the collect after it. The item count comes from the build profile and sets
 * both the block size and the expected reply length, so encoder, length and decoder must agree on
 * it.
 */
#include "setup/link/bus/StateTableCommands.h"

#include <algorithm>

#include "common/bus/ByteToolkit.h"
#include "common/bus/Frame.h"
#include "common/records/BuildProfile.h"
#include "setup/link/bus/ItemFields.h"
#include "setup/link/bus/SetupFrames.h"

namespace setuplink {

namespace {

const setup::BuildProfile& profileOf(const SetupCommands& cmds)
{
    return setup::BuildProfile::forKind(cmds.settings().build);
}

// The order here is the item layout that decodeStates reads back: two bytes of switch-off time,
// high byte first, one byte of relay logic, then the relay states from offset 3. A change on one
// side needs the same change on the other.
void appendItem(QByteArray& out, const setup::TStanSpecProj& s, setup::wire::WireCheck& check)
{
    using setup::wire::Kind;
    check.append16Be(out, Kind::Unsigned16OrMinusOne, s.switchOffTime,
                     QT_TRANSLATE_NOOP("setup::ValueLimits", "Czas wyłączenia"));
    check.append8(out, Kind::Unsigned8, s.relayLogic, QT_TRANSLATE_NOOP("setup::ValueLimits", "Logika przekaźników"));
    setup::sectionwire::appendRelayStates(out, s.relays);
}

// A failed result is passed on before the reply is looked at, so the records stay as the caller
// left them.
int decodeStates(int result, const QByteArray& reply, std::span<setup::TStanSpecProj> states, int items)
{
    if (result != bus::ResultOk)
        return result;
    // The smaller count wins: with 10 items in the reply and a span of 6, the last 4 items are
    // dropped; with 6 items and a span of 10, the last 4 records are not filled.
    const int count = std::min(items, int(states.size()));
    for (int k = 0; k < count; ++k) {
        // With data at offset 9 and 7-byte items, the second state (k = 1) starts at byte 16.
        const int at = kAnswerDataOffset + kSpecialStateItemSize * k;
        setup::TStanSpecProj& s = states[std::size_t(k)];
        s.number = k + 1;
        // The raw word is unsigned; the conversion brings back the -1 this field may hold.
        s.switchOffTime = setup::wire::unsigned16OrMinusOne(bus::getU16Be(reply, at));
        s.relayLogic = bus::getU8(reply, at + 2);
        s.relays = setup::sectionwire::relayStatesAt(reply, at + 3);
    }
    return bus::ResultOk;
}

}  // namespace

// The trailing 2 lies after the items, so 10 items give 9 + 70 + 2 = 81 bytes and 6 give 53.
int specialStatesReplyLength(int items)
{
    return kAnswerDataOffset + kSpecialStateItemSize * items + 2;
}

QByteArray specialStatesReadInner()
{
    return innerBlock('F', kSpecialStatesId);
}

QByteArray specialStatesWriteInner(std::span<const setup::TStanSpecProj> states, int items,
                                   setup::wire::WireCheck* check)
{
    // The caller may pass no check, while the encoders need one to write through.
    setup::wire::CheckOrOwn c(check);
    QByteArray data;
    setup::wire::appendGroup(data, states, items, 1, c.check,
                             [&](QByteArray& out, const setup::TStanSpecProj& s) { appendItem(out, s, c.check); });
    return innerBlock('G', kSpecialStatesId, data);
}

QByteArray singleStateInner(const setup::TStanSpecProj& state, int index, setup::wire::WireCheck* check)
{
    setup::wire::CheckOrOwn c(check);
    // Faults are reported by state number, which is one above the index put on the wire.
    c.check.at(index + 1);
    QByteArray data(1, char(index));
    appendItem(data, state, c.check);
    return innerBlock('G', kSingleStateId, data);
}

int CzytajFunkcjeSpec(SetupCommands& cmds, std::span<setup::TStanSpecProj> states, int n, std::uint8_t adres,
                      const TParamTrans& param)
{
    // Cleared before the exchange, so a failed read leaves no values of an earlier one behind.
    clearRecords(states, n);
    const int items = profileOf(cmds).specialStatesDirect;
    QByteArray reply;
    const int result = cmds.directRead(specialStatesReadInner(), specialStatesReplyLength(items), reply, adres, param);
    return decodeStates(result, reply, states, items);
}

int ModulCzytajFunkcjeSpec(SetupCommands& cmds, std::uint8_t adres, const TParamTrans& param)
{
    return cmds.moduleHandOverRead(specialStatesReadInner(), adres, param);
}

// Collects the answer to a read handed over by ModulCzytajFunkcjeSpec, so that call has to come
// first. The item count is the module's, which may be smaller than the direct one.
int ModulOdbierzFunkcjeSpec(SetupCommands& cmds, std::span<setup::TStanSpecProj> states, int n, std::uint8_t adres,
                            const TParamTrans& param)
{
    clearRecords(states, n);
    const int items = profileOf(cmds).specialStatesModule;
    QByteArray reply;
    const int result = cmds.moduleCollect(specialStatesReplyLength(items), reply, adres, param);
    return decodeStates(result, reply, states, items);
}

int ZapiszFunkcjeSpec(SetupCommands& cmds, std::span<const setup::TStanSpecProj> states, std::uint8_t adres,
                      const TParamTrans& param)
{
    // The first callable encodes through the check, the second puts the finished block on the
    // link.
    return sendChecked(
        [&](auto& c) { return specialStatesWriteInner(states, profileOf(cmds).specialStatesDirect, &c); },
        [&](const QByteArray& inner) { return cmds.directWrite(inner, adres, param); });
}

int ModulZapiszFunkcjeSpec(SetupCommands& cmds, std::span<const setup::TStanSpecProj> states, std::uint8_t adres,
                           const TParamTrans& param)
{
    return sendChecked(
        [&](auto& c) { return specialStatesWriteInner(states, profileOf(cmds).specialStatesModule, &c); },
        [&](const QByteArray& inner) { return cmds.moduleHandOverWrite(inner, adres, param); });
}

int ZapiszStanSpec(SetupCommands& cmds, const setup::TStanSpecProj& state, int index, std::uint8_t adres,
                   const TParamTrans& param)
{
    return sendChecked([&](auto& c) { return singleStateInner(state, index, &c); },
                       [&](const QByteArray& inner) { return cmds.directWrite(inner, adres, param); });
}

int ModulZapiszStanSpec(SetupCommands& cmds, const setup::TStanSpecProj& state, int index, std::uint8_t adres,
                        const TParamTrans& param)
{
    return sendChecked([&](auto& c) { return singleStateInner(state, index, &c); },
                       [&](const QByteArray& inner) { return cmds.moduleHandOverWrite(inner, adres, param); });
}

}  // namespace setuplink
