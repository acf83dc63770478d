#pragma once

#include <QString>

namespace vyx {

// Event codes of MYEVENTS written by the program.
namespace kod_zdarzenia {
constexpr int Logowanie = 1;
constexpr int BlednyLogin = 2;
constexpr int ZmianaCzasu = 5;
constexpr int ListaUzytkownikow = 30;
constexpr int Weryfikacja = 31;
constexpr int WeryfikacjaPrzerwana = 32;
constexpr int ListaSterownikow = 33;
constexpr int ListaOperatorowKev = 34;
constexpr int UstawieniaPoczty = 35;
constexpr int KopiaOk = 36;
constexpr int KopiaBlad = 37;
constexpr int Naglowek = 38;
constexpr int WyslanieKonfiguracji = 39;
constexpr int WyslanieOperatorow = 40;
constexpr int WyslanieIdentyfikatorow1 = 41;  // 41..48: identifier list 1..8
constexpr int AlarmEmail = 50;
constexpr int MonitoringEmail = 51;
constexpr int KasowanieBufora = 52;
constexpr int WyslanieSetup = 53;
constexpr int ZmianaTypu = 60;
}  // namespace kod_zdarzenia

// The alarm number of a lost connection in ALARM_EVENTS; 1..199 are the controller's own.
constexpr int kAlarmBrakPolaczenia = 200;

// The ID_STATUS of an alarm-mail event (code 50): bits 0..15 the controller, 16..23 the
// alarm number, 24..31 the notification level.
qint32 StatusAlarmuEmail(int idLogger, int numerAlarmu, int poziom);
struct CzesciStatusuAlarmu {
    int idLogger = 0;
    int numerAlarmu = 0;
    int poziom = 0;
};
CzesciStatusuAlarmu RozlozStatusAlarmuEmail(qint32 status);

// The text the events list shows for an event: the code's text, with the controller name
// (looked up by the caller from ID_STATUS where the code names a controller) or the number
// the text carries. Unknown codes give "Случаи <code>".
QString OpisZdarzenia(int kod, qint32 status, const QString& nazwaSterownika = {});
// True when ID_STATUS of the code holds (or, for code 50, begins with) a controller's key.
bool ZdarzenieSterownika(int kod);

// The text of a sample's ALARM value (PROCES_DATA_026.ALARM).
QString TekstZdarzenia(int kod);

// The text of a Qvex 700 alarm code (PROCES_DATA_026.ALARM_HLS): class in bits 8..15,
// channel index in bits 0..7; a negative code is an alarm that has ended.
QString TekstKoduAlarmuSterownika(int kod);

// The code under which a controller's alarm code is named in NAZWY_ALARMOW and formatted:
// above 4000 less 4001, below 88 less 1, the others as they are.
int KodNazwyAlarmu(int kod);

}  // namespace vyx
