#include "vyx/comm/logs/MagazynStronyHLS.h"

#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Transaction.h"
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
    : modul_(modul)
    , store_(modul)
{
}

MagazynStronyHLS::~MagazynStronyHLS()
{
    wycofajStrone();
}

void MagazynStronyHLS::zacznijStrone()
{
    strona_ = std::make_unique<db::Transaction>(modul_.IBDatabaseVyx, db::TransactionKind::ReadCommittedWrite);
    strona_->start();
    store_.setTransaction(strona_.get());
}

void MagazynStronyHLS::zatwierdzStrone()
{
    // The one place a failed statement of the page is looked at: none is kept.
    if (store_.failed())
        throw StoreFailure("process store: a statement of the page failed");
    strona_->commit();
    store_.setTransaction(nullptr);
    strona_.reset();
}

void MagazynStronyHLS::wycofajStrone() noexcept
{
    store_.setTransaction(nullptr);
    if (strona_)
        strona_->rollbackQuietly();
    strona_.reset();
}

bool MagazynStronyHLS::znajdzLubDodajNaglowek(TwartZadaneHls& e)
{
    return store_.ZnajdzLubDodajNaglowekHLS(e);
}

int MagazynStronyHLS::procesPoStarcie(int idSterownika, const QDateTime& start)
{
    int id = 0;
    store_.ZnajdzProcesPoStarcie(idSterownika, serialOf(start), id);
    return id;
}

bool MagazynStronyHLS::dodajNaglowek(TwartZadaneHls& e)
{
    e.idProcesu = store_.DodajNaglowekProcesu(e.idSterownika, serialOf(e.czasStartu), e.nrProgramu,
                                              e.nrProcesuSterownika, 0, e.nrOperatora, {});
    return e.idProcesu != -1;
}

void MagazynStronyHLS::dodajProbke(const TwartZadaneHls& e, const QDateTime& czas, const HlsMeasurement& m)
{
    store_.DodajProbkeHLS(e, doPomiaru(m, czas));
}

qint64 MagazynStronyHLS::ostatniaProbkaPrzed(int idProcesu, const QDateTime& czas)
{
    return store_.OstatniaProbkaPrzed(idProcesu, false, serialOf(czas));
}

bool MagazynStronyHLS::jestProbkaWCzasie(int idProcesu, const QDateTime& czas)
{
    return store_.JestProbkaWCzasie(idProcesu, serialOf(czas));
}

void MagazynStronyHLS::ustawCzasProbki(qint64 idData, const QDateTime& czas)
{
    store_.UstawCzasProbki(idData, serialOf(czas));
}

void MagazynStronyHLS::zamknijProces(const TwartZadaneHls& e)
{
    store_.ZamknijProcesHLS(e);
}

void MagazynStronyHLS::zapiszIdentyfikatory(const TwartZadaneHls& e)
{
    store_.ZapiszIdentyfikatoryHLS(e);
}

int MagazynStronyHLS::numerKrokuPoNazwie(const QString& nazwa, int idSterownika)
{
    return store_.NumerKrokuPoNazwie(nazwa, idSterownika);
}

void MagazynStronyHLS::dodajDzialanieOperatora(int idSterownika, int nrMenu, const QDateTime& czas, int nrOperatora)
{
    store_.DodajDzialanieOperatora(idSterownika, nrMenu, serialOf(czas), nrOperatora);
}
