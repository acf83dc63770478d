#include "setup/link/bus/AlarmCommands.h"

#include <algorithm>

#include "common/bus/ByteToolkit.h"
#include "setup/link/bus/ItemFields.h"
#include "setup/link/bus/SetupFrames.h"

namespace setuplink {

namespace {

void appendItem(QByteArray& out, const setup::TAlarmProj& a, int strona, setup::wire::WireCheck& check)
{
    using setup::wire::Kind;
    out.append(itemNameToDevice(strona, a.message));
    check.append16Be(out, Kind::Unsigned16, a.delay, QT_TRANSLATE_NOOP("setup::ValueLimits", "Opóźnienie"));
    check.append8(out, Kind::Unsigned8, a.status, QT_TRANSLATE_NOOP("setup::ValueLimits", "Status"));
    check.append8(out, Kind::Unsigned8, a.relayLogic, QT_TRANSLATE_NOOP("setup::ValueLimits", "Logika przekaźników"));
    appendRelayStates(out, a.relays);
}

void decodePart(const QByteArray& reply, std::span<setup::TAlarmProj> alarms, int czesc, int strona)
{
    const int places = std::min(kAlarmsPerPart, int(alarms.size()));
    for (int p = 0; p < places; ++p) {
        const int at = kAnswerDataOffset + 1 + kAlarmItemSize * p;
        setup::TAlarmProj& a = alarms[std::size_t(p)];
        a.number = kAlarmsPerPart * czesc + p + 1;
        a.message = itemNameFromDevice(strona, reply.mid(at, kItemNameSize));
        a.delay = bus::getU16Be(reply, at + 14);
        a.status = bus::getU8(reply, at + 16);
        a.relayLogic = bus::getU8(reply, at + 17);
        a.relays = relayStatesAt(reply, at + 18);
    }
}

int readPart(SetupCommands& cmds, std::span<setup::TAlarmProj> alarms, int n, int czesc,
             const std::function<int(QByteArray&)>& exchangeOnce)
{
    clearRecords(alarms, n);
    QByteArray reply;
    const int result = retryIndexedRead(cmds, czesc, reply, exchangeOnce);
    if (result == bus::ResultOk)
        decodePart(reply, alarms, czesc, cmds.settings().codePage);
    return result;
}

}  // namespace

QByteArray alarmReadInner(int czesc)
{
    return innerBlock('F', kAlarmPartId, QByteArray(1, char(czesc)));
}

QByteArray alarmWriteInner(std::span<const setup::TAlarmProj> alarms, int czesc, int strona,
                           setup::wire::WireCheck* check)
{
    CheckOrOwn c(check);
    QByteArray data(1, char(czesc));
    for (int p = 0; p < kAlarmsPerPart; ++p) {
        c.check.at(kAlarmsPerPart * czesc + p + 1);
        appendItem(data, p < int(alarms.size()) ? alarms[std::size_t(p)] : setup::TAlarmProj{}, strona, c.check);
    }
    return innerBlock('G', kAlarmPartId, data);
}

QByteArray singleAlarmInner(const setup::TAlarmProj& alarm, int index, int strona, setup::wire::WireCheck* check)
{
    CheckOrOwn c(check);
    c.check.at(index + 1);
    QByteArray data(1, char(index));
    appendItem(data, alarm, strona, c.check);
    return innerBlock('G', kSingleAlarmId, data);
}

int CzytajAlarmy(SetupCommands& cmds, std::span<setup::TAlarmProj> alarms, int n, int czesc, std::uint8_t adres,
                 const TParamTrans& param)
{
    return readPart(cmds, alarms, n, czesc, [&](QByteArray& reply) {
        return cmds.directExchangeOnce(alarmReadInner(czesc), kAlarmReadReplyLength, reply, adres, param);
    });
}

int ModulCzytajAlarmy(SetupCommands& cmds, int czesc, std::uint8_t adres, const TParamTrans& param)
{
    return cmds.moduleHandOverRead(alarmReadInner(czesc), adres, param);
}

int ModulOdbierzAlarmy(SetupCommands& cmds, std::span<setup::TAlarmProj> alarms, int n, int czesc, std::uint8_t adres,
                       const TParamTrans& param)
{
    return readPart(cmds, alarms, n, czesc, [&](QByteArray& reply) {
        return cmds.moduleCollectOnce(kAlarmReadReplyLength, reply, adres, param);
    });
}

int ZapiszAlarmy(SetupCommands& cmds, std::span<const setup::TAlarmProj> alarms, int czesc, std::uint8_t adres,
                 const TParamTrans& param)
{
    return sendChecked([&](auto& c) { return alarmWriteInner(alarms, czesc, cmds.settings().codePage, &c); },
                       [&](const QByteArray& inner) { return cmds.directWrite(inner, adres, param); });
}

int ModulZapiszAlarmy(SetupCommands& cmds, std::span<const setup::TAlarmProj> alarms, int czesc, std::uint8_t adres,
                      const TParamTrans& param)
{
    return sendChecked([&](auto& c) { return alarmWriteInner(alarms, czesc, cmds.settings().codePage, &c); },
                       [&](const QByteArray& inner) { return cmds.moduleHandOverWrite(inner, adres, param); });
}

int ZapiszAlarm(SetupCommands& cmds, const setup::TAlarmProj& alarm, int index, std::uint8_t adres,
                const TParamTrans& param)
{
    return sendChecked([&](auto& c) { return singleAlarmInner(alarm, index, cmds.settings().codePage, &c); },
                       [&](const QByteArray& inner) { return cmds.directWrite(inner, adres, param); });
}

int ModulZapiszAlarm(SetupCommands& cmds, const setup::TAlarmProj& alarm, int index, std::uint8_t adres,
                     const TParamTrans& param)
{
    return sendChecked([&](auto& c) { return singleAlarmInner(alarm, index, cmds.settings().codePage, &c); },
                       [&](const QByteArray& inner) { return cmds.moduleHandOverWrite(inner, adres, param); });
}

}  // namespace setuplink
