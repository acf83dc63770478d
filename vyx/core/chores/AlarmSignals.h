#pragma once

#include <functional>

#include <QString>

namespace vyx {

// What the main window's alarm timers look at and do. Unset conditions count as false,
// unset actions are skipped.
struct WarunkiAlarmow {
    std::function<bool()> bazaPolaczona;   // the main database is connected
    bool tylkoPodglad = false;             // archive mode
    bool trybSieciowy = false;             // network mode
    std::function<bool()> pocztaWlaczona;  // the alarm-mail flag (TimerAlarmSend_Enabled)
    std::function<bool()> ruchWlaczony;    // TimerMain is enabled (traffic not stopped)
    std::function<bool()> dzwiekWlaczony;  // AlarmDzwiek has its check mark
    // A tile (slots 1 to 50) has its alarm set or a transfer result above 0.
    std::function<bool()> alarmNaKafelku;

    std::function<void(const QString&)> panelStatusu;  // second status-bar panel
    std::function<void()> przetworzZdarzenia;          // let pending events run
    std::function<void()> wyslijAlarmyEmail;           // WyslijAlarmyEmail
    // Starts one alarm signal; false while one still sounds.
    std::function<bool()> uruchomSygnal;
};

// The alarm mail check and the sound alarm of the main window.
class AlarmSignals {
public:
    explicit AlarmSignals(WarunkiAlarmow w)
        : w_(std::move(w))
    {
    }

    // TimerAlarmSend1 (2500 ms): the mail check while traffic runs.
    void TimerAlarmSend1Timer();
    // The same check from MeasureDone, once per pass through the list. A check asked for
    // while one runs (from the events it lets run) is skipped.
    void poPrzejsciuListy();
    // TimerAlarm (3000 ms): at most one alarm signal at a time.
    void TimerAlarmTimer();

    // Whether the mail check may run now (without and with the traffic condition).
    bool pocztaDozwolona() const;

private:
    static bool tak(const std::function<bool()>& f) { return f && f(); }
    void sprawdzPoczte();

    WarunkiAlarmow w_;
    bool sprawdzanie_ = false;  // a check runs (pending events may start another)
};

// The status-bar text while the mail check runs.
QString TekstSprawdzaniaPoczty();

}  // namespace vyx
