/*
 * Appends lines to the start log and turns the main window's list choices into connection values.
 */
#include "setup/link/bus/SetupHelpers.h"

#include <QDir>
#include <QFile>

#include "common/platform/ProgramFolder.h"

namespace setuplink {

void ZapiszLogStart(const QString& text, const QString& folder)
{
    const QString path = folder.isEmpty() ? platform::programFile(QStringLiteral("LogStart.txt"))
                                          : QDir(folder).filePath(QStringLiteral("LogStart.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // The file is not opened in text mode, so the line end is written out in full.
    file.write((text + QStringLiteral("\r\n")).toLocal8Bit());
}

SetupConnection PobierzParametryPolaczenia(BuildKind build, int comListIndex, int baudListIndex, std::uint8_t address)
{
    SetupConnection c;
    c.adres = address;
    c.param.port = comListIndex;
    // Negative indexes land here too.
    if (baudListIndex <= 0)
        c.param.predkosc = 6;
    else if (baudListIndex == 1)
        c.param.predkosc = 8;
    else if (baudListIndex == 3 && build != BuildKind::SetupQvex500)
        c.param.predkosc = 9;
    else
        c.param.predkosc = 12;
    return c;
}

}  // namespace setuplink
