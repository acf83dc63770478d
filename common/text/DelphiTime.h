#pragma once

#include <QDateTime>
#include <QString>

// Time values as the programs store them: a double counting days since
// 1899-12-30 00:00 (1.0 = one day, the fraction is the time of day; before the
// epoch the fraction still counts forward from midnight, so -1.25 is
// 1899-12-29 06:00). The value holds wall-clock time with no time zone.
namespace text {

constexpr double JednaMinuta()
{
    return 1.0 / 1440.0;
}
constexpr double JednaSekunda()
{
    return 1.0 / 86400.0;
}

// time + n seconds.
double DodajSekundy(double n, double time);

// Day serial of a date and time (its own wall-clock date and time), to the millisecond.
double toDelphiDate(const QDateTime& dateTime);
double toDelphiDate(const QDate& date, const QTime& time = QTime(0, 0));
// Date and time of a day serial, rounded to the millisecond, as local time.
// An invalid QDateTime for a value outside the years 1..9999 or not finite.
QDateTime fromDelphiDate(double serial);
// A wall-clock date and time without a zone, as controllers log them and TIMESTAMP
// columns hold them: the fields held in UTC, so that adding seconds is plain arithmetic
// on the fields (like the day serials) and nothing converts through the local zone.
// Compare such values only with values made the same way.
QDateTime wallClock(const QDate& date, const QTime& time);
// fromDelphiDate as a wall-clock value.
QDateTime wallClockFromDelphiDate(double serial);

// The date and time in the locale's short date and long time formats (QLocale(),
// which follows the system unless the program sets a default), without a time
// zone; " *** " when the value is 0 or less.
QString DataCzasTekst(double serial);
QString DataCzasTekst(const QDateTime& dateTime);
// The time of day in the locale's long time format, without a time zone.
QString CzasTekst(const QTime& time);
// A time of day read back from a text CzasTekst wrote: in the long time format of the
// default locale (the display language) or, for texts an earlier version wrote, of the
// system locale. Invalid when it is neither.
QTime CzasZTekstuLokalnego(const QString& text);

}  // namespace text
