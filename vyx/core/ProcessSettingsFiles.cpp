/*
 * Fills the shared settings object from two ini files and the network interfaces in one pass. The
 * program folder is set first, because both file names and the default database folder are built
 * from it. The text helpers accept several notations and turn unreadable input into false, 0 or an
 * invalid date, so loading does not stop on a bad value.
 */
#include "vyx/core/ProcessSettingsFiles.h"

#include <QLocale>

#include "common/ini/IniFile.h"
#include "common/text/DelphiTime.h"
#include "vyx/core/LocalAddress.h"
#include "vyx/core/ProcessSettings.h"

namespace vyx {

namespace {

bool isTrueText(const QString& value)
{
    // A text such as "1" or "yes" counts as false; blanks around the word and its case do not
    // matter.
    return value.trimmed().compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}

// A floating-point text in the C notation, the display language's or the system's (an
// earlier version wrote the system's); 0 when it is no number.
double floatText(const QString& value)
{
    bool ok = false;
    // The C notation goes first, as writeLastPing uses it. "45000,5" fails here and is read as
    // 45000.5 by a locale with a decimal comma.
    double number = value.trimmed().toDouble(&ok);
    if (!ok)
        number = QLocale().toDouble(value.trimmed(), &ok);
    if (!ok)
        number = QLocale::system().toDouble(value.trimmed(), &ok);
    return ok ? number : 0.0;
}

// A date of "archivstatus.ini" as the archive tool may write it: ISO, the short date format
// of the display language or of the system, day.month.year, or a day serial; invalid when it
// is none of them.
QDate dateText(const QString& value)
{
    const QString t = value.trimmed();
    if (t.isEmpty())
        return {};
    // The first format that fits wins, so the order decides for a text whose day and month two
    // locales would read the other way round.
    for (const QString& format : {QStringLiteral("yyyy-MM-dd"), QLocale().dateFormat(QLocale::ShortFormat),
                                  QLocale::system().dateFormat(QLocale::ShortFormat), QStringLiteral("dd.MM.yyyy"),
                                  QStringLiteral("d.M.yyyy")}) {
        const QDate d = QDate::fromString(t, format);
        if (d.isValid())
            return d;
    }
    bool ok = false;
    const double serial = t.toDouble(&ok);
    // A serial's fraction is the time of day and is dropped; 0 and negative numbers give an
    // invalid date.
    return ok && serial > 0 ? text::fromDelphiDate(serial).date() : QDate();
}

}  // namespace

void loadProcessSettings(ProcessSettings& settings, const QString& programFolder)
{
    settings.setProgramFolder(programFolder);
    // Read back rather than taken from the argument, because the setter adds the final slash that
    // the joins below rely on.
    const QString folder = settings.programFolder();

    const ini::IniFile archive(folder + QLatin1String(kArchiveStatusIniFile));
    // While this is true, DopiszDoLogu writes nothing.
    settings.TylkoPodglad = archive.ReadInteger(QStringLiteral("Opcje"), QStringLiteral("IsArchive"), 0) == 1;
    settings.archiveStart = dateText(archive.ReadString(QStringLiteral("Opcje"), QStringLiteral("StartDate")));
    settings.archiveEnd = dateText(archive.ReadString(QStringLiteral("Opcje"), QStringLiteral("EndDate")));

    const ini::IniFile main(folder + QLatin1String(kMainIniFile));
    const QString section = QStringLiteral("main");
    settings.setDebugMode(main.ReadInteger(section, QStringLiteral("DebugMode"), 0) == 1);
    settings.databaseFolder = main.ReadString(section, QStringLiteral("DataBasePath"));
    if (settings.databaseFolder.isEmpty())
        settings.databaseFolder = folder;
    settings.databaseCharset
        = main.ReadString(section, QStringLiteral("DataBaseCharset"), QStringLiteral("UNICODE_FSS"));
    settings.TrybSieciowy = isTrueText(main.ReadString(section, QStringLiteral("Network")));
    settings.alarmSendShort
        = isTrueText(main.ReadString(section, QStringLiteral("AlarmSendShort"), QStringLiteral("false")));
    settings.lastPing = floatText(main.ReadString(section, QStringLiteral("LastPing"), QStringLiteral("0")));
    settings.pasteurisation.PASTER_MIN_TEMP = main.ReadInteger(section, QStringLiteral("PASTER_MIN_TEMP"), 52);
    settings.pasteurisation.PASTER_TEMP = main.ReadInteger(section, QStringLiteral("PASTER_TEMP"), 72);
    settings.pasteurisation.PASTER_CONST = main.ReadInteger(section, QStringLiteral("PASTER_CONST"), 10);
    settings.pasteurisation.JESTPASTER = main.ReadInteger(section, QStringLiteral("JESTPASTER"), 0) == 1;
    settings.EraseBuffer = main.ReadInteger(section, QStringLiteral("EraseBuffer"), 0) == 1;
    settings.DontCheckHeader = main.ReadInteger(section, QStringLiteral("DontCheckHeader"), 0);

    // Taken once here; a later change of the address is not noticed until the settings are loaded
    // again.
    settings.localIp = AdresIP();
}

}  // namespace vyx
