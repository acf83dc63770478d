#pragma once

#include <cstdint>

// The port descriptor every bus command receives, by value.
struct TParamTrans {
    std::int32_t port = 0;                      // COM port number (3 = COM3)
    std::int32_t predkosc = 0;                  // baud code (BaudRates.h); above 1000 a rate in bit/s
    std::int32_t IlePowtorzen = 0;              // tries of the commands that take them from here
    std::int32_t ReadTotalTimeoutConstant = 0;  // read time-out in ms for those commands
};

// Fills a descriptor from a controller's settings: its COM, BAUDRATE, number of
// tries and read time-out (the last two are filled only by the controller
// settings window; records read from the database hold 0 there). BAUDRATE may
// hold a rate in bit/s, which the commands convert with WezKodBaudRate.
void UstawParamTrans(TParamTrans& trans, int com, int baudRate, int liczbaProb, int timeoutOdczytu);
