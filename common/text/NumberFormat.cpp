/*
 * Turns numbers into display text, through a small mask scanner and through fixed shapes for
 * rounded and two-part values. The scanner walks the mask once: at a percent sign it either
 * consumes a whole conversion or copies just that sign. No state is kept between calls.
 */
#include "common/text/NumberFormat.h"

#include <cmath>

#include <QLocale>

namespace text {

QString FormatujLiczbe(const QString& maska, double wartosc)
{
    QString wynik;
    const int n = int(maska.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = maska[i];
        if (c != QLatin1Char('%')) {
            wynik += c;
            continue;
        }
        if (i + 1 < n && maska[i + 1] == QLatin1Char('%')) {
            wynik += QLatin1Char('%');
            ++i;
            continue;
        }
        int j = i + 1;
        bool doLewej = false;
        if (j < n && maska[j] == QLatin1Char('-')) {
            doLewej = true;
            ++j;
        }
        int szerokosc = 0;
        // The width ends after five digits, four after a minus, so a long run of digits cannot
        // overflow it.
        while (j < n && maska[j].isDigit() && j - i < 6)
            szerokosc = szerokosc * 10 + maska[j++].digitValue();
        int precyzja = -1;
        if (j < n && maska[j] == QLatin1Char('.')) {
            ++j;
            precyzja = 0;
            // Reading stops once the value reaches 100, so it cannot overflow; more than 15 places
            // are cut to 15 below.
            while (j < n && maska[j].isDigit() && precyzja < 100)
                precyzja = precyzja * 10 + maska[j++].digitValue();
        }
        if (j < n && (maska[j] == QLatin1Char('f') || maska[j] == QLatin1Char('d'))) {
            QString liczba = maska[j] == QLatin1Char('f')
                ? QLocale::system().toString(wartosc, 'f', precyzja < 0 ? 2 : qMin(precyzja, 15))
                : QString::number(qint64(std::nearbyint(wartosc)));
            // Grouping goes before the padding, so the width counts only what is shown: "1,234.5"
            // becomes "1234.5".
            liczba.remove(QLocale::system().groupSeparator());
            if (liczba.size() < szerokosc)
                liczba = doLewej ? liczba.leftJustified(szerokosc) : liczba.rightJustified(szerokosc);
            wynik += liczba;
            i = j;
            continue;
        }
        // Only the percent sign is taken and i stays put, so the rest of "%5s" follows as ordinary
        // characters.
        wynik += c;  // not a conversion this routine takes: copied as written
    }
    return wynik;
}

QString DwieLiczby(int a, int b)
{
    return QStringLiteral("%1:%2").arg(a, 2, 10, QLatin1Char('0')).arg(b, 2, 10, QLatin1Char('0'));
}

QString GodzinyMinuty(int minuty)
{
    // 125 minutes give 2 and 5, hence "02:05".
    return DwieLiczby(minuty / 60, minuty % 60);
}

QString Zaokraglona(double wartosc)
{
    return QString::number(qint64(std::nearbyint(wartosc)));
}

}  // namespace text
