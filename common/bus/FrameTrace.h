#pragma once

#include <functional>
#include <mutex>
#include <utility>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace bus {

// True when the command line holds the switch "/D" (any case, blanks around it
// allowed, as an argument of its own), which turns the frame trace on.
bool traceSwitchGiven(const QStringList& arguments);

// The frame trace "trans.txt": when enabled, every completed transaction is
// appended as five lines (CR LF):
//   " "
//   <date and time>             (text::DataCzasTekst)
//   " "
//   "  M: " + hex(request)       (text::TekstHex) + "   [" + request length + "]"
//   "  S: " + hex(reply) + "   [" + reply length + "] " + result code
// File errors are swallowed. Safe to call from several threads.
// Bytes of a traced transaction written as "**" instead of their hex digits:
// [from, to) of the request and of the reply (secrets a device needs in clear).
struct TraceMask {
    int requestFrom = 0;
    int requestTo = 0;
    int replyFrom = 0;
    int replyTo = 0;
};
using TraceMaskRule = std::function<TraceMask(const QByteArray& request, const QByteArray& reply)>;

class FrameTrace {
public:
    explicit FrameTrace(const QString& filePath = {})
        : filePath_(filePath)
    {
    }

    void setFilePath(const QString& path);
    QString filePath() const;
    void setEnabled(bool on);
    bool isEnabled() const;
    // Upper-case hex digits in the frame lines (the setup tool's trace).
    void setUpperCaseHex(bool on);
    // Which bytes of a transaction the frame lines hide (none without a rule).
    void setMaskRule(TraceMaskRule rule);

    void writeFrames(const QByteArray& request, const QByteArray& reply, int code) const;
    void writeFrames(const QByteArray& request, const QByteArray& reply, int code, const QDateTime& at) const;

    // A block exchange: " ", the date and time, the description, then the first
    // `count` bytes of `bytes` in hex (count is cut to the array's size).
    void writeBlock(const QByteArray& bytes, const QString& description, int count) const;
    void writeBlock(const QByteArray& bytes, const QString& description, int count, const QDateTime& at) const;
    // The same with the bytes of the ranges [from, to) written as "**".
    void writeBlock(const QByteArray& bytes, const QString& description, int count,
                    const QList<std::pair<int, int>>& hidden) const;

private:
    void append(const QStringList& lines) const;

    // A member read or written under the lock.
    template <typename T>
    T locked(const T& member) const
    {
        std::lock_guard lock(mutex_);
        return member;
    }
    template <typename T>
    void setLocked(T& member, T value)
    {
        std::lock_guard lock(mutex_);
        member = std::move(value);
    }

    mutable std::mutex mutex_;
    QString filePath_;
    bool enabled_ = false;
    bool upperCaseHex_ = false;
    TraceMaskRule maskRule_;
};

}  // namespace bus
