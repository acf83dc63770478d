#pragma once

#include <functional>

#include <QDateTime>
#include <QStringList>

#include "vyx/core/mail/MailSettings.h"

class Tdm1;

namespace vyx {

class Tdm1Zdarzenia;

// The longest delay of a notification level: 1000 minutes (16 h 40 min).
inline constexpr int kNajdluzszeOpoznienieMin = 1000;

// True when the monitoring mail is due at `teraz`: the slots are today's start hour and
// every interval after it during the day (an interval of 0 or 24 hours, or one outside
// 1..23: once a day); it is due in the 5 minutes after a slot, and not within 10 minutes
// of the last one (`ostatni`, a day serial; 0 for never).
bool MonitoringNalezny(const QDateTime& teraz, int godzinaStartu, int interwalGodzin, double ostatni);

// What the alarm-mail pass works with besides the database. Unset parts fall back to the
// program's own (the clock, the settings on the module, the event log on the module).
struct UslugiAlarmowEmail {
    std::function<QDateTime()> zegar;
    // ZapiszZadanieEmail (the main window's task file writer).
    std::function<void(const QString& adresat, const QString& temat, bool& ok, const QStringList* tresc)> zapiszZadanie;
    // The text of a controller's last transfer result for its device type.
    std::function<QString(int kod, const QString& typ)> opisBleduTransmisji;
    std::function<void(TMailUstaw&)> czytajUstawienia;
    std::function<void(int kod, qint32 status, const QDateTime& czas)> dodajZdarzenie;
    // The short subject of the monitoring mail ("vyx3.ini" AlarmSendShort).
    bool krotkiTemat = false;
    // The time of the last monitoring mail (a day serial); the pass moves it on.
    double* ostatniMonitoring = nullptr;
};

// WyslijAlarmyEmail on the main module: the monitoring mail, then the escalation of the
// open alarms (ALARM_EVENTS) over each controller's notification levels. Main thread only.
class AlarmMail {
public:
    AlarmMail(Tdm1& dm, Tdm1Zdarzenia& zdarzenia, UslugiAlarmowEmail uslugi);

    // One pass. A database error ends it silently; the next pass starts over.
    void WyslijAlarmyEmail();
    // The status lines of the monitoring mail, one per active controller by name;
    // appended to `linie` (a database error ends the list).
    void StatusAlarmowEmail(QStringList& linie);

private:
    void monitoring(const QDateTime& teraz);
    void eskalacja(const QDateTime& teraz);

    Tdm1& dm_;
    Tdm1Zdarzenia& zdarzenia_;
    UslugiAlarmowEmail u_;
};

}  // namespace vyx
