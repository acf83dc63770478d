/*
 * Converts the process alarm settings between text rows and UstawieniaAlarmuProcesu, with the row
 * access passed in as a function so that no database is needed here. Reading turns each time into
 * a fraction of a day through CzasZTekstu; writing takes the way back through CzasZUlamka and
 * text::CzasTekst. A value that cannot be parsed switches the alarm off instead of raising an
 * error.
 */
#include "vyx/core/events/ProcessAlarmSettings.h"

#include "common/text/DelphiTime.h"

#include <cmath>

#include <QLocale>
#include <QTime>

namespace vyx {

bool CzasZTekstu(const QString& tekst, double& wynik)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return false;
    QTime czas;
    // QTime::fromString must match the whole text, so "9:05:07" fails "H:mm" and each shape needs
    // its own format. The locale's format is tried only after these three.
    for (const QString& format : {QStringLiteral("H:mm:ss"), QStringLiteral("H:mm"), QStringLiteral("H:mm:ss.zzz")}) {
        czas = QTime::fromString(t, format);
        if (czas.isValid())
            break;
    }
    if (!czas.isValid())
        czas = text::CzasZTekstuLokalnego(t);
    if (!czas.isValid())
        return false;
    // "9:05" is 32,700,000 ms, which gives about 0.3785. Every failing path returns earlier and
    // leaves `wynik` untouched.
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
    // The && chain stops at the first bad value: the rows after it are not read and their fields
    // keep the default 0.
    const bool ok = CzasZTekstu(czytajUstawienie(QStringLiteral("ALARM_PROCES_TIME")), u.czasTemp)
        && liczba(QStringLiteral("ALARM_PROCES_TEMP_DIFF"), u.roznicaTemp)
        && CzasZTekstu(czytajUstawienie(QStringLiteral("ALARM_PROCES_TIME_HUM")), u.czasWilg)
        && liczba(QStringLiteral("ALARM_PROCES_HUM_DIFF"), u.roznicaWilg);
    if (!ok)
        u.aktywny = false;
    return u;
}

QTime CzasZUlamka(double czas)
{
    const qint64 ms = std::llround(czas * 86400000.0);
    // The double modulo also brings negative values into one day: -0.25 becomes 64,800,000 ms,
    // 18:00. A full day, 1.0, wraps to 0:00.
    return QTime::fromMSecsSinceStartOfDay(int(((ms % 86400000) + 86400000) % 86400000));
}

void ZapiszAlarmProcesu(const std::function<void(const QString&, const QString&)>& zapiszUstawienie,
                        const UstawieniaAlarmuProcesu& u)
{
    zapiszUstawienie(QStringLiteral("ALARM_PROCES_ACTIVE"),
                     u.aktywny ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    zapiszUstawienie(QStringLiteral("ALARM_PROCES_TIME"), text::CzasTekst(CzasZUlamka(u.czasTemp)));
    zapiszUstawienie(QStringLiteral("ALARM_PROCES_TEMP_DIFF"), QString::number(u.roznicaTemp));
    zapiszUstawienie(QStringLiteral("ALARM_PROCES_TIME_HUM"), text::CzasTekst(CzasZUlamka(u.czasWilg)));
    zapiszUstawienie(QStringLiteral("ALARM_PROCES_HUM_DIFF"), QString::number(u.roznicaWilg));
}

}  // namespace vyx
