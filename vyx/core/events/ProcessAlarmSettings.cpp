#include "vyx/core/events/ProcessAlarmSettings.h"

#include <QLocale>
#include <QTime>

namespace vyx {

bool CzasZTekstu(const QString& tekst, double& wynik)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return false;
    QTime czas;
    for (const QString& format : {QStringLiteral("H:mm:ss"), QStringLiteral("H:mm"), QStringLiteral("H:mm:ss.zzz")}) {
        czas = QTime::fromString(t, format);
        if (czas.isValid())
            break;
    }
    if (!czas.isValid())
        czas = QLocale().toTime(t, QLocale::LongFormat);
    if (!czas.isValid())
        return false;
    wynik = czas.msecsSinceStartOfDay() / 86400000.0;
    return true;
}

UstawieniaAlarmuProcesu CzytajAlarmProcesu(const std::function<QString(const QString&)>& czytajUstawienie)
{
    UstawieniaAlarmuProcesu u;
    u.aktywny = czytajUstawienie(QStringLiteral("ALARM_PROCES_ACTIVE")).trimmed().toUpper() == QLatin1String("TRUE");
    auto liczba = [&](const QString& nazwa, int& cel) {
        bool ok = false;
        const int v = czytajUstawienie(nazwa).trimmed().toInt(&ok);
        if (ok)
            cel = v;
        return ok;
    };
    const bool ok = CzasZTekstu(czytajUstawienie(QStringLiteral("ALARM_PROCES_TIME")), u.czasTemp) &&
                    liczba(QStringLiteral("ALARM_PROCES_TEMP_DIFF"), u.roznicaTemp) &&
                    CzasZTekstu(czytajUstawienie(QStringLiteral("ALARM_PROCES_TIME_HUM")), u.czasWilg) &&
                    liczba(QStringLiteral("ALARM_PROCES_HUM_DIFF"), u.roznicaWilg);
    if (!ok)
        u.aktywny = false;
    return u;
}

}  // namespace vyx
