#pragma once

#include <QDir>
#include <QString>

#include "common/ini/IniFile.h"

// The night optimisation (3 to 7 o'clock) ends the program and lets the database tool start
// it again. A test that starts the program turns it off in the program folder's "vyx3.ini"
// (PominAutomatyczneOpty=1, other keys kept), so what the test sees does not depend on the
// hour it runs at.
inline bool turnOffNightOptimisation(const QString& programFolder)
{
    ini::IniFile ini(QDir(programFolder).filePath(QStringLiteral("vyx3.ini")));
    return ini.WriteInteger(QStringLiteral("main"), QStringLiteral("PominAutomatyczneOpty"), 1);
}
