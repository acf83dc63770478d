/*
 * Supplies the port and speed lists and moves the chosen indexes and the address between
 * ConnectionSettings and the ini file. What is stored is a list position, not a port name or a
 * rate, so the order of both lists is part of the file format.
 */
#include "setup/app/ConnectionSettings.h"

#include "common/ini/IniFile.h"

namespace setup {

namespace {
const QString kSection = QString::fromLatin1(ConnectionSection);
const QString kPortKey = QStringLiteral("ComboBoxPort.ItemIndex");
const QString kBaudKey = QStringLiteral("ComboBoxPredkosc.ItemIndex");
const QString kAddressKey = QStringLiteral("IntEditAdres.Value");
}  // namespace

QStringList portNames()
{
    QStringList names;
    names.reserve(PortCount);
    for (int n = 1; n <= PortCount; ++n)
        names.append(QStringLiteral("COM%1").arg(n));
    return names;
}

QStringList baudRateNames(const BuildProfile& build)
{
    QStringList names{QStringLiteral("9600"), QStringLiteral("19200"), QStringLiteral("115200")};
    // 38400 goes last, out of numeric order, so indexes 0 to 2 mean the same rate in every build.
    if (build.kind != BuildKind::SetupQvex500)
        names.append(QStringLiteral("38400"));
    return names;
}

ConnectionSettings readConnectionSettings(const ini::IniFile& file, const BuildProfile& build)
{
    ConnectionSettings s;
    const int port = file.ReadInteger(kSection, kPortKey, s.portIndex);
    const int baud = file.ReadInteger(kSection, kBaudKey, s.baudIndex);
    const int address = file.ReadInteger(kSection, kAddressKey, s.address);
    // Each value is checked alone, so one bad entry leaves the others in force. A stored speed
    // index 3 is valid with four rates but falls back to 0 for SetupQvex500.
    if (port >= 0 && port < PortCount)
        s.portIndex = port;
    if (baud >= 0 && baud < baudRateNames(build).size())
        s.baudIndex = baud;
    if (address >= 0 && address <= MaxRs485Address)
        s.address = address;
    return s;
}

bool writeConnectionSettings(ini::IniFile& file, const ConnectionSettings& s)
{
    return file.WriteInteger(kSection, kPortKey, s.portIndex) && file.WriteInteger(kSection, kBaudKey, s.baudIndex)
        && file.WriteInteger(kSection, kAddressKey, s.address);
}

}  // namespace setup
