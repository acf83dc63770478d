#pragma once

// The folders of the test program that runs: the project's source and build folders, and the
// test's own folder in each (the build folder mirrors the source folder).
//
// They are found when the test runs, from where the test program lies and from the build
// folder's CMakeCache.txt (which names the source folder), not compiled in: a test compiles
// alike in every clone of the project, so a second clone takes it from the compiler cache.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

namespace helpers {
namespace detail {

struct TestFolders {
    QString projectBinary;
    QString projectSource;
    QString testBinary;
    QString testSource;
};

inline const TestFolders& testFolders()
{
    static const TestFolders folders = [] {
        TestFolders f;
        f.testBinary = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
        QDir build(f.testBinary);
        while (!build.exists(QStringLiteral("CMakeCache.txt"))) {
            if (!build.cdUp())
                qFatal("the test program %s is not inside a build folder", qPrintable(f.testBinary));
        }
        f.projectBinary = build.absolutePath();
        QFile cache(build.filePath(QStringLiteral("CMakeCache.txt")));
        if (cache.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const QByteArray key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
            while (!cache.atEnd()) {
                const QByteArray line = cache.readLine().trimmed();
                if (line.startsWith(key))
                    f.projectSource = QString::fromUtf8(line.mid(key.size()));
            }
        }
        if (f.projectSource.isEmpty())
            qFatal("%s names no source folder", qPrintable(cache.fileName()));
        f.testSource = QDir::cleanPath(f.projectSource + QLatin1Char('/') + build.relativeFilePath(f.testBinary));
        return f;
    }();
    return folders;
}

}  // namespace detail

// The project's build folder ("…/build").
inline QString projectBinaryDir()
{
    return detail::testFolders().projectBinary;
}

// The project's source folder (the clone's root).
inline QString projectSourceDir()
{
    return detail::testFolders().projectSource;
}

// The test's folder in the build folder, where the test program and its made fixtures lie.
inline QString testBinaryDir()
{
    return detail::testFolders().testBinary;
}

// The test's folder in the source folder, with its sources and fixture files.
inline QString testSourceDir()
{
    return detail::testFolders().testSource;
}

}  // namespace helpers
