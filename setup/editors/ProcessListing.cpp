/*
 * Serves the rows of a process list and carries out the actions on it, for either the ordinary or
 * the washing processes. A flag set at construction picks which table of the project is used; no
 * records are cached here, so edits and loads land directly in the document. Rows count from 0,
 * process numbers from 1. An accepted edit, or a load that yields at least one record, marks the
 * document as changed, while controller transfers go to a ProcessTransfer built for the call.
 */
#include "setup/editors/ProcessListing.h"

#include "common/text/Charsets.h"
#include "common/text/CodePages.h"
#include "setup/editors/ProgramEditing.h"
#include "setup/editors/SectionFile.h"

namespace setup {

ProcessListing::ProcessListing(const EditorContext& context, bool washing)
    : context_(context)
    , washing_(washing)
{
}

// Const, yet it returns a writable reference: the records belong to the document, not to the
// listing.
QVector<TProcesProj>& ProcessListing::table() const
{
    TProjekt& p = context_.document.projekt();
    return washing_ ? p.washingProcesses : p.processes;
}

int ProcessListing::rowCount() const
{
    const int size = washing_ ? context_.build.washingProcessCount : context_.build.processCount;
    // The smaller of the two counts keeps rows inside the table even when the build names more
    // processes than it holds.
    return std::min(size, int(table().size()));
}

int ProcessListing::number(int row) const
{
    return row + 1;
}

QString ProcessListing::name(int row) const
{
    const auto& list = table();
    if (row < 0 || row >= list.size())
        return {};
    return text::decode(text::ansiPageOf(context_.settings.codePage), list[row].name);
}

// Stored values count from 0, so 0 shows as 1 and 24 as 25; a row outside the table gives 0.
int ProcessListing::endConditionColumn(int row) const
{
    const auto& list = table();
    return row >= 0 && row < list.size() ? list[row].endCondition + 1 : 0;
}

bool ProcessListing::hasEndConditionColumn() const
{
    return context_.build.kind == BuildKind::SetupQvex500;
}

QStringList ProcessListing::rowTexts(int row) const
{
    QStringList texts{QString::number(number(row)), name(row)};
    if (hasEndConditionColumn())
        texts << QString::number(endConditionColumn(row));
    return texts;
}

bool ProcessListing::edit(int nr, const ProcessOpener& opener)
{
    auto& list = table();
    if (nr <= 0 || nr > rowCount() || !opener)
        return false;
    // The opener works on a copy, so a cancelled edit leaves the table as it was.
    TProcesProj copy = list[nr - 1];
    copy.number = nr;
    if (!opener(copy))
        return false;
    list[nr - 1] = copy;
    context_.changed();
    return true;
}

SectionTransferResult ProcessListing::read()
{
    ProcessTransfer transfer(context_, washing_);
    return transfer.readProcesses();
}

SectionTransferResult ProcessListing::send()
{
    ProcessTransfer transfer(context_, washing_);
    return transfer.sendProcesses();
}

bool ProcessListing::load(const QString& path)
{
    QList<QByteArray> records;
    QString error;
    if (!loadSectionFile(path, TProcesProj::Size, rowCount(), records, error)) {
        reportFileError(context_, false, path, error);
        return false;
    }
    auto& list = table();
    // Rows beyond the records that came back keep their values.
    for (int i = 0; i < records.size(); ++i)
        list[i] = TProcesProj::unpack(records[i], 0);
    if (!records.isEmpty())
        context_.changed();
    return true;
}

bool ProcessListing::save(const QString& path)
{
    QList<QByteArray> records;
    const auto& list = table();
    for (int i = 0; i < rowCount(); ++i) {
        // The buffer has its full size before packInto writes at offset 0; load() asks for records
        // of this same size.
        QByteArray bytes(TProcesProj::Size, '\0');
        list[i].packInto(bytes, 0);
        records << bytes;
    }
    const QString error = saveSectionFile(path, records);
    if (!error.isEmpty()) {
        reportFileError(context_, true, path, error);
        return false;
    }
    return true;
}

report::SiatkaDoDruku ProcessListing::printout(const QString& title, const QStringList& columnTitles) const
{
    report::SiatkaDoDruku sheet;
    sheet.tytul = title;
    sheet.kolumny = columnTitles;
    // A third width goes with the third text that rowTexts() adds; the caller's titles must match.
    sheet.szerokosci = hasEndConditionColumn() ? QList<int>{50, 380, 80} : QList<int>{50, 380};
    for (int r = 0; r < rowCount(); ++r)
        sheet.wiersze << rowTexts(r);
    return sheet;
}

}  // namespace setup
