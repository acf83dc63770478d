#pragma once

#include <array>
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

// The stored columns the calculated columns read, and their upper-case names in this order.
enum PoleZrodlaProbki {
    Z_TEMPERATURE,
    Z_TEMP_BAR,
    Z_TEMP_PLYTY,
    Z_TEMP_DYMU,
    Z_TEMP_KOM_MOKRY,
    Z_TEMP_K6,
    Z_K7,
    Z_K8,
    Z_K9,
    Z_K10,
    Z_K11,
    Z_K12,
    Z_HUMIDITY,
    Z_CYCL_MIN,
    Z_SET_CYCL_MIN,
    Z_ALARM,
    Z_ALARM_HLS,
    Z_PHASE,
    Z_ID_DATA,
    kLiczbaPolZrodlaProbki
};
const QStringList& polaZrodlaProbki();
using ZrodloProbki = std::array<QVariant, kLiczbaPolZrodlaProbki>;

// The calculated columns, in the order of kolumnyWyliczaneProbek().
enum KolumnaWyliczanaProbki {
    W_TemperatureF,
    W_TEMP_BARF,
    W_temp_plyty,
    W_temp_dymu,
    W_temp_mokry,
    W_tempk6,
    W_k7,
    W_k8,
    W_k9,
    W_k10,
    W_k11,
    W_k12,
    W_CycleHM,
    W_SET_CYCL_HM,
    W_ALARM_STR,
    W_nazwa_kroku,
    W_Dodatki,
    kLiczbaKolumnWyliczanychProbki
};
using WyliczonaProbka = std::array<QVariant, kLiczbaKolumnWyliczanychProbki>;

// A number column of the calculated ones (TemperatureF .. _k12): the stored column it
// shows and the divisor (10 for tenths, 1 for whole degrees); a null source gives a null.
struct KolumnaLiczbowaProbki {
    PoleZrodlaProbki zrodlo;
    double dzielnik;
};
constexpr int kLiczbaKolumnLiczbowychProbki = W_k12 + 1;
using KolumnyLiczboweProbki = std::array<KolumnaLiczbowaProbki, kLiczbaKolumnLiczbowychProbki>;
// The number columns of a device type, in the order of KolumnaWyliczanaProbki.
KolumnyLiczboweProbki kolumnyLiczboweProbki(const QString& typ);

// The text columns of the calculated ones (CycleHM, SET_CYCL_HM, ALARM_STR, _nazwa_kroku,
// Dodatki) of one row into `r`; they read CYCL_MIN, SET_CYCL_MIN, ALARM, ALARM_HLS, PHASE
// and ID_DATA only.
void wyliczTekstyProbki(const ZrodloProbki& wiersz, const ProcesProbek& proces, const ZrodlaProbki& zrodla,
                        bool pokazOpisy, WyliczonaProbka& r);

// The calculated columns of one sample row from its stored columns by position (what the
// QVariantMap form below computes, for readers of many rows).
WyliczonaProbka wyliczPolaProbki(const ZrodloProbki& wiersz, const ProcesProbek& proces, const ZrodlaProbki& zrodla,
                                 bool pokazOpisy = PokazOpisyProbek);

// The calculated columns of one sample row (the PROCES_DATA_026 columns by upper-case name):
// TemperatureF, TEMP_BARF, _temp_plyty, _temp_dymu, _temp_mokry, _tempk6, _k7 .. _k12,
// CycleHM, SET_CYCL_HM, ALARM_STR, _nazwa_kroku and Dodatki. A null source gives a null
// (empty) column, except SET_CYCL_MIN, where null counts as 0.
QVariantMap wyliczProbke(const QVariantMap& wiersz, const ProcesProbek& proces, const ZrodlaProbki& zrodla,
                         bool pokazOpisy = PokazOpisyProbek);

// The names of the calculated columns, in the order above.
const QStringList& kolumnyWyliczaneProbek();

}  // namespace vyx
