/*
 * Two helpers of the FTP test: one reads the gateway's program, parameters and three delays from
 * an ini section, the other words how long ago a controller was last active. Both get what they
 * work on as arguments, the current time and the locale included, and keep no state between calls.
 */
#include "vyx/config/controllers/pages/FtpGatewayTest.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTime>

#include "common/ini/IniFile.h"

namespace vyx {

namespace {

constexpr int kDomyslneSekundy = 4;

int liczba(const ini::IniFile& f, const QString& sekcja, const char* klucz, int domyslna)
{
    bool ok = false;
    const int v = f.ReadString(sekcja, QLatin1String(klucz)).trimmed().toInt(&ok);
    // Empty text, or text that is no valid int, gives the default.
    return ok ? v : domyslna;
}

// The two keys add up and default separately: a section with only minutes = 1 gives 60000 + 4000 =
// 64000 ms.
int opoznienie(const ini::IniFile& f, const QString& sekcja, const char* sekundy, const char* minuty)
{
    return liczba(f, sekcja, minuty, 0) * 60000 + liczba(f, sekcja, sekundy, kDomyslneSekundy) * 1000;
}

// The long time format without the time zone the day's time has no use for.
QString formatCzasu(const QLocale& locale)
{
    QString f = locale.timeFormat(QLocale::LongFormat);
    // Turns "HH:mm:ss t" into "HH:mm:ss".
    f.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
    return f.trimmed();
}

struct TekstyFtp {
    Q_DECLARE_TR_FUNCTIONS(vyx::TFormTestFtp)
};

}  // namespace

bool CzytajUstawieniaGftp(const QString& plik, const QString& sekcja, TUstawieniaGftp& u)
{
    // The folder comes from the caller, not from the ini file, so it outlives the reset.
    const QString folder = u.folderProgramu;
    u = TUstawieniaGftp{};
    u.folderProgramu = folder;
    if (!QFileInfo::exists(plik))
        return false;
    const ini::IniFile f(plik);
    u.exename = f.ReadString(sekcja, QStringLiteral("exename")).trimmed();
    u.exeparams = f.ReadString(sekcja, QStringLiteral("exeparams")).trimmed();
    u.delayStart = opoznienie(f, sekcja, "delay_start_sec", "delay_start_min");
    u.delayOk = opoznienie(f, sekcja, "delay_ok_sec", "delay_ok_min");
    u.delayErr = opoznienie(f, sekcja, "delay_err_sec", "delay_err_min");
    return true;
}

QString TekstOstatniegoOdczytu(const QDateTime& ostatni, const QDateTime& teraz, qint32 idLogger, const QLocale& locale)
{
    if (!ostatni.isValid())
        return TekstyFtp::tr("...brak odczytów ") + QString::number(idLogger);
    QString t = locale.toString(ostatni.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(ostatni.time(), formatCzasu(locale)) + TekstyFtp::tr(" (opóźnienie: ");
    // The sign is dropped, so a last time later than teraz counts as a delay too; 3725 s reads
    // 01:02:05 in a 24-hour format.
    const qint64 sekundy = std::abs(ostatni.secsTo(teraz));
    if (sekundy > 24 * 3600)
        return t + TekstyFtp::tr("przekracza dzień )");
    return t + locale.toString(QTime(0, 0).addSecs(static_cast<int>(sekundy)), formatCzasu(locale)) + QLatin1Char(')');
}

}  // namespace vyx
