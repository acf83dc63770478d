#pragma once

#include <QString>
#include <QStringList>

// The picture list files (".grf"): one picture path a line.
namespace setup {

// The paths of a list file, one a line (blank lines left out). False, with the reason,
// when the file cannot be read; `rows` is then untouched.
bool readPictureList(const QString& path, QStringList& rows, QString& error);

// Writes one path a line (with `namesOnly` the file name alone), to a temporary name
// then renamed. Empty on success, else the reason.
QString writePictureList(const QString& path, const QStringList& rows, bool namesOnly);

// The packed files named after a list: the list's folder, its file name up to the first
// ".", and `extension` (".mgw" / ".mgk").
QString packFileBesideList(const QString& listPath, const QString& extension);

// Moves "tmpfile.mgw" and "tmpfile.mgk" of `programFolder` next to the list under its
// name, replacing earlier files of those names (across file systems: copied to a
// temporary name, renamed, then the source removed). Empty on success, else the file and
// the reason.
struct MoveError {
    QString file;
    QString reason;
    bool failed() const { return !file.isEmpty(); }
};
MoveError movePackBesideList(const QString& programFolder, const QString& listPath);

}  // namespace setup
