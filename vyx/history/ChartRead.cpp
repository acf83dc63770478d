/*
 * Reads a process from the database and turns it into what the chart window draws, as one job on
 * the database worker. The job takes the controller row, derives the layout from it, copies the
 * samples into two tables, collects the marks from all rows and makes the series points from the
 * charted ones. The caller's result is replaced only when the job is done.
 */
#include "vyx/history/ChartRead.h"

#include <memory>

#include <QCoreApplication>

#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/Tdm1Nazwy.h"
#include "vyx/core/store/ProcessStore.h"

namespace vyx {

namespace {

// The marks' look-ups over the worker's module.
ZrodlaZnacznikow zrodlaZnacznikow(ZrodlaZnacznikow zz, Tdm1& dm, const ZrodlaProbki& zrodla)
{
    // Only this look-up may come from the caller; the three below are replaced every time. It
    // refers to the worker's module, so it must not be used after the job.
    if (!zz.jestNazwaKroku)
        zz.jestNazwaKroku = [&dm](int l, int k, int p, int d) { return Tdm1Nazwy(dm).JestNazwaKroku(l, k, p, d); };
    zz.nazwaKroku = zrodla.nazwaKroku;
    zz.tekstAlarmu = zrodla.tekstAlarmu;
    zz.tekstKoduAlarmuSterownika = zrodla.tekstKoduAlarmuSterownika;
    return zz;
}

void zbudujWykres(Tdm1& m, const JobControl& c, const ZadanieWykresu& z, OdczytWykresu& o)
{
    if (z.idLogger > 0)
        Tdm1Sterowniki(m).CzytajSterownik(z.idLogger, o.sterownik, false);
    o.uklad = ukladWykresu(z.typ, o.sterownik, z.paster);
    if (!z.proces) {
        o.punkty = punktySerii(o.wykres, o.uklad);
        return;
    }
    o.liczba = LiczbaProbekProcesu(m.IBTransactionGet, z.proces->idProces);
    // The remembered names and texts are shared by the copy and the marks, as both use this same
    // object's functions.
    const ZrodlaProbki zrodla = zrodlaZPamiecia(ZrodlaProbki::zModulu(m), z.typ);
    db::Query kursor(m.IBTransactionGet);
    OtworzKursorProbekProcesu(kursor, z.proces->idProces);
    const PostepWykresu postep{[&c](int pozycja, int maksimum) { c.progress(pozycja, maksimum); },
                               [&c] { return c.cancelled(); }};
    KopiujProbki(kursor.statement(), o.liczba, *z.proces, zrodla, o.wszystkie, o.wykres, z.zamiana, postep,
                 z.pokazOpisy);
    // On a cancel the copy returns normally with the rows read so far; this throw keeps marks from
    // being built on them.
    c.throwIfCancelled();
    ZbierzZnaczniki(o.wszystkie, zrodlaZnacznikow(z.znacznikiProcesu, m, zrodla), o.znaczniki,
                    [&c] { return c.cancelled(); });
    c.throwIfCancelled();
    o.punkty = punktySerii(o.wykres, o.uklad, [&c] { return c.cancelled(); });
    c.throwIfCancelled();
}

}  // namespace

DatabaseWorker::Outcome CzytajWykres(DatabaseWorker& worker, const ZadanieWykresu& zadanie, OdczytWykresu& odczyt)
{
    // Shared with the job's function, so the result lives as long as either side holds it.
    auto o = std::make_shared<OdczytWykresu>();
    const DatabaseWorker::Outcome w
        = worker.runAndWait([o, zadanie](Tdm1& m, const JobControl& c) { zbudujWykres(m, c, zadanie, *o); },
                            QCoreApplication::translate("vyx::TFormWykres", "Жди ..."));
    if (w.done)
        odczyt = std::move(*o);
    return w;
}

}  // namespace vyx
