#pragma once

#include "vyx/comm/workers/TThreadVYXReadlog.h"
#include "vyx/comm/logs/Qvex700LogRead.h"

// The log reader of the Qvex 700: one 1024-byte page of the controller's record ring per
// run.
//
// The page at the controller's stored read address (READ_ADDRESSPREVREG; above 0x1FFFF
// the ring starts again at 0) is read over the serial bus (CzytajStroneQVEX700) or, for a
// controller behind a LAN adapter (LAN_ACTIVE 1), through TFormLan with one try; it is
// appended in hex to "data/<controller id>.txt" and parsed. The page's rows and the next
// read address are committed together in one transaction of the reader's process store.
// A failed read changes nothing; a failed write rolls back and leaves the address, so the
// next run reads the same page again. Nothing is acknowledged on the controller. The read
// record goes back unchanged.
//
// Thread result: 0 when the page and the address were stored; the read's code; 200 when
// the store could not be opened or the page could not be written.
class TThreadVYXReadlogQVEX700 : public TThreadVYXReadlog {
    Q_OBJECT
public:
    using TThreadVYXReadlog::TThreadVYXReadlog;

    // What the run did (valid once the thread has finished).
    const vyx::qvexlog::Qvex700ReadOutcome& przebieg() const { return przebieg_; }

protected:
    void RunDevice(int& Wynik) override;

private:
    vyx::qvexlog::Qvex700ReadOutcome przebieg_;
    int licznik_ = 0;
};
