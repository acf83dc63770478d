/*
 * Formats transactions and blocks as text lines and appends them to the trace file. The write
 * functions fetch the settings they need under the mutex, let it go, build the lines, and pass
 * them to append, which takes the mutex again for the file work. That mutex is not recursive, so
 * append must not be called while it is held. Whether the trace is on is decided only in append,
 * so formatting and the mask rule run even when nothing is written.
 */
#include "common/bus/FrameTrace.h"

#include <QFile>

#include "common/text/DelphiTime.h"
#include "common/text/TextUtils.h"

namespace bus {

bool traceSwitchGiven(const QStringList& arguments)
{
    for (const QString& a : arguments)
        if (a.trimmed().compare(QLatin1String("/D"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void FrameTrace::setFilePath(const QString& path)
{
    setLocked(filePath_, path);
}

QString FrameTrace::filePath() const
{
    return locked(filePath_);
}

void FrameTrace::setEnabled(bool on)
{
    setLocked(enabled_, on);
}

bool FrameTrace::isEnabled() const
{
    return locked(enabled_);
}

void FrameTrace::setUpperCaseHex(bool on)
{
    setLocked(upperCaseHex_, on);
}

void FrameTrace::setMaskRule(TraceMaskRule rule)
{
    setLocked(maskRule_, std::move(rule));
}

namespace {

// "xx " per byte, the bytes of each range [from, to) as "** ".
QString maskedHex(const QByteArray& bytes, bool upper, const QList<std::pair<int, int>>& hidden)
{
    // Upper case is applied before masking, and the masking relies on three characters per byte.
    QString hex = upper ? text::TekstHex(bytes).toUpper() : text::TekstHex(bytes);
    for (const auto& [from, to] : hidden)
        for (int i = qMax(0, from); i < qMin(to, int(bytes.size())); ++i)
            hex.replace(3 * i, 2, QStringLiteral("**"));
    return hex;
}

}  // namespace

void FrameTrace::writeFrames(const QByteArray& request, const QByteArray& reply, int code) const
{
    writeFrames(request, reply, code, QDateTime::currentDateTime());
}

void FrameTrace::writeFrames(const QByteArray& request, const QByteArray& reply, int code, const QDateTime& at) const
{
    bool upper = false;
    TraceMaskRule rule;
    {
        // Copies case and rule together, so both come from the same moment. The rule is then
        // called without the lock, so it may use this trace's setters without a deadlock, and a
        // rule replaced meanwhile still finishes from its copy.
        std::lock_guard lock(mutex_);
        upper = upperCaseHex_;
        rule = maskRule_;
    }
    // Without a rule the mask's ranges are all [0, 0), which hide nothing.
    const TraceMask mask = rule ? rule(request, reply) : TraceMask{};
    append({QStringLiteral(" "), text::DataCzasTekst(at), QStringLiteral(" "),
            QStringLiteral("  M: ") + maskedHex(request, upper, {{mask.requestFrom, mask.requestTo}})
                + QStringLiteral("   [") + QString::number(request.size()) + QLatin1Char(']'),
            QStringLiteral("  S: ") + maskedHex(reply, upper, {{mask.replyFrom, mask.replyTo}}) + QStringLiteral("   [")
                + QString::number(reply.size()) + QStringLiteral("] ") + QString::number(code)});
}

void FrameTrace::writeBlock(const QByteArray& bytes, const QString& description, int count) const
{
    writeBlock(bytes, description, count, QDateTime::currentDateTime());
}

void FrameTrace::writeBlock(const QByteArray& bytes, const QString& description, int count, const QDateTime& at) const
{
    const int n = qBound(0, count, static_cast<int>(bytes.size()));
    // The bytes go out as TekstHex gives them: neither the upper-case setting nor the mask rule
    // applies here.
    append({QStringLiteral(" "), text::DataCzasTekst(at), description, text::TekstHex(bytes.left(n))});
}

void FrameTrace::writeBlock(const QByteArray& bytes, const QString& description, int count,
                            const QList<std::pair<int, int>>& hidden) const
{
    // A negative count gives 0 and so an empty hex line.
    const int n = qBound(0, count, static_cast<int>(bytes.size()));
    // The ranges come from the caller, counted from the start of `bytes`; the mask rule is not
    // asked.
    const QString hex = maskedHex(bytes.left(n), locked(upperCaseHex_), hidden);
    append({QStringLiteral(" "), text::DataCzasTekst(QDateTime::currentDateTime()), description, hex});
}

void FrameTrace::append(const QStringList& lines) const
{
    // Held until the file is written, so the lines of two threads using this object do not mix.
    std::lock_guard lock(mutex_);
    if (!enabled_ || filePath_.isEmpty())
        return;
    QByteArray text;
    // The entry is gathered first and goes out in a single write.
    for (const QString& line : lines)
        text += line.toLocal8Bit() + "\r\n";
    // Opened afresh for each entry, so a changed path takes effect with the next one.
    QFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(text);
}

}  // namespace bus
