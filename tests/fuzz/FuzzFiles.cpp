/*
 * Puts each mutated case through a reader and writer, and judges the outcome by comparing maps of
 * the folder tree taken before and after. The run makes its seeds once, then rebuilds the work
 * folder for each case, writes the damaged bytes, takes a map, calls the format's routine and
 * takes a second map. The maps are compared with parts of the tree filtered out, so that one pair
 * answers several questions. PROGRAM_FOLDER is shared process state that is set for the whole run,
 * so two runs must not overlap in one process.
 */
#include "tests/fuzz/FuzzFiles.h"

#include <QHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace fuzz {

void expect(bool ok, const char* what)
{
    // qFail only records the failure and returns here, so the calling routine carries on;
    // runFileFormat asks currentTestFailed() after each such routine to stop.
    if (!ok)
        QTest::qFail(what, __FILE__, __LINE__);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Truncate drops the old content, so a shorter rewrite leaves no tail of it. A short write
    // gives false, as the count then differs from the size.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir root(folder);
    // Dirs makes an empty folder that appears or vanishes count as a change, and Hidden and System
    // bring in dot files and entries such as dangling links.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // A quick hash with the size: the cases' files are megabytes, read hundreds of times.
        const QByteArray content = info.isDir() ? QByteArray() : readAll(path);
        // A file of 5 bytes gets "5:" and its hash, which can't equal "folder", so a file replaced
        // by a folder of the same name shows as changed. An unreadable file looks the same as an
        // empty one here.
        files.insert(root.relativeFilePath(path),
                     info.isDir() ? QByteArray("folder")
                                  : QByteArray::number(content.size()) + ':' + QByteArray::number(qHash(content, 0)));
    }
    return files;
}

QMap<QString, QByteArray> quickSnapshot(const QString& folder)
{
    // A file's time of change moves only at the clock's tick: a small file, which a reader
    // might rewrite in place within one, is told by its content.
    constexpr qint64 kLarge = 256 * 1024;
    QMap<QString, QByteArray> files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st { };
        QByteArray stamp("folder");
        if (!it.fileInfo().isDir()) {
            // stat() follows links, so a dangling link ends here. The fixed word keeps its entry
            // in the map, and its removal still shows.
            if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
                stamp = "unreadable";
            } else if (st.st_size < kLarge) {
                const QByteArray content = readAll(path);
                stamp = QByteArray::number(content.size()) + ':' + QByteArray::number(qHash(content, 0));
            } else {
                // The inode tells a file that was replaced by renaming another over it, even when
                // the size and time are equal.
                stamp = QByteArray::number(qulonglong(st.st_ino)) + ':' + QByteArray::number(qlonglong(st.st_size))
                    + ':' + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.'
                    + QByteArray::number(qlonglong(st.st_mtim.tv_nsec));
            }
        }
        files.insert(root.relativeFilePath(path), stamp);
    }
    return files;
}

QStringList changes(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after)
{
    QStringList list;
    // The first loop finds removed and changed paths, the second only those new in `after`, so a
    // path is listed once.
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!after.contains(it.key()))
            list << QStringLiteral("removed ") + it.key();
        else if (after.value(it.key()) != it.value())
            list << QStringLiteral("changed ") + it.key();
    }
    for (auto it = after.begin(); it != after.end(); ++it)
        if (!before.contains(it.key()))
            list << QStringLiteral("added ") + it.key();
    return list;
}

namespace {

// The map is taken by value, so the caller's stays whole. The added slash keeps neighbours:
// "work/out" removes itself and "work/out/a", but not "work/output".
QMap<QString, QByteArray> without(QMap<QString, QByteArray> files, const QString& prefix)
{
    for (auto it = files.begin(); it != files.end();)
        it = it.key() == prefix || it.key().startsWith(prefix + QLatin1Char('/')) ? files.erase(it) : std::next(it);
    return files;
}

}  // namespace

QString caseFolderTemplate()
{
    // The folder must both exist and be writable, otherwise the system's temporary folder is used.
    // QTemporaryDir replaces the XXXXXX with a unique name.
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    const QString base = memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
    return base + QStringLiteral("/vyx-fuzz-XXXXXX");
}

void runFileFormat(const FileFormat& format)
{
    // The destructor removes the whole tree, also when a QVERIFY below returns early.
    QTemporaryDir root(caseFolderTemplate());
    QVERIFY(root.isValid());
    const QString seedFolder = root.filePath(QStringLiteral("seeds"));
    QVERIFY(QDir().mkpath(seedFolder));
    const QList<QByteArray> seeds = format.seeds(seedFolder);
    // A QVERIFY inside the seed routine returns only from that routine, so its failure has to be
    // asked for here.
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(!seeds.isEmpty(), "no seed written");
    for (const QByteArray& seed : seeds)
        QVERIFY2(!seed.isEmpty(), "an empty seed: the writer wrote nothing");
    // The seeds are now in memory, and the maps of the root taken for each case needn't walk their
    // files.
    QVERIFY(QDir(seedFolder).removeRecursively());
    // A folder beside the program folder, with a file in it, that no case may touch.
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("beside"))));
    QVERIFY(writeAll(root.filePath(QStringLiteral("beside/keep.txt")), "keep\r\n"));

    const QString work = root.filePath(QStringLiteral("work"));
    const QByteArray oldProgramFolder = qgetenv("PROGRAM_FOLDER");
    qputenv("PROGRAM_FOLDER", work.toLocal8Bit());
    int accepted = 0;
    // One case at a time: a technology file is megabytes, its hundreds of cases would be
    // held at once.
    CaseSequence cases(seeds, format.kind, format.count, kRandomSeed);
    Case c;
    while (cases.next(c)) {
        const QString what = format.name + QStringLiteral(" ") + describe(c);
        setCurrentCase(what);
        // Starting from nothing keeps one case's companion and saved files from being taken for
        // the next one's. On the first case the folder doesn't exist yet.
        QDir(work).removeRecursively();
        QVERIFY(QDir().mkpath(work + QStringLiteral("/out")));
        QVERIFY(QDir().mkpath(work + QStringLiteral("/again")));
        if (format.prepare)
            format.prepare(work);
        if (QTest::currentTestFailed())
            return;
        const QString input = work + QLatin1Char('/') + format.fileName;
        // The name may hold a subfolder, whose path must exist before the write.
        QVERIFY(QDir().mkpath(QFileInfo(input).path()));
        // Written after prepare(), so the damaged bytes win if that routine made a file of the
        // same name.
        QVERIFY(writeAll(input, c.bytes));

        // Whether a file changed is told without reading the large ones (the file read is
        // compared apart); the saved files, compared by content, are read.
        const QMap<QString, QByteArray> before = quickSnapshot(root.path());
        QString message;
        const bool ok = format.readAndSave(input, work + QStringLiteral("/out"), message);
        const QMap<QString, QByteArray> after = quickSnapshot(root.path());
        // This holds for refused and accepted files alike, so it comes before the branch on `ok`.
        QVERIFY2(without(before, QStringLiteral("work")) == without(after, QStringLiteral("work")),
                 qPrintable(what + QStringLiteral(": written outside the program folder: ")
                            + changes(before, after).join(QStringLiteral(", "))));
        QVERIFY2(readAll(input) == c.bytes, qPrintable(what + QStringLiteral(": the file read was changed")));
        if (!ok) {
            QVERIFY2(!message.trimmed().isEmpty(), qPrintable(what + QStringLiteral(": refused without a message")));
            // Here the full maps are compared, so even a partial file in work/out fails the case.
            QVERIFY2(before == after,
                     qPrintable(what + QStringLiteral(": a refused file left files behind: ")
                                + changes(before, after).join(QStringLiteral(", "))));
            continue;
        }
        ++accepted;
        // The full snapshot is needed because this map is later compared with one of other files:
        // inodes and times would differ between two equal saves.
        const QMap<QString, QByteArray> saved = snapshot(work + QStringLiteral("/out"));
        QVERIFY2(!saved.isEmpty(), qPrintable(what + QStringLiteral(": accepted but nothing saved")));
        QVERIFY2(without(without(before, QStringLiteral("work/out")), QStringLiteral("work/again"))
                     == without(without(after, QStringLiteral("work/out")), QStringLiteral("work/again")),
                 qPrintable(what + QStringLiteral(": the save wrote beside its folder: ")
                            + changes(before, after).join(QStringLiteral(", "))));
        // What was saved reads back to the same data: saved again, the same bytes.
        const QString savedMain
            = work + QStringLiteral("/out/") + (format.savedName.isEmpty() ? format.fileName : format.savedName);
        QString againMessage;
        // Checked on its own, so that a save under another name isn't reported as a refusal by the
        // reader.
        QVERIFY2(QFile::exists(savedMain), qPrintable(what + QStringLiteral(": the save has no ") + format.fileName));
        QVERIFY2(format.readAndSave(savedMain, work + QStringLiteral("/again"), againMessage),
                 qPrintable(what + QStringLiteral(": its own save is refused: ") + againMessage));
        const QMap<QString, QByteArray> again = snapshot(work + QStringLiteral("/again"));
        // The first save is the reference, not the damaged input, since a reader may accept damage
        // that its writer then puts in regular form. Paths are relative to each save folder, so
        // names must match too.
        QVERIFY2(saved == again,
                 qPrintable(what + QStringLiteral(": saved again it differs: ")
                            + changes(saved, again).join(QStringLiteral(", "))));
    }
    // qgetenv gives an empty array for an unset variable, so empty is restored as unset.
    if (oldProgramFolder.isEmpty())
        qunsetenv("PROGRAM_FOLDER");
    else
        qputenv("PROGRAM_FOLDER", oldProgramFolder);
    // Reached only when every case passed, so whatever wasn't accepted was refused with a message.
    qInfo("%s: %d cases, %d read and saved back, %d refused", qPrintable(format.name), cases.size(), accepted,
          cases.size() - accepted);
}

}  // namespace fuzz
