#pragma once

#include "common/bus/Port.h"

namespace vyx {

// The bus port set up for a MODBUS or terminal exchange: "COMn", the controller's
// rate in bit/s, and the framing these devices use.

// The line settings the port is given, with the value rules applied: data bits
// outside 5..8 become 8; stop bits 0 = one, 1 (one and a half) becomes one, 2 and
// above two; parity 0 none, 1 odd, 2 even, 3 mark, 4 space, above 4 none.
bus::LineSettings UstawieniaPortuCPL(int predkosc, int bityDanych, int bityStopu, int parzystosc);

// Sets the port: RTS toggled by the driver when `rtsToggle`, else held; a port of
// another name or rate is closed before the change; the rest is applied when it
// differs (at once on an open port).
void SetCPLComPort(bus::Port& port, int numerCom, int predkosc, int bityDanych, int bityStopu, int parzystosc,
                   bool rtsToggle);

// 8 data bits, no parity, two stop bits, RTS toggled by the driver.
void UstawPortCPL(bus::Port& port, int numerCom, int predkosc);

}  // namespace vyx
