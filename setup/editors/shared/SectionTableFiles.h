#pragma once

#include <QVector>

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/shared/EditorFiles.h"
#include "setup/editors/shared/SectionFile.h"

// The section files of the tables whose records pack and unpack themselves: one
// record over a window's copy, or the first slots of a project table. Failures are
// reported and give false.
namespace setup {

// Reads the first record of the file into `record`; nothing changes for an empty file.
template <typename Record>
bool loadOneRecord(const EditorContext& context, const QString& path, Record& record)
{
    QList<QByteArray> records;
    QString error;
    if (!loadSectionFile(path, Record::Size, 1, records, error)) {
        reportFileError(context, false, path, error);
        return false;
    }
    if (!records.isEmpty())
        record = Record::unpack(records.first(), 0);
    return true;
}

// Reads records into slots 1, 2, ... of `table` until the file ends or `count` are in.
// True (and `loaded` set) when the file could be read.
template <typename Record>
bool loadTable(const EditorContext& context, const QString& path, QVector<Record>& table, int count,
               int* loaded = nullptr)
{
    QList<QByteArray> records;
    QString error;
    if (!loadSectionFile(path, Record::Size, std::min(count, int(table.size())), records, error)) {
        reportFileError(context, false, path, error);
        return false;
    }
    for (int i = 0; i < records.size(); ++i)
        table[i] = Record::unpack(records[i], 0);
    if (loaded)
        *loaded = int(records.size());
    if (!records.isEmpty())
        context.changed();
    return true;
}

// Writes the first `count` records (one when given a single record) in slot order.
template <typename Record, typename Container>
bool saveRecords(const EditorContext& context, const QString& path, const Container& records, int count)
{
    QList<QByteArray> out;
    for (int i = 0; i < count && i < int(records.size()); ++i) {
        QByteArray bytes(Record::Size, '\0');
        records[i].packInto(bytes, 0);
        out << bytes;
    }
    const QString error = saveSectionFile(path, out);
    if (!error.isEmpty()) {
        reportFileError(context, true, path, error);
        return false;
    }
    return true;
}

}  // namespace setup
