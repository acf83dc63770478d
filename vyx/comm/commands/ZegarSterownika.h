#pragma once

#include <QDateTime>
#include <QString>

#include "vyx/comm/link/ControllerPortParams.h"
#include "vyx/comm/commands/KomendyModulu.h"

namespace vyx {

class TFkomunikacja;

// The port descriptor of a controller's poll: its COM port, the baud code of its rate
// (a rate in bit/s is converted, an unknown one gives code 1; 1000 and below is taken
// as a code already), 2 tries, read time-out 2000 ms.
TParamTrans UstawParametryTransmisji(int numerCom, int predkosc);

// Reads a controller's clock and whether it runs a process, with its family's
// command. `wynik` starts at 200 and `pracuje` at true.
//   HLS family and the VQ-02 converters (isHlsFamily, isBehindVq02): the current values; the
//   clock is left unchanged when its fields form no date; working = bit 2 of stan1.
//   kTypeTkr023: the TKR current values; working = the state as decoded (10 running).
//   kTypeQvex700: its clock command, then (when that gave 0) its status; working =
//   JestStanemPracy(stan1); a failed status read leaves it working.
//   Terminals (isTerminal): the terminal's own current values; working = its state is
//   running (false when the read fails); time invalid on a failure.
//   Every other code but kTypeQvex700 (the TKS types): with protocol 1, 96 registers from
//   512 (up to 3 tries, `timeoutMs` extra each); isVuv2348 keeps its clock in b0..b6 and
//   stays "working"; the hasTksRegisterClock types keep it in b85..b90 and are working
//   when bit 1 of b0 is set and bit 0 clear. Time invalid when its fields form no date.
//   Another protocol: result 200, nothing sent.
void CzytajCzasSterownika(TFkomunikacja& kom, int numerCom, int adresRS, int predkosc, int protokol, int timeoutMs,
                          const QString& typ, QDateTime& czas, int& wynik, bool& pracuje);

// Sets a controller's clock by its family; the year goes as year - 2000 (0 before 2000).
//   kTypeBelora, kTypeQvx1000, kTypeHls2000, kTypeHlsmas: through the communication module
//   (post, up to `limitPaneluMs` for the panel's answer, collect): 0, else 200.
//   The rest of the HLS family and the VQ-02 converters: ZapiszCzas: 0, else 200.
//   kTypeQvex700: ZapiszCzasQvex700: 0, else 200.   kTypeTkr023: ZapiszCzasTKR023: its result.
//   Terminals: 'G' sub-function 6 with the six bytes (3 tries): the exchange's result,
//   320 when the reply does not echo the request's head.
//   hasTksRegisterClock: MODBUS 'A' with the six bytes, `dodatkowyCzasMs` extra time-out,
//   up to 3 tries: the exchange's result; 200 and nothing sent when `protokol` is not 1.
//   Other types are not touched and `wynik` keeps the caller's value.
void ZapiszCzasSterownika(TFkomunikacja& kom, int numerCom, int adresRS, const QDateTime& czas, const QString& typ,
                          int protokol, int dodatkowyCzasMs, int predkosc, int& wynik,
                          int limitPaneluMs = kCzekanieNaPanelMs);

}  // namespace vyx
