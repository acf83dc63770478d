/*
 * Puts the alarm mail check and the sound alarm behind chains of conditions read through
 * callbacks. Both mail entry points use the same permission test and then sprawdzPoczte, where the
 * flag sprawdzanie_ drops nested calls.
 */
#include "vyx/core/chores/AlarmSignals.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace vyx {

QString TekstSprawdzaniaPoczty()
{
    return QCoreApplication::translate("vyx::TMainForm", "ПРОВЕРКА СООБЩЕНИЯ ДЛЯ ОТПРАВЛЕНИЯ .... ");
}

bool AlarmSignals::pocztaDozwolona() const
{
    return tak(w_.bazaPolaczona) && !w_.tylkoPodglad && !w_.trybSieciowy && tak(w_.pocztaWlaczona);
}

void AlarmSignals::sprawdzPoczte()
{
    if (sprawdzanie_)
        return;
    sprawdzanie_ = true;
    // Clears the flag on every way out, so an exception from a status or event callback, which the
    // try block below does not cover, cannot block later checks.
    const auto koniec = qScopeGuard([this] { sprawdzanie_ = false; });
    if (w_.panelStatusu)
        w_.panelStatusu(TekstSprawdzaniaPoczty());
    if (w_.przetworzZdarzenia)
        w_.przetworzZdarzenia();
    try {
        if (w_.wyslijAlarmyEmail)
            w_.wyslijAlarmyEmail();
    } catch (...) {
    }
    if (w_.panelStatusu)
        w_.panelStatusu(QString());
}

void AlarmSignals::TimerAlarmSend1Timer()
{
    if (pocztaDozwolona() && tak(w_.ruchWlaczony))
        sprawdzPoczte();
}

void AlarmSignals::poPrzejsciuListy()
{
    if (pocztaDozwolona())
        sprawdzPoczte();
}

void AlarmSignals::TimerAlarmTimer()
{
    if (!tak(w_.bazaPolaczona) || w_.tylkoPodglad)
        return;
    if (!(tak(w_.dzwiekWlaczony) && tak(w_.ruchWlaczony) && tak(w_.alarmNaKafelku)))
        return;
    if (w_.uruchomSygnal)
        w_.uruchomSygnal();
}

}  // namespace vyx
