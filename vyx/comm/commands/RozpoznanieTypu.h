#pragma once

#include <QString>

namespace vyx {

class TFkomunikacja;

// Asks the device at an address what it is and turns its answer into a device-type code
// of the catalogue (the controller settings window, when a controller is added or its
// type is to be confirmed).
//   1. The MODBUS identification (function 'F', register 0, count 0; up to 3 tries,
//      1700 ms extra time-out each).
//   2. No answer: the TKR 023 description read on the frame protocol; when it answers,
//      the code is kTypeTkr023 and the result 0; otherwise the result is the MODBUS
//      probe's and the code stays as passed in.
//   3. An answer: with protocol 1 the 13 characters from reply byte 65 (another protocol
//      leaves the code empty), trimmed, then in this order:
//        "hls2000" with the Qvex 1000 flag in its current values -> kTypeQvx1000;
//        "hls-Mas" -> kTypeHlsmas; "belora-" -> kTypeBelora;
//        "kon-vq-" (a VQ-02 converter) -> kTypeKonVq, then, after 500 ms, the type of the
//          controller behind it, which sets `konwerter`; when that read fails, kTypeVq026
//          if the converter answers as one;
//        "mixer01" -> kTypeLicz;
//        a code that is not one of the codes kept as they are loses its first five
//          characters (the "TYP: " of the TKS answers) and is lower-cased;
//        the text before the first "."; kTypeTks3021 -> kTypeTks2100.
// `wynik` is 0 after an answer; `konwerter` starts false. BreakTransmit is cleared first.
// `czasOdczytuMs`: the read time-out of the TKR 023 and HLS 2000 reads that follow the
// probe (0: the bus master's usual one).
void RozpoznajTypSterownika(TFkomunikacja& kom, int numerCom, int adresRS, int predkosc, int protokol, QString& typ,
                            int& wynik, bool& konwerter, int czasOdczytuMs = 0);

}  // namespace vyx
