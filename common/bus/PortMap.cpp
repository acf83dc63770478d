#include "common/bus/PortMap.h"

#include <QFile>
#include <QRegularExpression>

#include "common/bus/ProgramFolder.h"

namespace bus {

QString iniValue(const QString& file, const QString& section, const QString& key, const QString& fallback)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return fallback;
    bool inSection = false;
    while (!in.atEnd()) {
        const QString line = QString::fromUtf8(in.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            const int end = line.indexOf(QLatin1Char(']'));
            inSection = end > 0 && line.mid(1, end - 1).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection)
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0 || line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return fallback;
}

int comPortNumber(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^COM([0-9]{1,4})$"), QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(name);
    if (!match.hasMatch())
        return 0;
    const int n = match.captured(1).toInt();
    return n > 0 ? n : 0;
}

QString portMapEntry(const QString& settingsFile, int portNumber)
{
    return iniValue(settingsFile, QStringLiteral("Porty"), QStringLiteral("COM%1").arg(portNumber));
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
    return serialDevicePath(name, paths::programFile(QStringLiteral("ustawienia.ini")));
}

}  // namespace bus
