/*
 * Carries out the page store's operations on the process database, mostly by passing them to the
 * worker's store object. Wall-clock times are converted with serialOf on the way, so callers work
 * with QDateTime throughout. A header has to be found or added before samples or identifiers are
 * written, since these refer to the process through the event record.
 */
#include "vyx/comm/logs/hls/HlsWriter.h"

#include "vyx/comm/logs/EventRecordRows.h"
#include "vyx/core/store/StoreValues.h"

using store::serialOf;

namespace vyx {

HlsWriter::HlsWriter(TDataModule1& modul)
    : LogStore(modul, "the page")
{
}

bool HlsWriter::znajdzLubDodajNaglowek(TwartZadaneHls& e)
{
    return findOrAddEventHeader(store(), e);
}

int HlsWriter::procesPoStarcie(int idSterownika, const QDateTime& start)
{
    // The id stays 0 unless the lookup sets it.
    int id = 0;
    store().ZnajdzProcesPoStarcie(idSterownika, serialOf(start), id);
    return id;
}

bool HlsWriter::dodajNaglowek(TwartZadaneHls& e)
{
    // The new id is written into the caller's record even on failure, where it is -1, so the
    // result must be checked before the record is used.
    e.idProcesu = store().DodajNaglowekProcesu(e.idSterownika, serialOf(e.czasStartu), e.nrProgramu,
                                               e.nrProcesuSterownika, 0, e.nrOperatora, {});
    return e.idProcesu != -1;
}

void HlsWriter::dodajProbke(const TwartZadaneHls& e, const QDateTime& czas, const TPomiarHls& m)
{
    // The time is set on a copy, so the caller's measurement stays unchanged.
    TPomiarHls p = m;
    p.czas = serialOf(czas);
    addEventSample(store(), store::EventFamily::Hls, e, p);
}

qint64 HlsWriter::ostatniaProbkaPrzed(int idProcesu, const QDateTime& czas)
{
    return store().OstatniaProbkaPrzed(idProcesu, false, serialOf(czas));
}

bool HlsWriter::jestProbkaWCzasie(int idProcesu, const QDateTime& czas)
{
    return store().JestProbkaWCzasie(idProcesu, serialOf(czas));
}

void HlsWriter::ustawCzasProbki(qint64 idData, const QDateTime& czas)
{
    store().UstawCzasProbki(idData, serialOf(czas));
}

void HlsWriter::zamknijProces(const TwartZadaneHls& e)
{
    store().ZamknijProcesRekordu(e);
}

void HlsWriter::zapiszIdentyfikatory(const TwartZadaneHls& e)
{
    QStringList sets;
    QVariantList values;
    for (int i = 0; i < 12; ++i) {
        sets << QStringLiteral("ID%1 = ?").arg(i + 1);
        values << e.identyfikatory[size_t(i)];
    }
    // The process id must come last: the twelve identifiers bind to the placeholders of the set
    // list, and this one to the where clause.
    values << e.idProcesu;
    store().change(QStringLiteral("update PROCES_MAIN set %1 where ID_PROCES = ?").arg(sets.join(QStringLiteral(", "))),
                   values);
}

int HlsWriter::numerKrokuPoNazwie(const QString& nazwa, int idSterownika)
{
    return store().NumerKrokuPoNazwie(nazwa, idSterownika);
}

void HlsWriter::dodajDzialanieOperatora(int idSterownika, int nrMenu, const QDateTime& czas, int nrOperatora)
{
    store().DodajDzialanieOperatora(idSterownika, nrMenu, serialOf(czas), nrOperatora);
}

}  // namespace vyx
