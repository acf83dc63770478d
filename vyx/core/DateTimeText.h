#pragma once

#include <QDateTime>
#include <QString>

namespace vyx {

// The ordinary date-time text of the logs: the locale's short date, a blank
// and its long time format without a time zone; the time is left out when the
// value is exactly midnight. Uses the default locale (the system locale unless
// a test pins another).
QString localDateTimeText(const QDateTime& when);

}  // namespace vyx
