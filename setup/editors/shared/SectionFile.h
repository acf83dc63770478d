#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The editors' own files: a plain sequence of fixed-size records without a header.
namespace setup {

// Writes the records to a temporary name beside `path` and renames it over `path`
// only when every byte went out; the old file stays otherwise. Empty on success,
// else the system's reason.
QString saveSectionFile(const QString& path, const QList<QByteArray>& records);

// Reads records of `recordSize` bytes from the start of the file until the file
// ends or `maxRecords` were read; a short last record is skipped. False (with the
// reason) when the file cannot be opened or read.
bool loadSectionFile(const QString& path, int recordSize, int maxRecords, QList<QByteArray>& records, QString& error);

}  // namespace setup
