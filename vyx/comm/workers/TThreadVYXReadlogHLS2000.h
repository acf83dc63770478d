#pragma once

#include "vyx/comm/workers/TThreadVYXReadlog.h"
#include "vyx/comm/logs/HlsPageRead.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

// The log reader of the HLS family and of the converters that log for other
// controllers: one page of the controller's 4,096-page ring per run.
//
// The page after the read page the last measurement reported is read (3 tries),
// appended in hex to "data/<controller id>.txt", parsed and stored in one
// transaction of the reader's process store, and only after the commit
// acknowledged to the controller, which then moves its read pointer. A failed
// read stores nothing; a failed write rolls the page back and leaves it unread.
// The read record goes back unchanged.
//
// Thread result: 0 when the page was stored and acknowledged; the read's or the
// acknowledgement's transaction code; 200 when the store could not be opened or
// the page could not be written.
class TThreadVYXReadlogHLS2000 : public TThreadVYXReadlog {
    Q_OBJECT
public:
    using TThreadVYXReadlog::TThreadVYXReadlog;

    // What the run did (valid once the thread has finished).
    const vyx::hlslog::HlsReadOutcome& przebieg() const { return przebieg_; }

protected:
    void RunDevice(int& Wynik) override;

private:
    vyx::hlslog::HlsReadOutcome przebieg_;
    int licznik_ = 0;
};

// The decoding options of a controller's settings (device type, ERASEBUFFER,
// PODZIEL_ID_WYROBU, DLUGOSC_PODZIAL_1..8); `typ` when the settings have none.
vyx::hlslog::HlsParseOptions opcjeStronyHLS(const vyx::TSterownikUstawienia& u, const QString& typ);
