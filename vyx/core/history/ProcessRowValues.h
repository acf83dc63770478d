#pragma once

#include <array>
#include <functional>

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "vyx/core/history/ProcessIdentifiers.h"

class Tdm1;

namespace vyx {

// The limits of a controller's characteristic values (LOGGERS). MINK3 and MAXK3 as stored:
// ten times the humidity they limit. 0 means no limit.
struct LimityK {
    int MINK1 = 0, MINK2 = 0, MINK3 = 0;
    int MAXK1 = 0, MAXK2 = 0, MAXK3 = 0;
    int TYP_WARTOSCI1 = 0, TYP_WARTOSCI2 = 0, TYP_WARTOSCI3 = 0;  // 0: the maximum, else the minimum
};

// The extremes of a process's samples (PROCES_DATA_026); 0 for a process without samples.
struct AgregatyProbek {
    int p1 = 0, p11 = 0;  // max, min TEMPERATURE
    int p2 = 0, p21 = 0;  // max, min TEMP_BAR
    int p3 = 0, p31 = 0;  // max, min HUMIDITY
    int p4 = 0, p41 = 0;  // max, min TEMP_PLYTY
    int mphase = 0;       // max PHASE
};

// The three characteristic values of a process in display units and their limit states
// (0 within the limits, 1 above the maximum, 2 below the minimum).
struct TWartosciK {
    double k1 = 0, k2 = 0, k3 = 0;
    double faza = 0;  // the highest PHASE (rav120 only)
    int alarm1 = 0, alarm2 = 0, alarm3 = 0;
};

TWartosciK wartosciK(const LimityK& limity, const AgregatyProbek& a, const QString& typUrzadzenia);
// Its two readings: the controller's limits and the extremes of the process's samples.
LimityK OdczytajLimityK(Tdm1& dm, int idLogger);
AgregatyProbek OdczytajAgregatyProbek(Tdm1& dm, int idProces);

// The fields of one list row the calculation reads.
struct DaneWiersza {
    QString typ;  // DEVICETYPE
    int idLogger = 0;
    int idProces = 0;
    int programNr = 0;
    QVariant operatorNr;  // OPERATOR, null when not set
    int alarmStat = 0;
    QDateTime start;
    QDateTime koniec;  // invalid while the process runs
    QString id1;
    int typProduktu = 0;
    int numerProduktu = 0;
    std::array<int, 12> naglowki{};  // ID_NAGLOWEK1..12 of the controller
};

// The calculated columns of a list row.
struct WierszWyliczony {
    QString PRODUKT_NAME;
    QString OperatorStr;
    double k1value = 0, k2value = 0, k3value = 0;
    int alarm1 = 0, alarm2 = 0, alarm3 = 0;
    QString czasProcesu, szacCzasProcesu, czasroznica;
    int odchylka = 0, czasprocint = 0, szacczasint = 0;
    QVariant licznikWody;  // rav120 only
};

// The look-ups the row calculation uses.
struct ZrodlaWiersza {
    // NazwaProgramu: name, estimated duration and tolerance (minutes).
    std::function<void(int idLogger, int program, int idProces, int tryb, int numer, int rodzaj, QString& nazwa,
                       double& szac, double& odchylka)>
        nazwaProgramu;
    std::function<QString(int idLogger, int operatorNr)> nazwaOperatora;
    std::function<QString(const QString& tekst)> nazwaOperatoraKev;
    NazwaIdKevFn nazwaIdKev;
    IlosciZnakow ilosciZnakowId = domyslneIlosciZnakowId();
    std::function<TWartosciK(int idLogger, int idProces, const QString& typ)> wartosciK;
};

// The row calculation of the process list (controller and terminal types).
WierszWyliczony obliczWiersz(const DaneWiersza& w, const ZrodlaWiersza& z);

// "%d:%2.2d" of whole minutes.
QString godzinyMinuty(int minuty);

// Colours of the list's cells (the window turns them into its palette).
enum class KolorKomorki { Brak, Czerwony, Niebieski, Limonkowy };
struct WygladKomorki {
    KolorKomorki tlo = KolorKomorki::Brak;
    KolorKomorki tekst = KolorKomorki::Brak;
};
// The look of the cell of field `pole` (a data or calculated field name) in a row.
WygladKomorki wygladKomorki(const QString& pole, const WierszWyliczony& w, const QString& typ, int alarmStat);

}  // namespace vyx
