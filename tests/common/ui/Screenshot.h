#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QWidget>

// A picture of a window for the user guides: saved as <name>.png into the folder the
// environment variable VYX_SCREENSHOT_DIR names, nothing when it is not set.
namespace testshots {

inline void save(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("VYX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QCoreApplication::processEvents();
    QDir().mkpath(folder);
    window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace testshots
