#pragma once

#include <cstdint>

// The port descriptor every bus command receives, by value.
// In the supervision program `port` is the COM port number (3 = COM3); in the
// setup tool it is the 0-based index of its COM list (COM1 = 0), and the setup
// tool's transaction ignores the last two fields.
struct TParamTrans {
    std::int32_t port = 0;
    std::int32_t predkosc = 0;                  // baud code (BaudRates.h); above 1000 a rate in bit/s
    std::int32_t IlePowtorzen = 0;              // tries of the commands that take them from here
    std::int32_t ReadTotalTimeoutConstant = 0;  // read time-out in ms for those commands
};
