#include "setup/link/bus/DataFlashCommands.h"

#include "setup/link/bus/SetupFrames.h"

namespace setuplink {

namespace {

QByteArray pageOf(const QByteArray& reply)
{
    return reply.mid(kAnswerDataOffset, kFlashPageSize);
}

}  // namespace

QByteArray menuInfoReadInner()
{
    return innerBlock('D', kMenuInfoReadId);
}

QByteArray flashPageReadInner(std::uint32_t address)
{
    QByteArray a(4, '\0');
    a[0] = char((address >> 24) & 0xFF);
    a[1] = char((address >> 16) & 0xFF);
    a[2] = char((address >> 8) & 0xFF);
    a[3] = char(address & 0xFF);
    return innerBlock('D', kFlashPageReadId, a);
}

int CzytajInfoMenu(SetupCommands& cmds, MenuInfo& out, std::uint8_t adres, const TParamTrans& param)
{
    out = MenuInfo{};
    QByteArray reply;
    const int result = cmds.directRead(menuInfoReadInner(), kMenuInfoReplyLength, reply, adres, param);
    if (result != bus::ResultOk)
        return result;
    const int at = kAnswerDataOffset;
    out.value = std::uint16_t((quint8(reply.at(at)) << 8) | quint8(reply.at(at + 1)));
    for (int i = 0; i < 4; ++i)
        out.d[std::size_t(i)] = quint8(reply.at(at + 2 + i));
    return bus::ResultOk;
}

int CzytajStroneDF(SetupCommands& cmds, QByteArray& page, std::uint32_t address, std::uint8_t adres,
                   const TParamTrans& param)
{
    page.clear();
    QByteArray reply;
    const int result = cmds.directRead(flashPageReadInner(address), kFlashPageReplyLength, reply, adres, param);
    if (result == bus::ResultOk)
        page = pageOf(reply);
    return result;
}

int ModulCzytajStroneDF(SetupCommands& cmds, std::uint32_t address, std::uint8_t adres, const TParamTrans& param)
{
    return cmds.moduleHandOverRead(flashPageReadInner(address), adres, param);
}

int ModulOdbierzStroneDF(SetupCommands& cmds, QByteArray& page, std::uint8_t adres, const TParamTrans& param)
{
    page.clear();
    QByteArray reply;
    const int result = cmds.moduleCollect(kFlashPageReplyLength, reply, adres, param);
    if (result == bus::ResultOk)
        page = pageOf(reply);
    return result;
}

}  // namespace setuplink
