/*
 * Turns picture files into one data image with an offset per row, and cuts both into pages for the
 * controller. packPictures() resolves each row to a file, parses its text with pictureBytes() and
 * appends the result. The same offsets then go out in two forms: decimal lines for the index file
 * and 32-bit numbers for the index pages.
 */
#include "setup/editors/pictures/PicturePacking.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <memory>
#include <vector>

#include "common/bus/ByteToolkit.h"
#include "common/text/TextUtils.h"

namespace setup {

namespace {

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int lastSeparator(const QString& path)
{
    // The larger index wins, so mixed separators work. With neither present the result is -1,
    // which makes pictureFileName() return the whole path.
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

bool hasSeparator(const QString& path)
{
    return lastSeparator(path) >= 0;
}

// The folder part as the original tool sees it: up to the last separator or drive colon.
bool hasFolderPart(const QString& path)
{
    return hasSeparator(path) || path.contains(QLatin1Char(':'));
}

QList<QByteArray> pagesOf(const QByteArray& bytes)
{
    QList<QByteArray> pages;
    for (qsizetype at = 0; at < bytes.size(); at += kPicturePageSize)
        pages << bytes.mid(at, kPicturePageSize).leftJustified(kPicturePageSize, '\xFF');
    return pages;
}

}  // namespace

QByteArray pictureBytes(const QByteArray& fileText)
{
    // Skipping to the brace keeps any text before it, such as a declaration, from being taken for
    // data.
    const qsizetype brace = fileText.indexOf('{');
    if (brace < 0)
        return {};
    // The bytes are gathered as hexadecimal groups ("1f ") and turned back into bytes.
    QString groups;
    int count = 0;
    // Four characters are needed for a match, hence the bound. "{0x1F,0xA}" yields the single byte
    // 1F, because "0xA}" lacks a second digit.
    for (qsizetype i = brace + 1; i + 3 < fileText.size(); ++i) {
        if (fileText.at(i) != '0' || (fileText.at(i + 1) != 'x' && fileText.at(i + 1) != 'X'))
            continue;
        const char hi = fileText.at(i + 2);
        const char lo = fileText.at(i + 3);
        if (!isHexDigit(hi) || !isHexDigit(lo))
            continue;
        groups += QString::fromLatin1(QByteArray().append(hi).append(lo)).toLower() + QLatin1Char(' ');
        ++count;
        // With the loop's own step this passes all four characters of the constant.
        i += 3;
    }
    return text::TekstHexNaBajty(groups, count);
}

QString pictureFileName(const QString& path)
{
    return path.mid(lastSeparator(path) + 1);
}

QString resolvePicturePath(const QString& rowPath, const PicturePaths& paths)
{
    QString path = rowPath;
    // A plain "a.grf" gets the program folder here and so contains a separator, which makes the
    // next test pass it by. "c:a.grf" has a folder part but no separator, so it falls through to
    // the list folder.
    if (paths.currentFolderOnly || !hasFolderPart(path))
        path = QDir(paths.programFolder).filePath(pictureFileName(path));
    if (!hasSeparator(path))
        path = text::AddSlash(paths.lastListFolder) + path;
    return path;
}

PicturePack packPictures(const QStringList& rows, const PicturePaths& paths)
{
    PicturePack pack;
    for (const QString& row : rows) {
        // Recorded before the file is tried, so offsets and rows stay in step. Pictures of 100
        // bytes, none found and 50 bytes give the offsets 0, 100, 100.
        pack.offsets << quint32(pack.image.size());
        const QString path = resolvePicturePath(row, paths);
        QFile file(path);
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
            // The resolved path is stored, not the row text, so the report shows where the file
            // was looked for.
            pack.missing << path;
            continue;
        }
        pack.image += pictureBytes(file.readAll());
    }
    return pack;
}

QByteArray pictureIndexText(const QList<quint32>& offsets)
{
    QByteArray text;
    for (quint32 offset : offsets)
        text += QByteArray::number(offset) + "\r\n";
    return text;
}

PackFileError writePackFiles(const PicturePack& pack, const QString& folder)
{
    const QDir dir(folder);
    const std::pair<QString, QByteArray> files[] = {
        {dir.filePath(QString::fromLatin1(kPictureImageFile)), pack.image},
        {dir.filePath(QString::fromLatin1(kPictureIndexFile)), pictureIndexText(pack.offsets)},
    };
    // Both files are written in full under temporary names before either is committed. An early
    // return destroys the pending QSaveFile objects, which drops their temporary files and leaves
    // the old ones untouched.
    std::vector<std::unique_ptr<QSaveFile>> pending;
    for (const auto& [name, bytes] : files) {
        auto file = std::make_unique<QSaveFile>(name);
        if (!file->open(QIODevice::WriteOnly) || file->write(bytes) != bytes.size())
            return {name, file->errorString()};
        pending.push_back(std::move(file));
    }
    for (auto& file : pending)
        if (!file->commit())
            return {file->fileName(), file->errorString()};
    return {};
}

QList<QByteArray> pictureIndexPages(const QList<quint32>& offsets)
{
    // Four bytes an offset: 100 becomes 00 00 00 64, and 67 offsets take 268 bytes, which is two
    // pages.
    QByteArray bytes;
    for (quint32 offset : offsets)
        bus::appendU32Be(bytes, offset);
    return pagesOf(bytes);
}

QList<QByteArray> pictureDataPages(const QByteArray& image)
{
    return pagesOf(image);
}

}  // namespace setup
