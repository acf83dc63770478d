/*
 * Moves alarm data between the project, the controller and files, for one alarm or for the whole
 * list. The single-alarm class changes only its own copy: control values are taken into it, and
 * its reads, sends, loads and saves work on that copy. The list class keeps no records and goes to
 * the project's table on each call, so it sees the table as it stands. Both send paths check the
 * limits before a transfer is created, and both hand the transfer's result on to a shared helper
 * together with the section it concerns.
 */
#include "setup/editors/alarms/AlarmEditing.h"

#include "common/records/SectionWire.h"
#include "common/text/Charsets.h"
#include "common/text/CodePages.h"
#include "setup/editors/alarms/AlarmChoices.h"
#include "setup/editors/shared/SectionListing.h"
#include "setup/editors/shared/SectionTableFiles.h"
#include "setup/editors/alarms/AlarmLimits.h"
#include "setup/link/SetupCodePages.h"
#include "setup/link/bus/WireRefusal.h"
#include "setup/link/bus/AlarmCommands.h"
#include "setup/editors/shared/AsReadLimits.h"
#include "setup/editors/shared/FieldLimit.h"
#include "setup/editors/shared/TransferReport.h"

namespace setup {

namespace {

using S = setuplink::TransferSection;

}  // namespace

// The two cuts count different things: `boxLength` limits the typed characters before encoding,
// `maxLength` the bytes left after folding. With a box of 14, a 16-character text loses its last
// two characters before it is encoded. Folding needs the same code page as the encoding, because
// it works on the encoded bytes.
QByteArray foldedName(const QString& typed, int boxLength, int strona, int maxLength)
{
    return UsunPolskieZnaki(text::encode(text::ansiPageOf(strona), typed.left(boxLength)), strona).left(maxLength);
}

AlarmEditing::AlarmEditing(const EditorContext& context, const TAlarmProj& record)
    : context_(context)
    , record_(record)
{
}

QString AlarmEditing::subject() const
{
    return subjectText(TransferSubject::Alarm, record_.number);
}

QString AlarmEditing::messageText() const
{
    return text::decode(text::ansiPageOf(context_.settings.codePage), record_.message);
}

// Each number goes in with the value held so far and its permitted range, so that takenFromBox can
// choose between the two. The message and the switches have no such fallback and are replaced
// outright.
void AlarmEditing::takeControls(const QString& message, int delay, int status, int relayLogic,
                                const RelayPattern& relays)
{
    // The upper bound is the last combo index, not the count: three logic texts give 0 to 2.
    record_.relayLogic = takenFromBox(relayLogic, record_.relayLogic, 0, RelayLogicCount - 1);
    record_.status = takenFromBox(status, record_.status, 0, AlarmStatusCount - 1);
    record_.delay = takenFromBox(delay, record_.delay, 0, AlarmDelayMax);
    record_.message = foldedName(message, AlarmMessageBoxLength, context_.settings.codePage, TAlarmProj::MessageMax);
    record_.relays = relays;
}

SectionTransferResult AlarmEditing::read()
{
    AlarmTransfer transfer(context_);
    const SectionTransferResult result = transfer.readAlarm(record_);
    return controllerHoldsRecord(context_, S::Alarms, &TProjekt::alarms, record_, result);
}

SectionTransferResult AlarmEditing::send()
{
    // The limits are tested first, and the wire check runs only if they pass, so one attempt is
    // not refused twice. The wire check takes a zero-based slot, hence alarm 1 is passed as 0.
    if (refusedForLimits(context_.prompt,
                         recordOutOfLimits(context_, S::Alarms, &TProjekt::alarms, record_, alarmOutOfLimits))
        || setuplink::refusedForWire(context_.prompt, setuplink::TransferSection::Alarms,
                                     [&](setup::wire::WireCheck& check) {
                                         setup::sectionwire::singleAlarmInner(record_, record_.number - 1, {}, &check);
                                     }))
        return SectionTransferResult::Failed;
    AlarmTransfer transfer(context_);
    // The send is an argument of the outer call, so it has finished before controllerHoldsRecord
    // receives its result.
    return controllerHoldsRecord(context_, S::Alarms, &TProjekt::alarms, record_, transfer.sendAlarm(record_));
}

bool AlarmEditing::load(const QString& path)
{
    // The load overwrites the whole record, number included, so the number is set aside first.
    // Loading a file saved from alarm 2 into alarm 5 leaves it alarm 5.
    const qint32 number = record_.number;
    if (!loadOneRecord(context_, path, record_))
        return false;
    record_.number = number;
    return true;
}

bool AlarmEditing::save(const QString& path)
{
    // The record is wrapped in a one-item table so that the writer of whole tables serves here
    // too, with a count of 1.
    return saveRecords<TAlarmProj>(context_, path, QVector<TAlarmProj>{record_}, 1);
}

QString AlarmListing::subject()
{
    return subjectText(TransferSubject::Alarms);
}

AlarmListing::AlarmListing(const EditorContext& context)
    : context_(context)
{
}

int AlarmListing::rowCount() const
{
    // Taking the smaller number keeps row loops inside a table that is too short: 5 alarms held
    // give 5 rows, while a longer table is cut to AlarmCount.
    return std::min(int(ProjectLayout::AlarmCount), int(context_.document.projekt().alarms.size()));
}

QStringList AlarmListing::rowTexts(int row) const
{
    const auto& alarms = context_.document.projekt().alarms;
    // A row outside the table gives an empty list instead of an invalid index.
    if (row < 0 || row >= alarms.size())
        return {};
    const TAlarmProj& a = alarms[row];
    return {QString::number(row + 1), text::decode(text::ansiPageOf(context_.settings.codePage), a.message),
            QString::number(a.delay), QString::number(a.status), QString::number(a.relayLogic)};
}

bool AlarmListing::edit(int nr, const AlarmOpener& opener)
{
    return editNumberedSlotCopy(context_, context_.document.projekt().alarms, nr, rowCount(), opener);
}

SectionTransferResult AlarmListing::read()
{
    AlarmTransfer transfer(context_);
    return controllerHoldsSection(context_, S::Alarms, transfer.readAlarms());
}

SectionTransferResult AlarmListing::send()
{
    // The helper's callback also receives the PID set, which is ignored because alarm limits
    // depend on the project's alarms alone.
    if (sendRefusedForLimits(context_, S::Alarms,
                             [](const TProjekt& p, const PidSet&) { return alarmTableOutOfLimits(p); }))
        return SectionTransferResult::Failed;
    AlarmTransfer transfer(context_);
    return controllerHoldsSection(context_, S::Alarms, transfer.sendAlarms());
}

bool AlarmListing::load(const QString& path)
{
    return loadTable(context_, path, context_.document.projekt().alarms, rowCount());
}

bool AlarmListing::save(const QString& path)
{
    return saveRecords<TAlarmProj>(context_, path, context_.document.projekt().alarms, rowCount());
}

report::SiatkaDoDruku AlarmListing::printout(const QString& title, const QStringList& columnTitles) const
{
    // Rows come from rowTexts, so `columnTitles` must follow its order of five columns.
    return listPrintout(title, columnTitles, rowCount(), [this](int r) { return rowTexts(r); });
}

}  // namespace setup
