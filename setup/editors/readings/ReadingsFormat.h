#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include "common/bus/TOdczyty.h"

// How the readings window shows the controller's current readings.
namespace setup {

// A temperature at or below this value is shown as "  XXX.X".
inline constexpr double kNoTemperature = -200000.0;
// A humidity of this value is shown as "    XX".
inline constexpr int kNoHumidity = 200;

// Day "-" month "-" year, each value of one digit with a leading "0": "05-03-2024".
QString readingsDateText(const bus::TOdczyty& readings);
// Hour "-" minute "-" second the same way: "09-07-30".
QString readingsTimeText(const bus::TOdczyty& readings);
// 8 characters with one decimal, right-aligned; "  XXX.X" at -200000 or below.
QString readingsTemperatureText(double value);
// 6 characters, right-aligned; "    XX" for 200.
QString readingsHumidityText(int value);

// The controller's clock as the window sets it: the picked date and the picked hour and
// minute, with 0 seconds.
QDateTime clockToSend(const QDate& date, const QTime& time);

}  // namespace setup
