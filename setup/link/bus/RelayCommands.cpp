/*
 * Encodes and decodes the relay table in blocks, and reads and writes the relay icon numbers. For
 * a write, relayWriteInner joins the block index and the items from appendItem, and sendChecked
 * passes the result to a direct write or a module hand-over. For a read, readBlock clears the
 * records, runs the exchange it is given and decodes the reply on success; the direct read and the
 * module collect differ just in that exchange. appendItem and decodeBlock describe the same item
 * layout and must change together. The icon commands skip the inner blocks and send whole frames
 * through the bus master.
 */
#include "setup/link/bus/RelayCommands.h"

#include <algorithm>

#include "common/bus/ByteToolkit.h"
#include "common/records/BuildProfile.h"
#include "setup/link/bus/ItemFields.h"
#include "setup/link/bus/SetupFrames.h"

namespace setuplink {

namespace {

constexpr std::uint8_t kRelayBlockId = 0x0C;
constexpr std::uint8_t kRelayIconSub = 0x03;
// The name takes bytes 0 to 13, then come five 16-bit words and four 32-bit values: 14 + 10 + 16 =
// 40.
constexpr int kRelayItemSize = 40;
// The block index and six items take 1 + 6 x 40 = 241 of these bytes; the other 11 surround them.
constexpr int kRelayReadReplyLength = 252;
constexpr int kRelayIconCount = 32;
// Five bytes before the 32 icon numbers and two after them.
constexpr int kRelayIconReplyLength = 39;

// The order of the appends is the wire layout. No offsets are written here, so a field added or
// moved shifts all that follow it and breaks the fixed offsets in decodeBlock.
void appendItem(QByteArray& out, const setup::TPrzekaznikProj& r, int strona, setup::wire::WireCheck& check)
{
    using setup::wire::Kind;
    out.append(itemNameToDevice(strona, r.name));
    check.append16Be(out, Kind::Unsigned16, r.timingType, QT_TRANSLATE_NOOP("setup::ValueLimits", "Typ czasowy"));
    check.append16Be(out, Kind::Unsigned16, r.timeA, QT_TRANSLATE_NOOP("setup::ValueLimits", "Ta"));
    check.append16Be(out, Kind::Unsigned16, r.timeB, QT_TRANSLATE_NOOP("setup::ValueLimits", "Tb"));
    check.append16Be(out, Kind::Unsigned16, r.regulatorType, QT_TRANSLATE_NOOP("setup::ValueLimits", "Typ regulatora"));
    // The input word's low byte, then its second byte.
    const qint64 input
        = check.check(Kind::Unsigned16, r.inputWord, QT_TRANSLATE_NOOP("setup::ValueLimits", "Słowo wejścia"));
    // The reverse of the other words: 0x0102 goes out as 02 01, where append16Be would send 01 02.
    out.append(char(input & 0xFF));
    out.append(char((input >> 8) & 0xFF));
    // Tenths travel as hundredths.
    check.append32Be(out, r.offset, QT_TRANSLATE_NOOP("setup::ValueLimits", "P5"), 100);
    check.append32Be(out, r.window, QT_TRANSLATE_NOOP("setup::ValueLimits", "P6"), 100);
    check.append32Be(out, r.lowerHysteresis, QT_TRANSLATE_NOOP("setup::ValueLimits", "P7"), 100);
    check.append32Be(out, r.upperHysteresis, QT_TRANSLATE_NOOP("setup::ValueLimits", "P8"), 100);
}

void decodeBlock(const QByteArray& reply, std::span<setup::TPrzekaznikProj> relays, int blok, int strona)
{
    // A span shorter than the block takes the leading items and leaves the rest of the reply
    // unread.
    const int positions = std::min(kRelaysPerBlock, int(relays.size()));
    for (int p = 0; p < positions; ++p) {
        // The 1 skips the block index byte; item 2 starts 80 bytes after item 0.
        const int at = kAnswerDataOffset + 1 + kRelayItemSize * p;
        setup::TPrzekaznikProj& r = relays[std::size_t(p)];
        // Numbers run through the whole table from one: block 2, position 3 gives 6 x 2 + 3 + 1 =
        // 16.
        r.number = kRelaysPerBlock * blok + p + 1;
        r.name = itemNameFromDevice(strona, reply.mid(at, kItemNameSize));
        r.timingType = bus::getU16Be(reply, at + 14);
        r.timeA = bus::getU16Be(reply, at + 16);
        r.timeB = bus::getU16Be(reply, at + 18);
        r.regulatorType = bus::getU16Be(reply, at + 20);
        // Low byte first, as appendItem sends it: bytes 02 01 give 2 + 256 x 1 = 258, which is
        // 0x0102.
        r.inputWord = bus::getU8(reply, at + 22) + 256 * bus::getU8(reply, at + 23);
        r.offset = scaledFromDevice(bus::getI32Be(reply, at + 24));
        r.window = scaledFromDevice(bus::getI32Be(reply, at + 28));
        r.lowerHysteresis = scaledFromDevice(bus::getI32Be(reply, at + 32));
        r.upperHysteresis = scaledFromDevice(bus::getI32Be(reply, at + 36));
    }
}

int readBlock(SetupCommands& cmds, std::span<setup::TPrzekaznikProj> relays, int n, int blok,
              const std::function<int(QByteArray&)>& exchangeOnce)
{
    // Cleared before the exchange, so a failed read leaves empty records and not those of an
    // earlier read.
    clearRecords(relays, n);
    QByteArray reply;
    const int result = retryIndexedRead(cmds, blok, reply, exchangeOnce);
    if (result == bus::ResultOk)
        decodeBlock(reply, relays, blok, cmds.settings().codePage);
    return result;
}

bool iconCommandsExist(const SetupCommands& cmds)
{
    return setup::BuildProfile::forKind(cmds.settings().build).hasRelayIconCommands;
}

}  // namespace

QByteArray relayReadInner(int blok)
{
    return innerBlock('F', kRelayBlockId, QByteArray(1, char(blok)));
}

QByteArray relayWriteInner(std::span<const setup::TPrzekaznikProj> relays, int blok, int strona,
                           setup::wire::WireCheck* check)
{
    // Without a caller's check the encoder uses one of its own, so the code below need not test
    // for null.
    setup::wire::CheckOrOwn c(check);
    QByteArray data(1, char(blok));
    // The fourth argument is the number of the block's first relay: 1 for block 0, 7 for block 1.
    setup::wire::appendGroup(
        data, relays, kRelaysPerBlock, kRelaysPerBlock * blok + 1, c.check,
        [&](QByteArray& out, const setup::TPrzekaznikProj& r) { appendItem(out, r, strona, c.check); });
    return innerBlock('G', kRelayBlockId, data);
}

int CzytajPrzekazniki(SetupCommands& cmds, std::span<setup::TPrzekaznikProj> relays, int n, int blok,
                      std::uint8_t adres, const TParamTrans& param)
{
    return readBlock(cmds, relays, n, blok, [&](QByteArray& reply) {
        return cmds.directExchangeOnce(relayReadInner(blok), kRelayReadReplyLength, reply, adres, param);
    });
}

// Brings back no relay data, just the result of the hand-over; ModulOdbierzPrzekazniki fetches the
// block afterwards.
int ModulCzytajPrzekazniki(SetupCommands& cmds, int blok, std::uint8_t adres, const TParamTrans& param)
{
    return cmds.moduleHandOverRead(relayReadInner(blok), adres, param);
}

// The collect call itself does not name a block. `blok` must be the one handed over before,
// because the index check and the relay numbers rest on it.
int ModulOdbierzPrzekazniki(SetupCommands& cmds, std::span<setup::TPrzekaznikProj> relays, int n, int blok,
                            std::uint8_t adres, const TParamTrans& param)
{
    return readBlock(cmds, relays, n, blok, [&](QByteArray& reply) {
        return cmds.moduleCollectOnce(kRelayReadReplyLength, reply, adres, param);
    });
}

// The first lambda encodes into the check that sendChecked supplies, the second sends the inner
// block that came out of it.
int ZapiszPrzekazniki(SetupCommands& cmds, std::span<const setup::TPrzekaznikProj> relays, int blok, std::uint8_t adres,
                      const TParamTrans& param)
{
    return sendChecked([&](auto& c) { return relayWriteInner(relays, blok, cmds.settings().codePage, &c); },
                       [&](const QByteArray& inner) { return cmds.directWrite(inner, adres, param); });
}

int ModulZapiszPrzekazniki(SetupCommands& cmds, std::span<const setup::TPrzekaznikProj> relays, int blok,
                           std::uint8_t adres, const TParamTrans& param)
{
    // The same inner block as the direct write; only the way to the controller differs.
    return sendChecked([&](auto& c) { return relayWriteInner(relays, blok, cmds.settings().codePage, &c); },
                       [&](const QByteArray& inner) { return cmds.moduleHandOverWrite(inner, adres, param); });
}

QByteArray relayIconReadFrame(std::uint8_t adres)
{
    return setupFrame(adres, 'F', kRelayIconSub, {});
}

QByteArray relayIconWriteFrame(std::uint8_t adres, const setup::RelayIcons& icons)
{
    return setupFrame(adres, 'G', kRelayIconSub, setup::sidefile::packIcons(icons));
}

int CzytajIkonyPrzekaznikow(SetupCommands& cmds, setup::RelayIcons& icons, std::uint8_t adres, const TParamTrans& param)
{
    // Tested before anything is sent, so a build without the commands leaves `icons` and the bus
    // alone.
    if (!iconCommandsExist(cmds))
        return bus::ResultInvalidRequest;
    QByteArray reply;
    const int result = cmds.retry([&] {
        // Each attempt starts with its own counter at zero.
        int received = 0;
        return cmds.master().Transakcja(relayIconReadFrame(adres), reply, kRelayIconReplyLength, received, param);
    });
    if (result == bus::ResultOk)
        icons = setup::sidefile::unpackIcons(reply.mid(bus::kHeadSize, kRelayIconCount));
    return result;
}

int ZapiszIkonyPrzekaznikow(SetupCommands& cmds, const setup::RelayIcons& icons, std::uint8_t adres,
                            const TParamTrans& param)
{
    if (!iconCommandsExist(cmds))
        return bus::ResultInvalidRequest;
    QByteArray reply;
    // The reply's content is not passed on; the caller gets the result code alone.
    return cmds.retry([&] {
        int received = 0;
        return cmds.master().Transakcja(relayIconWriteFrame(adres, icons), reply, kRelayIconReplyLength, received,
                                        param);
    });
}

}  // namespace setuplink
