/*
 * Reads one TKR 023 record per run and stores it together with the new read position.
 * TkrReader::czytaj wires the port, dump file and callbacks into a TkrReadIo and hands over to
 * czytajRekordTKR, which reads the page, decodes it and writes inside one transaction. There the
 * event is built, matched to a header, given its set values and stored with its measurement, in
 * that order.
 */
#include "vyx/comm/logs/tkr/TkrReader.h"

#include "common/bus/Frame.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/logs/TRekordOdczytu.h"
#include "vyx/core/store/StoreValues.h"

namespace vyx::tkrlog {

TwartZadaneHls zdarzenieTKR(const TkrRecord& r, int idSterownika)
{
    TwartZadaneHls e;
    e.kontynuacja = 0;
    e.idSterownika = idSterownika;
    e.czasBiezacy = r.time;
    e.czasStartu = r.time;
    e.nrProgramu = r.program;
    e.nrProcesuSterownika = r.controllerProcess;
    e.idProcesu = -1;
    e.czasFazy1 = r.phaseTime1;
    e.czasFazy2 = r.phaseTime2;
    e.nrOperatora = 0;
    return e;
}

// Must run after the header look-up, since that fills the same event from the stored process and
// would replace the values set here.
void ustawZadaneTKR(const TkrRecord& r, TwartZadaneHls& e)
{
    e.flagi = 0;
    e.minutaCyklu = 0;
    e.cykl = r.cycle;
    e.faza = r.step;
    e.zadaneGodziny = 0;
    e.zadaneMinuty = r.setCycleMinutes;
    // The set temperature loses its tenths by integer division, so 725 becomes 72; the core set
    // value is taken over undivided.
    e.zadanaTemp = qint16(r.setTemperature / 10);
    e.zadanaTempBar = qint16(r.setCore);
    e.zadanaWilgotnosc = r.setHumidity;
    if (r.kind == kKindStart)
        e.flagi = 0x01;
    else if (r.kind == 3)
        e.flagi = 0x02;
    else if (r.kind == kKindEnd)
        e.flagi = 0x20;
}

TPomiarHls pomiarTKR(const TkrRecord& r)
{
    TPomiarHls p;
    p.czas = store::serialOf(r.time);
    p.tempKomory = qint16(r.chamber);
    p.tempBatonu = qint16(r.core);
    p.wilgotnosc = 0;
    p.kodAlarmu = 0;
    p.flagi = 4;
    return p;
}

TkrReadOutcome czytajRekordTKR(int readPosition, TkrWriter& store, int idSterownika, const TkrReadIo& io, int& count)
{
    TkrReadOutcome out;
    out.strona = nextTkrPage(readPosition);

    QByteArray bytes;
    out.wynikOdczytu = logread::czytajStroneZPostepem(
        io, count, [&](QByteArray& b) { return io.czytajStrone(out.strona, b); }, bytes);
    // Leaves with zapisana false and before any store access, so the position stays and the same
    // page is asked for next time.
    if (out.wynikOdczytu != 0)
        return out;

    out.rekord = parseTkrRecord(bytes);
    const TkrRecord& r = out.rekord;
    out.zlaData = r.isRecord() && !r.time.isValid();
    if (out.zlaData && io.debug)
        io.debug(QStringLiteral(" : TKR 023 page %1: record of kind %2 with no valid date skipped ")
                     .arg(out.strona)
                     .arg(r.kind));
    out.zapisana = logread::zapiszWTransakcji(
        store,
        [&] {
            // The event is built inside the callback, so a repeated try starts from a fresh one
            // and not from one a look-up has already filled.
            if (r.isRecord() && !out.zlaData) {
                TwartZadaneHls e = zdarzenieTKR(r, idSterownika);
                // The throw refuses the commit, so the position does not move past a record that
                // found no header.
                if (!store.znajdzLubDodajNaglowek(e))
                    throw LogStoreFailure("process store: no header for the TKR 023 record");
                ustawZadaneTKR(r, e);
                store.dodajProbke(e, pomiarTKR(r));
            }
            // Runs for pages without a usable record too; otherwise an empty page or a bad date
            // would hold the reader at the same position for good.
            store.zapiszWskaznik(out.strona, idSterownika);
        },
        out.blad, io.pauza);
    return out;
}

int TkrReader::czytaj(logread::LogReadRun& run)
{
    przebieg_ = {};
    const qint32 id = run.rekord.IdSterownika;
    const TParamTrans p = run.parametry();

    TkrReadIo io;
    io.czytajStrone
        = [&](int strona, QByteArray& bajty) { return CzytajStroneTKR023(run.port, bajty, strona, run.adresRS, p); };
    io.zapiszZrzut = logread::zrzutDoPliku(QString::number(id) + QStringLiteral(".txt"));
    io.postep = run.postep;
    io.debug = run.debug;
    io.pauza = logread::pauzaPortu(run.port);

    TkrWriter magazyn(run.magazyny.modul());
    przebieg_ = czytajRekordTKR(run.rekord.WskaznikOdczytu, magazyn, id, io, licznik_);
    sladBledu(run, QStringLiteral("TKR 023 record"), przebieg_.blad);
    // The read's code goes first, because zapisana is false after a failed read as well and would
    // hide it behind ResultNotStored.
    if (przebieg_.wynikOdczytu != 0)
        return przebieg_.wynikOdczytu;
    return przebieg_.zapisana ? 0 : bus::ResultNotStored;
}

}  // namespace vyx::tkrlog
