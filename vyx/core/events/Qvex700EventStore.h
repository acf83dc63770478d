#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

class Tdm1;

// The stored events of a Qvex 700 (QVEX700_LOG) as the event history reads them.
namespace vyx {

// One row of QVEX700_LOG, undecoded.
struct WierszZdarzeniaQvex700 {
    QDateTime data;   // DATA
    int typ = 0;      // TYP_ZDARZENIA
    QString opis;     // OPIS_TYPU
    QString opis2;    // OPIS_TYPU2
    QByteArray dane;  // DANE
};

// The events of one controller from `start` to `koniec` (both included), by time, read in
// the main database module's shared read transaction. Database errors reach the caller.
QList<WierszZdarzeniaQvex700> CzytajWierszeZdarzenQvex700(Tdm1& dm, int idLoggera, const QDateTime& start,
                                                          const QDateTime& koniec);

}  // namespace vyx
