#include "setup/link/bus/DataFlashCommands.h"

#include "common/bus/ByteToolkit.h"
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
    QByteArray a;
    bus::appendU32Be(a, address);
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
    out.value = bus::getU16Be(reply, at);
    for (int i = 0; i < 4; ++i)
        out.d[std::size_t(i)] = bus::getU8(reply, at + 2 + i);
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
