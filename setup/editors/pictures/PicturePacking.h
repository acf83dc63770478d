#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The controller's pictures: picture files (".grf", the bytes as C-style hexadecimal
// constants), packed into one data image ("tmpfile.mgw") and its index ("tmpfile.mgk",
// the decimal offset of each picture, one a line), and the 264-byte pages both go to
// the controller's data flash in.
namespace setup {

inline constexpr char kPictureImageFile[] = "tmpfile.mgw";
inline constexpr char kPictureIndexFile[] = "tmpfile.mgk";
inline constexpr int kPicturePageSize = 264;
inline constexpr int kOffsetsPerIndexPage = kPicturePageSize / 4;
// Pages are addressed by a 16-bit byte offset: page 249 (offset 65,736) cannot be reached.
inline constexpr int kMaxPicturePages = 0xFFFF / kPicturePageSize + 1;

// The bytes of a picture file: after the first "{", every "0x" or "0X" followed by two
// characters that read as a hexadecimal number is one byte; other text is skipped.
QByteArray pictureBytes(const QByteArray& fileText);

// The file name of a path, '\' and '/' both taken as separators.
QString pictureFileName(const QString& path);

// Where a row's picture is read from: with `currentFolderOnly`, or for a path without a
// folder part, the file of that name in the program folder; a path that after this still
// holds no separator (a drive letter and a name) gets the folder of the last list file
// read in front.
struct PicturePaths {
    QString programFolder;
    bool currentFolderOnly = false;
    QString lastListFolder;
};
QString resolvePicturePath(const QString& rowPath, const PicturePaths& paths);

// The pictures of a list packed: the bytes of each in list order, the offset of each
// picture's first byte, and the rows whose file is missing or cannot be read (they add
// no bytes; their offset equals the next picture's).
struct PicturePack {
    QByteArray image;
    QList<quint32> offsets;
    QStringList missing;
};
PicturePack packPictures(const QStringList& rows, const PicturePaths& paths);

// The text of "tmpfile.mgk": one decimal offset a line.
QByteArray pictureIndexText(const QList<quint32>& offsets);

// Writes "tmpfile.mgw" and "tmpfile.mgk" into `folder`, each to a temporary name then
// renamed; both old files stay unless both new ones were written. Empty on success,
// else the file and the reason.
struct PackFileError {
    QString file;
    QString reason;
    bool failed() const { return !file.isEmpty(); }
};
PackFileError writePackFiles(const PicturePack& pack, const QString& folder);

// The index pages: each offset as a 32-bit big-endian number, 66 a page, the last page
// filled up with 0xFF.
QList<QByteArray> pictureIndexPages(const QList<quint32>& offsets);
// The data pages: the image in 264-byte pages, the bytes after its end 0xFF.
QList<QByteArray> pictureDataPages(const QByteArray& image);

}  // namespace setup
