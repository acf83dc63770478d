#pragma once

#include <QList>

namespace vq02 {

// Port baud codes: the baud-rate ordinal of the serial port minus one.
// 0 110, 1 300, 2 600, 3 1200, 4 2400, 5 4800, 6 9600, 7 14400, 8 19200, 9 38400,
// 10 56000, 11 57600, 12 115200, 13 128000, 14 256000.
constexpr int kPortBaudCodeMin = 0;
constexpr int kPortBaudCodeMax = 14;

// The baud rate of a port baud code; 0 for a code outside the table.
int portBaudRate(int code);
// The port baud code of a baud rate; -1 when the rate is not in the table.
int portBaudCode(int baudRate);

}  // namespace vq02
