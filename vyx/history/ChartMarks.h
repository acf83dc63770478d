#pragma once

#include <functional>

#include <QDateTime>
#include <QList>
#include <QString>

#include "vyx/history/ChartSampleTable.h"

namespace vyx {

// One cycle start: its first sample's time, the cycle number, the set time of its first
// sample and the time the cycle took (CycleHM of its last sample).
struct PoczatekCyklu {
    double czas = 0;  // seconds since the epoch
    int nrCyklu = 0;
    QString zadanyCzas;
    QString rzeczywistyCzas;
};

struct PoczatekFazy {
    double czas = 0;
    QString nazwa;
    int nrFazy = 0;
};

struct AlarmWykresu {
    double czas = 0;
    QString opis;             // ALARM_STR
    int ix = 0;               // 1..100
    bool zakonczony = false;  // the alarm-ended picture (ALARM_HLS below 0)
    QString podpowiedz;
};

inline constexpr int kMaksIkonAlarmow = 100;

struct ZnacznikiWykresu {
    QList<PoczatekCyklu> cykle;
    QList<PoczatekFazy> fazy;
    QList<AlarmWykresu> alarmy;
    void wyczysc()
    {
        cykle.clear();
        fazy.clear();
        alarmy.clear();
    }
};

// The process whose marks are collected and the look-ups the marks use.
struct ZrodlaZnacznikow {
    QString typ;
    int idLogger = 0;
    int idProces = 0;
    int programNr = 0;
    // NAZWY_KROKOW rows of this controller, step, process and sample.
    std::function<int(int idLogger, int krok, int idProces, int idData)> jestNazwaKroku;
    std::function<QString(int idLogger, int krok, const QString& typ, int idProces, bool mycie, int idData)> nazwaKroku;
    std::function<QString(int kod, int idLogger, const QString& typ)> tekstAlarmu;
    std::function<QString(int kod)> tekstKoduAlarmuSterownika;
};

// Whether a row gets an alarm icon: ALARM not 75, and ALARM_HLS not 0 or ALARM above 0
// with a text that is no process start, end or step change.
bool wierszZIkonaAlarmu(const QVariant& alarm, const QVariant& alarmHls, const QString& alarmStr);

// Collects the cycle starts, the phase starts and up to 100 alarm icons over every row of
// the table until its end or a cancel.
void ZbierzZnaczniki(const ChartSampleTable& wszystkie, const ZrodlaZnacznikow& z, ZnacznikiWykresu& znaczniki,
                     const std::function<bool()>& przerwano = {});

}  // namespace vyx
