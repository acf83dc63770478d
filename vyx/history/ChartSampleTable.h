#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include "vyx/core/history/SampleRowValues.h"
#include "vyx/history/LocalTimeEpoch.h"

namespace db {
class Statement;
}

namespace vyx {

// The fields of the chart's sample tables: the samples statement's fields with their
// calculated columns, less its last one (Dodatki).
enum PoleProbkiWykresu {
    P_ID_DATA,
    P_ID_PROCES,
    P_SAMPLE_DT,
    P_HUMIDITY,
    P_TEMPERATURE,
    P_TemperatureF,
    P_CycleHM,
    P_CYCL_MIN,
    P_ALARM,
    P_SET_CYCL_MIN,
    P_SET_CYCL_HM,
    P_SET_TEMPERATURE,
    P_SET_HUMIDITY,
    P_ALARM_STR,
    P_CYCLE,
    P_PHASETIME1,
    P_PHASETIME2,
    P_TEMP_BAR,
    P_TEMP_BARF,
    P_TEMP_PLYTY,
    P_TEMP_DYMU,
    P_TEMP_KOM_MOKRY,
    P_TEMP_K6,
    P_SET_TEMP_BAR,
    P_nazwa_kroku,
    P_temp_plyty,
    P_temp_dymu,
    P_temp_mokry,
    P_tempk6,
    P_K7,
    P_K8,
    P_K9,
    P_K10,
    P_K11,
    P_K12,
    P_k7,
    P_k9,
    P_k10,
    P_k11,
    P_k12,
    P_k8,
    P_PHASE,
    P_ALARM_HLS,
    P_LICZNIK1,
    P_LICZNIK2,
    P_F_P,
    kLiczbaPolProbkiWykresu
};

// The field names, in the order above.
const QStringList& polaProbkiWykresu();
// The field of a name; -1 for none.
int poleProbkiWykresu(const QString& nazwa);
// True for the text fields (CycleHM, SET_CYCL_HM, ALARM_STR, _nazwa_kroku).
inline bool poleTekstowe(int pole)
{
    return pole == P_CycleHM || pole == P_SET_CYCL_HM || pole == P_ALARM_STR || pole == P_nazwa_kroku;
}

// One row's values in field order.
using WierszProbkiWykresu = std::array<QVariant, kLiczbaPolProbkiWykresu>;
WierszProbkiWykresu wierszWPolach(const QVariantMap& wiersz);

// An in-memory table of samples kept column by column: one array of numbers per number
// field (NaN for NULL; SAMPLE_DT in milliseconds since the epoch, UTC) and one array of
// texts per text field. Rows are appended in the statement's order.
class ChartSampleTable {
public:
    ChartSampleTable();

    void wyczysc();
    void rezerwuj(int wiersze);
    int liczba() const { return liczba_; }

    // Appends a row from values by field name (null or missing: NULL).
    void dodaj(const QVariantMap& wiersz);
    // Appends a row from its values in field order.
    void dodaj(const WierszProbkiWykresu& wiersz);
    // Appends a row given as numbers (NaN for NULL; SAMPLE_DT in milliseconds since the
    // epoch, UTC) and texts (a null text for NULL), in field order; the entries of the other
    // kind are not read.
    void dodaj(const std::array<double, kLiczbaPolProbkiWykresu>& liczby,
               const std::array<QString, kLiczbaPolProbkiWykresu>& teksty);
    // The milliseconds since the epoch of a local time, as rows appended by value get them.
    qint64 msOdEpoki(const QDateTime& czas) { return czasy_.msOdEpoki(czas); }
    qint64 msOdEpoki(const QDate& data, const QTime& czas) { return czasy_.msOdEpoki(data, czas); }
    // Appends the rows `wiersze` (ascending) of table `z`, column by column; with `zamiana`
    // their _temp_dymu and _temp_mokry the other way round.
    void dodajWiersze(const ChartSampleTable& z, const std::vector<int>& wiersze, bool zamiana);

    bool pusta(int pole, int wiersz) const;
    // The number of a number field (NaN for NULL).
    double liczba(int pole, int wiersz) const { return liczby_[pole][size_t(wiersz)]; }
    const std::vector<double>& kolumna(int pole) const { return liczby_[pole]; }
    const QString& tekst(int pole, int wiersz) const { return teksty_[pole][size_t(wiersz)]; }
    // The time of a sample in seconds since the epoch (the chart's time axis).
    double czas(int wiersz) const { return liczby_[P_SAMPLE_DT][size_t(wiersz)] / 1000.0; }
    QDateTime dataCzas(int wiersz) const;
    // The value as the grid shows it: QDateTime, int, double or QString; null for NULL.
    QVariant wartosc(int pole, int wiersz) const;

private:
    int liczba_ = 0;
    std::vector<double> liczby_[kLiczbaPolProbkiWykresu];
    std::vector<QString> teksty_[kLiczbaPolProbkiWykresu];
    LocalTimeEpoch czasy_;
};

// An event row is no sample: its CYCL_MIN is NULL and its ALARM_HLS or its ALARM is not 0
// (a NULL counts as not 0). It goes into the table of all rows only.
bool wierszZdarzenia(const QVariant& cyklMin, const QVariant& alarm, const QVariant& alarmHls);

// Progress of a long build: the position of 200 steps and the cancel flag of the window.
struct PostepWykresu {
    std::function<void(int pozycja, int maksimum)> pokaz;
    std::function<bool()> przerwano;
    bool przerwane() const { return przerwano && przerwano(); }
};

// a / b * 100, to the nearest integer (ties to even), at most 100.
int Procent(int a, int b);

// Copies `liczba` rows (each given by `wiersz` as values by field name, the calculated
// columns included) into the two tables: every row into `wszystkie`, the sample rows into
// `wykres`. With `zamiana` the chart table gets _temp_dymu and _temp_mokry the other way
// round. The progress runs from 0 to 100 of 200 and a cancel stops the copy where it is.
void KopiujProbki(int liczba, const std::function<void(int, WierszProbkiWykresu&)>& wiersz, ChartSampleTable& wszystkie,
                  ChartSampleTable& wykres, bool zamiana, const PostepWykresu& postep);
// The same with each row given as values by field name.
void KopiujProbki(int liczba, const std::function<QVariantMap(int)>& wiersz, ChartSampleTable& wszystkie,
                  ChartSampleTable& wykres, bool zamiana, const PostepWykresu& postep);

struct ProcesProbek;
struct ZrodlaProbki;

// The look-ups of the calculated columns, with the step names of types other than the
// Qvex 700 (which depend on the step alone) and the alarm texts remembered, so a long
// process asks the dictionaries once per step and code.
ZrodlaProbki zrodlaZPamiecia(const ZrodlaProbki& zrodla, const QString& typ);

// KopiujProbki over the samples of a process left on a statement's cursor (`liczba` rows,
// as OtworzKursorProbekProcesu opens them): each row read once, its stored numbers straight
// into the tables, with its calculated columns (their descriptions with `pokazOpisy`). The
// cursor is closed at the end or on a cancel; database errors reach the caller.
void KopiujProbki(db::Statement& kursor, int liczba, const ProcesProbek& proces, const ZrodlaProbki& zrodla,
                  ChartSampleTable& wszystkie, ChartSampleTable& wykres, bool zamiana, const PostepWykresu& postep,
                  bool pokazOpisy = PokazOpisyProbek);

}  // namespace vyx
