/*
 * Turns a port name into a device path: a COMn name is looked up in a settings file, with a fixed
 * fallback, and other text passes through. Parsed settings files stay in a cache shared by the
 * whole process, keyed by path and guarded by one mutex.
 */
#include "common/bus/PortMap.h"

#include <map>
#include <memory>
#include <mutex>

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

#include "common/ini/IniFile.h"
#include "common/platform/ProgramFolder.h"

namespace bus {

int comPortNumber(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^COM([0-9]{1,4})$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(name);
    if (!match.hasMatch())
        return 0;
    const int n = match.captured(1).toInt();
    // COM0 matches the pattern but counts as no port name, since 0 is the answer for that; COM007
    // gives 7.
    return n > 0 ? n : 0;
}

namespace {

// The settings files read so far, each with the time and size it had when read: a file
// is read again only when one of them changed (or it appeared or went away).
struct ReadSettings {
    QDateTime modified;
    qint64 size = -1;
    bool exists = false;
    std::unique_ptr<ini::IniFile> file;
};

}  // namespace

QString portMapEntry(const QString& settingsFile, int portNumber)
{
    static std::mutex mutex;
    static std::map<QString, ReadSettings> read;
    // The file's state is taken before its content is read, so a change made in between shows up
    // as a difference at the next call.
    const QFileInfo info(settingsFile);
    const bool exists = info.exists();
    const QDateTime modified = exists ? info.lastModified() : QDateTime();
    const qint64 size = exists ? info.size() : -1;
    std::lock_guard lock(mutex);
    ReadSettings& r = read[settingsFile];
    if (!r.file || r.exists != exists || r.modified != modified || r.size != size) {
        r.file = std::make_unique<ini::IniFile>(settingsFile);
        r.exists = exists;
        r.modified = modified;
        r.size = size;
    }
    return r.file->ReadString(QStringLiteral("Porty"), QStringLiteral("COM%1").arg(portNumber));
}

QString serialDevicePath(const QString& name, const QString& settingsFile)
{
    const int n = comPortNumber(name);
    if (n == 0)
        return name;
    const QString mapped = portMapEntry(settingsFile, n);
    // An entry that is present but empty counts as unmapped too: COM3 then becomes /dev/ttyS2.
    return mapped.isEmpty() ? QStringLiteral("/dev/ttyS%1").arg(n - 1) : mapped;
}

QString serialDevicePath(const QString& name)
{
    return serialDevicePath(name, platform::programFile(QStringLiteral("ustawienia.ini")));
}

}  // namespace bus
