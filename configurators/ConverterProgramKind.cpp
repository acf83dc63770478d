/*
 * Supplies the fixed differences between the two converter programs, the list texts whose
 * positions serve as codes in the settings frame, and the storage of the last used ports and
 * address. Reading lays a program's own section over the "ust" section and the built-in defaults;
 * keepLastUsed writes to that own section alone. An empty section name turns the keeping off on
 * both sides.
 */
#include "configurators/ConverterProgramKind.h"

#include <QCoreApplication>

#include "common/ini/IniFile.h"

namespace vq02 {

namespace {
// The context of the texts below.
struct ProgramKindTexts {
    // Gives the free functions below a tr() with its own translation context, as they belong to no
    // QObject.
    Q_DECLARE_TR_FUNCTIONS(vq02::ProgramKindTexts)
};
}  // namespace

ConverterProgramKind beloraConfigurator()
{
    ConverterProgramKind kind;
    kind.belora = true;
    kind.caption = ProgramKindTexts::tr("Konfigurator BELORA ver 1.08");
    kind.lastUsedSection = QStringLiteral("CFGBELORA");
    kind.defaultAddress = 0;
    kind.settingsBytes = 5;
    kind.defaultFormat = 0;
    kind.tabs = {ProgramKindTexts::tr("Setup"),      ProgramKindTexts::tr("Config"),
                 ProgramKindTexts::tr("Diagnostic"), ProgramKindTexts::tr("Test VYX Format "),
                 ProgramKindTexts::tr("Patterns"),   ProgramKindTexts::tr("Capture")};
    return kind;
}

// lastUsedSection stays empty here, so reading stops at section "ust" and keepLastUsed writes
// nothing. Format 1 starts the list at "8,2,N", where CFGBELORA starts at "8,1,N".
ConverterProgramKind vq02Configurator()
{
    ConverterProgramKind kind;
    kind.belora = false;
    kind.caption = ProgramKindTexts::tr("VQ-02 ver 2.10");
    kind.defaultAddress = 246;
    kind.settingsBytes = 6;
    kind.defaultFormat = 1;
    kind.tabs = {ProgramKindTexts::tr("Ustawienia 1"), ProgramKindTexts::tr("Ustawienia 2"),
                 ProgramKindTexts::tr("Info"), ProgramKindTexts::tr("Test VYX")};
    return kind;
}

QStringList pcBaudTexts()
{
    return {QStringLiteral("9600"), QStringLiteral("19200")};
}

// The position is sent as the baud code, so the rates must not be sorted: 4800 is code 5 and 14400
// code 6, both after 115200.
QStringList controllerBaudTexts()
{
    return {QStringLiteral("9600"),   QStringLiteral("19200"), QStringLiteral("38400"), QStringLiteral("57600"),
            QStringLiteral("115200"), QStringLiteral("4800"),  QStringLiteral("14400")};
}

QStringList frameFormatTexts()
{
    return {QStringLiteral("8,1,N"), QStringLiteral("8,2,N"), QStringLiteral("8,1,E"), QStringLiteral("8,1,O"),
            QStringLiteral("7,2,N"), QStringLiteral("7,1,E"), QStringLiteral("7,1,O")};
}

namespace {
const QString kConverterPortKey = QStringLiteral("COM_PC");
const QString kBeloraPortKey = QStringLiteral("COM_BL");
const QString kAddressKey = QStringLiteral("Adres");
}  // namespace

ConverterPortNames readConverterPortNames(const QString& settingsFile, const QString& lastUsedSection)
{
    const ini::IniFile file(settingsFile);
    const QString ust = QStringLiteral("ust");
    // The address is not set here and stays -1, so the caller falls back to the program's default.
    ConverterPortNames names{file.ReadString(ust, kConverterPortKey, QStringLiteral("COM4")),
                             file.ReadString(ust, kBeloraPortKey, QStringLiteral("COM1"))};
    if (lastUsedSection.isEmpty())
        return names;
    // A missing or blank entry leaves the value from "ust" in place.
    const auto kept = [&](const QString& key, QString& value) {
        const QString v = file.ReadString(lastUsedSection, key, QString()).trimmed();
        if (!v.isEmpty())
            value = v;
    };
    kept(kConverterPortKey, names.converter);
    kept(kBeloraPortKey, names.belora);
    bool number = false;
    // Text that is not a number, or lies outside a byte's range such as 300, is ignored; 0 is
    // accepted.
    const int address = file.ReadString(lastUsedSection, kAddressKey, QString()).trimmed().toInt(&number);
    if (number && address >= 0 && address <= 255)
        names.address = address;
    return names;
}

bool keepLastUsed(const QString& settingsFile, const QString& lastUsedSection, const ConverterPortNames& used)
{
    // Having nothing to keep counts as success, so no write error is signalled.
    if (lastUsedSection.isEmpty())
        return true;
    ini::IniFile file(settingsFile);
    // The entries are gathered and written together by UpdateFile, whose result tells whether they
    // were stored.
    file.setAutoSave(false);
    if (!used.converter.isEmpty())
        file.WriteString(lastUsedSection, kConverterPortKey, used.converter);
    if (!used.belora.isEmpty())
        file.WriteString(lastUsedSection, kBeloraPortKey, used.belora);
    if (used.address >= 0)
        file.WriteInteger(lastUsedSection, kAddressKey, used.address);
    return file.UpdateFile();
}

}  // namespace vq02
