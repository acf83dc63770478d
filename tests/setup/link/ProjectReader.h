#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/TestFolders.h"

// A file of a project (`build` "SetupQvex500", "SetupQvex1000", "SetupHLS") as the independent
// reader fixtures/project_reader.py sees it: its JSON; empty when the reader failed, its
// failure (a missing interpreter, the reader's error output) given as a warning.
inline QJsonObject readProjectFile(const QString& build, const QString& path)
{
    const helpers::HelperRun reader = helpers::runPython(
        {helpers::projectSourceDir() + QStringLiteral("/tests/setup/link/fixtures/project_reader.py"), build, path});
    if (!reader.ok) {
        qWarning("%s", qPrintable(reader.failure));
        return {};
    }
    return QJsonDocument::fromJson(reader.output).object();
}
