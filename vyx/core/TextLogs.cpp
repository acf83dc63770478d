#include "vyx/core/TextLogs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>

#include "vyx/core/DateTimeText.h"
#include "vyx/core/ProcessSettings.h"

namespace vyx {

namespace {

QMutex& logMutex()
{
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

QString inProgramFolder(const QString& name)
{
    return processSettings().programFolder() + name;
}

}  // namespace

void DopiszDoLogu(const QString& fileName, const QString& text, bool withTime)
{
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
    QSaveFile file(inProgramFolder(QLatin1String(kErrorLogFile)));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(bytes);
    file.commit();
}

QString hexDumpLine(const QByteArray& bytes)
{
    static const char digits[] = "0123456789abcdef";
    QString line;
    line.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        line += QLatin1Char(digits[b >> 4]);
        line += QLatin1Char(digits[b & 0x0f]);
        line += QLatin1Char(' ');
    }
    return line;
}

void DopiszHexDoPliku(const QByteArray& bytes, const QString& fileName)
{
    const QString dataFolder = inProgramFolder(QLatin1String(kDataFolder));
    if (!QFileInfo(dataFolder).isDir())
        return;
    appendLine(dataFolder + QLatin1Char('/') + fileName, hexDumpLine(bytes));
}

void DopiszHexDoPodkatalogu(const QByteArray& bytes, const QString& fileName, const QString& subFolder)
{
    const QString folder = inProgramFolder(QLatin1String(kDataFolder)) + QLatin1Char('/') + subFolder;
    if (!QDir().mkpath(folder))
        return;
    appendLine(folder + QLatin1Char('/') + fileName, hexDumpLine(bytes));
}

}  // namespace vyx
