#pragma once

#include <optional>

#include <QDateTime>

namespace vyx {

// Milliseconds since the epoch (UTC) of local times read in time order, as
// QDateTime::toMSecsSinceEpoch() gives them, with the zone offset asked once per hour of
// local time instead of once per value. Hours next to a change of the zone offset (and
// values in another time spec) are converted one by one.
class LocalTimeEpoch {
public:
    qint64 msOdEpoki(const QDateTime& czas);
    // The same for a local time given as its date and time of day, without making a
    // QDateTime for it (each one asks the system for the zone).
    qint64 msOdEpoki(const QDate& data, const QTime& czas);

private:
    // The offset of the hour of a local time is known (remembered for the next values).
    bool znanePrzesuniecie(const QDate& data, const QTime& czas);

    qint64 godzina_ = -1;                 // Julian day * 24 + hour of the remembered offset
    std::optional<qint64> przesuniecie_;  // local minus UTC, ms; none: convert each value
};

}  // namespace vyx
