#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

#include "vyx/comm/logs/LogFamilyReader.h"
#include "vyx/comm/logs/LogReadIo.h"
#include "vyx/comm/logs/prek/PrekWriter.h"

namespace vyx::preklog {

// What one run of the Prek-50 reader needs from outside the log logic (no progress).
struct PrekReadIo : logread::LogReadIo {
    // Bytes of the stored log; 0 on success, a transaction code otherwise.
    std::function<int(quint32& size)> czytajRozmiar;
    // The whole reply of block `block` (tries included); 0 on success.
    std::function<int(int block, QByteArray& reply)> czytajBlok;
    // Deletes the log on the controller; 0 on success.
    std::function<int()> usunRejestracje;
};

struct PrekReadOutcome {
    int wynikRozmiaru = -1;   // the size read's code (0 read)
    quint32 rozmiar = 0;      // bytes of the stored log
    int rekordy = 0;          // records the size gives
    int bloki = 0;            // blocks the size gives
    int odczytaneBloki = 0;   // blocks read and kept, an empty last one included
    int wynikOdczytu = 0;     // the failed block read's code (0 none failed)
    bool zlaDlugosc = false;  // a block's length field did not match its reply
    bool pustyBlok = false;   // the reading stopped at a block that came back empty
    bool zapisana = false;    // the run's samples were committed
    int probki = 0;           // samples stored
    int wynikUsuniecia = -1;  // the delete's code (-1 not sent)
    QString blad;             // the store's error when the run was rolled back
    bool usunieta() const { return wynikUsuniecia == 0; }
};

// One run: the size of the stored log is read, then every block it gives (each dumped
// as it comes), stopping early at a block that comes back empty (the size overstated the
// log). Only when every block read well are the blocks' samples stored, all in one
// transaction of `store`; only after its commit is the log deleted on the controller. A
// failed size or block read, a block whose length field does not match or a failed
// statement stores nothing and deletes nothing, so the next run reads the whole log again.
PrekReadOutcome czytajRejestracjePrek(PrekWriter& store, int idSterownika, const PrekReadIo& io);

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
// Result: 0 when the log was stored and deleted; the size read's, the block read's or
// the delete's transaction code; 3 for a block whose length field does not match its
// reply; 200 when the samples could not be written.
class PrekReader final : public logread::LogFamilyReader {
public:
    int czytaj(logread::LogReadRun& run) override;

    // What the run did.
    const PrekReadOutcome& przebieg() const { return przebieg_; }

private:
    PrekReadOutcome przebieg_;
};

}  // namespace vyx::preklog
