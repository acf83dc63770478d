/*
 * Holds a working copy of one process record and carries it between the dialog's controls, the
 * controller and a disk file. The washing flag selects the texts, limits and transfer used, while
 * the record's number ties the copy to its place in the table. Controls must be taken into the
 * record with takeControls before send or save, since both work from the copy alone.
 */
#include "setup/editors/processes/ProcessEditing.h"

#include "common/records/SectionWire.h"
#include "common/text/Charsets.h"
#include "common/text/CodePages.h"
#include "setup/editors/processes/ProcessTexts.h"
#include "setup/editors/shared/EditorFiles.h"
#include "setup/editors/shared/RecordNames.h"
#include "setup/editors/shared/SectionFile.h"
#include "setup/editors/processes/ProcessLimits.h"
#include "setup/link/SetupCodePages.h"
#include "setup/link/bus/WireRefusal.h"
#include "setup/link/bus/ProcessCommands.h"
#include "setup/editors/shared/AsReadLimits.h"
#include "setup/editors/shared/FieldLimit.h"
#include "setup/editors/shared/TransferReport.h"

namespace setup {

namespace {

constexpr int kNameBoxLength = 14;

}  // namespace

ProcessEditing::ProcessEditing(const EditorContext& context, const TProcesProj& record, bool washing)
    : context_(context)
    , record_(record)
    , washing_(washing)
{
}

QString ProcessEditing::subject() const
{
    return subjectText(washing_ ? TransferSubject::WashingProcess : TransferSubject::Process, record_.number);
}

// Decodes with the code page of the settings, the same setting takeControls uses for encoding, so
// a name survives the round trip as long as that setting does not change between the two.
QString ProcessEditing::nameText() const
{
    return text::decode(text::ansiPageOf(context_.settings.codePage), record_.name);
}

void ProcessEditing::takeControls(const QString& name, int endCondition, const RelayPattern& relays,
                                  const std::array<qint16, 5>& setValues)
{
    record_.name = recordName(name, context_.settings.codePage, TProcesProj::NameMax);
    // The last valid index is EndConditionCount - 1; the stored condition is passed along with the
    // box's index.
    record_.endCondition = takenFromBox(endCondition, record_.endCondition, 0, EndConditionCount - 1);
    record_.relays = relays;
    record_.setValues = setValues;
}

SectionTransferResult ProcessEditing::read()
{
    ProcessTransfer transfer(context_, washing_);
    // Reads straight into the working copy, so this has to finish before the record and the result
    // are handed on together.
    const SectionTransferResult result = transfer.readProcess(record_);
    return controllerHoldsRecord(context_, section(), table(), record_, result);
}

SectionTransferResult ProcessEditing::send()
{
    const bool washing = washing_;
    // The limits are checked first, and the wire check runs when they raise no refusal. Either
    // refusal ends the send as Failed before a transfer is made.
    if (refusedForLimits(
            context_.prompt,
            recordOutOfLimits(context_, section(), table(), record_,
                              [washing](const TProcesProj& r, int n) { return processOutOfLimits(r, washing, n); }))
        || setuplink::refusedForWire(
            context_.prompt,
            (washing_ ? setuplink::TransferSection::WashingProcesses : setuplink::TransferSection::Processes),
            [&](setup::wire::WireCheck& check) {
                // Numbers count from 1 and wire indexes from 0, so process 3 is checked as index
                // 2. The return value is dropped, as the outcome is gathered in check.
                setup::sectionwire::oneProcessNameInner(record_, record_.number - 1, washing_, {}, &check);
            }))
        return SectionTransferResult::Failed;
    ProcessTransfer transfer(context_, washing_);
    return controllerHoldsRecord(context_, section(), table(), record_, transfer.sendProcess(record_));
}

bool ProcessEditing::load(const QString& path)
{
    QList<QByteArray> records;
    QString error;
    // Asks for one record of the process size; on failure the error is reported and the working
    // copy stays as it was.
    if (!loadSectionFile(path, TProcesProj::Size, 1, records, error)) {
        reportFileError(context_, false, path, error);
        return false;
    }
    // A file without records counts as success and changes nothing.
    if (records.isEmpty())
        return true;
    // The number stored in the file is discarded: a file saved from process 3 and loaded into
    // process 5 must stay process 5, or a later send would go to the wrong place.
    const qint32 number = record_.number;
    record_ = TProcesProj::unpack(records.first(), 0);
    record_.number = number;
    return true;
}

bool ProcessEditing::save(const QString& path)
{
    // The buffer has the full record size from the start, because packInto writes into it at an
    // offset.
    QByteArray bytes(TProcesProj::Size, '\0');
    record_.packInto(bytes, 0);
    const QString error = saveSectionFile(path, {bytes});
    // An empty error text is how saveSectionFile reports success.
    if (!error.isEmpty()) {
        reportFileError(context_, true, path, error);
        return false;
    }
    return true;
}

}  // namespace setup
