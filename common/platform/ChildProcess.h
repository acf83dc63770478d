#pragma once

#include <QString>
#include <QStringList>

class QProcess;

namespace platform {

// Programs we start get the default signal mask: the program that starts them may block its
// stop signals for the one thread that takes them, and a child would inherit that mask and
// never hear a stop.

// For a program run through QProcess::start(): set on `process` before it starts. With
// `ownProcessGroup` the program leads a process group of its own, so that it can be ended
// together with the programs it starts (kill of the negative group id).
void useDefaultSignalMask(QProcess& process, bool ownProcessGroup = false);

// Starts a program detached from this one (in a session of its own, as QProcess::startDetached
// does), with the default signal mask; `pid` gets its process id. A program named without a
// folder is looked for in PATH.
bool startDetached(const QString& program, const QStringList& arguments, const QString& workingDirectory,
                   qint64* pid = nullptr);

}  // namespace platform
