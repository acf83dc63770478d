#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

#include "tests/fuzz/FuzzMutator.h"

// The run of one file format under the mutator. Each case gets a fresh folder `work` (the
// program folder, also given as PROGRAM_FOLDER) inside a root that holds a folder of its
// own beside it; the damaged file is put in `work` and read with the program's reader.
//
// A case passes when the reader either refuses the file with a message, changing no file
// anywhere, or accepts it and its writer saves the data to `work/out`, and the data read
// back from there is saved to `work/again` byte for byte the same. Nothing outside `work`
// changes, and the damaged file itself stays as it was.
namespace fuzz {

struct FileFormat {
    QString name;
    Kind kind = Kind::Binary;
    QString fileName;  // the damaged file's name in `work`
    // The saved file read back, in the save folder (empty: `fileName`).
    QString savedName;
    int count = 300;  // mutations besides the seeds
    // Writes the seed files with the program's own writers into `folder` (an empty folder)
    // and gives the content of each seed.
    std::function<QList<QByteArray>(const QString& folder)> seeds;
    // Writes what the reader needs beside the damaged file (companion files), before it.
    std::function<void(const QString& work)> prepare;
    // Reads `path`; on success saves what it read with the program's writer into the empty
    // folder `saveFolder` and returns true; on refusal returns false with its message.
    std::function<bool(const QString& path, const QString& saveFolder, QString& message)> readAndSave;
};

// Every file under the folder by its relative path, with a hash of its content.
QMap<QString, QByteArray> snapshot(const QString& folder);
// The same, but a large file (from 256 KiB) by its stamps instead (inode, size, time of the
// last change): one written or replaced differs, and it is not read.
QMap<QString, QByteArray> quickSnapshot(const QString& folder);

// Files changed, added or removed between two snapshots, for a failure message.
QStringList changes(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after);

// The template of the cases' folders (QTemporaryDir): in memory where the system has such a
// folder, as the program's saves and commits are flushed to the disk, and hundreds of cases
// would wait on the disk, not on the code.
QString caseFolderTemplate();

// The fixed random seed of the suite's fuzz runs.
inline constexpr std::uint32_t kRandomSeed = 20261214u;

// Runs the format's cases with Qt Test checks; stops at the first failed case.
void runFileFormat(const FileFormat& format);

// A check inside a seed or preparation routine: a failure is reported to Qt Test and the
// format's run stops after the routine.
void expect(bool ok, const char* what);

// The file's bytes (empty when it cannot be read).
QByteArray readAll(const QString& path);
// Writes the bytes; false when the file cannot be written.
bool writeAll(const QString& path, const QByteArray& bytes);

}  // namespace fuzz
