/*
 * Writes the program's text logs, hex dumps and last-error file. Writers on different threads pass
 * through one mutex, and each line is opened, written and closed on its own, so no file stays open
 * between calls. The rotation takes the same mutex, so a log is not renamed in the middle of a
 * line. Failed writes are not reported to the caller.
 */
#include "vyx/core/TextLogs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>

#include "common/platform/ProgramFolder.h"
#include "common/text/DelphiTime.h"
#include "common/text/TextUtils.h"
#include "vyx/core/FileUtilities.h"
#include "vyx/core/ProcessSettings.h"

namespace vyx {

namespace {

QMutex& logMutex()
{
    // Not recursive: code that holds it must not call a function that appends a line, or the
    // thread blocks itself.
    static QMutex mutex;
    return mutex;
}

QByteArray lineBytes(const QString& text)
{
    return text.toUtf8() + QByteArrayLiteral("\r\n");
}

// Opens (or creates) the file for appending, writes the whole line with one
// write and closes it. Failures are dropped.
void appendLine(const QString& path, const QString& text)
{
    const QByteArray bytes = lineBytes(text);
    QMutexLocker lock(&logMutex());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(bytes);
    file.close();
}

// The platform's date-time text: the time is left out at exactly midnight.
QString localDateTimeText(const QDateTime& when)
{
    if (when.time() == QTime(0, 0))
        return QLocale().toString(when.date(), QLocale::ShortFormat);
    return text::DataCzasTekst(when);
}

// Below the program folder of the settings; before they are read, below the
// program folder by the common rule.
QString inProgramFolder(const QString& name)
{
    const QString folder = processSettings().programFolder();
    return (folder.isEmpty() ? text::AddSlash(platform::programFolder()) : folder) + name;
}

}  // namespace

void DopiszDoLogu(const QString& fileName, const QString& text, bool withTime)
{
    // Archive mode silences only this function; the other writers here do not look at it.
    if (processSettings().TylkoPodglad)
        return;
    const QString path = QDir::isAbsolutePath(fileName) ? fileName : inProgramFolder(fileName);
    appendLine(path, composeLogLine(QDateTime::currentDateTime(), text, withTime));
}

QString composeLogLine(const QDateTime& when, const QString& text, bool withTime)
{
    return withTime ? localDateTimeText(when) + QStringLiteral(" -  ") + text : text;
}

void ZapiszLogStart(const QString& text)
{
    // The flag is read at each call, so debug mode switched on while running takes effect with the
    // next line.
    if (processSettings().debugMode())
        appendLine(inProgramFolder(QLatin1String(kStartLogFile)), text);
}

void ZapiszLogTrDebug(const QString& text)
{
    if (processSettings().debugMode())
        appendLine(inProgramFolder(QLatin1String(kDebugLogFile)), text);
}

void ZapiszRaportSystem(const QString& text)
{
    appendLine(inProgramFolder(QLatin1String(kSystemLogFile)), text);
}

void ZapiszErrorLog(const QString& text)
{
    const QByteArray bytes = lineBytes(text);
    QMutexLocker lock(&logMutex());
    // QSaveFile writes a temporary file that commit() puts in place of the old one, so only the
    // latest error remains and a failed write keeps the previous text.
    QSaveFile file(inProgramFolder(QLatin1String(kErrorLogFile)));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(bytes);
    file.commit();
}

void DopiszHexDoPliku(const QByteArray& bytes, const QString& fileName)
{
    const QString dataFolder = inProgramFolder(QLatin1String(kDataFolder));
    // The data folder is not created here, so without it the dump is dropped;
    // DopiszHexDoPodkatalogu creates its folders instead.
    if (!QFileInfo(dataFolder).isDir())
        return;
    appendLine(dataFolder + QLatin1Char('/') + fileName, text::TekstHex(bytes));
}

QString FolderPodkatalogu(const QString& subFolder)
{
    return inProgramFolder(QLatin1String(kDataFolder)) + QLatin1Char('/') + subFolder;
}

void DopiszHexDoPodkatalogu(const QByteArray& bytes, const QString& fileName, const QString& subFolder)
{
    const QString folder = FolderPodkatalogu(subFolder);
    if (!QDir().mkpath(folder))
        return;
    appendLine(folder + QLatin1Char('/') + fileName, text::TekstHex(bytes));
}

void rotateOversizedLogs(const QDateTime& startTime)
{
    const QString stamp = startTime.toString(QStringLiteral("yyyyMMddHHmmss"));
    // Held over the whole loop, so no line is appended between the size check and the rename.
    // ObrocLog must not log through this file, as that would block here.
    QMutexLocker lock(&logMutex());
    for (const char* name : {kDebugLogFile, kStartLogFile, kSystemLogFile})
        ObrocLog(inProgramFolder(QLatin1String(name)), stamp, kLogRotationLimit);
}

}  // namespace vyx
