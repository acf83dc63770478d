#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

#include "vyx/comm/logs/LogFamilyReader.h"
#include "vyx/comm/logs/LogReadIo.h"
#include "vyx/comm/logs/qvex700/Qvex700Writer.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx::qvexlog {

// What one run of the Qvex 700 reader needs from outside the page logic.
struct Qvex700ReadIo : logread::LogReadIo {
    // Reads the page holding the record address (tries included): 0 and the page with
    // the address of its first record, or a transaction code.
    std::function<int(int address, QByteArray& page, int& firstAddress)> czytajStrone;
};

struct Qvex700ReadOutcome {
    int adres = -1;         // the record address asked for
    int wynikOdczytu = 0;   // the page read's code (0 read)
    int pierwszy = -1;      // the address of the page's first record
    int nastepny = -1;      // the new read address
    bool zapisana = false;  // the page's rows and the new read address were committed
    QString blad;           // the store's error when the page was rolled back
};

// The address a run reads from: the stored read address, 0 above the last record.
int readAddressOf(qint32 storedAddress);

// Stores a page read already: its rows (parsed against the controller's write address) and
// the read address `nastepny` in one transaction of `store`. True when committed; otherwise
// the page is rolled back and `blad` holds the store's error. A row another writer held is
// waited for as logread::zapiszWTransakcji does (`pauza` between the tries).
bool zapiszStroneQvex700(const QByteArray& page, int pierwszy, qint32 nastepny, const vyx::TSterownikUstawienia& u,
                         qint32 adresZapisu, Qvex700Writer& store, const std::function<void(const QString&)>& debug,
                         QString& blad, const std::function<void(int ms)>& pauza = {});

// One run: the page at the controller's read address (READ_ADDRESSPREVREG of `u`) is
// read, dumped and parsed; its rows and the next read address (NastepnaStronaOdczytu
// against the write address) are committed together in one transaction of `store`. A
// failed read changes nothing; a store failure rolls the page back and the read address
// stays, so the next run reads the page again. `count` is the progress counter, raised by
// 500 before the read and again before the parse.
Qvex700ReadOutcome czytajStroneQvex700(const vyx::TSterownikUstawienia& u, qint32 adresZapisu, Qvex700Writer& store,
                                       const Qvex700ReadIo& io, int& count);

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
// Result: 0 when the page and the address were stored; the read's code; 200 when the
// page could not be written.
class Qvex700Reader final : public logread::LogFamilyReader {
public:
    int czytaj(logread::LogReadRun& run) override;

    // What the run did.
    const Qvex700ReadOutcome& przebieg() const { return przebieg_; }

private:
    Qvex700ReadOutcome przebieg_;
    int licznik_ = 0;
};

}  // namespace vyx::qvexlog
