/*
 * Reads the tool's settings from the ini file, derives from them what the build allows, and writes
 * three of them back on close. readToolSettings takes the stored values first, then lets the
 * build's module link policy and language decide the effective module link and code page. The
 * small functions beside it answer the same build questions for a given state of the module box or
 * link.
 */
#include "setup/app/ToolSettings.h"

#include <QDir>

#include "common/ini/IniFile.h"

namespace setup {

namespace {
// Built during static initialisation, so the functions below must not be called from another
// file's static initialisers.
const QString kSection = QString::fromLatin1(ToolSettingsSection);
}

bool moduleLinkFor(const BuildProfile& build, bool moduleBox)
{
    switch (build.moduleLink) {
    case ModuleLinkPolicy::AlwaysOff:
        return false;
    case ModuleLinkPolicy::AlwaysOn:
        return true;
    // Only this policy leaves the switch and lets the box decide; the other two ignore moduleBox.
    case ModuleLinkPolicy::UserChoice:
        break;
    }
    return moduleBox;
}

bool readoutsButtonShown(const BuildProfile& build, bool moduleLink)
{
    return build.kind == BuildKind::SetupQvex500 || moduleLink;
}

bool emulatorOffered(const BuildProfile& build, bool moduleLink)
{
    return build.kind == BuildKind::SetupHLS && !moduleLink;
}

ToolSettings readToolSettings(const ini::IniFile& file, const BuildProfile& build, const QString& programFolder)
{
    ToolSettings s;
    auto readInt = [&](const char* key, int def) { return file.ReadInteger(kSection, QString::fromLatin1(key), def); };

    s.ileBlokProgram = readInt("ileBlokProgram", 2);
    // Ports count from 1 and the array from 0: "COM3MinusOffset" fills ujemneOfesty[2]. Only a
    // stored 1 means true; 2 or -1 reads as false.
    for (int com = 1; com <= int(s.ujemneOfesty.size()); ++com)
        s.ujemneOfesty[com - 1] = file.ReadInteger(kSection, QStringLiteral("COM%1MinusOffset").arg(com), 0) == 1;
    s.transmisjaNT = readInt("TransmisjaNT", 0) == 1;
    s.waitForPanel = readInt("WaitForPanel", 5);
    s.pytajOReset = readInt("PytajOReset", 1) == 1;
    s.ileSleep = readInt("IleSleep", 5);
    s.readInterval = readInt("ReadInterval", -1);
    if (s.ileSleep == 10)
        s.ileSleep = 5;
    s.totalMultipler = readInt("TotalMultipler", 2);
    s.timeoutStand = readInt("timeoutStand", 2000);
    s.lastProj = file.ReadString(kSection, QStringLiteral("LastProj"),
                                 QDir(programFolder).filePath(QStringLiteral("last.prj")));

    // With AlwaysOn the box is ticked without looking at the file. With AlwaysOff it still shows
    // the stored value, although moduleLink comes out false.
    switch (build.moduleLink) {
    case ModuleLinkPolicy::AlwaysOn:
        s.moduleBox = true;
        break;
    case ModuleLinkPolicy::AlwaysOff:
    case ModuleLinkPolicy::UserChoice:
        s.moduleBox = readInt("JestModul", 0) == 1;
        break;
    }
    s.moduleLink = moduleLinkFor(build, s.moduleBox);

    if (build.englishTexts) {
        const int stored = readInt("StronaKodowa", 0);
        // An index outside 0 to 3 falls back to the first item, so a stored 7 becomes 0.
        s.codePageIndex = (stored >= 0 && stored <= 3) ? stored : 0;
        s.codePage = s.codePageIndex;
        s.russianNames = readInt("Rosyjskie", 0) == 1;
    } else {
        // The first build always converts with "Polska"; its combo is hidden
        // and stays on its first item.
        s.codePageIndex = 0;
        s.codePage = 2;
        s.russianNames = false;
    }
    return s;
}

bool writeToolSettingsOnClose(ini::IniFile& file, int codePageComboIndex, bool russianNames, bool moduleBox)
{
    return file.WriteInteger(kSection, QStringLiteral("StronaKodowa"), codePageComboIndex)
        && file.WriteInteger(kSection, QStringLiteral("Rosyjskie"), russianNames ? 1 : 0)
        && file.WriteInteger(kSection, QStringLiteral("JestModul"), moduleBox ? 1 : 0);
}

}  // namespace setup
