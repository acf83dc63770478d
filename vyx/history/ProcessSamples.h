#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QVariant>
#include <QVector>

#include "vyx/core/db/Query.h"
#include "vyx/core/history/SampleRowValues.h"

class Tdm1;

namespace vyx {

class DatabaseWorker;

// The samples of one process (IBQueryProcessData026: PROCES_DATA_026 by SAMPLE_DT, ID_DATA)
// with their calculated columns, as the samples window, the exports and the printouts read
// them. The sample descriptions (PokazOpisyProbek) are taken as they are at the opening.
//
// A window's samples are read on a worker (uzyjWatku()): opening reads the samples and
// computes every row's calculated columns there while the window waits with the progress
// window, so a process of many samples never holds the window, and what is read afterwards
// is in memory. Without one they are read on the module itself, for a job that runs on a
// worker's module (the detailed report).
class ProcessSamples {
public:
    explicit ProcessSamples(Tdm1& dm);
    ~ProcessSamples();

    // From now on the samples are read on a worker of their own.
    void uzyjWatku(std::unique_ptr<DatabaseWorker> watek);
    DatabaseWorker* watek() const { return watek_.get(); }

    db::Query IBQueryProcessData026;
    ZrodlaProbki zrodla;

    // Opens the samples of the process (the process list's current row); database errors
    // reach the caller. False when the wait for them was cancelled (the samples closed).
    bool otworz(const ProcesProbek& proces);
    void zamknij();
    const ProcesProbek& proces() const { return proces_; }
    int liczba() const { return IBQueryProcessData026.isOpen() ? IBQueryProcessData026.recordCount() : 0; }

    // The value of a stored or calculated column of a row (null when empty).
    QVariant wartosc(int row, const QString& pole);
    // The plain text of a value: numbers as the system writes them, times in the system's
    // short date and long time format, empty for null.
    QString tekst(int row, const QString& pole);
    // The text the grid shows: the degree columns TemperatureF and TEMP_BARF with one decimal.
    QString tekstSiatki(int row, const QString& pole);

private:
    const WyliczonaProbka& wyliczone(int row);

    Tdm1& dm_;
    ProcesProbek proces_;
    QStringList kolumny_;  // upper-case
    QVector<WyliczonaProbka> wyliczone_;
    std::vector<bool> policzone_;
    std::unique_ptr<DatabaseWorker> watek_;
    bool pokazOpisy_ = false;
};

// The plain text of a database or calculated value, as the exports write it.
QString tekstWartosci(const QVariant& v);

// The stored columns the calculated columns read, from a row of the samples statement whose
// columns are `kolumny` (upper-case names).
ZrodloProbki zrodloProbki(const QStringList& kolumny, const db::RowTableModel::Row& wiersz);

}  // namespace vyx
