#include "vyx/comm/logs/MagazynStronyHLS.h"

#include "common/text/DelphiTime.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Transaction.h"

using vyx::hlslog::HlsEventState;
using vyx::hlslog::HlsMeasurement;

namespace {

double serial(const QDateTime& t)
{
    return t.isValid() ? text::toDelphiDate(t) : 0.0;
}

QDateTime time(double serial)
{
    return serial > 0 ? text::wallClockFromDelphiDate(serial) : QDateTime();
}

}  // namespace

TwartZadaneHls doRekorduZdarzenia(const HlsEventState& e)
{
    TwartZadaneHls r;
    r.flagi = e.flagi;
    r.kontynuacja = e.kontynuacja;
    r.minutaCyklu = e.minutaCyklu;
    r.idSterownika = e.idSterownika;
    r.nrProgramu = e.nrProgramu;
    r.czasStartu = serial(e.czasStartu);
    r.zadaneGodziny = e.zadaneGodziny;
    r.zadaneMinuty = e.zadaneMinuty;
    r.zadanaTempBar = e.zadanaTempBar;
    r.zadanaTemp = e.zadanaTemp;
    r.cykl = e.cykl;
    r.faza = e.faza;
    r.zadanaWilgotnosc = e.zadanaWilgotnosc;
    r.wSekundach = e.wSekundach;
    r.idProcesu = e.idProcesu;
    r.nrProcesuSterownika = e.nrProcesuSterownika;
    r.czasBiezacy = serial(e.czasBiezacy);
    r.interwal = e.interwal;
    r.nrOperatora = e.nrOperatora;
    r.czasFazy1 = e.czasFazy1;
    r.czasFazy2 = e.czasFazy2;
    r.identyfikatory = e.identyfikatory;
    return r;
}

void zRekorduZdarzenia(const TwartZadaneHls& r, HlsEventState& e)
{
    e.flagi = r.flagi;
    e.kontynuacja = r.kontynuacja;
    e.minutaCyklu = r.minutaCyklu;
    e.idSterownika = r.idSterownika;
    e.nrProgramu = r.nrProgramu;
    e.czasStartu = time(r.czasStartu);
    e.zadaneGodziny = r.zadaneGodziny;
    e.zadaneMinuty = r.zadaneMinuty;
    e.zadanaTempBar = r.zadanaTempBar;
    e.zadanaTemp = r.zadanaTemp;
    e.cykl = r.cykl;
    e.faza = r.faza;
    e.zadanaWilgotnosc = r.zadanaWilgotnosc;
    e.wSekundach = r.wSekundach;
    e.idProcesu = r.idProcesu;
    e.nrProcesuSterownika = r.nrProcesuSterownika;
    e.czasBiezacy = time(r.czasBiezacy);
    e.interwal = r.interwal;
    e.nrOperatora = r.nrOperatora;
    e.czasFazy1 = r.czasFazy1;
    e.czasFazy2 = r.czasFazy2;
    e.identyfikatory = r.identyfikatory;
}

TPomiarHls doPomiaru(const HlsMeasurement& m, const QDateTime& czas)
{
    TPomiarHls p;
    p.kodAlarmu = m.alarmCode;
    p.flagi = m.sampleFlags;
    p.czas = serial(czas);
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

MagazynStronyHLS::MagazynStronyHLS(TDataModule1& modul) : modul_(modul), store_(modul) {}

MagazynStronyHLS::~MagazynStronyHLS()
{
    wycofajStrone();
}

void MagazynStronyHLS::sprawdz(const char* co)
{
    if (store_.failed())
        throw StoreFailure(std::string("process store: ") + co + " failed");
}

void MagazynStronyHLS::zacznijStrone()
{
    strona_ = std::make_unique<db::Transaction>(modul_.IBDatabaseVyx, db::TransactionKind::ReadCommittedWrite);
    strona_->start();
    store_.setTransaction(strona_.get());
}

void MagazynStronyHLS::zatwierdzStrone()
{
    sprawdz("page");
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

bool MagazynStronyHLS::znajdzLubDodajNaglowek(HlsEventState& e)
{
    TwartZadaneHls r = doRekorduZdarzenia(e);
    const bool ok = store_.ZnajdzLubDodajNaglowekHLS(r);
    sprawdz("header look-up");
    zRekorduZdarzenia(r, e);
    return ok;
}

int MagazynStronyHLS::procesPoStarcie(int idSterownika, const QDateTime& start)
{
    int id = 0;
    store_.ZnajdzProcesPoStarcie(idSterownika, serial(start), id);
    sprawdz("process look-up by start");
    return id;
}

bool MagazynStronyHLS::dodajNaglowek(HlsEventState& e)
{
    e.idProcesu = store_.DodajNaglowekProcesu(e.idSterownika, serial(e.czasStartu), e.nrProgramu,
                                              e.nrProcesuSterownika, 0, e.nrOperatora, {});
    sprawdz("header insert");
    return e.idProcesu != -1;
}

void MagazynStronyHLS::dodajProbke(const HlsEventState& e, const QDateTime& czas, const HlsMeasurement& m)
{
    store_.DodajProbkeHLS(doRekorduZdarzenia(e), doPomiaru(m, czas));
    sprawdz("sample");
}

qint64 MagazynStronyHLS::ostatniaProbkaPrzed(int idProcesu, const QDateTime& czas)
{
    const int id = store_.OstatniaProbkaPrzed(idProcesu, false, serial(czas));
    sprawdz("sample look-up");
    return id;
}

void MagazynStronyHLS::ustawCzasProbki(qint64 idData, const QDateTime& czas)
{
    store_.UstawCzasProbki(idData, serial(czas));
    sprawdz("sample time");
}

void MagazynStronyHLS::zamknijProces(const HlsEventState& e)
{
    store_.ZamknijProcesHLS(doRekorduZdarzenia(e));
    sprawdz("process end");
}

void MagazynStronyHLS::zapiszIdentyfikatory(const HlsEventState& e)
{
    store_.ZapiszIdentyfikatoryHLS(doRekorduZdarzenia(e));
    sprawdz("identifiers");
}

int MagazynStronyHLS::numerKrokuPoNazwie(const QString& nazwa, int idSterownika)
{
    const int n = store_.NumerKrokuPoNazwie(nazwa, idSterownika);
    sprawdz("step name");
    return n;
}

void MagazynStronyHLS::dodajDzialanieOperatora(int idSterownika, int nrMenu, const QDateTime& czas, int nrOperatora)
{
    store_.DodajDzialanieOperatora(idSterownika, nrMenu, serial(czas), nrOperatora);
    sprawdz("operator action");
}
