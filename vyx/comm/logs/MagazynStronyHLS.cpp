/*
 * Adapts the page interface of the log reader to the process store: each method forwards to one
 * store call. Times arrive as QDateTime and are turned by serialOf into the serial form the store
 * takes, so callers never deal with that form.
 */
#include "vyx/comm/logs/MagazynStronyHLS.h"

#include "vyx/core/store/StoreValues.h"

using store::serialOf;

MagazynStronyHLS::MagazynStronyHLS(TDataModule1& modul)
    : LogStore(modul, "the page")
{
}

bool MagazynStronyHLS::znajdzLubDodajNaglowek(TwartZadaneHls& e)
{
    return store().ZnajdzLubDodajNaglowekHLS(e);
}

int MagazynStronyHLS::procesPoStarcie(int idSterownika, const QDateTime& start)
{
    // Stays 0 unless the store puts an id into it, so 0 is what the caller gets when the store
    // leaves it alone.
    int id = 0;
    store().ZnajdzProcesPoStarcie(idSterownika, serialOf(start), id);
    return id;
}

bool MagazynStronyHLS::dodajNaglowek(TwartZadaneHls& e)
{
    // The new id is written back into the caller's record, so later calls given the same record
    // carry it. On failure the field holds -1, replacing any earlier id.
    e.idProcesu = store().DodajNaglowekProcesu(e.idSterownika, serialOf(e.czasStartu), e.nrProgramu,
                                               e.nrProcesuSterownika, 0, e.nrOperatora, {});
    return e.idProcesu != -1;
}

void MagazynStronyHLS::dodajProbke(const TwartZadaneHls& e, const QDateTime& czas, const TPomiarHls& m)
{
    // The measurement is const, so a copy is stamped with the time passed in; whatever time the
    // measurement itself carried is overwritten.
    TPomiarHls p = m;
    p.czas = serialOf(czas);
    store().DodajProbkeHLS(e, p);
}

qint64 MagazynStronyHLS::ostatniaProbkaPrzed(int idProcesu, const QDateTime& czas)
{
    return store().OstatniaProbkaPrzed(idProcesu, false, serialOf(czas));
}

bool MagazynStronyHLS::jestProbkaWCzasie(int idProcesu, const QDateTime& czas)
{
    return store().JestProbkaWCzasie(idProcesu, serialOf(czas));
}

void MagazynStronyHLS::ustawCzasProbki(qint64 idData, const QDateTime& czas)
{
    store().UstawCzasProbki(idData, serialOf(czas));
}

void MagazynStronyHLS::zamknijProces(const TwartZadaneHls& e)
{
    store().ZamknijProcesHLS(e);
}

void MagazynStronyHLS::zapiszIdentyfikatory(const TwartZadaneHls& e)
{
    store().ZapiszIdentyfikatoryHLS(e);
}

int MagazynStronyHLS::numerKrokuPoNazwie(const QString& nazwa, int idSterownika)
{
    return store().NumerKrokuPoNazwie(nazwa, idSterownika);
}

void MagazynStronyHLS::dodajDzialanieOperatora(int idSterownika, int nrMenu, const QDateTime& czas, int nrOperatora)
{
    store().DodajDzialanieOperatora(idSterownika, nrMenu, serialOf(czas), nrOperatora);
}
