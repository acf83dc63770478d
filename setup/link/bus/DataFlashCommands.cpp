/*
 * Builds the 'D' request blocks for the menu descriptor, menu pages, picture pages and raw flash
 * pages, and carries them over the direct link or a module. A direct call finishes its exchange
 * and decodes the reply at once. Through a module, a read takes two calls: the hand-over sends the
 * same inner block as the direct read, and the collect fetches the reply and decodes it with the
 * same helper or page cut. Reads reset their output before the exchange, so a failure leaves no
 * data from an earlier call.
 */
#include "setup/link/bus/DataFlashCommands.h"

#include "common/bus/ByteToolkit.h"
#include "setup/link/bus/SetupFrames.h"

namespace setuplink {

namespace {

// Cuts the page out of a raw flash reply: the 264 bytes from kAnswerDataOffset. Menu replies have
// two more bytes ahead of the page and go through decodeMenuPage instead.
QByteArray pageOf(const QByteArray& reply)
{
    return reply.mid(kAnswerDataOffset, kFlashPageSize);
}

// Passes a failed result through without touching the output, which the callers have already
// reset. The first two data bytes form a big-endian value, so 0x01 0x02 gives 258; the next four
// are stored one by one.
int decodeMenuInfo(int result, const QByteArray& reply, MenuInfo& out)
{
    if (result != bus::ResultOk)
        return result;
    const int at = kAnswerDataOffset;
    out.value = bus::getU16Be(reply, at);
    for (int i = 0; i < 4; ++i)
        out.d[std::size_t(i)] = bus::getU8(reply, at + 2 + i);
    return bus::ResultOk;
}

// Shared by the direct read and the module collect, so both cut the page at the same place: 11
// bytes in, and 264 long, it ends at byte 274 of a 277-byte reply.
int decodeMenuPage(int result, const QByteArray& reply, QByteArray& page)
{
    if (result == bus::ResultOk)
        page = reply.mid(kMenuPageDataOffset, kFlashPageSize);
    return result;
}

// Runs the exchange under the retry procedure with its own test of the answer letter. The test
// sits inside the lambda so that a wrong letter counts as a failure of that try, not as a success
// to be rejected afterwards. Each try starts with an empty reply.
int pictureWrite(SetupCommands& cmds, std::uint8_t id, const QByteArray& page, std::uint16_t offset, std::uint8_t adres,
                 const TParamTrans& param)
{
    return cmds.retry([&] {
        QByteArray reply;
        const int result
            = cmds.directExchangeOnce(pageWriteInner(id, offset, page), kPageWriteReplyLength, reply, adres, param);
        // The cast gives both returns the type int, which a lambda without a declared return type
        // requires.
        if (result == bus::ResultOk && bus::getU8(reply, 1) != 'G')
            return int(kWrongLetter);
        return result;
    });
}

}  // namespace

QByteArray menuPageReadInner(std::uint16_t offset, int selector)
{
    QByteArray data;
    bus::appendU16Be(data, offset);
    // Any selector other than kMenuTextSelector falls to the structure area; no value is rejected.
    return innerBlock('D', selector == kMenuTextSelector ? kMenuTextAreaId : kMenuStructureAreaId, data);
}

QByteArray pageWriteInner(std::uint8_t id, std::uint16_t offset, const QByteArray& page)
{
    QByteArray data;
    bus::appendU16Be(data, offset);
    // left() cuts a long page and leftJustified() pads a short one, so the block length never
    // varies: a 100-byte page gains 164 spaces, and an empty one is sent as 264 spaces.
    data.append(page.left(kFlashPageSize).leftJustified(kFlashPageSize, ' '));
    return innerBlock('D', id, data);
}

QByteArray menuInfoWriteInner(const MenuInfoBytes& bytes)
{
    // Only these four bytes are sent; the 16-bit value that a read returns in MenuInfo has no
    // place in the write.
    QByteArray data;
    for (const std::uint8_t b : bytes)
        data.append(char(b));
    return innerBlock('D', kMenuInfoWriteId, data);
}

QByteArray menuInfoReadInner()
{
    return innerBlock('D', kMenuInfoReadId);
}

QByteArray flashPageReadInner(std::uint32_t address)
{
    QByteArray a;
    // The address goes high byte first: 264, the start of the second page, is sent as 00 00 01 08.
    bus::appendU32Be(a, address);
    return innerBlock('D', kFlashPageReadId, a);
}

int CzytajInfoMenu(SetupCommands& cmds, MenuInfo& out, std::uint8_t adres, const TParamTrans& param)
{
    out = MenuInfo{};
    QByteArray reply;
    // The decoder takes the reply by reference and its body runs after the read has returned, so
    // it sees the filled reply although both are arguments of one call.
    return decodeMenuInfo(cmds.directRead(menuInfoReadInner(), kMenuInfoReplyLength, reply, adres, param), reply, out);
}

int ModulCzytajInfoMenu(SetupCommands& cmds, std::uint8_t adres, const TParamTrans& param)
{
    return cmds.moduleHandOverRead(menuInfoReadInner(), adres, param);
}

int ModulOdbierzInfoMenu(SetupCommands& cmds, MenuInfo& out, std::uint8_t adres, const TParamTrans& param)
{
    out = MenuInfo{};
    QByteArray reply;
    return decodeMenuInfo(cmds.moduleCollect(kMenuInfoReplyLength, reply, adres, param), reply, out);
}

int ZapiszInfoMenu(SetupCommands& cmds, const MenuInfoBytes& bytes, std::uint8_t adres, const TParamTrans& param)
{
    return cmds.directWrite(menuInfoWriteInner(bytes), adres, param);
}

int ModulZapiszInfoMenu(SetupCommands& cmds, const MenuInfoBytes& bytes, std::uint8_t adres, const TParamTrans& param)
{
    return cmds.moduleHandOverWrite(menuInfoWriteInner(bytes), adres, param);
}

int CzytajStroneMenu(SetupCommands& cmds, QByteArray& page, std::uint16_t offset, int selector, std::uint8_t adres,
                     const TParamTrans& param)
{
    page.clear();
    QByteArray reply;
    const int result = cmds.directRead(menuPageReadInner(offset, selector), kMenuPageReplyLength, reply, adres, param);
    return decodeMenuPage(result, reply, page);
}

int ModulCzytajStroneMenu(SetupCommands& cmds, std::uint16_t offset, int selector, std::uint8_t adres,
                          const TParamTrans& param)
{
    return cmds.moduleHandOverRead(menuPageReadInner(offset, selector), adres, param);
}

int ModulOdbierzStroneMenu(SetupCommands& cmds, QByteArray& page, std::uint8_t adres, const TParamTrans& param)
{
    // The collect is given no offset or selector, so the caller has to keep track of which page it
    // handed over.
    page.clear();
    QByteArray reply;
    return decodeMenuPage(cmds.moduleCollect(kMenuPageReplyLength, reply, adres, param), reply, page);
}

int ZapiszStroneMenu(SetupCommands& cmds, const QByteArray& page, std::uint16_t offset, std::uint8_t adres,
                     const TParamTrans& param)
{
    return cmds.directWrite(pageWriteInner(kMenuPageWriteId, offset, page), adres, param, kPageWriteReplyLength);
}

int ModulZapiszStroneMenu(SetupCommands& cmds, const QByteArray& page, std::uint16_t offset, std::uint8_t adres,
                          const TParamTrans& param)
{
    return cmds.moduleHandOverWrite(pageWriteInner(kMenuPageWriteId, offset, page), adres, param);
}

int ZapiszStroneMgw(SetupCommands& cmds, const QByteArray& page, std::uint16_t offset, std::uint8_t adres,
                    const TParamTrans& param)
{
    return pictureWrite(cmds, kPictureMgwId, page, offset, adres, param);
}

int ZapiszStroneMgk(SetupCommands& cmds, const QByteArray& page, std::uint16_t offset, std::uint8_t adres,
                    const TParamTrans& param)
{
    return pictureWrite(cmds, kPictureMgkId, page, offset, adres, param);
}

int ModulZapiszStroneMgw(SetupCommands& cmds, const QByteArray& page, std::uint16_t offset, std::uint8_t adres,
                         const TParamTrans& param)
{
    // The hand-over's result is returned as it is; the letter test of pictureWrite belongs to the
    // direct link only.
    return cmds.moduleHandOverWrite(pageWriteInner(kPictureMgwId, offset, page), adres, param);
}

int ModulZapiszStroneMgk(SetupCommands& cmds, const QByteArray& page, std::uint16_t offset, std::uint8_t adres,
                         const TParamTrans& param)
{
    return cmds.moduleHandOverWrite(pageWriteInner(kPictureMgkId, offset, page), adres, param);
}

int CzytajStroneDF(SetupCommands& cmds, QByteArray& page, std::uint32_t address, std::uint8_t adres,
                   const TParamTrans& param)
{
    page.clear();
    QByteArray reply;
    const int result = cmds.directRead(flashPageReadInner(address), kFlashPageReplyLength, reply, adres, param);
    // The page is cut only from a successful reply; otherwise it stays empty from the clear above.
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
