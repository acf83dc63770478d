#include "common/bus/PortMap.h"

#include <QRegularExpression>

#include "common/ini/IniFile.h"
#include "common/platform/ProgramFolder.h"

namespace bus {

int comPortNumber(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^COM([0-9]{1,4})$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(name);
    if (!match.hasMatch())
        return 0;
    const int n = match.captured(1).toInt();
    return n > 0 ? n : 0;
}

QString portMapEntry(const QString& settingsFile, int portNumber)
{
    return ini::IniFile(settingsFile).ReadString(QStringLiteral("Porty"), QStringLiteral("COM%1").arg(portNumber));
}

QString serialDevicePath(const QString& name, const QString& settingsFile)
{
    const int n = comPortNumber(name);
    if (n == 0)
        return name;
    const QString mapped = portMapEntry(settingsFile, n);
    return mapped.isEmpty() ? QStringLiteral("/dev/ttyS%1").arg(n - 1) : mapped;
}

QString serialDevicePath(const QString& name)
{
    return serialDevicePath(name, platform::programFile(QStringLiteral("ustawienia.ini")));
}

}  // namespace bus
