#pragma once

#include <memory>

#include <QString>
#include <QVariant>
#include <QVector>

#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/history/SampleRowValues.h"

namespace vyx {

// The samples of one process (IBQueryProcessData026: PROCES_DATA_026 by SAMPLE_DT, ID_DATA)
// with their calculated columns, as the samples window, the exports and the printouts read
// them. The sample descriptions (PokazOpisyProbek) are taken as they are at the opening.
//
// The samples are always read by one job (CzytajProbkiProcesu), which computes every row's
// calculated columns too, so what is read afterwards is in memory. A window's samples run it
// on a worker of their own while the window waits with the progress window: a process of many
// samples never holds the window. A job already on a worker (the detailed report) runs it on
// its own module, on its own thread.
class ProcessSamples {
public:
    // A window's samples, read on `watek`.
    ProcessSamples(Tdm1& dm, std::unique_ptr<DatabaseWorker> watek);
    // The samples of a job under way on a worker's module `modul`: read there, at once.
    ProcessSamples(Tdm1& modul, const JobControl& zadanie);
    ~ProcessSamples();

    // The window's worker (none in a job's samples).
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
    // Runs the reading job on the window's worker (the window waiting) or in the job under way.
    DatabaseWorker::Outcome uruchom(const DatabaseWorker::Job& praca);

    Tdm1& dm_;
    ProcesProbek proces_;
    QStringList kolumny_;  // upper-case
    QVector<WyliczonaProbka> wyliczone_;
    std::unique_ptr<DatabaseWorker> watek_;
    const JobControl* zadanie_ = nullptr;
};

// The plain text of a database or calculated value, as the exports write it.
QString tekstWartosci(const QVariant& v);

// The stored columns the calculated columns read, from a row of the samples statement whose
// columns are `kolumny` (upper-case names).
ZrodloProbki zrodloProbki(const QStringList& kolumny, const db::RowTableModel::Row& wiersz);

}  // namespace vyx
