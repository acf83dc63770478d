/*
 * Moves processes between the project, or a window's record, and the controller. Each transfer has
 * two stages: the name blocks, then the set values, which start only once the names went through.
 * The exchanges are given in two routes, a direct command and the commands for a module link (for
 * reads a hand-over and a collect), and TransferStep runs them. List transfers work on the
 * project's table, single ones on the record passed in; sends end in afterEditorSend whatever the
 * result.
 */
#include "setup/editors/processes/ProcessTransfer.h"

#include <span>

#include "setup/editors/shared/TransferReport.h"
#include "setup/link/bus/ProcessCommands.h"
#include "setup/link/bus/SetupFrames.h"
#include "setup/link/bus/TransferGroups.h"

namespace setup {

namespace {

using Result = SectionTransferResult;
using setuplink::kProcessesPerPart;

constexpr int kSetValuePlaces = 32;  // the most set-value items any answer carries

// The part of the list a block may write, cut at the list's end: with 20 records, first 16 and
// size 8 it covers 4. The span points into the list's own storage, so the list must not be resized
// while it is in use.
template <typename Record>
std::span<Record> places(QVector<Record>& list, int first, int size)
{
    const int n = std::max(0, std::min(size, int(list.size()) - first));
    return std::span<Record>(list.data() + first, std::size_t(n));
}

}  // namespace

ProcessTransfer::ProcessTransfer(const EditorContext& context, bool washing)
    : context_(context)
    , washing_(washing)
{
}

int ProcessTransfer::count() const
{
    return std::min(washing_ ? context_.build.washingProcessCount : context_.build.processCount, int(table().size()));
}

int ProcessTransfer::nameBlocks() const
{
    return setuplink::groupCount(count(), kProcessesPerPart);
}

QVector<TProcesProj>& ProcessTransfer::table() const
{
    TProjekt& p = context_.document.projekt();
    return washing_ ? p.washingProcesses : p.processes;
}

// Reads into the caller's record without touching the project's table. A failure in the second
// stage leaves the record with its name block already taken over.
Result ProcessTransfer::readProcess(TProcesProj& record)
{
    TransferStep step(context_);
    step.prepare();
    setuplink::SetupCommands& cmds = context_.commands;
    // Kept before the read, which replaces the record; an unnumbered record (0) counts as process
    // 1.
    const int number = std::max(1, int(record.number));
    // A direct link has one step to show, so its bar is full after the name block; a module link
    // goes from 1 of 3 to 3 of 3.
    const int maximum = step.moduleLink() ? 3 : 1;
    step.show(0, maximum, QString());
    const TransferStep::Result r = readRecordOfPart<TProcesProj>(
        step, record, kProcessesPerPart,
        {[&](auto into, int part, std::uint8_t adres, const TParamTrans& param) {
             return setuplink::CzytajProcesyNazwy(cmds, into, kProcessesPerPart - 1, washing_, part, adres, param);
         },
         [&](int part, std::uint8_t adres, const TParamTrans& param) {
             return setuplink::ModulCzytajProcesyNazwy(cmds, washing_, part, adres, param);
         },
         [&](auto into, int part, std::uint8_t adres, const TParamTrans& param) {
             return setuplink::ModulOdbierzProcesyNazwy(cmds, into, kProcessesPerPart - 1, washing_, part, adres,
                                                        param);
         }});
    if (r != TransferStep::Result::Ok)
        return endedBy(r);
    step.show(1, maximum, QString());

    // The set values of the part that holds this process.
    QVector<TProcesProj> values(kSetValuePlaces);
    const auto all = std::span<TProcesProj>(values.data(), values.size());
    // The half is used by the module hand-over alone; the direct command and the collect take the
    // whole buffer.
    const int half = setuplink::setValueHalfOf(step.moduleLink(), washing_, context_.build, number);
    const TransferStep::Result s = step.quietBlock(step.readBlock(
        [&](std::uint8_t adres, const TParamTrans& param) {
            return setuplink::CzytajProcesyZadane(cmds, all, washing_, adres, param);
        },
        [&](std::uint8_t adres, const TParamTrans& param) {
            return setuplink::ModulCzytajProcesyZadane(cmds, washing_, half, adres, param);
        },
        [&](std::uint8_t adres, const TParamTrans& param) {
            return setuplink::ModulOdbierzProcesyZadane(cmds, all, adres, param);
        }));
    if (s != TransferStep::Result::Ok)
        return endedBy(s);
    // Places in the buffer follow process numbers: process 5 takes values[4]. A number above 32
    // has no place there and keeps what the name read delivered.
    if (number <= values.size())
        record.setValues = values[number - 1].setValues;
    step.show(maximum, maximum, QString());
    return Result::Completed;
}

// Writes the name, then the set values only if the name went through. The inner block ends the
// TransferStep before afterEditorSend runs, which happens after a failure as well.
Result ProcessTransfer::sendProcess(const TProcesProj& record)
{
    Result result = Result::Completed;
    {
        TransferStep step(context_);
        step.prepare();
        setuplink::SetupCommands& cmds = context_.commands;
        // The commands take a place counted from 0: number 1 and an unnumbered record both go to
        // index 0.
        const int index = std::max(1, int(record.number)) - 1;
        step.show(0, 3, QString());
        TransferStep::Result r = step.block(step.writeBlock(
            [&](std::uint8_t adres, const TParamTrans& param) {
                return setuplink::ZapiszProcesNazwa(cmds, record, index, washing_, adres, param);
            },
            [&](std::uint8_t adres, const TParamTrans& param) {
                return setuplink::ModulZapiszProcesNazwa(cmds, record, index, washing_, adres, param);
            }));
        if (r == TransferStep::Result::Ok) {
            step.show(2, 3, QString());
            r = step.quietBlock(step.writeBlock(
                [&](std::uint8_t adres, const TParamTrans& param) {
                    return setuplink::ZapiszProcesZadane(cmds, record, index, washing_, adres, param);
                },
                [&](std::uint8_t adres, const TParamTrans& param) {
                    return setuplink::ModulZapiszProcesZadane(cmds, record, index, washing_, adres, param);
                }));
            if (r == TransferStep::Result::Ok)
                step.show(3, 3, QString());
        }
        if (r != TransferStep::Result::Ok)
            result = endedBy(r);
    }
    afterEditorSend(context_, result,
                    subjectText(washing_ ? TransferSubject::WashingProcess : TransferSubject::Process,
                                std::max(1, int(record.number))));
    return result;
}

// Names go straight into the project's table block by block, so blocks read before a failure stay;
// set values are gathered aside and copied only when all of them came in.
Result ProcessTransfer::readProcesses()
{
    TransferStep step(context_);
    step.prepare();
    setuplink::SetupCommands& cmds = context_.commands;
    const std::uint8_t adres = step.connection().adres;
    const TParamTrans& param = step.connection().param;
    QVector<TProcesProj>& list = table();
    const int n = count();
    bool changed = false;
    Result result = step.eachBlock(nameBlocks(), [&](int g) {
        // The block is cut at the build's count too: with 12 processes, block 1 asks for min(8, 12
        // - 8) = 4 places.
        const auto into = places(list, g * kProcessesPerPart, std::min(kProcessesPerPart, n - g * kProcessesPerPart));
        // The name block clears whole records; the set values stay until their own read.
        std::vector<std::array<qint16, 5>> kept;
        for (const TProcesProj& p : into)
            kept.push_back(p.setValues);
        TransferStep::Block b;
        b.direct = [&] {
            return setuplink::CzytajProcesyNazwy(cmds, into, kProcessesPerPart - 1, washing_, g, adres, param);
        };
        b.handOver = [&] { return setuplink::ModulCzytajProcesyNazwy(cmds, washing_, g, adres, param); };
        b.collect = [&] {
            return setuplink::ModulOdbierzProcesyNazwy(cmds, into, kProcessesPerPart - 1, washing_, g, adres, param);
        };
        const TransferStep::Result r = step.block(b);
        // Put back whatever the result, since a failed block may have cleared the records too; for
        // the same reason the change is noted even then.
        for (std::size_t k = 0; k < into.size(); ++k)
            into[k].setValues = kept[k];
        changed = true;
        return r;
    });
    if (result == Result::Completed) {
        // At least 32 places so the longest answer fits, and at least n so the copy below stays in
        // range: 20 processes give 32, 40 give 40.
        QVector<TProcesProj> values(std::max(kSetValuePlaces, n));
        const auto all = std::span<TProcesProj>(values.data(), values.size());
        // The halves share the one buffer; the first that fails ends the loop with the table's old
        // set values still in place.
        for (const int half : setuplink::setValueHalves(step.moduleLink(), washing_, context_.build)) {
            TransferStep::Block v;
            v.direct = [&] { return setuplink::CzytajProcesyZadane(cmds, all, washing_, adres, param); };
            v.handOver = [&] { return setuplink::ModulCzytajProcesyZadane(cmds, washing_, half, adres, param); };
            v.collect = [&] { return setuplink::ModulOdbierzProcesyZadane(cmds, all, adres, param); };
            const TransferStep::Result r = step.block(v);
            if (r != TransferStep::Result::Ok) {
                result = endedBy(r);
                break;
            }
        }
        if (result == Result::Completed)
            for (int i = 0; i < n; ++i)
                list[i].setValues = values[i].setValues;
    }
    // Told once, after both stages, and also when the read broke off midway.
    if (changed)
        context_.changed();
    return result;
}

Result ProcessTransfer::sendProcesses()
{
    TProjekt& p = context_.document.projekt();
    // Both tables are renumbered whichever one is sent, and the change is told before the
    // transfer, so the new numbers stay in the project even if the send fails.
    setuplink::renumber(p.processes, context_.build.processCount);
    setuplink::renumber(p.washingProcesses, context_.build.washingProcessCount);
    context_.changed();
    Result result = Result::Completed;
    {
        TransferStep step(context_);
        step.prepare();
        setuplink::SetupCommands& cmds = context_.commands;
        const QVector<TProcesProj>& list = table();
        const int n = count();
        result = step.eachBlock(nameBlocks(), [&](int g) {
            // group owns the records that items points to, so it must live until the block has
            // been written.
            const QVector<TProcesProj> group = setuplink::memberGroup(list, n, kProcessesPerPart, g);
            const auto items = std::span<const TProcesProj>(group.constData(), group.size());
            return step.block(step.writeBlock(
                [&](std::uint8_t adres, const TParamTrans& param) {
                    return setuplink::ZapiszProcesyNazwy(cmds, items, washing_, g, adres, param);
                },
                [&](std::uint8_t adres, const TParamTrans& param) {
                    return setuplink::ModulZapiszProcesyNazwy(cmds, items, washing_, g, adres, param);
                }));
        });
        if (result == Result::Completed) {
            const auto all = std::span<const TProcesProj>(list.constData(), std::size_t(n));
            for (const int half : setuplink::setValueHalves(step.moduleLink(), washing_, context_.build)) {
                const TransferStep::Result r = step.quietBlock(step.writeBlock(
                    [&](std::uint8_t adres, const TParamTrans& param) {
                        return setuplink::ZapiszProcesyZadane(cmds, all, washing_, adres, param);
                    },
                    [&](std::uint8_t adres, const TParamTrans& param) {
                        return setuplink::ModulZapiszProcesyZadane(cmds, all, washing_, half, adres, param);
                    }));
                if (r != TransferStep::Result::Ok) {
                    result = endedBy(r);
                    break;
                }
            }
        }
    }
    afterEditorSend(context_, result,
                    subjectText(washing_ ? TransferSubject::WashingProcesses : TransferSubject::Processes));
    return result;
}

}  // namespace setup
