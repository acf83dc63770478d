#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <span>

#include <QString>
#include <QVector>

#include "setup/editors/shared/EditorContext.h"
#include "setup/link/bus/TransferGroups.h"

// The editors' transfer of one section in blocks. Before the first block the cancel
// flag is cleared, the connection values are taken and the progress window shows.
// A block goes out on the direct link as one command, or on the module link as the
// STOP check (where the section asks for it), the hand-over, the wait for the
// module's answer and the collect. A failure shows "Brak komunikacji" (or the STOP
// message) and ends the transfer.
namespace setup {

// How a section's transfer ended; whatever came before the end stays. A failure has said
// what failed, unless it ended without a word (a quiet step: FailedUnsaid).
enum class SectionTransferResult { Completed, Failed, Cancelled, FailedUnsaid };

// Whether a block on the module link that gets no module answer in time says so.
enum class PanelTimeout { Reported, Quiet };

// A command of a transfer, given the connection's address and parameters.
using LinkCall = std::function<int(std::uint8_t adres, const TParamTrans& param)>;

class TransferStep {
public:
    enum class Result { Ok, Failed, Cancelled, FailedUnsaid };
    using Call = std::function<int()>;

    struct Block {
        Call direct;
        Call handOver;
        Call collect;  // the read's collect, or ModulOdbierzOdpowiedz(4) after a write
        bool stopCheck = false;
        // A read: a STOP check whose readings cannot be read lets it go on (a write ends
        // with "Brak komunikacji", nothing sent).
        bool reading = false;
        bool quietPanelTimeout = false;  // no module answer in time ends the block without a word
    };

    explicit TransferStep(const EditorContext& context);
    ~TransferStep();

    // Clears the cancel flag and takes the connection values.
    void prepare();
    // A write block: `direct`, or (after the STOP check where `stopCheck` asks for it)
    // `handOver` and the module's write answer, on the connection taken by prepare().
    Block writeBlock(const LinkCall& direct, const LinkCall& handOver,
                     PanelTimeout panelTimeout = PanelTimeout::Reported, bool stopCheck = true) const;
    // A read block: `direct`, or `handOver` and `collect`, on the connection taken by prepare().
    Block readBlock(const LinkCall& direct, const LinkCall& handOver, const LinkCall& collect) const;
    void show(int position, int maximum, const QString& text);
    // One block. The cancel flag is looked at inside the module link's wait; after a
    // block the caller looks at it where its section says so.
    Result block(const Block& b);
    // The same block ending silently: no message but the STOP check's (when asked
    // for: its refusal, or "Brak komunikacji" for a state that cannot be read), for
    // the steps whose failure ends a transfer without a word.
    Result quietBlock(const Block& b);
    // Hidden at the end and whenever the transfer ends early (also by the destructor).
    void end();
    // Blocks 0 .. count-1 in turn, the progress at 0 of `count` first; `runBlock(g)`
    // sends or reads block g and tells how it ended. After each block that went
    // through the progress shows it and a cancel ends the run; the first block that
    // did not go through ends the run as it ended.
    SectionTransferResult eachBlock(int count, const std::function<Result(int)>& runBlock);

    const setuplink::SetupConnection& connection() const { return connection_; }
    bool moduleLink() const { return context_.settings.JestModul; }
    bool cancelled() const;

private:
    // The box of a failed block: `text`, the step, and the cause of `code` (0: none).
    void failed(const char* text, const QString& step, int code = 0);
    // The block's STOP check on the module link: false, after its message, when the
    // block must not go.
    bool passesStopCheck(const Block& b);
    // The block on the module link: the STOP check, then the hand-over, the wait for the
    // module's answer and the collect; nullopt when the STOP check stops it.
    std::optional<int> onModule(const Block& b);

    const EditorContext& context_;
    setuplink::SetupConnection connection_;
    bool shown_ = false;
};

// How a section's transfer ended after a block that did not go through.
SectionTransferResult endedBy(TransferStep::Result r);

// After a send of an editor that ended with `result`: the closing words on `subject`
// (TransferReport.h), then resetQuestionAfterSend.
void afterEditorSend(const EditorContext& context, SectionTransferResult result, const QString& subject);
// WyslanoDoSterownika and the reset question after a send of an editor.
void resetQuestionAfterSend(const EditorContext& context);

// A send of `subject` in one block with the STOP check: the progress at 0 of 1, the block
// (the direct command, or the hand-over and the module's write answer), 1 of 1 when it
// went through; afterEditorSend follows however it ended.
SectionTransferResult sendOneBlock(const EditorContext& context, const LinkCall& direct, const LinkCall& handOver,
                                   PanelTimeout panelTimeout, const QString& subject);

// A read command of one part of a section: the part's places and its number.
template <typename Record>
using PartReadCall = std::function<int(std::span<Record> into, int part, std::uint8_t adres, const TParamTrans& param)>;
// The module link's request for one part.
using PartHandOver = std::function<int(int part, std::uint8_t adres, const TParamTrans& param)>;

// The read of one part of a section on both links: the direct read, or the module's
// hand-over and collect.
template <typename Record>
struct PartReads {
    PartReadCall<Record> direct;
    PartHandOver handOver;
    PartReadCall<Record> collect;
};

// The part reads of a section whose commands take the part's places, the last place `n`
// they fill and the part number.
template <typename Record>
using PartReadCommand = int (*)(setuplink::SetupCommands& cmds, std::span<Record> into, int n, int part,
                                std::uint8_t adres, const TParamTrans& param);
template <typename Record>
PartReads<Record> partReads(setuplink::SetupCommands& cmds, int n, PartReadCommand<Record> direct,
                            int (*handOver)(setuplink::SetupCommands& cmds, int part, std::uint8_t adres,
                                            const TParamTrans& param),
                            PartReadCommand<Record> collect)
{
    setuplink::SetupCommands* commands = &cmds;
    const auto bound = [commands, n](PartReadCommand<Record> command) {
        return [commands, n, command](std::span<Record> into, int part, std::uint8_t adres, const TParamTrans& param) {
            return command(*commands, into, n, part, adres, param);
        };
    };
    return {bound(direct),
            [commands, handOver](int part, std::uint8_t adres, const TParamTrans& param) {
                return handOver(*commands, part, adres, param);
            },
            bound(collect)};
}

// Part `part` read into the places of `read` (one block).
template <typename Record>
TransferStep::Result readPart(TransferStep& step, const PartReads<Record>& reads, int part, QVector<Record>& read)
{
    const auto into = std::span<Record>(read.data(), read.size());
    return step.block(step.readBlock(
        [&](std::uint8_t adres, const TParamTrans& param) { return reads.direct(into, part, adres, param); },
        [&](std::uint8_t adres, const TParamTrans& param) { return reads.handOver(part, adres, param); },
        [&](std::uint8_t adres, const TParamTrans& param) { return reads.collect(into, part, adres, param); }));
}

// Reads the part of `perPart` records that holds `record` (by its number, 1 and up) on a
// scratch copy and, when the block went through, takes the record from it.
template <typename Record>
TransferStep::Result readRecordOfPart(TransferStep& step, Record& record, int perPart, const PartReads<Record>& reads)
{
    const int number = std::max(1, int(record.number));
    QVector<Record> read(perPart);
    const TransferStep::Result r = readPart(step, reads, (number - 1) / perPart, read);
    if (r == TransferStep::Result::Ok)
        record = read[(number - 1) % perPart];
    return r;
}

// A list read of records 1..count in groups of `perGroup`: each group a read block
// (TransferStep::eachBlock) into a scratch group, which goes into its slots (as far as
// `count`) once the block went through; a block that did not changes no record. Once
// every group came, `completed` runs on the same connection; the project counts as
// changed when any group came.
template <typename Record>
SectionTransferResult readGroups(const EditorContext& context, QVector<Record>& records, int count, int perGroup,
                                 const PartReads<Record>& reads,
                                 const std::function<void(TransferStep&)>& completed = {})
{
    TransferStep step(context);
    step.prepare();
    bool changed = false;
    const SectionTransferResult result = step.eachBlock(setuplink::groupCount(count, perGroup), [&](int g) {
        QVector<Record> read(perGroup);
        const TransferStep::Result r = readPart(step, reads, g, read);
        if (r != TransferStep::Result::Ok)
            return r;
        for (int p = 0; p < perGroup && g * perGroup + p < count; ++p)
            records[g * perGroup + p] = read[p];
        changed = true;
        return r;
    });
    if (result == SectionTransferResult::Completed && completed)
        completed(step);
    if (changed)
        context.changed();
    return result;
}

// A write command of one group of a send: the group's records and its number.
template <typename Record>
using GroupWriteCall
    = std::function<int(std::span<const Record> items, int group, std::uint8_t adres, const TParamTrans& param)>;

// A send of `subject`, records 1..count in groups of `perGroup`: the records renumbered
// first, then each group a write block (TransferStep::eachBlock); once every group went
// through, `completed` runs on the same connection. afterEditorSend follows however it
// ended.
template <typename Record>
SectionTransferResult sendGroups(const EditorContext& context, QVector<Record>& records, int count, int perGroup,
                                 const GroupWriteCall<Record>& direct, const GroupWriteCall<Record>& handOver,
                                 PanelTimeout panelTimeout, const QString& subject,
                                 const std::function<void(TransferStep&)>& completed = {})
{
    setuplink::renumber(records, count);
    context.changed();
    SectionTransferResult result = SectionTransferResult::Completed;
    {
        TransferStep step(context);
        step.prepare();
        result = step.eachBlock(setuplink::groupCount(count, perGroup), [&](int g) {
            const QVector<Record> group = setuplink::memberGroup(records, count, perGroup, g);
            const auto items = std::span<const Record>(group.constData(), group.size());
            return step.block(step.writeBlock(
                [&](std::uint8_t adres, const TParamTrans& param) { return direct(items, g, adres, param); },
                [&](std::uint8_t adres, const TParamTrans& param) { return handOver(items, g, adres, param); },
                panelTimeout));
        });
        if (result == SectionTransferResult::Completed && completed)
            completed(step);
    }
    afterEditorSend(context, result, subject);
    return result;
}

}  // namespace setup
