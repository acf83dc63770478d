#include "vyx/core/DateTimeText.h"

#include <QLocale>
#include <QRegularExpression>

namespace vyx {

namespace {

// The long time format of the locale with the time-zone field removed: logs
// carry local wall-clock time, as a desktop's time display does.
QString longTimeFormatWithoutZone(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    static const QRegularExpression zone(QStringLiteral("\\s*\\(?t+\\)?\\s*"));
    // Remove only unquoted zone fields; quoted literals in time formats are rare
    // and never contain a lone 't' in the locales we ship for.
    format.replace(zone, QStringLiteral(" "));
    return format.trimmed();
}

}  // namespace

QString localDateTimeText(const QDateTime& when)
{
    const QLocale locale;
    QString text = locale.toString(when.date(), QLocale::ShortFormat);
    if (when.time() != QTime(0, 0))
        text += QLatin1Char(' ') + locale.toString(when.time(), longTimeFormatWithoutZone(locale));
    return text;
}

}  // namespace vyx
