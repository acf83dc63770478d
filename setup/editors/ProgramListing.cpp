/*
 * Serves the rows of the program list and carries out editing, controller transfer, disk files and
 * printing on the programs held by the document. Rows count from 0 and program numbers from 1. An
 * accepted edit, or a load that yields records, marks the document as changed; a failed load or
 * save is reported and returns false.
 */
#include "setup/editors/ProgramListing.h"

#include "common/text/Charsets.h"
#include "common/text/CodePages.h"
#include "setup/editors/ProgramEditing.h"
#include "setup/editors/SectionFile.h"

namespace setup {

ProgramListing::ProgramListing(const EditorContext& context)
    : context_(context)
{
}

int ProgramListing::rowCount() const
{
    // The list, the disk file and the printout all take their length from here, so programs beyond
    // programsShown are in none of them.
    return std::min(context_.build.programsShown, int(context_.document.projekt().programs.size()));
}

int ProgramListing::number(int row) const
{
    return row + 1;
}

QString ProgramListing::name(int row) const
{
    const auto& programs = context_.document.projekt().programs;
    if (row < 0 || row >= programs.size())
        return {};
    return text::decode(text::ansiPageOf(context_.settings.codePage), programs[row].name);
}

bool ProgramListing::edit(int nr, const ProgramOpener& opener)
{
    auto& programs = context_.document.projekt().programs;
    // Checked against the whole vector, so a program beyond the listed rows can be edited by its
    // number too.
    if (nr <= 0 || nr > programs.size() || !opener)
        return false;
    TProgramProj copy = programs[nr - 1];
    // The slot decides the number, whatever the record held before.
    copy.number = nr;
    if (!opener(copy))
        return false;
    programs[nr - 1] = copy;
    context_.changed();
    return true;
}

ProgramTransferResult ProgramListing::read()
{
    ProgramTransfer transfer(context_);
    return transfer.readPrograms();
}

ProgramTransferResult ProgramListing::send()
{
    ProgramTransfer transfer(context_);
    return transfer.sendPrograms();
}

bool ProgramListing::load(const QString& path)
{
    QList<QByteArray> records;
    QString error;
    // A record's length depends on the step capacity, so the expected size and unpack() must use
    // the same value; otherwise fields would be read from the wrong places.
    const int capacity = context_.build.stepsPerProgram;
    if (!loadSectionFile(path, TProgramProj::sizeFor(capacity), rowCount(), records, error)) {
        reportFileError(context_, false, path, error);
        return false;
    }
    auto& programs = context_.document.projekt().programs;
    for (int i = 0; i < records.size(); ++i)
        programs[i] = TProgramProj::unpack(records[i], 0, capacity);
    if (!records.isEmpty())
        context_.changed();
    return true;
}

bool ProgramListing::save(const QString& path)
{
    QList<QByteArray> records;
    const auto& programs = context_.document.projekt().programs;
    for (int i = 0; i < rowCount(); ++i)
        records << programs[i].pack();
    const QString error = saveSectionFile(path, records);
    if (!error.isEmpty()) {
        reportFileError(context_, true, path, error);
        return false;
    }
    return true;
}

report::SiatkaDoDruku ProgramListing::printout(const QString& title, const QStringList& columnTitles) const
{
    report::SiatkaDoDruku sheet;
    sheet.tytul = title;
    sheet.kolumny = columnTitles;
    sheet.szerokosci = {50, 380};
    for (int r = 0; r < rowCount(); ++r)
        sheet.wiersze << QStringList{QString::number(number(r)), name(r)};
    return sheet;
}

}  // namespace setup
