#include "vyx/core/InstanceGuard.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace vyx {

namespace {
const QString kLockName = QStringLiteral("VyxMutexQJ.lock");
}

InstanceGuard::InstanceGuard(const QString& folder)
    : path_(QDir(folder.isEmpty() ? defaultFolder() : folder).filePath(kLockName))
{
}

InstanceGuard::~InstanceGuard() = default;

bool InstanceGuard::acquire()
{
    QDir().mkpath(QFileInfo(path_).absolutePath());
    lock_ = std::make_unique<QLockFile>(path_);
    // A lock is stale only when its process is gone, never by age: a copy may run for months.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        return true;
    lock_.reset();
    return false;
}

QString InstanceGuard::defaultFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime;
    return QDir::temp().filePath(QStringLiteral("vyx-%1").arg(::getuid()));
}

}  // namespace vyx
