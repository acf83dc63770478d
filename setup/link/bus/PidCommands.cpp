#include "setup/link/bus/PidCommands.h"

#include <algorithm>

#include "common/bus/ByteToolkit.h"
#include "setup/link/bus/ItemFields.h"
#include "setup/link/bus/SetupFrames.h"

namespace setuplink {

namespace {

void appendItem(QByteArray& out, const setup::TPIDProj& p)
{
    out.append(char(p.type & 0xFF));
    out.append(char(p.channel & 0xFF));
    out.append(char(p.setValueSource & 0xFF));
    for (const double v : {p.tp, p.xp * 10.0, p.ti, p.td, p.to})
        bus::appendU32Be(out, quint32(roundedToInt(v)));
}

int decodeTable(int result, const QByteArray& reply, std::span<setup::TPIDProj> pids)
{
    if (result != bus::ResultOk)
        return result;
    const int count = std::min(kPidCount, int(pids.size()));
    for (int i = 0; i < count; ++i) {
        const int at = kAnswerDataOffset + 1 + kPidItemSize * i;
        setup::TPIDProj& p = pids[std::size_t(i)];
        p.type = bus::getU8(reply, at);
        p.channel = bus::getU8(reply, at + 1);
        p.setValueSource = bus::getU8(reply, at + 2);
        p.tp = bus::getI32Be(reply, at + 3);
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

QByteArray pidWriteInner(std::span<const setup::TPIDProj> pids)
{
    QByteArray data(1, '\0');
    for (int i = 0; i < kPidCount; ++i)
        appendItem(data, i < int(pids.size()) ? pids[std::size_t(i)] : setup::TPIDProj{});
    return innerBlock('G', kPidTableId, data);
}

int CzytajPID(SetupCommands& cmds, std::span<setup::TPIDProj> pids, int n, std::uint8_t adres, const TParamTrans& param)
{
    clearRecords(pids, n);
    QByteArray reply;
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
    return cmds.directWrite(pidWriteInner(pids), adres, param);
}

int ModulZapiszPID(SetupCommands& cmds, std::span<const setup::TPIDProj> pids, std::uint8_t adres,
                   const TParamTrans& param)
{
    return cmds.moduleHandOverWrite(pidWriteInner(pids), adres, param);
}

}  // namespace setuplink
