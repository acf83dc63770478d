#pragma once

#include <memory>

#include <QString>

class QLockFile;

namespace vyx {

// Keeps one running copy of the program per user session: a lock file in the
// session's runtime folder. The lock is held while the object lives; a copy
// that crashed leaves a stale file that the next start takes over.
class InstanceGuard {
public:
    // `folder` empty: defaultFolder().
    explicit InstanceGuard(const QString& folder = {});
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    // True when this copy is the only one; false when another holds the lock.
    bool acquire();
    QString lockFilePath() const { return path_; }

    // XDG_RUNTIME_DIR (one per user login session) when set and present, else a
    // folder of the user's own below the temporary folder.
    static QString defaultFolder();

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace vyx
