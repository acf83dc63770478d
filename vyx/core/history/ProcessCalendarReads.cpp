/*
 * Runs the calendar's reads on the database worker and hands the results back to the window. The
 * blocking reads all go through czytaj(), which builds the readers on the worker's own module and
 * adds up the statements; the curves of a card are posted without waiting. Each job writes to
 * storage it shares with its caller, and the caller's variables are set only after a finished job.
 */
#include "vyx/core/history/ProcessCalendarReads.h"

#include <memory>

#include <QCoreApplication>

namespace vyx {

ProcessCalendarReads::ProcessCalendarReads(DatabaseWorker& worker)
    : worker_(worker)
{
}

DatabaseWorker::Outcome ProcessCalendarReads::czytaj(
    const std::function<void(ProcessCalendar&, DzienProcesow&)>& odczyt)
{
    // Shared ownership keeps the counter valid for as long as the job's function exists, not just
    // for this call.
    auto zapytania = std::make_shared<int>(0);
    const DatabaseWorker::Outcome o = worker_.runAndWait(
        [odczyt, zapytania](Tdm1& m, const JobControl&) {
            // The readers are new for each job, so their count starts at 0 and can simply be added
            // to the total.
            ProcessCalendar kalendarz(m);
            DzienProcesow dzien(m);
            odczyt(kalendarz, dzien);
            *zapytania = kalendarz.zapytania();
        },
        QCoreApplication::translate("vyx::TfprocesBrowser", "Чтение процессов"));
    if (o.done)
        zapytania_ += *zapytania;
    return o;
}

DatabaseWorker::Outcome ProcessCalendarReads::lata(QList<int>& lata, QDate& najnowszy)
{
    auto l = std::make_shared<QList<int>>();
    auto n = std::make_shared<QDate>();
    // lata() must run first, because it sets the day that najnowszy() returns.
    const DatabaseWorker::Outcome o = czytaj([l, n](ProcessCalendar& k, DzienProcesow&) {
        *l = k.lata();
        *n = k.najnowszy();
    });
    // A job that was not done leaves both of the caller's values as they were.
    if (o.done) {
        lata = *l;
        najnowszy = *n;
    }
    return o;
}

DatabaseWorker::Outcome ProcessCalendarReads::liczbyRoku(int rok, QVector<QVector<int>>& liczby)
{
    auto l = std::make_shared<QVector<QVector<int>>>();
    const DatabaseWorker::Outcome o = czytaj([l, rok](ProcessCalendar& k, DzienProcesow&) { *l = k.liczbyRoku(rok); });
    if (o.done)
        liczby = *l;
    return o;
}

DatabaseWorker::Outcome ProcessCalendarReads::dniMiesiaca(int rok, int miesiac, QVector<DzienKalendarza>& dni)
{
    auto d = std::make_shared<QVector<DzienKalendarza>>();
    const DatabaseWorker::Outcome o
        = czytaj([d, rok, miesiac](ProcessCalendar& k, DzienProcesow&) { *d = k.dniMiesiaca(rok, miesiac); });
    if (o.done)
        dni = *d;
    return o;
}

DatabaseWorker::Outcome ProcessCalendarReads::karty(const QDate& dzien, QList<KartaProcesu>& karty)
{
    auto k = std::make_shared<QList<KartaProcesu>>();
    const DatabaseWorker::Outcome o = czytaj([k, dzien](ProcessCalendar&, DzienProcesow& d) { *k = d.karty(dzien); });
    if (o.done)
        karty = *k;
    return o;
}

void CzytajWykresKarty(DatabaseWorker& worker, int idProces, const QString& typ,
                       std::function<void(const WykresKarty&)> pokaz)
{
    // The job fills the curves and `pokaz` reads them afterwards. If the read throws, the
    // assignment never happens and `pokaz` gets the empty ones made here.
    auto w = std::make_shared<WykresKarty>();
    worker.post([w, idProces, typ](Tdm1& m, const JobControl&) { *w = DzienProcesow(m).wykresKarty(idProces, typ); },
                [w, pokaz = std::move(pokaz)](const QString&) { pokaz(*w); });
}

}  // namespace vyx
