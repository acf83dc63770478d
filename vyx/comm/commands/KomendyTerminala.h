#pragma once

#include <cstdint>

namespace vyx {

class TFkomunikacja;

// Commands of the identification terminals ('D'), on the bus port as the caller set it
// up (UstawPortCPL), 5 tries each. 0, 320 when the reply does not echo the request's
// head, otherwise the exchange's code (ZapytanieCPL).

// Sets the page up to which the PC has read the terminal's log: 'D' 2, page, 1.
int ZapiszWskaznikTerminala(TFkomunikacja& kom, std::uint8_t adres, int strona);
// Clears the terminal's registrations: 'D' 0.
int KasujRejestracjeTerminala(TFkomunikacja& kom, std::uint8_t adres);

}  // namespace vyx
