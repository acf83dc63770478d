#pragma once

#include <array>

#include <QDateTime>
#include <QString>

#include "vyx/comm/logs/HlsLogRecords.h"

namespace vyx::hlslog {

// The state of the process being decoded while one page is parsed: the fields
// of the readers' event record that the HLS-family page uses. A page starts
// from a cleared state. Times are wall-clock values (text::wallClock), as the
// controller logs them: the next sample is the last one plus the interval on the
// clock's fields, also where the local zone changes to or from summer time.
struct HlsEventState {
    quint8 flagi = 0;        // flags of the last status change; bit 7 operator changed
    quint8 kontynuacja = 0;  // 1: the process of the last start record was already stored
    int minutaCyklu = 0;
    int idSterownika = 0;
    int nrProgramu = 0;
    QDateTime czasStartu;
    int zadaneGodziny = 0;
    int zadaneMinuty = 0;
    qint16 zadanaTempBar = 0;
    qint16 zadanaTemp = 0;
    int cykl = 0;
    int faza = 0;
    int zadanaWilgotnosc = 0;
    quint8 wSekundach = 0;
    int idProcesu = -1;
    int nrProcesuSterownika = 0;
    QDateTime czasBiezacy;  // time of the next measurement
    int interwal = 0;
    int nrOperatora = 0;
    int czasFazy1 = 0;
    int czasFazy2 = 0;
    std::array<QString, 12> identyfikatory;
};

// What the page interpreter writes through: the process store of the reader's
// own connection. Every call of one page runs inside the page's transaction
// (zacznijStrone .. zatwierdzStrone); a failed statement throws, and the
// reader then rolls the whole page back.
class HlsPageStore {
public:
    virtual ~HlsPageStore() = default;

    virtual void zacznijStrone() = 0;
    virtual void zatwierdzStrone() = 0;
    virtual void wycofajStrone() noexcept = 0;

    // The newest stored process of the controller, program and controller process
    // number that started less than 30 days before `czasStartu`: kontynuacja := 1 and
    // czasStartu, idProcesu, cykl, faza, the set values and minutaCyklu from it and its
    // last sample. Otherwise inserts a header and sets idProcesu. False when nothing
    // was found and the insert gave no key.
    virtual bool znajdzLubDodajNaglowek(HlsEventState& e) = 0;
    // The key of the controller's process that started exactly at `start`; 0 when none.
    virtual int procesPoStarcie(int idSterownika, const QDateTime& start) = 0;
    // Inserts a header for the state (controller, czasStartu, program, controller
    // process number, operator) and sets idProcesu; false without a key.
    virtual bool dodajNaglowek(HlsEventState& e) = 0;
    // One sample of the process e.idProcesu at `czas` (the writer derives the alarm,
    // skips a sample already stored at that time with that alarm and closes the
    // process on an end sample).
    virtual void dodajProbke(const HlsEventState& e, const QDateTime& czas, const HlsMeasurement& m) = 0;
    // ID_DATA of the process's latest sample strictly before `czas` that has a cycle
    // minute; 0 when none.
    virtual qint64 ostatniaProbkaPrzed(int idProcesu, const QDateTime& czas) = 0;
    virtual void ustawCzasProbki(qint64 idData, const QDateTime& czas) = 0;
    // END_DT := e.czasBiezacy; the last sample gets alarm 7.
    virtual void zamknijProces(const HlsEventState& e) = 0;
    // ID1..ID12 of e.idProcesu := e.identyfikatory.
    virtual void zapiszIdentyfikatory(const HlsEventState& e) = 0;
    // Step number of a step name in the controller's list (a new number for a new name).
    virtual int numerKrokuPoNazwie(const QString& nazwa, int idSterownika) = 0;
    // `czas` invalid: stored as time 0.
    virtual void dodajDzialanieOperatora(int idSterownika, int nrMenu, const QDateTime& czas, int nrOperatora) = 0;
};

}  // namespace vyx::hlslog
