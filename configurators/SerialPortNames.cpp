/*
 * Collects COM names in two passes, first from the settings file and then from the ports the
 * system lists. mappedPaths carries the device paths of the first pass into the second, so a port
 * with a configured name is not listed again under its default one. PodajPorty2 works apart from
 * this and marks which numbers of a range are present.
 */
#include "configurators/SerialPortNames.h"

#include <QRegularExpression>
#include <QSerialPortInfo>

#include "common/bus/PortMap.h"
#include "common/ini/IniFile.h"
#include "common/platform/ProgramFolder.h"

namespace vq02 {

QStringList serialPortNames(const QString& settingsFile)
{
    QStringList names;
    QStringList mappedPaths;
    const ini::IniFile settings(settingsFile);
    for (const QString& key : settings.ReadSection(QStringLiteral("Porty"))) {
        const int number = bus::comPortNumber(key);
        const QString name = QStringLiteral("COM%1").arg(number);
        // Keys that give no positive port number are skipped, and a number already listed is not
        // added twice.
        if (number > 0 && !names.contains(name)) {
            names.append(name);
            mappedPaths.append(bus::serialDevicePath(name, settingsFile));
        }
    }
    static const QRegularExpression ttyS(QStringLiteral("^/dev/ttyS([0-9]+)$"));
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        const QString path = info.systemLocation();
        if (mappedPaths.contains(path))
            continue;
        const QRegularExpressionMatch match = ttyS.match(path);
        if (!match.hasMatch())
            continue;
        // ttyS0 becomes COM1. If the settings already use that name for another device, the
        // configured one stands and this port is left out.
        const QString name = QStringLiteral("COM%1").arg(match.captured(1).toInt() + 1);
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

QStringList serialPortNames()
{
    return serialPortNames(platform::programFile(QStringLiteral("ustawienia.ini")));
}

QStringList PodajPorty2(int from, int to, const QStringList& presentPorts)
{
    QStringList list;
    for (int n = from; n <= to; ++n)
        list.append(QStringLiteral("COM%1   <brak>").arg(n));
    // The added blank keeps "COM1" from matching the entry "COM10   <brak>".
    for (const QString& port : presentPorts)
        for (QString& entry : list)
            if (entry.contains(port + QLatin1Char(' ')))
                entry = port;
    return list;
}

}  // namespace vq02
