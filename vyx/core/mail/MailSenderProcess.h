#pragma once

#include <QString>

namespace vyx {

// The lock file of the mail sender in its task folder: held by the one sender at work there.
inline constexpr char kMailSenderLockFile[] = "ms.lock";

// The copy of the program a mail sender works for: the process that holds the program's
// instance lock when the sender starts, known by its id and the time it started (an id the
// system gives again to a later process names another program).
struct ProgramOfSender {
    qint64 pid = 0;  // 0: none
    quint64 startTime = 0;
};

// The mail sender a copy of the program runs beside it. The sender itself keeps to one at
// work per task folder: one started while another works there waits for it to go. Stopping
// asks the sender this object started to end (SIGTERM: it ends after the mail under way and
// sends no new one), so that it ends with the program; the sender also ends by itself, within
// a fraction of a second, once its program is gone however it ended.
class MailSenderProcess {
public:
    // `program`: the sender's executable; its folder is the task folder.
    explicit MailSenderProcess(QString program);

    // Starts the sender, telling it the program's instance lock (it ends by itself should the
    // program end without stopping it). False when it is missing or does not start.
    bool start(const QString& instanceLockFile);
    // Asks the sender to end, if it still runs; waits up to `waitMs` for it to go.
    void stop(int waitMs = 0);

    // The process id of the sender started (0: none).
    qint64 pid() const { return pid_; }
    // True while the sender started runs.
    bool running() const;

    // The process id of the sender at work on the task folder (it holds the folder's lock),
    // 0 when none is.
    static qint64 workingSender(const QString& taskFolder);

    // The process that holds the instance lock now (pid 0: nobody does).
    static ProgramOfSender lockHolder(const QString& instanceLockFile);
    // True while that very process still runs and holds the lock: false once it ended (a
    // killed program too) or another copy of the program took the lock.
    static bool stillHolds(const QString& instanceLockFile, const ProgramOfSender& program);

private:
    QString program_;
    qint64 pid_ = 0;
};

}  // namespace vyx
