#pragma once

#include <functional>

#include <QString>
#include <QTime>

namespace vyx {

// The process-deviation alarm: a chamber temperature or humidity above its set value by
// more than the tolerance for longer than the hold time raises alarm 199 (temperature) or
// 198 (humidity) on the controller's tile. Hold times are durations as fractions of a day.
struct UstawieniaAlarmuProcesu {
    bool aktywny = false;
    double czasTemp = 0;  // "ALARM_PROCES_TIME"
    int roznicaTemp = 0;  // "ALARM_PROCES_TEMP_DIFF", whole degrees
    double czasWilg = 0;  // "ALARM_PROCES_TIME_HUM"
    int roznicaWilg = 0;  // "ALARM_PROCES_HUM_DIFF", whole percent
};

// Reads the settings through the given reader of MY_STRINGS rows (empty for a missing
// row): active when "ALARM_PROCES_ACTIVE" is "TRUE" in any case; then the two times and
// the two tolerances. A value that is no time or whole number (an empty one included)
// leaves the alarm inactive, keeping the values read before it.
UstawieniaAlarmuProcesu CzytajAlarmProcesu(const std::function<QString(const QString&)>& czytajUstawienie);

// Writes the five settings: "TRUE" or "FALSE", the two times of day in the locale's long
// time format, the two tolerances as decimal integers.
void ZapiszAlarmProcesu(const std::function<void(const QString&, const QString&)>& zapiszUstawienie,
                        const UstawieniaAlarmuProcesu& u);
// A fraction of a day as a time of day (to the millisecond, within one day).
QTime CzasZUlamka(double czas);

// A time of day ("9:05", "09:05:07", or the locale's long time format) as a fraction of a
// day; false when the text is no time.
bool CzasZTekstu(const QString& tekst, double& wynik);

}  // namespace vyx
