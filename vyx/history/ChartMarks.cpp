/*
 * Walks the sample table once, in row order, and turns it into the chart's alarm icons, cycle
 * starts and phase starts. Cycles and phases are found by comparing each row with the number
 * remembered from earlier rows, so the order of the rows matters. Step names and alarm texts come
 * from optional callbacks in ZrodlaZnacznikow, and a missing callback gives an empty text.
 */
#include "vyx/history/ChartMarks.h"

#include <cmath>

#include "common/text/DelphiTime.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"

namespace vyx {

namespace {

// NaN has no int value, so it becomes 0 here; wartosc keeps it apart as a null QVariant.
int calkowita(const ChartSampleTable& t, int pole, int r)
{
    const double v = t.liczba(pole, r);
    return std::isnan(v) ? 0 : int(v);
}

QVariant wartosc(const ChartSampleTable& t, int pole, int r)
{
    const double v = t.liczba(pole, r);
    return std::isnan(v) ? QVariant() : QVariant(int(v));
}

}  // namespace

bool wierszZIkonaAlarmu(const QVariant& alarm, const QVariant& alarmHls, const QString& alarmStr)
{
    const int a = alarm.toInt();
    if (!alarm.isNull() && a == 75)
        return false;
    // A null or nonzero alarmHls is enough for an icon. With 0 the row needs an alarm number above
    // 0 and a text other than the three below.
    if (alarmHls.isNull() || alarmHls.toInt() != 0)
        return true;
    // The event texts of the process start, end and step change (as stored, not translated).
    return a > 0 && alarmStr != QStringLiteral("Конец процесса") && alarmStr != QStringLiteral("Начало процесса")
        && alarmStr != QStringLiteral("Изменение шага");
}

void ZbierzZnaczniki(const ChartSampleTable& t, const ZrodlaZnacznikow& z, ZnacznikiWykresu& m,
                     const std::function<bool()>& przerwano)
{
    m.wyczysc();
    const bool qvex = deviceProfile(z.typ).controllerAlarmCodes;
    const bool mycie = z.programNr > 100;
    // Differs from the 0 that calkowita gives for NaN, so a first row without numbers still opens
    // a cycle and a phase.
    int poprzedniCykl = -1;
    int poprzedniaFaza = -1;
    int r = 0;
    for (; r < t.liczba() && !(przerwano && przerwano()); ++r) {
        const double czas = t.czas(r);
        const QVariant alarmHls = wartosc(t, P_ALARM_HLS, r);
        if (m.alarmy.size() < kMaksIkonAlarmow
            && wierszZIkonaAlarmu(wartosc(t, P_ALARM, r), alarmHls, t.tekst(P_ALARM_STR, r))) {
            AlarmWykresu a;
            a.czas = czas;
            a.opis = t.tekst(P_ALARM_STR, r);
            a.ix = int(m.alarmy.size()) + 1;
            const int hls = alarmHls.toInt();
            a.zakonczony = hls < 0;
            // A null code reads as 0 and shares the row's own text with negative codes; codes from
            // 1 up are looked up.
            if (hls < 1)
                a.podpowiedz = text::DataCzasTekst(t.dataCzas(r)) + QStringLiteral(" : ") + a.opis;
            else if (qvex)
                a.podpowiedz = z.tekstKoduAlarmuSterownika ? z.tekstKoduAlarmuSterownika(hls) : QString();
            else
                a.podpowiedz = z.tekstAlarmu ? z.tekstAlarmu(hls, z.idLogger, QString(kTypeHls2000)) : QString();
            m.alarmy << a;
        }

        const int cykl = calkowita(t, P_CYCLE, r);
        if (cykl != poprzedniCykl) {
            // Row r - 1 is the last one of the cycle now ending, so its P_CycleHM is the value
            // that cycle ended with.
            if (!m.cykle.isEmpty() && r > 0)
                m.cykle.last().rzeczywistyCzas = t.tekst(P_CycleHM, r - 1);
            m.cykle << PoczatekCyklu{czas, cykl, t.tekst(P_SET_CYCL_HM, r), QString()};
            poprzedniCykl = cykl;
        }

        const int faza = calkowita(t, P_PHASE, r);
        const int idData = calkowita(t, P_ID_DATA, r);
        // Forgetting the phase forces a new mark at this row even when the phase number has not
        // changed.
        if (qvex && z.jestNazwaKroku && z.jestNazwaKroku(z.idLogger, faza, z.idProces, idData) > 0)
            poprzedniaFaza = -1;
        if (faza != poprzedniaFaza) {
            const QString nazwa
                = z.nazwaKroku ? z.nazwaKroku(z.idLogger, faza, z.typ, z.idProces, mycie, idData) : QString();
            m.fazy << PoczatekFazy{czas, nazwa, faza};
            poprzedniaFaza = faza;
        }
    }
    // No later change closes the last cycle, so it is closed here; after an interruption r - 1 is
    // the last row handled.
    if (!m.cykle.isEmpty() && r > 0)
        m.cykle.last().rzeczywistyCzas = t.tekst(P_CycleHM, r - 1);
}

}  // namespace vyx
