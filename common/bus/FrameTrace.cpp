#include "common/bus/FrameTrace.h"

#include <QFile>
#include <QLocale>

namespace bus {

bool traceSwitchGiven(const QStringList& arguments)
{
    for (const QString& a : arguments)
        if (a.compare(QLatin1String("/D"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString hexBytes(const QByteArray& bytes)
{
    static const char digits[] = "0123456789abcdef";
    QString out;
    out.reserve(bytes.size() * 3);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out.append(QLatin1Char(digits[b >> 4]));
        out.append(QLatin1Char(digits[b & 0x0F]));
        out.append(QLatin1Char(' '));
    }
    return out;
}

QString systemDateTimeText(const QDateTime& at)
{
    const QLocale locale = QLocale::system();
    QString text = locale.toString(at.date(), QLocale::ShortFormat);
    if (at.time() != QTime(0, 0)) {
        // The long time format without the zone that Qt adds to it.
        QString format = locale.timeFormat(QLocale::LongFormat);
        format.remove(QLatin1Char('t'));
        text += QLatin1Char(' ') + locale.toString(at.time(), format.trimmed());
    }
    return text;
}

void FrameTrace::setFilePath(const QString& path)
{
    std::lock_guard lock(mutex_);
    filePath_ = path;
}

QString FrameTrace::filePath() const
{
    std::lock_guard lock(mutex_);
    return filePath_;
}

void FrameTrace::setEnabled(bool on)
{
    std::lock_guard lock(mutex_);
    enabled_ = on;
}

bool FrameTrace::isEnabled() const
{
    std::lock_guard lock(mutex_);
    return enabled_;
}

void FrameTrace::writeFrames(const QByteArray& request, const QByteArray& reply, int code) const
{
    writeFrames(request, reply, code, QDateTime::currentDateTime());
}

void FrameTrace::writeFrames(const QByteArray& request, const QByteArray& reply, int code, const QDateTime& at) const
{
    append({QStringLiteral(" "), systemDateTimeText(at), QStringLiteral(" "),
            QStringLiteral("  M: ") + hexBytes(request) + QStringLiteral("   [") + QString::number(request.size()) + QLatin1Char(']'),
            QStringLiteral("  S: ") + hexBytes(reply) + QStringLiteral("   [") + QString::number(reply.size()) + QStringLiteral("] ")
                + QString::number(code)});
}

void FrameTrace::writeBlock(const QByteArray& bytes, const QString& description, int count) const
{
    writeBlock(bytes, description, count, QDateTime::currentDateTime());
}

void FrameTrace::writeBlock(const QByteArray& bytes, const QString& description, int count, const QDateTime& at) const
{
    const int n = qBound(0, count, static_cast<int>(bytes.size()));
    append({QStringLiteral(" "), systemDateTimeText(at), description, hexBytes(bytes.left(n))});
}

void FrameTrace::append(const QStringList& lines) const
{
    std::lock_guard lock(mutex_);
    if (!enabled_ || filePath_.isEmpty())
        return;
    QByteArray text;
    for (const QString& line : lines)
        text += line.toLocal8Bit() + "\r\n";
    QFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(text);
}

}  // namespace bus
