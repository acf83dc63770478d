/*
 * Encodes the whole text in memory and writes it in one call, so a short write shows as a byte
 * count mismatch and the commit that replaces the target is not reached.
 */
#include "vyx/history/TextFile1251.h"

#include <QSaveFile>

#include "common/text/Charsets.h"

namespace vyx {

bool zapiszTekst1251(const QString& fileName, const QStringList& lines, QString* error)
{
    QSaveFile file(fileName);
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += text::encode(text::CodePage::Windows1251, line) + "\r\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace vyx
