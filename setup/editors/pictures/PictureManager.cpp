/*
 * Keeps the list of picture paths and runs the steps behind loading, saving and sending it. Saving
 * and sending both go through pack(), which resolves the rows with paths(), writes the packed
 * files to the program folder and lets the report callback decide about pictures that were not
 * found. The folder of the last loaded list is kept because it takes part in resolving paths.
 */
#include "setup/editors/pictures/PictureManager.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "common/prompt/Prompt.h"
#include "setup/editors/pictures/PictureListFile.h"
#include "setup/editors/pictures/PictureTransfer.h"
#include "setup/editors/shared/TransferReport.h"

namespace setup {

PictureManager::PictureManager(const EditorContext& context, QString programFolder, MissingReport report)
    : context_(context)
    , programFolder_(std::move(programFolder))
    , report_(std::move(report))
{
}

PicturePaths PictureManager::paths() const
{
    return PicturePaths{programFolder_, currentFolderOnly_, lastListFolder_};
}

int PictureManager::addFiles(const QStringList& paths)
{
    int added = 0;
    for (const QString& path : paths) {
        // Paths are compared as exact text, and the list grows during the loop, so repeats within
        // `paths` are caught too: {a, a, ""} added to an empty list returns 1.
        if (path.isEmpty() || rows_.contains(path))
            continue;
        rows_ << path;
        ++added;
    }
    return added;
}

bool PictureManager::removeRow(int row)
{
    if (row < 0 || row >= rows_.size() || rows_.at(row).isEmpty())
        return false;
    rows_.removeAt(row);
    return true;
}

void PictureManager::fileError(const char* text, const QString& file, const QString& reason)
{
    // `text` is looked up in the "setup::EditorFiles" context and must hold %1 and %2. The
    // two-argument arg() fills both in one pass, so a "%2" inside a file name is not replaced.
    context_.prompt.ownMessage(QCoreApplication::translate("setup::EditorFiles", text).arg(file, reason));
}

bool PictureManager::loadList(const QString& path)
{
    QStringList read;
    QString error;
    if (!readPictureList(path, read, error)) {
        fileError("Nie można odczytać pliku %1: %2", path, error);
        return false;
    }
    // Set only after a successful read; saveList() leaves it alone.
    lastListFolder_ = QFileInfo(path).absolutePath();
    rows_ = read;
    return true;
}

bool PictureManager::pack(PicturePack& out)
{
    // `out` is filled before anything can fail, so it holds the pack even when the result is
    // false.
    out = packPictures(rows_, paths());
    const PackFileError written = writePackFiles(out, programFolder_);
    if (written.failed()) {
        fileError("Nie można zapisać pliku %1: %2", written.file, written.reason);
        return false;
    }
    // Asked after the files are written, so a cancel leaves the new packed files in the program
    // folder. Without a callback, missing pictures count as a cancel.
    if (!out.missing.isEmpty() && !(report_ && report_(out.missing)))
        return false;
    return true;
}

bool PictureManager::saveList(const QString& path)
{
    // The list is written first and stays on disk if packing fails, the report is cancelled or the
    // move fails.
    const QString error = writePictureList(path, rows_, currentFolderOnly_);
    if (!error.isEmpty()) {
        fileError("Nie można zapisać pliku %1: %2", path, error);
        return false;
    }
    PicturePack packed;
    if (!pack(packed))
        return false;
    const MoveError moved = movePackBesideList(programFolder_, path);
    if (moved.failed()) {
        fileError("Nie można zapisać pliku %1: %2", moved.file, moved.reason);
        return false;
    }
    return true;
}

SectionTransferResult PictureManager::send()
{
    PicturePack packed;
    if (!pack(packed))
        return SectionTransferResult::Failed;
    // Sends the pack held in memory; the files just written are not read again.
    const SectionTransferResult result = PictureTransfer(context_).send(packed);
    sayTransferEnd(context_, TransferKind::Send, result, subjectText(TransferSubject::Pictures));
    return result;
}

}  // namespace setup
