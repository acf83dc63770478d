#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/pictures/PicturePacking.h"
#include "setup/editors/shared/TransferStep.h"

// The picture window's list and what its buttons do, apart from the window: the rows
// (their number is their place, from 0), adding and removing rows, the list files, the
// pack with its missing-files report, and the send to the controller. File errors are
// shown with the editors' file messages.
namespace setup {

class PictureManager {
public:
    // The missing-files report: true for "OK" (go on without them), false for "Anuluj".
    using MissingReport = std::function<bool(const QStringList& missing)>;

    PictureManager(const EditorContext& context, QString programFolder, MissingReport report);

    const QStringList& rows() const { return rows_; }
    void setRows(const QStringList& rows) { rows_ = rows; }
    // "Pliki w katalogu bieżącym".
    bool currentFolderOnly() const { return currentFolderOnly_; }
    void setCurrentFolderOnly(bool on) { currentFolderOnly_ = on; }
    const QString& lastListFolder() const { return lastListFolder_; }
    const QString& programFolder() const { return programFolder_; }
    PicturePaths paths() const;

    // "+": each path not yet listed is appended; the count appended.
    int addFiles(const QStringList& paths);
    // "-": the row goes when it has a path; the rest are numbered from 0 again.
    bool removeRow(int row);

    // "Odczyt danych z dysku": the rows replaced by the list file's lines; its folder
    // remembered. An unreadable file is reported and changes nothing.
    bool loadList(const QString& path);
    // "Zapis danych na dysk": the list written, the pictures packed and, unless the
    // report was cancelled, the packed files moved beside the list under its name.
    bool saveList(const QString& path);

    // Packs the rows into "tmpfile.mgw" / "tmpfile.mgk" of the program folder; false when
    // the files cannot be written (said so) or the missing-files report was cancelled.
    bool pack(PicturePack& out);
    // "Wysłanie danych do sterownika": the pack, then its pages.
    SectionTransferResult send();

private:
    void fileError(const char* text, const QString& file, const QString& reason);

    const EditorContext& context_;
    QString programFolder_;
    MissingReport report_;
    QStringList rows_;
    bool currentFolderOnly_ = false;
    QString lastListFolder_;
};

}  // namespace setup
