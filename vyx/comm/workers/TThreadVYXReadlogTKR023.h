#pragma once

#include "vyx/comm/workers/TThreadVYXReadlog.h"
#include "vyx/comm/logs/TkrLogRead.h"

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
// Thread result: 0 when the record and the position were stored; the read's
// transaction code; 200 when the store could not be opened or the record could not be
// written.
class TThreadVYXReadlogTKR023 : public TThreadVYXReadlog {
    Q_OBJECT
public:
    using TThreadVYXReadlog::TThreadVYXReadlog;

    // What the run did (valid once the thread has finished).
    const vyx::tkrlog::TkrReadOutcome& przebieg() const { return przebieg_; }

protected:
    void RunDevice(int& Wynik) override;

private:
    vyx::tkrlog::TkrReadOutcome przebieg_;
    int licznik_ = 0;
};
