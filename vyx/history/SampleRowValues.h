#pragma once

#include <functional>

#include <QString>
#include <QVariant>
#include <QVariantMap>

class Tdm1;

namespace vyx {

// True while the samples window or the chart is open: only then are the step names, the
// alarm details and the step extras of the samples looked up (the printouts and other
// readers of the samples do not pay for the dictionary look-ups).
extern bool PokazOpisyProbek;

// The process whose samples are shown (the current row of the process list).
struct ProcesProbek {
    QString typ;  // DEVICETYPE
    int idLogger = 0;
    int idProces = 0;
    int programNr = 0;
};

// The look-ups the calculated columns use: event texts, controller alarm texts, step names
// and step extras. The defaults read the main module's dictionaries.
struct ZrodlaProbki {
    std::function<QString(int kod)> tekstZdarzenia;
    std::function<QString(int kod, int idLogger, const QString& typ)> tekstAlarmu;
    std::function<QString(int kod)> tekstKoduAlarmuSterownika;
    std::function<QString(int idLogger, int krok, const QString& typ, int idProces, bool mycie, int idData)> nazwaKroku;
    std::function<QString(int idLogger, int krok, const QString& typ, int idProces, bool mycie, int idData)>
        dodatkiKroku;

    static ZrodlaProbki zModulu(Tdm1& dm);
};

// The calculated columns of one sample row (the PROCES_DATA_026 columns by upper-case name):
// TemperatureF, TEMP_BARF, _temp_plyty, _temp_dymu, _temp_mokry, _tempk6, _k7 .. _k12,
// CycleHM, SET_CYCL_HM, ALARM_STR, _nazwa_kroku and Dodatki. A null source gives a null
// (empty) column, except SET_CYCL_MIN, where null counts as 0.
QVariantMap wyliczProbke(const QVariantMap& wiersz, const ProcesProbek& proces, const ZrodlaProbki& zrodla,
                         bool pokazOpisy = PokazOpisyProbek);

// The names of the calculated columns, in the order above.
const QStringList& kolumnyWyliczaneProbek();

}  // namespace vyx
