/*
 * Reads and writes the table of analog outputs in two item layouts, A with a PID number and B with
 * the PID settings themselves. Writing goes through writeInner, which is given the item function
 * of the layout; reading goes through readDirect or collect, which clear the records, fetch the
 * reply and leave the decoding to decodeTable. The append functions and the decode offsets
 * describe the same bytes and must be changed together. The functions for layout B first ask the
 * build profile whether the layout exists, and a module read needs its hand-over before the
 * collect.
 */
#include "setup/link/bus/AnalogOutputCommands.h"

#include <algorithm>

#include "common/bus/ByteToolkit.h"
#include "common/bus/Frame.h"
#include "common/records/BuildProfile.h"
#include "setup/link/bus/ItemFields.h"
#include "setup/link/bus/SetupFrames.h"

namespace setuplink {

namespace {

using Output = setup::TWyjscieAnalogoweProj;

// Writes the 17 bytes that both layouts share: the name, then three single bytes. decodeHead
// expects the name at 0 and the bytes at 14, 15 and 16.
void appendHead(QByteArray& out, const Output& o, int strona, setup::wire::WireCheck& check)
{
    using setup::wire::Kind;
    out.append(itemNameToDevice(strona, o.name));
    // The record keeps this value in 16 bits but the wire has one byte for it, so it goes through
    // check, along with the label of its field. QT_TRANSLATE_NOOP marks the label for translation
    // and yields the plain literal.
    check.append8(out, Kind::Unsigned8, o.outputType, QT_TRANSLATE_NOOP("setup::ValueLimits", "Typ wyjścia"));
    check.append8(out, Kind::Unsigned8, o.channel, QT_TRANSLATE_NOOP("setup::ValueLimits", "Kanał pomiarowy"));
    check.append8(out, Kind::Unsigned8, o.setValueSource, QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana"));
}

void appendLimitValues(QByteArray& out, const Output& o, setup::wire::WireCheck& check)
{
    using setup::wire::Kind;
    // A 32-bit member goes out as an unsigned 16-bit number, high byte first, so the field can
    // carry 0 to 65535: 1000 is sent as 03 E8.
    check.append16Be(out, Kind::Unsigned16, o.valueAt0V, QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość dla 0V"));
    check.append16Be(out, Kind::Unsigned16, o.valueAt10V, QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość dla 10V"));
    check.append16Be(out, Kind::Unsigned16, o.stopValue,
                     QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana dla STOP"));
    check.append16Be(out, Kind::Unsigned16, o.pauseValue,
                     QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana dla PAUZA"));
}

void appendFunctionValues(QByteArray& out, const Output& o, setup::wire::WireCheck& check)
{
    static const char* const names[] = {QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana dla F1"),
                                        QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana dla F2"),
                                        QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana dla F3"),
                                        QT_TRANSLATE_NOOP("setup::ValueLimits", "Wartość zadana dla F4")};
    // names is indexed together with functionValues, so the two must agree in length and order.
    for (std::size_t k = 0; k < o.functionValues.size(); ++k)
        check.append16Be(out, setup::wire::Kind::Unsigned16, o.functionValues[k], names[k]);
}

void appendItemA(QByteArray& out, const Output& o, int strona, setup::wire::WireCheck& check)
{
    appendHead(out, o, strona, check);
    // The PID number sits between the head and the limit values and moves those to offset 18; in
    // layout B they start at 17.
    check.append8(out, setup::wire::Kind::Unsigned8, o.pidNumber, QT_TRANSLATE_NOOP("setup::ValueLimits", "Nr PID"));
    appendLimitValues(out, o, check);
    appendFunctionValues(out, o, check);
}

void appendItemB(QByteArray& out, const Output& o, int strona, setup::wire::WireCheck& check)
{
    appendHead(out, o, strona, check);
    appendLimitValues(out, o, check);
    // The PID settings in hundredths.
    static const char* const names[] = {QT_TRANSLATE_NOOP("setup::ValueLimits", "Częstotliwość próbkowania"),
                                        QT_TRANSLATE_NOOP("setup::ValueLimits", "Wzmocnienie"),
                                        QT_TRANSLATE_NOOP("setup::ValueLimits", "Czas całkowania Ti"),
                                        QT_TRANSLATE_NOOP("setup::ValueLimits", "Czas różniczkowania Td")};
    const double values[] = {o.pidFrequency, o.pidGain, o.pidTi, o.pidTd};
    // Sent as four 32-bit numbers: a gain of 1.25 goes out as 125, and decodeTable divides by 100
    // to get it back. Digits beyond the second decimal place do not survive the trip.
    for (int k = 0; k < 4; ++k)
        check.append32Be(out, roundedForCheck(values[k] * 100.0), names[k]);
    appendFunctionValues(out, o, check);
}

void decodeHead(const QByteArray& reply, int at, Output& o, int strona)
{
    o.name = itemNameFromDevice(strona, reply.mid(at, kItemNameSize));
    o.outputType = bus::getU8(reply, at + 14);
    o.channel = bus::getU8(reply, at + 15);
    o.setValueSource = bus::getU8(reply, at + 16);
}

// Fills the fields in the order they are listed, two bytes apart: four fields from at + 18 are
// read at 18, 20, 22 and 24. The list holds pointers so that the record's own members are set.
void decodeValues(const QByteArray& reply, int at, std::initializer_list<qint32*> fields)
{
    for (qint32* field : fields) {
        *field = bus::getU16Be(reply, at);
        at += 2;
    }
}

int decodeTable(int result, const QByteArray& reply, std::span<Output> outputs, bool layoutB, int strona)
{
    // On failure the records stay as clearRecords left them, since both callers clear before the
    // exchange.
    if (result != bus::ResultOk)
        return result;
    // A shorter span takes as many items as it has room for, and a longer one gets no more than
    // the table holds.
    const int count = std::min(kAnalogOutputCount, int(outputs.size()));
    for (int i = 0; i < count; ++i) {
        Output& o = outputs[std::size_t(i)];
        auto& f = o.functionValues;
        if (!layoutB) {
            // The extra 1 steps over the index byte in front of the items. The fields of this
            // layout fill 34 bytes: 17 of head, the PID number at 17 and eight 16-bit values at 18
            // to 33. The PID settings are not among them, so those members are left alone.
            const int at = kAnswerDataOffset + 1 + kAnalogItemSizeA * i;
            decodeHead(reply, at, o, strona);
            o.pidNumber = bus::getU8(reply, at + 17);
            decodeValues(reply, at + 18, {&o.valueAt0V, &o.valueAt10V, &o.stopValue, &o.pauseValue});
            decodeValues(reply, at + 26, {&f[0], &f[1], &f[2], &f[3]});
            continue;
        }
        // Here the fields fill 49 bytes: 17 of head, limit values at 17 to 24, four 32-bit PID
        // settings at 25 to 40 and function values at 41 to 48. pidNumber is not among them.
        const int at = kAnswerDataOffset + 1 + kAnalogItemSizeB * i;
        decodeHead(reply, at, o, strona);
        decodeValues(reply, at + 17, {&o.valueAt0V, &o.valueAt10V, &o.stopValue, &o.pauseValue});
        o.pidFrequency = bus::getI32Be(reply, at + 25) / 100.0;
        o.pidGain = bus::getI32Be(reply, at + 29) / 100.0;
        o.pidTi = bus::getI32Be(reply, at + 33) / 100.0;
        o.pidTd = bus::getI32Be(reply, at + 37) / 100.0;
        decodeValues(reply, at + 41, {&f[0], &f[1], &f[2], &f[3]});
    }
    return bus::ResultOk;
}

// The table write of either layout: the index byte 0, then five items.
QByteArray writeInner(std::span<const Output> outputs, int strona, setup::wire::WireCheck* check,
                      void (*appendItem)(QByteArray&, const Output&, int, setup::wire::WireCheck&))
{
    setup::wire::CheckOrOwn c(check);
    QByteArray data(1, '\0');
    // The layout enters through appendItem alone; the index byte, the item count and the block
    // around them are common to both.
    setup::wire::appendGroup(data, outputs, kAnalogOutputCount, 1, c.check,
                             [&](QByteArray& out, const Output& o) { appendItem(out, o, strona, c.check); });
    return innerBlock('G', kAnalogOutputsId, data);
}

bool layoutBExists(const SetupCommands& cmds)
{
    // Looked up from the settings at each call, so the answer follows a change of the build.
    return setup::BuildProfile::forKind(cmds.settings().build).hasAnalogLayoutB;
}

int readDirect(SetupCommands& cmds, std::span<Output> outputs, int n, bool layoutB, std::uint8_t adres,
               const TParamTrans& param)
{
    clearRecords(outputs, n);
    QByteArray reply;
    const int result = cmds.directRead(analogOutputsReadInner(), kAnalogReadReplyLength, reply, adres, param);
    return decodeTable(result, reply, outputs, layoutB, cmds.settings().codePage);
}

// The second half of a module read: the request must have been handed over before. The twin of
// readDirect, with the same clearing and decoding.
int collect(SetupCommands& cmds, std::span<Output> outputs, int n, bool layoutB, std::uint8_t adres,
            const TParamTrans& param)
{
    clearRecords(outputs, n);
    QByteArray reply;
    const int result = cmds.moduleCollect(kAnalogReadReplyLength, reply, adres, param);
    return decodeTable(result, reply, outputs, layoutB, cmds.settings().codePage);
}

}  // namespace

QByteArray analogOutputsReadInner()
{
    // The request carries index byte 0 and nothing about the layout, so direct and module reads of
    // either layout share it.
    return innerBlock('F', kAnalogOutputsId, QByteArray(1, '\0'));
}

QByteArray analogOutputsWriteInnerA(std::span<const Output> outputs, int strona, setup::wire::WireCheck* check)
{
    return writeInner(outputs, strona, check, appendItemA);
}

QByteArray analogOutputsWriteInnerB(std::span<const Output> outputs, int strona, setup::wire::WireCheck* check)
{
    return writeInner(outputs, strona, check, appendItemB);
}

int CzytajWyjsciaAnalogowe(SetupCommands& cmds, std::span<Output> outputs, int n, std::uint8_t adres,
                           const TParamTrans& param)
{
    return readDirect(cmds, outputs, n, false, adres, param);
}

int ModulCzytajWyjsciaAnalogowe(SetupCommands& cmds, std::uint8_t adres, const TParamTrans& param)
{
    // Serves both layouts: the collect function called afterwards decides how the answer is
    // decoded.
    return cmds.moduleHandOverRead(analogOutputsReadInner(), adres, param);
}

int ModulOdbierzWyjsciaAnalogowe(SetupCommands& cmds, std::span<Output> outputs, int n, std::uint8_t adres,
                                 const TParamTrans& param)
{
    return collect(cmds, outputs, n, false, adres, param);
}

int ZapiszWyjsciaAnalogowe(SetupCommands& cmds, std::span<const Output> outputs, std::uint8_t adres,
                           const TParamTrans& param)
{
    // The first lambda builds the block and gives its values to c, the second sends it; the module
    // write differs in the second alone.
    return sendChecked([&](auto& c) { return analogOutputsWriteInnerA(outputs, cmds.settings().codePage, &c); },
                       [&](const QByteArray& inner) { return cmds.directWrite(inner, adres, param); });
}

int ModulZapiszWyjsciaAnalogowe(SetupCommands& cmds, std::span<const Output> outputs, std::uint8_t adres,
                                const TParamTrans& param)
{
    return sendChecked([&](auto& c) { return analogOutputsWriteInnerA(outputs, cmds.settings().codePage, &c); },
                       [&](const QByteArray& inner) { return cmds.moduleHandOverWrite(inner, adres, param); });
}

int CzytajWyjsciaAnalogoweZPID(SetupCommands& cmds, std::span<Output> outputs, int n, std::uint8_t adres,
                               const TParamTrans& param)
{
    // Refused before readDirect, so on a build without this layout the caller's records are not
    // even cleared and nothing is sent.
    if (!layoutBExists(cmds))
        return bus::ResultInvalidRequest;
    return readDirect(cmds, outputs, n, true, adres, param);
}

int ModulOdbierzWyjsciaAnalogoweZPID(SetupCommands& cmds, std::span<Output> outputs, int n, std::uint8_t adres,
                                     const TParamTrans& param)
{
    if (!layoutBExists(cmds))
        return bus::ResultInvalidRequest;
    return collect(cmds, outputs, n, true, adres, param);
}

int ZapiszWyjsciaAnalogoweZPID(SetupCommands& cmds, std::span<const Output> outputs, std::uint8_t adres,
                               const TParamTrans& param)
{
    if (!layoutBExists(cmds))
        return bus::ResultInvalidRequest;
    return sendChecked([&](auto& c) { return analogOutputsWriteInnerB(outputs, cmds.settings().codePage, &c); },
                       [&](const QByteArray& inner) { return cmds.directWrite(inner, adres, param); });
}

int ModulZapiszWyjsciaAnalogoweZPID(SetupCommands& cmds, std::span<const Output> outputs, std::uint8_t adres,
                                    const TParamTrans& param)
{
    // Asked before the block is built, so on a build without layout B the values are not looked at
    // either.
    if (!layoutBExists(cmds))
        return bus::ResultInvalidRequest;
    return sendChecked([&](auto& c) { return analogOutputsWriteInnerB(outputs, cmds.settings().codePage, &c); },
                       [&](const QByteArray& inner) { return cmds.moduleHandOverWrite(inner, adres, param); });
}

}  // namespace setuplink
