#pragma once

#include <cstdint>

#include "vyx/comm/link/ControllerPortParams.h"

namespace bus {
struct TOdczyty;
}

namespace vyx {

class TFkomunikacja;

// The check before a send into an HLS-family controller: its current values are read
// and tell whether it runs a process. A controller whose values cannot be read may be
// running one, so every send refuses it too, with its window's "no connection" text,
// and nothing more goes to the line.
enum class StanPrzedWysylka {
    Zatrzymany,  // the send may go
    WProcesie,   // a process runs
    Nieznany,    // the current values could not be read
};

// The usual reading: stan1 from 2 on means a process runs.
bool WProcesieHLS(const bus::TOdczyty& o);

StanPrzedWysylka SprawdzStanPrzedWysylka(TFkomunikacja& kom, std::uint8_t adres, const TParamTrans& param,
                                         bool (*wProcesie)(const bus::TOdczyty&) = WProcesieHLS);

}  // namespace vyx
