#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

#include "vyx/comm/logs/LogFamilyReader.h"
#include "vyx/comm/logs/LogReadIo.h"
#include "vyx/comm/logs/tkr/TkrWriter.h"
#include "vyx/comm/logs/tkr/TkrParser.h"

namespace vyx::tkrlog {

// What one run of the TKR 023 reader needs from outside the record logic.
struct TkrReadIo : logread::LogReadIo {
    // Reads a page (tries included); 0 on success, a transaction code otherwise.
    std::function<int(int page, QByteArray& bytes)> czytajStrone;
};

struct TkrReadOutcome {
    int strona = -1;        // the page asked for
    int wynikOdczytu = 0;   // the page read's code (0 read)
    TkrRecord rekord;       // the record as decoded
    bool zlaData = false;   // a record whose date is not valid: stored nothing, position moved on
    bool zapisana = false;  // the record's rows and the new position were committed
    QString blad;           // the store's error when the run was rolled back
};

// The event record of a TKR record (kinds 2 to 6), before the header look-up: a fresh
// start of the controller's process of the record's program and process number at the
// record's time. Kind 2 sets flags 1, kind 3 flags 2, kind 6 0x20 (the process ends).
TwartZadaneHls zdarzenieTKR(const TkrRecord& r, int idSterownika);
// The set values of the record, given after the header look-up (which fills the record
// from the stored process).
void ustawZadaneTKR(const TkrRecord& r, TwartZadaneHls& e);
// The measurement of the record: chamber and core temperature, humidity 0, no other
// channel, no counter, sample flags 4.
TPomiarHls pomiarTKR(const TkrRecord& r);

// One run: the page after `readPosition` is read, dumped and decoded; its record's
// header and sample (none for a kind outside 2 to 6, none with a debug line for a record
// whose date is not valid) and the page as the new read position are stored in one
// transaction of `store`. A failed read changes nothing; a store failure rolls the run
// back and the position stays, so the next run reads the record again. `count` is the
// progress counter, raised by 500 before the read and again before the parse.
TkrReadOutcome czytajRekordTKR(int readPosition, TkrWriter& store, int idSterownika, const TkrReadIo& io, int& count);

// The log reader of the TKR 023: one 44-byte record of the controller's ring per run.
//
// The page after the read position the last measurement left (the stored
// READ_ADDRESSPREVREG; 3072 and above start the ring again at 0) is read, appended in
// hex to "data/<controller id>.txt" and decoded; the record's header and sample and the
// page as the new read position are committed together in one transaction of the
// reader's process store. A failed read changes nothing; a failed write rolls back and
// leaves the position, so the next run reads the same record again. A record whose date
// is not valid is logged to the debug log and passed over. The read record goes back
// unchanged.
//
// Result: 0 when the record and the position were stored; the read's transaction code;
// 200 when the record could not be written.
class TkrReader final : public logread::LogFamilyReader {
public:
    int czytaj(logread::LogReadRun& run) override;

    // What the run did.
    const TkrReadOutcome& przebieg() const { return przebieg_; }

private:
    TkrReadOutcome przebieg_;
    int licznik_ = 0;
};

}  // namespace vyx::tkrlog
