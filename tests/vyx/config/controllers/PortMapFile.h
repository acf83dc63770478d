#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// "ustawienia.ini" in `folder` with COM1 mapped to `terminal` (a simulator's pseudo-terminal),
// and the program folder set to `folder`, so the program's serial link reaches the simulator.
inline bool mapCom1ToTerminal(const QString& folder, const QString& terminal)
{
    QFile ini(QDir(folder).filePath(QStringLiteral("ustawienia.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        return false;
    ini.write("[Porty]\r\nCOM1=" + terminal.toLocal8Bit() + "\r\n");
    ini.close();
    qputenv("PROGRAM_FOLDER", folder.toLocal8Bit());
    return true;
}
