/*
 * Checks the file helpers against real files in temporary folders: size lookup by name or pattern,
 * moving an oversized log aside, and running a command to its end. Each test that needs files
 * makes its own QTemporaryDir, which is removed at the end of its scope. The command tests need
 * the programs sh and true on the search path.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "vyx/core/FileUtilities.h"

using namespace vyx;

class FileUtilitiesTest : public QObject {
    Q_OBJECT

    QString makeSparse(const QTemporaryDir& dir, const QString& name, qint64 size)
    {
        // Growing an empty file with resize() writes no content, so 200 MB cost little where the
        // file system supports sparse files. QVERIFY can't be used in a function that returns a
        // value, hence qFatal.
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || !f.resize(size))
            qFatal("cannot make %s", qPrintable(path));
        return path;
    }

private slots:
    void sizeOfFirstMatch()
    {
        QTemporaryDir dir;
        makeSparse(dir, QStringLiteral("b.log"), 7);
        makeSparse(dir, QStringLiteral("a.log"), 3);
        QDir(dir.path()).mkdir(QStringLiteral("folder.log"));
        QCOMPARE(RozmiarPliku(dir.filePath(QStringLiteral("b.log"))), 7);
        // Both logs match; the result 3 belongs to a.log, which comes first by name although it
        // was created second.
        QCOMPARE(RozmiarPliku(dir.filePath(QStringLiteral("?.log"))), 3);
        QCOMPARE(RozmiarPliku(dir.filePath(QStringLiteral("missing.txt"))), -1);
        // A folder doesn't count as a match, by its exact name or through a pattern, and gives -1
        // like a missing file.
        QCOMPARE(RozmiarPliku(dir.filePath(QStringLiteral("folder.log"))), -1);
        QCOMPARE(RozmiarPliku(dir.filePath(QStringLiteral("f*"))), -1);
    }

    void rotation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("movedTo");
        // The limit is 200 * 1024 * 1024 = 209715200 bytes and must be exceeded. The stamp goes
        // before the last dot, or at the end of a name without one; an empty movedTo means that
        // the file stays.
        QTest::newRow("one byte above the limit")
            << "LogStart.txt" << qint64(209715201) << "LogStart20261213091500.txt";
        QTest::newRow("exactly the limit") << "LogStart.txt" << qint64(209715200) << "";
        QTest::newRow("no extension") << "trace" << qint64(209715201) << "trace20261213091500";
        QTest::newRow("two dots") << "a.b.txt" << qint64(209715201) << "a.b20261213091500.txt";
    }

    void rotation()
    {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(QString, movedTo);
        QTemporaryDir dir;
        const QString path = makeSparse(dir, name, size);
        const bool moved = ObrocLog(path, QStringLiteral("20261213091500"), 209715200);
        QCOMPARE(moved, !movedTo.isEmpty());
        QCOMPARE(QFile::exists(path), movedTo.isEmpty());
        if (!movedTo.isEmpty())
            QCOMPARE(QFileInfo(dir.filePath(movedTo)).size(), size);  // same folder, same content
    }

    void rotationOfMissingFileDoesNothing()
    {
        QTemporaryDir dir;
        // The limit of 0 shows that a missing file isn't treated as an oversized one, and that no
        // file is created on the way.
        QVERIFY(!ObrocLog(dir.filePath(QStringLiteral("none.txt")), QStringLiteral("x"), 0));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
    }

    void runAndWait()
    {
        // A program that can't be started and an empty command both give -1; otherwise the exit
        // code is returned.
        QCOMPARE(UruchomICzekaj(QStringLiteral("/nonexistent/program --x")), -1);
        QCOMPARE(UruchomICzekaj(QString()), -1);
        QCOMPARE(UruchomICzekaj(QStringLiteral("sh -c \"exit 7\"")), 7);
        QCOMPARE(UruchomICzekaj(QStringLiteral("true")), 0);
        // $$ is the shell's own process number, so the shell kills itself and leaves no normal
        // exit code.
        QCOMPARE(UruchomICzekaj(QStringLiteral("sh -c \"kill -9 $$\"")), -1);  // a crash is no success
    }
};

QTEST_GUILESS_MAIN(FileUtilitiesTest)
#include "tst_fileutilities.moc"
