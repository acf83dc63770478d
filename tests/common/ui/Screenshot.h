#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

// A picture of a window for the user guides: saved as <name>.png into the folder the
// environment variable VYX_SCREENSHOT_DIR names, nothing when it is not set (never into a
// fixed folder, which the suites of two build folders would share). True when the picture
// was saved or none was asked for.
namespace testshots {

inline bool save(const QImage& picture, const QString& name)
{
    const QString folder = qEnvironmentVariable("VYX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return true;
    return QDir().mkpath(folder) && picture.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

inline bool save(QWidget& window, const QString& name)
{
    if (qEnvironmentVariable("VYX_SCREENSHOT_DIR").isEmpty())
        return true;
    QCoreApplication::processEvents();
    return save(window.grab().toImage(), name);
}

}  // namespace testshots
