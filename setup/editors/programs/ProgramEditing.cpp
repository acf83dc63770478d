/*
 * Keeps the edits of one program apart from the project. Cell texts, limits and the parsing of
 * typed values come from programgrid, and controller traffic goes through ProgramTransfer. Two
 * records carry the state: record_, which edits change, and held_, against which a send decides
 * what must be checked. A completed read makes the two equal; a load or a send leaves held_ as it
 * was. The washing program, told by its number, sits in its own field of the project, so the
 * as-read and on-disk bookkeeping branches for it.
 */
#include "setup/editors/programs/ProgramEditing.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "common/prompt/Prompt.h"
#include "common/text/Charsets.h"
#include "common/text/CodePages.h"
#include "setup/editors/shared/AsReadLimits.h"
#include "setup/editors/shared/EditorFiles.h"
#include "setup/editors/shared/ReadOverEdits.h"
#include "setup/editors/programs/ProgramStepTable.h"
#include "setup/editors/shared/SectionFile.h"
#include "setup/editors/programs/ProgramLimits.h"
#include "setup/link/SetupCodePages.h"

namespace setup {

namespace {

// Counted in characters of the typed text, before encoding; TProgramProj::NameMax limits the
// encoded bytes afterwards.
constexpr int kNameBoxLength = 14;

}  // namespace

// held_ starts equal to the record, so values already outside their limits when the editor opens
// do not block a send. The context is kept by reference and has to outlive this object.
ProgramEditing::ProgramEditing(const EditorContext& context, const TProgramProj& record)
    : context_(context)
    , record_(record)
    , held_(record)
{
}

int ProgramEditing::rows() const
{
    return programgrid::stepRows(context_.build, record_);
}

QString ProgramEditing::cell(int step, int column, const QString& noData) const
{
    return programgrid::cellText(context_.build, context_.document.projekt(), record_, step, column,
                                 context_.settings.codePage, noData);
}

QStringList ProgramEditing::processItems(const QString& noData) const
{
    return programgrid::processItems(context_.build, context_.document.projekt(), isWashingProgram(),
                                     context_.settings.codePage, noData);
}

QString ProgramEditing::nameText() const
{
    return text::decode(text::ansiPageOf(context_.settings.codePage), record_.name);
}

void ProgramEditing::setNameText(const QString& typed)
{
    const int strona = context_.settings.codePage;
    // Upper-casing and cutting work on the Unicode text, so the length counts letters whatever the
    // code page; only then is the text encoded and its Polish letters folded.
    const QString shown = typed.toUpper().left(kNameBoxLength);
    QByteArray ansi = UsunPolskieZnaki(text::encode(text::ansiPageOf(strona), shown), strona);
    record_.name = ansi.left(TProgramProj::NameMax);
}

QString ProgramEditing::editorText(int step, int column) const
{
    // The SetupQvex500 grid shows 30 rows without looking at the record, so a row may have no step
    // behind it.
    if (step < 0 || step >= record_.steps.size())
        return {};
    const TKrokProj& s = record_.steps[step];
    // Delta is held in tenths: 125 is edited as "12.5".
    if (column == programgrid::Delta)
        return QString::number(s.delta / 10.0, 'f', 1);
    return QString::number(programgrid::field(s, column));
}

void ProgramEditing::takeProcess(int step, int itemIndex)
{
    if (step < 0 || step >= record_.steps.size())
        return;
    // Item 0 of the combo is the "no data" entry, so the index is the process number itself. A
    // combo without a selection gives -1, stored as 0.
    programgrid::setField(record_.steps[step], programgrid::Process, std::max(itemIndex, 0));
}

void ProgramEditing::takeTyped(int step, int column, const QString& typed)
{
    // The step number is not editable and the process goes through takeProcess, so typed columns
    // begin at Hours.
    if (step < 0 || step >= record_.steps.size() || column < programgrid::Hours || column >= programgrid::kColumns)
        return;
    const programgrid::Taken t = column == programgrid::Delta ? programgrid::takeDelta(context_.build, typed)
                                                              : programgrid::takeInteger(context_.build, column, typed);
    if (!t.message.isEmpty())
        context_.prompt.ownMessage(t.message);
    if (!t.refused)
        programgrid::setField(record_.steps[step], column, t.stored);
}

ProgramTransferResult ProgramEditing::read()
{
    ProgramTransfer transfer(context_);
    // readProgram replaces record_ only once all its blocks have arrived, so a failed read loses
    // no edits.
    const ProgramTransferResult result = transfer.readProgram(record_);
    if (result == ProgramTransferResult::Completed) {
        held_ = record_;
        controllerHolds();
    }
    return result;
}

QString ProgramEditing::heldOutOfLimitsNote() const
{
    // Judges record_, which equals held_ only until the next edit, so this belongs right after a
    // completed read.
    const QVector<OutOfLimits> found = programOutOfLimits(context_.build, record_);
    return found.isEmpty() ? QString() : outOfLimitsMessage(heldOutOfLimitsHeading(), found);
}

ProgramTransferResult ProgramEditing::send()
{
    // A scratch copy for the limit check only. A field held as 70 and still 70 is blanked to 0
    // here, while 70 edited to 80 stays 80 and is checked. Steps beyond the shorter of the two
    // lists keep their values and are checked in full.
    TProgramProj changed = record_;
    // A value the controller holds unchanged is not checked: it goes back as it came.
    for (int k = 0; k < changed.steps.size() && k < held_.steps.size(); ++k)
        for (int column = programgrid::Process; column <= programgrid::PauseTime; ++column)
            if (programgrid::field(changed.steps[k], column) == programgrid::field(held_.steps[k], column))
                programgrid::setField(changed.steps[k], column, 0);
    if (refusedForLimits(context_.prompt, programOutOfLimits(context_.build, changed)))
        return ProgramTransferResult::Refused;
    ProgramTransfer transfer(context_);
    // Sends record_, not the blanked copy.
    const ProgramTransferResult result = transfer.sendProgram(record_);
    if (result == ProgramTransferResult::Completed)
        controllerHolds();
    return result;
}

bool ProgramEditing::holdsEdits() const
{
    if (!isWashingProgram())
        return recordHoldsEdits(context_, setuplink::TransferSection::Programs, &TProjekt::programs, record_);
    // The comparison works on a whole project, so an otherwise empty one carries the washing
    // program.
    TProjekt copy;
    copy.washingProgram = record_;
    return copyHoldsEdits(context_, setuplink::TransferSection::WashingProgram, copy, {});
}

void ProgramEditing::nowOnDisk() const
{
    if (!isWashingProgram()) {
        recordNowOnDisk(context_, setuplink::TransferSection::Programs, &TProjekt::programs, record_);
        return;
    }
    TProjekt copy;
    copy.washingProgram = record_;
    // The qualifier is required: inside the class the plain name finds this member, which takes no
    // arguments.
    setup::nowOnDisk(context_, setuplink::TransferSection::WashingProgram, copy, {}, 0, 0);
}

// Uses record_ as it stands, so it may run only after a completed transfer, when record and
// controller agree.
void ProgramEditing::controllerHolds()
{
    if (!isWashingProgram()) {
        controllerHoldsRecord(context_, setuplink::TransferSection::Programs, &TProjekt::programs, record_,
                              ProgramTransferResult::Completed);
        return;
    }
    TProjekt carrier;
    carrier.washingProgram = record_;
    context_.asRead.take(setuplink::TransferSection::WashingProgram, carrier, context_.document.pids());
}

bool ProgramEditing::load(const QString& path)
{
    QList<QByteArray> records;
    QString error;
    // The record size follows the build's steps per program, so the same size must be used for
    // unpacking below.
    const int size = TProgramProj::sizeFor(context_.build.stepsPerProgram);
    if (!loadSectionFile(path, size, 1, records, error)) {
        reportFileError(context_, false, path, error);
        return false;
    }
    if (records.isEmpty())
        return true;  // a short record is skipped
    // The number picks the project slot and tells the washing program apart, so the file's number
    // must not win: a file saved from program 7 and opened in program 12 stays program 12.
    const qint32 number = record_.number;
    record_ = TProgramProj::unpack(records.first(), 0, context_.build.stepsPerProgram);
    record_.number = number;
    // Values outside the limits are reported but kept. As held_ is not renewed, a send still
    // checks those that differ from it.
    const QVector<OutOfLimits> found = programOutOfLimits(context_.build, record_);
    if (!found.isEmpty())
        context_.prompt.ownMessage(openedOutOfLimitsText(path, found));
    return true;
}

bool ProgramEditing::save(const QString& path)
{
    const QString error = saveSectionFile(path, {record_.pack()});
    if (!error.isEmpty()) {
        reportFileError(context_, true, path, error);
        return false;
    }
    return true;
}

report::SiatkaDoDruku ProgramEditing::printout(const QStringList& columnTitles, const QString& noData) const
{
    report::SiatkaDoDruku sheet;
    // The name is filled in last, so a "%1" inside it is not taken for a placeholder.
    sheet.tytul = QStringLiteral("Program %1: %2").arg(record_.number).arg(nameText());
    sheet.kolumny = columnTitles;
    for (int r = 0; r < rows(); ++r) {
        QStringList row;
        // Trimmed because cell() pads numbers with spaces to align them in the grid.
        for (int c = 0; c < programgrid::kPrintedColumns; ++c)
            row << cell(r, c, noData).trimmed();
        sheet.wiersze << row;
    }
    return sheet;
}

}  // namespace setup
