/*
 * Turns the controller's values into padded text for the window and prepares the time to send.
 */
#include "setup/editors/readings/ReadingsFormat.h"

namespace setup {

namespace {

// Pads without clipping: 7 gives "07", 12 stays "12", -3 stays "-3".
QString twoDigits(int value)
{
    return value >= 0 && value < 10 ? QLatin1Char('0') + QString::number(value) : QString::number(value);
}

QString joined(int a, int b, int c)
{
    return twoDigits(a) + QLatin1Char('-') + twoDigits(b) + QLatin1Char('-') + twoDigits(c);
}

}  // namespace

QString readingsDateText(const bus::TOdczyty& readings)
{
    return joined(readings.dzien, readings.miesiac, readings.rok);
}

QString readingsTimeText(const bus::TOdczyty& readings)
{
    return joined(readings.godzina, readings.minuta, readings.sekunda);
}

QString readingsTemperatureText(double value)
{
    if (value <= kNoTemperature)
        return QStringLiteral("  XXX.X");
    // Eight is a minimum width: 72.46 gives "    72.5".
    return QString::asprintf("%8.1f", value);
}

QString readingsHumidityText(int value)
{
    if (value == kNoHumidity)
        return QStringLiteral("    XX");
    return QString::asprintf("%6d", value);
}

QDateTime clockToSend(const QDate& date, const QTime& time)
{
    // Seconds are dropped, not rounded: 14:35:48 becomes 14:35:00.
    return QDateTime(date, QTime(time.hour(), time.minute(), 0));
}

}  // namespace setup
