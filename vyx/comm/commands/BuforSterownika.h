#pragma once

#include <QString>

namespace vyx {

class TFkomunikacja;

// The registration buffer and the PC record counter of a MODBUS controller or an
// identification terminal. Both start with `wynik` = -1; `protokol` 0 gives 200 and
// nothing is sent; with `protokol` 1:
//   terminals (isTerminal): the terminal commands on the bus port set up for the
//     terminal (UstawPortCPL);
//   every other type: MODBUS 'D' with register 0 and no data, up to 5 tries, stopping
//     on success or when BreakTransmit ended an exchange (201).
// Any other protocol leaves -1. An exception gives 200.

// Clears the registration buffer: a terminal's registrations ('D' 0), or 'D' register 0
// with 3,000 ms extra waiting time.
void KasujBuforSterownika(TFkomunikacja& kom, int numerCom, int adresRS, int& wynik, const QString& typ, int predkosc,
                          int protokol);

// Resets the PC record counter: 'D' register 0 with 2,000 ms extra waiting time; on a
// terminal, reads the ring description ('F' 1, 3 tries; 320 when the reply does not echo
// the request's head or ends before its bytes 7-8), takes the write page from its bytes 7-8 (big-endian; a page
// below 1000 or above 10000 is taken as 3920) and sets the PC read pointer to it
// (ZapiszWskaznikTerminala), so the PC counts every record as read.
void ZerujLicznikPC(TFkomunikacja& kom, int numerCom, int adresRS, int& wynik, const QString& typ, int predkosc,
                    int protokol);

// The write page ZerujLicznikPC takes from a ring description's bytes 7-8.
int StronaZapisuZOpisu(int strona);

}  // namespace vyx
