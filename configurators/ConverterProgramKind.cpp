#include "configurators/ConverterProgramKind.h"

#include <QCoreApplication>

#include "common/ini/IniFile.h"

namespace vq02 {

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("vq02::ConverterWindow", text);
}
}  // namespace

ConverterProgramKind beloraConfigurator()
{
    ConverterProgramKind kind;
    kind.belora = true;
    kind.caption = tr("Konfigurator BELORA ver 1.08");
    kind.defaultAddress = 0;
    kind.settingsBytes = 5;
    kind.defaultFormat = 0;
    kind.tabs = {tr("Setup"), tr("Config"), tr("Diagnostic"), tr("Test VYX Format "), tr("Patterns"), tr("Capture")};
    return kind;
}

ConverterProgramKind vq02Configurator()
{
    ConverterProgramKind kind;
    kind.belora = false;
    kind.caption = tr("VQ-02 ver 2.10");
    kind.defaultAddress = 246;
    kind.settingsBytes = 6;
    kind.defaultFormat = 1;
    kind.tabs = {tr("Ustawienia 1"), tr("Ustawienia 2"), tr("Info"), tr("Test VYX")};
    return kind;
}

QStringList pcBaudTexts()
{
    return {QStringLiteral("9600"), QStringLiteral("19200")};
}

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

ConverterPortNames readConverterPortNames(const QString& settingsFile)
{
    const ini::IniFile file(settingsFile);
    return {file.ReadString(QStringLiteral("ust"), QStringLiteral("COM_PC"), QStringLiteral("COM4")),
            file.ReadString(QStringLiteral("ust"), QStringLiteral("COM_BL"), QStringLiteral("COM1"))};
}

}  // namespace vq02
