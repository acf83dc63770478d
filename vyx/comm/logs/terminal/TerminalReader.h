#pragma once

#include <cstdint>
#include <functional>

#include <QByteArray>
#include <QString>

#include "vyx/comm/logs/LogFamilyReader.h"
#include "vyx/comm/logs/TRekordOdczytu.h"
#include "vyx/comm/logs/terminal/TerminalParser.h"

namespace vyx {

class TFkomunikacja;
class TerminalWriter;

// The page read command: 'D' 1 with page high, page low, 1, up to 4 tries. 0 with the
// whole reply frame in `odpowiedz`, 320 when the reply does not echo the request's head,
// otherwise the exchange's code.
int CzytajStroneTerminala(TFkomunikacja& kom, std::uint8_t adres, int strona, QByteArray& odpowiedz);

// The page's 264 bytes from reply byte 8 on; a reply whose length field is 273 or less
// gives 263 bytes and 0xFF as the last one.
QByteArray stronaZOdpowiedzi(const QByteArray& odpowiedz);

// Reads the terminal's unread pages (from WskaznikOdczytu up to WskaznikZapisu, round
// the ring), dumps each to "data/<controller>_<page>.txt", parses it and commits its rows
// before the next page is read. With `stopPoStronieProcesu` the read ends after the first
// process page. Once every page is stored the terminal's read pointer is set to the page
// after the last one read, less the identifier pages of a process not yet started; after
// a failure it stays, and the pages already committed are passed over as duplicates next
// time. The result goes to rekord.WynikOdczytu (0; 201 stopped; 301 a page not parsed or
// not stored; 320 no echo; the exchange's codes). `postep` gets the running count
// (raised by 500 before each page read and again before its parse) and the phase (0
// reading, 1 writing).
using PostepStronTerminala = std::function<void(int licznik, int faza)>;
void CzytajStronyTerminala(TerminalFamily rodzina, TFkomunikacja& kom, int numerCom, std::uint8_t adres, int predkosc,
                           const QString& typUrzadzenia, TRekordOdczytu& rekord, bool stopPoStronieProcesu,
                           TerminalWriter& magazyn, const PostepStronTerminala& postep = {});

void CzytajStronyKEV120(TFkomunikacja& kom, int numerCom, std::uint8_t adres, int predkosc, const QString& typ,
                        TRekordOdczytu& rekord, bool stopPoStronieProcesu, TerminalWriter& magazyn);
void CzytajStronyRAV120(TFkomunikacja& kom, int numerCom, std::uint8_t adres, int predkosc, const QString& typ,
                        TRekordOdczytu& rekord, bool stopPoStronieProcesu, TerminalWriter& magazyn);
void CzytajStronyFYN120(TFkomunikacja& kom, int numerCom, std::uint8_t adres, int predkosc, const QString& typ,
                        TRekordOdczytu& rekord, bool stopPoStronieProcesu, TerminalWriter& magazyn);

// The log reader of the identification terminals: each run reads the terminal's unread
// pages up to the first process page (so one run stores at most one process page), each
// page committed before the next is read and the terminal's read pointer set after the
// last. The three terminals differ only in the page layout; all pass "kev120" as the
// device type of the open-process look-up, which treats the three terminals alike.
//
// Result: the page read's result (rekord.WynikOdczytu); 200 when the read raised.
class TerminalReader final : public vyx::logread::LogFamilyReader {
public:
    explicit TerminalReader(TerminalFamily rodzina)
        : rodzina_(rodzina)
    {
    }

    int czytaj(vyx::logread::LogReadRun& run) override;
    bool wynikWRekordzie() const override { return true; }

private:
    TerminalFamily rodzina_;
};

}  // namespace vyx
