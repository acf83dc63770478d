/*
 * Moves the PID table between TPIDProj records and the wire. Writes build the inner block through
 * a WireCheck and pass it to the direct or the module command; reads clear the records, run the
 * exchange and decode the reply. On the module link a read takes two calls, ModulCzytajPID and
 * then ModulOdbierzPID. appendItem and decodeTable describe the same item layout and must change
 * together.
 */
#include "setup/link/bus/PidCommands.h"

#include <algorithm>

#include "common/bus/ByteToolkit.h"
#include "setup/link/bus/ItemFields.h"
#include "setup/link/bus/SetupFrames.h"

namespace setuplink {

namespace {

// The order of the appends is the wire layout: three single bytes, then five 32-bit numbers, 3 + 5
// x 4 = 23 bytes.
void appendItem(QByteArray& out, const setup::TPIDProj& p, setup::wire::WireCheck& check)
{
    using setup::wire::Kind;
    check.append8(out, Kind::Unsigned8, p.type, QT_TRANSLATE_NOOP("setup::ValueLimits", "Typ"));
    check.append8(out, Kind::Unsigned8, p.channel, QT_TRANSLATE_NOOP("setup::ValueLimits", "Kanał pomiarowy"));
    check.append8(out, Kind::Unsigned8, p.setValueSource, QT_TRANSLATE_NOOP("setup::ValueLimits", "Zadane"));
    // Whole numbers; the proportional band in hundredths of a percent.
    check.append32Be(out, roundedForCheck(p.tp), QT_TRANSLATE_NOOP("setup::ValueLimits", "Tp"));
    // The wire holds ten times xp: 12.5 goes out as 125, and decodeTable divides it back to 12.5.
    check.append32Be(out, roundedForCheck(p.xp * 10.0), QT_TRANSLATE_NOOP("setup::ValueLimits", "Xp"));
    check.append32Be(out, roundedForCheck(p.ti), QT_TRANSLATE_NOOP("setup::ValueLimits", "Ti"));
    check.append32Be(out, roundedForCheck(p.td), QT_TRANSLATE_NOOP("setup::ValueLimits", "Td"));
    check.append32Be(out, roundedForCheck(p.to), QT_TRANSLATE_NOOP("setup::ValueLimits", "To"));
}

int decodeTable(int result, const QByteArray& reply, std::span<setup::TPIDProj> pids)
{
    if (result != bus::ResultOk)
        return result;
    // A span shorter than the table limits the decoding; the remaining items of the answer are
    // dropped.
    const int count = std::min(kPidCount, int(pids.size()));
    for (int i = 0; i < count; ++i) {
        // The 1 skips the byte in front of the items. With data from byte 9, item 0 starts at 10
        // and item 4 at 102.
        const int at = kAnswerDataOffset + 1 + kPidItemSize * i;
        setup::TPIDProj& p = pids[std::size_t(i)];
        p.type = bus::getU8(reply, at);
        p.channel = bus::getU8(reply, at + 1);
        p.setValueSource = bus::getU8(reply, at + 2);
        p.tp = bus::getI32Be(reply, at + 3);
        // The divisor is floating-point on purpose: an integer 10 would turn 125 into 12.
        p.xp = bus::getI32Be(reply, at + 7) / 10.0;
        p.ti = bus::getI32Be(reply, at + 11);
        p.td = bus::getI32Be(reply, at + 15);
        p.to = bus::getI32Be(reply, at + 19);
    }
    return bus::ResultOk;
}

}  // namespace

QByteArray pidReadInner()
{
    return innerBlock('F', kPidTableId, QByteArray(1, '\0'));
}

QByteArray pidWriteInner(std::span<const setup::TPIDProj> pids, setup::wire::WireCheck* check)
{
    // The caller may pass no check, yet appendItem needs one to write through; c.check serves both
    // cases.
    setup::wire::CheckOrOwn c(check);
    // One leading byte and 5 x 23 item bytes make 116 bytes of data.
    QByteArray data(1, '\0');
    setup::wire::appendGroup(data, pids, kPidCount, 1, c.check,
                             [&](QByteArray& out, const setup::TPIDProj& p) { appendItem(out, p, c.check); });
    return innerBlock('G', kPidTableId, data);
}

int CzytajPID(SetupCommands& cmds, std::span<setup::TPIDProj> pids, int n, std::uint8_t adres, const TParamTrans& param)
{
    // Cleared before the exchange, so after a failure the caller finds empty records, not old
    // settings.
    clearRecords(pids, n);
    QByteArray reply;
    // decodeTable takes reply by reference and so sees the bytes the exchange puts there; taken by
    // value, it could be copied before the exchange ran.
    return decodeTable(cmds.directRead(pidReadInner(), kPidReadReplyLength, reply, adres, param), reply, pids);
}

int ModulCzytajPID(SetupCommands& cmds, std::uint8_t adres, const TParamTrans& param)
{
    return cmds.moduleHandOverRead(pidReadInner(), adres, param);
}

int ModulOdbierzPID(SetupCommands& cmds, std::span<setup::TPIDProj> pids, int n, std::uint8_t adres,
                    const TParamTrans& param)
{
    clearRecords(pids, n);
    QByteArray reply;
    return decodeTable(cmds.moduleCollect(kPidReadReplyLength, reply, adres, param), reply, pids);
}

int ZapiszPID(SetupCommands& cmds, std::span<const setup::TPIDProj> pids, std::uint8_t adres, const TParamTrans& param)
{
    // The first function builds the block against the check, the second sends it; the module write
    // differs only in the second.
    return sendChecked([&](auto& c) { return pidWriteInner(pids, &c); },
                       [&](const QByteArray& inner) { return cmds.directWrite(inner, adres, param); });
}

int ModulZapiszPID(SetupCommands& cmds, std::span<const setup::TPIDProj> pids, std::uint8_t adres,
                   const TParamTrans& param)
{
    return sendChecked([&](auto& c) { return pidWriteInner(pids, &c); },
                       [&](const QByteArray& inner) { return cmds.moduleHandOverWrite(inner, adres, param); });
}

}  // namespace setuplink
