/*
 * Converts between day serials, Qt date and time values, and texts in the user's locale. Serials
 * are decoded in one place, wallClockFromDelphiDate, into UTC-held fields, and fromDelphiDate puts
 * the same fields into local time. The text functions drop the time zone from the locale's long
 * format, and the reading function uses the same shortened format to match them.
 */
#include "common/text/DelphiTime.h"

#include <cmath>

#include <QLocale>

namespace text {
namespace {

constexpr qint64 kMsPerDay = 86400000;

QDate epoch()
{
    return QDate(1899, 12, 30);
}

// The format without its time-zone fields (unquoted 't'), and the blanks they leave.
QString withoutTimeZone(const QString& format)
{
    QString out;
    bool quoted = false;
    // A 't' within quotes is literal text and stays: "HH:mm:ss tttt" becomes "HH:mm:ss".
    for (QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t'))
            continue;
        out.append(c);
    }
    return out.trimmed();
}

}  // namespace

double DodajSekundy(double n, double time)
{
    return time + n * JednaSekunda();
}

double toDelphiDate(const QDate& date, const QTime& time)
{
    const double days = static_cast<double>(epoch().daysTo(date));
    // An invalid time counts as midnight.
    const double fraction = static_cast<double>(time.isValid() ? time.msecsSinceStartOfDay() : 0) / kMsPerDay;
    // Before the epoch the fraction is subtracted: 1899-12-29 06:00 is day -1 and 0.25, so -1.25.
    // Adding would give -0.75, which reads back as 18:00 on 1899-12-30.
    return days >= 0 ? days + fraction : days - fraction;
}

double toDelphiDate(const QDateTime& dateTime)
{
    return toDelphiDate(dateTime.date(), dateTime.time());
}

QDateTime fromDelphiDate(double serial)
{
    const QDateTime t = wallClockFromDelphiDate(serial);
    return t.isValid() ? QDateTime(t.date(), t.time()) : QDateTime();
}

QDateTime wallClock(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, Qt::UTC);
}

QDateTime wallClockFromDelphiDate(double serial)
{
    // Checked before the casts to integers below, which need a finite value of limited size.
    if (!std::isfinite(serial) || std::fabs(serial) > 3.0e6)
        return {};
    double days = std::trunc(serial);
    // The absolute value makes the time count forward from midnight: -1.25 gives 6 hours.
    qint64 ms = std::llround(std::fabs(serial - days) * kMsPerDay);
    if (ms >= kMsPerDay) {  // rounded up to the next midnight
        ms -= kMsPerDay;
        days += serial < 0 ? -1 : 1;
    }
    const QDate date = epoch().addDays(static_cast<qint64>(days));
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return {};
    return wallClock(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

QString DataCzasTekst(const QDateTime& dateTime)
{
    const QLocale locale;
    const QString timeFormat = withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
    return locale.toString(dateTime.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(dateTime.time(), timeFormat);
}

QString CzasTekst(const QTime& time)
{
    const QLocale locale;
    return locale.toString(time, withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

QTime CzasZTekstuLokalnego(const QString& text)
{
    const QString t = text.trimmed();
    for (const QLocale& locale : {QLocale(), QLocale::system()}) {
        const QString format = locale.timeFormat(QLocale::LongFormat);
        // The shortened format is tried first, since CzasTekst writes with it; the full one is the
        // fallback. The first valid reading wins.
        for (const QString& f : {withoutTimeZone(format).trimmed(), format}) {
            const QTime time = locale.toTime(t, f);
            if (time.isValid())
                return time;
        }
    }
    return {};
}

QString DataCzasTekst(double serial)
{
    // Written as a negation so that NaN also ends here.
    if (!(serial > 0))
        return QStringLiteral(" *** ");
    const QDateTime dateTime = fromDelphiDate(serial);
    if (!dateTime.isValid())
        return QStringLiteral(" *** ");
    return DataCzasTekst(dateTime);
}

}  // namespace text
