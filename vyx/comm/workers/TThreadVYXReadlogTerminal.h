#pragma once

#include "vyx/comm/workers/TThreadVYXReadlog.h"
#include "vyx/comm/logs/TerminalLogPage.h"

// The log readers of the identification terminals: each run opens the reader's process
// store and reads the terminal's unread pages up to the first process page (so one run
// stores at most one process page), each page committed before the next is read and
// the terminal's read pointer set after the last. The three classes differ only in the
// page layout; all pass "kev120" as the device type of the open-process look-up, which
// treats the three terminals alike.
//
// Thread result: the page read's result (rekord.WynikOdczytu); 200 when the store could
// not be opened or the read raised.
class TThreadVYXReadlogTerminal : public TThreadVYXReadlog {
    Q_OBJECT
public:
    TThreadVYXReadlogTerminal(TerminalFamily rodzina, const Polaczenie& polaczenie, TFkomunikacja& port,
                              const TRekordOdczytu& dane, db::ConnectionParams parametryBazy);

protected:
    void RunDevice(int& Wynik) override;

private:
    TerminalFamily rodzina_;
};

class TThreadVYXReadlogKev120 : public TThreadVYXReadlogTerminal {
    Q_OBJECT
public:
    TThreadVYXReadlogKev120(const Polaczenie& p, TFkomunikacja& port, const TRekordOdczytu& d, db::ConnectionParams b)
        : TThreadVYXReadlogTerminal(TerminalFamily::Kev120, p, port, d, std::move(b))
    {
    }
};

class TThreadVYXReadlogRav120 : public TThreadVYXReadlogTerminal {
    Q_OBJECT
public:
    TThreadVYXReadlogRav120(const Polaczenie& p, TFkomunikacja& port, const TRekordOdczytu& d, db::ConnectionParams b)
        : TThreadVYXReadlogTerminal(TerminalFamily::Rav120, p, port, d, std::move(b))
    {
    }
};

class TThreadVYXReadlogFyn120 : public TThreadVYXReadlogTerminal {
    Q_OBJECT
public:
    TThreadVYXReadlogFyn120(const Polaczenie& p, TFkomunikacja& port, const TRekordOdczytu& d, db::ConnectionParams b)
        : TThreadVYXReadlogTerminal(TerminalFamily::Fyn120, p, port, d, std::move(b))
    {
    }
};
