#pragma once

#include "vyx/comm/workers/TThreadVYXReadlog.h"
#include "vyx/comm/logs/PrekLogRead.h"

// The log reader of the Prek-50: the controller's whole stored log per run.
//
// The size of the log is read, then every block it gives (24 records of 11 bytes),
// each appended in hex to "data/PREK_<controller id>.txt"; a block that comes back
// empty ends the log early. The samples of all blocks are stored in one transaction
// of the reader's process store, and only after the commit is the log deleted on the
// controller. A failed read or a failed write stores and deletes nothing, so the next
// run reads the same log again. No progress is reported; the read record goes back
// unchanged.
//
// Thread result: 0 when the log was stored and deleted; the size read's, the block
// read's or the delete's transaction code; 3 for a block whose length field does not
// match its reply; 200 when the store could not be opened or the samples could not be
// written.
class TThreadVYXReadlogPREK50 : public TThreadVYXReadlog {
    Q_OBJECT
public:
    using TThreadVYXReadlog::TThreadVYXReadlog;

    // What the run did (valid once the thread has finished).
    const vyx::preklog::PrekReadOutcome& przebieg() const { return przebieg_; }

protected:
    void RunDevice(int& Wynik) override;

private:
    vyx::preklog::PrekReadOutcome przebieg_;
};
