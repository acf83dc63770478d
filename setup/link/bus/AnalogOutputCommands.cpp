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

void appendHead(QByteArray& out, const Output& o, int strona)
{
    out.append(itemNameToDevice(strona, o.name));
    out.append(char(o.outputType & 0xFF));
    out.append(char(o.channel & 0xFF));
    out.append(char(o.setValueSource & 0xFF));
}

void appendValues(QByteArray& out, std::initializer_list<qint32> values)
{
    for (const qint32 v : values)
        bus::appendU16Be(out, quint16(v));
}

void appendItemA(QByteArray& out, const Output& o, int strona)
{
    appendHead(out, o, strona);
    out.append(char(o.pidNumber));
    appendValues(out, {o.valueAt0V, o.valueAt10V, o.stopValue, o.pauseValue});
    appendValues(out, {o.functionValues[0], o.functionValues[1], o.functionValues[2], o.functionValues[3]});
}

void appendItemB(QByteArray& out, const Output& o, int strona)
{
    appendHead(out, o, strona);
    appendValues(out, {o.valueAt0V, o.valueAt10V, o.stopValue, o.pauseValue});
    for (const double v : {o.pidFrequency, o.pidGain, o.pidTi, o.pidTd})
        bus::appendU32Be(out, quint32(roundedToInt(v * 100.0)));
    appendValues(out, {o.functionValues[0], o.functionValues[1], o.functionValues[2], o.functionValues[3]});
}

void decodeHead(const QByteArray& reply, int at, Output& o, int strona)
{
    o.name = itemNameFromDevice(strona, reply.mid(at, kItemNameSize));
    o.outputType = bus::getU8(reply, at + 14);
    o.channel = bus::getU8(reply, at + 15);
    o.setValueSource = bus::getU8(reply, at + 16);
}

void decodeValues(const QByteArray& reply, int at, std::initializer_list<qint32*> fields)
{
    for (qint32* field : fields) {
        *field = bus::getU16Be(reply, at);
        at += 2;
    }
}

int decodeTable(int result, const QByteArray& reply, std::span<Output> outputs, bool layoutB, int strona)
{
    if (result != bus::ResultOk)
        return result;
    const int count = std::min(kAnalogOutputCount, int(outputs.size()));
    for (int i = 0; i < count; ++i) {
        Output& o = outputs[std::size_t(i)];
        auto& f = o.functionValues;
        if (!layoutB) {
            const int at = kAnswerDataOffset + 1 + kAnalogItemSizeA * i;
            decodeHead(reply, at, o, strona);
            o.pidNumber = bus::getU8(reply, at + 17);
            decodeValues(reply, at + 18, {&o.valueAt0V, &o.valueAt10V, &o.stopValue, &o.pauseValue});
            decodeValues(reply, at + 26, {&f[0], &f[1], &f[2], &f[3]});
            continue;
        }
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

bool layoutBExists(const SetupCommands& cmds)
{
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
    return innerBlock('F', kAnalogOutputsId, QByteArray(1, '\0'));
}

QByteArray analogOutputsWriteInnerA(std::span<const Output> outputs, int strona)
{
    QByteArray data(1, '\0');
    for (int i = 0; i < kAnalogOutputCount; ++i)
        appendItemA(data, i < int(outputs.size()) ? outputs[std::size_t(i)] : Output{}, strona);
    return innerBlock('G', kAnalogOutputsId, data);
}

QByteArray analogOutputsWriteInnerB(std::span<const Output> outputs, int strona)
{
    QByteArray data(1, '\0');
    for (int i = 0; i < kAnalogOutputCount; ++i)
        appendItemB(data, i < int(outputs.size()) ? outputs[std::size_t(i)] : Output{}, strona);
    return innerBlock('G', kAnalogOutputsId, data);
}

int CzytajWyjsciaAnalogowe(SetupCommands& cmds, std::span<Output> outputs, int n, std::uint8_t adres,
                           const TParamTrans& param)
{
    return readDirect(cmds, outputs, n, false, adres, param);
}

int ModulCzytajWyjsciaAnalogowe(SetupCommands& cmds, std::uint8_t adres, const TParamTrans& param)
{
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
    return cmds.directWrite(analogOutputsWriteInnerA(outputs, cmds.settings().codePage), adres, param);
}

int ModulZapiszWyjsciaAnalogowe(SetupCommands& cmds, std::span<const Output> outputs, std::uint8_t adres,
                                const TParamTrans& param)
{
    return cmds.moduleHandOverWrite(analogOutputsWriteInnerA(outputs, cmds.settings().codePage), adres, param);
}

int CzytajWyjsciaAnalogoweZPID(SetupCommands& cmds, std::span<Output> outputs, int n, std::uint8_t adres,
                               const TParamTrans& param)
{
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
    return cmds.directWrite(analogOutputsWriteInnerB(outputs, cmds.settings().codePage), adres, param);
}

int ModulZapiszWyjsciaAnalogoweZPID(SetupCommands& cmds, std::span<const Output> outputs, std::uint8_t adres,
                                    const TParamTrans& param)
{
    if (!layoutBExists(cmds))
        return bus::ResultInvalidRequest;
    return cmds.moduleHandOverWrite(analogOutputsWriteInnerB(outputs, cmds.settings().codePage), adres, param);
}

}  // namespace setuplink
