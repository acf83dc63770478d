/*
 * Carries the password table between THaslaProj and the link's frames. A direct read sends the
 * request and decodes the answer in one call; on the module link ModulCzytajHasla hands the read
 * over and ModulOdbierzHasla later collects and decodes it. Both links share the same inner blocks
 * and decoder. passwordTraceMask marks the same data range for the trace to hide.
 */
#include "setup/link/bus/PasswordCommands.h"

#include "setup/link/bus/SetupFrames.h"

namespace setuplink {

namespace {

constexpr int kPasswordDataSize = kPasswordEntries * kPasswordWireSize;

// A direct command, hand-over or collect whose inner block is the password table's.
bool carriesPasswordBlock(const QByteArray& frame)
{
    // Checked first because the header bytes at 2, 5 and 6 are read below.
    if (frame.size() <= kAnswerDataOffset)
        return false;
    const char sub = frame.at(2);
    const char letter = frame.at(5);
    return (sub == kDirectSub || sub == kModuleSub) && (letter == 'F' || letter == 'G')
        && quint8(frame.at(6)) == kPasswordBlockId;
}

int decodePasswords(int result, const QByteArray& reply, setup::THaslaProj& table)
{
    // On a failure the reply is not decoded and the table stays as the caller cleared it.
    if (result != bus::ResultOk)
        return result;
    // Entries lie back to back: with data from byte 9, entry 0 takes bytes 9..14 and entry 36
    // takes 225..230.
    for (int k = 0; k < kPasswordEntries; ++k)
        table.entries[std::size_t(k)] = reply.mid(kAnswerDataOffset + kPasswordWireSize * k, kPasswordWireSize);
    return bus::ResultOk;
}

}  // namespace

bus::TraceMask passwordTraceMask(const QByteArray& request, const QByteArray& reply)
{
    bus::TraceMask mask;
    const bool passwordRequest = carriesPasswordBlock(request);
    if (passwordRequest) {
        mask.requestFrom = kAnswerDataOffset;
        mask.requestTo = kAnswerDataOffset + kPasswordDataSize;
    }
    // Either side is enough: a password request hides the reply even if its header is damaged, and
    // a collect, whose request need not name the block, is known by its reply.
    if (passwordRequest || carriesPasswordBlock(reply)) {
        mask.replyFrom = kAnswerDataOffset;
        mask.replyTo = kAnswerDataOffset + kPasswordDataSize;
    }
    return mask;
}

QByteArray passwordReadInner()
{
    return innerBlock('F', kPasswordBlockId);
}

QByteArray passwordWriteInner(const setup::THaslaProj& table)
{
    QByteArray data;
    // Cutting and padding keep every entry at 6 bytes; one of another length would shift all
    // entries after it.
    for (int k = 0; k < kPasswordEntries; ++k)
        data.append(table.entries[std::size_t(k)].left(kPasswordWireSize).leftJustified(kPasswordWireSize, '\0'));
    return innerBlock('G', kPasswordBlockId, data);
}

int CzytajHasla(SetupCommands& cmds, setup::THaslaProj& table, std::uint8_t adres, const TParamTrans& param)
{
    // Cleared before the exchange, so a failed read leaves an empty table and not the previous
    // passwords.
    table = setup::THaslaProj{};
    QByteArray reply;
    const int result = cmds.directRead(passwordReadInner(), kPasswordReadReplyLength, reply, adres, param);
    return decodePasswords(result, reply, table);
}

int ModulCzytajHasla(SetupCommands& cmds, std::uint8_t adres, const TParamTrans& param)
{
    return cmds.moduleHandOverRead(passwordReadInner(), adres, param);
}

int ModulOdbierzHasla(SetupCommands& cmds, setup::THaslaProj& table, std::uint8_t adres, const TParamTrans& param)
{
    table = setup::THaslaProj{};
    QByteArray reply;
    const int result = cmds.moduleCollect(kPasswordReadReplyLength, reply, adres, param);
    return decodePasswords(result, reply, table);
}

int ZapiszHasla(SetupCommands& cmds, const setup::THaslaProj& table, std::uint8_t adres, const TParamTrans& param)
{
    return cmds.directWrite(passwordWriteInner(table), adres, param);
}

int ModulZapiszHasla(SetupCommands& cmds, const setup::THaslaProj& table, std::uint8_t adres, const TParamTrans& param)
{
    return cmds.moduleHandOverWrite(passwordWriteInner(table), adres, param);
}

}  // namespace setuplink
