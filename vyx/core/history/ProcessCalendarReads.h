#pragma once

#include <functional>

#include <QDate>
#include <QList>
#include <QVector>

#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/history/ProcessCalendar.h"

namespace vyx {

// The calendar browser's reads, each one job of the browser's worker while the window waits
// with the progress window ("Чтение процессов"). Each gives the job's outcome; what it read
// is given only when done. The statements run so far are counted (what a test watches to see
// a fill reused).
class ProcessCalendarReads {
public:
    explicit ProcessCalendarReads(DatabaseWorker& worker);

    // The years of the tree, newest first, and the day the newest process started.
    DatabaseWorker::Outcome lata(QList<int>& lata, QDate& najnowszy);
    // The numbers of each day of each month of the year (ProcessCalendar::liczbyRoku).
    DatabaseWorker::Outcome liczbyRoku(int rok, QVector<QVector<int>>& liczby);
    // The numbers and minutes of each day of the month (ProcessCalendar::dniMiesiaca).
    DatabaseWorker::Outcome dniMiesiaca(int rok, int miesiac, QVector<DzienKalendarza>& dni);
    // The cards of the processes started that day (DzienProcesow::karty).
    DatabaseWorker::Outcome karty(const QDate& dzien, QList<KartaProcesu>& karty);

    int zapytania() const { return zapytania_; }

private:
    // Runs `odczyt` on the worker while the window waits, counting its statements.
    DatabaseWorker::Outcome czytaj(const std::function<void(ProcessCalendar&, DzienProcesow&)>& odczyt);

    DatabaseWorker& worker_;
    int zapytania_ = 0;
};

// The curves of a card read as a job of `worker` without a wait: `pokaz` gets them on the
// window's thread once the job ended (empty curves when they could not be read); never for
// a cancelled job, nor once the worker is gone.
void CzytajWykresKarty(DatabaseWorker& worker, int idProces, const QString& typ,
                       std::function<void(const WykresKarty&)> pokaz);

}  // namespace vyx
