/*
 * Reads and writes the process lists over the direct and the module link, names and set values
 * separately. Name reads clear the records first and go through readNames; set-value reads fill
 * only the set values and clear nothing. On the module link a read is handed over by one call and
 * collected by another. The build profile decides how many set values a frame holds and whether
 * the module needs two halves. Both links share the block builders, so a change to a block reaches
 * both.
 */
#include "setup/link/bus/ProcessCommands.h"

#include <algorithm>

#include "common/bus/ByteToolkit.h"
#include "common/records/BuildProfile.h"
#include "setup/link/bus/ItemFields.h"
#include "setup/link/bus/SetupFrames.h"

namespace setuplink {

namespace {

using Process = setup::TProcesProj;
namespace sw = setup::sectionwire;

const setup::BuildProfile& profileOf(const SetupCommands& cmds)
{
    return setup::BuildProfile::forKind(cmds.settings().build);
}

// A module frame that holds fewer set values than a direct one means the list has to travel in
// halves.
bool moduleInHalves(const SetupCommands& cmds)
{
    return profileOf(cmds).setValuesModule < profileOf(cmds).setValuesDirect;
}

std::uint8_t washingFlag(bool mycie)
{
    return mycie ? 1 : 0;
}

// The module's parameter byte: the washing flag, or in the build with halves
// 1 for the washing list and else the half.
std::uint8_t moduleParameter(const SetupCommands& cmds, bool mycie, int polowa)
{
    // Washing is tested first, so it gives 1 even in the build with halves, whatever polowa says.
    // There the technological list gives 0 for the lower half and 2 for the upper; in other builds
    // it gives 0.
    if (mycie || !moduleInHalves(cmds))
        return washingFlag(mycie);
    return polowa == kUpperHalf ? kUpperHalf : 0;
}

// Each value takes two bytes, high byte first; the cast keeps the bits of a negative value, so -1
// goes out as FF FF.
void appendSetValues(QByteArray& out, const Process& p)
{
    for (const qint16 v : p.setValues)
        bus::appendU16Be(out, quint16(v));
}

// Items 0..items-1 of the answer into records first, first + 1, ... inside the span.
void decodeSetValues(const QByteArray& reply, std::span<Process> processes, int first, int items)
{
    // The span's end limits the range: with first 16, 16 items and 20 records, only records 16..19
    // are filled. If first lies past the end, the loop does not run.
    const int last = std::min(first + items, int(processes.size()));
    for (int i = first; i < last; ++i) {
        // The answer numbers its items from 0 in either half, hence i - first: with first 16,
        // record 17 is item 1 and starts at 9 + 1 + 10 = 20.
        const int at = kAnswerDataOffset + 1 + kSetValueItemSize * (i - first);
        for (int k = 0; k < 5; ++k)
            processes[std::size_t(i)].setValues[std::size_t(k)] = bus::getI16Be(reply, at + 2 * k);
    }
}

// The exchange comes in as a function, so the direct read and the module collect share the
// clearing, the retry and the decoding.
int readNames(SetupCommands& cmds, std::span<Process> processes, int n, int czesc,
              const std::function<int(QByteArray&)>& exchangeOnce)
{
    clearRecords(processes, n);
    QByteArray reply;
    const int result = retryIndexedRead(cmds, czesc, reply, exchangeOnce);
    if (result == bus::ResultOk)
        sw::decodeProcessNames(reply, processes, namesOf(cmds));
    return result;
}

}  // namespace

int setValuesReplyLength(int items)
{
    // The count must be the one later given to decodeSetValues. For 32 items the length is 9 + 1 +
    // 320 + 2 = 332, for 16 it is 172.
    return kAnswerDataOffset + 1 + kSetValueItemSize * items + 2;
}

QByteArray setValuesReadInner(std::uint8_t parameter)
{
    return innerBlock('F', kSetValuesId, QByteArray(1, char(parameter)));
}

QByteArray setValuesWriteInner(std::span<const Process> processes, std::uint8_t parameter, int items)
{
    QByteArray data(1, char(parameter));
    // The loop runs over items, not over the records, so the block keeps its length when the span
    // is short.
    for (int i = 0; i < items; ++i)
        appendSetValues(data, i < int(processes.size()) ? processes[std::size_t(i)] : Process{});
    return innerBlock('G', kSetValuesId, data);
}

QByteArray oneSetValuesInner(const Process& process, int index, bool mycie)
{
    // The list is told by the index alone: index 4 goes out as 4, or as 104 for washing. A
    // technological index must therefore stay below 100.
    QByteArray data(1, char(index + (mycie ? kWashingIndexOffset : 0)));
    appendSetValues(data, process);
    return innerBlock('G', kOneSetValuesId, data);
}

int CzytajProcesyNazwy(SetupCommands& cmds, std::span<Process> processes, int n, bool mycie, int czesc,
                       std::uint8_t adres, const TParamTrans& param)
{
    return readNames(cmds, processes, n, czesc, [&](QByteArray& reply) {
        return cmds.directExchangeOnce(sw::processNamesReadInner(mycie, czesc), sw::kProcessNamesReplyLength, reply,
                                       adres, param);
    });
}

int ModulCzytajProcesyNazwy(SetupCommands& cmds, bool mycie, int czesc, std::uint8_t adres, const TParamTrans& param)
{
    // Only starts the read; the names arrive through ModulOdbierzProcesyNazwy, which should be
    // given the same czesc.
    return cmds.moduleHandOverRead(sw::processNamesReadInner(mycie, czesc), adres, param);
}

// The list was chosen at the hand-over, so the collect does not use the washing flag.
int ModulOdbierzProcesyNazwy(SetupCommands& cmds, std::span<Process> processes, int n, bool /*mycie*/, int czesc,
                             std::uint8_t adres, const TParamTrans& param)
{
    return readNames(cmds, processes, n, czesc, [&](QByteArray& reply) {
        return cmds.moduleCollectOnce(sw::kProcessNamesReplyLength, reply, adres, param);
    });
}

int ZapiszProcesyNazwy(SetupCommands& cmds, std::span<const Process> processes, bool mycie, int czesc,
                       std::uint8_t adres, const TParamTrans& param)
{
    // The block is built with the name format of the connected build and checked before the
    // sending function gets it.
    return sendChecked([&](auto& c) { return sw::processNamesWriteInner(processes, mycie, czesc, namesOf(cmds), &c); },
                       [&](const QByteArray& inner) { return cmds.directWrite(inner, adres, param); });
}

int ModulZapiszProcesyNazwy(SetupCommands& cmds, std::span<const Process> processes, bool mycie, int czesc,
                            std::uint8_t adres, const TParamTrans& param)
{
    return sendChecked([&](auto& c) { return sw::processNamesWriteInner(processes, mycie, czesc, namesOf(cmds), &c); },
                       [&](const QByteArray& inner) { return cmds.moduleHandOverWrite(inner, adres, param); });
}

QList<int> setValueHalves(bool moduleLink, bool washing, const setup::BuildProfile& build)
{
    // Must agree with moduleInHalves and moduleParameter, which decide the byte sent for each part
    // listed here.
    if (moduleLink && !washing && build.setValuesModule < build.setValuesDirect)
        return {0, kUpperHalf};
    return {0};
}

int setValueHalfOf(bool moduleLink, bool washing, const setup::BuildProfile& build, int number)
{
    const QList<int> halves = setValueHalves(moduleLink, washing, build);
    // With 16 values to a module frame, process 16 lies in part 0 and process 17 in kUpperHalf. A
    // list in one part gives 0 for any number.
    return halves.size() > 1 && number > build.setValuesModule ? halves.last() : halves.first();
}

int CzytajProcesyZadane(SetupCommands& cmds, std::span<Process> processes, bool mycie, std::uint8_t adres,
                        const TParamTrans& param)
{
    const int items = profileOf(cmds).setValuesDirect;
    QByteArray reply;
    const int result
        = cmds.directRead(setValuesReadInner(washingFlag(mycie)), setValuesReplyLength(items), reply, adres, param);
    // Nothing was cleared beforehand, because the same records also hold the names; a failure
    // leaves both as they were.
    if (result == bus::ResultOk)
        decodeSetValues(reply, processes, 0, items);
    return result;
}

int ModulCzytajProcesyZadane(SetupCommands& cmds, bool mycie, int polowa, std::uint8_t adres, const TParamTrans& param)
{
    return cmds.moduleHandOverRead(setValuesReadInner(moduleParameter(cmds, mycie, polowa)), adres, param);
}

int ModulOdbierzProcesyZadane(SetupCommands& cmds, std::span<Process> processes, std::uint8_t adres,
                              const TParamTrans& param)
{
    const int items = profileOf(cmds).setValuesModule;
    QByteArray reply;
    const int result = cmds.moduleCollect(setValuesReplyLength(items), reply, adres, param);
    if (result != bus::ResultOk)
        return result;
    // The collect is not told which half was asked for, so the answer's first data byte decides.
    // In a build without halves that byte has no say and the records fill from 0.
    const bool upper = moduleInHalves(cmds) && bus::getU8(reply, kAnswerDataOffset) == kUpperHalf;
    decodeSetValues(reply, processes, upper ? items : 0, items);
    return bus::ResultOk;
}

int ZapiszProcesyZadane(SetupCommands& cmds, std::span<const Process> processes, bool mycie, std::uint8_t adres,
                        const TParamTrans& param)
{
    // The set values are already 16-bit numbers and fit their wire fields, so unlike the names
    // they are sent without sendChecked.
    const QByteArray inner = setValuesWriteInner(processes, washingFlag(mycie), profileOf(cmds).setValuesDirect);
    return cmds.directWrite(inner, adres, param);
}

int ModulZapiszProcesyZadane(SetupCommands& cmds, std::span<const Process> processes, bool mycie, int polowa,
                             std::uint8_t adres, const TParamTrans& param)
{
    const int items = profileOf(cmds).setValuesModule;
    const std::uint8_t parameter = moduleParameter(cmds, mycie, polowa);
    // Decided by the parameter byte, not by polowa: a washing write with polowa 2 has parameter 1
    // and still starts at record 0.
    const std::size_t first = parameter == kUpperHalf ? std::size_t(items) : 0;
    // subspan past the end is undefined, so a list too short for the upper half becomes an empty
    // span and the frame carries empty processes.
    const auto from = first < processes.size() ? processes.subspan(first) : std::span<const Process>{};
    return cmds.moduleHandOverWrite(setValuesWriteInner(from, parameter, items), adres, param);
}

int ZapiszProcesZadane(SetupCommands& cmds, const Process& process, int index, bool mycie, std::uint8_t adres,
                       const TParamTrans& param)
{
    // The index is passed plain; oneSetValuesInner adds the washing offset, and adding it in the
    // caller too would count it twice.
    return cmds.directWrite(oneSetValuesInner(process, index, mycie), adres, param);
}

int ModulZapiszProcesZadane(SetupCommands& cmds, const Process& process, int index, bool mycie, std::uint8_t adres,
                            const TParamTrans& param)
{
    return cmds.moduleHandOverWrite(oneSetValuesInner(process, index, mycie), adres, param);
}

int ZapiszProcesNazwa(SetupCommands& cmds, const Process& process, int index, bool mycie, std::uint8_t adres,
                      const TParamTrans& param)
{
    return sendChecked([&](auto& c) { return sw::oneProcessNameInner(process, index, mycie, namesOf(cmds), &c); },
                       [&](const QByteArray& inner) { return cmds.directWrite(inner, adres, param); });
}

int ModulZapiszProcesNazwa(SetupCommands& cmds, const Process& process, int index, bool mycie, std::uint8_t adres,
                           const TParamTrans& param)
{
    // The same block as in the direct write, handed to the module instead.
    return sendChecked([&](auto& c) { return sw::oneProcessNameInner(process, index, mycie, namesOf(cmds), &c); },
                       [&](const QByteArray& inner) { return cmds.moduleHandOverWrite(inner, adres, param); });
}

}  // namespace setuplink
