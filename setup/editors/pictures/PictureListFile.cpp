/*
 * Reads and writes the text files that list picture paths, and moves the two packed picture files
 * next to such a list. Lists are converted through the system's local 8-bit encoding in both
 * directions. Functions that write or move return an empty result on success and the reason
 * otherwise, which the caller is left to show.
 */
#include "setup/editors/pictures/PictureListFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "setup/editors/pictures/PicturePacking.h"

namespace setup {

namespace {

// Replaces `target` by `source`: a rename on one file system, else a copy under a
// temporary name beside the target, renamed over it, and the source removed.
QString moveReplacing(const QString& source, const QString& target)
{
    // On POSIX systems rename replaces an existing target in one step, so no earlier delete is
    // needed.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0)
        return {};
    // EXDEV means source and target lie on different file systems, the one case a copy can solve.
    // Other errors end here with the system's text; errno must be read before another call can
    // change it.
    if (errno != EXDEV)
        return QString::fromLocal8Bit(std::strerror(errno));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();
    const QByteArray bytes = in.readAll();
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return out.errorString();
    in.close();
    // Comes after the commit, so a failed copy leaves the source in place.
    QFile::remove(source);
    return {};
}

}  // namespace

bool readPictureList(const QString& path, QStringList& rows, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    // Collected in a local list, and `rows` is assigned once reading is done.
    QStringList read;
    for (QByteArray line : file.readAll().split('\n')) {
        // Lines are split at LF, so the CR of a CRLF ending is cut off here. "a.grf\r\n\r\n" gives
        // one row, "a.grf". Spaces around a path are kept.
        while (line.endsWith('\r'))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            read << QString::fromLocal8Bit(line);
    }
    rows = read;
    return true;
}

QString writePictureList(const QString& path, const QStringList& rows, bool namesOnly)
{
    QByteArray text;
    for (const QString& row : rows)
        text += (namesOnly ? pictureFileName(row) : row).toLocal8Bit() + "\r\n";
    QSaveFile file(path);
    // The old list stays in place until commit(), so a failed write does not leave half a list.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return file.errorString();
    return {};
}

QString packFileBesideList(const QString& listPath, const QString& extension)
{
    const QFileInfo info(listPath);
    const QString name = info.fileName();
    // The first dot counts, not the last: "menu.v2.grf" with ".mgw" becomes "menu.mgw". A name
    // without a dot is kept whole.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return info.dir().filePath((dot < 0 ? name : name.left(dot)) + extension);
}

MoveError movePackBesideList(const QString& programFolder, const QString& listPath)
{
    const QDir folder(programFolder);
    const std::pair<const char*, const char*> files[] = {{kPictureImageFile, ".mgw"}, {kPictureIndexFile, ".mgk"}};
    for (const auto& [packed, extension] : files) {
        const QString source = folder.filePath(QString::fromLatin1(packed));
        const QString target = packFileBesideList(listPath, QString::fromLatin1(extension));
        // A list named "tmpfile.grf" in the program folder gives targets equal to the sources,
        // which leaves nothing to move.
        if (QFileInfo(source).absoluteFilePath() == QFileInfo(target).absoluteFilePath())
            continue;
        // The image goes first, then the index. If the index fails, the image has already been
        // moved.
        const QString reason = moveReplacing(source, target);
        if (!reason.isEmpty())
            return {target, reason};
    }
    return {};
}

}  // namespace setup
