#pragma once

#include <QDateTime>
#include <QString>

#include "vyx/core/db/Query.h"

class Tdm1;

namespace vyx {

// One notification level of the alarm mail.
struct TPoziom {
    qint32 LEVEL_NUMBER = 0;
    QString LEVEL_NAME;
    qint32 LEVEL_TIME = 0;  // minutes after the alarm's start
    QString LEVEL_EMAIL;
};

// The main module's event log, notification levels, open alarms and the alarm line of a
// controller. Main thread only. Writers run in the module's write transaction and swallow
// errors (rolled back, the caller is not told); every value is a bound parameter.
class Tdm1Zdarzenia {
public:
    explicit Tdm1Zdarzenia(Tdm1& dm);
    Tdm1Zdarzenia(const Tdm1Zdarzenia&) = delete;
    Tdm1Zdarzenia& operator=(const Tdm1Zdarzenia&) = delete;

    // Event log: one MYEVENTS row; ID_EV comes from the generator.
    void DodajZdarzenie(int kod, int idOperatora, qint32 status, const QDateTime& czas);

    // Notification levels.
    void DodajPoziom(const TPoziom& p);  // number := highest + 1 (1 in an empty table)
    void ZmienPoziom(const TPoziom& p);
    void CzytajPoziom(int numer, TPoziom& p);  // zeros and empty texts without a row
    void OtworzPoziomy();                      // IBQueryPoziomy, ordered by number
    void DodajPoziomSterownika(int idLogger, int numerPoziomu);
    void UsunPoziomSterownika(int idLogger, int numerPoziomu);

    // Open alarms (ALARM_EVENTS).
    bool BrakAlarmu(int idLogger, int numerAlarmu);
    // Inserts the row with MY_DT = now and EMAIL 0 unless it exists (then nothing changes).
    void DodajAlarm(int idLogger, int numerAlarmu, const QDateTime& teraz = QDateTime::currentDateTime());
    void UsunAlarmy(int idLogger, int pierwszy, int ostatni);
    void UstawPoziomEmailAlarmu(int idLogger, int numerAlarmu, int poziom);

    // The alarm line of an HLS-family controller: the controller's name of the code from
    // NAZWY_ALARMOW (one blank without a row), formatted by OpisStatusuSterownika.
    QString TekstAlarmu(int kod, int idLogger, const QString& typSterownika);
    void TekstAlarmu(int kod, int idLogger, QString& tekst, const QString& typSterownika)
    {
        tekst = TekstAlarmu(kod, idLogger, typSterownika);
    }

    db::Query IBQueryPoziomy;

private:
    void zapisz(const QString& sql, const QVariantList& wartosci);
    Tdm1& dm_;
};

// The module's event routines, set by the program body next to dm1.
extern Tdm1Zdarzenia* dmZdarzenia;

}  // namespace vyx
