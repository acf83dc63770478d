/*
 * Stores byte records back to back and splits a file into equal chunks again. Both ways hand
 * failures back as Qt's error string, the save as its return value and the load through `error`.
 */
#include "setup/editors/shared/SectionFile.h"

#include <QFile>
#include <QSaveFile>

namespace setup {

QString saveSectionFile(const QString& path, const QList<QByteArray>& records)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    for (const QByteArray& r : records) {
        if (file.write(r) != r.size()) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

bool loadSectionFile(const QString& path, int recordSize, int maxRecords, QList<QByteArray>& records, QString& error)
{
    records.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    while (records.size() < maxRecords) {
        const QByteArray r = file.read(recordSize);
        // A failed read comes back short just like the end of the file, so the error state tells
        // them apart. With recordSize 100, a 250-byte file gives two records, and the 50 bytes
        // left end the loop.
        if (r.size() < recordSize) {
            if (file.error() != QFileDevice::NoError) {
                error = file.errorString();
                records.clear();
                return false;
            }
            break;  // the end of the file, or a short last record
        }
        records.append(r);
    }
    return true;
}

}  // namespace setup
