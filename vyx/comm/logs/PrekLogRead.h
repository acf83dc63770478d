#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

#include "vyx/comm/logs/MagazynRejestracjiPrek.h"

namespace vyx::preklog {

// What one run of the Prek-50 reader needs from outside the log logic.
struct PrekReadIo {
    // Bytes of the stored log; 0 on success, a transaction code otherwise.
    std::function<int(quint32& size)> czytajRozmiar;
    // The whole reply of block `block` (tries included); 0 on success.
    std::function<int(int block, QByteArray& reply)> czytajBlok;
    // Appends a block to the controller's dump file.
    std::function<void(const QByteArray& reply)> zapiszZrzut;
    // Deletes the log on the controller; 0 on success.
    std::function<int()> usunRejestracje;
    // A line for the debug log.
    std::function<void(const QString& line)> debug;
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
PrekReadOutcome czytajRejestracjePrek(MagazynRejestracjiPrek& store, int idSterownika, const PrekReadIo& io);

}  // namespace vyx::preklog
