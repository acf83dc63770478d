#include "vyx/comm/logs/MagazynStronyHLS.h"

#include "vyx/core/store/StoreValues.h"

using vyx::hlslog::HlsMeasurement;

using store::serialOf;

TPomiarHls doPomiaru(const HlsMeasurement& m, const QDateTime& czas)
{
    TPomiarHls p;
    p.kodAlarmu = m.alarmCode;
    p.flagi = m.sampleFlags;
    p.czas = serialOf(czas);
    p.tempKomory = qint16(m.chamber);
    p.tempBatonu = qint16(m.core);
    p.tempPlyty = qint16(m.plate);
    p.tempMokra = qint16(m.wetBulb);
    p.tempDymu = qint16(m.smoke);
    p.tempK6 = qint16(m.sixth);
    for (size_t k = 0; k < 6; ++k)
        p.k7k12[k] = qint16(m.k7to12[k]);
    p.licznik1 = m.counter1;
    p.licznik2 = m.counter2;
    p.wilgotnosc = m.humidity;
    p.rozszerzony = m.extended ? 1 : 0;
    p.faza = m.phase;
    p.czasFazy1 = m.phaseTime1;
    p.czasFazy2 = m.phaseTime2;
    p.zadanaWilgotnosc = m.setHumidity;
    return p;
}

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
    int id = 0;
    store().ZnajdzProcesPoStarcie(idSterownika, serialOf(start), id);
    return id;
}

bool MagazynStronyHLS::dodajNaglowek(TwartZadaneHls& e)
{
    e.idProcesu = store().DodajNaglowekProcesu(e.idSterownika, serialOf(e.czasStartu), e.nrProgramu,
                                              e.nrProcesuSterownika, 0, e.nrOperatora, {});
    return e.idProcesu != -1;
}

void MagazynStronyHLS::dodajProbke(const TwartZadaneHls& e, const QDateTime& czas, const HlsMeasurement& m)
{
    store().DodajProbkeHLS(e, doPomiaru(m, czas));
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
