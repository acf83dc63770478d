/*
 * Moves three tables between the editor windows and the controller: the setup words, the password
 * entries and the four input types. The first two run as one TransferStep block, given a direct
 * call and the module calls, while the input types call the bus directly. Setup and password sends
 * put the values into the project before the bus is used; the input type send leaves the project
 * alone. A completed transfer records the controller's contents in context_.asRead, and the two
 * functions at the end compare a window with that record and with the disk to find edits.
 */
#include "setup/editors/parameters/SetupTransfer.h"

#include <QCoreApplication>

#include "common/prompt/Prompt.h"
#include "common/text/Charsets.h"
#include "setup/editors/shared/AsReadLimits.h"
#include "setup/editors/shared/TransferProgress.h"
#include "setup/editors/shared/TransferReport.h"
#include "setup/editors/shared/TransferStep.h"
#include "setup/editors/parameters/SetupLimits.h"
#include "setup/link/bus/InputTypeCommands.h"
#include "setup/link/bus/LinkFailureText.h"
#include "setup/link/bus/PasswordCommands.h"
#include "setup/link/bus/SetupBlockWrite.h"

namespace setup {

namespace {

// Both the total and the last position shown by the setup and password reads, so a completed read
// ends at 3 of 3.
constexpr int kReadSteps = 3;
// One past the highest list index, so the tests with < accept 1..12.
constexpr int kInputTypeItems = 13;

}  // namespace

SetupTransfer::SetupTransfer(const EditorContext& context)
    : context_(context)
{
}

SectionTransferResult SetupTransfer::readSetup(setuplink::SetupBlock& words)
{
    TransferStep step(context_);
    step.prepare();
    step.show(0, kReadSteps, QString());
    const std::uint8_t adres = step.connection().adres;
    const TParamTrans& param = step.connection().param;
    // Starts as a copy of the caller's words, so a word the read did not fill would keep its
    // present value when scratch is copied back.
    setuplink::SetupBlock scratch = words;
    TransferStep::Block b;
    // These calls capture scratch, adres and param by reference, so they have to run before this
    // function returns.
    b.direct = [&] { return setuplink::CzytajKomSetup(context_.commands, scratch, adres, param); };
    b.handOver = [&] { return setuplink::ModulCzytajSetup(context_.commands, adres, param); };
    b.collect = [&] { return setuplink::ModulOdbierzSetup(context_.commands, scratch, adres, param); };
    if (const TransferStep::Result r = step.block(b); r != TransferStep::Result::Ok)
        return endedBy(r);
    step.show(kReadSteps, kReadSteps, QString());
    step.end();
    words = scratch;
    // Recorded only after the whole block has arrived, so asRead and the caller's words agree from
    // here on.
    context_.asRead.takeSetupBlock(words);
    return SectionTransferResult::Completed;
}

SectionTransferResult SetupTransfer::sendSetup(const setuplink::SetupBlock& words)
{
    // The window's own words, held to the limits where they differ from what the controller holds.
    TProjekt sent;
    sent.setupBlock = words;
    const BuildKind build = context_.build.kind;
    // Comes before any change: a refusal returns with the project as it was and nothing sent.
    if (refusedForLimits(
            context_.prompt,
            sectionOutOfLimits(
                setuplink::TransferSection::Setup,
                [build](const TProjekt& p, const PidSet&) { return setupOutOfLimits(build, p.setupBlock); }, sent,
                context_.document.pids(), context_.asRead)))
        return SectionTransferResult::Failed;
    // Only defined here; sendWithoutStopCheck runs it, so a send refused for its limits never
    // reaches the project.
    const auto keep = [&] {
        auto& block = context_.document.projekt().setupBlock;
        std::copy(words.begin(), words.end(), block.begin());
    };
    const SectionTransferResult result = sendWithoutStopCheck(
        keep,
        [&](std::uint8_t adres, const TParamTrans& param) {
            return setuplink::ZapiszKomSetup(context_.commands, words, adres, param);
        },
        [&](std::uint8_t adres, const TParamTrans& param) {
            return setuplink::ModulZapiszSetup(context_.commands, words, adres, param);
        },
        subjectText(TransferSubject::Setup));
    // After a failed or cancelled send the project may already hold the new words while asRead
    // keeps the earlier ones, so the two can differ.
    if (result == SectionTransferResult::Completed)
        context_.asRead.takeSetupBlock(words);
    return result;
}

SectionTransferResult SetupTransfer::sendWithoutStopCheck(const std::function<void()>& keep, const LinkCall& direct,
                                                          const LinkCall& handOver, const QString& subject)
{
    // Stays Completed unless the block ends in another way; the message below is chosen from it.
    SectionTransferResult result = SectionTransferResult::Completed;
    {
        // The inner scope destroys the step before the closing message and the reset question
        // appear.
        TransferStep step(context_);
        step.prepare();
        // The project takes the values before the block goes out, so a failed send does not undo
        // them. changed() follows, so that it runs with the new values in place.
        keep();
        context_.changed();
        if (const TransferStep::Result r = step.block(step.writeBlock(direct, handOver, PanelTimeout::Reported, false));
            r != TransferStep::Result::Ok)
            result = endedBy(r);
    }
    // Success has its own short message in the language of the build; the other outcomes get their
    // words from sayTransferEnd.
    if (result == SectionTransferResult::Completed)
        context_.prompt.ownMessage(context_.build.kind == BuildKind::SetupQvex500
                                       ? QStringLiteral("Setup został zapisany")
                                       : QStringLiteral("Operation completed"));
    else
        sayTransferEnd(context_, TransferKind::Send, result, subject);
    // Reached after a failed or cancelled send as well, and after the message, so the result is
    // reported first.
    resetQuestionAfterSend(context_);
    return result;
}

SectionTransferResult SetupTransfer::readPasswords(THaslaProj& table)
{
    TransferStep step(context_);
    step.prepare();
    step.show(0, kReadSteps, QString());
    const std::uint8_t adres = step.connection().adres;
    const TParamTrans& param = step.connection().param;
    // The read works on a full copy; of it, only the controller's entries are taken over below,
    // and only on success.
    THaslaProj scratch = table;
    TransferStep::Block b;
    b.direct = [&] { return setuplink::CzytajHasla(context_.commands, scratch, adres, param); };
    b.handOver = [&] { return setuplink::ModulCzytajHasla(context_.commands, adres, param); };
    b.collect = [&] { return setuplink::ModulOdbierzHasla(context_.commands, scratch, adres, param); };
    if (const TransferStep::Result r = step.block(b); r != TransferStep::Result::Ok)
        return endedBy(r);
    step.show(kReadSteps, kReadSteps, QString());
    step.end();
    // Only entries 1..37 come from the controller; the rest stays as it was.
    for (int k = 0; k < setuplink::kPasswordEntries; ++k)
        table.entries[std::size_t(k)] = scratch.entries[std::size_t(k)];
    // The merged table is recorded, so its entries past the controller's range are the caller's
    // own and were not read.
    context_.asRead.takePasswords(table);
    return SectionTransferResult::Completed;
}

SectionTransferResult SetupTransfer::sendPasswords(THaslaProj& table, const QStringList& cells)
{
    // Changes the caller's table before the transfer, and this stays so when the send fails. With
    // fewer cells than entries, the remaining entries keep their contents.
    for (int k = 0; k < setuplink::kPasswordEntries && k < cells.size(); ++k)
        table.entries[std::size_t(k)] = passwordEntry(cells.at(k));
    // The whole table goes into the project, including entries that have no cell.
    const SectionTransferResult result
        = sendWithoutStopCheck([&] { context_.document.passwords() = table; },
                               [&](std::uint8_t adres, const TParamTrans& param) {
                                   return setuplink::ZapiszHasla(context_.commands, table, adres, param);
                               },
                               [&](std::uint8_t adres, const TParamTrans& param) {
                                   return setuplink::ModulZapiszHasla(context_.commands, table, adres, param);
                               },
                               subjectText(TransferSubject::Passwords));
    if (result == SectionTransferResult::Completed)
        context_.asRead.takePasswords(table);
    return result;
}

SectionTransferResult SetupTransfer::readInputTypes(std::array<int, 4>& indexes)
{
    TransferStep step(context_);
    step.prepare();
    step.show(0, 1, QString());
    setuplink::InputTypes bytes{};
    // Always the direct link: the first build has no module path for these commands.
    const int r = setuplink::CzytajTypWejscPomiarowych(context_.commands, bytes, step.connection().adres,
                                                       step.connection().param);
    if (r == bus::ResultOk)
        step.show(1, 1, QString());
    // The step is ended on success and failure alike, before a message can open.
    step.end();
    if (r != bus::ResultOk) {
        noCommunication(setup::readingStepText(), r);
        return SectionTransferResult::Failed;
    }
    // The record takes the bytes as they came, while the caller's indexes take only valid ones.
    // Bytes 3, 0, 12, 13 are recorded unchanged, but only the first and third index become 3 and
    // 12; the second and fourth keep their earlier value.
    TProjekt held;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        held.inputTypes[i] = bytes[i];
        if (bytes[i] >= 1 && bytes[i] < kInputTypeItems)
            indexes[i] = bytes[i];
    }
    context_.asRead.take(setuplink::TransferSection::InputTypes, held, context_.document.pids());
    return SectionTransferResult::Completed;
}

// Does not write to the project; a caller that wants the choice kept there has to store it itself.
SectionTransferResult SetupTransfer::sendInputTypes(const std::array<int, 4>& indexes)
{
    TransferStep step(context_);
    step.prepare();
    step.show(0, 1, QString());
    setuplink::InputTypes bytes{};
    TProjekt sent;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        // Brought into range before narrowing to a byte: -1 from a list without a selection would
        // otherwise become 255, and here it becomes 0.
        bytes[i] = std::uint8_t(inputTypeIndex(indexes[i]));
        sent.inputTypes[i] = bytes[i];
    }
    const int r = setuplink::ZapiszTypWejscPomiarowych(context_.commands, bytes, step.connection().adres,
                                                       step.connection().param);
    if (r == bus::ResultOk)
        step.show(1, 1, QString());
    step.end();
    if (r != bus::ResultOk) {
        noCommunication(setup::sendingStepText(), r);
        return SectionTransferResult::Failed;
    }
    // Records the values that were sent, after the range rule, not the caller's raw indexes.
    context_.asRead.take(setuplink::TransferSection::InputTypes, sent, context_.document.pids());
    sayTransferEnd(context_, TransferKind::Send, SectionTransferResult::Completed,
                   subjectText(TransferSubject::InputTypes));
    return SectionTransferResult::Completed;
}

void SetupTransfer::noCommunication(const QString& step, int code)
{
    context_.prompt.ownMessage(
        setup::linkFailureMessage(QString::fromUtf8(setuplink::brakKomunikacjiText(context_.build.kind)), step, code,
                                  context_.commands.master().port().openFailure()));
}

QByteArray passwordEntry(const QString& cell)
{
    // Cut by characters before encoding; as Windows-1250 uses one byte per character, the result
    // fits the wire size. "12345678" gives "123456".
    const QByteArray bytes = text::encode(text::CodePage::Windows1250, cell.left(setuplink::kPasswordWireSize));
    // Padding goes in front: "123" becomes three blanks and "123", and an empty cell becomes six
    // blanks.
    return bytes.rightJustified(setuplink::kPasswordWireSize, ' ');
}

QString passwordCell(const QByteArray& entry)
{
    QByteArray b = entry;
    // Only zero bytes at the end go; blanks in front stay part of the text. An entry of zeros
    // alone ends as an empty cell, where the loop stops.
    while (b.endsWith('\0'))
        b.chop(1);
    return text::decode(text::CodePage::Windows1250, b);
}

int inputTypeIndex(int stored)
{
    // Values such as -1 and 13 both give 0. Sending and the edit check share this rule, so an
    // unknown stored number compares equal to item 0.
    return stored >= 1 && stored < kInputTypeItems ? stored : 0;
}

bool passwordCellsHoldEdits(const EditorContext& context, const QStringList& cells)
{
    const setuplink::ProjectAsRead& controller = context.asRead;
    const THaslaProj& disk = context.document.onDisk().passwords;
    // Each cell is judged alone, so a table partly from the controller and partly from disk holds
    // no edits. The first cell matching neither source ends the search; an empty list gives false.
    for (int k = 0; k < setuplink::kPasswordEntries && k < cells.size(); ++k) {
        const auto entry = std::size_t(k);
        const bool kept
            = (controller.holdsPasswords() && passwordCell(controller.passwords().entries[entry]) == cells[k])
            || passwordCell(disk.entries[entry]) == cells[k];
        if (!kept)
            return true;
    }
    return false;
}

bool inputTypesHoldEdits(const EditorContext& context, const std::array<int, 4>& indexes)
{
    const setuplink::ProjectAsRead& controller = context.asRead;
    const TProjekt& disk = context.document.onDisk().projekt;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        // The record counts channels from 1 and the arrays from 0, hence the + 1. Both sources
        // pass through inputTypeIndex, because the window can only show indexes in that form: a
        // stored 20 matches a list at item 0.
        const bool kept = (controller.holds(setuplink::TransferSection::InputTypes, int(i) + 1)
                           && inputTypeIndex(controller.projekt().inputTypes[i]) == indexes[i])
            || inputTypeIndex(disk.inputTypes[i]) == indexes[i];
        if (!kept)
            return true;
    }
    return false;
}

}  // namespace setup
