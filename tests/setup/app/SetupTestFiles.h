#pragma once

#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QtTest>

#include "setup/link/ProjectDocument.h"

// Small file helpers shared by the setup program tests.
namespace setuptest {

inline const setup::BuildProfile& profileNamed(const QString& name)
{
    if (name == QLatin1String("SetupQvex500"))
        return setup::BuildProfile::setupQvex500();
    if (name == QLatin1String("SetupQvex1000"))
        return setup::BuildProfile::setupQvex1000();
    return setup::BuildProfile::setupHls();
}

inline bool writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator gen(seed);
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(gen.bounded(256));
    return b;
}

// A new project of the build saved under `path` (template-less New, then Save as).
inline bool saveNewProject(const setup::BuildProfile& build, const QString& folder, const QString& path)
{
    setup::ProjectDocument maker(build, folder);
    if (maker.NowyProjekt() != setup::ProjectResult::Ok)
        return false;
    // Without a template the setup words are zeros; the RS-485 address (parameter 1)
    // starts at 1, as a template holds it, so the file opens without a limits message.
    maker.projekt().setupBlock[1] = 1;
    return maker.ZapiszProjekt(true, path) == setup::ProjectResult::Ok;
}

}  // namespace setuptest
