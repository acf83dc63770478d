#pragma once

#include <QString>

namespace text {

// A number in a format mask as the controllers' settings hold it ("%3.1f °C", "%3.0f %%",
// "%1.1f "): one %[-][width][.precision]f (also d for the rounded value) takes the value,
// "%%" is a percent sign, every other character is copied. The mask comes from the
// database, so no other conversion is honoured: it stays as written. Decimal point from
// the system's locale (QLocale::system()), not from the display language.
QString FormatujLiczbe(const QString& maska, double wartosc);
// "%2.2d:%2.2d" of (minutes div 60, minutes mod 60).
QString GodzinyMinuty(int minuty);
// Two values in "%2.2d:%2.2d".
QString DwieLiczby(int a, int b);
// A value taken to the nearest whole number, halves to even, in decimal.
QString Zaokraglona(double wartosc);

}  // namespace text
