#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Writers of the supervision program's text logs and hex dumps. All of them
// live in the program folder of processSettings(). Every line ends with CR LF
// and is written in UTF-8; each call opens the file, appends one whole line
// and closes it, so nothing stays open and a crash loses at most that line.
// A writer never reports a failure: a missing folder or a full disk loses the
// line and the next call tries again. Lines of one process never interleave:
// the writers of every file are serialised, so concurrent lines are all kept.

namespace vyx {

inline constexpr char kRunLogFile[] = "raport_vyx.txt";
inline constexpr char kStartLogFile[] = "LogStart.txt";
inline constexpr char kDebugLogFile[] = "TrDebug.txt";
inline constexpr char kSystemLogFile[] = "RaportSystem.txt";
inline constexpr char kErrorLogFile[] = "ErrorLog.txt";
inline constexpr char kDataFolder[] = "data";

// Appends one line to the named log: a relative name is taken below the
// program folder, an absolute path is used as it is. With the time flag the
// line is the local date and time, " -  " and the text. Writes nothing in
// archive mode.
void DopiszDoLogu(const QString& fileName, const QString& text, bool withTime = true);

// The line DopiszDoLogu writes for a text at a given time (without CR LF).
QString composeLogLine(const QDateTime& when, const QString& text, bool withTime);

// Debug logs "LogStart.txt" and "TrDebug.txt": written only in debug mode.
void ZapiszLogStart(const QString& text);
void ZapiszLogTrDebug(const QString& text);

// "RaportSystem.txt": failed SQL statements; written also in archive mode.
void ZapiszRaportSystem(const QString& text);

// "ErrorLog.txt": replaced on every call (through a temporary file), so it
// holds only the last line.
void ZapiszErrorLog(const QString& text);

// Appends the hex line of the bytes to "data/<fileName>". The "data" folder is
// not created here: without it the line is lost.
void DopiszHexDoPliku(const QByteArray& bytes, const QString& fileName);

// Appends the hex line of the bytes to "data/<subFolder>/<fileName>", creating
// the sub-folder (and any missing parent) when needed.
void DopiszHexDoPodkatalogu(const QByteArray& bytes, const QString& fileName, const QString& subFolder);
// The folder "data/<subFolder>" of the program folder that DopiszHexDoPodkatalogu writes to.
QString FolderPodkatalogu(const QString& subFolder);

// Size above which start-up moves a debug or SQL error log aside.
inline constexpr qint64 kLogRotationLimit = 209715200;

// At start-up: moves "TrDebug.txt", "LogStart.txt" and "RaportSystem.txt",
// each when larger than kLogRotationLimit, to its name without extension,
// the start time as yyyyMMddHHmmss and the extension
// ("TrDebug20261213091500.txt"). A file that cannot be moved stays.
void rotateOversizedLogs(const QDateTime& startTime);

}  // namespace vyx
