#pragma once

#include <QString>
#include <QStringList>

class QProcess;

namespace platform {

// Programs we start get the default signal mask: the program that starts them may block its
// stop signals for the one thread that takes them, and a child would inherit that mask and
// never hear a stop. Set on `process` before it starts (start() or startDetached()).
void useDefaultSignalMask(QProcess& process);

// QProcess::startDetached with the default signal mask; `pid` gets the child's id.
bool startDetached(const QString& program, const QStringList& arguments, const QString& workingDirectory,
                   qint64* pid = nullptr);

}  // namespace platform
