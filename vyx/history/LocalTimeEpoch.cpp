#include "vyx/history/LocalTimeEpoch.h"

namespace vyx {

namespace {

constexpr qint64 kMsNaDobe = 86400000;
constexpr qint64 kDzienEpoki = 2440588;  // the Julian day of 1970-01-01

qint64 msLokalne(const QDate& data, const QTime& czas)
{
    return (data.toJulianDay() - kDzienEpoki) * kMsNaDobe + czas.msecsSinceStartOfDay();
}

// The offset of a local time, or none when the time does not exist here.
std::optional<qint64> przesuniecie(const QDate& data, const QTime& czas)
{
    const QDateTime t(data, czas);
    if (!t.isValid() || t.date() != data || t.time() != czas)
        return std::nullopt;
    return msLokalne(data, czas) - t.toMSecsSinceEpoch();
}

// The offset of a whole hour of local time: the same at its start, at its end and at the
// starts of the hours before and after it on the clock; none otherwise (an hour of a change,
// or one a change makes ambiguous).
std::optional<qint64> przesuniecieGodziny(const QDate& data, int godzina)
{
    const auto w = przesuniecie(data, QTime(godzina, 0));
    if (!w)
        return std::nullopt;
    const QDate przed = godzina == 0 ? data.addDays(-1) : data;
    const QDate po = godzina == 23 ? data.addDays(1) : data;
    for (const auto& inne :
         {przesuniecie(data, QTime(godzina, 59, 59, 999)), przesuniecie(przed, QTime((godzina + 23) % 24, 0)),
          przesuniecie(po, QTime((godzina + 1) % 24, 0))})
        if (inne != w)
            return std::nullopt;
    return w;
}

}  // namespace

qint64 LocalTimeEpoch::msOdEpoki(const QDateTime& czas)
{
    if (czas.timeSpec() != Qt::LocalTime || !czas.isValid())
        return czas.toMSecsSinceEpoch();
    const QDate data = czas.date();
    const QTime t = czas.time();
    if (!znanePrzesuniecie(data, t))
        return czas.toMSecsSinceEpoch();
    return msLokalne(data, t) - *przesuniecie_;
}

qint64 LocalTimeEpoch::msOdEpoki(const QDate& data, const QTime& czas)
{
    if (!data.isValid() || !czas.isValid() || !znanePrzesuniecie(data, czas))
        return msOdEpoki(QDateTime(data, czas));
    return msLokalne(data, czas) - *przesuniecie_;
}

bool LocalTimeEpoch::znanePrzesuniecie(const QDate& data, const QTime& czas)
{
    const qint64 godzina = data.toJulianDay() * 24 + czas.hour();
    if (godzina != godzina_) {
        godzina_ = godzina;
        przesuniecie_ = przesuniecieGodziny(data, czas.hour());
    }
    return przesuniecie_.has_value();
}

}  // namespace vyx
