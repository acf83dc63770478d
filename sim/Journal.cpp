#include "sim/Journal.h"

#include <chrono>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace sim {

namespace {

// With SIM_TRACE_DIR set, every request and its reply are also appended as one line of
// hexadecimal digits to a file of that folder named after the running program and its
// arguments, so that the frame traces of two builds can be compared.
class TraceSink {
public:
    TraceSink()
    {
        const QString folder = qEnvironmentVariable("SIM_TRACE_DIR");
        if (folder.isEmpty())
            return;
        QFile cmdline(QStringLiteral("/proc/self/cmdline"));
        QByteArray words = cmdline.open(QIODevice::ReadOnly) ? cmdline.readAll() : QByteArray("unknown");
        QList<QByteArray> parts = words.split('\0');
        if (!parts.isEmpty())
            parts.first() = parts.first().mid(parts.first().lastIndexOf('/') + 1);
        QString name = QString::fromLocal8Bit(parts.join('_'));
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("-"));
        file_.setFileName(QDir(folder).filePath(name.left(150) + QStringLiteral(".trace")));
        open_ = file_.open(QIODevice::WriteOnly | QIODevice::Append);
    }
    void write(const JournalEntry& e)
    {
        if (!open_ || e.kind != JournalEntry::Kind::Request)
            return;
        std::lock_guard lock(mutex_);
        file_.write(QByteArray::number(e.address) + ' ' + e.request.toHex() + " -> " + e.reply.toHex() + '\n');
        file_.flush();
    }

private:
    std::mutex mutex_;
    QFile file_;
    bool open_ = false;
};

TraceSink& traceSink()
{
    static TraceSink sink;
    return sink;
}

}  // namespace

void Journal::append(const JournalEntry& entry)
{
    {
        std::lock_guard lock(mutex_);
        entries_.push_back(entry);
    }
    traceSink().write(entry);
    changed_.notify_all();
}

std::vector<JournalEntry> Journal::entries() const
{
    std::lock_guard lock(mutex_);
    return entries_;
}

int Journal::count() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(entries_.size());
}

void Journal::clear()
{
    std::lock_guard lock(mutex_);
    entries_.clear();
}

bool Journal::waitForCount(int n, int timeoutMs) const
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return static_cast<int>(entries_.size()) >= n; });
}

}  // namespace sim
