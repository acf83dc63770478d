#pragma once

#include <QDateTime>
#include <QString>

#include "vyx/comm/logs/hls/HlsRecords.h"
#include "vyx/core/store/ProcessRecords.h"

namespace vyx::hlslog {

// What the page interpreter writes through: the process store of the reader's
// own connection. Every call of one page runs inside the page's transaction
// (zacznij .. zatwierdz) and works on the interpreter's event record
// (TwartZadaneHls, the store's own record: a page starts from a cleared one).
// A failure is reported by an exception, at the latest by zatwierdz: a
// store may note a failed statement and go on with the page, and then refuses
// the commit; the reader rolls the whole page back either way.
class HlsPageStore {
public:
    virtual ~HlsPageStore() = default;

    virtual void zacznij() = 0;
    virtual void zatwierdz() = 0;
    virtual void wycofaj() noexcept = 0;
    // The page is written again from the start (its last try rolled back): nothing the store
    // learned in that try is kept.
    virtual void startJob() { }

    // The newest stored process of the controller, program and controller process
    // number that started less than 30 days before `czasStartu`: kontynuacja := 1 and
    // czasStartu, idProcesu, cykl, faza, the set values and minutaCyklu from it and its
    // latest sample before `czasBiezacy` (the start record's time). Otherwise inserts a
    // header and sets idProcesu. False when nothing was found and the insert gave no key.
    virtual bool znajdzLubDodajNaglowek(TwartZadaneHls& e) = 0;
    // The key of the controller's process that started exactly at `start`; 0 when none.
    virtual int procesPoStarcie(int idSterownika, const QDateTime& start) = 0;
    // Inserts a header for the state (controller, czasStartu, program, controller
    // process number, operator) and sets idProcesu; false without a key.
    virtual bool dodajNaglowek(TwartZadaneHls& e) = 0;
    // One sample of the process e.idProcesu stored at `czas` (the writer derives the alarm,
    // skips a sample already stored at that time with that alarm or with the end mark
    // its process set on it later, and closes the process on an end sample).
    virtual void dodajProbke(const TwartZadaneHls& e, const QDateTime& czas, const TPomiarHls& m) = 0;
    // ID_DATA of the process's latest sample strictly before `czas` that has a cycle
    // minute; 0 when none.
    virtual qint64 ostatniaProbkaPrzed(int idProcesu, const QDateTime& czas) = 0;
    // Whether the process has a sample at `czas`, whatever its alarm.
    virtual bool jestProbkaWCzasie(int idProcesu, const QDateTime& czas) = 0;
    virtual void ustawCzasProbki(qint64 idData, const QDateTime& czas) = 0;
    // END_DT := e.czasBiezacy; the last sample gets alarm 7.
    virtual void zamknijProces(const TwartZadaneHls& e) = 0;
    // ID1..ID12 of e.idProcesu := e.identyfikatory.
    virtual void zapiszIdentyfikatory(const TwartZadaneHls& e) = 0;
    // Step number of a step name in the controller's list (a new number for a new name).
    virtual int numerKrokuPoNazwie(const QString& nazwa, int idSterownika) = 0;
    // `czas` invalid: stored as time 0.
    virtual void dodajDzialanieOperatora(int idSterownika, int nrMenu, const QDateTime& czas, int nrOperatora) = 0;
};

}  // namespace vyx::hlslog
