/*
 * Reads and writes alarm records over two routes: directly, where one call sends the request and
 * gets the answer, and through a module, where one call hands the request over and, for a read, a
 * later one collects the answer. Both ways of reading share readPart and differ in the exchange
 * they give it; the writes build the same blocks for either route and differ in the sending call.
 * ModulCzytajAlarmy has to come before ModulOdbierzAlarmy, with the same czesc.
 */
#include "setup/link/bus/AlarmCommands.h"

#include "common/bus/ByteToolkit.h"
#include "setup/link/bus/ItemFields.h"

namespace setuplink {

namespace {

namespace sw = setup::sectionwire;

int readPart(SetupCommands& cmds, std::span<setup::TAlarmProj> alarms, int n, int czesc,
             const std::function<int(QByteArray&)>& exchangeOnce)
{
    // Cleared before the exchange, so after a failure the caller finds empty records and not those
    // of an earlier read.
    clearRecords(alarms, n);
    QByteArray reply;
    const int result = retryIndexedRead(cmds, czesc, reply, exchangeOnce);
    if (result == bus::ResultOk)
        sw::decodeAlarmPart(reply, alarms, namesOf(cmds));
    return result;
}

}  // namespace

int CzytajAlarmy(SetupCommands& cmds, std::span<setup::TAlarmProj> alarms, int n, int czesc, std::uint8_t adres,
                 const TParamTrans& param)
{
    return readPart(cmds, alarms, n, czesc, [&](QByteArray& reply) {
        return cmds.directExchangeOnce(sw::alarmReadInner(czesc), sw::kAlarmReadReplyLength, reply, adres, param);
    });
}

int ModulCzytajAlarmy(SetupCommands& cmds, int czesc, std::uint8_t adres, const TParamTrans& param)
{
    return cmds.moduleHandOverRead(sw::alarmReadInner(czesc), adres, param);
}

int ModulOdbierzAlarmy(SetupCommands& cmds, std::span<setup::TAlarmProj> alarms, int n, int czesc, std::uint8_t adres,
                       const TParamTrans& param)
{
    // No request block is built here: the module has it from the hand-over.
    return readPart(cmds, alarms, n, czesc, [&](QByteArray& reply) {
        return cmds.moduleCollectOnce(sw::kAlarmReadReplyLength, reply, adres, param);
    });
}

int ZapiszAlarmy(SetupCommands& cmds, std::span<const setup::TAlarmProj> alarms, int czesc, std::uint8_t adres,
                 const TParamTrans& param)
{
    return sendChecked([&](auto& c) { return sw::alarmWriteInner(alarms, czesc, namesOf(cmds), &c); },
                       [&](const QByteArray& inner) { return cmds.directWrite(inner, adres, param); });
}

int ModulZapiszAlarmy(SetupCommands& cmds, std::span<const setup::TAlarmProj> alarms, int czesc, std::uint8_t adres,
                      const TParamTrans& param)
{
    return sendChecked([&](auto& c) { return sw::alarmWriteInner(alarms, czesc, namesOf(cmds), &c); },
                       [&](const QByteArray& inner) { return cmds.moduleHandOverWrite(inner, adres, param); });
}

int ZapiszAlarm(SetupCommands& cmds, const setup::TAlarmProj& alarm, int index, std::uint8_t adres,
                const TParamTrans& param)
{
    // index counts from 0 over the whole table, so alarm 13, the first of part 1, has index 12.
    return sendChecked([&](auto& c) { return sw::singleAlarmInner(alarm, index, namesOf(cmds), &c); },
                       [&](const QByteArray& inner) { return cmds.directWrite(inner, adres, param); });
}

int ModulZapiszAlarm(SetupCommands& cmds, const setup::TAlarmProj& alarm, int index, std::uint8_t adres,
                     const TParamTrans& param)
{
    return sendChecked([&](auto& c) { return sw::singleAlarmInner(alarm, index, namesOf(cmds), &c); },
                       [&](const QByteArray& inner) { return cmds.moduleHandOverWrite(inner, adres, param); });
}

}  // namespace setuplink
