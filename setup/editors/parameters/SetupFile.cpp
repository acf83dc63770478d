/*
 * Converts the setup words to and from one fixed-size record, leaving the file access to the
 * section file functions.
 */
#include "setup/editors/parameters/SetupFile.h"

#include <QCoreApplication>
#include <QtEndian>

#include "setup/editors/shared/SectionFile.h"

namespace setup {

QString setupFileFilter()
{
    return QStringLiteral("HLS|*.hvs");
}

QString saveSetupFile(const QString& path, const setuplink::SetupBlock& words)
{
    QByteArray record(kSetupFileSize, '\0');
    // Word i starts at byte 2 * i, so word 100 fills bytes 200 and 201, the last two.
    for (std::size_t i = 0; i < words.size(); ++i)
        qToLittleEndian<qint16>(words[i], record.data() + 2 * i);
    return saveSectionFile(path, {record});
}

bool loadSetupFile(const QString& path, setuplink::SetupBlock& words, QString& error)
{
    QList<QByteArray> records;
    if (!loadSectionFile(path, kSetupFileSize, 1, records, error))
        return false;
    // Loading can succeed without yielding a record, and first() needs a non-empty list.
    if (records.isEmpty()) {
        error = QCoreApplication::translate("setup::EditorFiles", "Plik jest za krótki.");
        return false;
    }
    const QByteArray& record = records.first();
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = qFromLittleEndian<qint16>(record.constData() + 2 * i);
    return true;
}

}  // namespace setup
